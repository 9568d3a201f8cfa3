// The font loader on any bytes, at the three sizes the tank loads: it must
// give a font or nothing, and a font must render every byte's glyph into a
// mask of the size it states, never crash, hang, leak or read outside its
// buffers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/decoders/truetype_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string every_byte(256, '\0');
  for (int i = 0; i < 256; ++i) every_byte[static_cast<size_t>(i)] = static_cast<char>(i);
  for (int pixel_size : {34, 24, 18}) {
    const std::unique_ptr<brinelume::Font> font =
        brinelume::load_truetype_font(std::span<const uint8_t>(data, size), pixel_size);
    if (!font) continue;
    const brinelume::TextMask mask = font->render(every_byte);
    if (mask.width < 0 || mask.height <= 0 ||
        mask.coverage.size() != static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height))
      __builtin_trap();
  }
  return 0;
}
