// Fish level with the clock pushed sideways: one fish per case against the
// clock at (1000, 500), at the edges of its kind's band on both sides; then
// the order of the kinds and the draws of a whole pass.
#include <cmath>
#include <ostream>
#include <vector>

#include "hooks_rig.h"

namespace brinelume::test {
namespace {

struct PushCase {
  const char* name;
  int kind;
  Spot start;
  std::vector<float> draws;
  int16_t end_x;
  size_t drawn;
};

void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class ClockPush : public HooksTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(ClockPush, PushesTheFish) {
  const PushCase& c = GetParam();
  t.clock_x = 1000;
  t.clock_y = 500;
  // Every other fish far below every band.
  for (int kind = 1; kind <= 9; ++kind) {
    for (FishRecord& f : fish_set(t, kind)) f.y = 5000;
  }
  const int index = 3;
  place_fish(c.kind, index, {c.start.x, c.start.y, 2});
  script(c.draws, -1.0f);
  keep_clear_of_clock(t);
  EXPECT_EQ(fish_at(c.kind, index), (Fish{c.end_x, c.start.y, 2}));
  EXPECT_EQ(drawn(), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, ClockPush,
    ::testing::Values(
        // Kinds 5, 6 and 7: band 100, 4 + 9.4r away on both sides.
        PushCase{"Kind5LeftOnTheLowerEdge", 5, {900, 600}, {0.0f}, 896, 1},
        PushCase{"Kind5RightOnTheUpperEdge", 5, {1100, 400}, {0.0f}, 1104, 1},
        PushCase{"Kind5BelowTheBand", 5, {900, 601}, {}, 900, 0},
        PushCase{"Kind5AboveTheBand", 5, {1100, 399}, {}, 1100, 0},
        PushCase{"Kind5OnTheClocksX", 5, {1000, 500}, {}, 1000, 0},
        PushCase{"Kind5LeftLargest", 5, {900, 500}, {largest_draw}, 887, 1},
        PushCase{"Kind6LeftHalf", 6, {900, 400}, {0.5f}, 891, 1},
        PushCase{"Kind6RightOnTheEdge", 6, {1001, 600}, {0.5f}, 1010, 1},
        PushCase{"Kind7Left", 7, {900, 500}, {0.0f}, 896, 1},
        PushCase{"Kind7RightLargest", 7, {1100, 500}, {largest_draw}, 1113, 1},
        // 900 - 8.5 and 901 - 8.5 are exact ties: the even x wins.
        PushCase{"Kind5TieFromEven", 5, {900, 500}, {0.478723406791687f}, 892, 1},
        PushCase{"Kind5TieFromOdd", 5, {901, 500}, {0.478723406791687f}, 892, 1},
        // Kind 1: band 50, toward larger x on both sides; carried across, it is pushed again.
        PushCase{"Kind1LeftOnTheLowerEdge", 1, {900, 550}, {0.0f}, 905, 1},
        PushCase{"Kind1LeftOnTheUpperEdge", 1, {900, 450}, {largest_draw}, 923, 1},
        PushCase{"Kind1BelowTheBand", 1, {900, 551}, {}, 900, 0},
        PushCase{"Kind1AboveTheBand", 1, {900, 449}, {}, 900, 0},
        PushCase{"Kind1RightAway", 1, {1100, 500}, {largest_draw}, 1117, 1},
        PushCase{"Kind1CarriedOntoTheClock", 1, {995, 520}, {0.0f}, 1000, 1},
        PushCase{"Kind1CarriedAcross", 1, {995, 520}, {0.1f, 0.0f}, 1007, 2},
        PushCase{"Kind1CarriedFarAcross", 1, {995, 520}, {largest_draw, largest_draw}, 1035, 2},
        // Kinds 3 and 4: toward smaller x on both sides; carried across, not pushed again.
        PushCase{"Kind3LeftOnTheLowerEdge", 3, {900, 580}, {0.0f}, 895, 1},
        PushCase{"Kind3BelowTheBand", 3, {900, 581}, {}, 900, 0},
        PushCase{"Kind3RightOnTheUpperEdge", 3, {1100, 420}, {0.0f}, 1095, 1},
        PushCase{"Kind3AboveTheBand", 3, {1100, 419}, {}, 1100, 0},
        PushCase{"Kind3CarriedAcross", 3, {1010, 500}, {largest_draw}, 989, 1},
        PushCase{"Kind4LeftLargest", 4, {900, 600}, {largest_draw}, 886, 1},
        PushCase{"Kind4RightLargest", 4, {1100, 400}, {largest_draw}, 1078, 1},
        PushCase{"Kind4BelowTheBand", 4, {1100, 601}, {}, 1100, 0},
        // Kind 9: band 150, 4 to 14 left, 4 to 15 right.
        PushCase{"Kind9LeftOnTheLowerEdge", 9, {900, 650}, {largest_draw}, 886, 1},
        PushCase{"Kind9RightOnTheUpperEdge", 9, {1100, 350}, {largest_draw}, 1115, 1},
        PushCase{"Kind9BelowTheBand", 9, {900, 651}, {}, 900, 0},
        // Kind 8: band 180, 5 + 9.4r left, 3 + 11.4r right.
        PushCase{"Kind8LeftOnTheLowerEdge", 8, {900, 680}, {0.0f}, 895, 1},
        PushCase{"Kind8RightOnTheUpperEdge", 8, {1100, 320}, {0.0f}, 1103, 1},
        PushCase{"Kind8AboveTheBand", 8, {1100, 319}, {}, 1100, 0},
        // Kind 2 is never pushed; no edge of the screen is tested.
        PushCase{"Kind2Never", 2, {900, 500}, {}, 900, 0},
        PushCase{"Kind5FarOffTheScreen", 5, {-20000, 500}, {0.0f}, -20004, 1}));

// One fish of each kind level with the clock, left of it: the draws go to
// the kinds in the order 5, 6, 1, 3, 4, 9, 7, 8, and in index order within
// a kind. A band that reaches past the 16-bit range is formed without wrap.
TEST_F(HooksTest, ClockPushOrderOfKinds) {
  t.clock_x = 1000;
  t.clock_y = 32700;
  for (int kind = 1; kind <= 9; ++kind) {
    for (FishRecord& f : fish_set(t, kind)) f.y = -32000;
    place_fish(kind, 2, {900, 32740, 0});
  }
  place_fish(5, 7, {1100, 32767, 0});
  // The k-th draw is k / 64, so each fish's step names the draw it got.
  std::vector<float> draws;
  for (int k = 0; k < 9; ++k) draws.push_back(k / 64.0f);
  script(draws, -1.0f);
  keep_clear_of_clock(t);
  EXPECT_EQ(drawn(), 9u);
  auto left_step = [](double a, double b, int k) { return int16_t(900 - std::nearbyint(a + b * (k / 64.0))); };
  EXPECT_EQ(fish_at(5, 2).x, left_step(4, 9.4, 0));
  EXPECT_EQ(fish_at(5, 7).x, int16_t(1100 + std::nearbyint(4 + 9.4 * (1 / 64.0))));
  EXPECT_EQ(fish_at(6, 2).x, left_step(4, 9.4, 2));
  EXPECT_EQ(fish_at(1, 2).x, int16_t(900 + std::nearbyint(5 + 17.8 * (3 / 64.0))));
  EXPECT_EQ(fish_at(3, 2).x, left_step(5, 7.8, 4));
  EXPECT_EQ(fish_at(4, 2).x, left_step(5, 8.8, 5));
  EXPECT_EQ(fish_at(9, 2).x, left_step(4, 10.4, 6));
  EXPECT_EQ(fish_at(7, 2).x, left_step(4, 9.4, 7));
  EXPECT_EQ(fish_at(8, 2).x, left_step(5, 9.4, 8));
  EXPECT_EQ(fish_at(2, 2).x, 900);
}

}  // namespace
}  // namespace brinelume::test
