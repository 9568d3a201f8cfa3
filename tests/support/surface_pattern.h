// The surface of the window tests' drivers: every pixel its own colour, so
// that a window pixel that samples a neighbour of the right surface pixel
// differs from it; and a surface as a binary PPM, which a test holds
// screenshots against.
#pragma once

#include <cstdint>
#include <string>

#include "platform/surface/surface.h"

namespace brinelume {

// Red and green the low bytes of the column and the row, blue their high
// bits.
inline uint32_t pattern(int x, int y) {
  return 0xFF000000u | static_cast<uint32_t>(x & 0xFF) << 16 | static_cast<uint32_t>(y & 0xFF) << 8 |
         static_cast<uint32_t>((x >> 8) | (y >> 8) << 3);
}

inline std::string ppm_bytes(const Surface& s) {
  std::string bytes = "P6\n" + std::to_string(s.width()) + " " + std::to_string(s.height()) + "\n255\n";
  bytes.reserve(bytes.size() + static_cast<size_t>(s.width()) * static_cast<size_t>(s.height()) * 3);
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      const uint32_t p = s.pixel(x, y);
      bytes += static_cast<char>(p >> 16);
      bytes += static_cast<char>(p >> 8);
      bytes += static_cast<char>(p);
    }
  }
  return bytes;
}

}  // namespace brinelume
