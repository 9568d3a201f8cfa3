// TrueType fonts: a font file rendered by FreeType at one pixel size, as a
// Font of the surface (platform/surface/font.h).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/surface/font.h"

namespace brinelume {

// A TrueType file at a pixel size; nullptr when the file is missing, not a
// regular file, larger than max_asset_file_bytes or not a font FreeType
// renders. `why`, when given, receives a short reason for the refusal.
std::unique_ptr<Font> load_truetype_font(const std::string& path, int pixel_size, std::string* why = nullptr);
// The same from the bytes of a font file, which the font copies.
std::unique_ptr<Font> load_truetype_font(std::span<const uint8_t> bytes, int pixel_size, std::string* why = nullptr);

}  // namespace brinelume
