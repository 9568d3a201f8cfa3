// The built-in font, compiled from bitmaps generated at build time
// (platform/surface/builtin_font.h).
#include "platform/surface/builtin_font.h"
#include "platform/surface/font.h"

namespace brinelume {
namespace {

class BuiltinFont final : public Font {
 public:
  TextMask render(std::string_view text) const override {
    return compose_text(text, builtin_font_data::height, [](unsigned char byte) {
      const builtin_font_data::Glyph& g = builtin_font_data::glyphs[byte];
      return GlyphView{g.left, g.top, g.width, g.height, g.advance, builtin_font_data::coverage + g.offset};
    });
  }
};

}  // namespace

const Font& builtin_font() {
  static const BuiltinFont font;
  return font;
}

}  // namespace brinelume
