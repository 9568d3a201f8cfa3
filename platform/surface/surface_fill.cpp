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
// cannot tell a painted pixel from one that already had the fill colour. A
// run is tested and painted in one pass, several pixels at a time. The
// map and the span queue are reused from call to call and only the runs a
// fill painted are cleared afterwards, so a small fill costs as little as its own pixels.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/surface/surface.h"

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

// Paints row[from..end) up to the first pixel of the border colour and
// returns where that pixel is (end if there is none). Testing and painting
// in one pass, eight pixels at a time, halves the trips through memory.
int paint_to_border(uint32_t* row, int from, int end, uint32_t border, uint32_t fill) {
  int i = from;
#if defined(__SSE2__)
  const __m128i border4 = _mm_set1_epi32(static_cast<int>(border));
  const __m128i fill4 = _mm_set1_epi32(static_cast<int>(fill));
  for (; i + 8 <= end; i += 8) {
    auto* const at = reinterpret_cast<__m128i*>(row + i);
    const __m128i hit = _mm_or_si128(_mm_cmpeq_epi32(_mm_loadu_si128(at), border4),
                                     _mm_cmpeq_epi32(_mm_loadu_si128(at + 1), border4));
    if (_mm_movemask_epi8(hit) != 0) break;
    _mm_storeu_si128(at, fill4);
    _mm_storeu_si128(at + 1, fill4);
  }
#endif
  for (; i < end && row[i] != border; ++i) row[i] = fill;
  return i;
}

// Where a fill stamps the tiles it paints.
struct TileStamps {
  uint32_t* stamps;
  size_t columns;
  uint32_t stamp;
};

// One fill: the pixels, the map of reached pixels and the queue of runs.
// Open pixels are those not reached and not of the border colour. Whether a
// pixel was reached is one bit, rows padded to whole 64-bit words, so the map
// of a whole screen (a quarter of a megabyte) stays in the cache and a run of
// reached pixels is skipped a word at a time.
class Filler {
 public:
  Filler(uint32_t* pixels, int width, int height, uint32_t fill, uint32_t border, FillScratch& scratch,
         TileStamps tiles)
      : px_(pixels),
        reached_(scratch.reached.data()),
        spans_(scratch.spans),
        width_(width),
        height_(height),
        words_(static_cast<size_t>(width + 63) / 64),
        fill_(fill),
        border_(border),
        tiles_(tiles) {}

  void run(int start_x, int start_y) {
    spans_.clear();
    grow_and_paint(start_y, start_x, 0, {-2, 0, -1});
    for (size_t next = 0; next < spans_.size(); ++next) {
      const Span s = spans_[next];  // a copy: painting may grow the queue
      const Parent found_from{s.y, s.left, s.right};
      if (s.y > 0) neighbour(s, s.y - 1, found_from);
      if (s.y + 1 < height_) neighbour(s, s.y + 1, found_from);
    }
    for (const Span& span : spans_) set_bits(span.y, span.left, span.right, false);
  }

 private:
  struct Parent {
    int y, left, right;
  };

  // The open runs of row y_row beside span s.
  void neighbour(const Span& s, int y_row, const Parent& found_from) {
    if (y_row == s.parent_y) {
      // The parent's own run is reached already; only what sticks out is new.
      if (s.left < s.parent_left) scan(y_row, s.left, std::min(s.right, s.parent_left - 1), found_from);
      if (s.right > s.parent_right) scan(y_row, std::max(s.left, s.parent_right + 1), s.right, found_from);
    } else {
      scan(y_row, s.left, s.right, found_from);
    }
  }

  uint32_t* row(int y) const { return px_ + static_cast<size_t>(y) * width_; }
  const uint64_t* row_bits(int y) const { return reached_ + static_cast<size_t>(y) * words_; }
  bool reached(int y, int x) const { return (row_bits(y)[x >> 6] >> (x & 63)) & 1u; }

  // Paints every open run of row y that meets [a, b], each grown to its full
  // length.
  void scan(int y, int a, int b, const Parent& parent) {
    const uint32_t* const pixels = row(y);
    int i = a;
    while (i <= b) {
      // Past the closed pixels: reached ones a word at a time, border ones singly.
      i = next_with(y, i, b + 1, false);
      while (i <= b && pixels[i] == border_) {
        ++i;
        if (i <= b && reached(y, i)) i = next_with(y, i, b + 1, false);
      }
      if (i > b) break;
      i = grow_and_paint(y, i, i == a ? 0 : i, parent) + 1;
    }
  }

  // Paints the open run of row y through x (open itself), grown right to its
  // end and left no further than `leftmost`; returns the run's last pixel.
  int grow_and_paint(int y, int x, int leftmost, const Parent& parent) {
    uint32_t* const pixels = row(y);
    int left = x;
    while (left > leftmost && !reached(y, left - 1) && pixels[left - 1] != border_) --left;
    std::fill(pixels + left, pixels + x, fill_);
    const int right = paint_open(y, x) - 1;
    set_bits(y, left, right, true);
    spans_.push_back({y, left, right, parent.y, parent.left, parent.right});
    uint32_t* const tiles = tiles_.stamps + static_cast<size_t>(y) / Surface::tile_height * tiles_.columns;
    const size_t first = static_cast<size_t>(left) / Surface::tile_width;
    const size_t last = static_cast<size_t>(right) / Surface::tile_width;
    tiles[first] = tiles[last] = tiles_.stamp;
    for (size_t c = first + 1; c < last; ++c) tiles[c] = tiles_.stamp;
    return right;
  }

  // Paints row y from x on up to its first closed pixel and returns where
  // that is (the width if there is none): a word of the reached map bounds
  // each stretch painted, so the map is read no further than the paint goes.
  int paint_open(int y, int x) {
    uint32_t* const pixels = row(y);
    const uint64_t* const bits = row_bits(y);
    for (int i = x; i < width_;) {
      const int word_end = std::min(width_, (i | 63) + 1);
      const uint64_t ahead = bits[i >> 6] >> (i & 63);
      const int limit = ahead != 0 ? std::min(word_end, i + std::countr_zero(ahead)) : word_end;
      const int stop = paint_to_border(pixels, i, limit, border_, fill_);
      if (stop < word_end) return stop;
      i = word_end;
    }
    return width_;
  }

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
    if ((left >> 6) == (right >> 6)) {  // most runs lie in one word
      const uint64_t mask = (~uint64_t{0} >> (63 - (right - left))) << (left & 63);
      bits[left >> 6] = value ? bits[left >> 6] | mask : bits[left >> 6] & ~mask;
      return;
    }
    for (int i = left; i <= right;) {
      const int word = i >> 6;
      const int last = std::min(right, (word << 6) + 63);
      const int count = last - i + 1;
      const uint64_t mask = (count == 64 ? ~uint64_t{0} : ((uint64_t{1} << count) - 1)) << (i & 63);
      bits[word] = value ? bits[word] | mask : bits[word] & ~mask;
      i = last + 1;
    }
  }

  uint32_t* px_;
  uint64_t* reached_;
  std::vector<Span>& spans_;
  int width_;
  int height_;
  size_t words_;
  uint32_t fill_;
  uint32_t border_;
  TileStamps tiles_;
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
  const TileStamps tiles{damage_.stamps(), static_cast<size_t>(damage_.columns()), damage_.stamp()};
  Filler(px, w, height_, fill, border, sc, tiles).run(start_x, start_y);
}

}  // namespace brinelume
