// Kinds 3 and 4, the spiny fish: they swim toward smaller x, drift between
// their depth limits and respawn far to the right once well past the left
// edge. The larger fish of each kind stop drifting in a hold band near the
// bottom. Also the second move of fish 5 of kind 1, which keeps that fish
// in the upper water.
#include "motion/motion_steps.h"

namespace brinelume::motion {
namespace {

struct SpinyGroup {
  int kind, first, last;
  f32 step, up, down;
  int16_t respawn_below;
  f32 x_scale, x_offset;  // new x = x_scale × draw + x_offset
  f32 y_scale, y_offset;  // new y = y_scale × draw + y_offset
  bool holds;
};

// The respawn x of the last group can pass 32767 and is stored wrapped, far
// to the left again, so that fish respawns once more in the next frame.
constexpr SpinyGroup spiny_groups[] = {
    {3, 1, 15, 8.5f, 8.5f, 8.5f, -4999, 5000, 2000, 600, 50, false},
    {3, 16, 35, 7.8f, 1.8f, 2.3f, -4999, 5000, 3000, 540, 50, true},
    {4, 1, 9, 9, 1.5f, 1.8f, -14999, 15000, 5000, 1020, 50, false},
    {4, 10, 28, 5.8f, 2.8f, 2.3f, -24999, 25000, 10000, 540, 120, true},
};

constexpr int16_t hold_top = 1020;
constexpr int16_t deep_limit = 1078;
constexpr int16_t shallow_limit = 50;
constexpr int16_t holding = 3;

void move_group(Tank& t, const SpinyGroup& g) {
  std::span<FishRecord> set = fish_set(t, g.kind);
  for (int i = g.first; i <= g.last; ++i) {
    FishRecord& f = set[i];
    f.x = store_i16(f.hdir == 1 ? f.x + g.step : f.x - g.step);
    vertical_step(f, g.up, g.down);
    if (f.x < g.respawn_below) {
      f.x = store_i16(g.x_scale * draw(t) + g.x_offset);
      f.y = store_i16(g.y_scale * draw(t) + g.y_offset);
    }
    if (g.holds && f.y >= hold_top && f.y <= deep_limit) f.vdir = holding;
    if (f.y > deep_limit) f.vdir = 1;
    if (f.y <= shallow_limit) f.vdir = 0;
  }
}

}  // namespace

void move_spiny_fish(Tank& t) {
  for (const SpinyGroup& g : spiny_groups) move_group(t, g);
}

// Tests before it moves, so a respawned fish still takes both moves of 2.
// Every vdir but 1 sinks here, the level start code 2 included.
void move_fish_5_of_kind_1_again(Tank& t) {
  FishRecord& f = t.fish_set_1[5];
  if (f.x > 9999) {
    f.x = store_i16(-5000.0f * draw(t));
    f.y = store_i16(1080.0f * draw(t));
  }
  if (f.y > 650) f.vdir = 1;
  if (f.y <= 5) f.vdir = 0;
  if (f.hdir == 1) f.x = store_i16(f.x + 2);
  f.y = store_i16(f.vdir == 1 ? f.y - 2 : f.y + 2);
}

}  // namespace brinelume::motion
