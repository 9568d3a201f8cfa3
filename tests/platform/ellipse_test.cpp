// Ellipse outlines, arcs and radius lines, checked pixel by pixel. Expected
// pixels are worked out by hand from the sampling rule: samples at k * step,
// step = (pi/2)/n, offsets trunc(0.5 + cos * rx) across and
// trunc(-sin * ry - 0.5) down, thinned, each drawn when the angle of the
// sample after it lies on the arc.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <limits>
#include <numbers>
#include <queue>
#include <utility>
#include <vector>

#include "pixel_set.h"
#include "platform/surface/surface.h"

namespace brinelume {
namespace {

using test::Pixel;
using test::PixelSet;
using test::picture;
using test::pixels_of;
using test::shifted;

constexpr uint32_t ink = 0xFFFFFF00u;
constexpr double two_pi = 2.0 * std::numbers::pi;

int top_row(const PixelSet& set) {
  int top = std::numeric_limits<int>::max();
  for (const Pixel& p : set) top = std::min(top, p.second);
  return top;
}
int bottom_row(const PixelSet& set) {
  int bottom = std::numeric_limits<int>::min();
  for (const Pixel& p : set) bottom = std::max(bottom, p.second);
  return bottom;
}
int left_column(const PixelSet& set) { return set.begin()->first; }
int right_column(const PixelSet& set) { return set.rbegin()->first; }

TEST(Ellipse, FlatRadius15HasItsTopAndBottomFourRowsFromTheCentre) {
  // The vertical half-axis is 15 * 0.3 = 4.5, a tie at the last sample,
  // which the rotation leaves a hair short of the vertical axis.
  Surface s(41, 21);
  s.draw_ellipse(20, 10, 15, ink, 0, two_pi, 0.3);
  const PixelSet set = pixels_of(s, ink);
  EXPECT_EQ(top_row(set), 6) << picture(s, ink);
  EXPECT_EQ(bottom_row(set), 14);
  EXPECT_EQ(left_column(set), 5);
  EXPECT_EQ(right_column(set), 35);
  EXPECT_TRUE(set.count({20, 6}) && set.count({20, 14}));
}

struct TopCase {
  double radius;
  double aspect;
  int top_offset;  // row of the topmost pixel of the centre column, from the centre
};

class EllipseTop : public ::testing::TestWithParam<TopCase> {};

TEST_P(EllipseTop, TopPixelOfTheCentreColumn) {
  const TopCase c = GetParam();
  Surface s(160, 100);
  s.draw_ellipse(80, 50, c.radius, ink, 0, two_pi, c.aspect);
  int top = -1;
  for (int y = 0; y < s.height() && top < 0; ++y)
    if (s.pixel(80, y) == ink) top = y;
  EXPECT_EQ(top - 50, c.top_offset);
  EXPECT_EQ(top_row(pixels_of(s, ink)), top);
}

// Fin fish bodies 3 * i at aspect 0.3 (the fifth meets the tie 4.5), snail
// rings 0.85 * i at aspect 0.7 (36.295 and 36.89 high for i = 61 and 62),
// and aspects above 1 that narrow the width instead.
INSTANTIATE_TEST_SUITE_P(Table, EllipseTop,
                         ::testing::Values(TopCase{3, 0.3, -1}, TopCase{6, 0.3, -2}, TopCase{9, 0.3, -3},
                                           TopCase{12, 0.3, -4}, TopCase{15, 0.3, -4}, TopCase{0.85 * 60, 0.7, -36},
                                           TopCase{0.85 * 61, 0.7, -36}, TopCase{0.85 * 62, 0.7, -37},
                                           TopCase{10, 0.5, -5}, TopCase{10, 2.0, -10}, TopCase{10, 1.0, -10}));

TEST(Ellipse, AspectAboveOneDividesTheWidth) {
  Surface s(31, 31);
  s.draw_ellipse(15, 15, 10, ink, 0, two_pi, 2.0);
  const PixelSet set = pixels_of(s, ink);
  EXPECT_EQ(left_column(set), 10);
  EXPECT_EQ(right_column(set), 20);
  EXPECT_EQ(top_row(set), 5);
  EXPECT_EQ(bottom_row(set), 25);
}

struct ShapeCase {
  const char* name;
  double radius;
  double start;
  double end;
  PixelSet offsets;  // from the centre
};

// Test listings show a case by its name.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class EllipseShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(EllipseShape, PixelsByHand) {
  const ShapeCase& c = GetParam();
  Surface s(11, 11);
  s.draw_ellipse(5, 5, c.radius, ink, c.start, c.end);
  EXPECT_EQ(pixels_of(s, ink), shifted(c.offsets, 5, 5)) << picture(s, ink);
}

// Radius 1: n = 2, the middle sample (1, -1) lies within a pixel of both
// neighbours and is dropped, leaving a diamond. Radius 2: n = 3 samples at
// 0, 30, 60, 90 degrees give (2, 0), (2, -1), (1, -2), (0, -2) per quadrant.
const PixelSet diamond = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
const PixelSet ring2 = {{2, 0},  {2, -1},  {1, -2}, {0, -2}, {-1, -2}, {-2, -1},
                        {-2, 0}, {-2, 1},  {-1, 2}, {0, 2},  {1, 2},   {2, 1}};
PixelSet without(PixelSet set, const PixelSet& gone) {
  for (const Pixel& p : gone) set.erase(p);
  return set;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EllipseShape,
    ::testing::Values(
        ShapeCase{"radius1", 1, 0, two_pi, diamond}, ShapeCase{"radius2", 2, 0, two_pi, ring2},
        ShapeCase{"negative_radius", -2, 0, two_pi, ring2},
        // The sample at 60 degrees lies inside 0.1..1.4 but is decided by the
        // one after it, at 90 degrees, which does not.
        ShapeCase{"arc_decided_by_next_sample", 2, 0.1, 1.4, {{2, 0}, {2, -1}}},
        // Start above end: the arc runs from 5.0 through angle 0 to 1.0.
        ShapeCase{"arc_through_zero", 2, 5.0, 1.0, {{2, 0}, {2, 1}}},
        ShapeCase{"arc_the_other_way", 2, 1.0, 5.0, without(ring2, {{2, 0}, {2, 1}})},
        // |r| below 1/pi: n = 0 and at most the centre pixel, when the arc
        // holds 0, pi or 2 pi.
        ShapeCase{"tiny_full", 0.3, 0, two_pi, {{0, 0}}}, ShapeCase{"tiny_no_axis", 0.3, 0.5, 1.0, {}},
        ShapeCase{"tiny_holds_pi", 0.3, 3.0, 3.5, {{0, 0}}}, ShapeCase{"tiny_holds_2pi", 0.3, 6.0, two_pi, {{0, 0}}},
        ShapeCase{"tiny_through_zero", 0.3, 1.0, 0.5, {{0, 0}}}, ShapeCase{"zero_radius", 0, 0, two_pi, {{0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CentreCase {
  double x, y;
  Pixel pixel;  // {-1, -1}: nothing on the surface
};

class EllipseCentre : public ::testing::TestWithParam<CentreCase> {};

TEST_P(EllipseCentre, RoundsHalvesAwayFromZero) {
  const CentreCase c = GetParam();
  Surface s(6, 6);
  s.draw_ellipse(c.x, c.y, 0.1, ink);
  const PixelSet expected = c.pixel.first < 0 ? PixelSet{} : PixelSet{c.pixel};
  EXPECT_EQ(pixels_of(s, ink), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, EllipseCentre,
                         ::testing::Values(CentreCase{2.5, 3.5, {3, 4}}, CentreCase{1.5, 0.5, {2, 1}},
                                           CentreCase{2.49, 3.51, {2, 4}}, CentreCase{-0.5, 1, {-1, -1}},
                                           CentreCase{-0.49, 1, {0, 1}}));

TEST(Ellipse, NegativeAnglesAddRadiusLines) {
  // rx 10, ry 5. End -4.0: trunc(10 cos 4 + 0.5) = -6 across and
  // -trunc(5 sin 4 - 0.5) = 4 down; start -1.0: 5 across, -3 down. The lines
  // step along x with slopes 4/6 and -3/5.
  const PixelSet to_end = {{0, 0}, {-1, 1}, {-2, 1}, {-3, 2}, {-4, 3}, {-5, 3}, {-6, 4}};
  const PixelSet to_start = {{0, 0}, {1, -1}, {2, -1}, {3, -2}, {4, -2}, {5, -3}};
  auto draw = [](double start, double end) {
    Surface s(25, 17);
    s.draw_ellipse(12, 8, 10, ink, start, end, 0.5);
    return pixels_of(s, ink);
  };
  const PixelSet plain = draw(1.0, 4.0);
  const PixelSet with_end = draw(1.0, -4.0);
  const PixelSet with_both = draw(-1.0, -4.0);
  for (const Pixel& p : shifted(to_end, 12, 8)) EXPECT_TRUE(with_end.count(p)) << p.first << "," << p.second;
  EXPECT_FALSE(plain.count({12, 8}));
  EXPECT_FALSE(plain.count({11, 9}));
  EXPECT_FALSE(plain.count({9, 10}));
  for (const Pixel& p : shifted(to_start, 12, 8)) EXPECT_TRUE(with_both.count(p)) << p.first << "," << p.second;
  // The arcs themselves are the same: negative angles select the same arc.
  for (const Pixel& p : plain) EXPECT_TRUE(with_end.count(p));
  PixelSet extra;
  for (const Pixel& p : with_end)
    if (!plain.count(p)) extra.insert(p);
  for (const Pixel& p : extra) EXPECT_TRUE(shifted(to_end, 12, 8).count(p)) << p.first << "," << p.second;
}

TEST(Ellipse, TinyRadiusWithNegativeAngleDrawsTheCentreAsItsLine) {
  Surface s(5, 5);
  s.draw_ellipse(2, 2, 0.2, ink, 0.5, -1.0);  // the arc holds no axis angle
  EXPECT_EQ(pixels_of(s, ink), PixelSet({{2, 2}}));
}

struct Report {
  int code;
  std::string text;
};

class EllipseError : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(EllipseError, AngleBeyondTwoPiIsReportedAndDrawsNothing) {
  const auto [start, end] = GetParam();
  Surface s(20, 20);
  std::vector<Report> reports;
  s.set_error_sink([&](int code, const std::string& text) { reports.push_back({code, text}); });
  s.draw_ellipse(10.25, 9.75, 5, ink, start, end);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].code, error_illegal_function_call);
  EXPECT_EQ(reports[0].text, "Illegal function call");
  EXPECT_TRUE(pixels_of(s, ink).empty());
  EXPECT_EQ(s.pen_x(), 10.25);
  EXPECT_EQ(s.pen_y(), 9.75);
}

INSTANTIATE_TEST_SUITE_P(Table, EllipseError,
                         ::testing::Values(std::pair{7.0, 1.0}, std::pair{0.0, -6.3}, std::pair{-7.0, -1.0},
                                           std::pair{std::nextafter(two_pi, 10.0), 0.0},
                                           std::pair{0.0, std::numeric_limits<double>::quiet_NaN()}));

TEST(Ellipse, AnglesOfExactlyTwoPiAreAccepted) {
  Surface s(20, 20);
  int reports = 0;
  s.set_error_sink([&](int, const std::string&) { ++reports; });
  s.draw_ellipse(10, 10, 5, ink, -two_pi, two_pi);
  EXPECT_EQ(reports, 0);
  EXPECT_FALSE(pixels_of(s, ink).empty());
}

TEST(Ellipse, PenStaysAtTheUnroundedCentre) {
  Surface s(20, 20);
  s.draw_ellipse(3.5, 4.25, 2, ink);
  EXPECT_EQ(s.pen_x(), 3.5);
  EXPECT_EQ(s.pen_y(), 4.25);
  s.draw_ellipse(-500.75, 900.5, 10, ink, 1.0, -2.0);  // wholly off the surface, with a radius line
  EXPECT_EQ(s.pen_x(), -500.75);
  EXPECT_EQ(s.pen_y(), 900.5);
  EXPECT_EQ(pixels_of(s, ink).size(), 12u);  // only the first ring
}

// Every outline is one 8-connected piece and symmetric about both axes
// through the centre; a ring is hollow at its centre.
TEST(Ellipse, OutlinesAreConnectedAndSymmetric) {
  for (double aspect : {1.0, 0.9, 0.7, 0.5, 0.3, 0.1, 1.5}) {
    for (int r = 1; r <= 90; r += 1) {
      Surface s(201, 201);
      s.draw_ellipse(100, 100, r, ink, 0, two_pi, aspect);
      const PixelSet set = pixels_of(s, ink);
      for (const auto& [x, y] : set) {
        ASSERT_TRUE(set.count({200 - x, y}) && set.count({x, 200 - y})) << "r " << r << " aspect " << aspect;
      }
      PixelSet seen = {*set.begin()};
      std::queue<Pixel> todo;
      todo.push(*set.begin());
      while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (set.count({x + dx, y + dy}) && seen.insert({x + dx, y + dy}).second) todo.push({x + dx, y + dy});
      }
      ASSERT_EQ(seen.size(), set.size()) << "r " << r << " aspect " << aspect;
      if (r * aspect >= 2) {
        ASSERT_FALSE(set.count({100, 100})) << "r " << r << " aspect " << aspect;
      }
    }
  }
}

TEST(Ellipse, ClippedAtTheSurfaceEdges) {
  // A ring around a corner keeps the part on the surface, unchanged.
  Surface whole(41, 41);
  whole.draw_ellipse(20, 20, 15, ink);
  Surface corner(21, 21);
  corner.draw_ellipse(0, 0, 15, ink);
  PixelSet expected;
  for (const auto& [x, y] : pixels_of(whole, ink))
    if (x >= 20 && y >= 20) expected.insert({x - 20, y - 20});
  EXPECT_EQ(pixels_of(corner, ink), expected);
}

// An outline near or beyond an edge draws exactly the part of it that the
// same outline shows on a larger surface: clipping, and skipping outlines
// that lie wholly off the surface, lose no pixel and add none. (No centre
// is a negative half: rounding away from zero does not shift with it.)
TEST(Ellipse, NearTheEdgesMatchesTheSameOutlineOnALargerSurface) {
  constexpr int size = 40, margin = 60;
  const double pi = std::numbers::pi;
  struct Case {
    double x, y, r, start, end, aspect;
  };
  const Case cases[] = {
      {-10.0, 20.0, 9.6, 0.0, 2 * pi, 1.0},   {-12.4, 20.0, 12.0, 0.0, 2 * pi, 1.0},
      {-13.6, 20.0, 12.0, 0.0, 2 * pi, 1.0},  {52.5, 20.0, 12.0, 0.0, 2 * pi, 1.0},
      {20.0, -9.6, 30.0, 0.0, 2 * pi, 0.3},   {20.0, 48.7, 30.0, 0.0, 2 * pi, 0.3},
      {-5.0, -5.0, 8.0, -0.5, -2.0, 1.0},     {44.0, 44.0, 6.0, -4.0, -1.0, 0.5},
      {-30.0, 20.0, 10.0, -3.0, -3.2, 2.0},   {20.0, 20.0, 45.0, 0.0, 2 * pi, 1.0},
      // Outlines whose outermost pixels (10 from the centre for a radius of
      // 9.6: trunc(0.5 + 9.6), trunc(-9.6 - 0.5)) fall on the edge pixels of
      // each side, and one pixel beyond: the skip of outlines wholly off the
      // surface must keep the former.
      {49.0, 20.0, 9.6, 0.0, 2 * pi, 1.0},    {50.0, 20.0, 9.6, 0.0, 2 * pi, 1.0},
      {-11.0, 20.0, 9.6, 0.0, 2 * pi, 1.0},   {20.0, -10.0, 9.6, 0.0, 2 * pi, 1.0},
      {20.0, -11.0, 9.6, 0.0, 2 * pi, 1.0},   {20.0, 49.0, 9.6, 0.0, 2 * pi, 1.0},
      {20.0, 50.0, 9.6, 0.0, 2 * pi, 1.0},    {20.0, -10.0, 32.0, 0.0, 2 * pi, 0.3},
      {20.0, 49.0, 32.0, 0.0, 2 * pi, 0.3},   {-5.0, 20.0, 9.6, 0.0, 2 * pi, 2.0},
      {44.0, 20.0, 9.6, 0.0, 2 * pi, 2.0},    {-10.0, 20.0, 9.6, 1.0, -2 * pi, 1.0},
      // A radius of 9.5 reaches 10 across, half a pixel past its half-axis.
      {-10.0, 20.0, 9.5, 0.0, 2 * pi, 1.0},   {20.0, -10.0, 9.5, 0.0, 2 * pi, 1.0},
  };
  for (const Case& c : cases) {
    Surface small(size, size);
    Surface large(size + 2 * margin, size + 2 * margin);
    small.draw_ellipse(c.x, c.y, c.r, 0xFFFFFFFFu, c.start, c.end, c.aspect);
    large.draw_ellipse(c.x + margin, c.y + margin, c.r, 0xFFFFFFFFu, c.start, c.end, c.aspect);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        ASSERT_EQ(small.pixel(x, y), large.pixel(x + margin, y + margin))
            << "centre (" << c.x << ", " << c.y << ") r " << c.r << " at (" << x << ", " << y << ")";
    EXPECT_EQ(small.pen_x(), c.x);
    EXPECT_EQ(small.pen_y(), c.y);
  }
}

// The sampling rule taken literally: every sample computed afresh and each
// kept one plotted into the quadrants whose deciding angle is on the arc,
// pixel by pixel, plus the radius lines. The surface draws the same outline
// from traced pixels it keeps and reuses, so the two must agree wherever the
// outline lies, however often it is drawn and whatever was drawn before.
void reference_ellipse(Surface& s, double x, double y, double r, uint32_t color, double start, double end,
                       double aspect) {
  const double pi = std::numbers::pi;
  const double radius = std::fabs(r), k = std::fabs(aspect);
  const double rx = k > 1.0 ? radius / k : radius, ry = k > 1.0 ? radius : radius * k;
  const auto n = static_cast<int64_t>(std::floor(pi * radius / 2.0 + 0.5));
  const auto cx = static_cast<int64_t>(std::round(x)), cy = static_cast<int64_t>(std::round(y));
  const double from = std::fabs(start), to = std::fabs(end);
  auto on_arc = [&](double t) { return from <= to ? (from <= t && t <= to) : (t >= from || t <= to); };
  auto plot = [&](int64_t px, int64_t py) {
    if (px >= 0 && py >= 0 && px < s.width() && py < s.height()) s.set_pixel(static_cast<int>(px), static_cast<int>(py), color);
  };
  const double step = n > 0 ? (pi / 2.0) / static_cast<double>(n) : 0.0;
  auto emit = [&](std::pair<int64_t, int64_t> o, int64_t decider) {
    const double a = static_cast<double>(decider) * step;
    if (on_arc(a)) plot(cx + o.first, cy + o.second);
    if (on_arc(pi - a)) plot(cx - o.first, cy + o.second);
    if (on_arc(pi + a)) plot(cx - o.first, cy - o.second);
    if (on_arc(2.0 * pi - a)) plot(cx + o.first, cy - o.second);
  };
  double c = 1.0, sn = 0.0;
  const double sin_step = std::sin(step), cos_step = std::cos(step);
  auto sample = [&] {
    return std::pair<int64_t, int64_t>{static_cast<int64_t>(std::trunc(0.5 + c * rx)),
                                       static_cast<int64_t>(std::trunc(sn * ry - 0.5))};
  };
  auto rotate = [&] {
    const double c_next = sn * sin_step + c * cos_step, s_next = sn * cos_step - c * sin_step;
    c = c_next;
    sn = s_next;
  };
  auto kept = sample();
  emit(kept, n > 0 ? 1 : 0);
  if (n > 0) {
    rotate();
    auto current = sample();
    for (int64_t j = 1; j < n; ++j) {
      rotate();
      const auto next = sample();
      if (std::llabs(next.first - kept.first) > 1 || std::llabs(next.second - kept.second) > 1) {
        emit(current, j + 1);
        kept = current;
      }
      current = next;
    }
    emit(current, n);
  }
  auto radius_line = [&](double a) {
    const double ex = std::trunc(rx * std::cos(a) + 0.5), ey = -std::trunc(ry * std::sin(a) - 0.5);
    s.draw_line(static_cast<double>(cx), static_cast<double>(cy), static_cast<double>(cx) + ex,
                static_cast<double>(cy) + ey, color);
  };
  if (start < 0.0) radius_line(from);
  if (end < 0.0) radius_line(to);
  s.set_pen(x, y);
}

TEST(Ellipse, KeptOutlinesMatchThePlainSamplingRuleAcrossEveryEdge) {
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  constexpr int w = 67, h = 45;
  // A few shapes come back again and again at new centres, as figures do,
  // some differing only in the aspect or in one angle; the rest are new,
  // enough of them to empty the kept outlines at least once.
  std::vector<std::array<double, 4>> figures;
  for (const double r : {7.0, 12.6, 25.0})
    for (const double aspect : {1.0, 0.5, 0.45})
      for (const auto& [start, end] : {std::pair{0.0, two_pi}, {1.0, -4.0}, {-1.0, 4.0}, {1.0, 3.0}, {2.0, 3.0}})
        figures.push_back({r, aspect, start, end});
  Surface fast(w, h), plain(w, h);
  for (int round = 0; round < 6000; ++round) {
    std::array<double, 4> f;
    if (round % 2 == 0) {
      f = figures[static_cast<size_t>(round / 2) % figures.size()];
    } else {
      f = {unit(gen) * 200.0, 0.05 + unit(gen) * 2.5, (unit(gen) - 0.5) * 12.4, (unit(gen) - 0.5) * 12.4};
    }
    // Centres on whole, half and arbitrary coordinates, inside, on and far beyond every edge.
    auto coordinate = [&](int size) {
      const double v = -70.0 + unit(gen) * (size + 140.0);
      switch (round % 4) {
        case 0: return std::floor(v);
        case 1: return std::floor(v) + 0.5;
        default: return v;
      }
    };
    const double x = coordinate(w), y = coordinate(h);
    const auto color = 0xFF000000u | static_cast<uint32_t>(gen() & 0xFFFFFF);
    fast.draw_ellipse(x, y, f[0], color, f[2], f[3], f[1]);
    reference_ellipse(plain, x, y, f[0], color, f[2], f[3], f[1]);
    ASSERT_EQ(std::vector<uint32_t>(fast.pixels(), fast.pixels() + w * h),
              std::vector<uint32_t>(plain.pixels(), plain.pixels() + w * h))
        << "round " << round << ": centre (" << x << ", " << y << ") r " << f[0] << " aspect " << f[1] << " angles "
        << f[2] << " " << f[3];
    ASSERT_EQ(fast.pen_x(), x);
    ASSERT_EQ(fast.pen_y(), y);
  }
}

}  // namespace
}  // namespace brinelume
