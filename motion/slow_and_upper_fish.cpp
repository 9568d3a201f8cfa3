// Kind 7, the slow fish that no procedure draws, and kind 8, the upper-water
// fish that stay above a depth limit growing with their index.
#include "motion/motion_steps.h"

namespace brinelume::motion {

// One pixel per frame on each axis. The respawns test equality, so a fish
// that something else carries past -500 travels on until x wraps at 16 bits
// and comes down to 2100.
void move_slow_fish(Tank& t) {
  for (int i = 1; i <= 20; ++i) {
    FishRecord& f = t.fish_set_7[i];
    vertical_step(f, 0.75f, 0.75f);
    horizontal_step(f, 0.65f);
    if (f.x == -500) {
      f.x = 2000;
      f.y = store_i16(1080.0f * draw(t));
    } else if (f.x == 2100) {
      f.x = -400;
      f.y = store_i16(1080.0f * draw(t));
    }
    if (f.y < 1) {
      f.vdir = 0;
    } else if (f.y > 1079) {
      f.vdir = 1;
    }
  }
}

// The bands come first, so a fish turns one step past its limits; a respawn
// draws y, then vdir, and the steps of the same call already use them.
void move_upper_water_fish(Tank& t) {
  auto respawn = [&t](FishRecord& f, int16_t x) {
    f.x = x;
    f.y = store_i16(420.0f * draw(t) + 1.0f);
    f.vdir = store_i16(floor_single(3.0f * draw(t)));
  };
  for (int i = 1; i <= 25; ++i) {
    FishRecord& f = t.fish_set_8[i];
    const int depth_limit = 8 * i + 419;
    if (f.y < 1) {
      f.vdir = 0;
    } else if (f.y > depth_limit) {
      f.vdir = 1;
    }
    if (f.x < -499) {
      respawn(f, 2000);
    } else if (f.x > 2099) {
      respawn(f, -400);
    }
    vertical_step(f, 2.65f, 2.65f);
    horizontal_step(f, 2.75f);
  }
}

}  // namespace brinelume::motion
