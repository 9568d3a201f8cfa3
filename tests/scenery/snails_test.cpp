// The snails' crawl as rule tables: one snail with its position and codes
// and the random values it is given, and where one call leaves it. Every
// other snail of the set is made inert (codes that select no move), so the
// call's draws are that snail's alone.
#include <ostream>

#include "scenery/scenery.h"
#include "scenery_rig.h"

namespace brinelume::test {
namespace {

struct Snail {
  int16_t x, y, hdir, vdir;
  bool operator==(const Snail&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Snail& s) {
  return out << "(" << s.x << ", " << s.y << ") hdir " << s.hdir << " vdir " << s.vdir;
}
Snail of(const SnailRecord& r) { return {r.x, r.y, r.hdir, r.vdir}; }
void put(SnailRecord& r, Snail s) { r = {s.x, s.y, s.hdir, s.vdir}; }

struct Case {
  const char* name;
  int16_t element;
  Snail before;
  std::vector<f32> draws;
  Snail after;
};
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// The largest random value: 2.5 times it narrows to a tie 2.5 px from the start.
constexpr f32 top = 1.0f - 0x1p-24f;

// ----------------------------------------------------------------- glass

// Codes of snail_set_1: hdir 0 left, 1 right; vdir 0 down, 1 up; 3 none.
// Groups: 60-62 down 1.8 up 1.2 left 1.8 right 1.6; 63-65 down 1.6 up 1.1
// left and right 1.6; 66-68 down 2.8 up 2.2 left and right 2.4.
const Case glass_cases[] = {
    {"LeftDescentDownOnePixel", 60, {45, 500, 3, 0}, {0.5f}, {45, 501, 3, 0}},
    {"LeftClimbUp", 63, {45, 500, 3, 1}, {0.9f}, {45, 499, 3, 1}},
    {"SmallUpFactorNeverTwoPixels", 63, {45, 500, 3, 1}, {top}, {45, 499, 3, 1}},
    {"GroupThreeDownThreePixels", 66, {45, 500, 3, 0}, {0.95f}, {45, 503, 3, 0}},
    {"FloorLeftStepsToCornerAndClimbs", 60, {46, 1055, 0, 3}, {0.9f}, {45, 1055, 3, 1}},
    {"FloorLeftReachesCornerExactly", 60, {46, 1055, 0, 3}, {0.5f}, {45, 1055, 3, 1}},
    {"FloorRightOvershootsAndClimbsAt1861", 60, {1859, 1055, 1, 3}, {0.95f}, {1861, 1055, 3, 1}},
    {"FloorRightShortOfTheGlass", 61, {1858, 1055, 1, 3}, {0.5f}, {1859, 1055, 1, 3}},
    {"LeftDescentAt1054GoesOntoTheFloor", 60, {45, 1053, 3, 0}, {0.5f}, {46, 1055, 1, 3}},
    {"LeftDescentStartingLowGoesOntoTheFloor", 60, {45, 1900, 3, 0}, {0.0f}, {46, 1055, 1, 3}},
    {"RightDescentAt1055KeepsDescending", 62, {1860, 1054, 3, 0}, {0.5f}, {1860, 1055, 3, 0}},
    {"RightDescentAt1056GoesOntoTheFloor", 62, {1860, 1055, 3, 0}, {0.6f}, {1859, 1055, 0, 3}},
    {"LeftClimbEndsAtTen", 60, {45, 11, 3, 1}, {0.5f}, {45, 10, 3, 0}},
    {"LeftClimbEndsAtNineWithTwoPixels", 66, {45, 11, 3, 1}, {0.95f}, {45, 9, 3, 0}},
    {"RightClimbGoesOnAtTen", 68, {1860, 11, 3, 1}, {0.5f}, {1860, 10, 3, 1}},
    {"RightClimbEndsAtEight", 68, {1860, 10, 3, 1}, {0.95f}, {1860, 8, 3, 0}},
    {"FloorLaneIgnoresTheRightGlass", 67, {1900, 1051, 1, 3}, {0.5f}, {1901, 1051, 1, 3}},
    {"FloorLaneIgnoresTheLeftGlass", 64, {40, 1052, 1, 3}, {0.0f}, {40, 1052, 1, 3}},
    {"FloorLaneWrapsThrough16Bits", 61, {32767, 1052, 1, 3}, {0.5f}, {-32768, 1052, 1, 3}},
    {"StillSnailDrawsNothing", 64, {300, 1052, 2, 3}, {}, {300, 1052, 2, 3}},
    // 1.6 x 5/16 is half a pixel: even from an odd y, staying from an even one.
    {"HalfPixelTieFromOddY", 63, {45, 501, 3, 0}, {0.3125f}, {45, 502, 3, 0}},
    {"HalfPixelTieFromEvenY", 63, {45, 500, 3, 0}, {0.3125f}, {45, 500, 3, 0}},
    // 1.8 x r is 1.5000020 in double and goes to 47; with 1.8 in single it
    // would stay below 1.5 and end on 46.
    {"StepFormedInDouble", 60, {45, 45, 3, 0}, {13981032.0f / 16777216.0f}, {45, 47, 3, 0}},
};

class GlassSnail : public ::testing::TestWithParam<Case> {};

TEST_P(GlassSnail, OneCall) {
  const Case& c = GetParam();
  SceneryRig rig(8, 8);
  Tank& t = rig.tank;
  for (int16_t i = 60; i <= 68; ++i) put(t.snail_set_1[i], {1000, 500, 2, 3});
  put(t.snail_set_1[c.element], c.before);
  rig.script(c.draws);
  snail_move(t);
  EXPECT_EQ(of(t.snail_set_1[c.element]), c.after);
  EXPECT_EQ(rig.draws, int(c.draws.size()));
  EXPECT_EQ(t.snail_index, 69);
}

INSTANTIATE_TEST_SUITE_P(Rules, GlassSnail, ::testing::ValuesIn(glass_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Draws are taken in element order, one per moving snail; elements 1 to 59
// are no snails of this set and keep their values.
TEST(GlassSnails, OneDrawPerMovingSnailInElementOrder) {
  SceneryRig rig(8, 8);
  Tank& t = rig.tank;
  for (int16_t i = 60; i <= 68; ++i) put(t.snail_set_1[i], {45, 500, 3, 0});
  put(t.snail_set_1[64], {300, 1052, 2, 3});
  put(t.snail_set_1[30], {7, 8, 1, 0});
  rig.script({0.99f, 0, 0, 0, 0, 0, 0, 0.99f});
  snail_move(t);
  EXPECT_EQ(rig.draws, 8);
  EXPECT_EQ(t.snail_set_1[60].y, 502);  // 1.8 x 0.99
  for (int16_t i : {61, 62, 63, 65, 66, 67}) EXPECT_EQ(t.snail_set_1[i].y, 500) << i;
  EXPECT_EQ(t.snail_set_1[68].y, 503);  // 2.8 x 0.99
  EXPECT_EQ(of(t.snail_set_1[64]), (Snail{300, 1052, 2, 3}));
  EXPECT_EQ(of(t.snail_set_1[30]), (Snail{7, 8, 1, 0}));
}

// ----------------------------------------------------------------- floor and stems

// Codes of snail_set_2: hdir 1 left, 2 right; vdir 1 down, 2 up; 3 none.
// Down 1.8, up 1.4, sideways 2.5. A second draw is a stem exit's: below 0.5
// sends the snail left (hdir 1), else right (hdir 2).
const Case stem_cases[] = {
    {"Lane1051ClimbsTheStemAt1625", 20, {1627, 1051, 1, 3}, {0.8f}, {1625, 1050, 3, 2}},
    {"Lane1052ClimbsTheStemAt1625", 20, {1623, 1052, 2, 3}, {0.8f}, {1625, 1050, 3, 2}},
    {"Lane1052ShortOfTheStemAt1625", 20, {1623, 1052, 2, 3}, {0.3f}, {1624, 1052, 2, 3}},
    {"TopOfTheStemAt1625", 20, {1625, 711, 3, 2}, {0.9f}, {1625, 710, 3, 1}},
    {"TopAt1625WhateverTheDirection", 20, {1625, 700, 2, 3}, {0.0f}, {1625, 700, 3, 1}},
    {"FootOfTheStemAt1625ToTheLeft", 20, {1625, 1048, 3, 1}, {0.5f, 0.3f}, {1624, 1050, 1, 3}},
    {"FootOfTheStemAt1625ToTheRight", 20, {1625, 1048, 3, 1}, {0.5f, 0.5f}, {1624, 1050, 2, 3}},
    {"Lane1050PassesTheStemAt1625", 20, {1624, 1050, 2, 3}, {0.3f}, {1625, 1050, 2, 3}},
    {"Lane1052ClimbsFromExactly275", 20, {274, 1052, 2, 3}, {0.3f}, {275, 1049, 3, 2}},
    {"Lane1052StepsOver275", 20, {274, 1052, 2, 3}, {0.7f}, {276, 1052, 2, 3}},
    {"Lane1050ClimbsTheStemAt275", 20, {277, 1050, 1, 3}, {0.8f}, {275, 1049, 3, 2}},
    {"Lane1050PastTheStemAt275Climbs", 20, {276, 1050, 1, 3}, {0.8f}, {275, 1049, 3, 2}},
    {"TopOfTheStemAt275", 20, {275, 731, 3, 2}, {0.9f}, {275, 730, 3, 1}},
    {"FootOfTheStemAt275", 20, {275, 1047, 3, 1}, {0.5f, 0.7f}, {276, 1052, 2, 3}},
    {"Lane1052PassesTheStemAt275", 20, {277, 1052, 1, 3}, {0.8f}, {275, 1052, 1, 3}},
    {"Lane1052ClimbsTheStemAt190", 20, {192, 1052, 1, 3}, {0.8f}, {190, 1048, 3, 2}},
    {"LeftStemExitClimbsAgain", 20, {189, 1052, 1, 3}, {0.0f}, {190, 1048, 3, 2}},
    {"TopOfTheStemAt190", 20, {190, 791, 3, 2}, {0.9f}, {190, 790, 3, 1}},
    {"FootOfTheStemAt190", 20, {190, 1047, 3, 1}, {0.5f, 0.2f}, {189, 1052, 1, 3}},
    {"PastTheLeftEdge", 20, {0, 1052, 2, 3}, {0.0f}, {1900, 1051, 1, 3}},
    {"AtTwoNoWrap", 20, {2, 1052, 2, 3}, {0.0f}, {2, 1052, 2, 3}},
    {"PastTheRightEdge", 20, {1899, 1050, 2, 3}, {0.8f}, {2, 1052, 2, 3}},
    {"At1900NoWrap", 20, {1900, 1050, 2, 3}, {0.0f}, {1900, 1050, 2, 3}},
    {"StartBeyondTheRightEdge", 21, {3000, 1052, 1, 3}, {0.5f}, {2, 1052, 2, 3}},
    // 2.5 x top narrows to a tie 2.5 px away: from an odd x it rounds 3 px.
    {"ThreePixelTieFromOddX", 20, {1001, 1052, 1, 3}, {top}, {998, 1052, 1, 3}},
    {"UndrawnElement17MovesToo", 17, {800, 1051, 1, 3}, {0.0f}, {1625, 1050, 3, 2}},
};

class StemSnail : public ::testing::TestWithParam<Case> {};

TEST_P(StemSnail, OneCall) {
  const Case& c = GetParam();
  SceneryRig rig(8, 8);
  Tank& t = rig.tank;
  for (int16_t i = 17; i <= 27; ++i) put(t.snail_set_2[i], {1000, 500, 3, 3});
  put(t.snail_set_2[c.element], c.before);
  rig.script(c.draws);
  snail_move_2(t);
  EXPECT_EQ(of(t.snail_set_2[c.element]), c.after);
  EXPECT_EQ(rig.draws, int(c.draws.size()));
  EXPECT_EQ(t.snail2_index, 28);
}

INSTANTIATE_TEST_SUITE_P(Rules, StemSnail, ::testing::ValuesIn(stem_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A stem exit's draw comes right after that snail's move, before the next
// snail's move.
TEST(StemSnails, ExitDrawFollowsItsOwnMove) {
  SceneryRig rig(8, 8);
  Tank& t = rig.tank;
  for (int16_t i = 17; i <= 27; ++i) put(t.snail_set_2[i], {1000, 1052, 2, 3});
  put(t.snail_set_2[17], {1625, 1048, 3, 1});
  rig.script({0.5f, 0.7f, 0.1f}, 0.0f);
  snail_move_2(t);
  EXPECT_EQ(rig.draws, 12);
  EXPECT_EQ(of(t.snail_set_2[17]), (Snail{1624, 1050, 2, 3}));
  EXPECT_EQ(of(t.snail_set_2[18]), (Snail{1000, 1052, 2, 3}));
}

}  // namespace
}  // namespace brinelume::test
