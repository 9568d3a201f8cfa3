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
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/surface.h"

namespace brinelume {

int stretch_source_index(int d, int source_size, int dest_size) {
  return static_cast<int>((static_cast<int64_t>(2 * d + 1) * source_size) / (2 * static_cast<int64_t>(dest_size)));
}

namespace {

// The source column of every destination column, cut into pieces: eight
// destination columns that show eight source columns in a row, or four
// source columns each twice (a picture of about half the width, as the
// backdrops are), take a block copy or a widening copy; the columns between
// such blocks take a lookup each.
enum class Block : uint8_t { lookup, straight, doubled };

struct Piece {
  int x;
  int count;  // columns; block_size for the blocks
  Block kind;
};

struct ColumnMap {
  int source_width = -1;
  std::vector<int> columns;
  std::vector<Piece> pieces;
};

constexpr int block_size = 8;

// The map stays from call to call: the backdrop keeps its size.
const ColumnMap& column_map(int source_width, int dest_width) {
  thread_local ColumnMap map;
  if (map.source_width == source_width && map.columns.size() == static_cast<size_t>(dest_width)) return map;
  map.source_width = source_width;
  map.columns.resize(static_cast<size_t>(dest_width));
  for (int d = 0; d < dest_width; ++d)
    map.columns[static_cast<size_t>(d)] = stretch_source_index(d, source_width, dest_width);
  map.pieces.clear();
  for (int x = 0; x < dest_width;) {
    Block kind = Block::lookup;
    if (x + block_size <= dest_width) {
      const int* c = map.columns.data() + x;
      bool straight = true, doubled = true;
      for (int j = 0; j < block_size; ++j) {
        straight = straight && c[j] == c[0] + j;
        doubled = doubled && c[j] == c[0] + j / 2;
      }
      kind = straight ? Block::straight : (doubled ? Block::doubled : Block::lookup);
    }
    if (kind != Block::lookup) {
      map.pieces.push_back({x, block_size, kind});
      x += block_size;
    } else if (!map.pieces.empty() && map.pieces.back().kind == Block::lookup) {
      ++map.pieces.back().count;
      ++x;
    } else {
      map.pieces.push_back({x, 1, Block::lookup});
      ++x;
    }
  }
  return map;
}

void gather_row(const ColumnMap& map, const uint32_t* source, uint32_t* line) {
  const int* const column = map.columns.data();
  for (const Piece& piece : map.pieces) {
    const uint32_t* const from = source + column[piece.x];
    uint32_t* const to = line + piece.x;
    switch (piece.kind) {
      case Block::straight:
        std::memcpy(to, from, block_size * sizeof(uint32_t));
        break;
      case Block::doubled:
#if defined(__SSE2__)
      {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi32(four, four));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), _mm_unpackhi_epi32(four, four));
        break;
      }
#else
        for (int j = 0; j < block_size; ++j) to[j] = from[j / 2];
        break;
#endif
      case Block::lookup:
        for (int j = 0; j < piece.count; ++j) to[j] = source[column[piece.x + j]];
        break;
    }
  }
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

  if (sw == width_ && sh == height_) {
    std::memcpy(pixels_.data(), picture.pixels(), pixels_.size() * sizeof(uint32_t));
    return;
  }

  const ColumnMap& map = column_map(sw, width_);
  // Each source row is gathered once, into a row that stays in the cache,
  // and copied whole into every destination row that shows it: the surface
  // itself is only ever written by block copies.
  thread_local std::vector<uint32_t> gathered;
  gathered.resize(static_cast<size_t>(width_));
  uint32_t* const line = gathered.data();
  uint32_t* const out = pixels_.data();
  const uint32_t* const in = picture.pixels();
  const size_t row_bytes = static_cast<size_t>(width_) * sizeof(uint32_t);
  int previous_source = -1;
  for (int y = 0; y < height_; ++y) {
    const int source_row = stretch_source_index(y, sh, height_);
    if (source_row != previous_source) {
      gather_row(map, in + static_cast<size_t>(source_row) * sw, line);
      previous_source = source_row;
    }
    std::memcpy(out + static_cast<size_t>(y) * width_, line, row_bytes);
  }
}

}  // namespace brinelume
