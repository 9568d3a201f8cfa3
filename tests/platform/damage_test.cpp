// Where a surface was written: every pixel a primitive changes lies in a
// tile that counts as written since the mark taken before it, so that the
// backdrop and the window's present, which redo only those tiles, never
// leave a stale pixel behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/surface/surface.h"

namespace brinelume {
namespace {

constexpr double pi = std::numbers::pi;

// Sizes that are not whole tiles, so that the last row and column of tiles
// are cut short.
constexpr int width = 203;
constexpr int height = 101;

// A surface whose neighbouring pixels differ, so a primitive of any colour
// changes what it draws on.
Surface noise_surface(uint32_t seed) {
  Surface s(width, height);
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.set_pixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
  return s;
}

// The changed pixels outside the tiles written since `before`, as text
// for the failure message; empty when there are none.
std::string unstamped_changes(const Surface& s, const std::vector<uint32_t>& old_pixels, SurfaceMark before) {
  std::vector<uint8_t> written;
  s.tiles_written_since(before, written);
  std::string missed;
  int count = 0;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      if (s.pixel(x, y) == old_pixels[static_cast<size_t>(y) * s.width() + x]) continue;
      const size_t tile = static_cast<size_t>(y / Surface::tile_height) * s.tile_columns() + x / Surface::tile_width;
      if (written[tile]) continue;
      if (++count <= 5) missed += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  }
  if (count > 5) missed += " and " + std::to_string(count - 5) + " more";
  return missed;
}

std::vector<uint32_t> pixels_of(const Surface& s) { return {s.pixels(), s.pixels() + s.width() * s.height()}; }

struct DrawCase {
  const char* name;
  std::function<void(Surface&)> draw;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class Damage : public ::testing::TestWithParam<DrawCase> {};

TEST_P(Damage, EveryChangedPixelLiesInATileWrittenSinceTheMark) {
  Surface s = noise_surface(7);
  const SurfaceMark before = s.mark();
  const std::vector<uint32_t> old_pixels = pixels_of(s);
  GetParam().draw(s);
  ASSERT_NE(pixels_of(s), old_pixels) << "the case draws nothing";
  EXPECT_EQ(unstamped_changes(s, old_pixels, before), "");
}

constexpr uint32_t red = 0xFFFF0000u;

// Each primitive, whole and cut by each edge.
const DrawCase draw_cases[] = {
    {"pixel_in_the_last_tile", [](Surface& s) { s.set_pixel(width - 1, height - 1, red); }},
    {"horizontal_line", [](Surface& s) { s.draw_line(3, 40, 190, 40, red); }},
    {"vertical_line", [](Surface& s) { s.draw_line(100, 2, 100, 99, red); }},
    {"shallow_line", [](Surface& s) { s.draw_line(-20.4, 3.6, 250.2, 80.1, red); }},
    {"steep_line", [](Surface& s) { s.draw_line(10.5, -30, 50.5, 140, red); }},
    {"dashed_line", [](Surface& s) { s.draw_line(0, 0, 202, 100, red, 0xF0F0); }},
    {"one_point_line", [](Surface& s) { s.draw_line(64, 16, 64, 16, red); }},
    {"box_outline", [](Surface& s) { s.draw_line(20, 10, 150, 90, red, 0xFFFF, LineBox::outline); }},
    {"box_outline_off_the_top_left", [](Surface& s) { s.draw_line(-10, -10, 40, 30, red, 0xFFFF, LineBox::outline); }},
    {"filled_box", [](Surface& s) { s.draw_line(33, 9, 95, 70, red, 0xFFFF, LineBox::filled); }},
    {"filled_box_beyond_every_edge", [](Surface& s) { s.draw_line(-5, -5, 300, 300, red, 0xFFFF, LineBox::filled); }},
    {"small_circle", [](Surface& s) { s.draw_ellipse(100.3, 50.7, 3, red); }},
    {"circle", [](Surface& s) { s.draw_ellipse(100, 50, 40, red); }},
    {"circle_over_the_left_edge", [](Surface& s) { s.draw_ellipse(5, 50, 30, red); }},
    {"circle_over_the_bottom_right", [](Surface& s) { s.draw_ellipse(200, 98, 25, red); }},
    {"circle_centred_off_the_surface", [](Surface& s) { s.draw_ellipse(-20, -15, 40, red); }},
    {"wide_ellipse", [](Surface& s) { s.draw_ellipse(100, 50, 90, red, 0, 2 * pi, 0.3); }},
    {"tall_ellipse", [](Surface& s) { s.draw_ellipse(100, 50, 60, red, 0, 2 * pi, 2.5); }},
    {"arc_across_zero", [](Surface& s) { s.draw_ellipse(100, 50, 35, red, 5.5, 1.0); }},
    {"arc_with_radius_lines", [](Surface& s) { s.draw_ellipse(120, 60, 45, red, -0.5, -2.5); }},
    {"flood_fill_in_a_box",
     [](Surface& s) {
       s.draw_line(40, 20, 120, 80, red, 0xFFFF, LineBox::outline);
       s.flood_fill(80, 50, 0xFF00FF00u, red);
     }},
    {"flood_fill_of_everything", [](Surface& s) { s.flood_fill(3, 3, 0xFF0000FFu, 0xFF123456u); }},
    {"flood_fill_in_a_circle",
     [](Surface& s) {
       s.draw_ellipse(180, 90, 30, red);
       s.flood_fill(185, 95, 0xFF00FFFFu, red);
     }},
    {"text", [](Surface& s) { s.draw_text(10, 10, "10:00:15"); }},
    {"text_over_the_right_edge", [](Surface& s) { s.draw_text(185, 94, "06-15-2026"); }},
    {"stretched_picture",
     [](Surface& s) {
       Surface picture(51, 26);
       picture.draw_line(0, 0, 50, 25, red, 0xFFFF, LineBox::filled);
       s.draw_stretched(picture);
     }},
    {"writable_pixels", [](Surface& s) { s.pixels()[width * height - 1] ^= 1u; }},
};

INSTANTIATE_TEST_SUITE_P(Primitives, Damage, ::testing::ValuesIn(draw_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Many primitives of every kind at random places, a mark taken between
// some of them: what changed since each mark stays within its tiles.
TEST(Damage, ARunOfRandomPrimitivesStaysWithinItsTiles) {
  Surface s = noise_surface(11);
  std::mt19937 random(2026);
  std::uniform_real_distribution<double> x(-40, width + 40), y(-40, height + 40), radius(0, 80), angle(-2 * pi, 2 * pi);
  for (int round = 0; round < 60; ++round) {
    const SurfaceMark before = s.mark();
    const std::vector<uint32_t> old_pixels = pixels_of(s);
    for (int i = 0; i < 4; ++i) {
      const uint32_t color = 0xFF000000u | (random() & 0xFFFFFFu);
      switch (random() % 5) {
        case 0: s.draw_line(x(random), y(random), x(random), y(random), color); break;
        case 1: s.draw_line(x(random), y(random), x(random), y(random), color, 0xFFFF, LineBox::filled); break;
        case 2: s.draw_ellipse(x(random), y(random), radius(random), color, angle(random), angle(random)); break;
        case 3: s.flood_fill(x(random), y(random), color, s.pixel(random() % width, random() % height)); break;
        case 4: s.draw_text(x(random), y(random), "qelvo"); break;
      }
    }
    ASSERT_EQ(unstamped_changes(s, old_pixels, before), "") << "round " << round;
  }
}

TEST(Damage, NothingWrittenSinceTheMarkGivesNoTiles) {
  Surface s = noise_surface(3);
  const SurfaceMark m = s.mark();
  std::vector<uint8_t> written;
  EXPECT_EQ(s.tiles_written_since(m, written), 0);
  EXPECT_TRUE(s.unchanged_since(m));
  s.draw_line(5, 5, 6, 5, red);
  EXPECT_FALSE(s.unchanged_since(m));
  EXPECT_EQ(s.tiles_written_since(m, written), 1);
}

// A mark names its surface: a copy, an assignment or the surface moved
// into counts as written everywhere for it, and a default mark too.
TEST(Damage, AMarkOfAnotherSurfaceCountsEveryTile) {
  Surface original = noise_surface(5);
  const SurfaceMark m = original.mark();
  std::vector<uint8_t> written;
  const int all = original.tile_columns() * original.tile_rows();
  EXPECT_EQ(original.tiles_written_since(SurfaceMark{}, written), all);

  Surface copy = original;
  EXPECT_EQ(copy.tiles_written_since(m, written), all);
  Surface assigned(width, height);
  const SurfaceMark assigned_mark = assigned.mark();
  assigned = original;
  EXPECT_EQ(assigned.tiles_written_since(m, written), all);
  EXPECT_EQ(assigned.tiles_written_since(assigned_mark, written), all);
  Surface moved = std::move(copy);
  EXPECT_EQ(moved.tiles_written_since(m, written), all);
  EXPECT_EQ(original.tiles_written_since(m, written), 0);
}

// The backdrop drawn again over just the tiles drawn on since gives the
// very pixels of drawing it whole, and counts those tiles as written for
// any other consumer's mark.
TEST(Damage, RedrawingTheBackdropOverWhatWasDrawnSinceEqualsDrawingItWhole) {
  const Surface picture = [] {
    Surface p(102, 51);
    std::mt19937 random(9);
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) p.set_pixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    return p;
  }();
  Surface screen(width, height);
  screen.draw_stretched(picture);
  Surface whole(width, height);
  whole.draw_stretched(picture);

  std::mt19937 random(4);
  SurfaceMark screen_mark = screen.mark(), picture_mark = picture.mark();
  for (int frame = 0; frame < 30; ++frame) {
    const SurfaceMark present_mark = screen.mark();  // as a window's present would take it
    const std::vector<uint32_t> shown = pixels_of(screen);
    screen.redraw_stretched(picture, screen_mark, picture_mark);
    ASSERT_EQ(pixels_of(screen), pixels_of(whole)) << "frame " << frame;
    screen_mark = screen.mark();
    picture_mark = picture.mark();
    const double cx = random() % 260 - 30, cy = random() % 140 - 20;
    screen.draw_ellipse(cx, cy, random() % 40, red);
    screen.draw_line(cx, cy, cx + random() % 90, cy + random() % 30, 0xFF00FF00u, 0xFFFF, LineBox::filled);
    ASSERT_EQ(unstamped_changes(screen, shown, present_mark), "") << "frame " << frame;
  }
}

}  // namespace
}  // namespace brinelume
