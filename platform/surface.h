// A 32-bit drawing surface and its primitives.
//
// A Surface owns its pixels (0xAARRGGBB, row-major, top row first), its size,
// the pen and the text colours and font. Every primitive clips and rounds by
// itself; callers pass the reals the tank computes and never pre-round.
// Primitives that can fail report through the surface's error sink and keep
// drawing nothing, so a caller never checks a result.
#pragma once

#include <cstdint>
#include <functional>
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

// The source column (or row) that column (or row) d of a surface dest_size
// wide shows when a picture source_size wide is stretched over it
// (Surface::draw_stretched).
int stretch_source_index(int d, int source_size, int dest_size);

class Surface {
 public:
  Surface() : Surface(0, 0) {}
  // All pixels 0, pen at the centre, white on black, the built-in font.
  Surface(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t* pixels() { return pixels_.data(); }
  const uint32_t* pixels() const { return pixels_.data(); }
  uint32_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  void set_pixel(int x, int y, uint32_t color) { pixels_[static_cast<size_t>(y) * width_ + x] = color; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  double pen_x() const { return pen_x_; }
  double pen_y() const { return pen_y_; }
  void set_pen(double x, double y) { pen_x_ = x; pen_y_ = y; }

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

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
  double pen_x_ = 0.0;
  double pen_y_ = 0.0;
  uint32_t foreground_ = 0xFFFFFFFFu;
  uint32_t background_ = 0xFF000000u;
  const Font* font_ = nullptr;
  ErrorSink error_sink_;
};

}  // namespace brinelume
