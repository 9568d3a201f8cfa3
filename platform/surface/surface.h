// A 32-bit drawing surface and its primitives.
//
// A Surface owns its pixels (0xAARRGGBB, row-major, top row first), its size,
// the pen and the text colours and font. Every primitive clips and rounds by
// itself; callers pass the reals the tank computes and never pre-round.
// Primitives that can fail report through the surface's error sink and keep
// drawing nothing, so a caller never checks a result.
//
// A surface also keeps where it was written, by tiles of tile_width x
// tile_height pixels: every write stamps the tiles it touches. A consumer
// that has seen the whole surface takes a mark, and later asks which tiles
// were written since, to redo only those. A copy or an assignment is
// another surface to the marks; the writable pixels() counts as a write of
// every pixel.
#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace brinelume {

class Font;

enum class LineBox { none, outline, filled };

// Error codes the platform reports to the user.
inline constexpr int error_illegal_function_call = 5;
inline constexpr int error_invalid_handle = 258;

using ErrorSink = std::function<void(int code, const std::string& text)>;

// The tiles by which a surface keeps where it was written: 128 bytes of a
// row, eight rows.
inline constexpr int surface_tile_width = 32;
inline constexpr int surface_tile_height = 8;

// The pixels of a surface of a few megabytes or more lie in huge pages
// where the system offers them: a frame copies and stretches a few tiles of
// many rows, which on small pages would take a page-table walk a row.
void* allocate_pixel_bytes(size_t bytes);
void free_pixel_bytes(void* pixels, size_t bytes) noexcept;

template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <typename U>
  PixelAllocator(const PixelAllocator<U>&) noexcept {}
  T* allocate(size_t count) {
    if (count > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(allocate_pixel_bytes(count * sizeof(T)));
  }
  void deallocate(T* pixels, size_t count) noexcept { free_pixel_bytes(pixels, count * sizeof(T)); }
  friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

// The moment a consumer saw a surface whole. The default mark is no
// surface's: every tile counts as written since it.
struct SurfaceMark {
  uint64_t surface = 0;
  uint32_t generation = 0;
};

// The write stamps of a surface's tiles. A copy starts afresh under an
// identity of its own, so that no mark of the original counts for it; so
// does the one moved from.
class TileDamage {
 public:
  TileDamage(int columns, int rows);
  TileDamage(const TileDamage& other) : TileDamage(other.columns_, other.rows_) {}
  TileDamage& operator=(const TileDamage& other);
  TileDamage(TileDamage&& other) noexcept;
  TileDamage& operator=(TileDamage&& other) noexcept;

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  SurfaceMark mark() const {
    marked_ = true;
    return {id_, generation_};
  }
  bool knows(SurfaceMark m) const { return m.surface == id_; }
  bool unchanged_since(SurfaceMark m) const { return knows(m) && generation_ == m.generation; }
  // One byte a tile, row by row: 1 for a tile written since m (every tile
  // for a mark of another surface), else 0. Gives the count of 1s.
  int written_since(SurfaceMark m, std::vector<uint8_t>& written) const;

  // The stamp of writes from now on; after a mark it exceeds the mark's.
  uint32_t stamp() {
    if (marked_) next_generation();
    return generation_;
  }
  uint32_t* stamps() { return stamps_.data(); }
  void stamp_all() { all_ = stamp(); }
  void stamp_pixel(int x, int y) {
    stamps_[static_cast<size_t>(y / surface_tile_height) * static_cast<size_t>(columns_) +
            static_cast<size_t>(x / surface_tile_width)] = stamp();
  }
  // The tiles of the pixels x0..x1 by y0..y1, all on the surface.
  void stamp_box(int x0, int y0, int x1, int y1);

 private:
  void next_generation();
  void renew();

  uint64_t id_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<uint32_t> stamps_;
  uint32_t generation_ = 1;
  uint32_t all_ = 0;  // the stamp of the last write of every pixel
  mutable bool marked_ = false;
};

// Calls run(first, end) for each run of written tiles in one row of a map
// that tiles_written_since gave: the tiles first..end - 1, left to right.
template <typename Run>
void for_each_written_run(const uint8_t* row, int columns, Run run) {
  for (int c = 0; c < columns;) {
    if (!row[c]) {
      ++c;
      continue;
    }
    const int first = c;
    while (c < columns && row[c]) ++c;
    run(first, c);
  }
}

class Surface {
 public:
  Surface() : Surface(0, 0) {}
  // All pixels 0, pen at the centre, white on black, the built-in font.
  Surface(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Writable pixels: counted as a write of every pixel.
  uint32_t* pixels() {
    damage_.stamp_all();
    return pixels_.data();
  }
  const uint32_t* pixels() const { return pixels_.data(); }
  // One pixel on the surface, read or written (a write stamps its tile): the
  // tests' way to set up and look at a surface pixel by pixel; the
  // primitives reach the pixels themselves.
  uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  void set_pixel(int x, int y, uint32_t color) {
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
    damage_.stamp_pixel(x, y);
  }

  double pen_x() const { return pen_x_; }
  double pen_y() const { return pen_y_; }
  void set_pen(double x, double y) { pen_x_ = x; pen_y_ = y; }

  // The text colours as set, which only the tests read back.
  uint32_t foreground() const { return foreground_; }
  uint32_t background() const { return background_; }
  void set_foreground(uint32_t color) { foreground_ = color; }
  void set_background(uint32_t color) { background_ = color; }
  const Font& font() const { return *font_; }
  void set_font(const Font& font) { font_ = &font; }

  void set_error_sink(ErrorSink sink) { error_sink_ = std::move(sink); }
  void report(int code, const std::string& text) const;

  // Outline of a circle, ellipse or arc. Angles in radians, counter-clockwise
  // as seen on the screen; a negative angle also draws its radius line.
  void draw_ellipse(double x, double y, double r, uint32_t color, double start = 0.0,
                    double end = 2.0 * std::numbers::pi, double aspect = 1.0);

  // A line (or box) between two points, the pen left at the second point.
  void draw_line(double x1, double y1, double x2, double y2, uint32_t color,
                 uint16_t pattern = 0xFFFF, LineBox box = LineBox::none);
  void draw_line(double x1, double y1, double x2, double y2, LineBox box = LineBox::none) {
    draw_line(x1, y1, x2, y2, foreground_, 0xFFFF, box);
  }
  // First point at the pen.
  void draw_line_from_pen(double x2, double y2, uint32_t color, uint16_t pattern = 0xFFFF) {
    draw_line(pen_x_, pen_y_, x2, y2, color, pattern);
  }
  // First point at the pen plus an offset.
  void draw_line_rel(double dx, double dy, double x2, double y2, uint32_t color, uint16_t pattern = 0xFFFF) {
    draw_line(pen_x_ + dx, pen_y_ + dy, x2, y2, color, pattern);
  }
  // Second point as an offset from the first (where the pen has moved by then).
  void draw_line_to_rel(double x1, double y1, double dx, double dy, uint32_t color, uint16_t pattern = 0xFFFF) {
    draw_line(x1, y1, x1 + dx, y1 + dy, color, pattern);
  }

  // Breadth-first, 4-connected; only the border colour stops it.
  void flood_fill(double x, double y, uint32_t fill, uint32_t border);
  void flood_fill(double x, double y, uint32_t fill) { flood_fill(x, y, fill, fill); }
  // In the foreground colour, up to a border of that colour.
  void flood_fill(double x, double y) { flood_fill(x, y, foreground_, foreground_); }
  // Start point at the pen plus an offset.
  void flood_fill_rel(double dx, double dy, uint32_t fill, uint32_t border) {
    flood_fill(pen_x_ + dx, pen_y_ + dy, fill, border);
  }

  // The whole of `picture` stretched over the whole surface, nearest
  // neighbour, each axis on its own; the pen goes to (width, height).
  void draw_stretched(const Surface& picture);

  // Text in the current font and colours, top-left corner at (x, y), on a
  // box of the background colour; the pen is left at (x, y).
  void draw_text(double x, double y, std::string_view text);

  // Where the surface was written, by tiles; tile (column, row) covers the
  // pixels from (column * tile_width, row * tile_height) on.
  static constexpr int tile_width = surface_tile_width;
  static constexpr int tile_height = surface_tile_height;
  int tile_columns() const { return damage_.columns(); }
  int tile_rows() const { return damage_.rows(); }
  SurfaceMark mark() const { return damage_.mark(); }
  bool unchanged_since(SurfaceMark m) const { return damage_.unchanged_since(m); }
  int tiles_written_since(SurfaceMark m, std::vector<uint8_t>& written) const {
    return damage_.written_since(m, written);
  }
  // draw_stretched(picture) again, where this surface showed the picture
  // so at `since` (a mark of this surface) and the picture has not changed
  // since `picture_since` (a mark of it): only the tiles written here since
  // are drawn. Otherwise the whole.
  void redraw_stretched(const Surface& picture, SurfaceMark since, SurfaceMark picture_since);

 private:
  void draw_segment(double x1, double y1, double x2, double y2, uint32_t color, uint16_t pattern);
  void fill_box(double x1, double y1, double x2, double y2, uint32_t color);

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t, PixelAllocator<uint32_t>> pixels_;
  double pen_x_ = 0.0;
  double pen_y_ = 0.0;
  uint32_t foreground_ = 0xFFFFFFFFu;
  uint32_t background_ = 0xFF000000u;
  const Font* font_ = nullptr;
  ErrorSink error_sink_;
  TileDamage damage_;
};

}  // namespace brinelume
