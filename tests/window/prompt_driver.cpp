// Drives the X11 window's error prompt for the window tests: shows one
// frame, reports error 258 and says on standard output whether the program
// went on. After Yes it shows a second frame and ends on the next key.
// Built once for each present the tests force (BRINELUME_PRESENT_PATH).
#include <cstdio>

#include "platform/facade/platform.h"
#include "platform/x11/x11_backend.h"

#ifndef BRINELUME_PRESENT_PATH
#define BRINELUME_PRESENT_PATH automatic
#endif

int main() {
  using namespace brinelume;
  X11Backend backend(PresentPath::BRINELUME_PRESENT_PATH);
  Platform platform(backend, ".");
  platform.set_screen_image(platform.create_image(1900, 1080));
  platform.request_fullscreen();
  Surface& screen = platform.screen();
  screen.draw_line(0, 0, 1899, 1079, pack_color(40, 90, 160), 0xFFFF, LineBox::filled);
  platform.present_frame();

  platform.report(error_invalid_handle, "Invalid handle");  // No ends here
  std::puts("continued");
  std::fflush(stdout);

  screen.draw_line(0, 0, 1899, 1079, pack_color(200, 120, 40), 0xFFFF, LineBox::filled);
  platform.present_frame();
  while (platform.read_key().empty()) platform.delay_seconds(0.01);
  platform.exit_program();
}
