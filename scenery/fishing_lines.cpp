// The fishing lines and their lures, drawn anew in every frame from the
// hooks' positions, in front of everything else. Each hook is a table of
// primitives in drawing order, placed relative to the hook's (x, y); a line
// "to" a point starts where the row before left the pen. Hook 1's worm is a
// table of its own: its side and two of its ring sizes follow hook 1's hdir,
// and three of its rings take random colours.
#include <cstdint>
#include <numbers>
#include <span>

#include "platform/base/numeric.h"
#include "platform/surface/surface.h"
#include "scenery/background_blocks.h"
#include "tank/tank.h"

namespace brinelume {

namespace {

// A coordinate: the hook's x or y plus an offset, or a fixed screen row.
enum class Base : uint8_t { hook_x, hook_y, fixed };

struct Coord {
  Base base = Base::fixed;
  f64 offset = 0.0;
  f64 at(const HookRecord& h) const {
    return (base == Base::hook_x ? h.x : base == Base::hook_y ? h.y : 0) + offset;
  }
};
constexpr Coord operator+(Coord c, f64 d) { return {c.base, c.offset + d}; }
constexpr Coord operator-(Coord c, f64 d) { return {c.base, c.offset - d}; }

constexpr Coord x{Base::hook_x, 0.0};
constexpr Coord y{Base::hook_y, 0.0};
constexpr Coord screen_row(f64 row) { return {Base::fixed, row}; }

enum class Op : uint8_t { line, line_to, box, circle, fill };

constexpr uint16_t solid = 0xFFFF;
// Of every 16 pixels from a line's first point, the 9th and the 14th.
constexpr uint16_t dotted = 0x0084;

struct Primitive {
  Op op = Op::line;
  Coord x1, y1, x2, y2;  // a line's points, a fill's start
  f64 radius = 0.0;      // a circle's, centred on the hook
  uint32_t color = 0;
  uint32_t border = 0;
  uint16_t pattern = solid;
};

constexpr Primitive line(Coord x1, Coord y1, Coord x2, Coord y2, uint32_t color, uint16_t pattern = solid) {
  return {Op::line, x1, y1, x2, y2, 0.0, color, 0, pattern};
}
constexpr Primitive line_to(Coord x2, Coord y2, uint32_t color) { return {Op::line_to, {}, {}, x2, y2, 0.0, color}; }
// The outline-box form; each side starts the pattern afresh.
constexpr Primitive box(Coord x1, Coord y1, Coord x2, Coord y2, uint32_t color, uint16_t pattern) {
  return {Op::box, x1, y1, x2, y2, 0.0, color, 0, pattern};
}
constexpr Primitive circle(f64 radius, uint32_t color) { return {Op::circle, {}, {}, {}, {}, radius, color}; }
constexpr Primitive fill(Coord fx, Coord fy, uint32_t color, uint32_t border) {
  return {Op::fill, fx, fy, {}, {}, 0.0, color, border};
}

void draw_lure(Surface& s, std::span<const Primitive> lure, const HookRecord& h) {
  for (const Primitive& p : lure) {
    switch (p.op) {
      case Op::line:
        s.draw_line(p.x1.at(h), p.y1.at(h), p.x2.at(h), p.y2.at(h), p.color, p.pattern);
        break;
      case Op::line_to:
        s.draw_line_from_pen(p.x2.at(h), p.y2.at(h), p.color, p.pattern);
        break;
      case Op::box:
        s.draw_line(p.x1.at(h), p.y1.at(h), p.x2.at(h), p.y2.at(h), p.color, p.pattern, LineBox::outline);
        break;
      case Op::circle:
        s.draw_ellipse(h.x, h.y, p.radius, p.color);
        break;
      case Op::fill:
        s.flood_fill(p.x1.at(h), p.y1.at(h), p.color, p.border);
        break;
    }
  }
}

constexpr uint32_t white = pack_color(255, 255, 255);
constexpr uint32_t red = pack_color(255, 0, 0);
constexpr uint32_t brown = pack_color(155, 100, 0);
constexpr uint32_t ochre = pack_color(211, 161, 0);
constexpr uint32_t grey = pack_color(127, 127, 127);
constexpr uint32_t dark_red = pack_color(144, 0, 0);
constexpr uint32_t yellow = pack_color(255, 255, 0);
constexpr uint32_t olive = pack_color(216, 216, 83);
constexpr uint32_t worm_green = pack_color(0, 122, 0);

constexpr Primitive hook_1_line[] = {
    line(x, screen_row(-1), x, y, white),
};

// The radii follow the side: the two worms are not mirror images.
struct WormRing {
  f64 radius_left;   // the worm to the left of the hook (hdir 1)
  f64 radius_right;  // to the right (hdir 0)
  bool random_color;
  uint32_t color;
  f64 aspect;
};

constexpr bool random_color = true;

constexpr WormRing worm[] = {
    {20, 20, false, worm_green, 0.3},
    {19, 18, random_color, 0, 0.2},
    {16, 18, false, worm_green, 0.1},
    {14, 14, false, worm_green, 0.3},
    {12, 12, random_color, 0, 0.2},
    {10, 10, false, worm_green, 0.1},
    {8, 8, false, worm_green, 0.3},
    {6, 6, random_color, 0, 0.2},
    {4, 4, false, worm_green, 0.1},
};

constexpr Primitive hook_2_lure[] = {
    line(x, screen_row(-1), x, y, white),
    circle(5, red),  circle(4, red),  circle(3, red),  circle(2, red),  circle(1, red),
    circle(6, red),  circle(7, red),  circle(8, red),  circle(9, red),  circle(10, red),
    circle(11, red), circle(12, red), circle(13, red), circle(14, red), circle(15, red),
};

// The third side crosses the base next to the hook and ends 4 rows below it.
constexpr Primitive hook_3_lure[] = {
    line(x + 10, screen_row(-2), x, y, white),
    line_to(x + 50, y, brown),
    line_to(x + 16, y - 50, brown),
    line_to(x, y + 4, brown),
    fill(x + 4, y - 4, ochre, brown),
};

// Both corners of the box share x: its sides are two points that draw
// nothing and the same segment down and back up, two rows of dots.
constexpr Primitive hook_4_lure[] = {
    box(x, screen_row(-1), x, y, grey, dotted),
    circle(3.5, dark_red), circle(3, dark_red), circle(2.5, dark_red),
    circle(2, dark_red),   circle(1.5, dark_red), circle(1, dark_red),
};

// The fill's start row rounds ties to even: y - 2 for an even y, y - 1 for an odd one.
constexpr Primitive hook_5_lure[] = {
    line(x + 5, screen_row(-1), x, y, grey, dotted),
    line_to(x + 12, y, yellow),
    line_to(x + 4, y - 8, yellow),
    line_to(x, y - 1, yellow),
    fill(x + 4, y - 1.5, olive, yellow),
};

// A component is r x 256 rounded (0 to 256); pack_color clamps 256 to 255.
uint32_t random_worm_color(Platform& p) {
  const int16_t blue = store_i16(p.random_unit() * 256.0f);
  const int16_t green = store_i16(p.random_unit() * 256.0f);
  return pack_color(0, green, blue);
}

// hdir 1 (last moved toward larger x) hangs the worm behind the hook, on the left.
void draw_worm(Tank& t) {
  const HookRecord& h = t.hook_1[1];
  const bool left = h.hdir == 1;
  const int32_t centre_x = left ? h.x - 20 : h.x + 20;
  for (const WormRing& ring : worm) {
    const uint32_t color = ring.random_color ? random_worm_color(t.platform) : ring.color;
    t.screen().draw_ellipse(centre_x, h.y, left ? ring.radius_left : ring.radius_right, color, 0.0,
                            2.0 * std::numbers::pi, ring.aspect);
  }
}

}  // namespace

void draw_fishing_lines(Tank& t) {
  Surface& s = t.screen();
  draw_lure(s, hook_1_line, t.hook_1[1]);
  draw_worm(t);
  draw_lure(s, hook_2_lure, t.hook_2[1]);
  draw_lure(s, hook_3_lure, t.hook_3[1]);
  draw_lure(s, hook_4_lure, t.hook_4[1]);
  draw_lure(s, hook_5_lure, t.hook_5[1]);
}

}  // namespace brinelume
