// Surface::draw_ellipse: outlines of circles, ellipses and arcs, never filled.
//
// The outline point of angle t is (x + rx cos t, y - ry sin t): angles run
// counter-clockwise as seen on the screen. Each quadrant takes the same
// n + 1 samples, n = floor(pi |r| / 2 + 0.5), from the horizontal axis toward
// the vertical one; their directions come from rotating a unit vector step by
// step in double precision, so the last sample may end a few units in the
// last place short of the axis (or beyond it) and a half-pixel tie there may
// round either way. Within a quadrant a sample is dropped when the next one is
// within one pixel, in x and y, of the last sample kept, which keeps the
// outline one pixel wide and 8-connected. A kept sample is drawn when the
// angle of the sample after it (the last sample: its own) lies on the arc.
// A negative angle also draws a radius line to that end of the arc. An angle
// beyond 2 pi in magnitude is reported as an illegal function call and draws
// nothing. The pen is always left at the given centre, unrounded.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "platform/base/exact_math.h"
#include "platform/surface/surface.h"

namespace brinelume {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2.0 * std::numbers::pi;

// Beyond this many samples a quadrant (a radius of some ten million pixels)
// is not drawn; nothing the tank computes comes near it.
constexpr double max_steps = 1 << 24;
constexpr double max_centre = 1e9;

// std::round for a centre within max_centre, without a library call; the
// fraction v - trunc(v) is exact there.
int64_t round_half_away(double v) {
  const auto whole = static_cast<int64_t>(v);
  const double fraction = v - static_cast<double>(whole);
  return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

struct Offset {
  int64_t across;
  int64_t down;
};

struct Arc {
  double from;
  double to;
  bool contains(double t) const { return from <= to ? (from <= t && t <= to) : (t >= from || t <= to); }
};

// The outline's pixels relative to its rounded centre depend only on the
// radius, the aspect and the two angles, never on where the centre lies: a
// figure redrawn every frame at a new place reuses its samples. Keyed on the
// magnitudes that decide them, bit for bit.
struct OutlineKey {
  double radius;
  double aspect;
  double from;
  double to;
  bool operator==(const OutlineKey&) const = default;
};

struct OutlineKeyHash {
  size_t operator()(const OutlineKey& k) const {
    uint64_t h = 0x9E3779B97F4A7C15u;
    for (const double v : {k.radius, k.aspect, k.from, k.to}) {
      uint64_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      h = (h ^ bits) * 0xBF58476D1CE4E5B9u;
      h ^= h >> 31;
    }
    return static_cast<size_t>(h);
  }
};

struct Offset32 {
  int32_t across;
  int32_t down;
};

struct Box {
  int32_t left, top, right, bottom;
};

// Every pixel of one outline once, row by row, with the box they span, and
// the boxes of its pixels in each cell of tile size around the centre: a
// box lies on at most two by two of the surface's tiles wherever the
// centre falls, so stamping the boxes marks few more tiles than the pixels
// touch, at a fraction of a stamp a pixel.
struct Outline {
  std::vector<Offset32> pixels;
  std::vector<Box> tile_boxes;
  int32_t left = 0, right = 0, top = 0, bottom = 0;
};

// Outlines of more samples than this are drawn without being kept; the
// cache is emptied when it would hold more pixels than the budget (a few
// megabytes; a tile box weighs two pixels), so a run that keeps making new shapes cannot grow it.
constexpr int64_t max_cached_steps = 1 << 12;
constexpr size_t cache_pixel_budget = size_t{1} << 19;

struct OutlineCache {
  std::unordered_map<OutlineKey, Outline, OutlineKeyHash> outlines;
  size_t pixels = 0;
  Outline scratch;  // the one outline too large to keep
};

OutlineCache& outline_cache() {
  thread_local OutlineCache cache;
  return cache;
}

// The outline's samples as described at the top of this file, each kept
// sample mirrored into the quadrants whose angle lies on the arc.
void trace_outline(double rx, double ry, int64_t n, const Arc& arc, Outline& out) {
  std::vector<Offset32>& pixels = out.pixels;
  pixels.clear();
  const double step = n > 0 ? (pi / 2.0) / static_cast<double>(n) : 0.0;

  // Sample j of each quadrant lies at the angles j*step, pi - j*step,
  // pi + j*step and 2pi - j*step; `decider` is the sample whose angles decide.
  auto emit = [&](Offset o, int64_t decider) {
    const double a = static_cast<double>(decider) * step;
    const auto across = static_cast<int32_t>(o.across), down = static_cast<int32_t>(o.down);
    if (arc.contains(a)) pixels.push_back({across, down});
    if (arc.contains(pi - a)) pixels.push_back({-across, down});
    if (arc.contains(pi + a)) pixels.push_back({-across, -down});
    if (arc.contains(two_pi - a)) pixels.push_back({across, -down});
  };

  // c and s start at 1 and 0; s runs as minus the sine, the screen's "down".
  const double sin_step = exact_sin(step);
  const double cos_step = exact_cos(step);
  double c = 1.0, s = 0.0;
  auto sample = [&] {
    return Offset{static_cast<int64_t>(std::trunc(0.5 + c * rx)), static_cast<int64_t>(std::trunc(s * ry - 0.5))};
  };
  auto rotate = [&] {
    const double c_next = s * sin_step + c * cos_step;
    const double s_next = s * cos_step - c * sin_step;
    c = c_next;
    s = s_next;
  };

  Offset kept = sample();
  emit(kept, n > 0 ? 1 : 0);
  if (n > 0) {
    rotate();
    Offset current = sample();
    for (int64_t j = 1; j < n; ++j) {
      rotate();
      const Offset next = sample();
      if (std::llabs(next.across - kept.across) > 1 || std::llabs(next.down - kept.down) > 1) {
        emit(current, j + 1);
        kept = current;
      }
      current = next;
    }
    emit(current, n);
  }

  // One colour per outline, so the order of its pixels is free: row by row,
  // each once.
  auto before = [](Offset32 a, Offset32 b) { return a.down != b.down ? a.down < b.down : a.across < b.across; };
  auto same = [](Offset32 a, Offset32 b) { return a.down == b.down && a.across == b.across; };
  std::sort(pixels.begin(), pixels.end(), before);
  pixels.erase(std::unique(pixels.begin(), pixels.end(), same), pixels.end());
  std::vector<std::pair<uint64_t, Offset32>> by_cell;
  by_cell.reserve(pixels.size());
  for (const Offset32& p : pixels) {
    // Arithmetic shifts: cells of negative offsets round down too.
    const auto row = static_cast<uint32_t>(p.down >> 3), column = static_cast<uint32_t>(p.across >> 5);
    static_assert(Surface::tile_width == 32 && Surface::tile_height == 8);
    by_cell.push_back({uint64_t{row} << 32 | column, p});
  }
  std::sort(by_cell.begin(), by_cell.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.tile_boxes.clear();
  for (size_t i = 0; i < by_cell.size(); ++i) {
    const Offset32 p = by_cell[i].second;
    if (i == 0 || by_cell[i].first != by_cell[i - 1].first) {
      out.tile_boxes.push_back({p.across, p.down, p.across, p.down});
      continue;
    }
    Box& box = out.tile_boxes.back();
    box.left = std::min(box.left, p.across);
    box.right = std::max(box.right, p.across);
    box.top = std::min(box.top, p.down);
    box.bottom = std::max(box.bottom, p.down);
  }
  out.left = out.right = out.top = out.bottom = 0;
  if (!pixels.empty()) {
    out.top = pixels.front().down;
    out.bottom = pixels.back().down;
    out.left = out.right = pixels.front().across;
    for (const Offset32& p : pixels) {
      out.left = std::min(out.left, p.across);
      out.right = std::max(out.right, p.across);
    }
  }
}

const Outline& outline_of(double radius, double k, double rx, double ry, int64_t n, const Arc& arc) {
  OutlineCache& cache = outline_cache();
  if (n > max_cached_steps) {
    trace_outline(rx, ry, n, arc, cache.scratch);
    return cache.scratch;
  }
  const OutlineKey key{radius, k, arc.from, arc.to};
  if (const auto found = cache.outlines.find(key); found != cache.outlines.end()) return found->second;
  Outline outline;
  trace_outline(rx, ry, n, arc, outline);
  const size_t weight = outline.pixels.size() + 2 * outline.tile_boxes.size();
  if (cache.pixels + weight > cache_pixel_budget) {
    cache.outlines.clear();
    cache.pixels = 0;
  }
  cache.pixels += weight;
  return cache.outlines.emplace(key, std::move(outline)).first->second;
}

}  // namespace

void Surface::draw_ellipse(double x, double y, double r, uint32_t color, double start, double end, double aspect) {
  set_pen(x, y);
  if (!(std::fabs(start) <= two_pi) || !(std::fabs(end) <= two_pi)) {
    report(error_illegal_function_call, "Illegal function call");
    return;
  }
  const double radius = std::fabs(r);
  const double k = std::fabs(aspect);
  const double rx = k > 1.0 ? radius / k : radius;
  const double ry = k > 1.0 ? radius : radius * k;
  if (!(std::fabs(x) <= max_centre) || !(std::fabs(y) <= max_centre) || !std::isfinite(ry)) return;
  // Every sample and radius line lies within rx + 1, ry + 1 of the centre,
  // which rounds by at most half a pixel: an outline wholly off the surface
  // (fish far beside or below the screen) is let go before anything else.
  const double reach_x = rx + 2.0, reach_y = ry + 2.0;
  if (x + 0.5 + reach_x < 0.0 || x - 0.5 - reach_x >= width() || y + 0.5 + reach_y < 0.0 ||
      y - 0.5 - reach_y >= height()) {
    return;
  }
  const double n_real = std::floor(pi * radius / 2.0 + 0.5);
  if (!(n_real <= max_steps)) return;
  const int64_t cx = round_half_away(x);
  const int64_t cy = round_half_away(y);
  if (static_cast<double>(cx) + reach_x < 0.0 || static_cast<double>(cx) - reach_x >= width() ||
      static_cast<double>(cy) + reach_y < 0.0 || static_cast<double>(cy) - reach_y >= height()) {
    return;
  }
  const auto n = static_cast<int64_t>(n_real);
  const Arc arc{std::fabs(start), std::fabs(end)};

  const Outline& outline = outline_of(radius, k, rx, ry, n, arc);
  const int64_t w = width_, h = height_;
  uint32_t* const px = pixels_.data();
  const uint32_t stamp = damage_.stamp();
  uint32_t* const stamps = damage_.stamps();
  const auto columns = static_cast<size_t>(damage_.columns());
  // A box narrower than a tile and lower than one lies on at most two by
  // two tiles: the four corners' tiles are all of them.
  auto stamp_box = [&](int64_t left, int64_t top, int64_t right, int64_t bottom) {
    uint32_t* const upper = stamps + static_cast<size_t>(top) / tile_height * columns;
    uint32_t* const lower = stamps + static_cast<size_t>(bottom) / tile_height * columns;
    const size_t first = static_cast<size_t>(left) / tile_width, last = static_cast<size_t>(right) / tile_width;
    upper[first] = upper[last] = lower[first] = lower[last] = stamp;
  };
  if (cx + outline.left >= 0 && cx + outline.right < w && cy + outline.top >= 0 && cy + outline.bottom < h) {
    for (const Offset32& o : outline.pixels) px[(cy + o.down) * w + cx + o.across] = color;
    for (const Box& b : outline.tile_boxes) stamp_box(cx + b.left, cy + b.top, cx + b.right, cy + b.bottom);
  } else {
    for (const Offset32& o : outline.pixels) {
      const int64_t ox = cx + o.across, oy = cy + o.down;
      if (ox >= 0 && oy >= 0 && ox < w && oy < h) px[oy * w + ox] = color;
    }
    for (const Box& b : outline.tile_boxes) {
      const int64_t left = std::max<int64_t>(cx + b.left, 0), right = std::min<int64_t>(cx + b.right, w - 1);
      const int64_t top = std::max<int64_t>(cy + b.top, 0), bottom = std::min<int64_t>(cy + b.bottom, h - 1);
      if (left <= right && top <= bottom) stamp_box(left, top, right, bottom);
    }
  }

  auto radius_line = [&](double a) {
    const double ex = std::trunc(rx * exact_cos(a) + 0.5);
    const double ey = -std::trunc(ry * exact_sin(a) - 0.5);
    draw_line(static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(cx) + ex,
              static_cast<double>(cy) + ey, color);
  };
  if (start < 0.0) radius_line(arc.from);
  if (end < 0.0) radius_line(arc.to);
  set_pen(x, y);
}

}  // namespace brinelume
