// What the blocks of fish_move share: the common steps on the direction
// codes and the one random source. Only this folder and its tests include it.
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/numeric.h"
#include "tank/tank.h"

namespace brinelume::motion {

// The fresh random value of one random term.
inline f32 draw(Tank& t) { return t.platform.random_unit(); }

// vdir 1 rises, 0 sinks; every other code keeps the fish level.
inline void vertical_step(FishRecord& f, f32 up, f32 down) {
  if (f.vdir == 1) {
    f.y = store_i16(f.y - up);
  } else if (f.vdir == 0) {
    f.y = store_i16(f.y + down);
  }
}

// hdir 1 toward larger x, 0 toward smaller x; every other code stays put.
inline void horizontal_step(FishRecord& f, f32 step) {
  if (f.hdir == 1) {
    f.x = store_i16(f.x + step);
  } else if (f.hdir == 0) {
    f.x = store_i16(f.x - step);
  }
}

// The blocks of one frame, in the order fish_move runs them.
void move_striped_fish(Tank& t);      // kinds 1 and 2
void move_spiny_fish(Tank& t);        // kinds 3 and 4
void move_fish_5_of_kind_1_again(Tank& t);
void move_sail_fish(Tank& t);         // kind 5
void move_slim_cyan_fish(Tank& t);    // kind 9
void move_slim_yellow_fish(Tank& t);  // kind 6
void move_bubble_streams(Tank& t);
void move_slow_fish(Tank& t);          // kind 7
void move_upper_water_fish(Tank& t);   // kind 8

}  // namespace brinelume::motion
