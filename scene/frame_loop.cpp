// The frame loop: one pass paints a whole frame from the backdrop up, in a
// fixed order of calls, presents it, updates the sounds and looks at the
// input. The program ends after the frame in which a key or a mouse
// movement is seen.
#include "clock/clock.h"
#include "fish/fish.h"
#include "hooks/hooks.h"
#include "motion/motion.h"
#include "platform/base/numeric.h"
#include "platform/base/text.h"
#include "scene/scene.h"
#include "scenery/scenery.h"

namespace brinelume {

namespace {

// 101 frames in 12-hour form, then 103 in 24-hour form.
constexpr int16_t last_12_hour_frame = 101;
constexpr int16_t hour_mode_cycle = 204;

void read_time_of_day(Tank& t) {
  t.time_text = t.platform.current_time_text();
  t.minute = store_i16(parse_number(string_slice(t.time_text, 4, 2)));
  t.clock_hour = store_i16(parse_number(string_prefix(t.time_text, 2)));
}

// Every queued event is taken; the sums are never reset, so motions that
// cancel out leave them at 0.
void add_mouse_motion(Tank& t) {
  Platform& p = t.platform;
  while (p.next_mouse_event()) {
    t.mouse_dx = store_i16(t.mouse_dx + p.event_movement_x());
    t.mouse_dy = store_i16(t.mouse_dy + p.event_movement_y());
  }
}

}  // namespace

bool run_frame(Tank& t) {
  Platform& p = t.platform;
  p.limit_frame_rate(60);

  // Sees the previous frame's time: hour 0 and minute 0 in the first frame.
  backdrop_step(t);
  read_time_of_day(t);
  ++t.hour_mode_counter;

  draw_plant(t);
  if (t.hour_mode_counter <= last_12_hour_frame) convert_to_12hr(t);
  if (t.hour_mode_counter == hour_mode_cycle) t.hour_mode_counter = 0;

  // hour24 is still the previous frame's hour.
  if (t.hour24 > 5 && t.hour24 <= 16) {
    clock_color_day(t);
  } else {
    clock_color_night(t);
  }

  // Fish are steered and drawn before they move: what fish_move stores
  // shows in the next frame, while background_draw shows the bubbles and
  // hooks moved in this one.
  fish_AI(t);
  fish_draw(t);
  snail_move(t);
  snail_move_2(t);
  fish_move(t);
  foreground(t);
  move_hook(t);
  background_draw(t);
  move_clock(t);

  p.present_frame();
  ambient_sound_step(t);
  sound_large_bubbles(t);

  add_mouse_motion(t);
  const std::string key = p.read_key();
  return !key.empty() || t.mouse_dx != 0 || t.mouse_dy != 0;
}

void exit_tank(Tank& t) {
  Platform& p = t.platform;
  p.show_mouse_cursor();
  p.close_sound(t.snd_ambient);
  p.close_sound(t.snd_large_bubble);
  p.exit_program();
}

void main_module(Tank& t, AssetNotices& notices) {
  start_up(t);
  notices.after_start_up(t);
  for (int64_t frame = 1;; ++frame) {
    notices.before_frame(t, frame);
    if (run_frame(t)) exit_tank(t);
  }
}

}  // namespace brinelume
