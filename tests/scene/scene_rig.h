// Test helpers for the scene: a tank over the headless backend, a small
// asset folder built on the fly, and an independent model of the random
// source to work out expected draws.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "picture_files.h"
#include "platform/headless/headless_backend.h"
#include "platform/decoders/picture.h"
#include "platform/facade/platform.h"
#include "scene/scene.h"
#include "sound_fixtures.h"
#include "tank/tank.h"

namespace brinelume::test {

namespace fs = std::filesystem;

// The picture sets in their draw order: folder, prefix, N, Z.
struct SetFiles {
  const char* folder;
  const char* prefix;
  int highest;
  int zero_file;
};
inline const std::vector<SetFiles>& set_files() {
  static const std::vector<SetFiles> sets = {
      {"images/420", "420_", 50, 1},
      {"images/fish/day", "vesk_day_", 80, 59},
      {"images/fish/night", "vesk_night_", 81, 3},
      {"images/holiday/st_pat", "st_pat_", 11, 3},
      {"images/holiday/fourth_of_july", "fourth_of_july_", 10, 3},
      {"images/holiday/halloween", "halloween_", 13, 3},
      {"images/holiday/dia_de_los_muertos", "dia_de_los_muertos_", 11, 3},
      {"images/holiday/xmas", "xmas_", 6, 1},
      {"images/holiday/new_year", "new_year_", 11, 3},
  };
  return sets;
}
enum SetIndex { set_420, set_day, set_night, set_st_pat, set_fourth, set_halloween, set_dia, set_xmas, set_new_year };

// Each picture file is a 2 x 1 JPEG of one colour that names its set and
// number, the channels spread apart so that the files stay apart once JPEG
// has rounded them.
inline uint32_t painted_color(int set, int number) {
  return 0xFF000000u | (uint32_t(set + 1) * 25 << 16) | (uint32_t(number) * 3 << 8) | 0x5A;
}
inline const std::string& file_jpeg(int set, int number) {
  static std::map<std::pair<int, int>, std::string> made;
  std::string& bytes = made[{set, number}];
  if (bytes.empty()) {
    Surface picture(2, 1);
    picture.set_pixel(0, 0, painted_color(set, number));
    picture.set_pixel(1, 0, painted_color(set, number));
    bytes = jpeg_bytes(picture);
  }
  return bytes;
}
// The colour of a picture file as libjpeg decodes it: what the tank shows.
inline uint32_t file_color(int set, int number) {
  static std::map<std::pair<int, int>, uint32_t> decoded;
  const auto [at, fresh] = decoded.try_emplace({set, number}, 0u);
  if (fresh) at->second = reference_jpeg_decode(file_jpeg(set, number))->pixel(0, 0);
  return at->second;
}

// A temporary asset folder; removed with the object.
class AssetFolder {
 public:
  AssetFolder() {
    char name[] = "/tmp/brinelume_scene_XXXXXX";
    dir_ = mkdtemp(name);
  }
  ~AssetFolder() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  const std::string& dir() const { return dir_; }

  // Every file of a set, numbers 1..N.
  AssetFolder& with_pictures(int set) {
    const SetFiles& files = set_files()[set];
    fs::create_directories(fs::path(dir_) / files.folder);
    for (int number = 1; number <= files.highest; ++number) {
      const fs::path path = fs::path(dir_) / files.folder / (files.prefix + std::to_string(number) + ".jpg");
      std::ofstream(path, std::ios::binary) << file_jpeg(set, number);
    }
    return *this;
  }
  AssetFolder& with_all_pictures() {
    for (int set = 0; set < int(set_files().size()); ++set) with_pictures(set);
    return *this;
  }
  AssetFolder& with_font(const std::string& source = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf") {
    fs::create_directories(fs::path(dir_) / "fonts");
    fs::copy_file(source, fs::path(dir_) / "fonts/Ac437_Kaypro2K_G.ttf", fs::copy_options::overwrite_existing);
    return *this;
  }
  // A fifth of a second of MP3 frames under the sound's name.
  AssetFolder& with_sound(const std::string& file) {
    fs::create_directories(fs::path(dir_) / "sounds");
    std::ofstream(fs::path(dir_) / "sounds" / file, std::ios::binary) << silent_mp3(frames_for(0.2));
    return *this;
  }
  AssetFolder& with_sounds() { return with_sound("fishtank_bubbles.mp3").with_sound("large_bubble.mp3"); }

 private:
  std::string dir_;
};

// A tank over the headless backend, at a fixed date and time.
struct TankRig {
  static HeadlessBackend::Options at(int month, int day, double seconds_of_day, bool answer_yes = true) {
    HeadlessBackend::Options options;
    options.year = 2026;
    options.month = month;
    options.day = day;
    options.start_seconds_of_day = seconds_of_day;
    options.answer_yes = answer_yes;
    return options;
  }
  TankRig(HeadlessBackend::Options options, const std::string& assets)
      : backend(options), platform(backend, assets), tank(platform) {}

  HeadlessBackend backend;
  Platform platform;
  Tank tank;
};

inline double hms(int h, int m, int s) { return h * 3600.0 + m * 60.0 + s; }

// The random source, written again from its definition.
struct ModelRandom {
  uint32_t state = 327680;
  float next() {
    state = uint32_t((uint64_t(state) * 16598013u + 12820163u) % 16777216u);
    return float(state) / 16777216.0f;
  }
  void skip(int draws) {
    for (int i = 0; i < draws; ++i) next();
  }
  void seed(double s) {
    uint64_t bits;
    std::memcpy(&bits, &s, 8);
    uint32_t h = uint32_t(bits >> 32);
    h ^= h >> 16;
    state = ((h << 8) & 0xFFFF00u) | (state & 0xFFu);
  }
  // The state whose next draw leaves `wanted` behind.
  static uint32_t state_before(uint32_t wanted) {
    uint32_t inverse = 1;  // of the multiplier mod 2^24, by Newton steps
    for (int i = 0; i < 5; ++i) inverse *= 2u - 16598013u * inverse;
    return ((wanted - 12820163u) * inverse) & 0xFFFFFFu;
  }
};

// The virtual clock's seconds_since_midnight: whole ticks of 1/18.2 s.
inline double tick_seconds(double seconds_of_day) { return float(std::floor(seconds_of_day * 18.2) / 18.2); }

}  // namespace brinelume::test
