// Picture files for tests, made and read with libjpeg-turbo and libpng
// directly: JPEGs that the tests put in asset folders, the pixels libjpeg
// gives for them (the expected pixels, independent of the tank's own
// decoding code), and the PNGs the renderer writes.
#pragma once

#include <memory>
#include <string>

#include "platform/surface/surface.h"

namespace brinelume::test {

// How a test JPEG is encoded.
struct JpegKind {
  int quality = 100;
  int luma_h = 1, luma_v = 1;  // luma sampling against chroma: 2, 2 for 4:2:0
  bool grey = false;            // one component
  bool cmyk = false;            // four components, Adobe CMYK
  bool progressive = false;     // libjpeg's standard progression
  bool scan_per_coefficient = false;  // progressive: the DC, then each AC coefficient of each component alone
  // Progressive: every bit on its own, from bit 10 down (successive
  // approximation to the end): 11 scans of the DC of every component, then
  // 11 of each component's AC band; 44 scans in colour.
  bool scan_per_bit = false;
  bool arithmetic = false;
  int restart_rows = 0;
};

// The bytes of a JPEG of the surface's colours.
std::string jpeg_bytes(const Surface& picture, const JpegKind& kind = {});
// A JPEG of one colour, encoded a row at a time: a picture of any size
// allowed without a surface of that size.
std::string flat_jpeg_bytes(int width, int height, uint32_t colour, const JpegKind& kind = {});
// A JPEG written from its coefficients rather than from pixels
// (jpeg_write_coefficients), the way a file that is slow to decode is made:
// every quantiser 1, every DC 0 and every AC coefficient of every block
// `ac` in size, alternating in sign. The kind's quality is not used.
std::string coefficient_jpeg_bytes(int width, int height, int ac, const JpegKind& kind = {});
// What libjpeg decodes those bytes to (accurate integer DCT, smooth
// upsampling), as opaque 0xFFRRGGBB; nullptr when it refuses them.
std::unique_ptr<Surface> reference_jpeg_decode(const std::string& bytes);

// The JPEG with its frame header declaring another size; the scan data stays.
std::string declaring_size(std::string jpeg, int width, int height);
// The JPEG with the code counts of its first Huffman table adding up to more
// than the 256 codes a table can hold.
std::string with_huffman_counts_over_256(std::string jpeg);

// Pictures in other formats: a 2 x 2 PNM of 16 bits a channel, a 2 x 1 BMP
// of 24-bit pixels.
std::string pnm_16_bit_bytes();
std::string bmp_bytes();

// A PNG file read back as opaque 0xFFRRGGBB; nullptr when it cannot be read.
std::unique_ptr<Surface> read_png(const std::string& path);

}  // namespace brinelume::test
