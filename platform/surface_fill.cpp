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
// pixels at a fraction of the cost. Whether a pixel was reached is kept in a
// byte map, since the colour alone cannot tell a painted pixel from one that
// already had the fill colour. The map and the span queue are reused from
// call to call and only the runs a fill touched are cleared afterwards, so a
// small fill costs as little as its own pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace brinelume {
namespace {

struct Span {
  int y;
  int left;   // first pixel of the run
  int right;  // last pixel of the run
};

struct FillScratch {
  std::vector<uint8_t> reached;  // all zero between fills
  std::vector<Span> spans;       // every run painted, in the order found
  std::vector<int> seeds;        // pending seed pixels, as y * width + x
};

FillScratch& scratch() {
  thread_local FillScratch s;
  return s;
}

}  // namespace

void Surface::flood_fill(double x, double y, uint32_t fill, uint32_t border) {
  set_pen(x, y);
  const double sx = std::nearbyint(x);
  const double sy = std::nearbyint(y);
  if (!(sx >= 0.0 && sy >= 0.0 && sx < width_ && sy < height_)) return;
  const int w = width_;
  const int start = static_cast<int>(sy) * w + static_cast<int>(sx);
  uint32_t* const px = pixels_.data();
  if (px[start] == border) return;

  FillScratch& sc = scratch();
  const size_t area = pixels_.size();
  if (sc.reached.size() < area) sc.reached.resize(area, 0);
  uint8_t* const reached = sc.reached.data();
  sc.spans.clear();
  sc.seeds.clear();

  auto open = [&](int i) { return !reached[i] && px[i] != border; };

  // Pushes one seed per open run of row y within [left, right].
  auto seed_row = [&](int y_row, int left, int right) {
    const int base = y_row * w;
    int i = base + left;
    const int end = base + right;
    while (i <= end) {
      if (!open(i)) {
        ++i;
        continue;
      }
      sc.seeds.push_back(i);
      while (i <= end && open(i)) ++i;
    }
  };

  sc.seeds.push_back(start);
  size_t next_seed = 0;
  while (next_seed < sc.seeds.size()) {
    const int seed = sc.seeds[next_seed++];
    if (!open(seed)) continue;  // an earlier run of the same row took it
    const int row = seed / w;
    const int base = row * w;
    int left = seed - base;
    int right = left;
    while (left > 0 && open(base + left - 1)) --left;
    while (right < w - 1 && open(base + right + 1)) ++right;
    std::fill(reached + base + left, reached + base + right + 1, uint8_t{1});
    std::fill(px + base + left, px + base + right + 1, fill);
    sc.spans.push_back({row, left, right});
    if (row > 0) seed_row(row - 1, left, right);
    if (row < height_ - 1) seed_row(row + 1, left, right);
  }

  for (const Span& span : sc.spans) {
    uint8_t* const r = reached + static_cast<size_t>(span.y) * w;
    std::fill(r + span.left, r + span.right + 1, uint8_t{0});
  }
}

}  // namespace brinelume
