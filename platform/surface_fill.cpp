// Surface::flood_fill: paints the 4-connected region around a start pixel.
//
// The start point rounds to the nearest pixel, ties to even; the pen moves to
// the unrounded start point in every case. A start outside the surface or on
// the border colour draws nothing. Otherwise every pixel reachable from the
// start through side neighbours (never diagonals) that are not of the border
// colour takes the fill colour; pixels of the fill colour or of any other
// colour are passed through and painted like the rest, so only the border
// colour stops a fill. Each pixel is reached once.
//
// The region is the one a breadth-first search reaches; it is walked span by
// span (a maximal run of a row at a time), which paints exactly the same
// pixels at a fraction of the cost. A span scans the rows above and below it
// for open runs and paints each run it finds at once; toward the row it was
// found from it skips the part its parent already covers. Whether a pixel was
// reached is kept in a byte map, since the colour alone cannot tell a painted
// pixel from one that already had the fill colour. The map and the span queue
// are reused from call to call and only the runs a fill painted are cleared
// afterwards, so a small fill costs as little as its own pixels.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/surface.h"

namespace brinelume {
namespace {

struct Span {
  int y;
  int left;   // first pixel of the run
  int right;  // last pixel of the run
  int parent_y;  // the row it was found from; -2 for the start span
  int parent_left;
  int parent_right;
};

struct FillScratch {
  std::vector<uint8_t> reached;  // all zero between fills
  std::vector<Span> spans;       // every run painted, in the order found: the queue
};

FillScratch& scratch() {
  thread_local FillScratch s;
  return s;
}

// Open pixels (not reached, not of the border colour) of one fill, scanned
// eight at a time where the run is long.
class Region {
 public:
  Region(uint32_t* pixels, uint8_t* reached, uint32_t border) : px_(pixels), reached_(reached), border_(border) {}

  bool open(size_t i) const { return reached_[i] == 0 && px_[i] != border_; }

  // How many pixels from i on, at most n, are open.
  int open_run(size_t i, int n) const {
    int k = 0;
    for (; k + 8 <= n; k += 8) {
      if (any_reached(i + k)) break;
      unsigned border_seen = 0;
      for (int j = 0; j < 8; ++j) border_seen |= px_[i + k + j] == border_;
      if (border_seen) break;
    }
    while (k < n && open(i + k)) ++k;
    return k;
  }

  // How many pixels from i on, at most n, are closed (reached or border).
  int closed_run(size_t i, int n) const {
    int k = 0;
    for (; k + 8 <= n; k += 8) {
      if (all_reached(i + k)) continue;
      unsigned all_closed = 1;
      for (int j = 0; j < 8; ++j) all_closed &= (reached_[i + k + j] != 0) | (px_[i + k + j] == border_);
      if (!all_closed) break;
    }
    while (k < n && !open(i + k)) ++k;
    return k;
  }

 private:
  uint64_t eight_reached(size_t i) const {
    uint64_t bytes;
    std::memcpy(&bytes, reached_ + i, sizeof bytes);
    return bytes;
  }
  bool any_reached(size_t i) const { return eight_reached(i) != 0; }
  bool all_reached(size_t i) const { return eight_reached(i) == 0x0101010101010101u; }

  const uint32_t* px_;
  const uint8_t* reached_;
  uint32_t border_;
};

}  // namespace

void Surface::flood_fill(double x, double y, uint32_t fill, uint32_t border) {
  set_pen(x, y);
  const double sx = std::nearbyint(x);
  const double sy = std::nearbyint(y);
  if (!(sx >= 0.0 && sy >= 0.0 && sx < width_ && sy < height_)) return;
  const int w = width_;
  const int start_x = static_cast<int>(sx);
  const int start_y = static_cast<int>(sy);
  uint32_t* const px = pixels_.data();
  if (px[static_cast<size_t>(start_y) * w + start_x] == border) return;

  FillScratch& sc = scratch();
  if (sc.reached.size() < pixels_.size()) sc.reached.resize(pixels_.size(), 0);
  uint8_t* const reached = sc.reached.data();
  std::vector<Span>& spans = sc.spans;
  spans.clear();
  const Region region(px, reached, border);

  auto paint = [&](const Span& span) {
    const size_t row = static_cast<size_t>(span.y) * w;
    std::fill(reached + row + span.left, reached + row + span.right + 1, uint8_t{1});
    std::fill(px + row + span.left, px + row + span.right + 1, fill);
    spans.push_back(span);
  };

  // Paints every open run of row y that meets [a, b], each grown to its full
  // length, as children of `parent`.
  auto scan = [&](int y_row, int a, int b, const Span& parent) {
    const size_t row = static_cast<size_t>(y_row) * w;
    int i = a;
    while (i <= b) {
      i += region.closed_run(row + i, b - i + 1);
      if (i > b) break;
      int left = i;
      if (left == a)
        while (left > 0 && region.open(row + left - 1)) --left;
      const int right = i + region.open_run(row + i, w - i) - 1;
      paint({y_row, left, right, parent.y, parent.left, parent.right});
      i = right + 1;
    }
  };

  {
    const size_t row = static_cast<size_t>(start_y) * w;
    int left = start_x;
    while (left > 0 && region.open(row + left - 1)) --left;
    const int right = start_x + region.open_run(row + start_x, w - start_x) - 1;
    paint({start_y, left, right, -2, 0, -1});
  }
  for (size_t next = 0; next < spans.size(); ++next) {
    const Span s = spans[next];  // a copy: painting may grow the queue
    for (const int y_row : {s.y - 1, s.y + 1}) {
      if (y_row < 0 || y_row >= height_) continue;
      if (y_row == s.parent_y) {
        // The parent's own run is reached already; only what sticks out is new.
        scan(y_row, s.left, std::min(s.right, s.parent_left - 1), s);
        scan(y_row, std::max(s.left, s.parent_right + 1), s.right, s);
      } else {
        scan(y_row, s.left, s.right, s);
      }
    }
  }

  for (const Span& span : spans) {
    uint8_t* const r = reached + static_cast<size_t>(span.y) * w;
    std::fill(r + span.left, r + span.right + 1, uint8_t{0});
  }
}

}  // namespace brinelume
