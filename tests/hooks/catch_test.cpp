// The catches: one call per case with a hand-set selector and scripted draws
// (0.6 for the fish's y, 0.4 for its x), then rises followed frame by frame
// and the selectors drawn anew while the hook is above y -500.
#include <ostream>
#include <vector>

#include "hooks_rig.h"

namespace brinelume::test {
namespace {

constexpr int16_t sinking = 0, rising = 1, waiting = 3;

struct Moved {
  int kind, index;
  Fish start, end;
};

struct CatchCase {
  const char* name;
  int hook;
  int16_t selector;
  Hook start;
  std::vector<Moved> fish;  // the carried fish and the fallback's fish
  Hook end;
  size_t draws;
};

void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.name; }

class Catch : public HooksTest, public ::testing::WithParamInterface<CatchCase> {};

void run_catch(Tank& t, int hook) {
  switch (hook) {
    case 1: catch_hook_1(t); break;
    case 2: catch_hook_2(t); break;
    case 3: catch_hook_3(t); break;
    default: catch_hooks_4_and_5(t); break;
  }
}

TEST_P(Catch, OneCall) {
  const CatchCase& c = GetParam();
  int16_t* selectors[] = {&t.hook_1_catch, &t.hook_2_catch, &t.hook_3_catch, &t.hook_4_catch, &t.hook_5_catch};
  *selectors[c.hook - 1] = c.selector;
  place_hook(c.hook, c.start);
  for (const Moved& m : c.fish) place_fish(m.kind, m.index, m.start);
  script({0.6f, 0.4f}, -1.0f);
  run_catch(t, c.hook);
  for (const Moved& m : c.fish) EXPECT_EQ(fish_at(m.kind, m.index), m.end) << "fish " << m.index << " of kind " << m.kind;
  EXPECT_EQ(hook_at(c.hook), c.end);
  EXPECT_EQ(drawn(), c.draws);
  EXPECT_EQ(*selectors[c.hook - 1], c.selector);  // the hook stays below -500
}

// y + 5 × 0.6 = y + 3; the hook's x + 0.4 × 50, 25, 35, 20, 30 = + 20, 10, 14, 8, 12.
INSTANTIATE_TEST_SUITE_P(
    Hook1, Catch,
    ::testing::Values(
        CatchCase{"Selector1KeepsTheFishsVdir", 1, 1, {900, 600, rising}, {{9, 8, {0, 0, 2}, {920, 603, 2}}}, {904, 595, rising}, 2},
        CatchCase{"Selector2", 1, 2, {900, 600, rising}, {{3, 33, {0, 0, 0}, {910, 593, 1}}}, {904, 595, rising}, 2},
        CatchCase{"Selector3", 1, 3, {900, 600, rising}, {{1, 35, {0, 0, 0}, {886, 593, 1}}}, {904, 595, rising}, 2},
        CatchCase{"Selector4", 1, 4, {900, 600, rising}, {{6, 15, {0, 0, 0}, {886, 603, 1}}}, {904, 595, rising}, 2},
        CatchCase{"Selector5", 1, 5, {900, 600, rising}, {{5, 15, {0, 0, 0}, {886, 603, 1}}}, {904, 595, rising}, 2},
        CatchCase{"Selector6", 1, 6, {900, 600, rising}, {{5, 15, {0, 0, 0}, {886, 603, 1}}}, {904, 595, rising}, 2},
        CatchCase{"Selector0CarriesNothing", 1, 0, {900, 600, rising}, {{9, 8, {0, 0, 0}, {0, 0, 0}}}, {900, 600, rising}, 0},
        CatchCase{"At950StepsRight", 1, 1, {950, 600, rising}, {{9, 8, {0, 0, 0}, {970, 603, 0}}}, {954, 595, rising}, 2},
        CatchCase{"At951StepsLeft", 1, 1, {951, 600, rising}, {{9, 8, {0, 0, 0}, {971, 603, 0}}}, {947, 595, rising}, 2},
        CatchCase{"SinkingCarriesNothing", 1, 1, {900, 600, sinking}, {{9, 8, {1, 2, 0}, {1, 2, 0}}}, {900, 600, sinking}, 0}));

// The fallback: fish 10 of kind 1 sinks and moves right by x + 9.5, rounded.
INSTANTIATE_TEST_SUITE_P(
    Hook2, Catch,
    ::testing::Values(
        CatchCase{"Selector1NoFallback", 2, 1, {900, 600, rising}, {{6, 11, {0, 0, 0}, {908, 593, 1}}, {1, 10, {500, 0, 1}, {500, 0, 1}}}, {896, 595, rising}, 2},
        CatchCase{"Selector2", 2, 2, {900, 600, rising}, {{3, 7, {0, 0, 0}, {912, 593, 1}}}, {896, 595, rising}, 2},
        CatchCase{"Selector3", 2, 3, {900, 600, rising}, {{1, 7, {0, 0, 0}, {910, 593, 1}}}, {896, 595, rising}, 2},
        CatchCase{"Selector4At227StepsTo950", 2, 4, {900, 227, rising}, {{1, 10, {0, 0, 0}, {910, 230, 1}}}, {904, 222, rising}, 2},
        CatchCase{"Selector4At226FallsBackFromEven", 2, 4, {900, 226, rising}, {{1, 10, {500, 7, 1}, {510, 7, 0}}}, {900, 226, rising}, 0},
        CatchCase{"FallbackFromOdd", 2, 1, {900, 600, waiting}, {{1, 10, {501, 7, 1}, {510, 7, 0}}}, {900, 600, waiting}, 0},
        CatchCase{"FallbackWhileSinking", 2, 2, {900, 600, sinking}, {{1, 10, {-3, 7, 1}, {6, 7, 0}}, {3, 7, {1, 2, 0}, {1, 2, 0}}}, {900, 600, sinking}, 0},
        CatchCase{"At599StepsRight", 2, 1, {599, 600, rising}, {{6, 11, {0, 0, 0}, {607, 593, 1}}}, {603, 595, rising}, 2},
        CatchCase{"At600StepsLeft", 2, 1, {600, 600, rising}, {{6, 11, {0, 0, 0}, {608, 593, 1}}}, {596, 595, rising}, 2}));

// The fallback: fish 35 of kind 3 sinks and moves left by 9, also next to
// arm 1 or 2.
INSTANTIATE_TEST_SUITE_P(
    Hook3, Catch,
    ::testing::Values(
        CatchCase{"Selector1AndTheFallback", 3, 1, {900, 600, rising}, {{6, 25, {0, 0, 0}, {908, 593, 1}}, {3, 35, {500, 7, 1}, {491, 7, 0}}}, {896, 595, rising}, 2},
        CatchCase{"Selector2LiftsEightAndTheFallback", 3, 2, {900, 600, rising}, {{1, 1, {0, 0, 0}, {908, 595, 1}}, {3, 35, {501, 7, 1}, {492, 7, 0}}}, {896, 595, rising}, 2},
        CatchCase{"Selector3", 3, 3, {900, 600, rising}, {{3, 35, {0, 0, 0}, {908, 593, 1}}}, {896, 595, rising}, 2},
        CatchCase{"Selector4At401", 3, 4, {900, 401, rising}, {{3, 35, {0, 0, 0}, {908, 404, 1}}}, {896, 396, rising}, 2},
        CatchCase{"Selector4At400FallsBack", 3, 4, {900, 400, rising}, {{3, 35, {-500, 7, 1}, {-509, 7, 0}}}, {900, 400, rising}, 0},
        CatchCase{"WaitingFallsBack", 3, 3, {900, 600, waiting}, {{3, 35, {500, 7, 1}, {491, 7, 0}}, {6, 25, {1, 2, 0}, {1, 2, 0}}}, {900, 600, waiting}, 0}));

// 2 × 0.6 = +1 and 4 × 0.6 = +2 on y; 4 × 0.4, 5 × 0.4, 2 × 0.4 = +2, +2, +1 on x.
INSTANTIATE_TEST_SUITE_P(
    Hooks4And5, Catch,
    ::testing::Values(
        CatchCase{"Hook4Selector1", 4, 1, {900, 600, rising}, {{7, 2, {0, 0, 2}, {902, 601, 2}}}, {902, 600, rising}, 2},
        CatchCase{"Hook4Selector2", 4, 2, {900, 600, rising}, {{9, 2, {0, 0, 2}, {902, 601, 2}}}, {902, 600, rising}, 2},
        CatchCase{"Hook4Selector3", 4, 3, {900, 600, rising}, {{5, 4, {0, 0, 2}, {901, 601, 2}}}, {902, 600, rising}, 2},
        CatchCase{"Hook4Selector4LeftOfTheMiddle", 4, 4, {900, 600, rising}, {{5, 4, {0, 0, 2}, {892, 601, 2}}}, {902, 600, rising}, 2},
        CatchCase{"Hook4Selector4RightOfTheMiddle", 4, 4, {1000, 600, rising}, {{5, 4, {0, 0, 2}, {1010, 601, 0}}}, {998, 600, rising}, 2},
        CatchCase{"Hook4Selector4At950BothSteps", 4, 4, {950, 600, rising}, {{5, 4, {0, 0, 2}, {951, 601, 0}}}, {950, 600, rising}, 2},
        CatchCase{"Hook4Selector4At50OnlyPushed", 4, 4, {900, 50, rising}, {{5, 4, {300, 300, 2}, {291, 300, 2}}}, {902, 50, rising}, 0},
        CatchCase{"Hook4Selector4At51Placed", 4, 4, {900, 51, rising}, {{5, 4, {300, 300, 2}, {892, 52, 2}}}, {902, 51, rising}, 2},
        CatchCase{"Hook4Waiting", 4, 1, {900, 600, waiting}, {{7, 2, {1, 2, 2}, {1, 2, 2}}}, {900, 600, waiting}, 0},
        CatchCase{"Hook4Selector0", 4, 0, {900, 600, rising}, {{7, 2, {1, 2, 2}, {1, 2, 2}}}, {900, 600, rising}, 0},
        CatchCase{"Hook4Selector5", 4, 5, {900, 600, rising}, {{5, 4, {1, 2, 2}, {1, 2, 2}}}, {900, 600, rising}, 0},
        CatchCase{"Hook5Selector1", 5, 1, {900, 600, rising}, {{7, 2, {0, 0, 2}, {902, 601, 2}}}, {902, 600, rising}, 2},
        CatchCase{"Hook5Selector2", 5, 2, {900, 600, rising}, {{9, 3, {0, 0, 2}, {902, 601, 2}}}, {902, 600, rising}, 2},
        CatchCase{"Hook5Selector3", 5, 3, {900, 600, rising}, {{8, 2, {0, 0, 2}, {901, 601, 2}}}, {902, 600, rising}, 2},
        CatchCase{"Hook5Selector4LeftOfTheMiddle", 5, 4, {900, 600, rising}, {{8, 5, {0, 0, 2}, {895, 609, 0}}}, {902, 600, rising}, 2},
        CatchCase{"Hook5Selector4RightOfTheMiddle", 5, 4, {1000, 600, rising}, {{8, 5, {0, 0, 2}, {1009, 609, 0}}}, {998, 600, rising}, 2},
        CatchCase{"Hook5Selector4At949BothSteps", 5, 4, {949, 600, rising}, {{8, 5, {0, 0, 2}, {951, 616, 0}}}, {949, 600, rising}, 2},
        CatchCase{"Hook5Sinking", 5, 4, {900, 600, sinking}, {{8, 5, {1, 2, 2}, {1, 2, 2}}}, {900, 600, sinking}, 0}));

// Hook 2 rising with selector 1 from (700, -480): the fish is put 7 to 2
// above it anew in every frame while move_hook's own rise of 4 is done by
// hand; the selector is drawn in exactly the frames whose hook y ends below
// -500, and the new selector then picks the fish.
TEST_F(HooksTest, Hook2RiseFollowedFrameByFrame) {
  t.hook_2_catch = 1;
  place_hook(2, {700, -480, rising});
  // Per frame: fish y, fish x, and a selector draw where one is taken.
  script({0.0f, 0.5f,   // y -480 + 0 - 10, x 700 + 10; hook -485
          1.0f, 0.25f,  // hook from -489: y -484 - 10, x 696 + 5; hook -494
          0.2f, 0.0f,   // hook from -498: y -497 - 10, x 692; hook -503: selector drawn
          0.3f,         // floor(4 × 0.3) + 1 = 2
          0.4f, 1.0f,   // selector 2: fish 7 of kind 3 from -507: y -505 - 10, x 688 + 30
          0.9f});       // selector floor(3.6) + 1 = 4
  struct Frame {
    Fish fish;  // fish 11 of kind 6 while the selector is 1, then fish 7 of kind 3
    Hook hook;
    int16_t selector;
    size_t draws;
  };
  const Frame frames[] = {
      {{710, -490, 1}, {696, -485, rising}, 1, 2},
      {{701, -494, 1}, {692, -494, rising}, 1, 4},
      {{692, -507, 1}, {688, -503, rising}, 2, 7},
      {{718, -515, 1}, {684, -512, rising}, 4, 10},
  };
  for (const Frame& f : frames) {
    const int kind = t.hook_2_catch == 1 ? 6 : 3, index = kind == 6 ? 11 : 7;
    catch_hook_2(t);
    EXPECT_EQ(fish_at(kind, index), f.fish);
    EXPECT_EQ(hook_at(2), f.hook);
    EXPECT_EQ(t.hook_2_catch, f.selector);
    EXPECT_EQ(drawn(), f.draws);
    hook(2).y -= 4;  // move_hook's rise
  }
}

// Hook 1 at -500 keeps its selector, at -501 draws one (5r + 1, rounded:
// 1 to 6), whatever its state; hooks 2 and 3 draw floor(4r) + 1.
TEST_F(HooksTest, SelectorsDrawnAboveMinus500) {
  struct Case {
    int hook;
    Hook start;
    float draw;
    int16_t selector;
  };
  const Case cases[] = {
      {1, {700, -500, sinking}, 0.5f, 3},       {1, {700, -501, sinking}, 0.09f, 1},
      {1, {700, -501, waiting}, 0.1f, 2},       {1, {700, -501, sinking}, 0.9f, 6},
      {1, {700, -501, sinking}, largest_draw, 6}, {1, {700, -496, rising}, 0.5f, 4},  // carried up to -501; 3.5 goes to 4
      {2, {700, -500, sinking}, 0.5f, 3},       {2, {700, -501, sinking}, 0.0f, 1},
      {2, {700, -501, waiting}, largest_draw, 4}, {3, {700, -500, sinking}, 0.5f, 3},
      {3, {700, -501, sinking}, 0.25f, 2},      {3, {700, -9000, waiting}, 0.75f, 4},
  };
  for (const Case& c : cases) {
    t.hook_1_catch = t.hook_2_catch = t.hook_3_catch = 3;
    place_hook(c.hook, c.start);
    const bool carries = c.start.vdir == rising;
    script(carries ? std::vector<float>{0.0f, 0.0f, c.draw} : std::vector<float>{c.draw}, -1.0f);
    run_catch(t, c.hook);
    const int16_t selector = c.hook == 1 ? t.hook_1_catch : c.hook == 2 ? t.hook_2_catch : t.hook_3_catch;
    EXPECT_EQ(selector, c.selector) << "hook " << c.hook << " at " << c.start.y;
  }
}

// Hooks 4 and 5 drift 2 per frame toward the middle and hold there.
TEST_F(HooksTest, DeepHooksSettleInTheMiddle) {
  struct Case {
    int16_t x;
    int frames;
    int16_t settled;
  };
  for (const Case& c : {Case{948, 1, 950}, Case{948, 5, 950}, Case{951, 1, 949}, Case{951, 4, 949},
                        Case{1200, 124, 952}, Case{1200, 125, 950}, Case{1200, 126, 950}}) {
    t.hook_4_catch = 1;
    t.hook_5_catch = 0;
    place_hook(4, {c.x, 400, rising});
    script({});
    for (int i = 0; i < c.frames; ++i) catch_hooks_4_and_5(t);
    EXPECT_EQ(hook(4).x, c.settled) << c.x << " after " << c.frames;
    EXPECT_EQ(drawn(), size_t(2 * c.frames));
  }
}

}  // namespace
}  // namespace brinelume::test
