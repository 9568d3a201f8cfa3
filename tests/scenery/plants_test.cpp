// The back and front plants on the whole screen (their bases lie on its
// bottom edge): fills and outlines at pixels the blades' corners fix, fills
// stopped by pixels of the border colour, later blades over earlier ones,
// and where each procedure leaves the pen.
#include "scenery/scenery.h"
#include "scenery_rig.h"

namespace brinelume::test {
namespace {

constexpr uint32_t water = rgb(20, 40, 96);
constexpr uint32_t dark_green = rgb(0, 61, 0);
constexpr uint32_t mid_green = rgb(0, 122, 0);

struct Spot {
  int x, y;
  uint32_t color;
  const char* what;
};

void expect_spots(const SceneryRig& rig, std::initializer_list<Spot> spots) {
  for (const Spot& s : spots) EXPECT_EQ(rig.at(s.x, s.y), hex(s.color)) << s.what << " at (" << s.x << ", " << s.y << ")";
}

TEST(BackPlants, FillsOutlinesAndOverlaps) {
  SceneryRig rig;
  rig.paint(water);
  rig.script({}, 0.5f);
  draw_plant(rig.tank);
  expect_spots(rig, {
      {1705, 1078, mid_green, "blade 1 fill start"},
      {1712, 1000, mid_green, "inside blade 1, above blade 8"},
      {1717, 824, dark_green, "blade 1 apex"},
      {1505, 1078, mid_green, "blade 2 fill start"},
      {1612, 925, dark_green, "blade 3 fill"},
      {1617, 789, mid_green, "blade 3 apex"},
      {1625, 890, dark_green, "blade 4 fill"},
      {1628, 678, mid_green, "blade 4 apex"},
      {1710, 900, water, "between blades 1 and 4"},
      {187, 824, dark_green, "blade 5 apex"},
      {177, 789, mid_green, "blade 6 apex"},
      {160, 1078, dark_green, "blade 6 fill"},
      // Blade 5's fill is blade 6's border colour: blade 6 cannot fill it.
      {175, 1078, mid_green, "blade 5 under blade 6"},
      {290, 1000, mid_green, "blade 7 fill"},
      {600, 765, mid_green, "blade 8 apex"},
      {950, 866, dark_green, "blade 8 fill"},
      {1100, 1000, water, "below blade 8's lean"},
      {1000, 800, water, "above blade 8"},
  });
  EXPECT_EQ(rig.draws, 0);
  EXPECT_DOUBLE_EQ(rig.tank.screen().pen_x(), 1650.0);
  EXPECT_DOUBLE_EQ(rig.tank.screen().pen_y(), 1063.0);
}

TEST(FrontPlants, FillsOverWhatTheFrameShows) {
  SceneryRig rig;
  rig.paint(water);
  rig.script({}, 0.5f);
  foreground(rig.tank);
  expect_spots(rig, {
      {410, 1078, rgb(111, 145, 5), "blade 1 fill start"},
      {274, 950, rgb(111, 145, 5), "blade 1 upper part"},
      {200, 879, mid_green, "blade 1 apex"},
      {630, 1000, rgb(0, 45, 5), "blade 2 fill"},
      {456, 678, mid_green, "blade 2 apex"},
      {1300, 910, rgb(0, 255, 0), "blade 3 fill"},
      {1600, 875, rgb(150, 150, 0), "blade 4 upper part"},
      {1744, 1075, rgb(150, 150, 0), "blade 4 last start"},
      {1500, 759, mid_green, "blade 4 apex"},
      {1000, 1000, water, "between blades 2 and 3"},
  });
  EXPECT_EQ(rig.draws, 0);
  EXPECT_DOUBLE_EQ(rig.tank.screen().pen_x(), 1744.0);
  EXPECT_DOUBLE_EQ(rig.tank.screen().pen_y(), 1075.0);
}

// A creature's pixels in the border colour split a blade: blade 1 has one
// start point, so its part above the split stays as it was; blade 4's later
// start points reach the part its first fill cannot.
TEST(FrontPlants, BorderColouredPixelsSplitABlade) {
  SceneryRig rig;
  rig.paint(water);
  Surface& s = rig.tank.screen();
  s.draw_line(300, 1000, 350, 1000, mid_green);
  s.draw_line(1600, 1000, 1760, 1000, mid_green);
  foreground(rig.tank);
  expect_spots(rig, {
      {368, 1040, rgb(111, 145, 5), "blade 1 below the split"},
      {274, 950, water, "blade 1 above the split"},
      {325, 1000, mid_green, "the split in blade 1"},
      {1700, 1040, rgb(150, 150, 0), "blade 4 below the split"},
      {1600, 875, rgb(150, 150, 0), "blade 4 above the split"},
      {1680, 1000, mid_green, "the split in blade 4"},
  });
}

}  // namespace
}  // namespace brinelume::test
