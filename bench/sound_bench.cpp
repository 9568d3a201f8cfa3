// What opening a sound costs before the first frame, beside the frame-copy
// baseline: the decoder alone (as the headless backend runs it) and the
// mixer's open (decoding into its 44.1 kHz stereo float on SDL's dummy
// driver), for the demo's ambient sound, for forty minutes of the demo's
// frames, and for the dearest file there is to decode: four minutes of
// noise at 48 kHz, stereo, 320 kbit/s, made with lame when it is installed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/frame_baseline.h"
#include "platform/decoders/mp3_decoder.h"
#include "platform/sound/sound_mixer.h"

namespace brinelume {
namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
  static const fs::path dir = [] {
    const fs::path d = fs::temp_directory_path() / ("brinelume_sound_bench_" + std::to_string(::getpid()));
    fs::create_directories(d);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(folder(), ignored);
    });
    return d;
  }();
  return dir;
}

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The byte length of the MPEG-1 Layer III frame whose header starts at `at`, 0 if none.
std::size_t frame_length(const std::string& mp3, std::size_t at) {
  static constexpr int kbits[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static constexpr int rates[4] = {44100, 48000, 32000, 0};
  if (at + 4 > mp3.size() || static_cast<unsigned char>(mp3[at]) != 0xFF ||
      (static_cast<unsigned char>(mp3[at + 1]) & 0xFE) != 0xFA)
    return 0;
  const unsigned bits = static_cast<unsigned char>(mp3[at + 2]);
  const int kbit = kbits[bits >> 4], rate = rates[(bits >> 2) & 3];
  if (kbit == 0 || rate == 0) return 0;
  return static_cast<std::size_t>(144 * kbit * 1000 / rate) + ((bits >> 1) & 1);
}

// The demo's ambient sound without its first (information) frame, repeated
// for forty minutes.
const std::string& forty_minutes() {
  static const std::string path = [] {
    const std::string demo = slurp(fs::path(BRINELUME_TEST_ASSETS) / "sounds/fishtank_bubbles.mp3");
    std::string frames;
    for (std::size_t at = frame_length(demo, 0), length; (length = frame_length(demo, at)) > 0; at += length)
      frames += demo.substr(at, length);
    const std::size_t seconds_each = frames.size() * 8 / 96000;  // the demo's 96 kbit/s
    std::string out;
    for (std::size_t s = 0; s < 40 * 60 && seconds_each > 0; s += seconds_each) out += frames;
    const std::string file = (folder() / "forty_minutes.mp3").string();
    std::ofstream(file, std::ios::binary) << out;
    return file;
  }();
  return path;
}

const std::string& noise_48k_stereo() {
  static const std::string path = [] {
    const fs::path raw = folder() / "noise.raw", mp3 = folder() / "noise.mp3";
    {
      std::ofstream out(raw, std::ios::binary);
      std::uint32_t state = 12345;
      for (std::size_t i = 0; i < std::size_t{48000} * 2 * 240; ++i) {
        state = state * 1664525u + 1013904223u;
        const auto sample = static_cast<std::int16_t>(state >> 16);
        out.write(reinterpret_cast<const char*>(&sample), 2);
      }
    }
    const std::string command = "lame --quiet -r -s 48 --bitwidth 16 --signed --little-endian -m s -b 320 " +
                                raw.string() + " " + mp3.string() + " 2>/dev/null";
    const bool made = std::system(command.c_str()) == 0;
    fs::remove(raw);
    return made ? mp3.string() : std::string();
  }();
  return path;
}

std::string demo_ambient() { return (fs::path(BRINELUME_TEST_ASSETS) / "sounds/fishtank_bubbles.mp3").string(); }

void decode(benchmark::State& state, const std::string& path) {
  if (path.empty()) {
    state.SkipWithError("no lame to make the file");
    return;
  }
  for (auto _ : state) {
    FrameCounter sink;
    benchmark::DoNotOptimize(decode_mp3_file(path, sink));
    benchmark::DoNotOptimize(sink.frames());
  }
  bench::report_vs_frame_copy(state);
}

void open_in_mixer(benchmark::State& state, const std::string& path) {
  if (path.empty()) {
    state.SkipWithError("no lame to make the file");
    return;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SoundMixer mixer;
  for (auto _ : state) {
    const int32_t handle = mixer.open_sound(path);
    if (handle <= 0) {
      state.SkipWithError("the sound did not open");
      break;
    }
    state.PauseTiming();
    mixer.close(handle);
    state.ResumeTiming();
  }
  bench::report_vs_frame_copy(state);
}

void BM_DecodeDemoAmbient(benchmark::State& state) { decode(state, demo_ambient()); }
void BM_DecodeFortyMinutes(benchmark::State& state) { decode(state, forty_minutes()); }
void BM_DecodeNoise48kStereo(benchmark::State& state) { decode(state, noise_48k_stereo()); }
void BM_MixerOpenDemoAmbient(benchmark::State& state) { open_in_mixer(state, demo_ambient()); }
void BM_MixerOpenFortyMinutes(benchmark::State& state) { open_in_mixer(state, forty_minutes()); }
void BM_MixerOpenNoise48kStereo(benchmark::State& state) { open_in_mixer(state, noise_48k_stereo()); }

BENCHMARK(BM_DecodeDemoAmbient)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFortyMinutes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeNoise48kStereo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixerOpenDemoAmbient)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixerOpenFortyMinutes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixerOpenNoise48kStereo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinelume
