// Surface::draw_stretched: a whole picture stretched over the whole surface.
//
// Nearest neighbour, each axis on its own: destination column d of a surface
// W wide shows source column floor((d + 0.5) * sw / W) of a picture sw wide,
// the source pixel under the destination pixel's centre, computed exactly in
// integers as ((2d + 1) * sw) / (2W); rows likewise. Enlarging by a whole
// factor repeats every source pixel that many times, shrinking by one keeps
// the pixels nearest the centres. The pen goes to (W, H). An empty picture
// draws nothing.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace brinelume {
namespace {

int source_index(int d, int source_size, int dest_size) {
  return static_cast<int>((static_cast<int64_t>(2 * d + 1) * source_size) / (2 * static_cast<int64_t>(dest_size)));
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

  thread_local std::vector<int> columns;
  columns.resize(static_cast<size_t>(width_));
  for (int d = 0; d < width_; ++d) columns[static_cast<size_t>(d)] = source_index(d, sw, width_);

  const uint32_t* previous_source = nullptr;
  const uint32_t* previous_row = nullptr;
  for (int y = 0; y < height_; ++y) {
    uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
    const uint32_t* source = picture.pixels() + static_cast<size_t>(source_index(y, sh, height_)) * sw;
    if (source == previous_source) {
      std::copy(previous_row, previous_row + width_, row);
    } else {
      for (int x = 0; x < width_; ++x) row[x] = source[columns[static_cast<size_t>(x)]];
    }
    previous_source = source;
    previous_row = row;
  }
}

}  // namespace brinelume
