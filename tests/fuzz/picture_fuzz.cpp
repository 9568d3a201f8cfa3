// The picture loader on any bytes: it must give a picture or nothing, never
// crash, hang, leak or read outside its buffers; every pixel it gives is
// opaque, and a picture kept for a smaller screen, as the tank keeps its
// backdrops, stretches over that screen exactly as the whole picture does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "platform/decoders/picture.h"

namespace {

// Small, so that most pictures are narrowed or lowered or both.
constexpr brinelume::PictureFit screen{64, 48};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using brinelume::Surface;
  const std::span<const uint8_t> bytes(data, size);
  const std::unique_ptr<Surface> whole = brinelume::decode_jpeg(bytes);
  const std::unique_ptr<Surface> kept = brinelume::decode_jpeg(bytes, nullptr, screen);
  if (!whole != !kept) __builtin_trap();
  if (!whole) return 0;
  const size_t count = static_cast<size_t>(whole->width()) * static_cast<size_t>(whole->height());
  if (count == 0 || count > brinelume::max_picture_pixels) __builtin_trap();
  for (size_t i = 0; i < count; ++i)
    if (whole->pixels()[i] >> 24 != 0xFF) __builtin_trap();
  if (kept->width() != std::min(whole->width(), screen.width) ||
      kept->height() != std::min(whole->height(), screen.height))
    __builtin_trap();
  Surface from_whole(screen.width, screen.height), from_kept(screen.width, screen.height);
  from_whole.draw_stretched(*whole);
  from_kept.draw_stretched(*kept);
  if (std::memcmp(from_whole.pixels(), from_kept.pixels(), sizeof(uint32_t) * screen.width * screen.height) != 0)
    __builtin_trap();
  return 0;
}
