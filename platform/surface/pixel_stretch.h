// Nearest-neighbour stretching of 32-bit pixels, each axis on its own: the
// one rule behind every stretched picture on the screen surface and behind
// the real window's own stretch of that surface to the display.
//
// Destination column d of a row W pixels wide shows source column
// floor((d + 0.5) * sw / W) of a row sw wide, the source pixel under the
// destination pixel's centre, computed exactly in integers as
// ((2d + 1) * sw) / (2W); rows likewise. Enlarging by a whole factor repeats
// every source pixel that many times, shrinking by one keeps the pixels
// nearest the centres.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace brinelume {

class PixelStretch {
 public:
  // The source index that destination index d shows.
  static int source_index(int d, int source_size, int dest_size);

  // Fills the whole of `dest` (dw x dh pixels, rows dest_stride pixels
  // apart) with the whole of `source` (sw x sh, rows source_stride apart).
  // Both sizes must be positive and the two must not overlap. The column
  // map stays from call to call while the widths stay.
  void stretch(const uint32_t* source, int sw, int sh, size_t source_stride, uint32_t* dest, int dw, int dh,
               size_t dest_stride);
  // Destination columns from..to - 1.
  struct Columns {
    int from;
    int to;
  };
  // The same for rows y0..y1 - 1 of `dest` alone and in them the columns of
  // `parts` alone, left to right and apart (within dw x dh); the other
  // pixels of `dest` are left as they are. Row by row, so that each row is
  // visited once.
  void stretch_part(const uint32_t* source, int sw, int sh, size_t source_stride, uint32_t* dest, int dw, int dh,
                    size_t dest_stride, std::span<const Columns> parts, int y0, int y1);

 private:
  // The source column of every destination column, cut into pieces: eight
  // destination columns that show eight source columns in a row, or four
  // source columns each twice (a picture of about half the width, as the
  // backdrops are), take a block copy or a widening copy, and blocks of one
  // kind that follow on in the source make one piece; the columns between
  // such blocks take a lookup each.
  enum class Block : uint8_t { lookup, straight, doubled };
  struct Piece {
    int x;
    int count;  // columns: a multiple of block_size but for lookups
    Block kind;
  };
  static constexpr int block_size = 8;

  void map_columns(int source_width, int dest_width);
  void gather_part(const uint32_t* source, uint32_t* line, int x0, int x1) const;

  int source_width_ = -1;
  std::vector<int> columns_;
  std::vector<Piece> pieces_;
  std::vector<int> piece_of_;  // the piece of each destination column
};

}  // namespace brinelume
