// Fonts for Surface::draw_text, and the built-in font that a new surface
// starts with.
//
// A font turns text into a coverage mask (0..255 a pixel) whose top-left
// corner is the text's top-left corner; draw_text blends it from the
// background colour to the foreground colour over its box. Every font lays a
// text out the same way (compose_text): each byte is the Latin-1 character of
// that code, glyphs follow each other by their whole-pixel advances without
// kerning, and the mask is as wide as the advances add up to and as high as
// ascender minus descender, the baseline one ascender below its top. Glyph
// ink outside that box is cut off.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brinelume {

struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // row-major, width * height
};

class Font {
 public:
  virtual ~Font() = default;
  virtual TextMask render(std::string_view text) const = 0;
};

// The platform's own font, selected on every new surface.
const Font& builtin_font();

// One glyph as a font hands it to compose_text.
struct GlyphView {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int advance = 0;
  const uint8_t* coverage = nullptr;  // width * height, row-major
};

// Lays out `text` with the glyphs `glyph_of(byte)` gives; overlapping ink
// keeps the larger coverage.
template <typename GlyphOf>
TextMask compose_text(std::string_view text, int height, GlyphOf&& glyph_of) {
  TextMask mask;
  for (unsigned char byte : text) mask.width += glyph_of(byte).advance;
  mask.height = height;
  mask.coverage.assign(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height), 0);
  int pen = 0;
  for (unsigned char byte : text) {
    const GlyphView g = glyph_of(byte);
    const int x0 = std::max(0, pen + g.left), x1 = std::min(mask.width, pen + g.left + g.width);
    const int y0 = std::max(0, g.top), y1 = std::min(mask.height, g.top + g.height);
    for (int y = y0; y < y1; ++y) {
      const uint8_t* src = g.coverage + static_cast<size_t>(y - g.top) * g.width + (x0 - pen - g.left);
      uint8_t* dst = mask.coverage.data() + static_cast<size_t>(y) * mask.width;
      for (int x = x0; x < x1; ++x) dst[x] = std::max(dst[x], src[x - x0]);
    }
    pen += g.advance;
  }
  return mask;
}

}  // namespace brinelume
