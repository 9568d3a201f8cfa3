// The tank's shared variables as JSON, one row per variable in the order of
// tank.h, each under its own name.
#include "tools/state_json.h"

namespace brinelume {

namespace {

using nlohmann::json;

json members(const FishRecord& r) { return {r.x, r.y, r.hdir, r.vdir}; }
json members(const BubbleRecord& r) { return {r.x, r.y, r.hdir}; }
json members(const SnailRecord& r) { return {r.x, r.y, r.hdir, r.vdir}; }
json members(const HookRecord& r) { return {r.x, r.y, r.hdir, r.vdir}; }

// Every index from 0, element 0 included.
template <typename Record, size_t size>
json value(const std::array<Record, size>& records) {
  json list = json::array();
  for (const Record& r : records) list.push_back(members(r));
  return list;
}

template <typename Scalar>
json value(const Scalar& v) {
  return v;
}

}  // namespace

#define BRINELUME_STATE(name) state[#name] = value(t.name)

json tank_state(const Tank& t) {
  json state = json::object();

  BRINELUME_STATE(font_large);
  BRINELUME_STATE(font_medium);
  BRINELUME_STATE(font_small);
  BRINELUME_STATE(start_message);

  BRINELUME_STATE(fish_set_1);
  BRINELUME_STATE(fish_set_2);
  BRINELUME_STATE(fish_set_3);
  BRINELUME_STATE(fish_set_4);
  BRINELUME_STATE(fish_set_5);
  BRINELUME_STATE(fish_set_6);
  BRINELUME_STATE(fish_set_7);
  BRINELUME_STATE(fish_set_8);
  BRINELUME_STATE(fish_set_9);

  BRINELUME_STATE(snail_set_1);
  BRINELUME_STATE(snail_set_2);
  BRINELUME_STATE(snail_index);
  BRINELUME_STATE(snail2_index);

  BRINELUME_STATE(stream_set_1);
  BRINELUME_STATE(stream_set_2);
  BRINELUME_STATE(stream_set_3);

  BRINELUME_STATE(hook_1);
  BRINELUME_STATE(hook_2);
  BRINELUME_STATE(hook_3);
  BRINELUME_STATE(hook_4);
  BRINELUME_STATE(hook_5);
  BRINELUME_STATE(hook_1_catch);
  BRINELUME_STATE(hook_2_catch);
  BRINELUME_STATE(hook_3_catch);
  BRINELUME_STATE(hook_4_catch);
  BRINELUME_STATE(hook_5_catch);
  BRINELUME_STATE(hook_timer_a);
  BRINELUME_STATE(hook_timer_b);

  BRINELUME_STATE(clock_x);
  BRINELUME_STATE(clock_y);
  BRINELUME_STATE(clock_dir_x);
  BRINELUME_STATE(clock_dir_y);
  BRINELUME_STATE(time_text);
  BRINELUME_STATE(hour24);
  BRINELUME_STATE(minute);
  BRINELUME_STATE(clock_hour);
  BRINELUME_STATE(hour_mode_counter);
  BRINELUME_STATE(date_text);

  BRINELUME_STATE(grass_tip_x);
  BRINELUME_STATE(grass_tip_y);

  BRINELUME_STATE(pic_420_number);
  BRINELUME_STATE(pic_420_text);
  BRINELUME_STATE(pic_420);
  BRINELUME_STATE(pic_day_number);
  BRINELUME_STATE(pic_day_text);
  BRINELUME_STATE(pic_day);
  BRINELUME_STATE(pic_night_number);
  BRINELUME_STATE(pic_night_text);
  BRINELUME_STATE(pic_night);
  BRINELUME_STATE(pic_st_pat_number);
  BRINELUME_STATE(pic_st_pat_text);
  BRINELUME_STATE(pic_st_pat);
  BRINELUME_STATE(pic_fourth_of_july_number);
  BRINELUME_STATE(pic_fourth_of_july_text);
  BRINELUME_STATE(pic_fourth_of_july);
  BRINELUME_STATE(pic_halloween_number);
  BRINELUME_STATE(pic_halloween_text);
  BRINELUME_STATE(pic_halloween);
  BRINELUME_STATE(pic_dia_de_los_muertos_number);
  BRINELUME_STATE(pic_dia_de_los_muertos_text);
  BRINELUME_STATE(pic_dia_de_los_muertos);
  BRINELUME_STATE(pic_xmas_number);
  BRINELUME_STATE(pic_xmas_text);
  BRINELUME_STATE(pic_xmas);
  BRINELUME_STATE(pic_new_year_number);
  BRINELUME_STATE(pic_new_year_text);
  BRINELUME_STATE(pic_new_year);

  BRINELUME_STATE(snd_ambient);
  BRINELUME_STATE(snd_large_bubble);
  BRINELUME_STATE(bubble_timer);

  BRINELUME_STATE(mouse_dx);
  BRINELUME_STATE(mouse_dy);

  return state;
}

#undef BRINELUME_STATE

}  // namespace brinelume
