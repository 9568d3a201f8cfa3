// Picture files: JPEG into a 32-bit surface, and a surface out to PNG for the
// headless renderer and tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/surface/surface.h"

namespace brinelume {

// Pictures that declare more pixels than this are refused from their header,
// before anything is decoded: far above any backdrop (the screen is about 2
// million), and a small damaged file can declare gigabytes.
inline constexpr uint64_t max_picture_pixels = uint64_t{1} << 25;
// A progressive JPEG is decoded pass by pass over the whole picture; real
// ones have about ten scans, a damaged one can chain thousands of tiny ones.
inline constexpr int max_picture_scans = 100;
// The decoding work of a picture, read from its scan headers before each
// scan's data: every scan counts the blocks it covers times the
// coefficients of its band (64 in a sequential scan). The figure bounds the
// time nine backdrops take at start-up: a grey baseline picture at the pixel
// limit, a 4:2:0 colour one of 22 million pixels, a 4:4:4 one of 11 million,
// and a progressive 4:2:0 one with the usual ten scans of 8 million (a 4K
// screen's) stay within it.
inline constexpr uint64_t max_picture_coefficients = uint64_t{1} << 25;

// The size of the surface a picture is only ever stretched over.
struct PictureFit {
  int width = 0;
  int height = 0;
};

// A JPEG file's pixels, opaque 0xFFRRGGBB; nullptr when the file is missing,
// unreadable, larger than max_asset_file_bytes, not a JPEG, arithmetic-coded,
// beyond the limits above, or damaged in any way the decoder notices
// (libjpeg's warnings count as damage too).
// `why`, when given, receives a short reason for the refusal.
//
// With a fit, a picture wider (or higher) than the fit keeps only the
// columns (or rows) that stretching it over a surface of the fit's size
// shows: stretched over that size it gives the very same pixels, and it
// never takes more memory than a surface of that size.
std::unique_ptr<Surface> decode_picture(const std::string& path, std::string* why = nullptr,
                                        std::optional<PictureFit> fit = std::nullopt);
// The same from bytes in memory.
std::unique_ptr<Surface> decode_jpeg(std::span<const uint8_t> bytes, std::string* why = nullptr,
                                     std::optional<PictureFit> fit = std::nullopt);

// Writes the surface as an opaque 8-bit RGB PNG; false on failure.
bool write_png(const Surface& surface, const std::string& path);

}  // namespace brinelume
