// PixelStretch: a column map cut into block copies, and rows that are
// gathered once and copied whole into every further row that shows them.
#include "platform/surface/pixel_stretch.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace brinelume {
namespace {

// `blocks` blocks of eight destination pixels, each source pixel twice.
void double_blocks(const uint32_t* from, uint32_t* to, int blocks) {
  for (int b = 0; b < blocks; ++b, from += 4, to += 8) {
#if defined(__SSE2__)
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi32(four, four));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), _mm_unpackhi_epi32(four, four));
#else
    for (int j = 0; j < 8; ++j) to[j] = from[j / 2];
#endif
  }
}

}  // namespace

int PixelStretch::source_index(int d, int source_size, int dest_size) {
  return static_cast<int>((static_cast<int64_t>(2 * d + 1) * source_size) / (2 * static_cast<int64_t>(dest_size)));
}

void PixelStretch::map_columns(int source_width, int dest_width) {
  if (source_width_ == source_width && columns_.size() == static_cast<size_t>(dest_width)) return;
  source_width_ = source_width;
  columns_.resize(static_cast<size_t>(dest_width));
  for (int d = 0; d < dest_width; ++d) columns_[static_cast<size_t>(d)] = source_index(d, source_width, dest_width);
  pieces_.clear();
  for (int x = 0; x < dest_width;) {
    Block kind = Block::lookup;
    if (x + block_size <= dest_width) {
      const int* c = columns_.data() + x;
      bool straight = true, doubled = true;
      for (int j = 0; j < block_size; ++j) {
        straight = straight && c[j] == c[0] + j;
        doubled = doubled && c[j] == c[0] + j / 2;
      }
      kind = straight ? Block::straight : (doubled ? Block::doubled : Block::lookup);
    }
    const bool follows = !pieces_.empty() && pieces_.back().kind == kind &&
                         columns_[static_cast<size_t>(pieces_.back().x)] +
                                 (kind == Block::doubled ? pieces_.back().count / 2 : pieces_.back().count) ==
                             columns_[static_cast<size_t>(x)];
    if (kind != Block::lookup && follows) {
      pieces_.back().count += block_size;  // one piece for a whole run of such blocks
      x += block_size;
    } else if (kind != Block::lookup) {
      pieces_.push_back({x, block_size, kind});
      x += block_size;
    } else if (!pieces_.empty() && pieces_.back().kind == Block::lookup) {
      ++pieces_.back().count;
      ++x;
    } else {
      pieces_.push_back({x, 1, Block::lookup});
      ++x;
    }
  }
  piece_of_.resize(static_cast<size_t>(dest_width));
  for (size_t p = 0; p < pieces_.size(); ++p) {
    std::fill(piece_of_.begin() + pieces_[p].x, piece_of_.begin() + pieces_[p].x + pieces_[p].count, static_cast<int>(p));
  }
}

// The pieces that meet columns x0..x1 - 1, each cut to them: a straight
// piece stays one copy, a doubled one cut short takes lookups.
void PixelStretch::gather_part(const uint32_t* source, uint32_t* line, int x0, int x1) const {
  const int* const column = columns_.data();
  for (auto piece = pieces_.begin() + piece_of_[static_cast<size_t>(x0)]; piece != pieces_.end() && piece->x < x1;
       ++piece) {
    const int from = std::max(piece->x, x0), to = std::min(piece->x + piece->count, x1);
    if (from >= to) continue;
    if (piece->kind == Block::straight) {
      std::memcpy(line + from, source + column[from], static_cast<size_t>(to - from) * sizeof(uint32_t));
    } else if (piece->kind == Block::doubled) {
      // Whole blocks of the piece at once, the ends cut off it by lookups.
      const int first = piece->x + (from - piece->x + block_size - 1) / block_size * block_size;
      const int last = piece->x + (to - piece->x) / block_size * block_size;
      if (first >= last) {
        for (int x = from; x < to; ++x) line[x] = source[column[x]];
        continue;
      }
      for (int x = from; x < first; ++x) line[x] = source[column[x]];
      double_blocks(source + column[first], line + first, (last - first) / block_size);
      for (int x = last; x < to; ++x) line[x] = source[column[x]];
    } else {
      for (int x = from; x < to; ++x) line[x] = source[column[x]];
    }
  }
}

void PixelStretch::stretch_part(const uint32_t* source, int sw, int sh, size_t source_stride, uint32_t* dest, int dw,
                                int dh, size_t dest_stride, std::span<const Columns> parts, int y0, int y1) {
  y0 = std::max(y0, 0);
  y1 = std::min(y1, dh);
  if (y0 >= y1 || parts.empty()) return;
  map_columns(sw, dw);
  const uint32_t* shown = nullptr;
  int previous_source = -1;
  for (int y = y0; y < y1; ++y) {
    uint32_t* const row = dest + static_cast<size_t>(y) * dest_stride;
    const int source_row = source_index(y, sh, dh);
    for (const Columns& part : parts) {
      const int from = std::max(part.from, 0), to = std::min(part.to, dw);
      if (from >= to) continue;
      if (source_row != previous_source) {
        gather_part(source + static_cast<size_t>(source_row) * source_stride, row, from, to);
      } else {
        std::memcpy(row + from, shown + from, static_cast<size_t>(to - from) * sizeof(uint32_t));
      }
    }
    if (source_row != previous_source) {
      shown = row;
      previous_source = source_row;
    }
  }
}

void PixelStretch::stretch(const uint32_t* source, int sw, int sh, size_t source_stride, uint32_t* dest, int dw,
                           int dh, size_t dest_stride) {
  const Columns whole{0, dw};
  stretch_part(source, sw, sh, source_stride, dest, dw, dh, dest_stride, {&whole, 1}, 0, dh);
}

}  // namespace brinelume
