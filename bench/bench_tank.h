// A tank over the headless backend with a blank 1900 x 1080 screen, for
// benchmarks that time one procedure on its own.
#pragma once

#include "platform/headless/headless_backend.h"
#include "platform/facade/platform.h"
#include "tank/tank.h"

namespace brinelume::bench {

struct ScreenTank {
  ScreenTank() { platform.set_screen_image(platform.create_image(1900, 1080)); }

  // Paints the whole screen in one colour of water; the copy is the backdrop.
  Surface paint_water() {
    Surface& s = t.screen();
    for (int i = 0; i < s.width() * s.height(); ++i) s.pixels()[i] = 0xFF204060u;
    return s;
  }

  HeadlessBackend backend;
  Platform platform{backend, ""};
  Tank t{platform};
};

}  // namespace brinelume::bench
