// The catches of hooks 4 and 5. Their selectors are drawn once at start-up,
// so each of these hooks carries the same fish on every rise. While the hook
// rises the fish is put at it again in every frame and the hook drifts 2 per
// frame toward x 950; with selector 4 the fish also gets a push of its own
// after each sideways step, and is placed only while the hook is below y 50.
#include "hooks/behaviour.h"
#include "platform/base/numeric.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

constexpr int16_t rising = 1;
constexpr int16_t middle_x = 950;
constexpr int16_t limited_selector = 4;
constexpr int16_t placed_below = 50;

// The fish's y: the hook's y + y_scale × r; its x: the hook's x + x_scale × r.
struct Carried {
  FishRef fish;
  f32 y_scale, x_scale;
};

// Selector 4's push of the carried fish.
struct Push {
  f32 x_step;
  bool sets_down;  // vdir becomes 0
  f32 y_step;
};

struct DeepHook {
  Indexed<HookRecord, 1> Tank::*hook;
  int16_t Tank::*selector;
  Carried carried[4];  // selectors 1 to 4
  Push after_right_step, after_left_step;
};

constexpr DeepHook deep_hooks[] = {
    {&Tank::hook_4,
     &Tank::hook_4_catch,
     {{{7, 2}, 2, 4}, {{9, 2}, 2, 5}, {{5, 4}, 2, 2}, {{5, 4}, 2, 2}},
     {-9.3f, false, 0},
     {9.3f, true, 0}},
    {&Tank::hook_5,
     &Tank::hook_5_catch,
     {{{7, 2}, 2, 4}, {{9, 3}, 2, 5}, {{8, 2}, 2, 2}, {{8, 5}, 4, 4}},
     {-7.3f, true, 7.3f},
     {7.3f, true, 7.3f}},
};

void push(FishRecord& f, const Push& p) {
  f.x = store_i16(f.x + p.x_step);
  if (p.sets_down) f.vdir = 0;
  f.y = store_i16(f.y + p.y_step);
}

// The three steps are separate tests, each on the values the one before left:
// a hook at 949 or 950 steps right and then left and keeps its x.
void catch_deep_hook(Tank& t, const DeepHook& row) {
  const int16_t k = t.*row.selector;
  if (k < 1 || k > 4) return;
  HookRecord& h = (t.*row.hook)[1];
  const Carried& c = row.carried[k - 1];
  FishRecord& f = fish(t, c.fish);
  const bool limited = k == limited_selector;
  Platform& p = t.platform;
  if (h.vdir == rising && (!limited || h.y > placed_below)) {
    f.y = store_i16(h.y + c.y_scale * p.random_unit());
    f.x = store_i16(h.x + c.x_scale * p.random_unit());
  }
  if (h.x <= middle_x && h.vdir == rising) {
    h.x = store_i16(h.x + 2);
    if (limited) push(f, row.after_right_step);
  }
  if (h.x > middle_x && h.vdir == rising) {
    h.x = store_i16(h.x - 2);
    if (limited) push(f, row.after_left_step);
  }
}

}  // namespace

void catch_hooks_4_and_5(Tank& t) {
  for (const DeepHook& row : deep_hooks) catch_deep_hook(t, row);
}

}  // namespace brinelume
