// The X11 window's present through GL: the screen surface uploaded into one
// texture and drawn as one quad over each part of the window that shows the
// frame (one a monitor), stretched on each axis on its own and sampled
// nearest, which takes the pixel PixelStretch gives; the rest of the window
// black. The error prompt's box is a second texture drawn over it.
//
// It draws into the current GL context, the window's, and swaps.
#pragma once

#include <span>

#include "platform/surface/surface.h"
#include "platform/x11/monitor_layout.h"

namespace brinelume {

// Where the error prompt's box lies in the window: each of its pixels a
// scale x scale square, its top-left corner at (left, top).
struct BoxPlace {
  int left = 0, top = 0, scale = 1;
};

class GlPresent {
 public:
  // Makes the textures in the current context and turns off the wait for
  // the vertical blank, so that the tank's own pacing is the only one.
  GlPresent();
  GlPresent(const GlPresent&) = delete;
  GlPresent& operator=(const GlPresent&) = delete;

  // Uploads the frame, or the box, for the draws that follow.
  void take_frame(const Surface& surface) { upload(frame_, surface); }
  void take_box(const Surface& box) { upload(box_, box); }

  // Draws the frame taken last over each of `parts` of a window of
  // width x height, and the box taken last over it where `box` is given.
  void draw(int width, int height, std::span<const PixelRect> parts, const BoxPlace* box);

 private:
  struct Texture {
    unsigned id = 0;
    int width = 0, height = 0;
  };
  static void upload(Texture& texture, const Surface& surface);

  Texture frame_, box_;
};

}  // namespace brinelume
