// Picture files through stb: any format stb_image reads, decoded to four
// channels and stored opaque as 0xFFRRGGBB; PNG out as 8-bit RGB.
#include "platform/picture.h"

#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace brinelume {

std::unique_ptr<Surface> decode_picture(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgba = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!rgba) return nullptr;
  auto picture = std::make_unique<Surface>(width, height);
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  uint32_t* out = picture->pixels();
  for (size_t i = 0; i < count; ++i) {
    const stbi_uc* p = rgba + 4 * i;
    out[i] = 0xFF000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
  }
  stbi_image_free(rgba);
  return picture;
}

bool write_png(const Surface& surface, const std::string& path) {
  const int width = surface.width(), height = surface.height();
  if (width <= 0 || height <= 0) return false;
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  const uint32_t* in = surface.pixels();
  for (size_t i = 0; i < rgb.size() / 3; ++i) {
    rgb[3 * i] = static_cast<unsigned char>(in[i] >> 16);
    rgb[3 * i + 1] = static_cast<unsigned char>(in[i] >> 8);
    rgb[3 * i + 2] = static_cast<unsigned char>(in[i]);
  }
  return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace brinelume
