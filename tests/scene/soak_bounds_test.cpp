// The soak's bounds checker on hand-set tank states: a coordinate outside
// its range is a finding that names it, a settling one only counts once it
// has come inside, and the elements that hooks carry are left out.
#include "scene_rig.h"
#include "tools/soak_bounds.h"

namespace brinelume::test {
namespace {

using soak::Checker;
using soak::Finding;

struct SoakChecker : ::testing::Test {
  HeadlessBackend backend;
  Platform platform{backend, "/nonexistent"};
  Tank t{platform};
  Checker checker;
  std::vector<Finding> findings;

  // A state every row accepts: the clock in the middle, the bubbles risen,
  // the snails on their glass and stems.
  void SetUp() override {
    t.clock_x = 900;
    t.clock_y = 500;
    t.hook_1[1].x = 900;
    for (int i = 1; i <= 20; ++i) t.stream_set_1[i].y = t.stream_set_2[i].y = t.stream_set_3[i].y = 500;
    for (int i = 60; i <= 68; ++i) t.snail_set_1[i] = {45, 500, 3, 0};
    for (int i = 17; i <= 27; ++i) t.snail_set_2[i] = {1000, 1052, 2, 3};
  }
  std::vector<std::string> check(int frame) {
    findings.clear();
    checker.check(t, frame, findings);
    std::vector<std::string> texts;
    for (const Finding& f : findings) texts.push_back(f.text);
    return texts;
  }
};

TEST_F(SoakChecker, AStateInsideEveryRangeGivesNoFinding) { EXPECT_TRUE(check(1).empty()); }

TEST_F(SoakChecker, ACoordinateOutsideItsRangeIsNamedWithItsValue) {
  check(1);
  t.hook_1[1].x = 0;  // the edge guard keeps it within 1..1898
  t.fish_set_2[5].y = 1089;
  const std::vector<std::string> texts = check(2);
  EXPECT_EQ(texts, (std::vector<std::string>{"fish_set_2[5].y = 1089, outside -8..1088", "hook_1[1].x = 0, outside 1..1898"}));
  EXPECT_EQ(findings[0].frame, 2);
}

TEST_F(SoakChecker, ASettlingCoordinateCountsOnlyOnceInside) {
  t.clock_x = 1850;  // a start beyond the turn walks in
  check(1);
  EXPECT_TRUE(check(1).empty());
  t.clock_x = 1809;
  EXPECT_TRUE(check(2).empty());
  t.clock_x = 1810;
  EXPECT_EQ(check(3), (std::vector<std::string>{"clock_x = 1810, outside 90..1809 after coming inside"}));
}

TEST_F(SoakChecker, CarriedFishAndWrappingSnailsAreLeftOut) {
  check(1);
  t.fish_set_5[4].y = -1200;   // on hook 4
  t.snail_set_1[61].x = -32000;  // a floor lane wraps
  t.snail_set_1[61].y = 1052;
  EXPECT_TRUE(check(2).empty());
  t.fish_set_5[3].y = -1200;
  EXPECT_EQ(check(3), (std::vector<std::string>{"fish_set_5[3].y = -1200, outside -3..1083"}));
}

}  // namespace
}  // namespace brinelume::test
