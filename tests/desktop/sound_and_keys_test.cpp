// The desktop backends' parts that run without a display: the sound mixer over
// SDL's dummy audio driver (its decisions beside the headless backend's),
// and the key texts.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/asset_limits.h"
#include "platform/headless/headless_backend.h"
#include "platform/x11/x_input.h"
#include "platform/decoders/mp3_decoder.h"
#include "platform/sound/sound_mixer.h"
#include "sound_fixtures.h"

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

  // A second of 16-bit mono sound as a WAV file: no MP3, so no sound.
  std::string write_wav() {
    const std::string path = (dir_ / "tone.wav").string();
    const uint32_t rate = 8000, samples = 8000, data_bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4); u32(36 + data_bytes); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(data_bytes);
    for (uint32_t i = 0; i < samples; ++i) u16((i / 20) % 2 ? 8000 : static_cast<uint16_t>(-8000));
    return path;
  }
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
  }
  // A second of MP3 frames.
  std::string write_mp3() { return write("tone.mp3", test::silent_mp3(test::frames_for(1.0))); }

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
  EXPECT_EQ(mixer.open_sound(write_wav()), 0);  // sound, but no MP3
}

// With the device open: a pipe under the sound's name would block the
// decoder's read for good, a folder cannot be read at all.
TEST_F(SoundMixerTest, PipesAndFoldersGiveHandleZeroWithoutBlocking) {
  SoundMixer mixer;
  ASSERT_GT(mixer.open_sound(write_mp3()), 0);
  const std::filesystem::path pipe = dir_ / "pipe.mp3";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_EQ(mixer.open_sound(pipe.string()), 0);
  std::filesystem::create_directory(dir_ / "folder.mp3");
  EXPECT_EQ(mixer.open_sound((dir_ / "folder.mp3").string()), 0);
}

TEST_F(SoundMixerTest, LoopStartsOnceAndCloseStops) {
  SoundMixer mixer;
  const std::string mp3 = write_mp3();
  const int32_t first = mixer.open_sound(mp3);
  const int32_t second = mixer.open_sound(mp3);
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
  EXPECT_GT(mixer.open_sound(mp3), 0);  // the device opens again after a shut-down
}

TEST_F(SoundMixerTest, HandlesOfZeroOrLessDoNothing) {
  SoundMixer mixer;
  const int32_t sound = mixer.open_sound(write_mp3());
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

// The decoder's samples as they come, interleaved.
class Decoded : public SampleSink {
 public:
  bool start(const SoundFormat& format) override {
    this->format = format;
    return true;
  }
  bool take(const float* from, std::size_t frames) override {
    samples.insert(samples.end(), from, from + frames * static_cast<std::size_t>(format.channels));
    return true;
  }
  SoundFormat format;
  std::vector<float> samples;
};

// SDL's disk driver writes the mixed float samples to a file: each is the
// decoded sample (mono, so on both channels) times the volume, rounded once,
// with no rounding to the mixer's 128 volume steps (which would make 0.01
// into 1/128).
TEST_F(SoundMixerTest, VolumeIsAnExactLinearGain) {
  const std::string mp3 = std::string(BRINELUME_TEST_ASSETS) + "/sounds/large_bubble.mp3";
  Decoded decoded;
  ASSERT_TRUE(decode_mp3_file(mp3, decoded));
  ASSERT_EQ(decoded.format.rate, 44100);  // the mixer's own rate: nothing is resampled
  ASSERT_EQ(decoded.format.channels, 1);
  const std::vector<float>& in = decoded.samples;
  for (const f32 volume : {0.01f, 0.02f, 0.5f}) {
    const std::string output = (dir_ / "mixed.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
      SoundMixer mixer;
      const int32_t sound = mixer.open_sound(mp3);
      ASSERT_GT(sound, 0);
      mixer.set_volume(sound, volume);
      mixer.loop(sound);
      SDL_Delay(150);
    }
    std::ifstream file(output, std::ios::binary);
    std::vector<float> out;
    for (float sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) out.push_back(sample);
    // The sound starts where the output first leaves silence, at the
    // sound's own first sample that the volume does not round to 0.
    const auto first_out = std::find_if(out.begin(), out.end(), [](float s) { return s != 0.0f; }) - out.begin();
    const auto first_in =
        std::find_if(in.begin(), in.end(), [volume](float s) { return s * volume != 0.0f; }) - in.begin();
    const std::size_t frames = std::min((out.size() - first_out) / 2, in.size() - first_in);
    ASSERT_GT(frames, 1000u) << "volume " << volume;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      const float expected = in[first_in + i] * volume;
      differ += out[first_out + 2 * i] != expected || out[first_out + 2 * i + 1] != expected;
    }
    EXPECT_EQ(differ, 0u) << "of " << frames << " frames at volume " << volume;
  }
}

// The large-bubble sound comes in and is cut off while its loop plays on,
// in windows of frames as the tank sets its volume (each window shortened
// here), the volume set in every frame. Each change of volume is spread
// over a few milliseconds, so no step of the output, at the edges of the
// windows or anywhere, is much larger than the largest step the sound itself
// makes at the louder volume.
TEST_F(SoundMixerTest, VolumeChangesMoveWithoutSteps) {
  const std::string mp3 = std::string(BRINELUME_TEST_ASSETS) + "/sounds/large_bubble.mp3";
  Decoded decoded;
  ASSERT_TRUE(decode_mp3_file(mp3, decoded));
  ASSERT_EQ(decoded.format.channels, 1);
  float own_step = 0;
  for (std::size_t i = 1; i < decoded.samples.size(); ++i)
    own_step = std::max(own_step, std::fabs(decoded.samples[i] - decoded.samples[i - 1]));
  ASSERT_GT(own_step, 0.0f);

  const std::string output = (dir_ / "windows.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  const struct {
    f32 volume;
    int frames;
  } windows[] = {{0.02f, 35}, {0, 25}, {0.01f, 41}, {0, 25}, {0.02f, 41}, {0, 25}};
  {
    SoundMixer mixer;
    const int32_t sound = mixer.open_sound(mp3);
    ASSERT_GT(sound, 0);
    for (const auto& window : windows) {
      for (int frame = 0; frame < window.frames; ++frame) {
        mixer.set_volume(sound, window.volume);
        if (window.volume > 0) mixer.loop(sound);
        SDL_Delay(17);
      }
    }
  }
  std::ifstream file(output, std::ios::binary);
  std::vector<float> out;
  for (float sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) out.push_back(sample);
  ASSERT_GT(out.size(), 2u * 44100);

  // The edges: where the output leaves silence or falls silent. Each comes
  // somewhere in the middle of the sound, where a jump of the volume would
  // be a step as large as the sound is loud there. Two milliseconds of
  // zeros is silence; the sound never holds 0 that long.
  const std::size_t frames = out.size() / 2, silence = 88, near_edge = 441;
  std::vector<std::size_t> edges;
  std::size_t quiet_run = 0;
  bool sounding = false;
  for (std::size_t i = 0; i < frames; ++i) {
    quiet_run = out[2 * i] == 0.0f ? quiet_run + 1 : 0;
    if (!sounding && quiet_run == 0) {
      sounding = true;
      edges.push_back(i);
    } else if (sounding && quiet_run == silence) {
      sounding = false;
      edges.push_back(i + 1 - silence);
    }
  }
  EXPECT_EQ(edges.size(), 6u);
  auto step = [&out](std::size_t frame) {
    return std::max(std::fabs(out[2 * frame] - out[2 * frame - 2]), std::fabs(out[2 * frame + 1] - out[2 * frame - 1]));
  };
  float largest = 0, largest_at_edges = 0;
  for (std::size_t i = 1; i < frames; ++i) largest = std::max(largest, step(i));
  for (std::size_t edge : edges) {
    for (std::size_t i = std::max<std::size_t>(edge, near_edge + 1) - near_edge; i < std::min(frames, edge + near_edge); ++i)
      largest_at_edges = std::max(largest_at_edges, step(i));
  }
  const float loud = 0.02f * own_step;
  std::printf("the sound's own largest step at 0.02: %g; largest step within 10 ms of an edge: %g (%.2f times), "
              "anywhere: %g (%.2f times)\n",
              loud, largest_at_edges, largest_at_edges / loud, largest, largest / loud);
  EXPECT_LE(largest_at_edges, 1.25f * loud);
  EXPECT_LE(largest, 1.25f * loud);
}

// The mixer keeps a sound in its own format, 44.1 kHz stereo float: a
// 48 kHz file is resampled, and a long one keeps its first minutes.
TEST_F(SoundMixerTest, KeepsTheFirstMinutesInTheMixersFormat) {
  struct Case {
    const char* name;
    std::string bytes;
    double seconds;  // at 44.1 kHz
    double tolerance;
  };
  const std::size_t frames_48k = test::frames_for(1.0, test::stereo_48k);
  const Case cases[] = {
      {"forty_minutes.mp3", test::silent_mp3(test::frames_for(40 * 60)), double(sound_seconds_kept), 0.0},
      {"second_at_48k.mp3", test::silent_mp3(frames_48k, test::stereo_48k), frames_48k * 1152 / 48000.0, 0.002},
      {"mpeg2_at_22k.mp3", test::silent_mp3(test::frames_for(1.0, test::mono_22k), test::mono_22k),
       test::frames_for(1.0, test::mono_22k) * 576 / 22050.0, 0.002},
  };
  for (const Case& c : cases) {
    SoundMixer mixer;
    const int32_t sound = mixer.open_sound(write(c.name, c.bytes));
    ASSERT_GT(sound, 0) << c.name;
    mixer.loop(sound);
    const Mix_Chunk* chunk = Mix_GetChunk(0);  // the first sound's channel
    ASSERT_NE(chunk, nullptr) << c.name;
    const double seconds = chunk->alen / (2.0 * sizeof(float)) / 44100.0;
    EXPECT_NEAR(seconds, c.seconds, c.tolerance) << c.name;
  }
}

// The headless backend gives a handle above 0 for exactly the files the
// mixer plays, damaged ones included, and the same reason for the others:
// a file that is missing, a folder, empty or over the size limit is never
// decoded.
TEST_F(SoundMixerTest, HeadlessBackendDecidesAsTheMixer) {
  const std::string frames = test::silent_mp3(3);
  std::vector<std::pair<std::string, std::string>> files = {
      {"frames.mp3", frames},
      {"one_frame.mp3", test::silent_mp3(1)},
      {"stereo_48k.mp3", test::silent_mp3(2, test::stereo_48k)},
      {"mpeg2_22k.mp3", test::silent_mp3(2, test::mono_22k)},
      {"id3v23_unsynchronised.mp3", test::id3v2_tag(3, 0x80, 0x7FFFFFF0u) + frames},
      {"id3v24_footer.mp3", test::id3v2_tag(4, 0x90, 0x7FFFFFF0u) + frames},
      {"forty_minutes.mp3", test::silent_mp3(test::frames_for(40 * 60))},
      {"tag_beyond.mp3", test::id3v2_header(3, 0, static_cast<uint32_t>(frames.size()) + 1) + frames},
      {"wav.mp3", test::wav_declaring_gigabytes()},
      {"aiff.mp3", test::aiff_declaring_gigabytes()},
      {"voc.mp3", test::voc_declaring_gigabytes()},
      {"module.mp3", test::looping_module()},
      {"text.mp3", "this is not a sound\n"},
  };
  for (std::size_t length = 4; length <= 11; ++length)
    files.emplace_back("cut_" + std::to_string(length) + ".mp3", frames.substr(0, length));
  std::vector<std::string> paths;
  for (const auto& [name, bytes] : files) paths.push_back(write(name, bytes));
  const std::filesystem::path over = dir_ / "over_the_limit.mp3";
  std::ofstream(over).close();
  std::filesystem::resize_file(over, max_asset_file_bytes + 1);  // sparse: nothing is written
  std::filesystem::create_directory(dir_ / "folder.mp3");
  for (const std::filesystem::path& file : {over, dir_ / "folder.mp3", dir_ / "absent.mp3"})
    paths.push_back(file.string());
  paths.push_back(write("empty.mp3", ""));
  SoundMixer mixer;
  HeadlessBackend headless;
  int plays = 0;
  for (const std::string& path : paths) {
    std::string real_why, headless_why;
    const bool real = mixer.open_sound(path, &real_why) > 0;
    EXPECT_EQ(headless.open_sound(path, &headless_why) > 0, real) << path;
    EXPECT_EQ(headless_why, real_why) << path;
    plays += real;
  }
  EXPECT_EQ(plays, 7);
  std::string why;
  EXPECT_EQ(mixer.open_sound(over.string(), &why), 0);
  EXPECT_EQ(why, "larger than 256 MB");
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
