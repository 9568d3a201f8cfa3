// Fonts for Surface::draw_text: a TrueType face rendered by FreeType at one
// pixel size, and the built-in font that a new surface starts with.
//
// A font turns text into a coverage mask (0..255 a pixel) whose top-left
// corner is the text's top-left corner; draw_text blends it from the
// background colour to the foreground colour over its box.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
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

// A TrueType file at a pixel size; nullptr when the file is missing, not a
// regular file, larger than max_asset_file_bytes or not a font FreeType
// renders. `why`, when given, receives a short reason for the refusal.
std::unique_ptr<Font> load_truetype_font(const std::string& path, int pixel_size, std::string* why = nullptr);
// The same from the bytes of a font file, which the font copies.
std::unique_ptr<Font> load_truetype_font(std::span<const uint8_t> bytes, int pixel_size, std::string* why = nullptr);

}  // namespace brinelume
