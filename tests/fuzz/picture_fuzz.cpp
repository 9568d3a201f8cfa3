// The picture loader on any bytes: it must give a picture or nothing, never
// crash, hang, leak or read outside its buffers, and every pixel it gives is
// opaque.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::unique_ptr<brinelume::Surface> picture = brinelume::decode_jpeg(std::span<const uint8_t>(data, size));
  if (!picture) return 0;
  const size_t count = static_cast<size_t>(picture->width()) * static_cast<size_t>(picture->height());
  if (count == 0 || count > brinelume::max_picture_pixels) __builtin_trap();
  for (size_t i = 0; i < count; ++i)
    if (picture->pixels()[i] >> 24 != 0xFF) __builtin_trap();
  return 0;
}
