// Kinds 1 and 2: the striped fish that swim toward larger x, drift between
// their bands, and either respawn far to the left (fish 1 to 3) or travel on
// until x wraps at 16 bits and brings them back from the far left.
#include "motion/motion_steps.h"

namespace brinelume::motion {
namespace {

struct StripedGroup {
  int kind, first, last;
  f32 step;  // x and y alike
  bool respawns;
  int16_t bottom;  // vdir 1 once y is below it
};

// The group of kind 1 fish 4 to 35 keeps its step in a 16-bit variable that
// is assigned 7.5, so it moves by 8 (ties to even), never 7.
constexpr StripedGroup striped_groups[] = {
    {1, 1, 3, 6, true, 1075},
    {1, 4, 35, 8, false, 1040},
    {2, 1, 3, 8.8f, true, 1040},
    {2, 4, 15, 8, false, 1040},
};

constexpr int16_t respawn_beyond = 4999;
constexpr int16_t respawn_x = -5000;
constexpr int16_t top_band = 50;

void move_group(Tank& t, const StripedGroup& g) {
  std::span<FishRecord> set = fish_set(t, g.kind);
  for (int i = g.first; i <= g.last; ++i) {
    FishRecord& f = set[i];
    // Every hdir above 0 counts as 1 here, every other value as 0.
    f.x = store_i16(f.hdir > 0 ? f.x + g.step : f.x - g.step);
    vertical_step(f, g.step, g.step);
    if (g.respawns && f.x > respawn_beyond) {
      f.x = respawn_x;
      f.y = store_i16(1080.0f * draw(t) + 50.0f);
    }
    if (f.y > g.bottom) f.vdir = 1;
    if (f.y <= top_band) f.vdir = 0;
  }
}

}  // namespace

void move_striped_fish(Tank& t) {
  for (const StripedGroup& g : striped_groups) move_group(t, g);
}

}  // namespace brinelume::motion
