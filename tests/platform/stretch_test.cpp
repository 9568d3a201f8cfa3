// Stretched pictures: nearest neighbour on each axis on its own, the source
// pixel under each destination pixel's centre.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/surface/pixel_stretch.h"
#include "platform/surface/surface.h"

namespace brinelume {
namespace {

// Each pixel names its own column and row.
Surface coordinates_picture(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.set_pixel(x, y, 0xFF000000u | static_cast<uint32_t>(y) << 12 | static_cast<uint32_t>(x));
  return s;
}

std::pair<int, int> source_of(uint32_t pixel) {
  return {static_cast<int>(pixel & 0xFFF), static_cast<int>((pixel >> 12) & 0xFFF)};
}

// The source index whose pixel centre lies nearest the destination pixel's
// centre, in floating point: floor((d + 0.5) * source / dest).
int nearest(int d, int source, int dest) {
  return static_cast<int>(std::floor((d + 0.5) * static_cast<double>(source) / dest));
}

struct StretchCase {
  int sw, sh, dw, dh;
};

class Stretch : public ::testing::TestWithParam<StretchCase> {};

TEST_P(Stretch, EveryPixelShowsTheSourcePixelUnderItsCentre) {
  const StretchCase c = GetParam();
  const Surface picture = coordinates_picture(c.sw, c.sh);
  Surface s(c.dw, c.dh);
  s.draw_stretched(picture);
  for (int y = 0; y < c.dh; ++y)
    for (int x = 0; x < c.dw; ++x)
      ASSERT_EQ(source_of(s.pixel(x, y)), std::make_pair(nearest(x, c.sw, c.dw), nearest(y, c.sh, c.dh)))
          << "at " << x << "," << y;
  EXPECT_EQ(s.pen_x(), c.dw);
  EXPECT_EQ(s.pen_y(), c.dh);
}

INSTANTIATE_TEST_SUITE_P(Table, Stretch,
                         ::testing::Values(StretchCase{960, 540, 1900, 1080}, StretchCase{1900, 1080, 1900, 1080},
                                           StretchCase{2560, 1440, 1900, 1080}, StretchCase{1024, 768, 1900, 1080},
                                           StretchCase{1, 1, 7, 3}, StretchCase{7, 5, 3, 2}, StretchCase{3, 9, 11, 4}));

// Widths whose rows mix blocks of eight straight columns, of four columns
// each shown twice and of neither, with a tail shorter than a block; and
// one surface after another of different widths, so the kept column map
// must follow the size.
INSTANTIATE_TEST_SUITE_P(Blocks, Stretch,
                         ::testing::Values(StretchCase{8, 2, 8, 2}, StretchCase{4, 1, 8, 1}, StretchCase{8, 1, 16, 1},
                                           StretchCase{9, 3, 19, 5}, StretchCase{25, 2, 51, 3},
                                           StretchCase{30, 4, 61, 4}, StretchCase{961, 7, 1900, 9},
                                           StretchCase{959, 5, 1900, 5}, StretchCase{17, 1, 13, 1},
                                           StretchCase{16, 3, 40, 6}));

// Widths a little apart, as the surface and the display are: long runs of
// straight columns, copied as one, broken by a column shown twice or left out.
INSTANTIATE_TEST_SUITE_P(NearlyTheSameWidth, Stretch,
                         ::testing::Values(StretchCase{1900, 3, 1920, 4}, StretchCase{1920, 2, 1900, 2},
                                           StretchCase{95, 2, 96, 2}, StretchCase{97, 1, 96, 1},
                                           StretchCase{1900, 1080, 1920, 1080}));

// Rows of the picture and of the target further apart than their widths:
// nothing beyond a source row's width is read, nothing beyond a target
// row's width is written.
TEST(Stretch, RowsApartByAStrideOfTheirOwn) {
  constexpr int sw = 21, sh = 5, source_stride = 24, dw = 43, dh = 7, dest_stride = 48;
  constexpr uint32_t outside = 0xDEADBEEFu;
  std::vector<uint32_t> source(static_cast<size_t>(source_stride) * sh, outside);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) source[static_cast<size_t>(y) * source_stride + x] = static_cast<uint32_t>(y) << 12 | x;
  std::vector<uint32_t> dest(static_cast<size_t>(dest_stride) * dh, outside);
  PixelStretch stretch;
  stretch.stretch(source.data(), sw, sh, source_stride, dest.data(), dw, dh, dest_stride);
  for (int y = 0; y < dh; ++y) {
    for (int x = 0; x < dest_stride; ++x) {
      const uint32_t got = dest[static_cast<size_t>(y) * dest_stride + x];
      if (x >= dw) {
        ASSERT_EQ(got, outside) << "at " << x << "," << y;
      } else {
        ASSERT_EQ(source_of(got), std::make_pair(nearest(x, sw, dw), nearest(y, sh, dh))) << "at " << x << "," << y;
      }
    }
  }
}

TEST(Stretch, SmallCasesByHand) {
  // Doubling repeats every pixel twice on each axis.
  const Surface two = coordinates_picture(2, 2);
  Surface four(4, 4);
  four.draw_stretched(two);
  const int doubled[4] = {0, 0, 1, 1};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(source_of(four.pixel(x, y)), std::make_pair(doubled[x], doubled[y]));
  // Three columns onto two: centres 0.5 and 1.5 fall on source 0.75 and 2.25.
  const Surface three = coordinates_picture(3, 1);
  Surface narrow(2, 1);
  narrow.draw_stretched(three);
  EXPECT_EQ(source_of(narrow.pixel(0, 0)).first, 0);
  EXPECT_EQ(source_of(narrow.pixel(1, 0)).first, 2);
  // Two columns onto three: 1/3, 1 and 5/3 of the way, so the middle takes the second.
  Surface wide(3, 1);
  wide.draw_stretched(coordinates_picture(2, 1));
  EXPECT_EQ(source_of(wide.pixel(0, 0)).first, 0);
  EXPECT_EQ(source_of(wide.pixel(1, 0)).first, 1);
  EXPECT_EQ(source_of(wide.pixel(2, 0)).first, 1);
}

TEST(Stretch, OntoItselfKeepsThePicture) {
  Surface s = coordinates_picture(5, 4);
  const Surface before = s;
  s.draw_stretched(s);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(s.pixel(x, y), before.pixel(x, y));
}

TEST(Stretch, AnEmptyPictureDrawsNothingButMovesThePen) {
  Surface s(4, 3);
  s.set_pixel(1, 1, 0xFFABCDEFu);
  s.draw_stretched(Surface());
  EXPECT_EQ(s.pixel(1, 1), 0xFFABCDEFu);
  EXPECT_EQ(s.pen_x(), 4);
  EXPECT_EQ(s.pen_y(), 3);
}

}  // namespace
}  // namespace brinelume
