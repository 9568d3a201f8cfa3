// Kind 7, which no procedure draws, and kind 8 with its depth limit that
// grows with the index.
#include "motion_rig.h"

namespace brinelume::test {
namespace {

// Equality is enough at one pixel a call, since a fish between the two ends cannot step over -500.
// One already past it swims on to -32768, wraps to 32767 and comes down to 2100, where it respawns
// at -400.
TEST(SlowFish, RespawnsOnExactValues) {
  // The step comes first, then the respawn, then the turn limits, so both a y reached by moving
  // and a y just drawn (draw * 1080) can change vdir in the same call.
  const FishCase cases[] = {
      {"one pixel on each axis", 1, {100, 500, 0, 0}, {}, {99, 501, 0, 0}},
      {"rising", 1, {100, 500, 0, 1}, {}, {99, 499, 0, 1}},
      {"hdir 1 moves toward larger x", 1, {100, 500, 1, 2}, {}, {101, 500, 1, 2}},
      {"other codes stay put", 1, {100, 500, 2, 2}, {}, {100, 500, 2, 2}},
      {"-500 exactly respawns at 2000", 1, {-499, 500, 0, 0}, {0.5f}, {2000, 540, 0, 0}},
      {"-499 stays", 2, {-498, 500, 0, 2}, {}, {-499, 500, 0, 2}},
      {"-501 stays", 2, {-500, 500, 0, 2}, {}, {-501, 500, 0, 2}},
      {"2100 exactly respawns at -400", 20, {2101, 500, 0, 2}, {0.25f}, {-400, 270, 0, 2}},
      {"2099 stays", 20, {2100, 500, 0, 2}, {}, {2099, 500, 0, 2}},
      {"respawned at 1080 turns up", 3, {-499, 500, 0, 0}, {largest_draw}, {2000, 1080, 0, 1}},
      {"respawned at 0 turns down", 3, {-499, 500, 0, 1}, {0.0f}, {2000, 0, 0, 0}},
      {"reaching 0 turns down in the same call", 4, {100, 1, 0, 1}, {}, {99, 0, 0, 0}},
      {"and sinks from there", 4, {99, 0, 0, 0}, {}, {98, 1, 0, 0}},
      {"1079 keeps sinking", 5, {100, 1078, 0, 0}, {}, {99, 1079, 0, 0}},
      {"1080 turns up", 5, {100, 1079, 0, 0}, {}, {99, 1080, 0, 1}},
      {"the low end wraps to 32767", 6, {-32768, 500, 0, 2}, {}, {32767, 500, 0, 2}},
  };
  run_fish_cases(7, cases);
}

// With the step last, a respawned x shows up already moved: 2000 - 3 = 1997, -400 + 3 = -397. The
// ends are compared with the x before the step, so -499 still goes to -502 and waits for the next
// call to respawn.
TEST(UpperWaterFish, BandsFirstThenRespawnThenSteps) {
  // The first draw gives y as draw * 420 + 1, the second gives vdir as draw * 3 cut to a whole
  // number: 0.5 and 0.5 make y 211 and vdir 1, and the rise of 3 leaves 208. The lower limit is
  // 420 + 8 * index, so 428 for fish 1 and 620 for fish 25.
  const FishCase cases[] = {
      {"three pixels on each axis", 1, {500, 300, 0, 0}, {}, {497, 303, 0, 0}},
      {"toward larger x, level", 1, {500, 300, 1, 2}, {}, {503, 300, 1, 2}},
      {"-499 stays", 1, {-499, 300, 0, 2}, {}, {-502, 300, 0, 2}},
      {"-500 respawns at 2000, y and vdir drawn, then steps", 1, {-500, 300, 0, 2}, {0.5f, 0.5f},
       {1997, 208, 0, 1}},
      {"2099 stays", 2, {2099, 300, 1, 2}, {}, {2102, 300, 1, 2}},
      {"2100 respawns at -400", 2, {2100, 300, 1, 0}, {0.0f, 0.75f}, {-397, 1, 1, 2}},
      {"a respawn draws vdir 0", 2, {2100, 300, 1, 2}, {0.0f, 0.25f}, {-397, 4, 1, 0}},
      {"the largest draw gives vdir 2, never 3", 25, {2100, 300, 1, 0}, {largest_draw, largest_draw},
       {-397, 421, 1, 2}},
      {"fish 1: 427 keeps sinking", 1, {500, 427, 0, 0}, {}, {497, 430, 0, 0}},
      {"fish 1: 428 turns up", 1, {500, 428, 0, 0}, {}, {497, 425, 0, 1}},
      {"fish 25: 619 keeps sinking", 25, {500, 619, 0, 0}, {}, {497, 622, 0, 0}},
      {"fish 25: 620 turns up", 25, {500, 620, 0, 0}, {}, {497, 617, 0, 1}},
      {"level and deep turns up", 1, {500, 700, 0, 2}, {}, {497, 697, 0, 1}},
      {"0 turns down", 3, {500, 0, 0, 1}, {}, {497, 3, 0, 0}},
      {"1 keeps rising", 3, {500, 1, 0, 1}, {}, {497, -2, 0, 1}},
  };
  run_fish_cases(8, cases);
}

}  // namespace
}  // namespace brinelume::test
