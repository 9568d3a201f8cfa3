// One frame of motion for every fish set and every bubble stream. The order
// of the blocks is also the order of the random draws at respawns, which
// every later value of the run depends on.
#include "motion/motion.h"

#include "motion/motion_steps.h"
#include "tank/tank.h"

namespace brinelume {

void fish_move(Tank& t) {
  motion::move_striped_fish(t);
  motion::move_spiny_fish(t);
  // Fish 5 of kind 1 moves a second time, with a respawn of its own.
  motion::move_fish_5_of_kind_1_again(t);
  motion::move_sail_fish(t);
  motion::move_slim_cyan_fish(t);
  motion::move_slim_yellow_fish(t);
  motion::move_bubble_streams(t);
  // Kind 7 is never drawn, but its respawn draws shift every later value.
  motion::move_slow_fish(t);
  motion::move_upper_water_fish(t);
}

}  // namespace brinelume
