// Picture files: decoding to opaque 0xFFRRGGBB surfaces and PNG output.
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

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

TEST(Picture, PngRoundTripKeepsEveryColourAndDropsAlpha) {
  Surface original(5, 3);
  // The last two colours have alpha 00 and 7F. They must come back opaque with their colour bits
  // unchanged: 0x7FABCDEF returns as 0xFFABCDEF.
  const uint32_t colours[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF06E911u, 0xFF0053FFu, 0xFFFFFF8Bu,
                              0xFF010203u, 0xFF800080u, 0xFFFE0001u, 0x00123456u, 0x7FABCDEFu};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) original.set_pixel(x, y, colours[(y * 5 + x) % 10]);
  const std::string path = temp_path("round_trip.png");
  ASSERT_TRUE(write_png(original, path));
  const std::unique_ptr<Surface> decoded = decode_picture(path);
  ASSERT_NE(decoded, nullptr);
  ASSERT_EQ(decoded->width(), 5);
  ASSERT_EQ(decoded->height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(decoded->pixel(x, y), 0xFF000000u | original.pixel(x, y)) << x << "," << y;
  std::remove(path.c_str());
}

TEST(Picture, DecodesOtherChannelCountsToOpaqueRgb) {
  // Binary PPM (RGB) and PGM (grey), 2 x 1, written by hand.
  struct Case {
    const char* name;
    std::string bytes;
    uint32_t left, right;
  };
  const Case cases[] = {
      {"rgb.ppm", std::string("P6\n2 1\n255\n") + "\x10\x20\x30\xF0\xE0\xD0", 0xFF102030u, 0xFFF0E0D0u},
      {"grey.pgm", std::string("P5\n2 1\n255\n") + "\x7F\x01", 0xFF7F7F7Fu, 0xFF010101u},
  };
  for (const Case& c : cases) {
    const std::string path = temp_path(c.name);
    write_bytes(path, c.bytes);
    const std::unique_ptr<Surface> decoded = decode_picture(path);
    // Stops here on a null result, as the lines below go through the pointer.
    ASSERT_NE(decoded, nullptr) << c.name;
    ASSERT_EQ(decoded->width(), 2);
    ASSERT_EQ(decoded->height(), 1);
    EXPECT_EQ(decoded->pixel(0, 0), c.left) << c.name;
    EXPECT_EQ(decoded->pixel(1, 0), c.right) << c.name;
    std::remove(path.c_str());
  }
}

TEST(Picture, UnreadableFilesGiveNothing) {
  const std::string garbage = temp_path("garbage.jpg");
  const std::string empty = temp_path("empty.jpg");
  const std::string cut = temp_path("cut.png");
  write_bytes(garbage, "not a picture, just some text");
  write_bytes(empty, "");
  // The length is given because the bytes contain zeros; without it the string would end after the
  // 8-byte signature. 16 covers the signature, the chunk length and the chunk name, but no header
  // data.
  write_bytes(cut, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));  // a header cut short
  EXPECT_EQ(decode_picture("/nonexistent/brinelume/vesk_day_1.jpg"), nullptr);
  EXPECT_EQ(decode_picture(garbage), nullptr);
  EXPECT_EQ(decode_picture(empty), nullptr);
  EXPECT_EQ(decode_picture(cut), nullptr);
  EXPECT_EQ(decode_picture(testing::TempDir()), nullptr);  // a folder
  for (const std::string& p : {garbage, empty, cut}) std::remove(p.c_str());
}

TEST(Picture, WritingFailsForAnEmptySurfaceOrABadPath) {
  EXPECT_FALSE(write_png(Surface(0, 0), temp_path("empty.png")));
  EXPECT_FALSE(write_png(Surface(2, 2), "/nonexistent/brinelume/out.png"));
}

}  // namespace
}  // namespace brinelume
