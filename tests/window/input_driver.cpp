// Shows frames through the real window and prints every key and mouse event
// the tank would read from it, one line each, as it reads them after each
// frame: "key TEXT" or "mouse DX DY". Prints "ready" after the first frame;
// ends on the key q. For the window tests of the input.
#include <cstdio>
#include <string>

#include "platform/facade/platform.h"
#include "platform/x11/x11_backend.h"

int main() {
  using namespace brinelume;
  X11Backend backend;
  Platform platform(backend, ".");
  platform.set_screen_image(platform.create_image(1900, 1080));
  platform.request_fullscreen();
  platform.screen().draw_line(0, 0, 1899, 1079, pack_color(20, 70, 110), 0xFFFF, LineBox::filled);
  platform.present_frame();
  std::puts("ready");
  std::fflush(stdout);
  for (;;) {
    platform.limit_frame_rate(60);
    platform.present_frame();
    while (platform.next_mouse_event())
      std::printf("mouse %g %g\n", platform.event_movement_x(), platform.event_movement_y());
    for (std::string key = platform.read_key(); !key.empty(); key = platform.read_key()) {
      std::printf("key %s\n", key.c_str());
      if (key == "q") {
        std::fflush(stdout);
        platform.exit_program();
      }
    }
    std::fflush(stdout);
  }
}
