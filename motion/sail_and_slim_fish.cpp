// Kind 5, the sail fish, bounces off all four sides; kind 9, the slim cyan
// fish, drifts over almost the whole height and respawns on the left after
// leaving on the right; kind 6, the slim yellow fish, wraps from side to
// side in three groups of their own speed and depth.
#include "motion/motion_steps.h"

namespace brinelume::motion {
namespace {

struct SlimYellowGroup {
  int first, last;
  f32 step;  // x and y alike
  int16_t shallow, deep;
  int16_t left_respawn_x;
  int16_t right_beyond, right_respawn_x;
};

// The first group keeps its step in a 16-bit variable assigned 4.8, so it
// moves by 5. Steps of 3.5 and 2.5 are ties, so the pixels they move depend
// on the parity of the coordinate.
constexpr SlimYellowGroup slim_yellow_groups[] = {
    {1, 14, 5, 20, 899, 2500, 2099, -500},
    {15, 20, 3.5f, 50, 999, 2200, 2299, -1500},
    {21, 25, 2.5f, 540, 1049, 3000, 3099, -1500},
};

constexpr int16_t slim_yellow_left_beyond = -1599;

}  // namespace

// Its step variable is assigned 2.8 and holds 3. The turns test the moved
// position, so a fish turns in the call in which it reaches a side.
void move_sail_fish(Tank& t) {
  constexpr f32 step = 3;
  for (int i = 1; i <= 20; ++i) {
    FishRecord& f = t.fish_set_5[i];
    vertical_step(f, step, step);
    horizontal_step(f, step);
    if (f.x < -39) f.hdir = 1;
    if (f.x > 1979) f.hdir = 0;
    if (f.y <= 1) f.vdir = 0;
    if (f.y > 1078) f.vdir = 1;
  }
}

// Every code above 0 counts as 1, so this kind never swims level. A fish
// heading toward smaller x lands on -10000 exactly (its x is even after the
// first step of 1.5) and then circles between -10000 and -400 off screen.
void move_slim_cyan_fish(Tank& t) {
  constexpr f32 step = 1.5f;
  for (int i = 1; i <= 10; ++i) {
    FishRecord& f = t.fish_set_9[i];
    if (f.vdir == 0) {
      f.y = store_i16(f.y + step);
    } else if (f.vdir >= 1) {
      f.y = store_i16(f.y - step);
    }
    if (f.hdir == 0) {
      f.x = store_i16(f.x - step);
    } else if (f.hdir >= 1) {
      f.x = store_i16(f.x + step);
    }
    if (f.x == -10000) {
      f.y = store_i16(1080.0f * draw(t));
      f.x = 10000;
    } else if (f.x > 2100) {
      f.y = store_i16(1080.0f * draw(t));
      f.x = -400;
    }
    if (f.y <= 0) {
      f.vdir = 0;
    } else if (f.y > 1041) {
      f.vdir = 1;
    }
  }
}

// The depth limits come before the respawn, so a respawned y is first tested
// in the next call, after that call's drift.
void move_slim_yellow_fish(Tank& t) {
  for (const SlimYellowGroup& g : slim_yellow_groups) {
    for (int i = g.first; i <= g.last; ++i) {
      FishRecord& f = t.fish_set_6[i];
      horizontal_step(f, g.step);
      vertical_step(f, g.step, g.step);
      if (f.y <= g.shallow) {
        f.vdir = 0;
      } else if (f.y > g.deep) {
        f.vdir = 1;
      }
      if (f.x < slim_yellow_left_beyond) {
        f.x = g.left_respawn_x;
        f.y = store_i16(1080.0f * draw(t));
      } else if (f.x > g.right_beyond) {
        f.x = g.right_respawn_x;
        f.y = store_i16(1080.0f * draw(t));
      }
    }
  }
}

}  // namespace brinelume::motion
