// Surface::draw_stretched: a whole picture stretched over the whole surface,
// nearest neighbour, each axis on its own, by the rule of PixelStretch: the
// source pixel under each destination pixel's centre. The pen goes to
// (W, H). An empty picture draws nothing.
#include <cstring>

#include "platform/pixel_stretch.h"
#include "platform/surface.h"

namespace brinelume {

void Surface::draw_stretched(const Surface& picture) {
  set_pen(width_, height_);
  const int sw = picture.width();
  const int sh = picture.height();
  if (sw == 0 || sh == 0 || width_ == 0 || height_ == 0) return;
  if (&picture == this) {
    const Surface copy = picture;  // rows are read after others were written
    draw_stretched(copy);
    return;
  }

  damage_.stamp_all();
  if (sw == width_ && sh == height_) {
    std::memcpy(pixels_.data(), picture.pixels(), pixels_.size() * sizeof(uint32_t));
    return;
  }

  // The map stays from call to call: the backdrop keeps its size.
  thread_local PixelStretch stretch;
  stretch.stretch(picture.pixels(), sw, sh, static_cast<size_t>(sw), pixels_.data(), width_, height_,
                  static_cast<size_t>(width_));
}

}  // namespace brinelume
