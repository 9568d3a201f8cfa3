// background_draw: the sea grass's draws and pen, the reseed, the bubbles
// and each fishing line with its lure, on small surfaces where the shapes
// fix the pixels.
#include <cmath>
#include <cstring>
#include <set>
#include <tuple>

#include "scenery/background_blocks.h"
#include "scenery/scenery.h"
#include "platform/pixel_set.h"
#include "scenery_rig.h"

namespace brinelume::test {
namespace {

constexpr uint32_t cyan = rgb(0, 255, 255);
constexpr uint32_t white = rgb(255, 255, 255);
constexpr uint32_t red = rgb(255, 0, 0);
constexpr uint32_t brown = rgb(155, 100, 0);
constexpr uint32_t ochre = rgb(211, 161, 0);
constexpr uint32_t grey = rgb(127, 127, 127);
constexpr uint32_t dark_red = rgb(144, 0, 0);
constexpr uint32_t yellow = rgb(255, 255, 0);
constexpr uint32_t olive = rgb(216, 216, 83);
constexpr uint32_t worm_green = rgb(0, 122, 0);

// A draw that puts a pass's tips below the surface (950 x r + 950 >= 1080).
constexpr f32 below = 0.99f;

// Every bubble and hook far off the surface, so only what a test places shows.
void clear_the_scene(Tank& t) {
  for (auto* stream : {&t.stream_set_1, &t.stream_set_2, &t.stream_set_3})
    for (BubbleRecord& b : *stream) b = {-1000, -1000, 0};
  for (auto* hook : {&t.hook_1, &t.hook_2, &t.hook_3, &t.hook_4, &t.hook_5}) (*hook)[1] = {-1000, -1000, 0, 0};
}

// The random state's own model.
struct Lcg {
  uint32_t state;
  void skip(int n) {
    for (int i = 0; i < n; ++i) state = uint32_t((uint64_t(state) * 16598013u + 12820163u) % 16777216u);
  }
  void seed(double s) {
    uint64_t bits;
    std::memcpy(&bits, &s, 8);
    uint32_t h = uint32_t(bits >> 32);
    h ^= h >> 16;
    state = ((h << 8) & 0xFFFF00u) | (state & 0xFFu);
  }
};

// ----------------------------------------------------------------- sea grass

// 2002 draws, then the reseed, then the worm's six, whatever the grass shows:
// the reseed keeps the low byte that the draws before it left.
TEST(SeaGrass, TwoThousandAndTwoDrawsBeforeTheReseedWhateverIsVisible) {
  for (const auto& [width, height] : {std::pair{1900, 1080}, std::pair{1, 1}}) {
    for (uint32_t start : {327680u, 0x123456u, 0xFFFFFFu}) {
      SceneryRig rig(width, height);
      rig.platform.random().set_state(start);
      const double seconds = rig.platform.seconds_since_midnight();
      background_draw(rig.tank);
      Lcg model{start};
      model.skip(2002);
      model.seed(seconds);
      model.skip(6);
      EXPECT_EQ(rig.platform.random().state(), model.state) << width << " x " << height << " from " << start;
    }
  }
}

TEST(SeaGrass, EveryPassTakesTwoDraws) {
  SceneryRig rig(4, 4);
  rig.script({}, below);
  draw_sea_grass(rig.tank);
  EXPECT_EQ(rig.draws, 2002);
}

// The tips of a pass: row 950 x r + 950 then column r x 1899, in single, rounded.
TEST(SeaGrass, TipsFromTheirDraws) {
  struct Tips {
    f32 row_draw, column_draw;
    int16_t tip_y, tip_x;
  };
  const Tips cases[] = {
      {0.0f, 0.0f, 950, 0},
      {0.5f, 0.5f, 1425, 950},  // 949.5 rounds to the even 950
      {0.25f, 0.75f, 1188, 1424},
      {1.0f - 0x1p-24f, 1.0f - 0x1p-24f, 1900, 1899},
  };
  for (const Tips& c : cases) {
    SceneryRig rig(4, 4);
    std::vector<f32> draws(2000, below);
    draws.push_back(c.row_draw);
    draws.push_back(c.column_draw);
    rig.script(draws);
    draw_sea_grass(rig.tank);
    EXPECT_EQ(rig.tank.grass_tip_y, c.tip_y) << c.row_draw;
    EXPECT_EQ(rig.tank.grass_tip_x, c.tip_x) << c.column_draw;
  }
}

// The nine strokes of the first pass drawn from absolute points: stroke 1
// from the pen plus (-499, 1080), stroke k from the tip of stroke k - 1
// plus (-500 + dx, dy), each up to (tip_x + ex, tip_y).
Surface first_pass(int pen_x, int pen_y, int tip_x, int tip_y) {
  struct Stroke {
    int dx, dy, ex;
    uint32_t color;
  };
  const Stroke strokes[] = {
      {1, 1080, 50, rgb(0, 255, 0)},   {940, 1070, 250, rgb(0, 61, 0)},   {120, 1075, 500, rgb(255, 255, 0)},
      {1, 1080, 750, rgb(0, 255, 0)},  {33, 1072, 950, rgb(0, 122, 0)},   {120, 1078, 1150, rgb(255, 255, 0)},
      {1, 1080, 50, rgb(0, 61, 0)},    {940, 1065, 250, rgb(0, 255, 0)},  {120, 1068, 500, rgb(255, 255, 0)},
  };
  Surface s(1900, 1080);
  int from_x = pen_x, from_y = pen_y;
  for (const Stroke& k : strokes) {
    s.draw_line(from_x - 500 + k.dx, from_y + k.dy, tip_x + k.ex, tip_y, k.color);
    from_x = tip_x + k.ex;
    from_y = tip_y;
  }
  return s;
}

// Only the first pass shows (tips on row 950 from column 380); every other
// pass lies below the surface. The start-up call starts from the start
// message's corner, a frame from foreground's last fill.
TEST(SeaGrass, FirstStrokeStartsFromThePen) {
  Surface from_start_up, from_frame;
  for (const auto& [pen_x, pen_y, result] : {std::tuple{950, 540, &from_start_up}, std::tuple{1744, 1075, &from_frame}}) {
    SceneryRig rig;
    rig.tank.screen().set_pen(pen_x, pen_y);
    std::vector<f32> draws = {0.0f, 0.2f};
    rig.script(draws, below);
    draw_sea_grass(rig.tank);
    const Surface expected = first_pass(pen_x, pen_y, 380, 950);
    EXPECT_EQ(0, std::memcmp(rig.tank.screen().pixels(), expected.pixels(), 1900u * 1080u * 4u))
        << "pen at (" << pen_x << ", " << pen_y << ")";
    *result = rig.tank.screen();
  }
  EXPECT_NE(0, std::memcmp(from_start_up.pixels(), from_frame.pixels(), 1900u * 1080u * 4u));
}

// Passes below the surface still move the pen: it ends at the last pass's
// stroke 9 tip, (tip_x + 500, tip_y).
TEST(SeaGrass, PenEndsAtTheLastTip) {
  SceneryRig rig;
  std::vector<f32> draws(2000, below);
  draws.push_back(0.5f);   // row 1425
  draws.push_back(0.25f);  // column 474.75, stored 475
  rig.script(draws);
  rig.tank.screen().set_pen(1744, 1075);
  draw_sea_grass(rig.tank);
  EXPECT_DOUBLE_EQ(rig.tank.screen().pen_x(), 975.0);
  EXPECT_DOUBLE_EQ(rig.tank.screen().pen_y(), 1425.0);
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1900; ++x) ASSERT_EQ(rig.tank.screen().pixel(x, y), 0u) << x << ", " << y;
}

// ----------------------------------------------------------------- bubbles

TEST(Bubbles, CircleAndHighlight) {
  SceneryRig rig(40, 40);
  clear_the_scene(rig.tank);
  rig.tank.stream_set_1[1] = {10, 10, 0};
  rig.tank.stream_set_3[8] = {25, 25, 1};
  draw_bubbles(rig.tank);
  struct Spot {
    int x, y;
    uint32_t color;
    const char* what;
  };
  const Spot spots[] = {
      // Radius 1: the circle's four side pixels; the highlight (half-axes 1
      // and 0.5) covers the left one, its radius line the centre.
      {11, 10, cyan, "radius 1, angle 0"},
      {10, 11, cyan, "radius 1, bottom"},
      {9, 10, white, "radius 1, highlight at pi"},
      {10, 10, white, "radius 1, centre"},
      // Radius 8: the highlight's top lies 4 rows up, its radius line ends
      // toward the lower left at (-4, 3); the arc starts at 1 radian, so
      // angle 0 and the bottom stay cyan.
      {33, 25, cyan, "radius 8, angle 0"},
      {25, 33, cyan, "radius 8, bottom"},
      {25, 17, cyan, "radius 8, top"},
      {17, 25, white, "radius 8, highlight at pi"},
      {25, 21, white, "radius 8, highlight top"},
      {25, 29, 0u, "radius 8, no highlight below"},
      {25, 25, white, "radius 8, centre"},
      {21, 28, white, "radius 8, end of the radius line"},
  };
  for (const Spot& s : spots) EXPECT_EQ(rig.at(s.x, s.y), hex(s.color)) << s.what;
  // The pen ends at the centre of stream_set_3's last bubble.
  EXPECT_DOUBLE_EQ(rig.tank.screen().pen_x(), -1000.0);
}

// Bubbles never placed sit at (0, 0): a quarter of each circle shows in
// the corner. Of the highlights only the radius lines reach it: the centre,
// and bubble 2's line, which runs one pixel straight down over bubble 1.
TEST(Bubbles, UnplacedBubblesShowAQuarterInTheCorner) {
  SceneryRig rig(30, 30);
  clear_the_scene(rig.tank);
  for (BubbleRecord& b : rig.tank.stream_set_2) b = {0, 0, 0};
  draw_bubbles(rig.tank);
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(rig.at(k, 0), hex(cyan)) << k;
  for (int k = 2; k <= 20; ++k) EXPECT_EQ(rig.at(0, k), hex(cyan)) << k;
  EXPECT_EQ(rig.at(21, 0), hex(0));
  EXPECT_EQ(rig.at(0, 21), hex(0));
  EXPECT_EQ(pixels_of(rig.tank.screen(), white), (PixelSet{{0, 0}, {0, 1}}));
}

// ----------------------------------------------------------------- lines and lures

// The grass's 2002 draws put it below the surface; the worm's six follow.
struct LureRig : SceneryRig {
  LureRig(int width, int height, std::vector<f32> worm_draws = {}) : SceneryRig(width, height) {
    clear_the_scene(tank);
    std::vector<f32> draws(2002, below);
    draws.insert(draws.end(), worm_draws.begin(), worm_draws.end());
    script(draws, 0.0f);
  }
  int count(uint32_t color) const {
    const Surface& s = tank.platform.screen();
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) n += s.pixel(x, y) == color;
    return n;
  }
};

// Blue first, then green; r x 256 rounds ties to even, and 256 packs as 255.
const std::vector<f32> worm_draws = {511.0f / 512, 0.5f, 254.5f / 256, 0.125f, 0.0f, 1.5f / 256};
constexpr uint32_t ring_2 = rgb(0, 128, 255);
constexpr uint32_t ring_5 = rgb(0, 32, 254);
constexpr uint32_t ring_8 = rgb(0, 2, 0);

TEST(Worm, HangsLeftOfAHookMovingRight) {
  LureRig rig(100, 40, worm_draws);
  rig.tank.hook_1[1] = {60, 20, 1, 1};
  background_draw(rig.tank);
  EXPECT_EQ(rig.draws, 2008);
  EXPECT_EQ(rig.at(60, 0), hex(white));
  EXPECT_EQ(rig.at(60, 10), hex(white));
  EXPECT_EQ(rig.at(20, 20), hex(worm_green));  // ring 1, radius 20 around x - 20
  EXPECT_EQ(rig.at(21, 20), hex(ring_2));      // radius 19
  EXPECT_EQ(rig.at(24, 20), hex(worm_green));  // ring 3, radius 16
  EXPECT_EQ(rig.at(28, 20), hex(ring_5));      // radius 12
  EXPECT_EQ(rig.at(34, 20), hex(ring_8));      // radius 6
  EXPECT_EQ(rig.at(40, 14), hex(worm_green));  // ring 1's top: half-axis 6
}

// The worm on the right is no mirror image: rings 2 and 3 both have radius
// 18, and ring 3 covers ring 2's ends.
TEST(Worm, HangsRightOfAHookMovingLeft) {
  LureRig rig(100, 40, worm_draws);
  rig.tank.hook_1[1] = {20, 20, 0, 1};
  background_draw(rig.tank);
  EXPECT_EQ(rig.at(20, 10), hex(white));
  EXPECT_EQ(rig.at(60, 20), hex(worm_green));  // ring 1, radius 20 around x + 20
  EXPECT_EQ(rig.at(59, 20), hex(0));           // no ring of radius 19
  EXPECT_EQ(rig.at(58, 20), hex(worm_green));  // ring 3 over ring 2
  EXPECT_EQ(rig.at(52, 20), hex(ring_5));
  EXPECT_EQ(rig.at(46, 20), hex(ring_8));
  EXPECT_GT(rig.count(ring_2), 0);
}

TEST(Lures, RedCirclesOfHook2) {
  LureRig rig(40, 60);
  rig.tank.hook_2[1] = {20, 40, 0, 0};
  background_draw(rig.tank);
  EXPECT_EQ(rig.at(20, 0), hex(white));
  EXPECT_EQ(rig.at(20, 24), hex(white));  // above the largest circle
  EXPECT_EQ(rig.at(20, 25), hex(red));
  EXPECT_EQ(rig.at(20, 40), hex(white));  // the line's end, inside every circle
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(rig.at(20 + k, 40), hex(red)) << k;
  EXPECT_EQ(rig.at(36, 40), hex(0));
}

TEST(Lures, BrownTriangleOfHook3) {
  LureRig rig(80, 80);
  rig.tank.hook_3[1] = {10, 60, 0, 0};
  background_draw(rig.tank);
  EXPECT_EQ(rig.at(20, 0), hex(white));    // the line starts 10 to the right
  EXPECT_EQ(rig.at(60, 60), hex(brown));   // the base's far corner
  EXPECT_EQ(rig.at(26, 10), hex(brown));   // the apex
  EXPECT_EQ(rig.at(10, 64), hex(brown));   // the third side ends 4 rows below
  EXPECT_EQ(rig.at(14, 56), hex(ochre));   // the fill's start
  EXPECT_EQ(rig.at(30, 50), hex(ochre));
  EXPECT_EQ(rig.at(55, 30), hex(0));       // outside the triangle
  EXPECT_EQ(rig.at(30, 62), hex(0));       // below the base
}

// Two passes of the dash pattern: down from row -1 and back up from the hook.
TEST(Lures, DottedLineOfHook4) {
  struct Case {
    int16_t y;
    std::set<int> rows;
  };
  const Case cases[] = {
      {100, {7, 12, 23, 28, 39, 44, 55, 60, 71, 76, 87, 92}},
      {101, {7, 12, 23, 28, 39, 44, 55, 60, 71, 76, 87, 92, 93, 88, 77, 72, 61, 56, 45, 40, 29, 24, 13, 8}},
  };
  for (const Case& c : cases) {
    LureRig rig(20, 120);
    rig.tank.hook_4[1] = {10, c.y, 0, 0};
    background_draw(rig.tank);
    std::set<int> rows;
    for (int y = 0; y < 120; ++y) {
      if (rig.tank.screen().pixel(10, y) == grey) rows.insert(y);
    }
    EXPECT_EQ(rows, c.rows) << c.y;
    EXPECT_EQ(rig.count(grey), int(c.rows.size())) << c.y;
    EXPECT_EQ(rig.at(14, c.y), hex(dark_red)) << c.y;  // radius 3.5
    EXPECT_EQ(rig.at(11, c.y), hex(dark_red)) << c.y;  // radius 1
  }
}

// The fill starts at (x + 4, y - 1.5) rounded ties to even: row y - 2 for an
// even y, y - 1 for an odd one. A yellow pixel on row y - 2 shows which.
TEST(Lures, YellowTriangleOfHook5FillsFromTheRoundedRow) {
  for (int16_t y : {40, 41}) {
    LureRig rig(40, 60);
    rig.tank.hook_5[1] = {10, y, 0, 0};
    rig.tank.screen().set_pixel(14, y - 2, yellow);
    background_draw(rig.tank);
    EXPECT_EQ(rig.at(22, y), hex(yellow)) << y;
    EXPECT_EQ(rig.at(14, y - 8), hex(yellow)) << y;
    EXPECT_EQ(rig.at(10, y - 1), hex(yellow)) << y;
    EXPECT_EQ(rig.at(16, y - 3), hex(y % 2 == 0 ? 0u : olive)) << y;
    EXPECT_GT(rig.count(grey), 0) << y;
    EXPECT_DOUBLE_EQ(rig.tank.screen().pen_x(), 14.0);
    EXPECT_DOUBLE_EQ(rig.tank.screen().pen_y(), y - 1.5);
  }
}

// Hooks at row -1 or above: no line shows, only what hangs below the hook.
TEST(Lures, HooksAboveTheTopShowOnlyWhatHangsBelow) {
  LureRig rig(400, 40, worm_draws);
  Tank& t = rig.tank;
  t.hook_1[1] = {40, -1, 0, 0};
  t.hook_2[1] = {120, -5, 0, 0};
  t.hook_3[1] = {200, -1, 0, 0};
  t.hook_4[1] = {280, -1, 0, 0};
  t.hook_5[1] = {360, -1, 0, 0};
  background_draw(t);
  EXPECT_EQ(rig.count(white), 0);
  EXPECT_EQ(rig.count(grey), 0);
  EXPECT_EQ(rig.count(yellow), 0);
  EXPECT_EQ(rig.count(olive), 0);
  EXPECT_EQ(rig.at(60, 5), hex(worm_green));  // ring 1's bottom, 6 rows below
  EXPECT_EQ(rig.at(120, 10), hex(red));       // radius 15 below y = -5
  EXPECT_EQ(rig.at(200, 3), hex(brown));      // the third side's end
  EXPECT_EQ(rig.at(280, 2), hex(dark_red));   // radius 3.5
  EXPECT_EQ(rig.at(60, 7), hex(0));
}

}  // namespace
}  // namespace brinelume::test
