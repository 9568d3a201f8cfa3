// The real backend's parts that run without a display: the sound mixer over
// SDL's dummy audio driver, and the key texts.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sound/sound_mixer.h"
#include "platform/real/x_input.h"

namespace brinelume {
namespace {

// The mixer reports a channel that stops, also one restarted while playing.
std::atomic<int> channels_stopped{0};
void count_stop(int) { ++channels_stopped; }

class SoundMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir_ = std::filesystem::temp_directory_path() / ("brinelume-sound-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A second of 16-bit mono sound as a WAV file: a square wave, or a level
  // of 8000 (0.244140625 of full scale) throughout.
  std::string write_wav(bool level = false) {
    const std::string path = (dir_ / "tone.wav").string();
    const uint32_t rate = 8000, samples = 8000, data_bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4); u32(36 + data_bytes); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(data_bytes);
    for (uint32_t i = 0; i < samples; ++i) u16(level || (i / 20) % 2 ? 8000 : static_cast<uint16_t>(-8000));
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(SoundMixerTest, MissingOrUndecodableFilesGiveHandleZero) {
  SoundMixer mixer;
  EXPECT_EQ(mixer.open_sound((dir_ / "absent.mp3").string()), 0);
  const std::string junk = (dir_ / "junk.mp3").string();
  std::ofstream(junk) << "this is no sound at all";
  EXPECT_EQ(mixer.open_sound(junk), 0);
  const std::string empty = (dir_ / "empty.mp3").string();
  std::ofstream{empty};
  EXPECT_EQ(mixer.open_sound(empty), 0);
}

// With the device open: a pipe under the sound's name would block the
// decoder's read for good, a folder cannot be read at all.
TEST_F(SoundMixerTest, PipesAndFoldersGiveHandleZeroWithoutBlocking) {
  SoundMixer mixer;
  ASSERT_GT(mixer.open_sound(write_wav()), 0);
  const std::filesystem::path pipe = dir_ / "pipe.mp3";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_EQ(mixer.open_sound(pipe.string()), 0);
  std::filesystem::create_directory(dir_ / "folder.mp3");
  EXPECT_EQ(mixer.open_sound((dir_ / "folder.mp3").string()), 0);
}

TEST_F(SoundMixerTest, LoopStartsOnceAndCloseStops) {
  SoundMixer mixer;
  const std::string wav = write_wav();
  const int32_t first = mixer.open_sound(wav);
  const int32_t second = mixer.open_sound(wav);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(Mix_Playing(-1), 0);  // opening plays nothing

  mixer.set_volume(first, 0.01f);
  mixer.loop(first);
  EXPECT_EQ(Mix_Playing(-1), 1);
  Mix_ChannelFinished(count_stop);
  channels_stopped = 0;
  mixer.loop(first);  // already looping: left alone, neither restarted nor doubled
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(channels_stopped, 0);
  mixer.loop(second);
  EXPECT_EQ(Mix_Playing(-1), 2);

  mixer.close(first);
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(channels_stopped, 1);
  Mix_ChannelFinished(nullptr);
  mixer.close(first);  // closed twice: nothing
  mixer.loop(first);   // a closed handle names no sound
  EXPECT_EQ(Mix_Playing(-1), 1);
  mixer.shut_down();
  EXPECT_GT(mixer.open_sound(wav), 0);  // the device opens again after a shut-down
}

TEST_F(SoundMixerTest, HandlesOfZeroOrLessDoNothing) {
  SoundMixer mixer;
  const int32_t sound = mixer.open_sound(write_wav());
  ASSERT_GT(sound, 0);
  for (int32_t handle : {0, -1, -32768, sound + 1}) {
    mixer.set_volume(handle, 1.0f);
    mixer.loop(handle);
    mixer.close(handle);
  }
  EXPECT_EQ(Mix_Playing(-1), 0);
  mixer.loop(sound);  // the real sound is untouched by the calls above
  EXPECT_EQ(Mix_Playing(-1), 1);
}

// SDL's disk driver writes the mixed float samples to a file; a steady level
// played at a volume comes out as level x volume, with no rounding to the
// mixer's 128 volume steps (which would make 0.01 into 1/128).
TEST_F(SoundMixerTest, VolumeIsAnExactLinearGain) {
  const std::string wav = write_wav(true);
  for (const f32 volume : {0.01f, 0.02f, 0.5f}) {
    const std::string output = (dir_ / "mixed.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
      SoundMixer mixer;
      const int32_t sound = mixer.open_sound(wav);
      ASSERT_GT(sound, 0);
      mixer.set_volume(sound, volume);
      mixer.loop(sound);
      SDL_Delay(150);
    }
    std::ifstream in(output, std::ios::binary);
    std::vector<float> samples;
    for (float sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
      if (sample != 0.0f) samples.push_back(sample);
    }
    ASSERT_GT(samples.size(), 1000u) << "volume " << volume;
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    const float median = samples[samples.size() / 2];
    EXPECT_NEAR(median, 0.244140625f * volume, 0.244140625f * volume * 0.005f) << "volume " << volume;
  }
}

TEST(KeyText, ModifiersAndLocksAloneGiveNothingOtherKeysGiveText) {
  struct Case {
    uint32_t keysym;
    std::string characters, expected;
  };
  const std::vector<Case> cases = {
      {XKB_KEY_Shift_L, "", ""},
      {XKB_KEY_Shift_R, "", ""},
      {XKB_KEY_Control_L, "", ""},
      {XKB_KEY_Alt_L, "", ""},
      {XKB_KEY_Meta_R, "", ""},
      {XKB_KEY_Super_L, "", ""},
      {XKB_KEY_Hyper_R, "", ""},
      {XKB_KEY_Caps_Lock, "", ""},
      {XKB_KEY_Shift_Lock, "", ""},
      {XKB_KEY_Num_Lock, "", ""},
      {XKB_KEY_Scroll_Lock, "", ""},
      {XKB_KEY_ISO_Level3_Shift, "", ""},
      {XKB_KEY_ISO_Level5_Shift, "", ""},
      {XKB_KEY_ISO_Next_Group, "", ""},
      {XKB_KEY_Mode_switch, "", ""},
      {XKB_KEY_NoSymbol, "", ""},
      {XKB_KEY_a, "a", "a"},
      {XKB_KEY_A, "A", "A"},
      {XKB_KEY_Cyrillic_a, "\xD0\xB0", "\xD0\xB0"},
      {XKB_KEY_Escape, "\x1B", "\x1B"},
      {XKB_KEY_Return, "\r", "\r"},
      {XKB_KEY_F5, "", "F5"},
      {XKB_KEY_Up, "", "Up"},
      {XKB_KEY_Prior, "", "Prior"},
      {XKB_KEY_Pause, "", "Pause"},
      {XKB_KEY_Print, "", "Print"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(key_text(c.keysym, c.characters), c.expected) << "keysym 0x" << std::hex << c.keysym;
  }
}

}  // namespace
}  // namespace brinelume
