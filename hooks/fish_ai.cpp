// fish_AI: the fish behaviour of one frame, in a fixed order of blocks. It
// runs before fish_draw and fish_move, so it sees the fish where fish_move
// left them and the hooks where move_hook left them in the frame before, and
// the clock where its face has just been drawn.
#include <span>

#include "hooks/behaviour.h"
#include "hooks/hooks.h"
#include "tank/tank.h"

namespace brinelume {

FishRecord& fish(Tank& t, FishRef f) { return fish_set(t, f.kind)[f.index]; }

// A reseed keeps the low byte of the generator's state, so what follows it
// also depends on how many draws came before it in the frame.
void reseed(Tank& t) { t.platform.seed_random(t.platform.seconds_since_midnight()); }

void fish_AI(Tank& t) {
  reseed(t);
  catch_hook_1(t);
  catch_hook_2(t);
  catch_hook_3(t);
  catch_hooks_4_and_5(t);
  steer_by_hooks(t);
  reseed(t);
  steer_by_fish(t);
  keep_clear_of_clock(t);
}

}  // namespace brinelume
