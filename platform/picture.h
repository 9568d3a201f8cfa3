// Picture files: JPEG (and whatever else stb_image reads) into a 32-bit
// surface, and a surface out to PNG for the headless renderer and tests.
#pragma once

#include <memory>
#include <string>

#include "platform/surface.h"

namespace brinelume {

// nullptr when the file is missing, unreadable or not a picture.
std::unique_ptr<Surface> decode_picture(const std::string& path);

// Writes the surface as an opaque 8-bit RGB PNG; false on failure.
bool write_png(const Surface& surface, const std::string& path);

}  // namespace brinelume
