// Kinds 3 and 4: steps under the rounded store, the respawn bounds, the
// hold band of the larger fish, and the wrapped respawn of kind 4's last
// group.
#include "motion_rig.h"

namespace brinelume::test {
namespace {

TEST(SpinyFish, KindThree) {
  const FishCase cases[] = {
      {"8.5 moves 8 from even coordinates", 1, {500, 500, 0, 1}, {}, {492, 492, 0, 1}},
      {"8.5 moves 9 from odd coordinates", 1, {501, 501, 0, 0}, {}, {492, 510, 0, 0}},
      {"-4998 after the move stays", 1, {-4990, 500, 0, 2}, {}, {-4998, 500, 0, 2}},
      {"-5000 after the move respawns, x draw first", 15, {-4992, 500, 0, 2}, {0.25f, 0.5f}, {3250, 350, 0, 2}},
      {"hdir 1 swims toward larger x", 1, {500, 500, 1, 2}, {}, {508, 500, 1, 2}},
      {"1078 keeps the code", 1, {0, 1078, 0, 2}, {}, {-8, 1078, 0, 2}},
      {"1079 turns up", 1, {0, 1079, 0, 2}, {}, {-8, 1079, 0, 1}},
      {"no hold band", 1, {0, 1020, 0, 2}, {}, {-8, 1020, 0, 2}},
      {"50 turns down", 1, {0, 50, 0, 2}, {}, {-8, 50, 0, 0}},
      {"51 keeps the code", 1, {0, 51, 0, 2}, {}, {-8, 51, 0, 2}},
      {"7.8 moves 8, drifts 2 up", 16, {500, 500, 0, 1}, {}, {492, 498, 0, 1}},
      {"drifts 2 down", 16, {500, 500, 0, 0}, {}, {492, 502, 0, 0}},
      {"-4999 after the move stays", 16, {-4991, 500, 0, 2}, {}, {-4999, 500, 0, 2}},
      {"-5000 after the move respawns", 16, {-4992, 500, 0, 2}, {0.5f, 0.5f}, {5500, 320, 0, 2}},
      {"a respawn keeps the hold code", 35, {-4992, 1050, 0, 3}, {0.5f, 0.5f}, {5500, 320, 0, 3}},
      {"respawned at 50 turns down", 35, {-4992, 1050, 0, 3}, {0.0f, 0.0f}, {3000, 50, 0, 0}},
      {"1019 keeps sinking", 16, {0, 1017, 0, 0}, {}, {-8, 1019, 0, 0}},
      {"1020 holds", 16, {0, 1018, 0, 0}, {}, {-8, 1020, 0, 3}},
      {"1078 holds", 20, {0, 1078, 0, 2}, {}, {-8, 1078, 0, 3}},
      {"1079 turns up", 20, {0, 1079, 0, 2}, {}, {-8, 1079, 0, 1}},
      {"held fish keep their depth", 20, {0, 1050, 0, 3}, {}, {-8, 1050, 0, 3}},
      {"50 turns down", 35, {0, 52, 0, 1}, {}, {-8, 50, 0, 0}},
  };
  run_fish_cases(3, cases);
}

TEST(SpinyFish, KindFour) {
  const FishCase cases[] = {
      {"moves 9, drifts 2 up from even y", 1, {500, 500, 0, 1}, {}, {491, 498, 0, 1}},
      {"drifts 1 up from odd y", 1, {500, 501, 0, 1}, {}, {491, 500, 0, 1}},
      {"drifts 2 down", 1, {500, 501, 0, 0}, {}, {491, 503, 0, 0}},
      {"-14999 after the move stays", 9, {-14990, 500, 0, 2}, {}, {-14999, 500, 0, 2}},
      {"-15000 after the move respawns", 9, {-14991, 500, 0, 2}, {0.5f, 0.5f}, {12500, 560, 0, 2}},
      {"no hold band", 9, {0, 1078, 0, 2}, {}, {-9, 1078, 0, 2}},
      {"1079 turns up", 9, {0, 1079, 0, 2}, {}, {-9, 1079, 0, 1}},
      {"5.8 moves 6, drifts 3 up", 10, {500, 500, 0, 1}, {}, {494, 497, 0, 1}},
      {"drifts 2 down", 10, {500, 500, 0, 0}, {}, {494, 502, 0, 0}},
      {"-24999 after the move stays", 10, {-24993, 500, 0, 2}, {}, {-24999, 500, 0, 2}},
      {"-25000 after the move respawns", 28, {-24994, 500, 0, 2}, {0.5f, 0.5f}, {22500, 390, 0, 2}},
      {"a respawn past 32767 is stored wrapped", 28, {-24994, 500, 0, 2}, {0.96875f, 0.5f}, {-31317, 390, 0, 2}},
      {"1020 holds", 28, {0, 1020, 0, 2}, {}, {-6, 1020, 0, 3}},
      {"1019 keeps the code", 28, {0, 1019, 0, 2}, {}, {-6, 1019, 0, 2}},
      // Moves from the low end of the 16-bit range wrap to its top, where
      // no respawn holds; two values further up the move stays low.
      {"-32768 wraps to 32762", 10, {-32768, 500, 0, 2}, {}, {32762, 500, 0, 2}},
      {"-32763 wraps to 32767", 10, {-32763, 500, 0, 2}, {}, {32767, 500, 0, 2}},
      {"-32762 moves to -32768 and respawns", 10, {-32762, 500, 0, 2}, {0.5f, 0.5f}, {22500, 390, 0, 2}},
  };
  run_fish_cases(4, cases);
}

// A wrapped respawn x is still below the bound, so the next call respawns
// the fish again with two fresh draws.
TEST(SpinyFish, WrappedRespawnRespawnsAgain) {
  MotionRig rig;
  rig.fish(4, 12) = {-24994, 500, 0, 2};
  rig.script = {0.96875f, 0.5f};
  rig.move();
  EXPECT_EQ(rig.fish(4, 12), (FishRecord{-31317, 390, 0, 2}));
  rig.script = {0.25f, 0.0f};
  rig.move();
  EXPECT_EQ(rig.fish(4, 12), (FishRecord{16250, 120, 0, 2}));
  EXPECT_EQ(rig.draws, 4);
}

}  // namespace
}  // namespace brinelume::test
