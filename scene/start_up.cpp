// The start-up sequence: screen, fonts, hook selectors, date, clock start,
// sounds, the scene's start state, pictures and the start message, then the
// five-second pause. The order of the seeds and draws fixes every random
// value of the run, so each step stays exactly where it is.
#include <cfenv>

#include "fish/fish.h"
#include "platform/base/numeric.h"
#include "scene/scene.h"
#include "scenery/scenery.h"

namespace brinelume {

void start_up(Tank& t) {
  // Every real-to-integer store of the tank rounds to nearest, ties to even.
  std::fesetround(FE_TONEAREST);
  Platform& p = t.platform;

  p.set_screen_image(p.create_image(1900, 1080));
  p.request_fullscreen();
  p.hide_mouse_cursor();

  const std::string font_file = p.asset_path("fonts\\Ac437_Kaypro2K_G.ttf");
  t.font_large = p.load_font(font_file, 34);
  t.font_medium = p.load_font(font_file, 24);
  t.font_small = p.load_font(font_file, 18);

  p.seed_random(p.seconds_since_midnight());
  // The largest random_unit gives 5: a selector that picks no fish.
  for (int16_t* selector : {&t.hook_1_catch, &t.hook_2_catch, &t.hook_3_catch, &t.hook_4_catch, &t.hook_5_catch}) {
    *selector = store_i16(floor_single(p.random_unit() * 4.0f + 1.0f));
  }

  // The only reading of the date: a run that passes midnight keeps it.
  t.date_text = p.current_date_text();

  p.seed_random(p.seconds_since_midnight());
  t.clock_dir_x = 1;
  t.clock_dir_y = 1;
  t.clock_x = store_i16(floor_single(p.random_unit() * 1900.0f));
  t.clock_y = store_i16(floor_single(p.random_unit() * 1080.0f));

  t.snd_ambient = p.open_sound(p.asset_path("sounds\\fishtank_bubbles.mp3"));
  t.snd_large_bubble = p.open_sound(p.asset_path("sounds\\large_bubble.mp3"));

  fish_setup(t);

  p.seed_random(p.seconds_since_midnight());
  choose_pictures(t);

  p.set_color(pack_color(6, 233, 17));
  if (t.font_medium > 0) p.set_font(t.font_medium);
  t.start_message = "generating brinelume... ";
  t.screen().draw_text(950, 540, t.start_message);
  // Its sea grass starts from the pen, where the message left it.
  background_draw(t);

  p.delay_seconds(5);
}

}  // namespace brinelume
