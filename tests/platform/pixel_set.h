// Pixel checks on small surfaces: the set of pixels of one colour, and a
// character picture of a surface for failure messages.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "platform/surface/surface.h"

namespace brinelume::test {

using Pixel = std::pair<int, int>;  // x, y
using PixelSet = std::set<Pixel>;

inline PixelSet pixels_of(const Surface& s, uint32_t color) {
  PixelSet set;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.pixel(x, y) == color) set.insert({x, y});
  return set;
}

// The pixels of `offsets` moved by (dx, dy).
inline PixelSet shifted(const PixelSet& offsets, int dx, int dy) {
  PixelSet set;
  for (const auto& [x, y] : offsets) set.insert({x + dx, y + dy});
  return set;
}

// '#' for pixels of `color`, '.' for 0, '?' for any other colour.
inline std::string picture(const Surface& s, uint32_t color) {
  std::string text = "\n";
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      const uint32_t p = s.pixel(x, y);
      text += p == color ? '#' : (p == 0 ? '.' : '?');
    }
    text += '\n';
  }
  return text;
}

}  // namespace brinelume::test
