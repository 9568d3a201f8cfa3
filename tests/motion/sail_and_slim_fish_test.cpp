// Kinds 5, 9 and 6: the bouncing sail fish, the slim cyan fish that respawn
// on exact and far bounds, and the slim yellow fish that wrap in three
// groups.
#include "motion_rig.h"

namespace brinelume::test {
namespace {

// Turn codes are set outright, not flipped. The last case starts beyond both the left and the top
// limit with its codes already pointing inward, and they must come out unchanged; a flip would
// send the fish further out.
TEST(SailFish, BouncesAtTheSidesTopAndBottom) {
  // Limits are compared with the position after the step of 3, so -37 turns at -40 while -36 only
  // reaches -39. Code 2 holds an axis still, which leaves the other one alone under test.
  const FishCase cases[] = {
      {"moves 3 on both axes", 1, {500, 500, 1, 0}, {}, {503, 503, 1, 0}},
      {"-39 keeps hdir", 1, {-36, 500, 0, 2}, {}, {-39, 500, 0, 2}},
      {"-40 turns toward larger x", 1, {-37, 500, 0, 2}, {}, {-40, 500, 1, 2}},
      {"1979 keeps hdir", 20, {1976, 500, 1, 2}, {}, {1979, 500, 1, 2}},
      {"1980 turns toward smaller x", 20, {1977, 500, 1, 2}, {}, {1980, 500, 0, 2}},
      {"1 turns down", 2, {500, 4, 2, 1}, {}, {500, 1, 2, 0}},
      {"2 keeps rising", 2, {500, 5, 2, 1}, {}, {500, 2, 2, 1}},
      {"1078 keeps sinking", 3, {500, 1075, 2, 0}, {}, {500, 1078, 2, 0}},
      {"1079 turns up", 3, {500, 1076, 2, 0}, {}, {500, 1079, 2, 1}},
      {"from 1080 sinks to 1083, then turns", 4, {500, 1080, 2, 0}, {}, {500, 1083, 2, 1}},
      {"far outside is turned back every call", 5, {-500, -200, 1, 0}, {}, {-497, -197, 1, 0}},
  };
  run_fish_cases(5, cases);
}

// The two ends are tested differently: the left respawn needs -10000 exactly, so -10002 swims on,
// while the right one takes a fish that is past 2100. The turn limits follow the respawn, so a
// drawn y of 0 or 1080 sets vdir within the same call.
TEST(SlimCyanFish, DriftAndRespawns) {
  // A half step is stored rounded to the even neighbour: 500 + 1.5 = 501.5 gives 502, and 501 -
  // 1.5 = 499.5 gives 500. A moved coordinate thus comes out even, which is why the cases go from
  // 2100 straight to 2102 and from 1040 to 1042.
  const FishCase cases[] = {
      {"1.5 moves 2 from even coordinates", 1, {500, 500, 1, 0}, {}, {502, 502, 1, 0}},
      {"1.5 moves 1 from odd coordinates", 1, {501, 501, 0, 1}, {}, {500, 500, 0, 1}},
      {"vdir 2 rises like 1", 1, {500, 500, 1, 2}, {}, {502, 498, 1, 2}},
      {"hdir above 1 counts as 1", 1, {500, 500, 3, 2}, {}, {502, 498, 3, 2}},
      {"a negative vdir keeps y", 1, {500, 500, 1, -1}, {}, {502, 500, 1, -1}},
      {"-10000 exactly respawns at 10000", 2, {-9998, 500, 0, 2}, {0.5f}, {10000, 540, 0, 2}},
      {"-9998 stays", 2, {-9996, 500, 0, 2}, {}, {-9998, 498, 0, 2}},
      {"-10002 stays", 2, {-10000, 500, 0, 2}, {}, {-10002, 498, 0, 2}},
      {"2100 stays", 3, {2099, 500, 1, 2}, {}, {2100, 498, 1, 2}},
      {"2102 respawns at -400", 3, {2100, 500, 1, 2}, {0.25f}, {-400, 270, 1, 2}},
      {"respawned at 0 turns down", 10, {2100, 500, 1, 1}, {0.0f}, {-400, 0, 1, 0}},
      {"respawned at 1080 turns up", 10, {2100, 500, 1, 0}, {largest_draw}, {-400, 1080, 1, 1}},
      {"0 turns down", 4, {500, 2, 1, 1}, {}, {502, 0, 1, 0}},
      {"2 keeps rising", 4, {500, 3, 1, 1}, {}, {502, 2, 1, 1}},
      {"1040 keeps sinking", 5, {500, 1039, 1, 0}, {}, {502, 1040, 1, 0}},
      {"1042 turns up", 5, {500, 1040, 1, 0}, {}, {502, 1042, 1, 1}},
  };
  run_fish_cases(9, cases);
}

// Past 2100 right after its respawn at 10000: two calls, one draw each.
TEST(SlimCyanFish, RespawnAtTenThousandRespawnsAgain) {
  MotionRig rig;
  // -9998 - 1.5 = -9999.5 is stored as -10000, the one value that respawns on this side.
  rig.fish(9, 6) = {-9998, 500, 0, 0};
  rig.script = {0.5f};
  rig.move();
  EXPECT_EQ(rig.fish(9, 6), (FishRecord{10000, 540, 0, 0}));
  rig.script = {0.25f};
  // 10000 steps to 9998, still past 2100, so the right-hand respawn takes the fish although its
  // hdir is 0; y becomes 0.25 * 1080 = 270.
  rig.move();
  EXPECT_EQ(rig.fish(9, 6), (FishRecord{-400, 270, 0, 0}));
  EXPECT_EQ(rig.draws, 2);
}

// The turn limits come before the respawn here, the reverse of kind 9, so a fish respawned at 1080
// ends the call with vdir still 0.
TEST(SlimYellowFish, ThreeGroups) {
  // Groups are sampled at their edges: fish 1 and 14, 15 and 20, 21 and 25. With the step of 3.5,
  // 2295 goes to 2298.5 and is stored as 2298, while 2296 goes to 2299.5 and is stored as 2300, so
  // no move can land on 2299.
  const FishCase cases[] = {
      {"the step of 4.8 moves 5", 1, {500, 500, 1, 0}, {}, {505, 505, 1, 0}},
      {"hdir and vdir 2 stay put", 1, {500, 500, 2, 2}, {}, {500, 500, 2, 2}},
      {"-1599 stays", 1, {-1594, 500, 0, 2}, {}, {-1599, 500, 0, 2}},
      {"-1600 respawns at 2500", 1, {-1595, 500, 0, 2}, {0.5f}, {2500, 540, 0, 2}},
      {"2099 stays", 14, {2094, 500, 1, 2}, {}, {2099, 500, 1, 2}},
      {"2100 respawns at -500", 14, {2095, 500, 1, 2}, {0.25f}, {-500, 270, 1, 2}},
      {"a respawned y waits for the next call's limits", 1, {-1595, 500, 0, 0}, {largest_draw},
       {2500, 1080, 0, 0}},
      {"20 turns down", 2, {0, 25, 2, 1}, {}, {0, 20, 2, 0}},
      {"21 keeps rising", 2, {0, 26, 2, 1}, {}, {0, 21, 2, 1}},
      {"899 keeps sinking", 3, {0, 894, 2, 0}, {}, {0, 899, 2, 0}},
      {"900 turns up", 3, {0, 895, 2, 0}, {}, {0, 900, 2, 1}},
      {"3.5 moves 4 from even coordinates", 15, {100, 500, 1, 1}, {}, {104, 496, 1, 1}},
      {"3.5 moves 3 from odd coordinates", 15, {101, 501, 1, 1}, {}, {104, 498, 1, 1}},
      {"-1598 stays", 15, {-1595, 500, 0, 2}, {}, {-1598, 500, 0, 2}},
      {"-1600 respawns at 2200", 15, {-1596, 500, 0, 2}, {0.5f}, {2200, 540, 0, 2}},
      {"2298 stays", 20, {2295, 500, 1, 2}, {}, {2298, 500, 1, 2}},
      {"2300 respawns at -1500", 20, {2296, 500, 1, 2}, {0.5f}, {-1500, 540, 1, 2}},
      {"50 turns down", 16, {0, 54, 2, 1}, {}, {0, 50, 2, 0}},
      {"1000 turns up", 16, {0, 996, 2, 0}, {}, {0, 1000, 2, 1}},
      {"2.5 moves 2 from even coordinates", 21, {100, 600, 1, 0}, {}, {102, 602, 1, 0}},
      {"2.5 moves 3 from odd coordinates", 21, {101, 601, 1, 0}, {}, {104, 604, 1, 0}},
      {"3098 stays", 21, {3096, 600, 1, 2}, {}, {3098, 600, 1, 2}},
      {"3100 respawns at -1500", 21, {3097, 600, 1, 2}, {0.5f}, {-1500, 540, 1, 2}},
      {"-1600 respawns at 3000", 25, {-1598, 600, 0, 2}, {0.5f}, {3000, 540, 0, 2}},
      {"540 turns down", 25, {0, 542, 2, 1}, {}, {0, 540, 2, 0}},
      {"1048 keeps sinking", 25, {0, 1046, 2, 0}, {}, {0, 1048, 2, 0}},
      {"1050 turns up", 25, {0, 1047, 2, 0}, {}, {0, 1050, 2, 1}},
  };
  run_fish_cases(6, cases);
}

}  // namespace
}  // namespace brinelume::test
