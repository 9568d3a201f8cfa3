// Surface::draw_line: lines, outline boxes and filled boxes.
//
// Both end points round to the nearest pixel, ties to even. A line that
// leaves the surface is cut at the outermost pixel centres (0 and W - 1,
// 0 and H - 1) and the cut points round the same way, so stepping starts on
// the surface. One pixel is set per step along the axis of the larger
// difference (the vertical one on a tie); the other coordinate adds the slope
// up in single precision and rounds half away from zero for each pixel. The
// 16-bit dash pattern, most significant bit first, is indexed by a pixel's
// distance from the rounded first point along the longer axis of the whole
// line, so pixels cut off the start still use up their bits. The pen ends at the second point,
// unrounded, whatever was drawn.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/base/numeric.h"
#include "platform/surface/surface.h"

namespace brinelume {
namespace {

// Beyond this a coordinate is taken as nowhere near any surface; such a
// line draws nothing (and the integer arithmetic below stays exact).
constexpr double coordinate_limit = 1e9;

struct Point {
  double x;
  double y;
};

bool usable(double v) { return std::isfinite(v) && std::fabs(v) <= coordinate_limit; }

// std::nearbyint in the default rounding mode (nearest, ties to even),
// without a library call: below 2^52 adding and taking away 2^52 leaves the
// nearest whole number; from there on every double is whole already.
double nearest_even(double v) {
  constexpr double two_52 = 4503599627370496.0;
  const double magnitude = std::fabs(v);
  if (!(magnitude < two_52)) return v;
  return std::copysign((magnitude + two_52) - two_52, v);
}

// Both ends beyond the same edge by more than half a pixel: both round off
// the surface on that side, so the line has no pixel to draw.
bool beyond_one_edge(double x1, double y1, double x2, double y2, double x_max, double y_max) {
  return (x1 < -0.5 && x2 < -0.5) || (y1 < -0.5 && y2 < -0.5) || (x1 > x_max + 0.5 && x2 > x_max + 0.5) ||
         (y1 > y_max + 0.5 && y2 > y_max + 0.5);
}

// Cuts p..q (whole-numbered) to [0, x_max] x [0, y_max] and rounds the cut
// points, ties to even; false when no part of the segment is on the surface.
// A cut point takes the edge's coordinate exactly and the other one from the
// uncut segment, so a cut never drifts from the true line.
bool inside(Point a, double x_max, double y_max) { return a.x >= 0.0 && a.y >= 0.0 && a.x <= x_max && a.y <= y_max; }

bool clip(Point& p, Point& q, double x_max, double y_max) {
  if (inside(p, x_max, y_max) && inside(q, x_max, y_max)) return true;
  if ((p.x < 0.0 && q.x < 0.0) || (p.y < 0.0 && q.y < 0.0) || (p.x > x_max && q.x > x_max) ||
      (p.y > y_max && q.y > y_max)) {
    return false;
  }
  const double dx = q.x - p.x;
  const double dy = q.y - p.y;
  double t_in = 0.0, t_out = 1.0;
  int axis_in = -1, axis_out = -1;  // 0 = cut at an x edge, 1 = at a y edge
  double edge_in = 0.0, edge_out = 0.0;

  // One side of the surface: keep the t with denom * t <= num.
  auto side = [&](double denom, double num, int axis, double edge) {
    if (denom == 0.0) return num >= 0.0;
    const double t = num / denom;
    if (denom < 0.0) {
      if (t > t_out) return false;
      if (t > t_in) {
        t_in = t;
        axis_in = axis;
        edge_in = edge;
      }
    } else {
      if (t < t_in) return false;
      if (t < t_out) {
        t_out = t;
        axis_out = axis;
        edge_out = edge;
      }
    }
    return true;
  };
  if (!side(-dx, p.x, 0, 0.0) || !side(dx, x_max - p.x, 0, x_max) || !side(-dy, p.y, 1, 0.0) ||
      !side(dy, y_max - p.y, 1, y_max)) {
    return false;
  }

  auto cut_point = [&](int axis, double edge, Point end) {
    if (axis == 0) end = {edge, nearest_even(p.y + (edge - p.x) * dy / dx)};
    if (axis == 1) end = {nearest_even(p.x + (edge - p.y) * dx / dy), edge};
    return Point{std::clamp(end.x, 0.0, x_max), std::clamp(end.y, 0.0, y_max)};
  };
  const Point first = cut_point(axis_in, edge_in, p);
  const Point second = cut_point(axis_out, edge_out, q);
  p = first;
  q = second;
  return true;
}

// Half away from zero, without a library call in the pixel loop; the
// fraction v - trunc(v) of a single below 2^24 is exact.
int round_half_away(f32 v) {
  const auto whole = static_cast<int>(v);
  const f32 fraction = v - static_cast<f32>(whole);
  return whole + (fraction >= 0.5f) - (fraction <= -0.5f);
}

}  // namespace

void Surface::draw_segment(double x1, double y1, double x2, double y2, uint32_t color, uint16_t pattern) {
  if (width_ == 0 || height_ == 0) return;
  // Most sea-grass strokes lie wholly below the surface: they are let go
  // before any rounding.
  if (beyond_one_edge(x1, y1, x2, y2, width_ - 1.0, height_ - 1.0)) return;
  Point p{nearest_even(x1), nearest_even(y1)};
  Point q{nearest_even(x2), nearest_even(y2)};
  if (!usable(p.x) || !usable(p.y) || !usable(q.x) || !usable(q.y)) return;
  // The pattern runs along the whole line's longer axis: a cut part can be
  // a diagonal or a single pixel whose own longer axis is the other one.
  const bool given_vertical = std::fabs(q.y - p.y) >= std::fabs(q.x - p.x);
  const auto origin = static_cast<int64_t>(given_vertical ? p.y : p.x);
  const double x_max = width_ - 1, y_max = height_ - 1;
  if (!(inside(p, x_max, y_max) && inside(q, x_max, y_max)) && !clip(p, q, x_max, y_max)) return;

  const auto ax = static_cast<int64_t>(p.x), ay = static_cast<int64_t>(p.y);
  const auto bx = static_cast<int64_t>(q.x), by = static_cast<int64_t>(q.y);
  const bool vertical = std::llabs(by - ay) >= std::llabs(bx - ax);
  const int64_t major_from = vertical ? ay : ax;
  const int64_t major_to = vertical ? by : bx;
  const int64_t minor_from = vertical ? ax : ay;
  const int64_t minor_to = vertical ? bx : by;

  const int64_t steps = std::llabs(major_to - major_from);
  const int64_t dir = major_to >= major_from ? 1 : -1;
  const f32 slope = steps == 0 ? 0.0f : static_cast<f32>(minor_to - minor_from) / static_cast<f32>(steps);
  uint32_t* const pixels = pixels_.data();
  const int width = width_, height = height_;
  const uint32_t stamp = damage_.stamp();
  uint32_t* const stamps = damage_.stamps();
  const auto columns = static_cast<size_t>(damage_.columns());
  f32 minor = static_cast<f32>(minor_from);
  if (pattern == 0xFFFF) {
    // Solid lines, the common case: the same steps, walking a pointer
    // along the longer axis, which the cut keeps on the surface; only the
    // rounded other coordinate is tested. The steps go a tile of the
    // longer axis at a time: the other coordinate moves by at most one a
    // step and never back, so the tiles between the first pixel's and the
    // last one's across the line are those its pixels there lie on.
    const ptrdiff_t major_step = vertical ? dir * width : dir;
    const ptrdiff_t minor_step = vertical ? 1 : width;
    const int minor_size = vertical ? width : height;
    const int64_t major_tile = vertical ? tile_height : tile_width;
    const int minor_tile = vertical ? tile_width : tile_height;
    uint32_t* at = pixels + (vertical ? major_from * width : major_from);
    int64_t m = major_from;
    for (int64_t k = 0; k <= steps;) {
      const int64_t into = m % major_tile;
      const int64_t chunk = std::min(steps - k, dir > 0 ? major_tile - 1 - into : into);
      const int first = round_half_away(minor);
      int last = first;
      for (int64_t j = 0; j <= chunk; ++j, minor += slope, at += major_step) {
        last = round_half_away(minor);
        if (static_cast<unsigned>(last) < static_cast<unsigned>(minor_size)) at[last * minor_step] = color;
      }
      const int low = std::clamp(std::min(first, last), 0, minor_size - 1) / minor_tile;
      const int high = std::clamp(std::max(first, last), 0, minor_size - 1) / minor_tile;
      const auto along = static_cast<size_t>(m / major_tile);
      for (int across = low; across <= high; ++across) {
        if (vertical) {
          stamps[along * columns + static_cast<size_t>(across)] = stamp;
        } else {
          stamps[static_cast<size_t>(across) * columns + along] = stamp;
        }
      }
      k += chunk + 1;
      m += (chunk + 1) * dir;
    }
    return;
  }
  for (int64_t k = 0; k <= steps; ++k, minor += slope) {
    const auto m = static_cast<int>(major_from + k * dir);
    const int n = round_half_away(minor);
    const int px = vertical ? n : m;
    const int py = vertical ? m : n;
    const int64_t phase = std::llabs((given_vertical ? py : px) - origin) & 15;
    if (!(pattern & (0x8000u >> phase))) continue;
    if (px >= 0 && py >= 0 && px < width && py < height) {
      pixels[static_cast<size_t>(py) * width + px] = color;
      stamps[static_cast<size_t>(py / tile_height) * columns + static_cast<size_t>(px / tile_width)] = stamp;
    }
  }
}

void Surface::fill_box(double x1, double y1, double x2, double y2, uint32_t color) {
  const double rx1 = nearest_even(x1), ry1 = nearest_even(y1);
  const double rx2 = nearest_even(x2), ry2 = nearest_even(y2);
  if (!usable(rx1) || !usable(ry1) || !usable(rx2) || !usable(ry2)) return;
  const double left = std::max(std::min(rx1, rx2), 0.0);
  const double right = std::min(std::max(rx1, rx2), width_ - 1.0);
  const double top = std::max(std::min(ry1, ry2), 0.0);
  const double bottom = std::min(std::max(ry1, ry2), height_ - 1.0);
  if (left > right || top > bottom) return;
  for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y) {
    uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
    std::fill(row + static_cast<int>(left), row + static_cast<int>(right) + 1, color);
  }
  damage_.stamp_box(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
}

void Surface::draw_line(double x1, double y1, double x2, double y2, uint32_t color, uint16_t pattern, LineBox box) {
  switch (box) {
    case LineBox::none:
      draw_segment(x1, y1, x2, y2, color, pattern);
      break;
    case LineBox::outline:
      // Each side is a line of its own and starts the pattern afresh.
      draw_segment(x1, y1, x2, y1, color, pattern);
      draw_segment(x2, y1, x2, y2, color, pattern);
      draw_segment(x2, y2, x1, y2, color, pattern);
      draw_segment(x1, y2, x1, y1, color, pattern);
      break;
    case LineBox::filled:
      // A filled box is solid: the pattern dashes lines only.
      fill_box(x1, y1, x2, y2, color);
      break;
  }
  set_pen(x2, y2);
}

}  // namespace brinelume
