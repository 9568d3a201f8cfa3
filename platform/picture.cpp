// Picture files through stb: any format stb_image reads, decoded to four
// channels and stored opaque as 0xFFRRGGBB; PNG out as 8-bit RGB.
//
// Only a regular file is opened (a pipe under a picture's name would block
// the tank), and its header is read before anything is decoded: a picture
// that declares more than max_picture_pixels is refused, since a small
// damaged file can declare gigabytes that stb would allocate and fill.
#include "platform/picture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace brinelume {

namespace {

// Far above any backdrop (the screen is about 2 million); a file larger
// than max_picture_bytes cannot be a picture of that size either.
constexpr uint64_t max_picture_pixels = uint64_t{1} << 25;
constexpr uint64_t max_picture_bytes = uint64_t{256} << 20;

std::vector<stbi_uc> read_regular_file(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0 || size > max_picture_bytes) return {};
  std::vector<stbi_uc> bytes(static_cast<size_t>(size));
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return {};
  return bytes;
}

}  // namespace

std::unique_ptr<Surface> decode_picture(const std::string& path) {
  const std::vector<stbi_uc> bytes = read_regular_file(path);
  if (bytes.empty()) return nullptr;
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) return nullptr;
  if (width <= 0 || height <= 0 ||
      static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > max_picture_pixels)
    return nullptr;
  stbi_uc* rgba = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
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
