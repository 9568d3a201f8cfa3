// The two bubble sounds: the ambient one loops quietly all the time; the
// large-bubble one loops too, but is heard only in three windows of a
// 2999-frame cycle and is silent (volume 0) in between.
#include <array>

#include "scene/scene.h"

namespace brinelume {

namespace {

struct SoundWindow {
  uint32_t after;  // the window covers after+1 .. last
  uint32_t last;
  f32 volume;
};

const std::array<SoundWindow, 3> large_bubble_windows = {{
    {0, 35, 0.02f},
    {1419, 1460, 0.01f},
    {2399, 2440, 0.02f},
}};

// 3000 never stays: the timer runs 1..2999.
constexpr uint32_t bubble_cycle_end = 3000;

}  // namespace

void ambient_sound_step(Tank& t) {
  Platform& p = t.platform;
  p.set_sound_volume(t.snd_ambient, 0.01f);
  if (t.snd_ambient > 0) p.loop_sound(t.snd_ambient);
}

void sound_large_bubbles(Tank& t) {
  Platform& p = t.platform;
  ++t.bubble_timer;
  if (t.bubble_timer == bubble_cycle_end) t.bubble_timer = 1;
  for (const SoundWindow& window : large_bubble_windows) {
    if (t.bubble_timer > window.after && t.bubble_timer <= window.last) {
      p.set_sound_volume(t.snd_large_bubble, window.volume);
      p.loop_sound(t.snd_large_bubble);
      return;
    }
  }
  p.set_sound_volume(t.snd_large_bubble, 0.0f);
}

}  // namespace brinelume
