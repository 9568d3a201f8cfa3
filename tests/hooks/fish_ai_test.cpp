// fish_AI as a whole on the real random source: the reseed that starts it,
// the draws of the catches and the steering, the second reseed and the
// fourteen draws after it, and the blocks seeing each other's moves.
#include <cmath>

#include "hooks_rig.h"
#include "platform/base/numeric.h"
#include "scene/scene_rig.h"

namespace brinelume::test {
namespace {

TEST_F(HooksTest, OneFrameOfDrawsAndReseeds) {
  platform.random().set_state(0x123456);
  t.hook_1_catch = 4;
  place_hook(1, {900, 600, 1});     // carries fish 15 of kind 6: two draws
  place_hook(2, {700, -600, 0});    // above -500: a selector draw; its fallback draws nothing
  place_hook(3, {700, 300, 0});
  place_hook(4, {700, 300, 0});
  place_hook(5, {700, 300, 0});
  t.clock_x = 1000;
  t.clock_y = 3000;                 // level with no fish
  // Fish 34 and 32 of kind 1 at x 0: hook 2 right of both draws once for each.
  const double seconds = platform.seconds_since_midnight();
  ModelRandom m;
  m.state = platform.random().state();
  m.seed(seconds);
  const float fish_y = m.next(), fish_x = m.next(), selector = m.next(), step_34 = m.next(), step_32 = m.next();
  m.seed(seconds);
  m.skip(14);

  fish_AI(t);

  EXPECT_EQ(platform.random().state(), m.state);
  // Placed at hook 1, then 4 left and 1 up by hook 1 in its new place (904, 595).
  EXPECT_EQ(fish_at(6, 15), (Fish{int16_t(std::nearbyint(900 - 35 * fish_x) - 4), int16_t(std::nearbyint(600 + 5 * fish_y) - 1), 1}));
  // Hook 1 after its catch (904, 595), then one step toward fish 1 of kind 5 at (0, 0).
  EXPECT_EQ(hook_at(1), (Hook{903, 594, 1}));
  EXPECT_EQ(hook(1).hdir, 0);
  EXPECT_EQ(t.hook_2_catch, int16_t(std::floor(4 * selector) + 1));
  EXPECT_EQ(fish_at(1, 34), (Fish{int16_t(std::nearbyint(10 + 20 * step_34)), 0, 3}));
  EXPECT_EQ(fish_at(1, 32).x, int16_t(std::nearbyint(5 + 10 * step_32)));
}

// The clock push comes last and sees the steering's moves: fish 1 of kind 6
// goes 6 right by hook 1 and 3 back by hook 3, and is then left of the clock.
TEST_F(HooksTest, ClockPushSeesTheSteering) {
  for (int n = 1; n <= 5; ++n) place_hook(n, {1000, 500, 0});
  place_fish(5, 1, {1000, 500, 0});
  place_fish(6, 1, {1001, 500, 0});  // right of hook 1: +6; then 3 back toward hook 3
  t.clock_x = 1005;
  t.clock_y = 500;
  for (int kind = 1; kind <= 9; ++kind) {
    for (FishRecord& f : fish_set(t, kind).subspan(1)) {
      if (&f != &t.fish_set_6[1] && &f != &t.fish_set_5[1]) f.y = -5000;
    }
  }
  script({}, 0.0f);
  fish_AI(t);
  // 1001 + 6 = 1007, - 3 = 1004 (left of the clock): pushed left by 4.
  EXPECT_EQ(fish_at(6, 1).x, 1000);
  // fish 1 of kind 5 at 1000 is left of the clock too: pushed left by 4.
  EXPECT_EQ(fish_at(5, 1).x, 996);
}

}  // namespace
}  // namespace brinelume::test
