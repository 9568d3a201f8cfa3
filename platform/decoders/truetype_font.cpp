// TrueType faces rendered by FreeType at one pixel size, laid out as every
// font of the surface is (platform/surface/font.h).
//
// FreeType's output is pinned so that the same text always gives the same
// pixels: outlines only (no embedded bitmaps), native hinting for the normal
// target with the v40 TrueType interpreter, 8-bit anti-aliased rendering.
//
// A font file is hostile input: only a regular file no larger than
// max_asset_file_bytes is read, whole and once, and handed to FreeType from
// memory, and what it declares is
// bounded by the pixel size before anything is allocated for it (a damaged
// units-per-em alone makes every glyph a hundred times its size).
#include "platform/decoders/truetype_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/files/asset_file.h"
#include "platform/files/asset_limits.h"

namespace brinelume {
namespace {

// A real font's line and glyphs are about one to one and a half times its
// pixel size. A face whose line is taller than this many times its size is
// damaged, and so is a glyph whose advance or ink is wider or taller: the
// glyph then takes no room and shows nothing.
constexpr int max_metrics_per_pixel_size = 4;

// A refusal: keeps the reason, when one is wanted.
std::nullptr_t refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return nullptr;
}

std::string freetype_refusal(FT_Error error) {
  // From memory, bytes too few for any font's header end the face's stream
  // rather than its format test.
  if (error == FT_Err_Unknown_File_Format || error == FT_Err_Invalid_Stream_Operation) return "not a font file";
  return "FreeType cannot read it (error " + std::to_string(error) + ")";
}

class TrueTypeFont final : public Font {
 public:
  // The file is read whole at once: FreeType reads a face's bytes for as
  // long as the face lives, and a file changed or cut under a running tank
  // must change nothing.
  static std::unique_ptr<TrueTypeFont> from_file(const std::string& path, int pixel_size, std::string* why) {
    std::optional<std::vector<uint8_t>> bytes = read_asset_file(path, why);
    if (!bytes) return nullptr;
    return from_owned(std::move(*bytes), pixel_size, why);
  }

  static std::unique_ptr<TrueTypeFont> from_bytes(std::span<const uint8_t> bytes, int pixel_size, std::string* why) {
    if (bytes.empty()) return refuse(why, "empty");
    if (bytes.size() > max_asset_file_bytes) return refuse(why, "larger than 256 MB");
    return from_owned(std::vector<FT_Byte>(bytes.begin(), bytes.end()), pixel_size, why);
  }

  ~TrueTypeFont() override {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }

  TextMask render(std::string_view text) const override {
    return compose_text(text, height_, [this](unsigned char byte) { return glyph(byte); });
  }

 private:
  static std::unique_ptr<TrueTypeFont> from_owned(std::vector<FT_Byte> bytes, int pixel_size, std::string* why) {
    std::unique_ptr<TrueTypeFont> font = start(why);
    if (!font) return nullptr;
    font->bytes_ = std::move(bytes);  // FreeType reads them for the face's whole life
    if (const FT_Error failed = FT_New_Memory_Face(font->library_, font->bytes_.data(),
                                                   static_cast<FT_Long>(font->bytes_.size()), 0, &font->face_))
      return refuse(why, freetype_refusal(failed));
    return font->finish(pixel_size, why) ? std::move(font) : nullptr;
  }

  struct CachedGlyph {
    GlyphView view;
    std::vector<uint8_t> coverage;
  };

  TrueTypeFont() = default;

  static std::unique_ptr<TrueTypeFont> start(std::string* why) {
    std::unique_ptr<TrueTypeFont> font(new TrueTypeFont);
    if (FT_Init_FreeType(&font->library_) != 0) return refuse(why, "FreeType cannot start");
    // Pinned over whatever FREETYPE_PROPERTIES asks for.
    FT_UInt interpreter = TT_INTERPRETER_VERSION_40;
    FT_Property_Set(font->library_, "truetype", "interpreter-version", &interpreter);
    return font;
  }

  // The face at its pixel size, and the line box every text gets.
  bool finish(int pixel_size, std::string* why) {
    if (!FT_IS_SCALABLE(face_)) {
      refuse(why, "has no outlines");
      return false;
    }
    FT_Select_Charmap(face_, FT_ENCODING_UNICODE);  // Latin-1 codes are Unicode codes
    // FreeType would take a size above 0xFFFF as 0xFFFF.
    if (pixel_size <= 0 || pixel_size > 0xFFFF ||
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixel_size)) != 0) {
      refuse(why, "cannot be set to " + std::to_string(pixel_size) + " pixels");
      return false;
    }
    const FT_Size_Metrics& m = face_->size->metrics;
    ascender_ = static_cast<int>((m.ascender + 63) >> 6);
    const int descender = static_cast<int>(m.descender >> 6);  // arithmetic shift: floor
    height_ = ascender_ - descender;
    if (height_ <= 0) {
      refuse(why, "has no height at " + std::to_string(pixel_size) + " pixels");
      return false;
    }
    limit_ = max_metrics_per_pixel_size * pixel_size;
    if (ascender_ > limit_ || -descender > limit_ || height_ > limit_) {
      refuse(why, "declares lines " + std::to_string(height_) + " pixels high at " + std::to_string(pixel_size) +
                      " pixels");
      return false;
    }
    return true;
  }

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
    // Checked in 26.6 units, before the bitmap is allocated.
    const FT_Pos limit = FT_Pos{limit_} << 6;
    if (slot->advance.x < 0 || slot->advance.x > limit || slot->metrics.width > limit ||
        slot->metrics.height > limit)
      return g;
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

  std::vector<FT_Byte> bytes_;  // the file, for a face made from memory
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  int ascender_ = 0;
  int height_ = 0;
  int limit_ = 0;  // pixels: the largest line, advance and ink allowed
  mutable std::array<std::optional<CachedGlyph>, 256> cache_;
};

}  // namespace

std::unique_ptr<Font> load_truetype_font(const std::string& path, int pixel_size, std::string* why) {
  return TrueTypeFont::from_file(path, pixel_size, why);
}

std::unique_ptr<Font> load_truetype_font(std::span<const uint8_t> bytes, int pixel_size, std::string* why) {
  return TrueTypeFont::from_bytes(bytes, pixel_size, why);
}

}  // namespace brinelume
