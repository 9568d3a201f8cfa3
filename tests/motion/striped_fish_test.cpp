// Kinds 1 and 2, and the second move of fish 5 of kind 1: steps, bands,
// respawns and the 16-bit wrap, one call from a fish placed by hand.
#include "motion_rig.h"

namespace brinelume::test {
namespace {

// Respawn and turn limits both look at the moved position, respawn first. The drawn y is 50 + draw
// * 1080, so the extremes 50 and 1130 lie on or beyond a limit and set vdir at once.
TEST(StripedFish, KindOne) {
  // From fish 4 on the move is a full 8 whatever the parity: 1033 goes to 1041, where adding 7.5
  // and rounding to even would give 1040. Past the 16-bit top 65536 is taken off, so 32760 + 8 =
  // 32768 is stored as -32768.
  const FishCase cases[] = {
      {"moves 6 on both axes", 1, {100, 500, 1, 1}, {}, {106, 494, 1, 1}},
      {"4993 moves to 4999 and stays", 1, {4993, 500, 1, 2}, {}, {4999, 500, 1, 2}},
      {"4996 moves to 5002 and respawns", 2, {4996, 500, 1, 2}, {0.5f}, {-5000, 590, 1, 2}},
      {"the last respawning fish", 3, {4996, 500, 1, 0}, {0.5f}, {-5000, 590, 1, 0}},
      {"respawned deep turns up", 1, {4996, 500, 1, 2}, {largest_draw}, {-5000, 1130, 1, 1}},
      {"respawned at 50 turns down", 1, {4996, 500, 1, 2}, {0.0f}, {-5000, 50, 1, 0}},
      {"56 rising reaches 50 and turns down", 1, {0, 56, 1, 1}, {}, {6, 50, 1, 0}},
      {"57 rising keeps rising", 1, {0, 57, 1, 1}, {}, {6, 51, 1, 1}},
      {"1046 is above the deep bound of 1075", 1, {0, 1040, 1, 0}, {}, {6, 1046, 1, 0}},
      {"1075 keeps sinking", 1, {0, 1069, 1, 0}, {}, {6, 1075, 1, 0}},
      {"1076 turns up", 1, {0, 1070, 1, 0}, {}, {6, 1076, 1, 1}},
      {"the step of 7.5 moves 8", 4, {100, 500, 1, 1}, {}, {108, 492, 1, 1}},
      {"no respawn past 4999", 4, {4996, 500, 1, 2}, {}, {5004, 500, 1, 2}},
      {"1040 keeps sinking", 4, {0, 1032, 1, 0}, {}, {8, 1040, 1, 0}},
      {"1041 turns up", 35, {0, 1033, 1, 0}, {}, {8, 1041, 1, 1}},
      {"32760 wraps to -32768", 4, {32760, 500, 1, 2}, {}, {-32768, 500, 1, 2}},
      {"32767 wraps to -32761", 6, {32767, 500, 1, 2}, {}, {-32761, 500, 1, 2}},
      {"vdir 3 keeps y, x moves, high up turns down", 7, {100, 30, 1, 3}, {}, {108, 30, 1, 0}},
      {"vdir 2 deep turns up", 8, {100, 1050, 1, 2}, {}, {108, 1050, 1, 1}},
      {"far above the top turns down", 9, {0, -300, 1, 1}, {}, {8, -308, 1, 0}},
      {"any hdir above 0 counts as 1", 10, {100, 500, 2, 2}, {}, {108, 500, 2, 2}},
      {"hdir 0 swims back", 11, {100, 500, 0, 2}, {}, {92, 500, 0, 2}},
  };
  run_fish_cases(1, cases);
}

// Fish 1 to 3 respawn and step by 8.8, while from fish 4 on the step is 8 and x runs on until it
// wraps.
TEST(StripedFish, KindTwo) {
  // 8.8 never falls halfway between two whole numbers, so odd and even starts both move 9: 1 + 8.8
  // = 9.8 gives 10, and 7 - 8.8 = -1.8 gives -2.
  const FishCase cases[] = {
      {"8.8 moves 9 from an even x", 1, {-5000, 7, 1, 0}, {}, {-4991, 16, 1, 0}},
      {"8.8 moves 9 from an odd x", 1, {1, 501, 1, 1}, {}, {10, 492, 1, 1}},
      {"rising from 7 to -2 turns down", 1, {-5000, 7, 1, 1}, {}, {-4991, -2, 1, 0}},
      {"4990 moves to 4999 and stays", 1, {4990, 500, 1, 2}, {}, {4999, 500, 1, 2}},
      {"4999 moves to 5008 and respawns", 3, {4999, 500, 1, 2}, {0.5f}, {-5000, 590, 1, 2}},
      {"respawned deep turns up", 2, {4999, 500, 1, 0}, {largest_draw}, {-5000, 1130, 1, 1}},
      {"1035 sinks to 1044 and turns up", 2, {0, 1035, 1, 0}, {}, {9, 1044, 1, 1}},
      {"1031 sinks to 1040 and keeps sinking", 2, {0, 1031, 1, 0}, {}, {9, 1040, 1, 0}},
      {"step 8 and no respawn", 4, {4996, 500, 1, 1}, {}, {5004, 492, 1, 1}},
      {"1041 turns up", 15, {0, 1033, 1, 0}, {}, {8, 1041, 1, 1}},
      {"32760 wraps to -32768", 15, {32760, 500, 1, 2}, {}, {-32768, 500, 1, 2}},
  };
  run_fish_cases(2, cases);
}

// Block 2 moves fish 5 by 8 and keeps a level code level; block 9 then adds
// 2 to x and, for every vdir but 1, sinks it by 2.
TEST(StripedFish, FishFiveMovesTwice) {
  // Respawn and turn limits sit between the two moves. 9992 + 8 = 10000 respawns at 0.5 * -5000 =
  // -2500 with y 0.25 * 1080 = 270, and the second move makes that -2498 and 272. 9990 passes the
  // test at 9998 and only then reaches 10000, so a stored x may exceed 9999 until the next call.
  // Likewise 651 turns up before the second move and rises to 649, while 650 sinks to 652.
  const FishCase cases[] = {
      {"level start code: level, then sinks 2", 5, {0, 500, 1, 2}, {}, {10, 502, 1, 2}},
      {"rising: 8 up, then 2 up", 5, {0, 500, 1, 1}, {}, {10, 490, 1, 1}},
      {"9990 ends at 10000 without respawn", 5, {9990, 500, 1, 2}, {}, {10000, 502, 1, 2}},
      {"past 9999 after block 2 respawns, then moves 2", 5, {9992, 500, 1, 2}, {0.5f, 0.25f}, {-2498, 272, 1, 2}},
      {"respawned at the far left", 5, {9992, 500, 1, 2}, {largest_draw, 0.0f}, {-4998, 2, 1, 0}},
      {"651 turns up and rises 2", 5, {0, 651, 1, 2}, {}, {10, 649, 1, 1}},
      {"650 keeps its code", 5, {0, 650, 1, 2}, {}, {10, 652, 1, 2}},
      {"5 turns down and sinks 2", 5, {0, 5, 1, 2}, {}, {10, 7, 1, 0}},
      {"hdir 0: back 8, no second x move", 5, {100, 500, 0, 0}, {}, {92, 510, 0, 0}},
  };
  run_fish_cases(1, cases);
}

}  // namespace
}  // namespace brinelume::test
