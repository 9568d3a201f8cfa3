// The two bubble sounds: the ambient loop and the three windows of the
// large-bubble cycle.
#include "scene_rig.h"

namespace brinelume::test {
namespace {

class Sounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { assets_ = new AssetFolder(); assets_->with_sounds(); }
  static void TearDownTestSuite() { delete assets_; }
  static AssetFolder* assets_;

  // A tank with the large-bubble sound open and nothing else.
  struct Rig : TankRig {
    Rig() : TankRig(TankRig::at(6, 15, hms(10, 0, 0)), assets_->dir()) {
      tank.snd_large_bubble = platform.open_sound(platform.asset_path("sounds\\large_bubble.mp3"));
    }
    HeadlessBackend::SoundState large() const { return *backend.sound(tank.snd_large_bubble); }
  };
};
AssetFolder* Sounds::assets_ = nullptr;

struct Window {
  uint32_t timer;  // after the call
  f32 volume;
  bool loops;      // on a sound that was not looping before
};

TEST_F(Sounds, LargeBubbleWindows) {
  const Window cases[] = {
      {1, 0.02f, true},     {35, 0.02f, true},    {36, 0.0f, false},   {1419, 0.0f, false},
      {1420, 0.01f, true},  {1460, 0.01f, true},  {1461, 0.0f, false}, {2399, 0.0f, false},
      {2400, 0.02f, true},  {2440, 0.02f, true},  {2441, 0.0f, false}, {2999, 0.0f, false},
  };
  for (const Window& c : cases) {
    Rig rig;
    ASSERT_GT(rig.tank.snd_large_bubble, 0);
    rig.tank.bubble_timer = c.timer - 1;
    sound_large_bubbles(rig.tank);
    EXPECT_EQ(rig.tank.bubble_timer, c.timer);
    EXPECT_EQ(rig.large().volume, c.volume) << c.timer;
    EXPECT_EQ(rig.large().looping, c.loops) << c.timer;
  }
}

TEST_F(Sounds, CycleIs2999FramesLong) {
  Rig rig;
  rig.tank.bubble_timer = 2999;
  sound_large_bubbles(rig.tank);
  EXPECT_EQ(rig.tank.bubble_timer, 1u);
  EXPECT_EQ(rig.large().volume, 0.02f);
  EXPECT_TRUE(rig.large().looping);
}

// Driven for a whole cycle and a frame: every window frame is audible,
// the loop starts once and keeps running silently in between.
TEST_F(Sounds, AudibleFramesOfOneCycle) {
  Rig rig;
  int audible_02 = 0, audible_01 = 0;
  for (int frame = 1; frame <= 2999; ++frame) {
    sound_large_bubbles(rig.tank);
    if (rig.large().volume == 0.02f) ++audible_02;
    if (rig.large().volume == 0.01f) ++audible_01;
    if (frame == 36) {
      EXPECT_TRUE(rig.large().looping);
    }
  }
  EXPECT_EQ(audible_02, 35 + 41);
  EXPECT_EQ(audible_01, 41);
  EXPECT_EQ(rig.large().loop_starts, 1);
  sound_large_bubbles(rig.tank);  // frame 3000 of the run
  EXPECT_EQ(rig.tank.bubble_timer, 1u);
  EXPECT_EQ(rig.large().volume, 0.02f);
}

TEST_F(Sounds, TimerCountsWithoutASound) {
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), "/nonexistent");
  rig.tank.bubble_timer = 2998;
  sound_large_bubbles(rig.tank);
  sound_large_bubbles(rig.tank);
  EXPECT_EQ(rig.tank.bubble_timer, 1u);
  ambient_sound_step(rig.tank);  // handle 0: nothing happens
}

TEST_F(Sounds, AmbientLoopsQuietlyFromTheFirstFrame) {
  Rig rig;
  rig.tank.snd_ambient = rig.platform.open_sound(rig.platform.asset_path("sounds\\fishtank_bubbles.mp3"));
  ASSERT_GT(rig.tank.snd_ambient, 0);
  for (int frame = 0; frame < 3; ++frame) ambient_sound_step(rig.tank);
  const auto ambient = *rig.backend.sound(rig.tank.snd_ambient);
  EXPECT_EQ(ambient.volume, 0.01f);
  EXPECT_TRUE(ambient.looping);
  EXPECT_EQ(ambient.loop_starts, 1);
}

TEST_F(Sounds, ExitClosesBothAndShowsTheCursor) {
  Rig rig;
  rig.tank.snd_ambient = rig.platform.open_sound(rig.platform.asset_path("sounds\\fishtank_bubbles.mp3"));
  rig.platform.hide_mouse_cursor();
  ambient_sound_step(rig.tank);
  sound_large_bubbles(rig.tank);
  EXPECT_THROW(exit_tank(rig.tank), ProgramExit);
  EXPECT_FALSE(rig.backend.cursor_hidden());
  EXPECT_FALSE(rig.backend.sound(rig.tank.snd_ambient)->open);
  EXPECT_FALSE(rig.backend.sound(rig.tank.snd_large_bubble)->open);
}

}  // namespace
}  // namespace brinelume::test
