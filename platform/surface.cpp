/*
 * Sets a surface's starting state and forwards reported errors to its sink, if any.
 */
#include "platform/surface.h"

#include "platform/font.h"

namespace brinelume {

// Declaration order matters: pixels_ and the pen are computed from sizes already clamped to 0.
Surface::Surface(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u),
      pen_x_(width_ / 2.0),
      pen_y_(height_ / 2.0),
      font_(&builtin_font()) {}

void Surface::report(int code, const std::string& text) const {
  if (error_sink_) error_sink_(code, text);
}

}  // namespace brinelume
