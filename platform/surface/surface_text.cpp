// Surface::draw_text: the text's box in the background colour with the glyphs
// blended over it from the background toward the foreground colour by their
// coverage. The result is opaque, the box is clipped to the surface, and the
// top-left corner is rounded to the nearest pixel, ties to even.
#include <algorithm>
#include <cmath>

#include "platform/surface/font.h"
#include "platform/surface/surface.h"

namespace brinelume {
namespace {

// Far enough outside any surface that the box misses it, small enough for int.
int corner_pixel(double v) {
  if (!(v > -1e9)) return -1000000000;
  if (v > 1e9) return 1000000000;
  return static_cast<int>(std::nearbyint(v));
}

uint32_t blend(uint32_t background, uint32_t foreground, unsigned coverage) {
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned b = (background >> shift) & 0xFFu, f = (foreground >> shift) & 0xFFu;
    out |= ((b * (255u - coverage) + f * coverage + 127u) / 255u) << shift;
  }
  return out;
}

}  // namespace

void Surface::draw_text(double x, double y, std::string_view text) {
  set_pen(x, y);
  const TextMask mask = font().render(text);
  const int left = corner_pixel(x), top = corner_pixel(y);
  const int x0 = std::max(0, left), x1 = static_cast<int>(std::min<long long>(width_, 0LL + left + mask.width));
  const int y0 = std::max(0, top), y1 = static_cast<int>(std::min<long long>(height_, 0LL + top + mask.height));
  if (x0 >= x1 || y0 >= y1) return;
  // A lookup per coverage value: the same two colours blend the same way.
  uint32_t shade[256];
  for (unsigned c = 0; c < 256; ++c) shade[c] = blend(background_ | 0xFF000000u, foreground_, c);
  damage_.stamp_box(x0, y0, x1 - 1, y1 - 1);
  for (int py = y0; py < y1; ++py) {
    const uint8_t* src = mask.coverage.data() + static_cast<size_t>(py - top) * mask.width + (x0 - left);
    uint32_t* dst = pixels_.data() + static_cast<size_t>(py) * width_;
    for (int px = x0; px < x1; ++px) dst[px] = shade[src[px - x0]];
  }
}

}  // namespace brinelume
