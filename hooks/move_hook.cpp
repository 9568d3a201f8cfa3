// The hooks' vertical cycle: a hook sinks until it reaches a stop depth,
// waits there until its frame counter enters its pull window, rises, and
// drops again at a new x once it is at or above a drop height. Both bounds are
// drawn afresh in every call, so a hook turns at a depth and at a height that
// are random per frame. Every call takes exactly ten draws, two per hook in
// hook order: the drop height, then the new x or the stop depth.
//
// Hook 1 has no waiting state, no counter and no step of its own: it turns
// to rising at its stop depth, fish_AI alone moves its y, and here its x is
// only renewed and kept on the screen.
#include "hooks/hooks.h"
#include "platform/base/numeric.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

constexpr int16_t sinking = 0;
constexpr int16_t rising = 1;
constexpr int16_t waiting = 3;

// Drop height floor(drop_scale × r) + drop_offset, new x new_x_scale × r
// rounded, stop depth depth_offset + depth_scale × r rounded.
struct Turns {
  f32 drop_scale, drop_offset;
  f32 new_x_scale;
  f32 depth_offset, depth_scale;
  int16_t state_at_depth;
};

constexpr Turns hook_1_turns = {-2400, -800, 1899, 350, 840, rising};

// Hooks 2 to 5. Hooks 3 and 5 read the counter that hooks 2 and 4 advance
// earlier in the same call.
struct WaitingHook {
  Indexed<HookRecord, 1> Tank::*hook;
  Turns turns;
  int16_t Tank::*counter;
  bool advances_counter;
  int16_t counter_last;            // the counter wraps to 0 above this
  int16_t pull_after, pull_below;  // pulled while counter > pull_after and y > pull_below
  f32 sink_step, rise_step;
};

constexpr WaitingHook waiting_hooks[] = {
    {&Tank::hook_2, {-4000, -900, 1890, 567, 900, waiting}, &Tank::hook_timer_a, true, 2000, 1800, 566, 1.65f, 4.0f},
    {&Tank::hook_3, {-5000, -700, 1899, 850, 890, waiting}, &Tank::hook_timer_a, false, 0, 1500, 849, 1.55f, 6.5f},
    {&Tank::hook_4, {-850, -420, 1899, 245, 420, waiting}, &Tank::hook_timer_b, true, 1500, 654, 244, 0.85f, 1.85f},
    {&Tank::hook_5, {-850, -420, 1899, 245, 420, waiting}, &Tank::hook_timer_b, false, 0, 850, 244, 0.85f, 1.85f},
};

void turn_at_height_or_depth(Platform& p, HookRecord& h, const Turns& c) {
  const f32 drop_height = floor_single(c.drop_scale * p.random_unit()) + c.drop_offset;
  if (h.y <= drop_height) {
    h.vdir = sinking;
    h.x = store_i16(c.new_x_scale * p.random_unit());
    return;
  }
  const int16_t stop_depth = store_i16(c.depth_offset + c.depth_scale * p.random_unit());
  if (h.y >= stop_depth) h.vdir = c.state_at_depth;
}

// fish_AI may have stepped hook 1 past either edge.
void keep_on_screen(HookRecord& h) {
  if (h.x < 1) {
    h.x = 10;
  } else if (h.x > 1898) {
    h.x = 1890;
  }
}

// The pull overrides a waiting state set by the depth test in the same call,
// and keeps a rising hook rising while its window is open.
void run_cycle(Tank& t, const WaitingHook& row) {
  HookRecord& h = (t.*row.hook)[1];
  turn_at_height_or_depth(t.platform, h, row.turns);
  int16_t& counter = t.*row.counter;
  if (row.advances_counter) {
    counter = store_i16(counter + 1);
    if (counter > row.counter_last) counter = 0;
  }
  if (counter > row.pull_after && h.y > row.pull_below) h.vdir = rising;
  if (h.vdir == sinking) {
    h.y = store_i16(h.y + row.sink_step);
  } else if (h.vdir == rising) {
    h.y = store_i16(h.y - row.rise_step);
  }
}

}  // namespace

void move_hook(Tank& t) {
  HookRecord& hook_1 = t.hook_1[1];
  turn_at_height_or_depth(t.platform, hook_1, hook_1_turns);
  keep_on_screen(hook_1);
  for (const WaitingHook& row : waiting_hooks) run_cycle(t, row);
}

}  // namespace brinelume
