// The shared state of the tank: every variable the procedures share, under
// its own name, in one instance that every procedure gets by reference.
//
// All numbers start at 0 and all texts empty. Element 0 of every array is
// never used; the drawing size of a fish or snail follows its index.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/facade/platform.h"

namespace brinelume {

struct FishRecord {
  int16_t x = 0, y = 0, hdir = 0, vdir = 0;
};

struct BubbleRecord {
  int16_t x = 0, y = 0, hdir = 0;
};

struct SnailRecord {
  int16_t x = 0, y = 0, hdir = 0, vdir = 0;
};

struct HookRecord {
  int16_t x = 0, y = 0, hdir = 0, vdir = 0;  // vdir: 0 sinking, 1 rising, 3 waiting
};

// An array with indexes 0..last.
template <typename T, size_t last>
using Indexed = std::array<T, last + 1>;

struct Tank {
  explicit Tank(Platform& platform) : platform(platform) {}

  Platform& platform;
  Surface& screen() { return platform.screen(); }

  // Fonts and the start message.
  int32_t font_large = 0;
  int32_t font_medium = 0;
  int32_t font_small = 0;
  std::string start_message;

  // Fish.
  Indexed<FishRecord, 35> fish_set_1{};
  Indexed<FishRecord, 15> fish_set_2{};
  Indexed<FishRecord, 35> fish_set_3{};
  Indexed<FishRecord, 28> fish_set_4{};
  Indexed<FishRecord, 20> fish_set_5{};
  Indexed<FishRecord, 25> fish_set_6{};
  Indexed<FishRecord, 20> fish_set_7{};
  Indexed<FishRecord, 25> fish_set_8{};
  Indexed<FishRecord, 10> fish_set_9{};

  // Snails.
  Indexed<SnailRecord, 68> snail_set_1{};
  Indexed<SnailRecord, 68> snail_set_2{};
  int16_t snail_index = 0;
  int16_t snail2_index = 0;

  // Bubbles.
  Indexed<BubbleRecord, 20> stream_set_1{};
  Indexed<BubbleRecord, 20> stream_set_2{};
  Indexed<BubbleRecord, 20> stream_set_3{};

  // Fishing hooks (element 1 of each is the hook).
  Indexed<HookRecord, 1> hook_1{};
  Indexed<HookRecord, 1> hook_2{};
  Indexed<HookRecord, 1> hook_3{};
  Indexed<HookRecord, 1> hook_4{};
  Indexed<HookRecord, 1> hook_5{};
  int16_t hook_1_catch = 0;
  int16_t hook_2_catch = 0;
  int16_t hook_3_catch = 0;
  int16_t hook_4_catch = 0;
  int16_t hook_5_catch = 0;
  int16_t hook_timer_a = 0;
  int16_t hook_timer_b = 0;

  // Clock, time and date.
  int16_t clock_x = 0;
  int16_t clock_y = 0;
  int16_t clock_dir_x = 0;
  int16_t clock_dir_y = 0;
  std::string time_text;
  int16_t hour24 = 0;
  int16_t minute = 0;
  int16_t clock_hour = 0;
  int16_t hour_mode_counter = 0;
  std::string date_text;

  // Sea grass.
  int16_t grass_tip_x = 0;
  int16_t grass_tip_y = 0;

  // Pictures: drawn number, its text, and the loaded handle of each set.
  int32_t pic_420_number = 0;
  std::string pic_420_text;
  int32_t pic_420 = 0;
  int32_t pic_day_number = 0;
  std::string pic_day_text;
  int32_t pic_day = 0;
  int32_t pic_night_number = 0;
  std::string pic_night_text;
  int32_t pic_night = 0;
  int32_t pic_st_pat_number = 0;
  std::string pic_st_pat_text;
  int32_t pic_st_pat = 0;
  int32_t pic_fourth_of_july_number = 0;
  std::string pic_fourth_of_july_text;
  int32_t pic_fourth_of_july = 0;
  int32_t pic_halloween_number = 0;
  std::string pic_halloween_text;
  int32_t pic_halloween = 0;
  int32_t pic_dia_de_los_muertos_number = 0;
  std::string pic_dia_de_los_muertos_text;
  int32_t pic_dia_de_los_muertos = 0;
  int32_t pic_xmas_number = 0;
  std::string pic_xmas_text;
  int32_t pic_xmas = 0;
  int32_t pic_new_year_number = 0;
  std::string pic_new_year_text;
  int32_t pic_new_year = 0;

  // Sounds.
  int32_t snd_ambient = 0;
  int32_t snd_large_bubble = 0;
  uint32_t bubble_timer = 0;

  // Input sums.
  int16_t mouse_dx = 0;
  int16_t mouse_dy = 0;
};

// Fish kind k is fish_set_k; fish i of a kind is element i of its set. Any
// other kind names no fish.
inline std::span<FishRecord> fish_set(Tank& t, int kind) {
  switch (kind) {
    case 1: return t.fish_set_1;
    case 2: return t.fish_set_2;
    case 3: return t.fish_set_3;
    case 4: return t.fish_set_4;
    case 5: return t.fish_set_5;
    case 6: return t.fish_set_6;
    case 7: return t.fish_set_7;
    case 8: return t.fish_set_8;
    case 9: return t.fish_set_9;
  }
  return {};
}

}  // namespace brinelume
