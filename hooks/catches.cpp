// The catches of hooks 1 to 3. While a hook rises, the fish its selector
// names is put at the hook again in every frame, the hook climbs 5 more and
// steps 4 sideways toward a fixed x; the selector is drawn anew in every frame
// in which the hook is above y -500, whatever its state, so a rise carries
// the fish of the last selector drawn before the hook sank below that level.
#include <climits>
#include <span>

#include "hooks/behaviour.h"
#include "platform/base/numeric.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

constexpr int16_t rising = 1;
constexpr int no_depth_limit = INT_MIN;
constexpr int16_t selector_redraw_above = -500;

struct CatchArm {
  int16_t selector;
  bool or_larger;      // also runs for every larger selector
  int deeper_than;     // runs only while the hook's y is greater
  FishRef fish;
  f32 x_scale;         // the fish's x: the hook's x + x_scale × r (negative: left of it)
  bool sets_rising;    // the fish's vdir becomes 1
  int16_t target_x;    // the hook steps 4 toward it
  int16_t lift;        // taken off the placed fish's y once the hook has moved
};

// A fish that is not carried is pushed sideways and set sinking instead.
struct Fallback {
  FishRef fish;
  f32 step;
};

constexpr CatchArm hook_1_arms[] = {
    {1, false, no_depth_limit, {9, 8}, 50, false, 950, 0},
    {2, false, no_depth_limit, {3, 33}, 25, true, 950, 10},
    {3, false, no_depth_limit, {1, 35}, -35, true, 950, 10},
    {4, false, no_depth_limit, {6, 15}, -35, true, 950, 0},
    {5, true, no_depth_limit, {5, 15}, -35, true, 950, 0},  // 5 and 6 (and the start-up's rare 5)
};

constexpr CatchArm hook_2_arms[] = {
    {1, false, no_depth_limit, {6, 11}, 20, true, 599, 10},
    {2, false, no_depth_limit, {3, 7}, 30, true, 599, 10},
    {3, false, no_depth_limit, {1, 7}, 25, true, 599, 10},
    {4, false, 226, {1, 10}, 25, true, 950, 0},
};
constexpr Fallback hook_2_fallback = {{1, 10}, 9.5f};

constexpr CatchArm hook_3_single_arms[] = {
    {1, false, no_depth_limit, {6, 25}, 20, true, 599, 10},
    {2, false, no_depth_limit, {1, 1}, 20, true, 599, 8},
};
constexpr CatchArm hook_3_arms[] = {
    {3, false, no_depth_limit, {3, 35}, 20, true, 599, 10},
    {4, false, 400, {3, 35}, 20, true, 599, 0},
};
constexpr Fallback hook_3_fallback = {{3, 35}, -9.3f};

// The fish is placed from the hook as it stood before its own moves.
bool run_arm(Tank& t, HookRecord& h, int16_t selector, const CatchArm& arm) {
  const bool chosen = selector == arm.selector || (arm.or_larger && selector > arm.selector);
  if (h.vdir != rising || !chosen || h.y <= arm.deeper_than) return false;
  Platform& p = t.platform;
  FishRecord& f = fish(t, arm.fish);
  f.y = store_i16(h.y + 5.0f * p.random_unit());
  f.x = store_i16(h.x + arm.x_scale * p.random_unit());
  if (arm.sets_rising) f.vdir = 1;
  h.y = store_i16(h.y - 5);
  h.x = store_i16(h.x <= arm.target_x ? h.x + 4 : h.x - 4);
  f.y = store_i16(f.y - arm.lift);
  return true;
}

// The first arm whose test passes runs; true when one ran.
bool run_chain(Tank& t, HookRecord& h, int16_t selector, std::span<const CatchArm> arms) {
  for (const CatchArm& arm : arms) {
    if (run_arm(t, h, selector, arm)) return true;
  }
  return false;
}

void run_fallback(Tank& t, const Fallback& fallback) {
  FishRecord& f = fish(t, fallback.fish);
  f.vdir = 0;
  f.x = store_i16(f.x + fallback.step);
}

// 1 to 4, all equally likely.
void redraw_selector(Tank& t, const HookRecord& h, int16_t& selector) {
  if (h.y < selector_redraw_above) selector = store_i16(floor_single(4.0f * t.platform.random_unit()) + 1.0f);
}

}  // namespace

// Hook 1's selector also takes 5 and 6, which both choose its last arm, so
// a rising hook 1 always carries a fish.
void catch_hook_1(Tank& t) {
  HookRecord& h = t.hook_1[1];
  run_chain(t, h, t.hook_1_catch, hook_1_arms);
  if (h.y < selector_redraw_above) t.hook_1_catch = store_i16(5.0f * t.platform.random_unit() + 1.0f);
}

// The fallback also runs while the hook is not rising: fish 10 of kind 1 is
// pushed right in most frames.
void catch_hook_2(Tank& t) {
  HookRecord& h = t.hook_2[1];
  if (!run_chain(t, h, t.hook_2_catch, hook_2_arms)) run_fallback(t, hook_2_fallback);
  redraw_selector(t, h, t.hook_2_catch);
}

// Arms 1 and 2 are tested on their own; the fallback belongs to the chain of
// the other two, so it also runs next to arm 1 or 2.
void catch_hook_3(Tank& t) {
  HookRecord& h = t.hook_3[1];
  for (const CatchArm& arm : hook_3_single_arms) run_arm(t, h, t.hook_3_catch, arm);
  if (!run_chain(t, h, t.hook_3_catch, hook_3_arms)) run_fallback(t, hook_3_fallback);
  redraw_selector(t, h, t.hook_3_catch);
}

}  // namespace brinelume
