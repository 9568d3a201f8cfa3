// The blocks of fish_AI, in the order it runs them, and the fish lookup they
// share. fish_AI is the only caller; the blocks are declared here so that
// each can be tried on its own.
#pragma once

#include <cstdint>
#include <span>

#include "tank/tank.h"

namespace brinelume {

// Fish `index` of kind `kind`, that is element `index` of fish_set_<kind>.
struct FishRef {
  int kind;
  int index;
};

// The fish a reference names.
FishRecord& fish(Tank& t, FishRef f);

// seed_random with the time of day.
void reseed(Tank& t);

// The catches: while its hook rises, the selected fish is put on it again in
// every frame.
void catch_hook_1(Tank& t);
void catch_hook_2(Tank& t);
void catch_hook_3(Tank& t);
void catch_hooks_4_and_5(Tank& t);

// Groups of fish nudged relative to the hooks, hook 1 following the first
// fish of fish_set_5 among them; then a few fish moved by random steps
// relative to other fish (after the second reseed).
void steer_by_hooks(Tank& t);
void steer_by_fish(Tank& t);

// Fish level with the clock pushed sideways; the last draws of fish_AI.
void keep_clear_of_clock(Tank& t);

}  // namespace brinelume
