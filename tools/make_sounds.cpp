// Synthesises the two demo bubble sounds as 16-bit mono WAV files: a soft
// ambient bubbling and a few large gulping bubbles. Both are built to loop
// without a seam: every event that runs past the end wraps to the start, and
// the water noise is made periodic over the loop's length.
//
// usage: make_sounds OUTPUT_DIR   (writes fishtank_bubbles.wav, large_bubble.wav)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr double two_pi = 2.0 * std::numbers::pi;

struct Dice {
  uint32_t state;
  double next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
};

// One bubble: a sine whose pitch rises as the bubble leaves its nozzle,
// with a fast attack and an exponential decay. Samples past the end wrap.
void add_bubble(std::vector<double>& loop, double start_s, double pitch, double decay_s, double gain, double rise) {
  const size_t n = loop.size();
  const int length = static_cast<int>(decay_s * 6.0 * rate);
  double phase = 0.0;
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double frequency = pitch * (1.0 + rise * t);
    phase += two_pi * frequency / rate;
    const double attack = std::min(1.0, t / 0.002);
    const double envelope = attack * std::exp(-t / decay_s);
    const size_t at = (static_cast<size_t>(start_s * rate) + static_cast<size_t>(i)) % n;
    loop[at] += gain * envelope * std::sin(phase);
  }
}

// Low rumble of moving water, periodic over the loop: a sum of partials with
// a whole number of cycles in the loop and random phases.
void add_water(std::vector<double>& loop, Dice& dice, double gain) {
  const double seconds = static_cast<double>(loop.size()) / rate;
  for (int k = 1; k <= 160; ++k) {
    const double cycles = std::round(k * seconds * 2.5);  // 2.5 Hz spacing, up to about 400 Hz
    const double frequency = cycles / seconds;
    const double amplitude = gain / std::sqrt(static_cast<double>(k));
    const double phase = dice.next() * two_pi;
    for (size_t i = 0; i < loop.size(); ++i)
      loop[i] += amplitude * std::sin(two_pi * frequency * static_cast<double>(i) / rate + phase);
  }
}

void normalise(std::vector<double>& loop, double peak) {
  double highest = 1e-9;
  for (double s : loop) highest = std::max(highest, std::abs(s));
  for (double& s : loop) s *= peak / highest;
}

bool write_wav(const std::filesystem::path& path, const std::vector<double>& samples) {
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) return false;
  auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, file); };
  auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, file); };
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, file);
  u32(36 + data_bytes);
  std::fwrite("WAVEfmt ", 1, 8, file);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, file);
  u32(data_bytes);
  for (double s : samples) {
    const int16_t v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
    std::fwrite(&v, 2, 1, file);
  }
  return std::fclose(file) == 0;
}

std::vector<double> ambient_bubbling() {
  std::vector<double> loop(static_cast<size_t>(4.0 * rate), 0.0);
  Dice dice{20261221u};
  add_water(loop, dice, 0.02);
  // A steady trickle of small bubbles, a few in quick runs like an air stone.
  double t = 0.0;
  while (t < 4.0) {
    const int run = 1 + static_cast<int>(dice.next() * 3.0);
    for (int k = 0; k < run; ++k)
      add_bubble(loop, t + k * 0.035, 500.0 + dice.next() * 900.0, 0.012 + dice.next() * 0.02, 0.3 + dice.next() * 0.4, 2.0 + dice.next() * 6.0);
    t += 0.05 + dice.next() * 0.12;
  }
  normalise(loop, 0.7);
  return loop;
}

std::vector<double> large_bubbles() {
  std::vector<double> loop(static_cast<size_t>(3.0 * rate), 0.0);
  Dice dice{1420u};
  add_water(loop, dice, 0.01);
  const double starts[] = {0.10, 0.55, 0.85, 1.60, 2.20, 2.45};
  for (double start : starts)
    add_bubble(loop, start, 140.0 + dice.next() * 120.0, 0.06 + dice.next() * 0.05, 0.8 + dice.next() * 0.2, 3.0 + dice.next() * 3.0);
  normalise(loop, 0.8);
  return loop;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  std::filesystem::create_directories(folder);
  if (!write_wav(folder / "fishtank_bubbles.wav", ambient_bubbling()) ||
      !write_wav(folder / "large_bubble.wav", large_bubbles())) {
    std::fprintf(stderr, "make_sounds: cannot write into %s\n", folder.string().c_str());
    return 1;
  }
  return 0;
}
