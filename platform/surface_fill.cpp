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
// reached is kept in a map of one bit per pixel, since the colour alone
// cannot tell a painted pixel from one that already had the fill colour. The
// map and the span queue are reused from call to call and only the runs a
// fill painted are cleared afterwards, so a small fill costs as little as its own pixels.
#include <algorithm>
#include <bit>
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
  std::vector<uint64_t> reached;  // one bit per pixel, all zero between fills
  std::vector<Span> spans;        // every run painted, in the order found: the queue
};

FillScratch& scratch() {
  thread_local FillScratch s;
  return s;
}

// Open pixels (not reached, not of the border colour) of one fill. Whether a
// pixel was reached is one bit, rows padded to whole 64-bit words, so the map
// of a whole screen (a quarter of a megabyte) stays in the cache and a run of
// reached pixels is skipped a word at a time.
class Region {
 public:
  Region(const uint32_t* pixels, uint64_t* reached, int width, uint32_t border)
      : px_(pixels), reached_(reached), width_(width), words_(static_cast<size_t>(width + 63) / 64), border_(border) {}

  bool open(int y, int x) const { return !reached(y, x) && pixel(y, x) != border_; }

  // How many pixels from x on, at most n, are open.
  int open_run(int y, int x, int n) const {
    const int end = next_with(y, x, x + n, true);
    const uint32_t* const row = px_ + static_cast<size_t>(y) * width_;
    int i = x;
    // Eight at a time where the run is long, without a branch per pixel.
    for (; i + 8 <= end; i += 8) {
      unsigned border_seen = 0;
      for (int j = 0; j < 8; ++j) border_seen |= row[i + j] == border_;
      if (border_seen) break;
    }
    while (i < end && row[i] != border_) ++i;
    return i - x;
  }

  // How many pixels before x, down to 0, are open.
  int open_run_left(int y, int x) const {
    const uint32_t* const row = px_ + static_cast<size_t>(y) * width_;
    int i = x;
    while (i > 0 && !reached(y, i - 1) && row[i - 1] != border_) --i;
    return x - i;
  }

  // How many pixels from x on, at most n, are closed (reached or border).
  int closed_run(int y, int x, int n) const {
    const int end = x + n;
    const uint32_t* const row = px_ + static_cast<size_t>(y) * width_;
    int i = x;
    while (i < end) {
      i = next_with(y, i, end, false);
      if (i >= end || row[i] != border_) break;
      ++i;
    }
    return std::min(i, end) - x;
  }

  void mark(int y, int left, int right) { set_bits(y, left, right, true); }
  void unmark(int y, int left, int right) { set_bits(y, left, right, false); }

 private:
  uint32_t pixel(int y, int x) const { return px_[static_cast<size_t>(y) * width_ + x]; }
  const uint64_t* row_bits(int y) const { return reached_ + static_cast<size_t>(y) * words_; }
  bool reached(int y, int x) const { return (row_bits(y)[x >> 6] >> (x & 63)) & 1u; }

  // The first x in [from, end) whose reached bit is `value`, or end.
  int next_with(int y, int from, int end, bool value) const {
    const uint64_t* const bits = row_bits(y);
    int i = from;
    while (i < end) {
      uint64_t word = bits[i >> 6];
      if (!value) word = ~word;
      word >>= (i & 63);
      if (word != 0) return std::min(end, i + std::countr_zero(word));
      i = (i | 63) + 1;
    }
    return end;
  }

  void set_bits(int y, int left, int right, bool value) {
    uint64_t* const bits = reached_ + static_cast<size_t>(y) * words_;
    for (int i = left; i <= right;) {
      const int word = i >> 6;
      const int last = std::min(right, (word << 6) + 63);
      const int count = last - i + 1;
      const uint64_t mask = (count == 64 ? ~uint64_t{0} : ((uint64_t{1} << count) - 1)) << (i & 63);
      bits[word] = value ? bits[word] | mask : bits[word] & ~mask;
      i = last + 1;
    }
  }

  const uint32_t* px_;
  uint64_t* reached_;
  int width_;
  size_t words_;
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
  const size_t map_words = static_cast<size_t>(w + 63) / 64 * static_cast<size_t>(height_);
  if (sc.reached.size() < map_words) sc.reached.resize(map_words, 0);
  std::vector<Span>& spans = sc.spans;
  spans.clear();
  Region region(px, sc.reached.data(), w, border);

  auto paint = [&](const Span& span) {
    region.mark(span.y, span.left, span.right);
    uint32_t* const row = px + static_cast<size_t>(span.y) * w;
    std::fill(row + span.left, row + span.right + 1, fill);
    spans.push_back(span);
  };

  // Paints every open run of row y that meets [a, b], each grown to its full
  // length, as children of `parent`.
  auto scan = [&](int y_row, int a, int b, const Span& parent) {
    int i = a;
    while (i <= b) {
      i += region.closed_run(y_row, i, b - i + 1);
      if (i > b) break;
      const int left = i == a ? i - region.open_run_left(y_row, i) : i;
      const int right = i + region.open_run(y_row, i, w - i) - 1;
      paint({y_row, left, right, parent.y, parent.left, parent.right});
      i = right + 1;
    }
  };

  {
    const int left = start_x - region.open_run_left(start_y, start_x);
    const int right = start_x + region.open_run(start_y, start_x, w - start_x) - 1;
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

  for (const Span& span : spans) region.unmark(span.y, span.left, span.right);
}

}  // namespace brinelume
