// Flood fills: the no-op cases, the start rounding, what stops a fill and
// what it passes through, a plain breadth-first reference on random
// surfaces, and fills inside figures made of ellipses and lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <numbers>
#include <random>
#include <vector>

#include "pixel_set.h"
#include "platform/surface/surface.h"

namespace brinelume {
namespace {

using test::PixelSet;
using test::picture;
using test::pixels_of;

constexpr uint32_t wall = 0xFF0000FFu;
constexpr uint32_t paint = 0xFFFFFF00u;
constexpr uint32_t other = 0xFF123456u;

// Rows of text: '#' wall, '*' paint, 'o' other, anything else 0.
Surface from_rows(const std::vector<std::string>& rows) {
  Surface s(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      s.set_pixel(x, y, c == '#' ? wall : c == '*' ? paint : c == 'o' ? other : 0u);
    }
  return s;
}

std::vector<uint32_t> contents(const Surface& s) { return {s.pixels(), s.pixels() + s.width() * s.height()}; }

struct NoOpCase {
  double x, y;
};

class FillNoOp : public ::testing::TestWithParam<NoOpCase> {};

TEST_P(FillNoOp, DrawsNothingAndMovesThePen) {
  const NoOpCase c = GetParam();
  Surface s = from_rows({"..#..", "..#..", "..#.."});
  const std::vector<uint32_t> before = contents(s);
  s.flood_fill(c.x, c.y, paint, wall);
  EXPECT_EQ(contents(s), before);
  EXPECT_TRUE(s.pen_x() == c.x || (std::isnan(c.x) && std::isnan(s.pen_x())));
  EXPECT_EQ(s.pen_y(), c.y);
}

// Off each side of the 5 x 3 surface (-0.51 and -0.75 round to -1, 3.5 to
// 4), and starts on the wall (2.5 and 1.5 round to 2).
INSTANTIATE_TEST_SUITE_P(Table, FillNoOp,
                         ::testing::Values(NoOpCase{-0.51, 1}, NoOpCase{-1, 1}, NoOpCase{5, 1}, NoOpCase{4.5, -0.75},
                                           NoOpCase{1, 3.5}, NoOpCase{1, 3}, NoOpCase{2, 1}, NoOpCase{2.5, 0},
                                           NoOpCase{1.5, 1}, NoOpCase{1e12, 0},
                                           NoOpCase{std::nan(""), 1}));

TEST(Fill, StartRoundsTiesToEven) {
  Surface s = from_rows({"..#...", "..#...", "..#..."});
  s.flood_fill(3.5, 1.5, paint, wall);  // (4, 2)
  EXPECT_EQ(pixels_of(s, paint).size(), 9u);
  EXPECT_EQ(s.pixel(3, 0), paint);
  EXPECT_EQ(s.pixel(1, 0), 0u);
  Surface left = from_rows({"..#...", "..#...", "..#..."});
  left.flood_fill(-0.5, 2.5, paint, wall);  // (0, 2): -0.5 rounds to 0
  EXPECT_EQ(pixels_of(left, paint), PixelSet({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
}

TEST(Fill, OnlyTheBorderColourStops) {
  // A column of the fill colour and one of another colour inside the region
  // are painted and passed through.
  Surface s = from_rows({"..*.o..#.", "..*.o..#.", "..*.o..#."});
  s.flood_fill(0, 0, paint, wall);
  EXPECT_EQ(pixels_of(s, paint).size(), 21u) << picture(s, paint);
  EXPECT_EQ(pixels_of(s, wall).size(), 3u);
  EXPECT_EQ(s.pixel(8, 1), 0u);
}

TEST(Fill, SpreadsToSideNeighboursOnly) {
  // A diagonal wall holds: the fill never steps diagonally through it.
  Surface s = from_rows({"#.....", ".#....", "..#...", "...#..", "....#.", ".....#"});
  s.flood_fill(5, 0, paint, wall);
  PixelSet expected;
  for (int y = 0; y < 6; ++y)
    for (int x = y + 1; x < 6; ++x) expected.insert({x, y});
  EXPECT_EQ(pixels_of(s, paint), expected) << picture(s, paint);
}

TEST(Fill, WithoutABorderColourTheFillColourIsTheBorder) {
  Surface s = from_rows({".......", ".*****.", ".*...*.", ".*****.", "......."});
  s.flood_fill(3, 2, paint);
  EXPECT_EQ(pixels_of(s, paint).size(), 15u);
  EXPECT_EQ(s.pixel(0, 0), 0u);
}

TEST(Fill, PenRelativeStartAndTheForegroundColour) {
  Surface s = from_rows({".......", ".*****.", ".*...*.", ".*****.", "......."});
  s.set_pen(1.0, 1.0);
  s.flood_fill_rel(2.0, 1.0, 0xFF123456u, s.pixel(1, 1));  // starts at (3, 2)
  EXPECT_EQ(pixels_of(s, 0xFF123456u).size(), 3u);
  EXPECT_EQ(s.pixel(4, 2), 0xFF123456u);
  EXPECT_EQ(s.pen_x(), 3.0);
  EXPECT_EQ(s.pen_y(), 2.0);

  Surface f = from_rows({".......", ".*****.", ".*...*.", ".*****.", "......."});
  f.set_foreground(f.pixel(1, 1));
  f.flood_fill(0, 0);  // the outside, up to the ring of the foreground colour
  EXPECT_EQ(f.pixel(0, 0), f.foreground());
  EXPECT_EQ(f.pixel(3, 2), 0u);
}

// A plain breadth-first search, pixel by pixel, as the reference.
std::vector<uint32_t> reference_fill(const Surface& s, int sx, int sy, uint32_t fill, uint32_t border) {
  std::vector<uint32_t> p = contents(s);
  const int w = s.width(), h = s.height();
  if (sx < 0 || sy < 0 || sx >= w || sy >= h || p[sy * w + sx] == border) return p;
  std::vector<bool> reached(p.size());
  std::deque<int> queue = {sy * w + sx};
  reached[sy * w + sx] = true;
  while (!queue.empty()) {
    const int i = queue.front();
    queue.pop_front();
    p[i] = fill;
    const int x = i % w, y = i / w;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
      const int j = n[1] * w + n[0];
      if (reached[j] || p[j] == border) continue;
      reached[j] = true;
      queue.push_back(j);
    }
  }
  return p;
}

TEST(Fill, RandomSurfacesMatchAPlainBreadthFirstSearch) {
  std::mt19937 gen(7);
  const uint32_t colours[] = {0u, wall, paint, other};
  for (int round = 0; round < 400; ++round) {
    const int w = 1 + static_cast<int>(gen() % 23), h = 1 + static_cast<int>(gen() % 17);
    Surface s(w, h);
    const unsigned wall_share = 2 + gen() % 4;  // 1 in 2 .. 1 in 5 pixels is a wall
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s.set_pixel(x, y, gen() % wall_share == 0 ? wall : colours[gen() % 4]);
    const int sx = static_cast<int>(gen() % w), sy = static_cast<int>(gen() % h);
    const uint32_t fill = colours[gen() % 4];
    const uint32_t border = round % 5 == 0 ? fill : wall;
    const std::vector<uint32_t> expected = reference_fill(s, sx, sy, fill, border);
    s.flood_fill(sx, sy, fill, border);
    ASSERT_EQ(contents(s), expected) << "round " << round;
  }
}

// Surfaces whose rows end just before, on and just after a multiple of 64
// pixels, and shapes whose runs start and end at every column: thin walls,
// combs, a spiral, and paint already inside the region.
TEST(Fill, OddShapesOnWideRowsMatchAPlainBreadthFirstSearch) {
  std::mt19937 gen(11);
  for (const int w : {63, 64, 65, 127, 128, 130, 200}) {
    const int h = 37;
    for (int shape = 0; shape < 6; ++shape) {
      Surface s(w, h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          bool is_wall = false;
          switch (shape) {
            case 0: is_wall = gen() % 3 == 0; break;                                    // scattered
            case 1: is_wall = x % 5 == 2 && (x / 5 % 2 == 0 ? y > 0 : y < h - 1); break;  // a serpent
            case 2: is_wall = (x % 64 == 63 || x % 64 == 0) && y != 18; break;          // walls on the word ends
            case 3: is_wall = y % 4 == 1 && (x + y) % 61 != 0; break;                   // rows with one gap each
            case 4: {                                                                   // a square spiral
              const int ring = std::min({x, y, w - 1 - x, h - 1 - y});
              is_wall = ring % 2 == 1 && !(y == ring + 1 && x == ring);
              break;
            }
            case 5: is_wall = gen() % 7 == 0; break;
          }
          s.set_pixel(x, y, is_wall ? wall : (gen() % 4 == 0 ? paint : 0u));
        }
      for (int start = 0; start < 3; ++start) {
        const int sx = static_cast<int>(gen() % w), sy = static_cast<int>(gen() % h);
        const uint32_t fill = start == 1 ? other : paint;
        const std::vector<uint32_t> expected = reference_fill(s, sx, sy, fill, wall);
        s.flood_fill(sx, sy, fill, wall);
        ASSERT_EQ(contents(s), expected) << "width " << w << " shape " << shape << " start " << start;
        EXPECT_EQ(s.pen_x(), sx);
        EXPECT_EQ(s.pen_y(), sy);
      }
    }
  }
}

// Runs are tested and painted several pixels at a time: a wall at every
// column of a chunk, runs of every length around a chunk, rows whose width
// is no multiple of a chunk, and pixels of the fill colour inside.
TEST(Fill, RunsOfEveryLengthStopAtTheirWall) {
  for (int w = 1; w <= 41; ++w) {
    for (int wall_x = -1; wall_x < w; ++wall_x) {
      Surface s(w, 3);
      for (int x = 0; x < w; ++x) s.set_pixel(x, 1, x % 3 == 0 ? paint : 0u);
      if (wall_x >= 0) {
        for (int y = 0; y < 3; ++y) s.set_pixel(wall_x, y, wall);
      }
      for (const int sx : {0, w - 1}) {
        const std::vector<uint32_t> expected = reference_fill(s, sx, 1, other, wall);
        s.flood_fill(sx, 1, other, wall);
        ASSERT_EQ(contents(s), expected) << "width " << w << " wall " << wall_x << " start " << sx;
      }
    }
  }
}

TEST(Fill, FullScreenFillsCoverEveryPixelAgainAndAgain) {
  // Consecutive fills on surfaces of different sizes share their scratch
  // state; every fill must still see every pixel as not reached yet.
  Surface big(1900, 1080);
  Surface small(7, 5);
  for (uint32_t colour : {paint, other, paint}) {
    big.flood_fill(950, 540, colour, wall);
    ASSERT_EQ(std::count(big.pixels(), big.pixels() + 1900 * 1080, colour), 1900 * 1080);
    small.flood_fill(0, 0, colour, wall);
    ASSERT_EQ(std::count(small.pixels(), small.pixels() + 35, colour), 35);
  }
}

// A ring of radius r around the centre, or (r = 0) a fill from the centre.
struct FaceStep {
  int radius;
  uint32_t colour;
  uint32_t border;
};

Surface face(std::initializer_list<FaceStep> steps) {
  Surface s(400, 400);
  for (const FaceStep& step : steps) {
    if (step.radius > 0) {
      s.draw_ellipse(200, 200, step.radius, step.colour);
    } else {
      s.flood_fill(200, 200, step.colour, step.border);
    }
  }
  return s;
}

TEST(Fill, ClockFacesFillTheirRings) {
  // The day face: a yellow fill inside the r 150 ring, then 0xFF0053FF inside
  // the r 145 ring, which paints over the yellow r 140 ring. The night face's
  // second fill stops only at the grey outer ring and covers everything.
  const Surface day = face({{150, 0xFF0000FF, 0},
                            {0, 0xFFFFFF00, 0xFF0000FF},
                            {145, 0xFF0000FF, 0},
                            {140, 0xFFFFFF00, 0},
                            {0, 0xFF0053FF, 0xFF0000FF}});
  EXPECT_EQ(day.pixel(347, 200), 0xFFFFFF00u);
  EXPECT_EQ(day.pixel(342, 200), 0xFF0053FFu);
  EXPECT_EQ(day.pixel(200, 200), 0xFF0053FFu);
  EXPECT_EQ(day.pixel(0, 0), 0u);

  const Surface night = face({{150, 0xFF7F7F7F, 0},
                              {0, 0xFF006400, 0xFF7F7F7F},
                              {145, 0xFF00FF00, 0},
                              {140, 0xFF007A00, 0},
                              {0, 0xFF000000, 0xFF7F7F7F}});
  EXPECT_EQ(night.pixel(342, 200), 0xFF000000u);
  EXPECT_EQ(night.pixel(347, 200), 0xFF000000u);
  EXPECT_TRUE(pixels_of(night, 0xFF006400).empty());
  EXPECT_TRUE(pixels_of(night, 0xFF00FF00).empty());
}

TEST(Fill, ClockNearTheCornerFillsOnlyTheVisibleDisc) {
  Surface s(400, 300);
  s.draw_ellipse(90, 90, 150, 0xFF0000FF);
  s.flood_fill(90, 90, 0xFFFFFF00, 0xFF0000FF);
  EXPECT_EQ(s.pixel(0, 0), 0xFFFFFF00u);
  EXPECT_EQ(s.pixel(90, 238), 0xFFFFFF00u);
  EXPECT_EQ(s.pixel(245, 90), 0u);
  EXPECT_EQ(s.pixel(90, 245), 0u);
  EXPECT_EQ(s.pixel(399, 299), 0u);
}

// The fin of the smallest fin fish: a body of flat rings and a triangle, filled
// with its own outline colour from the row y - i. For sizes 1 to 4 the start
// lies on an outline and nothing is filled; from size 5 on the fill stays
// inside the fin (between its apex and its base) at either parity of x and y.
TEST(Fill, FinFillStaysInsideTheFin) {
  constexpr uint32_t dark = 0xFF900000u, green = 0xFF00FF00u;
  for (int i = 1; i <= 20; ++i) {
    for (int x : {100, 101}) {
      for (int y : {80, 81}) {
        Surface s(200, 120);
        const auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
        s.draw_ellipse(x, y, 3 * i, dark, 0, 2 * std::numbers::pi, 0.3);
        s.draw_ellipse(x, y, 3 * i, green, 0, 2 * std::numbers::pi, 0.2);
        s.draw_ellipse(x, y, 3 * i, dark, 0, 2 * std::numbers::pi, 0.1);
        s.draw_ellipse(x, y, i, dark, 0, 2 * std::numbers::pi, 0.3);
        s.draw_ellipse(x, y, 1.5 * i, green, 0, 2 * std::numbers::pi, 0.2);
        s.draw_ellipse(x, y, 2 * i, dark, 0, 2 * std::numbers::pi, 0.1);
        s.draw_line(x - i, f(y - i + 1.5), x + i, f(y - i + 1.5), dark);
        s.draw_line_from_pen(x, f(y - 1.5 * i), dark);
        s.draw_line_from_pen(x - i, f(y - i + 1.5), dark);
        const std::vector<uint32_t> before = contents(s);
        s.flood_fill(x, f(y - i + 0.2), dark, dark);
        const std::vector<uint32_t> after = contents(s);
        int changed = 0;
        for (size_t k = 0; k < after.size(); ++k) {
          if (after[k] == before[k]) continue;
          ++changed;
          const int px = static_cast<int>(k % 200), py = static_cast<int>(k / 200);
          ASSERT_TRUE(px >= x - i && px <= x + i && py >= y - 1.5 * i - 1 && py <= y - i + 2)
              << "size " << i << " at " << x << "," << y << " painted " << px << "," << py << picture(s, dark);
        }
        if (i <= 4) {
          EXPECT_EQ(changed, 0) << "size " << i;
        } else {
          EXPECT_GT(changed, 0) << "size " << i;
        }
        EXPECT_EQ(s.pen_y(), f(y - i + 0.2));
      }
    }
  }
}

}  // namespace
}  // namespace brinelume
