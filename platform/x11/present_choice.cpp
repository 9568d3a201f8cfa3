// The software renderers by the names their GL_RENDERER strings give.
#include "platform/x11/present_choice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace brinelume {

bool is_software_renderer(std::string_view renderer) {
  std::string lower(renderer);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* name : {"llvmpipe", "softpipe", "software rasterizer", "software rasteriser"}) {
    if (lower.find(name) != std::string::npos) return true;
  }
  return false;
}

}  // namespace brinelume
