// Lines, dash patterns and boxes, checked pixel by pixel: small cases by
// hand, and random lines against a reference that cuts with exact fractions.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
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

constexpr uint32_t ink = 0xFF00FF00u;

PixelSet line_pixels(int w, int h, double x1, double y1, double x2, double y2, uint16_t pattern = 0xFFFF) {
  Surface s(w, h);
  s.draw_line(x1, y1, x2, y2, ink, pattern);
  return pixels_of(s, ink);
}

std::set<int> rows_of(const PixelSet& set) {
  std::set<int> rows;
  for (const Pixel& p : set) rows.insert(p.second);
  return rows;
}

struct LineCase {
  const char* name;
  int w, h;
  double x1, y1, x2, y2;
  uint16_t pattern;
  PixelSet expected;
};

// Test listings show a case by its name.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineByHand : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineByHand, Pixels) {
  const LineCase& c = GetParam();
  Surface s(c.w, c.h);
  s.draw_line(c.x1, c.y1, c.x2, c.y2, ink, c.pattern);
  EXPECT_EQ(pixels_of(s, ink), c.expected) << picture(s, ink);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineByHand,
    ::testing::Values(
        // End points round ties to even: 0.5 -> 0, 3.5 -> 4, 2.5 -> 2.
        LineCase{"ends_ties_to_even", 8, 3, 0.5, 1, 3.5, 1, 0xFFFF, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        LineCase{"ends_ties_to_even_2", 8, 3, 1.5, 0.5, 2.5, 1.5, 0xFFFF, {{2, 0}, {2, 1}, {2, 2}}},
        LineCase{"single_point", 8, 8, 3.4, 2.6, 3.4, 2.6, 0xFFFF, {{3, 3}}},
        // Slope 1/2: the halves round away from zero, whichever way the line runs.
        LineCase{"half_slope", 6, 6, 0, 0, 4, 2, 0xFFFF, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        LineCase{"half_slope_back", 6, 6, 4, 2, 0, 0, 0xFFFF, {{4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}}},
        LineCase{"half_slope_down", 6, 6, 0, 4, 4, 2, 0xFFFF, {{0, 4}, {1, 4}, {2, 3}, {3, 3}, {4, 2}}},
        LineCase{"half_slope_vertical", 6, 6, 2, 0, 0, 4, 0xFFFF, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}}},
        LineCase{"diagonal", 6, 6, 0, 0, 3, 3, 0xFFFF, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        // Cut at x = 0 where y = 9 * 5 / 19 = 2.37 -> 2, at x = 7 where y =
        // 4.21 -> 4; then slope 2/7 from (0, 2). Stepping the uncut line would
        // put x = 1 on row 3.
        LineCase{"clipped_both_ends", 8, 8, -9, 0, 10, 5, 0xFFFF,
                 {{0, 2}, {1, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 4}, {7, 4}}},
        // Cut point y = 2.5 rounds to 2 (ties to even), the uncut line passes 3.
        LineCase{"cut_point_tie_down", 8, 8, -10, 0, 10, 5, 0xFFFF,
                 {{0, 2}, {1, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 4}, {7, 4}}},
        // Cut point y = 1 + 4 * 5 / 8 = 3.5 rounds to 4.
        LineCase{"cut_point_tie_up", 8, 8, -4, 1, 4, 6, 0xFFFF, {{0, 4}, {1, 5}, {2, 5}, {3, 6}, {4, 6}}},
        LineCase{"through_corner_only", 4, 4, -1, -1, 1, 1, 0xFFFF, {{0, 0}, {1, 1}}},
        LineCase{"wholly_off", 4, 4, -5, 1, -1, 3, 0xFFFF, {}},
        LineCase{"off_below_rising_past_corner", 4, 4, 0, 9, 9, 0, 0xFFFF, {}},
        // Dash patterns, most significant bit first, repeating every 16 pixels.
        LineCase{"pattern_ends", 20, 1, 0, 0, 15, 0, 0x8001, {{0, 0}, {15, 0}}},
        LineCase{"pattern_repeats", 20, 1, 0, 0, 19, 0, 0x8000, {{0, 0}, {16, 0}}},
        LineCase{"pattern_first_four", 20, 1, 0, 0, 19, 0, 0xF000, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}}},
        LineCase{"pattern_from_first_point_backwards", 20, 1, 10, 0, 0, 0, 0x8000, {{10, 0}}},
        // Pixels cut off the start use up their bits: x = 0 is bit 9 of 0xAAAA.
        LineCase{"pattern_phase_through_cut", 8, 8, -9, 0, 10, 5, 0xAAAA, {{1, 2}, {3, 3}, {5, 3}, {7, 4}}},
        // The phase runs along the longer axis of the whole line, even where
        // the cut part is a single pixel or a diagonal: (0, 5) is pixel 10 of
        // the line from (-10, 0), not pixel 5 down from row 0.
        LineCase{"pattern_phase_single_pixel_left", 8, 8, -10, 0, 0, 5, 0x0020, {{0, 5}}},
        LineCase{"pattern_phase_single_pixel_not_by_rows", 8, 8, -10, 0, 0, 5, 0x0400, {}},
        // Cut at x = 0, y = 59.4 -> 59: the part (0, 59)-(40, 99) is a
        // diagonal, and its pixel (k, 59 + k) is pixel k + 60 of the line.
        LineCase{"pattern_phase_cut_to_a_diagonal", 50, 120, -60, 0, 40, 99, 0x8000, {{4, 63}, {20, 79}, {36, 95}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Line, SlopeIsAddedUpStepByStepInSinglePrecision) {
  // Slope 1/6 added nine times gives 1.4999999 in single precision, which
  // rounds to 1; 9/6 = 1.5 itself would round to 2.
  const PixelSet set = line_pixels(13, 3, 0, 0, 12, 2);
  EXPECT_TRUE(set.count({9, 1}));
  EXPECT_FALSE(set.count({9, 2}));
  // Slope 7/12 six times gives 3.4999998: row 3, not 4.
  const PixelSet steep = line_pixels(13, 8, 0, 0, 12, 7);
  EXPECT_TRUE(steep.count({6, 3}));
  EXPECT_FALSE(steep.count({6, 4}));
}

TEST(Line, HookFourDottedBoxDrawsTwoPassesOfDots) {
  // An outline box from (x, -1) to (x, y) with pattern 0x0084: the side down
  // from row -1 dots rows 7 and 12 of every 16, the side up from y dots
  // y - 8 and y - 13 of every 16; the single-point sides draw nothing.
  auto rows = [](int y) {
    Surface s(5, 120);
    s.draw_line(2, -1, 2, y, ink, 0x0084, LineBox::outline);
    for (const Pixel& p : pixels_of(s, ink)) EXPECT_EQ(p.first, 2);
    return rows_of(pixels_of(s, ink));
  };
  const std::set<int> down = {7, 12, 23, 28, 39, 44, 55, 60, 71, 76, 87, 92};
  EXPECT_EQ(rows(100), down);
  std::set<int> with_up = down;
  for (int r : {93, 88, 77, 72, 61, 56, 45, 40, 29, 24, 13, 8}) with_up.insert(r);
  EXPECT_EQ(rows(101), with_up);
}

TEST(Line, HookFiveSlantedDottedLineCountsFromItsFirstPoint) {
  // From (x + 5, -1) down to (x, 100): one bit per row, counted from row -1.
  const PixelSet set = line_pixels(12, 120, 7, -1, 2, 100, 0x0084);
  EXPECT_EQ(rows_of(set), (std::set<int>{7, 12, 23, 28, 39, 44, 55, 60, 71, 76, 87, 92}));
}

TEST(Line, OutlineBoxDrawsFourSidesEachStartingThePatternAfresh) {
  Surface s(7, 6);
  s.draw_line(1, 1, 4, 3, ink, 0xFFFF, LineBox::outline);
  EXPECT_EQ(pixels_of(s, ink), PixelSet({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {3, 3}, {2, 3}, {1, 3}, {1, 2}}))
      << picture(s, ink);
  // Only the first pixel of each side: the corners (x1, y1), (x2, y1), (x2, y2), (x1, y2).
  Surface dots(7, 6);
  dots.draw_line(1, 1, 4, 3, ink, 0x8000, LineBox::outline);
  EXPECT_EQ(pixels_of(dots, ink), PixelSet({{1, 1}, {4, 1}, {4, 3}, {1, 3}}));
  EXPECT_EQ(dots.pen_x(), 4);
  EXPECT_EQ(dots.pen_y(), 3);
}

TEST(Line, FilledBoxCoversTheRectangleClippedToTheSurface) {
  Surface s(6, 5);
  s.draw_line(4, 3, 1, 1, ink, 0x8000, LineBox::filled);
  PixelSet expected;
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 4; ++x) expected.insert({x, y});
  EXPECT_EQ(pixels_of(s, ink), expected);

  Surface edge(6, 5);
  edge.draw_line(-5, -5, 1.5, 0.5, ink, 0xFFFF, LineBox::filled);  // corner rounds to (2, 0)
  EXPECT_EQ(pixels_of(edge, ink), PixelSet({{0, 0}, {1, 0}, {2, 0}}));
  Surface off(6, 5);
  off.draw_line(7, 0, 9, 4, ink, 0xFFFF, LineBox::filled);
  EXPECT_TRUE(pixels_of(off, ink).empty());
}

TEST(Line, PenEndsAtTheUnroundedSecondPoint) {
  for (LineBox box : {LineBox::none, LineBox::outline, LineBox::filled}) {
    Surface s(10, 10);
    s.draw_line(1.25, 2.5, 7.75, 3.5, ink, 0xFFFF, box);
    EXPECT_EQ(s.pen_x(), 7.75);
    EXPECT_EQ(s.pen_y(), 3.5);
    s.draw_line(-40.5, 2000.25, 30.5, 5000.75, ink, 0xFFFF, box);  // nothing of it on the surface
    EXPECT_EQ(s.pen_x(), 30.5);
    EXPECT_EQ(s.pen_y(), 5000.75);
  }
}

TEST(Line, FormsThatStartAtThePen) {
  Surface s(10, 3);
  s.set_pen(1.5, 0.5);  // rounds to (2, 0)
  s.draw_line_from_pen(4, 0, ink);
  EXPECT_EQ(pixels_of(s, ink), PixelSet({{2, 0}, {3, 0}, {4, 0}}));

  Surface r(10, 3);
  r.set_pen(2, 2);
  r.draw_line_rel(1.5, -2, 6, 0, ink);  // first point (3.5, 0) rounds to (4, 0)
  EXPECT_EQ(pixels_of(r, ink), PixelSet({{4, 0}, {5, 0}, {6, 0}}));
  EXPECT_EQ(r.pen_x(), 6);

  Surface e(10, 3);
  e.draw_line_to_rel(1, 2, 3.5, -2, ink);  // second point (4.5, 0) rounds to (4, 0)
  EXPECT_EQ(pixels_of(e, ink), PixelSet({{1, 2}, {2, 1}, {3, 1}, {4, 0}}));
  EXPECT_EQ(e.pen_x(), 4.5);
  EXPECT_EQ(e.pen_y(), 0);
}

// An independent reference: the segment between the rounded end points is
// cut with exact fractions, the cut points rounded ties to even exactly.
struct Fraction {
  int64_t num, den;  // den > 0
};
bool less(Fraction a, Fraction b) { return a.num * b.den < b.num * a.den; }

int64_t round_ties_even(int64_t num, int64_t den) {
  int64_t q = num / den, rem = num % den;
  if (rem < 0) {
    q -= 1;
    rem += den;
  }
  if (2 * rem > den || (2 * rem == den && (q & 1))) q += 1;
  return q;
}

PixelSet reference_line(int w, int h, double fx1, double fy1, double fx2, double fy2, uint16_t pattern) {
  const auto x1 = static_cast<int64_t>(std::nearbyint(fx1)), y1 = static_cast<int64_t>(std::nearbyint(fy1));
  const auto x2 = static_cast<int64_t>(std::nearbyint(fx2)), y2 = static_cast<int64_t>(std::nearbyint(fy2));
  const int64_t dx = x2 - x1, dy = y2 - y1;
  Fraction lo{0, 1}, hi{1, 1};
  // lo <= t <= hi with min <= start + t * d <= max on each axis.
  auto limit = [&](int64_t start, int64_t d, int64_t min, int64_t max) {
    if (d == 0) return start >= min && start <= max;
    const Fraction a = d > 0 ? Fraction{min - start, d} : Fraction{start - max, -d};
    const Fraction b = d > 0 ? Fraction{max - start, d} : Fraction{start - min, -d};
    if (less(lo, a)) lo = a;
    if (less(b, hi)) hi = b;
    return true;
  };
  if (!limit(x1, dx, 0, w - 1) || !limit(y1, dy, 0, h - 1) || less(hi, lo)) return {};
  auto at = [&](Fraction t) {
    return Pixel{static_cast<int>(round_ties_even(x1 * t.den + t.num * dx, t.den)),
                 static_cast<int>(round_ties_even(y1 * t.den + t.num * dy, t.den))};
  };
  const Pixel a = at(lo), b = at(hi);
  const bool vertical = std::abs(b.second - a.second) >= std::abs(b.first - a.first);
  const int from = vertical ? a.second : a.first, to = vertical ? b.second : b.first;
  const int minor_from = vertical ? a.first : a.second, minor_to = vertical ? b.first : b.second;
  // The dash phase runs along the longer axis of the whole line.
  const bool given_vertical = std::llabs(dy) >= std::llabs(dx);
  const int64_t origin = given_vertical ? y1 : x1;
  const int steps = std::abs(to - from), dir = to >= from ? 1 : -1;
  const float slope = steps ? static_cast<float>(minor_to - minor_from) / static_cast<float>(steps) : 0.0f;
  PixelSet set;
  float minor = static_cast<float>(minor_from);
  for (int k = 0; k <= steps; ++k) {
    const int m = from + k * dir;
    const int n = static_cast<int>(std::round(minor));
    const Pixel pixel = vertical ? Pixel{n, m} : Pixel{m, n};
    if (pattern & (0x8000 >> (std::llabs((given_vertical ? pixel.second : pixel.first) - origin) % 16))) set.insert(pixel);
    minor += slope;
  }
  return set;
}

TEST(Line, RandomLinesMatchTheExactCutReference) {
  std::mt19937 gen(2024);
  std::uniform_int_distribution<int> half_steps(-44, 64);  // -22 .. 32 in halves
  std::uniform_int_distribution<int> bits(0, 0xFFFF);
  for (int i = 0; i < 6000; ++i) {
    const double x1 = half_steps(gen) / 2.0, y1 = half_steps(gen) / 2.0;
    const double x2 = half_steps(gen) / 2.0, y2 = half_steps(gen) / 2.0;
    const auto pattern = static_cast<uint16_t>(i % 3 == 0 ? 0xFFFF : bits(gen));
    ASSERT_EQ(line_pixels(13, 9, x1, y1, x2, y2, pattern), reference_line(13, 9, x1, y1, x2, y2, pattern))
        << "(" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ") pattern " << pattern;
  }
}

// Solid lines wholly on the surface take a path of their own, stepping along
// a row or a column; wide and tall surfaces, all eight directions and
// unrounded end points must give what the reference gives.
TEST(Line, SolidLinesOnWideAndTallSurfacesMatchTheExactCutReference) {
  std::mt19937 gen(77);
  for (const auto& [w, h] : {std::pair{211, 67}, std::pair{67, 211}}) {
    std::uniform_real_distribution<double> x(-0.49, w - 0.51), y(-0.49, h - 0.51);
    for (int i = 0; i < 1500; ++i) {
      const double x1 = x(gen), y1 = y(gen);
      // Short strokes as the tank draws most of them, and some long ones.
      const double reach = i % 4 == 0 ? 1.0 : 0.1;
      const double x2 = std::clamp(x1 + (x(gen) - w / 2.0) * reach, -0.49, w - 0.51);
      const double y2 = std::clamp(y1 + (y(gen) - h / 2.0) * reach, -0.49, h - 0.51);
      ASSERT_EQ(line_pixels(w, h, x1, y1, x2, y2), reference_line(w, h, x1, y1, x2, y2, 0xFFFF))
          << w << " x " << h << ": (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
    }
  }
}

TEST(Line, LongStrokesFromBelowShowOnlyTheirPartOnTheSurface) {
  // A sea-grass stroke: from 1080 rows below the surface up to a tip at row 1000.
  Surface s(1900, 1080);
  s.draw_line(1245, 2155, 1300, 1000, ink);
  const PixelSet set = pixels_of(s, ink);
  EXPECT_EQ(set.size(), 80u);  // rows 1000 .. 1079, one pixel each
  EXPECT_EQ(rows_of(set).size(), 80u);
  EXPECT_TRUE(set.count({1300, 1000}));
}

}  // namespace
}  // namespace brinelume
