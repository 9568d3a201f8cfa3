// Picture files: JPEGs decoded to opaque 0xFFRRGGBB surfaces exactly as
// libjpeg-turbo decodes them, every other file refused with its reason, and
// PNG output.
#include "platform/decoders/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "picture_files.h"
#include "platform/base/numeric.h"

namespace brinelume {
namespace {

// Writes small picture files to the test temp folder, decodes them and compares pixels, then does
// the same with files that must be refused. Success gives a surface whose pixels have FF in the
// top byte; failure gives a null pointer from decoding or false from writing. Each test removes
// the files it made once its checks have run through.
std::string temp_path(const std::string& name) { return testing::TempDir() + "brinelume_picture_" + name; }

void write_bytes(const std::string& path, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and a
  // decoder can read the whole file next.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::unique_ptr<Surface> decode(const std::string& bytes, std::string* why = nullptr,
                                std::optional<PictureFit> fit = std::nullopt) {
  return decode_jpeg({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, why, fit);
}

// Smooth ramps crossed by sharp edges, of a size that leaves blocks and
// subsampled pairs unfinished at the right and bottom edges.
Surface test_picture(int width = 37, int height = 23) {
  Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool edge = (x / 5 + y / 3) % 2 == 0;
      picture.set_pixel(x, y, pack_color(x * 7, edge ? 230 - y * 9 : 20 + y * 4, (x * y) % 256));
    }
  return picture;
}

struct Kind {
  const char* name;
  test::JpegKind kind;
};

const Kind kinds[] = {
    {"baseline_444", {}},
    {"baseline_420_q85", {.quality = 85, .luma_h = 2, .luma_v = 2}},
    {"baseline_422", {.quality = 90, .luma_h = 2, .luma_v = 1}},
    {"baseline_440", {.quality = 90, .luma_h = 1, .luma_v = 2}},
    {"grey", {.quality = 90, .grey = true}},
    {"progressive_420", {.quality = 90, .luma_h = 2, .luma_v = 2, .progressive = true}},
    {"restart_every_row", {.quality = 90, .luma_h = 2, .luma_v = 2, .restart_rows = 1}},
    // 64 scans: within the limit.
    {"grey_scan_per_coefficient", {.grey = true, .scan_per_coefficient = true}},
};

TEST(Picture, EveryKindOfJpegDecodesAsLibjpegDecodesIt) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    const std::string bytes = test::jpeg_bytes(test_picture(), k.kind);
    const std::unique_ptr<Surface> expected = test::reference_jpeg_decode(bytes);
    ASSERT_NE(expected, nullptr);
    std::string why;
    const std::unique_ptr<Surface> decoded = decode(bytes, &why);
    ASSERT_NE(decoded, nullptr) << why;
    ASSERT_EQ(decoded->width(), 37);
    ASSERT_EQ(decoded->height(), 23);
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 37; ++x) ASSERT_EQ(decoded->pixel(x, y), expected->pixel(x, y)) << x << "," << y;
  }
}

TEST(Picture, FileDecodesLikeItsBytes) {
  const std::string bytes = test::jpeg_bytes(test_picture(), kinds[1].kind);
  const std::string path = temp_path("file.jpg");
  write_bytes(path, bytes);
  const std::unique_ptr<Surface> from_file = decode_picture(path);
  const std::unique_ptr<Surface> from_bytes = decode(bytes);
  ASSERT_NE(from_file, nullptr);
  ASSERT_NE(from_bytes, nullptr);
  EXPECT_EQ(0, std::memcmp(from_file->pixels(), from_bytes->pixels(), 37 * 23 * 4));
  std::remove(path.c_str());
}

// A picture larger than its fit keeps only what the stretch to the fit
// shows: stretched over the fit, it gives the full picture's pixels.
TEST(Picture, FitKeepsWhatTheStretchShowsAndNoMore) {
  struct Case {
    int width, height;
    int kept_width, kept_height;
  };
  const PictureFit fit{20, 12};
  const Case cases[] = {{50, 30, 20, 12}, {50, 8, 20, 8}, {12, 31, 12, 12}, {10, 6, 10, 6}, {20, 12, 20, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const std::string bytes = test::jpeg_bytes(test_picture(c.width, c.height), kinds[1].kind);
    const std::string path = temp_path("fit.jpg");
    write_bytes(path, bytes);
    const std::unique_ptr<Surface> full = test::reference_jpeg_decode(bytes);
    for (const std::unique_ptr<Surface>& kept : {decode(bytes, nullptr, fit), decode_picture(path, nullptr, fit)}) {
      ASSERT_NE(kept, nullptr);
      EXPECT_EQ(kept->width(), c.kept_width);
      EXPECT_EQ(kept->height(), c.kept_height);
      Surface from_full(fit.width, fit.height), from_kept(fit.width, fit.height);
      from_full.draw_stretched(*full);
      from_kept.draw_stretched(*kept);
      EXPECT_EQ(0, std::memcmp(from_full.pixels(), from_kept.pixels(), size_t{20} * 12 * 4));
    }
    std::remove(path.c_str());
  }
}

// The largest picture the limits allow, progressive and subsampled as most
// progressive JPEGs are: libjpeg's usual ten scans over 4096 x 2048 pixels
// decode 33423360 coefficients, just within the bound.
TEST(Picture, ProgressivePictureAtTheWorkBoundDecodes) {
  const std::string bytes =
      test::flat_jpeg_bytes(4096, 2048, 0xFF808080u, {.quality = 90, .luma_h = 2, .luma_v = 2, .progressive = true});
  const std::unique_ptr<Surface> expected_colour = test::reference_jpeg_decode(
      test::flat_jpeg_bytes(16, 16, 0xFF808080u, {.quality = 90, .luma_h = 2, .luma_v = 2, .progressive = true}));
  std::string why;
  const std::unique_ptr<Surface> kept = decode(bytes, &why, PictureFit{1900, 1080});
  ASSERT_NE(kept, nullptr) << why;
  EXPECT_EQ(kept->width(), 1900);
  EXPECT_EQ(kept->height(), 1080);
  EXPECT_EQ(kept->pixel(0, 0), expected_colour->pixel(0, 0));
  EXPECT_EQ(kept->pixel(1899, 1079), expected_colour->pixel(0, 0));
}

// Pictures that are slow to decode, as a file made from its coefficients
// makes them: arithmetic coding is refused whatever its size, and the
// coefficients a picture's scans decode are bounded, counted scan by scan
// from their headers. On each side of the bound: a 4:4:4 picture in one
// scan (3 x 64 coefficients a block of pixels), and 44 scans of every bit
// on its own (11 x 3 for the DC, then 11 x 63 for each component's AC
// band: 2112 a block), 1008 x 1008 pixels being 126 x 126 blocks.
TEST(Picture, WorkIsBoundedByTheFileAlone) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* refusal;  // nullptr: decodes as libjpeg decodes it
  };
  const char* over = "its scans decode more than 33554432 coefficients";
  const test::JpegKind bit_scans{.progressive = true, .scan_per_bit = true};
  const Case cases[] = {
      {"arithmetic_sequential_large_coefficients", test::coefficient_jpeg_bytes(64, 48, 1023, {.arithmetic = true}),
       "arithmetic-coded"},
      {"arithmetic_progressive_44_scans",
       test::coefficient_jpeg_bytes(64, 48, 1023, {.progressive = true, .scan_per_bit = true, .arithmetic = true}),
       "arithmetic-coded"},
      {"arithmetic_small", test::jpeg_bytes(test_picture(), {.quality = 90, .luma_h = 2, .luma_v = 2, .arithmetic = true}),
       "arithmetic-coded"},
      {"one_scan_at_the_bound", test::flat_jpeg_bytes(4096, 2728, 0xFF2060A0u), nullptr},  // 33521664
      {"one_scan_a_block_row_over", test::flat_jpeg_bytes(4096, 2736, 0xFF2060A0u), over},  // 33619968
      {"44_scans_at_the_bound", test::coefficient_jpeg_bytes(1008, 1008, 1023, bit_scans), nullptr},  // 33530112
      {"44_scans_a_block_column_over", test::coefficient_jpeg_bytes(1016, 1008, 1023, bit_scans), over},
      // libjpeg's usual ten scans at the pixel limit: 133693440.
      {"progressive_420_at_the_pixel_limit",
       test::flat_jpeg_bytes(8192, 4096, 0xFF808080u, {.quality = 90, .luma_h = 2, .luma_v = 2, .progressive = true}),
       over},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.empty());
    std::string why;
    const std::unique_ptr<Surface> decoded = decode(c.bytes, &why);
    if (c.refusal) {
      EXPECT_EQ(decoded, nullptr);
      EXPECT_EQ(why, c.refusal);
      continue;
    }
    ASSERT_NE(decoded, nullptr) << why;
    const std::unique_ptr<Surface> expected = test::reference_jpeg_decode(c.bytes);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(decoded->width(), expected->width());
    ASSERT_EQ(decoded->height(), expected->height());
    EXPECT_EQ(0, std::memcmp(decoded->pixels(), expected->pixels(),
                             sizeof(uint32_t) * static_cast<size_t>(expected->width()) * expected->height()));
  }
}

// djpeg's PPM (or, for a grey picture, PGM) output as opaque pixels.
std::unique_ptr<Surface> read_pnm(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string magic;
  int width = 0, height = 0, top = 0;
  in >> magic >> width >> height >> top;
  in.get();
  const int channels = magic == "P6" ? 3 : 1;
  if ((magic != "P6" && magic != "P5") || top != 255 || width <= 0 || height <= 0) return nullptr;
  auto picture = std::make_unique<Surface>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned char p[3] = {};
      in.read(reinterpret_cast<char*>(p), channels);
      if (channels == 1) p[1] = p[2] = p[0];
      picture->set_pixel(x, y, 0xFF000000u | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
    }
  return in ? std::move(picture) : nullptr;
}

// libjpeg-turbo runs SIMD code where the processor has it and plain C code
// elsewhere (the Windows build has no SIMD code at all). The tank's pixels
// must not depend on which: each kind decodes to what djpeg gives with the
// SIMD code switched off.
TEST(Picture, SamePixelsAsThePlainCCode) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    const std::string jpeg = temp_path(std::string(k.name) + ".jpg"), pnm = temp_path(std::string(k.name) + ".pnm");
    const std::string bytes = test::jpeg_bytes(test_picture(), k.kind);
    write_bytes(jpeg, bytes);
    const std::string command = "JSIMD_FORCENONE=1 djpeg -dct int -outfile '" + pnm + "' '" + jpeg + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::unique_ptr<Surface> plain = read_pnm(slurp(pnm));
    const std::unique_ptr<Surface> decoded = decode(bytes);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->width(), plain->width());
    ASSERT_EQ(decoded->height(), plain->height());
    for (int y = 0; y < plain->height(); ++y)
      for (int x = 0; x < plain->width(); ++x) ASSERT_EQ(decoded->pixel(x, y), plain->pixel(x, y)) << x << "," << y;
    std::remove(jpeg.c_str());
    std::remove(pnm.c_str());
  }
}

std::string png_bytes() {
  const std::string path = temp_path("picture.png");
  EXPECT_TRUE(write_png(test_picture(4, 3), path));
  std::string bytes = slurp(path);
  std::remove(path.c_str());
  return bytes;
}

struct Refused {
  const char* name;
  std::string bytes;
  const char* reason;  // a part of what `why` says
};

TEST(Picture, EveryOtherFileIsRefusedSayingWhy) {
  const std::string jpeg = test::jpeg_bytes(test_picture(), kinds[1].kind);
  const Refused cases[] = {
      {"empty", "", "empty"},
      {"text", "not a picture, just some text", "Not a JPEG file"},
      {"ppm", std::string("P6\n2 1\n255\n") + "\x10\x20\x30\xF0\xE0\xD0", "Not a JPEG file"},
      {"ppm_16_bit", test::pnm_16_bit_bytes(), "Not a JPEG file"},
      {"png", png_bytes(), "Not a JPEG file"},
      {"bmp", test::bmp_bytes(), "Not a JPEG file"},
      {"gif", std::string("GIF89a\x02\0\x01\0\0\0\0;", 13), "Not a JPEG file"},
      {"jpeg_cut_in_its_scan", jpeg.substr(0, jpeg.size() * 2 / 3), "Premature end of JPEG file"},
      {"jpeg_cut_in_its_header", jpeg.substr(0, 40), ""},
      {"huffman_counts_over_256", test::with_huffman_counts_over_256(jpeg), "Bogus Huffman table"},
      {"declares_65000_x_65000", test::declaring_size(jpeg, 65000, 65000), "declares 65000 x 65000 pixels"},
      {"declares_8193_x_4096", test::declaring_size(jpeg, 8193, 4096), "more than 33554432"},
      {"cmyk", test::jpeg_bytes(test_picture(), {.cmyk = true}), "Unsupported color conversion"},
      // 32 million pixels of three full-size components: 192 MB of coefficients.
      {"progressive_444_at_the_pixel_limit", test::flat_jpeg_bytes(8192, 4096, 0xFF808080u, {.progressive = true}),
       "needs more than 128 MB to decode"},
      // 190 scans: three components of 63 AC scans each, after the DC.
      {"scan_per_coefficient_in_colour", test::jpeg_bytes(test_picture(), {.scan_per_coefficient = true}),
       "more than 100 scans"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_EQ(decode(c.bytes, &why), nullptr);
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_FALSE(why.empty());
  }
}

TEST(Picture, FilesThatCannotBeReadAreRefusedSayingWhy) {
  const std::string empty = temp_path("empty.jpg");
  write_bytes(empty, "");
  const std::pair<std::string, const char*> cases[] = {
      {"/nonexistent/brinelume/vesk_day_1.jpg", "no such file"},
      {testing::TempDir(), "not a regular file"},
      {empty, "empty"},
  };
  for (const auto& [path, reason] : cases) {
    std::string why;
    EXPECT_EQ(decode_picture(path, &why), nullptr) << path;
    EXPECT_EQ(why, reason) << path;
  }
  std::remove(empty.c_str());
}

TEST(Picture, PngRoundTripKeepsEveryColourAndDropsAlpha) {
  Surface original(5, 3);
  const uint32_t colours[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF06E911u, 0xFF0053FFu, 0xFFFFFF8Bu,
                              0xFF010203u, 0xFF800080u, 0xFFFE0001u, 0x00123456u, 0x7FABCDEFu};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) original.set_pixel(x, y, colours[(y * 5 + x) % 10]);
  const std::string path = temp_path("round_trip.png");
  ASSERT_TRUE(write_png(original, path));
  const std::unique_ptr<Surface> decoded = test::read_png(path);
  ASSERT_NE(decoded, nullptr);
  ASSERT_EQ(decoded->width(), 5);
  ASSERT_EQ(decoded->height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(decoded->pixel(x, y), 0xFF000000u | original.pixel(x, y)) << x << "," << y;
  std::remove(path.c_str());
}

TEST(Picture, WritingFailsForAnEmptySurfaceOrABadPath) {
  EXPECT_FALSE(write_png(Surface(0, 0), temp_path("empty.png")));
  EXPECT_FALSE(write_png(Surface(2, 2), "/nonexistent/brinelume/out.png"));
}

}  // namespace
}  // namespace brinelume
