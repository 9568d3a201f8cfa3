// The drawing of fish and snails: each figure alone on a small surface, at a
// few indexes, checked at pixels whose colour follows from the figure's
// geometry (points at angle 0 and pi of an arc, line ends, fill regions
// between rings); then fish_draw over a tank, for which set is drawn with
// which figure, which elements are never drawn, and the layering.
//
// Expected pixels are worked out by hand from the shapes: an arc through
// angle 0 of radius r has its pixel at x + trunc(r + 0.5) on the centre row,
// one through pi at x - trunc(r + 0.5); the top of a whole ellipse of integer
// vertical half-axis h lies h rows above the centre.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fish/figure.h"
#include "fish/fish.h"
#include "platform/headless/headless_backend.h"
#include "platform/facade/platform.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

using figure::draw_figure;

constexpr uint32_t water = 0xFF204060;
constexpr uint32_t yellow = 0xFFFFFF00;
constexpr uint32_t red = 0xFFFF0000;
constexpr uint32_t olive = 0xFFD8D853;
constexpr uint32_t cyan = 0xFF00FFFF;
constexpr uint32_t magenta = 0xFFCD00EE;
constexpr uint32_t black = 0xFF000000;
constexpr uint32_t white = 0xFFFFFFFF;
constexpr uint32_t dark_red = 0xFF900000;
constexpr uint32_t blue = 0xFF0000FF;
constexpr uint32_t purple = 0xFF3800B1;
constexpr uint32_t green = 0xFF00FF00;
constexpr uint32_t coral = 0xFFFF4843;

constexpr uint32_t rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

std::string hex(uint32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", c);
  return text;
}

// A small surface of water.
struct Canvas {
  Canvas(int width, int height) : s(width, height) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) s.set_pixel(x, y, water);
  }
  std::string at(int x, int y) const { return hex(s.pixel(x, y)); }
  Surface s;
};

// A pixel relative to the creature's position and its expected colour.
struct Spot {
  int dx, dy;
  uint32_t color;
};

void expect_spots(const Canvas& c, int x, int y, const std::vector<Spot>& spots, const std::string& what) {
  for (const Spot& p : spots) {
    EXPECT_EQ(c.at(x + p.dx, y + p.dy), hex(p.color)) << what << " at offset (" << p.dx << ", " << p.dy << ")";
  }
}

uint32_t swap_yellow_for_red(uint32_t c) { return c == yellow ? red : c; }

// ---------------------------------------------------------------- striped fish

constexpr int sx = 260, sy = 100;

// Every pixel on the fish's own row: back arcs at angle pi, front arcs and
// the snout at angle 0, the tail pies at angle 0 and at their centres (where
// their radius lines start). Nothing else of the fish touches that row.
std::vector<Spot> striped_row(int i) {
  return {
      {-48 - i, 0, yellow}, {-40 - i, 0, cyan},   {-34 - i, 0, cyan},   {-32 - i, 0, yellow}, {-30 - i, 0, olive},
      {-28 - i, 0, magenta}, {-26 - i, 0, olive},  {40 + i, 0, yellow},  {36 + i, 0, olive},   {32 + i, 0, yellow},
      {28 + i, 0, magenta}, {24 + i, 0, cyan},    {20 + i, 0, magenta}, {16 + i, 0, yellow},  {8 + i, 0, yellow},
      {4 + i, 0, yellow},   {2 + i, 0, yellow},   {43 + i, 0, yellow},  {47 + i, 0, yellow},  {-93 + i, 0, yellow},
      {-116 + i, 0, olive}, {-125 + i, 0, cyan},  {-127 + i, 0, cyan},  {-135 + i, 0, olive}, {-128 + i, 0, yellow},
      {-139 + i, 0, yellow}, {-145, 0, yellow},   {-166, 0, yellow},    {-165, 0, yellow},
  };
}

class StripedRow : public testing::TestWithParam<int> {};

TEST_P(StripedRow, CentreRowHoldsExactlyTheArcEndsAndPieCentres) {
  const int i = GetParam();
  for (bool red_set : {false, true}) {
    Canvas c(400, 200);
    draw_figure(c.s, figure::striped_fish, sx, sy, static_cast<int16_t>(i),
                red_set ? figure::striped_red : figure::Palette{});
    std::vector<Spot> spots = striped_row(i);
    if (red_set)
      for (Spot& p : spots) p.color = swap_yellow_for_red(p.color);
    expect_spots(c, sx, sy, spots, red_set ? "fish_set_2" : "fish_set_1");

    int painted = 0;
    for (int x = 0; x < 400; ++x) painted += c.s.pixel(x, sy) != water;
    EXPECT_EQ(painted, 29) << "index " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Indexes, StripedRow, testing::Values(1, 10, 22, 35));

// The back arc ends at x - 48 - i and the first tail pie at x - 93 + i: a gap
// of 44 - 2i pixels that closes at index 22.
TEST(StripedFish, BackArcAndFirstTailPieMeetAtIndex22) {
  for (int i : {1, 20, 21, 22, 23, 35}) {
    Canvas c(400, 200);
    draw_figure(c.s, figure::striped_fish, sx, sy, static_cast<int16_t>(i));
    EXPECT_EQ(c.at(sx - 48 - i, sy), hex(yellow)) << i;
    EXPECT_EQ(c.at(sx - 93 + i, sy), hex(yellow)) << i;
    int gap = 0;
    for (int x = sx - 93 + i + 1; x < sx - 48 - i; ++x) gap += c.s.pixel(x, sy) == water;
    EXPECT_EQ(gap, std::max(0, 44 - 2 * i)) << "index " << i;
  }
}

TEST(StripedFish, EyeCirclesKeepTheirRadiiAndTheEyeArcsGrow) {
  for (int i : {1, 20, 35}) {
    Canvas c(400, 200);
    draw_figure(c.s, figure::striped_fish, sx, sy, static_cast<int16_t>(i));
    const int ex = sx + 5, ey = sy - 40;
    for (int r : {2, 3, 4}) {
      EXPECT_EQ(c.at(ex + r, ey), hex(black)) << i << " radius " << r;
      EXPECT_EQ(c.at(ex - r, ey), hex(black)) << i << " radius " << r;
    }
    EXPECT_EQ(c.at(ex, ey - 4), hex(black)) << i;
    EXPECT_EQ(c.at(ex, ey + 4), hex(black)) << i;
    EXPECT_NE(c.at(ex, ey - 5), hex(black)) << i;
    EXPECT_NE(c.at(ex + 5, ey), hex(black)) << i;
    // The two eye arcs pass angle 0 at 0.6 i and 0.4 i, unrounded radii.
    EXPECT_EQ(c.at(ex + static_cast<int>(0.6 * i + 0.5), ey), hex(yellow)) << i;
    EXPECT_EQ(c.at(ex + static_cast<int>(0.4 * i + 0.5), ey), hex(yellow)) << i;
  }
}

TEST(StripedFish, StripesKeepTheirPlaceAtEveryIndex) {
  struct Stripe {
    int x1, x2, dy;
    uint32_t color;
  };
  const Stripe stripes[] = {
      {-100, 0, -20, olive}, {-90, -5, -15, yellow}, {-80, -10, -10, cyan}, {-70, -15, -5, yellow},
      {-50, -20, -2, cyan},  {-40, -20, 2, cyan},    {-50, -15, 5, yellow}, {-60, -10, 10, cyan},
      {-70, -5, 15, yellow}, {-80, 0, 20, olive},
  };
  for (int i : {1, 10}) {
    Canvas c(400, 200);
    draw_figure(c.s, figure::striped_fish, sx, sy, static_cast<int16_t>(i));
    for (const Stripe& st : stripes) {
      EXPECT_EQ(c.at(sx + st.x1, sy + st.dy), hex(st.color)) << i << " stripe " << st.dy;
      EXPECT_EQ(c.at(sx + st.x2, sy + st.dy), hex(st.color)) << i << " stripe " << st.dy;
    }
  }
}

// Snout and eye arcs have aspect 0.5: their lowest pixels lie half a radius
// below their centres (i + 8, i + 2, 0.6 i and 0.4 i); the snout's arcs from
// 4.0 to 2.0 also hold their top pixels.
TEST(StripedFish, SnoutAndEyeArcsAreHalfAsHighAsWide) {
  const struct {
    int i;
    std::vector<Spot> spots;
  } cases[] = {
      {10, {{35, 9, yellow}, {35, -9, yellow}, {35, 10, water}, {45, 6, yellow}, {45, -6, yellow}}},
      {30,
       {{35, 19, yellow}, {35, -19, yellow}, {35, 20, water}, {45, 16, yellow}, {45, -16, yellow}, {45, 17, water},
        {5, -31, yellow}, {5, -34, yellow}, {5, -30, water}}},
  };
  for (const auto& k : cases) {
    Canvas c(400, 200);
    draw_figure(c.s, figure::striped_fish, sx, sy, static_cast<int16_t>(k.i));
    expect_spots(c, sx, sy, k.spots, "index " + std::to_string(k.i));
  }
}

// ---------------------------------------------------------------- spiny fish

constexpr int px = 200, py = 120;

// The centre row at index 10: back arcs at pi, the arc of radius i around
// x - 31 and the front arcs at angle 0, the fan's arcs at angle 0 and its
// centre, the flat arcs' ends, and the short line from x to x - 10.
std::vector<Spot> spiny_row_at_10() {
  std::vector<Spot> row = {
      {-34, 0, red},    {-33, 0, magenta}, {-32, 0, yellow}, {-31, 0, magenta}, {-30, 0, yellow}, {-26, 0, magenta},
      {-24, 0, red},    {-22, 0, magenta}, {-20, 0, red},    {-18, 0, magenta}, {-16, 0, magenta}, {-14, 0, yellow},
      {-12, 0, yellow}, {-21, 0, red},     {-48, 0, dark_red}, {-47, 0, dark_red}, {-46, 0, dark_red},
      {40, 0, magenta}, {39, 0, red},      {38, 0, magenta}, {37, 0, red},      {36, 0, magenta}, {35, 0, red},
      {34, 0, red},     {33, 0, yellow},   {30, 0, magenta}, {26, 0, yellow},   {22, 0, magenta}, {17, 0, yellow},
      {13, 0, magenta}, {11, 0, yellow},   {20, 0, red},     {18, 0, magenta}, {16, 0, red},      {14, 0, magenta},
      {8, 0, yellow},   {101, 0, magenta}, {100, 0, red},    {99, 0, magenta}, {98, 0, yellow},   {97, 0, magenta},
      {96, 0, yellow},  {95, 0, magenta},  {92, 0, red},     {94, 0, magenta}, {90, 0, red},      {88, 0, magenta},
      {87, 0, magenta}, {86, 0, red},      {85, 0, magenta}, {84, 0, yellow},  {83, 0, magenta},  {82, 0, yellow},
      {81, 0, magenta}, {65, 0, magenta},
  };
  for (int dx = -10; dx <= 0; ++dx) row.push_back({dx, 0, red});
  // Inside the fan's wedge and between body and fan nothing is drawn.
  for (int dx = 41; dx <= 80; ++dx)
    if (dx != 65) row.push_back({dx, 0, water});
  return row;
}

uint32_t spiny_blue_of(uint32_t c) {
  if (c == red) return blue;
  if (c == magenta) return purple;
  if (c == yellow) return white;
  return c;
}

TEST(SpinyFish, CentreRowAtIndex10InBothSets) {
  for (bool blue_set : {false, true}) {
    Canvas c(400, 240);
    draw_figure(c.s, figure::spiny_fish, px, py, 10, blue_set ? figure::spiny_blue : figure::Palette{});
    std::vector<Spot> spots = spiny_row_at_10();
    if (blue_set)
      for (Spot& p : spots) p.color = spiny_blue_of(p.color);
    expect_spots(c, px, py, spots, blue_set ? "fish_set_4" : "fish_set_3");
  }
}

TEST(SpinyFish, SizeRuleOfTheSmallestAndLargest) {
  // i = 1: arcs of radius 25 and 31; i = 35: 59 and 65.
  for (auto [i, back, front] : {std::tuple{1, 25, 31}, std::tuple{35, 59, 65}}) {
    Canvas c(400, 240);
    draw_figure(c.s, figure::spiny_fish, px, py, static_cast<int16_t>(i));
    EXPECT_EQ(c.at(px - back, py), hex(red)) << i;
    EXPECT_EQ(c.at(px + front, py), hex(magenta)) << i;
  }
}

TEST(SpinyFish, SpinesRiseWithTheIndexAndTheSixthEndsLow) {
  for (int i : {1, 10, 35}) {
    Canvas c(400, 240);
    draw_figure(c.s, figure::spiny_fish, px, py, static_cast<int16_t>(i));
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(c.at(px - 20 + 2 * k, py - 23), hex(red)) << i << " ray " << k;
      EXPECT_EQ(c.at(px + 20, py - i - 26 - 5 * k), hex(red)) << i << " ray " << k;
    }
    EXPECT_EQ(c.at(px - 10, py - 23), hex(red)) << i;
    EXPECT_EQ(c.at(px + 20, py - i - 11), hex(red)) << i;
    EXPECT_EQ(c.at(px + 20, py - i - 51), hex(water)) << i;
  }
}

// The parts that keep their size and place: the arc of radius 8 around
// (x - 10, y - 3) at angle 0, the three rings around (x - 15, y - 18) at their
// four axis points, the short line on row y - 20, the black eye circles; at
// index 35 also the eye arcs (14 by 7 and 7 by 3.5) at angle 0 and the bottom,
// but not the top, which lies outside the arc from 4.0 to 1.0.
TEST(SpinyFish, FixedPartsKeepTheirPlace) {
  std::vector<Spot> fixed = {
      {-2, -3, yellow},    {-11, -18, magenta}, {-19, -18, magenta}, {-15, -22, magenta}, {-15, -14, magenta},
      {-12, -18, magenta}, {-18, -18, magenta}, {-15, -21, magenta}, {-15, -15, magenta}, {-14, -18, red},
      {-16, -18, red},     {-15, -19, red},     {-15, -17, red},     {-15, -18, water},   {9, -30, black},
      {1, -30, black},     {5, -34, black},     {5, -26, black},     {8, -30, black},     {2, -30, black},
      {7, -30, black},     {3, -30, black},
  };
  for (int dx = -20; dx <= 0; ++dx) fixed.push_back({dx, -20, red});
  for (int i : {10, 35}) {
    std::vector<Spot> spots = fixed;
    if (i == 35) spots.insert(spots.end(), {{19, -30, white}, {12, -30, white}, {5, -23, white}, {5, -37, water}});
    for (bool blue_set : {false, true}) {
      Canvas c(400, 240);
      draw_figure(c.s, figure::spiny_fish, px, py, static_cast<int16_t>(i),
                  blue_set ? figure::spiny_blue : figure::Palette{});
      std::vector<Spot> expected = spots;
      if (blue_set)
        for (Spot& p : expected) p.color = spiny_blue_of(p.color);
      expect_spots(c, px, py, expected, std::string(blue_set ? "fish_set_4" : "fish_set_3") + " index " + std::to_string(i));
    }
  }
}

TEST(SpinyFish, EyeArcsOfTheSmallestFishAreTheCentrePixel) {
  Canvas c(400, 240);
  draw_figure(c.s, figure::spiny_fish, px, py, 1);
  EXPECT_EQ(c.at(px + 5, py - 30), hex(white));
  EXPECT_EQ(c.at(px + 9, py - 30), hex(black));
  EXPECT_EQ(c.at(px + 7, py - 30), hex(black));
}

TEST(SpinyFish, WhollyOffTheSurfaceChangesNothing) {
  Canvas c(100, 100);
  draw_figure(c.s, figure::spiny_fish, -200, 50, 35);
  draw_figure(c.s, figure::spiny_fish, 50, 400, 35);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(c.s.pixel(x, y), water) << x << "," << y;
}

// ---------------------------------------------------------------- small fish

struct Position {
  int x, y;
};
const Position parities[] = {{100, 50}, {101, 50}, {100, 51}, {101, 51}};

// The fin fill of fish_set_5 stays in the fin at every index and parity.
TEST(SmallFish5, FinFillStaysInsideTheFin) {
  for (int i = 1; i <= 20; ++i) {
    for (Position p : parities) {
      Canvas c(200, 100);
      draw_figure(c.s, figure::small_fish_5, p.x, p.y, static_cast<int16_t>(i));
      const std::string where = "index " + std::to_string(i) + " at " + std::to_string(p.x) + "," + std::to_string(p.y);
      ASSERT_EQ(c.at(0, 0), hex(water)) << where;
      ASSERT_EQ(c.at(199, 99), hex(water)) << where;
      if (i >= 9) {
        // One row above the green ring's top, below the outer outline and the
        // fin's base: body, not fin.
        const int body_row = p.y - static_cast<int>(0.6 * i + 0.5) - 1;
        EXPECT_EQ(c.at(p.x, body_row), hex(water)) << where;
      }
      if (i == 4) {
        EXPECT_EQ(c.at(p.x, p.y - 5), hex(water)) << where;  // the start is on the outline: no fill
      }
      if (i == 5) {
        // The outline's top lies 4 rows up, so the fill starts in the fin
        // and reaches the row between the start and the apex.
        EXPECT_EQ(c.at(p.x, p.y - 5), hex(dark_red)) << where;
        EXPECT_EQ(c.at(p.x, p.y - 6), hex(dark_red)) << where;
      }
      if (i >= 6) {
        EXPECT_EQ(c.at(p.x, p.y - i), hex(dark_red)) << where;
        EXPECT_EQ(c.at(p.x, p.y - i - 1), hex(dark_red)) << where;
      }
    }
  }
}

// Up to index 4 the fill starts on a dark-red pixel and paints nothing: the
// fish equals its nine outlines alone.
TEST(SmallFish5, SmallestFinsStayOutlines) {
  for (int i = 1; i <= 4; ++i) {
    for (Position p : parities) {
      Canvas whole(200, 100), outlines(200, 100);
      draw_figure(whole.s, figure::small_fish_5, p.x, p.y, static_cast<int16_t>(i));
      draw_figure(outlines.s, figure::small_fish_5.first(9), p.x, p.y, static_cast<int16_t>(i));
      int differing = 0;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) differing += whole.s.pixel(x, y) != outlines.s.pixel(x, y);
      EXPECT_EQ(differing, 0) << "index " << i << " at " << p.x << "," << p.y;
    }
  }
}

TEST(SmallFish5, FinAboveTheTopEdgeIsFilledOnlyFromAStartOnTheSurface) {
  {
    Canvas c(200, 100);
    draw_figure(c.s, figure::small_fish_5, 100, 23, 20);  // start row 3, apex at -7
    EXPECT_EQ(c.at(100, 0), hex(dark_red));
    EXPECT_EQ(c.at(100, 2), hex(dark_red));
  }
  {
    Canvas c(200, 100);
    draw_figure(c.s, figure::small_fish_5, 100, 17, 20);  // start row -3: nothing filled
    EXPECT_EQ(c.at(100, 0), hex(water));
  }
}

TEST(SmallFish5, BodyOutlines) {
  Canvas c(200, 100);
  draw_figure(c.s, figure::small_fish_5, 100, 50, 10);
  expect_spots(c, 100, 50,
               {{30, 0, dark_red}, {-30, 0, dark_red}, {10, 0, dark_red}, {15, 0, green}, {-15, 0, green},
                {20, 0, dark_red}, {0, -9, dark_red}, {0, -6, green}},
               "fish_set_5 index 10");
}

TEST(SmallFish, OutlinesOfSets9_6_8) {
  struct Case {
    const char* name;
    figure::Figure fig;
    int i;
    std::vector<Spot> spots;
  };
  const Case cases[] = {
      {"fish_set_9", figure::small_fish_9, 5, {{20, 0, olive}, {-20, 0, olive}, {15, 0, cyan}, {-15, 0, cyan}, {0, -3, cyan}}},
      {"fish_set_9", figure::small_fish_9, 10, {{35, 0, olive}, {-35, 0, olive}, {30, 0, cyan}, {-30, 0, cyan}, {0, -6, cyan}}},
      {"fish_set_6", figure::small_fish_6, 5,
       {{35, 0, yellow}, {37, 0, yellow}, {-15, 0, yellow}, {-13, 0, yellow}, {10, -5, red}, {10, 5, red}}},
      {"fish_set_6", figure::small_fish_6, 15, {{45, 0, yellow}, {47, 0, yellow}, {-25, 0, yellow}, {-23, 0, yellow}, {10, -7, red}}},
      {"fish_set_8", figure::small_fish_8, 10,
       {{20, 0, red}, {-20, 0, red}, {18, 0, magenta}, {-18, 0, magenta}, {15, 0, red}, {0, -6, red}, {0, -4, magenta}}},
  };
  for (const Case& k : cases) {
    Canvas c(200, 100);
    draw_figure(c.s, k.fig, 100, 50, static_cast<int16_t>(k.i));
    expect_spots(c, 100, 50, k.spots, std::string(k.name) + " index " + std::to_string(k.i));
  }
}

// ---------------------------------------------------------------- snails

constexpr int nx = 120, ny = 100;

struct ShellCase {
  const char* name;
  const figure::Figure* fig;
  int i;
  std::vector<Spot> spots;
};

TEST(SnailShells, FillsLandBetweenTheirRings) {
  const ShellCase cases[] = {
      // Loop 1: yellow band around an orange core whose red i + 244 is clamped.
      {"loop 1", &figure::snail_shell_1, 19,
       {{0, 0, rgb(255, 149, 0)}, {5, 0, rgb(255, 149, 0)}, {-13, 0, rgb(198, 178, 8)}, {0, -9, rgb(198, 178, 8)},
        {16, 0, rgb(153, 22, 22)}, {10, 0, rgb(106, 0, 0)}, {-18, 0, water}, {0, -13, water}}},
      {"loop 1", &figure::snail_shell_1, 20, {{0, 0, rgb(255, 148, 0)}}},
      {"loop 1", &figure::snail_shell_1, 21, {{0, 0, rgb(255, 147, 0)}}},
      {"loop 2", &figure::snail_shell_2, 22, {{0, 0, black}, {-15, 0, rgb(0, 147, 147)}, {19, 0, rgb(150, 22, 22)}}},
      {"loop 3", &figure::snail_shell_3, 25,
       {{0, 0, purple}, {5, 0, black}, {8, 0, 0xFFB10000}, {13, 0, rgb(100, 0, 0)}, {17, 0, coral}, {21, 0, rgb(147, 22, 22)}}},
      // Loop 4: bands of the four outer rings, the inner rings' fills, and the
      // thin unfilled band between the 0.87 and the 0.9 ring.
      {"loop 4", &figure::snail_shell_4, 60,
       {{0, 0, rgb(55, 17, 0)},
        {0, -6, purple},
        {0, 6, purple},
        {0, -10, rgb(55, 17, 0)},
        {0, -18, rgb(33, 17, 0)},
        {0, 18, rgb(33, 17, 0)},
        {0, -30, rgb(55, 17, 0)},
        {0, 30, rgb(55, 17, 0)},
        {0, -40, rgb(55, 17, 0)},
        {0, 40, rgb(55, 17, 0)},
        {0, -45, water},
        {40, 0, rgb(55, 17, 0)}}},
      {"loop 4", &figure::snail_shell_4, 61, {{0, -46, water}, {0, -40, rgb(55, 17, 0)}}},
      {"loop 5", &figure::snail_shell_5, 63,
       {{0, 0, rgb(166, 133, 0)},
        {0, -6, rgb(166, 133, 0)},
        {0, -19, black},
        {0, -25, black},
        {0, -27, rgb(166, 133, 0)},
        {0, -35, rgb(111, 67, 0)},
        {0, -44, water},
        {50, 0, rgb(111, 67, 0)},
        {62, 0, rgb(109, 22, 22)}}},
      {"loop 6", &figure::snail_shell_6, 66,
       {{0, 0, dark_red}, {30, 0, rgb(2, 6, 8)}, {50, 0, rgb(2, 6, 8)}, {0, -40, rgb(2, 6, 8)}, {73, 0, coral},
        {86, 0, rgb(106, 22, 22)}}},
  };
  for (const ShellCase& k : cases) {
    Canvas c(240, 200);
    draw_figure(c.s, *k.fig, nx, ny, static_cast<int16_t>(k.i));
    expect_spots(c, nx, ny, k.spots, std::string(k.name) + " index " + std::to_string(k.i));
  }
}

// A fill start on a half row takes the even row: a pixel of the border colour
// placed on that row stops the fill, one placed on the other row does not.
TEST(SnailShells, HalfRowFillStartsTakeTheEvenRow) {
  struct Case {
    const char* name;
    const figure::Figure* fig;
    int i;
    int y;
    int start_row;
    uint32_t border;
    Spot witness;
  };
  const Case cases[] = {
      {"loop 3, y - 2.5", &figure::snail_shell_3, 25, 100, 98, rgb(147, 22, 22), {17, 0, coral}},
      {"loop 3, y - 2.5", &figure::snail_shell_3, 25, 101, 98, rgb(147, 22, 22), {17, 0, coral}},
      {"loop 4, y - 30.5", &figure::snail_shell_4, 61, 100, 70, rgb(111, 22, 22), {0, -33, rgb(55, 17, 0)}},
      {"loop 4, y - 30.5", &figure::snail_shell_4, 61, 101, 70, rgb(111, 22, 22), {0, -33, rgb(55, 17, 0)}},
      {"loop 5, y - 6.5", &figure::snail_shell_5, 65, 100, 94, rgb(107, 22, 22), {50, 0, rgb(111, 67, 0)}},
      {"loop 5, y - 6.5", &figure::snail_shell_5, 65, 101, 94, rgb(107, 22, 22), {50, 0, rgb(111, 67, 0)}},
  };
  for (const Case& k : cases) {
    const int other_row = (k.y - k.start_row) % 2 == 0 ? k.start_row - 1 : k.start_row + 1;
    for (int blocked_row : {k.start_row, other_row}) {
      Canvas c(240, 200);
      c.s.set_pixel(nx, blocked_row, k.border);
      draw_figure(c.s, *k.fig, nx, k.y, static_cast<int16_t>(k.i));
      const uint32_t expected = blocked_row == k.start_row ? water : k.witness.color;
      EXPECT_EQ(c.at(nx + k.witness.dx, k.y + k.witness.dy), hex(expected))
          << k.name << " at y " << k.y << ", border pixel on row " << blocked_row;
    }
  }
}

TEST(SnailShells, OffTheSurfaceInXNoFillRuns) {
  {
    Canvas c(240, 200);
    draw_figure(c.s, figure::snail_shell_1, 240, ny, 19);  // one column right of the surface
    expect_spots(c, 240, ny, {{-13, 0, water}, {-16, 0, rgb(153, 22, 22)}, {-10, 0, rgb(106, 0, 0)}, {-5, 0, rgb(49, 0, 0)}},
                 "x 240");
  }
  {
    Canvas c(240, 200);
    draw_figure(c.s, figure::snail_shell_1, 0, ny, 19);  // on the edge: fills kept
    expect_spots(c, 0, ny, {{0, 0, rgb(255, 149, 0)}, {13, 0, rgb(198, 178, 8)}}, "x 0");
  }
}

TEST(SnailShells, Loop4LosesItsTopFillNearTheTopEdge) {
  // Fill 8 starts at y - 42 and fill 7 lands on the 0.7 ring at index 60.
  {
    Canvas c(240, 200);
    draw_figure(c.s, figure::snail_shell_4, nx, 41, 60);  // y - 42 = -1
    EXPECT_EQ(c.at(nx, 1), hex(water));
  }
  {
    Canvas c(240, 200);
    draw_figure(c.s, figure::snail_shell_4, nx, 42, 60);  // y - 42 = 0
    EXPECT_EQ(c.at(nx, 2), hex(rgb(55, 17, 0)));
  }
}

// ---------------------------------------------------------------- fish_draw

// A tank whose creatures are all parked far off the screen, so that one
// placed element is drawn alone.
struct ParkedTank {
  ParkedTank() : platform(backend, ""), tank(platform) {
    platform.set_screen_image(platform.create_image(1900, 1080));
    auto park = [](auto& set) {
      for (auto& r : set) r.x = -20000, r.y = -20000;
    };
    park(tank.snail_set_1), park(tank.snail_set_2);
    park(tank.fish_set_1), park(tank.fish_set_2), park(tank.fish_set_3), park(tank.fish_set_4);
    park(tank.fish_set_5), park(tank.fish_set_6), park(tank.fish_set_7), park(tank.fish_set_8);
    park(tank.fish_set_9);
  }
  uint32_t at(int x, int y) { return tank.screen().pixel(x, y); }
  bool blank() {
    const Surface& s = tank.screen();
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x)
        if (s.pixel(x, y) != 0) return false;
    return true;
  }

  HeadlessBackend backend;
  Platform platform;
  Tank tank;
};

constexpr int cx = 950, cy = 540;

struct Placement {
  const char* set;
  int index;
  std::function<void(Tank&, int16_t, int16_t)> place;
  Spot spot;  // a pixel only the right figure in the right colours gives
};

template <auto member>
std::function<void(Tank&, int16_t, int16_t)> element(int index) {
  return [index](Tank& t, int16_t x, int16_t y) {
    (t.*member)[index].x = x;
    (t.*member)[index].y = y;
  };
}

TEST(FishDraw, EachLoopDrawsItsSetWithItsFigure) {
  const Placement cases[] = {
      {"snail_set_2", 19, element<&Tank::snail_set_2>(19), {0, 0, rgb(255, 149, 0)}},
      {"snail_set_2", 21, element<&Tank::snail_set_2>(21), {0, 0, rgb(255, 147, 0)}},
      {"snail_set_2", 22, element<&Tank::snail_set_2>(22), {0, 0, black}},
      {"snail_set_2", 24, element<&Tank::snail_set_2>(24), {0, 0, black}},
      {"snail_set_2", 25, element<&Tank::snail_set_2>(25), {0, 0, purple}},
      {"snail_set_2", 27, element<&Tank::snail_set_2>(27), {0, 0, purple}},
      {"snail_set_1", 60, element<&Tank::snail_set_1>(60), {0, 0, rgb(55, 17, 0)}},
      {"snail_set_1", 62, element<&Tank::snail_set_1>(62), {0, 0, rgb(55, 17, 0)}},
      {"snail_set_1", 63, element<&Tank::snail_set_1>(63), {0, 0, rgb(166, 133, 0)}},
      {"snail_set_1", 65, element<&Tank::snail_set_1>(65), {0, 0, rgb(166, 133, 0)}},
      {"snail_set_1", 66, element<&Tank::snail_set_1>(66), {0, 0, dark_red}},
      {"snail_set_1", 68, element<&Tank::snail_set_1>(68), {0, 0, dark_red}},
      {"fish_set_1", 1, element<&Tank::fish_set_1>(1), {-90, -15, yellow}},
      {"fish_set_1", 35, element<&Tank::fish_set_1>(35), {-90, -15, yellow}},
      {"fish_set_2", 1, element<&Tank::fish_set_2>(1), {-90, -15, red}},
      {"fish_set_2", 15, element<&Tank::fish_set_2>(15), {-90, -15, red}},
      {"fish_set_3", 1, element<&Tank::fish_set_3>(1), {20, -1 - 11, red}},
      {"fish_set_3", 35, element<&Tank::fish_set_3>(35), {20, -35 - 11, red}},
      {"fish_set_4", 1, element<&Tank::fish_set_4>(1), {20, -1 - 11, blue}},
      {"fish_set_4", 28, element<&Tank::fish_set_4>(28), {20, -28 - 11, blue}},
      {"fish_set_5", 1, element<&Tank::fish_set_5>(1), {3, 0, dark_red}},
      {"fish_set_5", 20, element<&Tank::fish_set_5>(20), {60, 0, dark_red}},
      {"fish_set_9", 1, element<&Tank::fish_set_9>(1), {8, 0, olive}},
      {"fish_set_9", 10, element<&Tank::fish_set_9>(10), {35, 0, olive}},
      {"fish_set_6", 1, element<&Tank::fish_set_6>(1), {31, 0, yellow}},
      {"fish_set_6", 25, element<&Tank::fish_set_6>(25), {55, 0, yellow}},
      {"fish_set_8", 1, element<&Tank::fish_set_8>(1), {11, 0, red}},
      {"fish_set_8", 25, element<&Tank::fish_set_8>(25), {35, 0, red}},
  };
  for (const Placement& k : cases) {
    ParkedTank p;
    k.place(p.tank, cx, cy);
    fish_draw(p.tank);
    EXPECT_EQ(hex(p.at(cx + k.spot.dx, cy + k.spot.dy)), hex(k.spot.color)) << k.set << " element " << k.index;
  }
}

TEST(FishDraw, ElementsOutsideTheLoopsAreNeverDrawn) {
  const std::pair<const char*, std::function<void(Tank&, int16_t, int16_t)>> cases[] = {
      {"snail_set_2 0", element<&Tank::snail_set_2>(0)},   {"snail_set_2 17", element<&Tank::snail_set_2>(17)},
      {"snail_set_2 18", element<&Tank::snail_set_2>(18)}, {"snail_set_2 28", element<&Tank::snail_set_2>(28)},
      {"snail_set_1 0", element<&Tank::snail_set_1>(0)},   {"snail_set_1 59", element<&Tank::snail_set_1>(59)},
      {"fish_set_1 0", element<&Tank::fish_set_1>(0)},     {"fish_set_2 0", element<&Tank::fish_set_2>(0)},
      {"fish_set_3 0", element<&Tank::fish_set_3>(0)},     {"fish_set_4 0", element<&Tank::fish_set_4>(0)},
      {"fish_set_5 0", element<&Tank::fish_set_5>(0)},     {"fish_set_6 0", element<&Tank::fish_set_6>(0)},
      {"fish_set_8 0", element<&Tank::fish_set_8>(0)},     {"fish_set_9 0", element<&Tank::fish_set_9>(0)},
      {"fish_set_7 1", element<&Tank::fish_set_7>(1)},     {"fish_set_7 20", element<&Tank::fish_set_7>(20)},
  };
  for (const auto& [name, place] : cases) {
    ParkedTank p;
    place(p.tank, cx, cy);
    fish_draw(p.tank);
    EXPECT_TRUE(p.blank()) << name;
  }
}

// Loops 1..k each place one creature so that a pixel of its own lands on one
// shared point: after fish_draw that point has the colour of loop k.
TEST(FishDraw, EachLoopLiesOverTheLoopsBeforeIt) {
  const Placement layers[] = {
      {"snail_set_2", 19, element<&Tank::snail_set_2>(19), {0, 0, rgb(255, 149, 0)}},
      {"snail_set_2", 22, element<&Tank::snail_set_2>(22), {0, 0, black}},
      {"snail_set_2", 25, element<&Tank::snail_set_2>(25), {0, 0, purple}},
      {"snail_set_1", 60, element<&Tank::snail_set_1>(60), {0, 0, rgb(55, 17, 0)}},
      {"snail_set_1", 63, element<&Tank::snail_set_1>(63), {0, 0, rgb(166, 133, 0)}},
      {"snail_set_1", 66, element<&Tank::snail_set_1>(66), {0, 0, dark_red}},
      {"fish_set_1", 35, element<&Tank::fish_set_1>(35), {-90, -15, yellow}},
      {"fish_set_2", 1, element<&Tank::fish_set_2>(1), {-90, -15, red}},  // red over yellow, whatever the indexes
      {"fish_set_3", 10, element<&Tank::fish_set_3>(10), {40, 0, magenta}},
      {"fish_set_4", 10, element<&Tank::fish_set_4>(10), {40, 0, purple}},
      {"fish_set_5", 20, element<&Tank::fish_set_5>(20), {60, 0, dark_red}},
      {"fish_set_9", 10, element<&Tank::fish_set_9>(10), {35, 0, olive}},
      {"fish_set_6", 25, element<&Tank::fish_set_6>(25), {55, 0, yellow}},
      {"fish_set_8", 25, element<&Tank::fish_set_8>(25), {35, 0, red}},
  };
  for (size_t top = 0; top < std::size(layers); ++top) {
    ParkedTank p;
    for (size_t k = 0; k <= top; ++k) {
      const Placement& l = layers[k];
      l.place(p.tank, static_cast<int16_t>(cx - l.spot.dx), static_cast<int16_t>(cy - l.spot.dy));
    }
    fish_draw(p.tank);
    EXPECT_EQ(hex(p.at(cx, cy)), hex(layers[top].spot.color)) << "up to " << layers[top].set;
  }
}

}  // namespace
}  // namespace brinelume
