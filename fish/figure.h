// Creatures as data. A figure is a table of primitives (ellipse outlines and
// arcs, lines, fills), one row per primitive in drawing order, each placed
// relative to the creature's position (x, y) and sized by its index i in its
// set; draw_figure is the one loop that draws any table.
//
// A row is written as the arithmetic it stands for: `ellipse(x + 5, y - 40,
// 0.6 * i, ...)`, `line(x - 20, y - 23, x + 20, y - i - 26, ...)`. The
// integer terms (member, whole offsets, whole multiples of i) are summed
// exactly in 32-bit integers; the real terms (0.6 * i, + 0.2) are added to
// that sum in double. Ellipses get their centre and radius as doubles; lines
// and fills get their points narrowed to single precision.
#pragma once

#include <cstdint>
#include <numbers>
#include <span>

#include "platform/base/numeric.h"
#include "platform/surface/surface.h"

namespace brinelume::figure {

// c + k*i + real_k*i + real_c: the integer part first, exactly, then the real part.
struct Term {
  int32_t c = 0;
  int32_t k = 0;
  f64 real_k = 0.0;
  f64 real_c = 0.0;

  constexpr Term() = default;
  constexpr Term(int32_t constant) : c(constant) {}  // a whole radius reads as a number
  constexpr Term(int32_t constant, int32_t per_index, f64 real_per_index, f64 real_constant)
      : c(constant), k(per_index), real_k(real_per_index), real_c(real_constant) {}

  constexpr f64 at(int32_t base, int16_t i) const {
    const int32_t whole = base + c + k * i;
    return static_cast<f64>(whole) + real_k * static_cast<f64>(i) + real_c;
  }
  constexpr int32_t whole_at(int16_t i) const { return c + k * i; }
};

constexpr Term operator-(Term t) { return {-t.c, -t.k, -t.real_k, -t.real_c}; }
constexpr Term operator+(Term a, Term b) {
  return {a.c + b.c, a.k + b.k, a.real_k + b.real_k, a.real_c + b.real_c};
}
constexpr Term operator-(Term a, Term b) { return a + -b; }
constexpr Term operator+(Term a, int32_t c) { return a + Term{c}; }
constexpr Term operator-(Term a, int32_t c) { return a + Term{-c}; }
constexpr Term operator+(Term a, f64 real) { return a + Term{0, 0, 0.0, real}; }
constexpr Term operator-(Term a, f64 real) { return a + Term{0, 0, 0.0, -real}; }

// The index of the creature in its set.
struct Index {
  constexpr operator Term() const { return {0, 1, 0.0, 0.0}; }
};
constexpr Term operator*(int32_t k, Index) { return {0, k, 0.0, 0.0}; }
constexpr Term operator*(f64 k, Index) { return {0, 0, k, 0.0}; }
constexpr Term operator+(Index, int32_t c) { return {c, 1, 0.0, 0.0}; }
constexpr Term operator-(Index, int32_t c) { return {-c, 1, 0.0, 0.0}; }
constexpr Term operator+(int32_t c, Index) { return {c, 1, 0.0, 0.0}; }
constexpr Term operator-(int32_t c, Index) { return {c, -1, 0.0, 0.0}; }

enum class Axis : uint8_t { x, y };

// A coordinate: the creature's x or y plus a term.
struct Coord {
  Axis axis = Axis::x;
  Term offset;
  constexpr f64 at(int16_t x, int16_t y, int16_t i) const { return offset.at(axis == Axis::x ? x : y, i); }
};

struct Member {
  Axis axis;
  constexpr operator Coord() const { return {axis, {}}; }
};
constexpr Coord operator+(Member m, Term t) { return {m.axis, t}; }
constexpr Coord operator-(Member m, Term t) { return {m.axis, -t}; }
constexpr Coord operator+(Member m, int32_t c) { return {m.axis, Term{c}}; }
constexpr Coord operator-(Member m, int32_t c) { return {m.axis, Term{-c}}; }
constexpr Coord operator+(Coord p, Term t) { return {p.axis, p.offset + t}; }
constexpr Coord operator-(Coord p, Term t) { return {p.axis, p.offset - t}; }
constexpr Coord operator+(Coord p, int32_t c) { return {p.axis, p.offset + Term{c}}; }
constexpr Coord operator-(Coord p, int32_t c) { return {p.axis, p.offset - Term{c}}; }
constexpr Coord operator+(Coord p, f64 real) { return {p.axis, p.offset + real}; }
constexpr Coord operator-(Coord p, f64 real) { return {p.axis, p.offset - real}; }

// A colour: a fixed word, or pack_color of three channels that follow i.
struct Hue {
  bool packed = false;
  uint32_t word = 0;
  Term red, green, blue;

  constexpr Hue() = default;
  constexpr Hue(uint32_t fixed) : word(fixed) {}  // a fixed colour reads as its word
  constexpr Hue(Term r, Term g, Term b) : packed(true), red(r), green(g), blue(b) {}

  uint32_t at(int16_t i) const {
    return packed ? pack_color(red.whole_at(i), green.whole_at(i), blue.whole_at(i)) : word;
  }
};

// pack_color of channels that may follow the index: pack(172 - i, 22, 22).
constexpr Hue pack(Term red, Term green, Term blue) { return {red, green, blue}; }

enum class Op : uint8_t { ellipse, line, line_from_pen, fill };

struct Primitive {
  Op op = Op::ellipse;
  Coord x1, y1;  // centre, first point of a line or start of a fill
  Coord x2, y2;  // second point of a line
  Term radius;
  Hue color;  // outline, line or fill colour
  Hue border;
  f64 start = 0.0;
  f64 end = 2.0 * std::numbers::pi;
  f64 aspect = 1.0;
};

struct Aspect {
  f64 value;
};
constexpr Aspect aspect(f64 value) { return {value}; }

// A whole outline.
constexpr Primitive ellipse(Coord x, Coord y, Term r, Hue color) {
  Primitive p;
  p.x1 = x, p.y1 = y, p.radius = r, p.color = color;
  return p;
}
constexpr Primitive ellipse(Coord x, Coord y, Term r, Hue color, Aspect a) {
  Primitive p = ellipse(x, y, r, color);
  p.aspect = a.value;
  return p;
}
// An arc; a negative angle also draws the radius line to that end.
constexpr Primitive ellipse(Coord x, Coord y, Term r, Hue color, f64 start, f64 end, Aspect a = {1.0}) {
  Primitive p = ellipse(x, y, r, color, a);
  p.start = start, p.end = end;
  return p;
}
constexpr Primitive line(Coord x1, Coord y1, Coord x2, Coord y2, Hue color) {
  Primitive p;
  p.op = Op::line;
  p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2, p.color = color;
  return p;
}
// From wherever the previous primitive left the pen, unrounded.
constexpr Primitive line_from_pen(Coord x2, Coord y2, Hue color) {
  Primitive p;
  p.op = Op::line_from_pen;
  p.x2 = x2, p.y2 = y2, p.color = color;
  return p;
}
constexpr Primitive fill(Coord x, Coord y, Hue fill_color, Hue border) {
  Primitive p;
  p.op = Op::fill;
  p.x1 = x, p.y1 = y, p.color = fill_color, p.border = border;
  return p;
}

// The names the tables are written in: the creature's members, its index
// and the fixed colour words of the figures.
namespace terms {
inline constexpr Member x{Axis::x};
inline constexpr Member y{Axis::y};
inline constexpr Index i{};

inline constexpr uint32_t black = 0xFF000000;
inline constexpr uint32_t white = 0xFFFFFFFF;
inline constexpr uint32_t red = 0xFFFF0000;
inline constexpr uint32_t dark_red = 0xFF900000;
inline constexpr uint32_t coral = 0xFFFF4843;
inline constexpr uint32_t yellow = 0xFFFFFF00;
inline constexpr uint32_t olive = 0xFFD8D853;
inline constexpr uint32_t green = 0xFF00FF00;
inline constexpr uint32_t cyan = 0xFF00FFFF;
inline constexpr uint32_t blue = 0xFF0000FF;
inline constexpr uint32_t purple = 0xFF3800B1;
inline constexpr uint32_t magenta = 0xFFCD00EE;
}  // namespace terms

using Figure = std::span<const Primitive>;

// One colour of a figure replaced by another: the same figure in another set's colours.
struct Recolor {
  uint32_t from, to;
};
using Palette = std::span<const Recolor>;

// Draws every row of `figure` for the creature at (x, y) with index i.
void draw_figure(Surface& surface, Figure figure, int16_t x, int16_t y, int16_t i, Palette palette = {});

// The figures of the tank.
extern const Figure striped_fish;    // fish_set_1; fish_set_2 with striped_red
extern const Palette striped_red;
extern const Figure spiny_fish;      // fish_set_3; fish_set_4 with spiny_blue
extern const Palette spiny_blue;
extern const Figure small_fish_5;    // fish_set_5, with its filled fin
extern const Figure small_fish_9;
extern const Figure small_fish_6;
extern const Figure small_fish_8;
extern const Figure snail_shell_1;   // snail_set_2 19..21
extern const Figure snail_shell_2;   // snail_set_2 22..24
extern const Figure snail_shell_3;   // snail_set_2 25..27
extern const Figure snail_shell_4;   // snail_set_1 60..62
extern const Figure snail_shell_5;   // snail_set_1 63..65
extern const Figure snail_shell_6;   // snail_set_1 66..68

}  // namespace brinelume::figure
