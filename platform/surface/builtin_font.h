// Coverage bitmaps of the built-in font, generated at build time by
// tools/make_builtin_font from a freely licensed monospaced TrueType font.
// One glyph per Latin-1 byte; bytes without a printable character have an
// empty bitmap and the advance of a blank.
#pragma once

#include <cstdint>

namespace brinelume::builtin_font_data {

struct Glyph {
  int8_t left;      // first bitmap column, from the pen
  int8_t top;       // first bitmap row, from the top of the text box
  uint8_t width;
  uint8_t height;
  uint8_t advance;  // pixels the pen moves on
  uint32_t offset;  // first coverage byte of the bitmap in `coverage`
};

extern const int ascender;  // rows from the top of the box to the baseline
extern const int height;    // rows of the text box
extern const Glyph glyphs[256];
extern const uint8_t coverage[];

}  // namespace brinelume::builtin_font_data
