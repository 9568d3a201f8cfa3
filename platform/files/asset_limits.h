// Limits that every loader of an asset file applies before it hands the
// bytes to a decoder: a file larger than this is refused unread, whatever it
// claims to hold. The loaders' own limits (pixels, scans, seconds of sound)
// stand beside each loader.
#pragma once

#include <cstdint>

namespace brinelume {

// Far above any real backdrop, font or sound file; a file this large is
// damaged or not an asset, and reading it whole would weigh on the tank.
inline constexpr uint64_t max_asset_file_bytes = uint64_t{256} << 20;

}  // namespace brinelume
