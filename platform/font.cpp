// Fonts: TrueType faces rendered by FreeType at one pixel size, and the
// built-in font compiled from generated bitmaps. Both lay a text out the same
// way: each byte is the Latin-1 character of that code, glyphs follow each
// other by their whole-pixel advances without kerning, and the mask is as wide
// as the advances add up to and as high as ascender minus descender, the
// baseline one ascender below its top. Glyph ink outside that box is cut off.
//
// FreeType's output is pinned so that the same text always gives the same
// pixels: outlines only (no embedded bitmaps), native hinting for the normal
// target with the v40 TrueType interpreter, 8-bit anti-aliased rendering.
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/builtin_font.h"

namespace brinelume {
namespace {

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
TextMask compose(std::string_view text, int height, GlyphOf&& glyph_of) {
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

class TrueTypeFont final : public Font {
 public:
  static std::unique_ptr<TrueTypeFont> open(const std::string& path, int pixel_size) {
    if (pixel_size <= 0) return nullptr;
    // Only a regular file: FreeType would block reading a pipe.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    std::unique_ptr<TrueTypeFont> font(new TrueTypeFont);
    if (FT_Init_FreeType(&font->library_) != 0) return nullptr;
    // Pinned over whatever FREETYPE_PROPERTIES asks for.
    FT_UInt interpreter = TT_INTERPRETER_VERSION_40;
    FT_Property_Set(font->library_, "truetype", "interpreter-version", &interpreter);
    if (FT_New_Face(font->library_, path.c_str(), 0, &font->face_) != 0) return nullptr;
    if (!FT_IS_SCALABLE(font->face_)) return nullptr;
    FT_Select_Charmap(font->face_, FT_ENCODING_UNICODE);  // Latin-1 codes are Unicode codes
    if (FT_Set_Pixel_Sizes(font->face_, 0, static_cast<FT_UInt>(pixel_size)) != 0) return nullptr;
    const FT_Size_Metrics& m = font->face_->size->metrics;
    font->ascender_ = static_cast<int>((m.ascender + 63) >> 6);
    const int descender = static_cast<int>(m.descender >> 6);  // arithmetic shift: floor
    font->height_ = font->ascender_ - descender;
    if (font->height_ <= 0) return nullptr;
    return font;
  }

  ~TrueTypeFont() override {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }

  TextMask render(std::string_view text) const override {
    return compose(text, height_, [this](unsigned char byte) { return glyph(byte); });
  }

 private:
  struct CachedGlyph {
    GlyphView view;
    std::vector<uint8_t> coverage;
  };

  TrueTypeFont() = default;

  GlyphView glyph(unsigned char byte) const {
    std::optional<CachedGlyph>& cached = cache_[byte];
    if (!cached) cached = load(byte);
    cached->view.coverage = cached->coverage.data();
    return cached->view;
  }

  // A glyph that fails to load or render takes no room and shows nothing.
  CachedGlyph load(unsigned char byte) const {
    CachedGlyph g;
    const FT_UInt index = FT_Get_Char_Index(face_, byte);
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0) return g;
    FT_GlyphSlot slot = face_->glyph;
    g.view.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
    g.view.left = slot->bitmap_left;
    g.view.top = ascender_ - slot->bitmap_top;
    g.view.width = static_cast<int>(bitmap.width);
    g.view.height = static_cast<int>(bitmap.rows);
    g.coverage.resize(static_cast<size_t>(g.view.width) * static_cast<size_t>(g.view.height));
    for (int y = 0; y < g.view.height; ++y) {
      const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
      std::copy(row, row + g.view.width, g.coverage.begin() + static_cast<ptrdiff_t>(y) * g.view.width);
    }
    return g;
  }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  int ascender_ = 0;
  int height_ = 0;
  mutable std::array<std::optional<CachedGlyph>, 256> cache_;
};

class BuiltinFont final : public Font {
 public:
  TextMask render(std::string_view text) const override {
    return compose(text, builtin_font_data::height, [](unsigned char byte) {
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

std::unique_ptr<Font> load_truetype_font(const std::string& path, int pixel_size) {
  return TrueTypeFont::open(path, pixel_size);
}

}  // namespace brinelume
