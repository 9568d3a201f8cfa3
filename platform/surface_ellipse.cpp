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
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/exact_math.h"
#include "platform/surface.h"

namespace brinelume {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2.0 * std::numbers::pi;

// Beyond this many samples a quadrant (a radius of some ten million pixels)
// is not drawn; nothing the tank computes comes near it.
constexpr double max_steps = 1 << 24;
constexpr double max_centre = 1e9;

struct Offset {
  int64_t across;
  int64_t down;
};

struct Arc {
  double from;
  double to;
  bool contains(double t) const { return from <= to ? (from <= t && t <= to) : (t >= from || t <= to); }
};

void plot(Surface& s, int64_t x, int64_t y, uint32_t color) {
  if (x >= 0 && y >= 0 && x < s.width() && y < s.height()) s.set_pixel(static_cast<int>(x), static_cast<int>(y), color);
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
  const double n_real = std::floor(pi * radius / 2.0 + 0.5);
  if (!(std::fabs(x) <= max_centre) || !(std::fabs(y) <= max_centre) || !std::isfinite(ry) || !(n_real <= max_steps)) {
    return;
  }
  const auto cx = static_cast<int64_t>(std::round(x));
  const auto cy = static_cast<int64_t>(std::round(y));
  // Every sample and radius line lies within rx + 1, ry + 1 of the centre:
  // an outline wholly off the surface has nothing to draw.
  const double reach_x = rx + 2.0, reach_y = ry + 2.0;
  if (static_cast<double>(cx) + reach_x < 0.0 || static_cast<double>(cx) - reach_x >= width() ||
      static_cast<double>(cy) + reach_y < 0.0 || static_cast<double>(cy) - reach_y >= height()) {
    return;
  }
  const auto n = static_cast<int64_t>(n_real);
  const Arc arc{std::fabs(start), std::fabs(end)};
  const double step = n > 0 ? (pi / 2.0) / static_cast<double>(n) : 0.0;

  // Sample j of each quadrant lies at the angles j*step, pi - j*step,
  // pi + j*step and 2pi - j*step; `decider` is the sample whose angles decide.
  auto emit = [&](Offset o, int64_t decider) {
    const double a = static_cast<double>(decider) * step;
    if (arc.contains(a)) plot(*this, cx + o.across, cy + o.down, color);
    if (arc.contains(pi - a)) plot(*this, cx - o.across, cy + o.down, color);
    if (arc.contains(pi + a)) plot(*this, cx - o.across, cy - o.down, color);
    if (arc.contains(two_pi - a)) plot(*this, cx + o.across, cy - o.down, color);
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
