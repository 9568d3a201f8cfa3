// The hook cycle: one call of move_hook from a given state, with the two
// draws of the hook under test scripted and 0.5 for the other hooks; and a
// long run of move_hook alone on the real random source.
#include <array>
#include <map>
#include <ostream>
#include <utility>

#include "hooks_rig.h"
#include "platform/base/numeric.h"

namespace brinelume::test {
namespace {

// Values of vdir. Hooks 2 to 5 go from 0 to 3 to 1 and back to 0, while hook 1 turns straight from
// sinking to rising.
constexpr int16_t sinking = 0, rising = 1, waiting = 3;

// A start state, the two draws of the hook under test and the state expected after one call. Both
// timers are listed in each case because a call advances both, whichever hook is looked at.
struct CycleCase {
  const char* name;
  int hook;
  Hook start;
  int16_t timer_a, timer_b;
  float height_draw, second_draw;  // drop height, then new x or stop depth
  Hook end;
  int16_t timer_a_end, timer_b_end;
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class HookCycle : public HooksTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(HookCycle, OneCall) {
  const CycleCase& c = GetParam();
  place_hook(c.hook, c.start);
  t.hook_timer_a = c.timer_a;
  t.hook_timer_b = c.timer_b;
  std::vector<float> draws(10, 0.5f);
  // Draws come in pairs, hook by hook, so hook 3 takes slots 4 and 5. The second of a pair is the
  // new x if the hook drops in this call, and otherwise its stop depth.
  draws[2 * (c.hook - 1)] = c.height_draw;
  draws[2 * (c.hook - 1) + 1] = c.second_draw;
  // An eleventh draw would get -1, which the real source cannot give, and would also show in the
  // count below.
  script(draws, -1.0f);
  move_hook(t);
  EXPECT_EQ(hook_at(c.hook), c.end);
  EXPECT_EQ(t.hook_timer_a, c.timer_a_end);
  EXPECT_EQ(t.hook_timer_b, c.timer_b_end);
  EXPECT_EQ(drawn(), 10u);  // whether the hook drops or not
}

// Draw 0.25 gives hook 1 the drop height -1400; 0 gives each hook its
// smallest stop depth (350, 567, 850, 245, 245); 0.5 stays clear of both at
// the y used here.
INSTANTIATE_TEST_SUITE_P(
    Hook1, HookCycle,
    ::testing::Values(
        CycleCase{"DropsOnTheHeight", 1, {500, -1400, rising}, 0, 0, 0.25f, 0.5f, {950, -1400, sinking}, 1, 1},
        CycleCase{"OneBelowTheHeight", 1, {500, -1399, rising}, 0, 0, 0.25f, 0.0f, {500, -1399, rising}, 1, 1},
        // -2400 r = -600.3: the integer part is -601, so -1400 is below it.
        CycleCase{"HeightIsTheIntegerPart", 1, {500, -1400, rising}, 0, 0, 0.250125f, 0.0f, {500, -1400, rising}, 1, 1},
        CycleCase{"RisingOnTheDepthNotMoved", 1, {500, 350, sinking}, 0, 0, 0.5f, 0.0f, {500, 350, rising}, 1, 1},
        CycleCase{"OneAboveTheDepth", 1, {500, 349, sinking}, 0, 0, 0.5f, 0.0f, {500, 349, sinking}, 1, 1},
        // 350 + 840 r = 560.75 is rounded to 561, not cut to 560.
        CycleCase{"DepthIsRounded", 1, {500, 560, sinking}, 0, 0, 0.5f, 0.2508928f, {500, 560, sinking}, 1, 1},
        CycleCase{"OnTheRoundedDepth", 1, {500, 561, sinking}, 0, 0, 0.5f, 0.2508928f, {500, 561, rising}, 1, 1},
        CycleCase{"DeepestDepth", 1, {500, 1190, sinking}, 0, 0, 0.5f, largest_draw, {500, 1190, rising}, 1, 1},
        CycleCase{"RisingAboveTheDepthGoesOn", 1, {500, 200, rising}, 0, 0, 0.5f, 0.0f, {500, 200, rising}, 1, 1},
        CycleCase{"DroppedAtX0GoesTo10", 1, {500, -1400, rising}, 0, 0, 0.25f, 0.0f, {10, -1400, sinking}, 1, 1},
        CycleCase{"DroppedAtX1899GoesTo1890", 1, {500, -1400, rising}, 0, 0, 0.25f, largest_draw, {1890, -1400, sinking}, 1, 1},
        CycleCase{"X1Stays", 1, {1, 0, sinking}, 0, 0, 0.5f, 0.5f, {1, 0, sinking}, 1, 1},
        CycleCase{"X1898Stays", 1, {1898, 0, sinking}, 0, 0, 0.5f, 0.5f, {1898, 0, sinking}, 1, 1},
        CycleCase{"X0GoesTo10", 1, {0, 0, sinking}, 0, 0, 0.5f, 0.5f, {10, 0, sinking}, 1, 1},
        CycleCase{"NegativeXGoesTo10", 1, {-7, 0, rising}, 0, 0, 0.5f, 0.5f, {10, 0, rising}, 1, 1},
        CycleCase{"X1899GoesTo1890", 1, {1899, 0, sinking}, 0, 0, 0.5f, 0.5f, {1890, 0, sinking}, 1, 1}));

// A change of state and the step that goes with it happen in the same call: at y -900 with height
// draw 0 the hook turns to sinking and ends at -898. Being at or past the drawn depth makes it
// wait, but a pull overrides that: at y 567 with the counter going to 1801 it ends rising, at 563.
// New x values span 1890, so 0.5 gives 945, and an x of 0 is kept, unlike hook 1's.
INSTANTIATE_TEST_SUITE_P(
    Hook2, HookCycle,
    ::testing::Values(
        CycleCase{"SinksTwoFromEven", 2, {700, 100, sinking}, 0, 0, 0.5f, 0.5f, {700, 102, sinking}, 1, 1},
        CycleCase{"SinksTwoFromOdd", 2, {700, 101, sinking}, 0, 0, 0.5f, 0.5f, {700, 103, sinking}, 1, 1},
        CycleCase{"WaitsOnTheDepth", 2, {700, 567, sinking}, 0, 0, 0.5f, 0.0f, {700, 567, waiting}, 1, 1},
        CycleCase{"OneAboveTheDepth", 2, {700, 566, sinking}, 0, 0, 0.5f, 0.0f, {700, 568, sinking}, 1, 1},
        CycleCase{"NotPulledAt566", 2, {700, 566, sinking}, 1800, 0, 0.5f, 0.0f, {700, 568, sinking}, 1801, 1},
        CycleCase{"PulledAt567AndRisesAtOnce", 2, {700, 567, sinking}, 1800, 0, 0.5f, 0.0f, {700, 563, rising}, 1801, 1},
        CycleCase{"WaitsBeforeTheWindow", 2, {700, 800, waiting}, 1799, 0, 0.5f, 0.5f, {700, 800, waiting}, 1800, 1},
        CycleCase{"ShallowerDepthWaitsAgain", 2, {700, 800, waiting}, 1000, 0, 0.5f, 0.0f, {700, 800, waiting}, 1001, 1},
        CycleCase{"LastFrameOfTheWindow", 2, {700, 800, rising}, 1999, 0, 0.5f, 0.0f, {700, 796, rising}, 2000, 1},
        CycleCase{"CounterWrapsAndTheWindowCloses", 2, {700, 800, rising}, 2000, 0, 0.5f, 0.0f, {700, 800, waiting}, 0, 1},
        CycleCase{"RisingPastTheDepthOutsideTheWindow", 2, {700, 500, rising}, 100, 0, 0.5f, 0.0f, {700, 496, rising}, 101, 1},
        CycleCase{"DropsOnTheLowestHeight", 2, {700, -900, rising}, 100, 0, 0.0f, 0.5f, {945, -898, sinking}, 101, 1},
        CycleCase{"DropsOnTheHighestHeight", 2, {700, -4900, rising}, 100, 0, largest_draw, 0.0f, {0, -4898, sinking}, 101, 1},
        CycleCase{"OneBelowTheHighestHeight", 2, {700, -4899, rising}, 100, 0, largest_draw, 0.0f, {700, -4903, rising}, 101, 1},
        CycleCase{"WaitingIsNeverDropped", 2, {700, 600, waiting}, 100, 0, 0.0f, 0.0f, {700, 600, waiting}, 101, 1}));

// The steps of 6 and 7 are what y - 6.5 rounded to even gives: 843.5 and 844.5 both become 844. A
// rising hook that is still at or below its drawn depth when the counter wraps goes back to
// waiting, as at y 1000 with depth 850.
INSTANTIATE_TEST_SUITE_P(
    Hook3, HookCycle,
    ::testing::Values(
        // Hook 2 has just advanced hook_timer_a to 1501.
        CycleCase{"PulledAt1501RisesSixFromEven", 3, {700, 850, waiting}, 1500, 0, 0.5f, 0.0f, {700, 844, rising}, 1501, 1},
        CycleCase{"RisesSevenFromOdd", 3, {700, 851, rising}, 1600, 0, 0.5f, 0.0f, {700, 844, rising}, 1601, 1},
        CycleCase{"NotPulledAt1500", 3, {700, 850, waiting}, 1499, 0, 0.5f, 0.0f, {700, 850, waiting}, 1500, 1},
        CycleCase{"NotPulledAt849", 3, {700, 849, sinking}, 1600, 0, 0.5f, 0.0f, {700, 851, sinking}, 1601, 1},
        CycleCase{"CounterWrapEndsTheRise", 3, {700, 1000, rising}, 2000, 0, 0.5f, 0.0f, {700, 1000, waiting}, 0, 1},
        CycleCase{"DropsOnTheLowestHeight", 3, {700, -700, rising}, 0, 0, 0.0f, 0.5f, {950, -698, sinking}, 1, 1}));

// Both hooks go by hook_timer_b, which wraps to 0 after 1500, but hook 4 is pulled from 655 on and
// hook 5 from 851 on. The counter advances before the test, so a start value of 654 already pulls
// hook 4.
INSTANTIATE_TEST_SUITE_P(
    Hooks4And5, HookCycle,
    ::testing::Values(
        CycleCase{"Hook4PulledAt655", 4, {700, 245, waiting}, 0, 654, 0.5f, 0.0f, {700, 243, rising}, 1, 655},
        CycleCase{"Hook4NotPulledAt244", 4, {700, 244, sinking}, 0, 700, 0.5f, 0.0f, {700, 245, sinking}, 1, 701},
        CycleCase{"Hook4RisesTwo", 4, {700, 301, rising}, 0, 700, 0.5f, 0.0f, {700, 299, rising}, 1, 701},
        CycleCase{"Hook4CounterWraps", 4, {700, 400, rising}, 0, 1500, 0.5f, 0.0f, {700, 400, waiting}, 1, 0},
        CycleCase{"Hook4DropsOnTheLowestHeight", 4, {700, -420, rising}, 0, 700, 0.0f, 0.5f, {950, -419, sinking}, 1, 701},
        CycleCase{"Hook4HighestHeight", 4, {700, -1270, rising}, 0, 700, largest_draw, 0.0f, {0, -1269, sinking}, 1, 701},
        CycleCase{"Hook4OneBelowTheHighestHeight", 4, {700, -1269, rising}, 0, 700, largest_draw, 0.0f, {700, -1271, rising}, 1, 701},
        CycleCase{"Hook5NotPulledAt655", 5, {700, 400, waiting}, 0, 654, 0.5f, 0.0f, {700, 400, waiting}, 1, 655},
        CycleCase{"Hook5PulledAt851", 5, {700, 400, waiting}, 0, 850, 0.5f, 0.0f, {700, 398, rising}, 1, 851},
        CycleCase{"Hook5SinksOne", 5, {700, 100, sinking}, 0, 0, 0.5f, 0.5f, {700, 101, sinking}, 1, 1}));

// move_hook alone over four cycles of hook_timer_a, on the real source:
// states change only along the cycle, each state moves y by its own step,
// and the pulls open only in the windows.
TEST_F(HooksTest, LongRunFollowsTheCycle) {
  // What one hook must keep to: its y step when sinking and when rising from an even or odd y, the
  // counter and y that must both be exceeded for a pull, and the greatest y it may wait at.
  struct Rule {
    int16_t sink, rise_even, rise_odd, pull_after, pull_below, deepest;
  };
  // Indexed by hook number. Entries 0 and 1 stay empty because the loop below checks hooks 2 to 5
  // against them and hook 1 separately.
  const std::array<Rule, 6> rules = {{{}, {}, {2, -4, -4, 1800, 566, 1467}, {2, -6, -7, 1500, 849, 1740},
                                      {1, -2, -2, 654, 244, 665}, {1, -2, -2, 850, 244, 665}}};
  for (int n = 1; n <= 5; ++n) {
    hook(n).x = 900;
    hook(n).y = -100;
  }
  std::map<std::pair<int, int>, int> changes;  // (from, to) state changes of hooks 2 to 5
  // hook_timer_a takes the 2001 values from 0 to 2000, so this is four full cycles, or 8004
  // frames.
  for (int frame = 1; frame <= 4 * 2001; ++frame) {
    std::array<Hook, 6> before{};
    for (int n = 1; n <= 5; ++n) before[n] = hook_at(n);
    // Ten steps of the 24-bit generator, worked out here from the state before the call, must land
    // on the state after it. This proves the count of ten draws without an override, in frames
    // with and without a drop.
    const uint32_t state_before = platform.random().state();
    move_hook(t);
    uint32_t model = state_before;
    for (int i = 0; i < 10; ++i) model = uint32_t((uint64_t(model) * 16598013u + 12820163u) & 0xFFFFFFu);
    ASSERT_EQ(platform.random().state(), model) << "frame " << frame;
    // move_hook only turns hook 1; its y is changed by steer_by_hooks, which does not run here.
    EXPECT_EQ(hook(1).y, before[1].y);
    for (int n = 2; n <= 5; ++n) {
      const Hook now = hook_at(n);
      const Rule& r = rules[n];
      // Read after the call, so it is the advanced value that the hook itself was tested against.
      const int16_t counter = n <= 3 ? t.hook_timer_a : t.hook_timer_b;
      // The pull test sees the y the frame began with and the advanced counter.
      const bool pulled = counter > r.pull_after && before[n].y > r.pull_below;
      if (before[n].vdir != now.vdir) ++changes[{before[n].vdir, now.vdir}];
      if (now.vdir == sinking) {
        // Holds in the frame of a drop too, because the hook takes its first sinking step in the
        // call that drops it.
        EXPECT_EQ(now.y - before[n].y, r.sink) << "hook " << n << " frame " << frame;
      } else if (now.vdir == rising) {
        // The remainder of a negative odd y is -1, which still counts as odd, so the choice is
        // right above the top edge as well.
        EXPECT_EQ(now.y - before[n].y, before[n].y % 2 ? r.rise_odd : r.rise_even) << "hook " << n << " frame " << frame;
        EXPECT_TRUE(pulled || before[n].vdir == rising) << "hook " << n << " frame " << frame;
      } else if (pulled) {
        // A pull leaves no room for waiting: at the smallest depth of hook 2, 567, y is already
        // past the limit of 566.
        ADD_FAILURE() << "hook " << n << " pulled but not rising in frame " << frame;
      } else {
        ASSERT_EQ(now.vdir, waiting);
        EXPECT_EQ(now.y, before[n].y);
        EXPECT_LE(now.y, r.deepest);
      }
      if (before[n].vdir == waiting) {
        // A wait ends only in a rise, even when a later draw gives a greater depth: hook 2 waiting
        // at 800 stays there when 0.5 draws 1017.
        EXPECT_NE(now.vdir, sinking) << "hook " << n << " frame " << frame;
      }
    }
  }
  EXPECT_EQ(t.hook_timer_a, 4 * 2001 % 2001);
  // Five wraps of 1501 take 7505 frames, which leaves 499.
  EXPECT_EQ(t.hook_timer_b, 4 * 2001 % 1501);
  // Every hook went round: sank to a wait, was pulled, and dropped again.
  EXPECT_GT(changes[std::make_pair(sinking, waiting)], 0);
  EXPECT_GT(changes[std::make_pair(waiting, rising)], 0);
  EXPECT_GT(changes[std::make_pair(rising, sinking)], 0);
  // Uses count because operator[] would insert the missing pair.
  EXPECT_EQ(changes.count(std::make_pair(waiting, sinking)), 0u);
}

}  // namespace
}  // namespace brinelume::test
