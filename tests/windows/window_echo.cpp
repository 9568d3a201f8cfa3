// The Windows window with a surface of the tank's size whose every pixel
// differs from its neighbours, for the wine tests: window_echo SURFACE.ppm
// writes that surface as a binary PPM (so that a screenshot of each monitor
// can be held against it), shows it full screen, says "presented", and then
// names on standard output every key text ("key a") and every mouse
// movement ("motion 5 0") that the tank would read, a line each, until the
// key q. The tests pause it with p: for three seconds nothing is read, as
// during the tank's start-up pause, and the movements come out added up.
#include <cstdio>
#include <string>

#include "platform/facade/platform.h"
#include "platform/files/system_path.h"
#include "platform/windows/win32_backend.h"
#include "surface_pattern.h"

namespace {

using namespace brinelume;

constexpr int surface_width = 1900;
constexpr int surface_height = 1080;

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_echo SURFACE.ppm\n");
    return 2;
  }
  Win32Backend backend;
  Platform platform(backend, ".");
  platform.set_screen_image(platform.create_image(surface_width, surface_height));
  Surface& screen = platform.screen();
  for (int y = 0; y < surface_height; ++y)
    for (int x = 0; x < surface_width; ++x) screen.set_pixel(x, y, pattern(x, y));
  if (!write_file(argv[1], ppm_bytes(screen))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 2;
  }
  platform.request_fullscreen();
  platform.hide_mouse_cursor();
  platform.present_frame();
  say("presented");
  for (;;) {
    f32 dx = 0, dy = 0;
    bool moved = false;
    while (platform.next_mouse_event()) {
      dx += platform.event_movement_x();
      dy += platform.event_movement_y();
      moved = moved || platform.event_movement_x() != 0 || platform.event_movement_y() != 0;
    }
    if (moved) say("motion " + std::to_string(static_cast<int>(dx)) + " " + std::to_string(static_cast<int>(dy)));
    for (std::string key = platform.read_key(); !key.empty(); key = platform.read_key()) {
      if (key == "q") platform.exit_program();
      say("key " + key);
      if (key == "p") {
        say("paused");
        platform.delay_seconds(3);
        say("reading");
      }
    }
    platform.limit_frame_rate(60);
    platform.present_frame();
  }
}
