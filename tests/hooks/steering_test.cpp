// Fish steered by the hooks and by other fish. Each case places the three
// hooks (and fish 1 of kind 5 with hook 1, so that hook 1 stays put unless
// the case is about it) and one fish, runs steer_by_hooks once and looks at
// that fish; where a fish is in several groups the other hooks are placed
// where they leave it alone, or the case follows it through each in turn.
#include <ostream>

#include "hooks_rig.h"

namespace brinelume::test {
namespace {

struct SteerCase {
  const char* name;
  Spot hook_1, hook_2, hook_3;
  int kind, index;
  Fish start, end;
};

void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class SteerByHooks : public HooksTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteerByHooks, MovesTheFish) {
  const SteerCase& c = GetParam();
  place_hook(1, {c.hook_1.x, c.hook_1.y, 0});
  place_hook(2, {c.hook_2.x, c.hook_2.y, 0});
  place_hook(3, {c.hook_3.x, c.hook_3.y, 0});
  place_fish(5, 1, {c.hook_1.x, c.hook_1.y, 0});
  place_fish(c.kind, c.index, c.start);
  script({});
  steer_by_hooks(t);
  EXPECT_EQ(fish_at(c.kind, c.index), c.end);
  EXPECT_EQ(hook_at(1), (Hook{c.hook_1.x, c.hook_1.y, 0}));
}

constexpr Spot mid = {1000, 500};
constexpr Spot off_right = {2000, 0};  // kind 3 left of it at x <= 0 is left alone by hook 1
constexpr Spot deep_left = {0, 1070};  // no fish of kind 6 above y 1068 is pulled by hook 3

INSTANTIATE_TEST_SUITE_P(
    Groups, SteerByHooks,
    ::testing::Values(
        // Kind 1, fish 1 to 10, toward hook 3: right 4 from the left, up by y - 0.5 from below.
        SteerCase{"Kind1ByHook3LeftAndBelow", mid, mid, mid, 1, 1, {900, 601, 0}, {904, 600, 0}},
        SteerCase{"Kind1ByHook3EvenYStays", mid, mid, mid, 1, 10, {900, 600, 0}, {904, 600, 0}},
        SteerCase{"Kind1ByHook3RightAndAbove", mid, mid, mid, 1, 5, {1100, 400, 0}, {1100, 400, 0}},
        SteerCase{"Kind1ByHook3Level", mid, mid, mid, 1, 5, {1000, 500, 0}, {1000, 500, 0}},
        SteerCase{"Kind1ByHook3At5From11", mid, mid, {1000, 5}, 1, 5, {1000, 11, 0}, {1000, 10, 0}},
        SteerCase{"Kind1ByHook3At5From10", mid, mid, {1000, 5}, 1, 5, {1000, 10, 0}, {1000, 10, 0}},
        SteerCase{"Kind1ByHook3AboveTheTop", mid, mid, {1000, -300}, 1, 5, {1000, -5, 0}, {1000, -6, 0}},
        SteerCase{"Kind1Fish11InNoGroup", mid, mid, mid, 1, 11, {900, 601, 0}, {900, 601, 0}},
        // Kind 1, fish 12 to 25, toward hook 1: right 2.
        SteerCase{"Kind1ByHook1First", mid, mid, mid, 1, 12, {900, 601, 0}, {902, 600, 0}},
        SteerCase{"Kind1ByHook1Last", mid, mid, mid, 1, 25, {900, 603, 0}, {902, 602, 0}},
        SteerCase{"Kind1Fish26InNoGroup", mid, mid, mid, 1, 26, {900, 603, 0}, {900, 603, 0}},
        // Kind 3, fish 1 to 12, by hook 2: left 4 from the left, 1 toward its level.
        SteerCase{"Kind3ByHook2Below", off_right, {0, 500}, mid, 3, 1, {-100, 600, 0}, {-104, 599, 0}},
        SteerCase{"Kind3ByHook2Above", off_right, {0, 500}, mid, 3, 12, {-100, 400, 0}, {-104, 401, 0}},
        SteerCase{"Kind3Fish13NotByHook2", off_right, {0, 500}, mid, 3, 13, {-100, 400, 0}, {-100, 400, 0}},
        // Kind 6, fish 5 to 15, by hook 1: left 4 from the left, 1 toward its level.
        SteerCase{"Kind6ByHook1Below", mid, mid, mid, 6, 11, {900, 600, 0}, {896, 599, 0}},
        SteerCase{"Kind6ByHook1Above", mid, mid, mid, 6, 15, {900, 400, 0}, {896, 401, 0}},
        SteerCase{"Kind6ByHook1FromTheRight", mid, mid, mid, 6, 6, {1100, 400, 0}, {1100, 401, 0}},
        SteerCase{"Kind6Fish16InNoGroup", mid, mid, mid, 6, 16, {900, 600, 0}, {900, 600, 0}},
        // Fish 5: 4 left and 1 up by hook 1, then 3 right by hook 3.
        SteerCase{"Kind6Fish5ByHook1ThenHook3", mid, mid, mid, 6, 5, {900, 600, 0}, {899, 599, 0}},
        // Kind 6, fish 1 to 4, by hook 1: right 6 from the right, up 2 or down 1.
        SteerCase{"Kind6ByHook1RightAndBelow", mid, {0, 598}, deep_left, 6, 1, {1100, 600, 0}, {1106, 598, 0}},
        SteerCase{"Kind6ByHook1RightAndAbove", mid, {0, 401}, deep_left, 6, 4, {1100, 400, 0}, {1106, 401, 0}},
        SteerCase{"Kind6ByHook1LeftAndBelow", mid, {0, 598}, deep_left, 6, 1, {900, 600, 0}, {900, 598, 0}},
        // Kind 6, fish 1 to 3, by hook 2: right 2 from the left, 2 toward its level.
        SteerCase{"Kind6ByHook2Below", {2000, 600}, mid, deep_left, 6, 2, {900, 600, 0}, {902, 598, 0}},
        SteerCase{"Kind6ByHook2Above", {2000, 400}, mid, deep_left, 6, 3, {900, 400, 0}, {902, 402, 0}},
        // Fish 2 by hooks 1, 2 and 3 in turn: +6 and -2, -2, then 3 back toward hook 3.
        SteerCase{"Kind6Fish2ByAllThreeHooks", mid, mid, mid, 6, 2, {1100, 600, 0}, {1103, 596, 0}},
        // Kind 6, fish 7 to 10, by hook 3 in the water, else by (0, 0).
        SteerCase{"Kind6ByHook3InTheWater", {-5000, 500}, mid, {1000, 700}, 6, 10, {900, 500, 0}, {902, 502, 0}},
        SteerCase{"Kind6ByTheCornerRight", {-5000, 500}, mid, {1000, -300}, 6, 7, {100, 500, 0}, {100, 498, 0}},
        SteerCase{"Kind6ByTheCornerLeft", {-5000, 500}, mid, {1000, -300}, 6, 8, {-40, 500, 0}, {-38, 498, 0}},
        SteerCase{"Kind6ByTheCornerAtY0", {-5000, 500}, mid, {1000, 0}, 6, 9, {100, 500, 0}, {100, 498, 0}},
        // Kind 3 by hook 1 (hook 2 on the fish, so that it leaves it alone).
        SteerCase{"Kind3Fish1LeftOfHook1", {900, 400}, {800, 600}, mid, 3, 1, {800, 600, 0}, {797, 603, 0}},
        SteerCase{"Kind3Fish6RightBelowEven", {900, 400}, {1000, 600}, mid, 3, 6, {1000, 600, 0}, {997, 600, 0}},
        SteerCase{"Kind3Fish6RightBelowOdd", {900, 400}, {1000, 601}, mid, 3, 6, {1000, 601, 0}, {997, 600, 0}},
        SteerCase{"Kind3Fish6RightAbove", {900, 400}, {1000, 300}, mid, 3, 6, {1000, 300, 0}, {997, 303, 0}},
        SteerCase{"Kind3Fish7DownFromEven", {900, 400}, {800, 600}, mid, 3, 7, {800, 600, 0}, {797, 602, 0}},
        SteerCase{"Kind3Fish12DownFromOdd", {900, 400}, {800, 601}, mid, 3, 12, {800, 601, 0}, {797, 604, 0}},
        SteerCase{"Kind3Fish13DownFromEven", {900, 400}, mid, mid, 3, 13, {800, 600, 1}, {798, 602, 1}},
        SteerCase{"Kind3Fish20DownFromOdd", {900, 400}, mid, mid, 3, 20, {800, 601, 1}, {798, 602, 1}},
        SteerCase{"Kind3Fish13SinksAtTheTop", {900, -300}, mid, mid, 3, 13, {800, 1, 1}, {798, 0, 0}},
        SteerCase{"Kind3Fish14BelowTheTop", {900, -300}, mid, mid, 3, 14, {800, 5, 1}, {798, 4, 1}},
        SteerCase{"Kind3LeftAtNegativeXHookAtY0", {900, 0}, mid, mid, 3, 15, {-10, 600, 1}, {-10, 600, 1}},
        // Kind 6, fish 1 to 5, by hook 3 (hook 1 level with the fish at x 0 leaves fish 5 alone).
        SteerCase{"Kind6Fish5TwoRightOfHook3", {0, 498}, mid, mid, 6, 5, {1002, 498, 0}, {1002, 498, 0}},
        SteerCase{"Kind6Fish5ThreeRightOfHook3", {0, 498}, mid, mid, 6, 5, {1003, 498, 0}, {1000, 498, 0}},
        SteerCase{"Kind6Fish5ThreeAboveHook3", {0, 497}, mid, mid, 6, 5, {1003, 497, 0}, {1003, 497, 0}},
        SteerCase{"Kind6Fish5LeftBelowHook3", {0, 600}, mid, mid, 6, 5, {998, 600, 0}, {1001, 600, 0}}));

// Hook 1 follows fish 1 of kind 5: one pixel on each axis, upward only while
// deeper than y 360; its hdir tells the side of its last step.
TEST_F(HooksTest, Hook1FollowsTheFirstFishOfKind5) {
  struct Case {
    Spot fish, hook;
    int16_t hdir;
    Spot end;
    int16_t end_hdir;
  };
  const Case cases[] = {
      {{500, 200}, {520, 361}, 1, {519, 360}, 0},
      {{500, 200}, {520, 360}, 1, {519, 360}, 0},
      {{600, 900}, {520, 361}, 0, {521, 362}, 1},
      {{500, 361}, {500, 361}, 1, {500, 361}, 1},
      {{500, 361}, {500, 361}, 0, {500, 361}, 0},
      {{-900, -700}, {-3, -200}, 1, {-4, -200}, 0},
      {{10, 2000}, {5, -3000}, 0, {6, -2999}, 1},
  };
  for (const Case& c : cases) {
    place_fish(5, 1, {c.fish.x, c.fish.y, 0});
    place_hook(1, {c.hook.x, c.hook.y, 1});
    hook(1).hdir = c.hdir;
    script({});
    steer_by_hooks(t);
    EXPECT_EQ((Spot{hook(1).x, hook(1).y}), c.end);
    EXPECT_EQ(hook(1).hdir, c.end_hdir);
    EXPECT_EQ(hook(1).vdir, 1);
  }
}

// Fish 34 and fish 32 of kind 1 by hook 2, with every draw 0.5: + 10 + 20r
// is +20 and + 5 + 10r is +10; a draw only where a fish moves.
TEST_F(HooksTest, TwoForwardSwimmersByHook2) {
  struct Case {
    Spot hook;
    Fish fish_34, fish_32, end_34, end_32;
    size_t draws;
  };
  const Case cases[] = {
      {{600, -50}, {700, 0, 0}, {700, 0, 0}, {700, 0, 0}, {710, 0, 0}, 1},
      {{600, -50}, {500, 0, 0}, {100, 0, 0}, {520, 0, 3}, {110, 0, 0}, 2},
      {{600, 1}, {700, 0, 0}, {-100, 0, 0}, {700, 0, 0}, {-90, 0, 0}, 1},
      {{600, 100}, {700, 0, 0}, {700, 0, 0}, {710, 0, 0}, {720, 0, 3}, 2},
      {{600, 100}, {600, 0, 0}, {600, 0, 0}, {600, 0, 0}, {600, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    place_hook(2, {c.hook.x, c.hook.y, 0});
    place_fish(1, 34, c.fish_34);
    place_fish(1, 32, c.fish_32);
    script({});
    steer_by_hooks(t);
    EXPECT_EQ(fish_at(1, 34), c.end_34) << c.hook.y;
    EXPECT_EQ(fish_at(1, 32), c.end_32) << c.hook.y;
    EXPECT_EQ(drawn(), c.draws) << c.hook.y;
  }
}

// Fourteen draws in fish order, whatever the positions: kind 3 fish 1 to 7
// by fish 34 of kind 1, fish 14 of kind 1, kind 5 fish 5 to 10 by fish 8 of
// kind 6.
TEST_F(HooksTest, FishSteeredByOtherFish) {
  place_fish(1, 34, {500, 0, 0});
  const int16_t kind_3_x[] = {400, 600, 500, 400, 600, 400, 600};
  for (int i = 1; i <= 7; ++i) place_fish(3, i, {kind_3_x[i - 1], 0, 1});
  place_fish(1, 14, {-20, 0, 0});
  place_fish(6, 8, {500, 0, 0});
  const int16_t kind_5_x[] = {600, 400, 500, 600, 400, 600};
  for (int i = 5; i <= 10; ++i) place_fish(5, i, {kind_5_x[i - 5], 0, 1});
  script({largest_draw, largest_draw, largest_draw, 0.0f, 0.0f, 0.5f, 0.5f,  // kind 3
          largest_draw,                                                      // fish 14
          largest_draw, largest_draw, 0.0f, 0.0f, 0.5f, 0.5f},               // kind 5
         -1.0f);
  steer_by_fish(t);
  EXPECT_EQ(drawn(), 14u);
  // x + 1 - 5.3r left of fish 34, x + 1 - 4.4r elsewhere; 401 - 2.65 and 601 - 2.2.
  const int16_t kind_3_end[] = {396, 597, 497, 401, 601, 398, 599};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(fish_at(3, i), (Fish{kind_3_end[i - 1], 0, 3})) << "kind 3 fish " << i;
  EXPECT_EQ(fish_at(1, 14), (Fish{-13, 0, 0}));
  // x + 2 - 5r right of fish 8, x + 2 + 4r elsewhere; 402 + 2 and 602 - 2.5 (a tie, to even).
  const int16_t kind_5_end[] = {597, 406, 502, 602, 404, 600};
  for (int i = 5; i <= 10; ++i) EXPECT_EQ(fish_at(5, i), (Fish{kind_5_end[i - 5], 0, 1})) << "kind 5 fish " << i;
}

}  // namespace
}  // namespace brinelume::test
