// Surface::draw_stretched: a whole picture stretched over the whole surface,
// nearest neighbour, each axis on its own, by the rule of PixelStretch: the
// source pixel under each destination pixel's centre. The pen goes to
// (W, H). An empty picture draws nothing.
//
// Surface::redraw_stretched: the same over just the tiles drawn on since the
// surface last showed the picture, row of tiles by row of tiles.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/surface/pixel_stretch.h"
#include "platform/surface/surface.h"

namespace brinelume {
namespace {

// The map stays from call to call: the backdrop keeps its size.
PixelStretch& backdrop_stretch() {
  thread_local PixelStretch stretch;
  return stretch;
}

}  // namespace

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

  backdrop_stretch().stretch(picture.pixels(), sw, sh, static_cast<size_t>(sw), pixels_.data(), width_, height_,
                             static_cast<size_t>(width_));
}

void Surface::redraw_stretched(const Surface& picture, SurfaceMark since, SurfaceMark picture_since) {
  thread_local std::vector<uint8_t> written;
  const bool known = picture.unchanged_since(picture_since) && &picture != this && picture.width() > 0 &&
                     picture.height() > 0;
  const int count = damage_.written_since(known ? since : SurfaceMark{}, written);
  if (count == static_cast<int>(written.size())) {
    draw_stretched(picture);
    return;
  }
  set_pen(width_, height_);
  if (count == 0) return;
  const int columns = damage_.columns();
  const uint32_t stamp = damage_.stamp();
  uint32_t* const stamps = damage_.stamps();
  thread_local std::vector<PixelStretch::Columns> parts;
  for (int r = 0; r < damage_.rows(); ++r) {
    const size_t row = static_cast<size_t>(r) * static_cast<size_t>(columns);
    parts.clear();
    for_each_written_run(written.data() + row, columns, [&](int first, int end) {
      parts.push_back({first * tile_width, std::min(width_, end * tile_width)});
      std::fill(stamps + row + first, stamps + row + end, stamp);
    });
    backdrop_stretch().stretch_part(picture.pixels(), picture.width(), picture.height(),
                                    static_cast<size_t>(picture.width()), pixels_.data(), width_, height_,
                                    static_cast<size_t>(width_), parts, r * tile_height, (r + 1) * tile_height);
  }
}

}  // namespace brinelume
