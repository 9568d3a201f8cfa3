// Fonts and Surface::draw_text: loading, the size and placement of a text's
// mask, the built-in font, and how a mask lands on a surface.
#include "platform/decoders/truetype_font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>
#include <string>

#include "platform/surface/surface.h"

namespace brinelume {
namespace {

// Checks text drawing at two levels: the TextMask a Font returns for a string, with one coverage
// byte per pixel stored row by row, and what Surface::draw_text makes of such a mask. The font
// tests load DejaVu files by absolute path and compare boxes and ink rows with numbers worked out
// from the font's metrics. The DrawText tests put in a font with one fixed mask, so blending,
// rounding and clipping show without glyph shapes. The last two tests run a loaded font and the
// built-in one through the whole path.
const std::string mono_path = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const std::string sans_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// DejaVu Sans Mono: 2048 units per em, advance 1233, ascender 1901,
// descender -483. At 24 px: advance 14.45 -> 14, ascender 22.3 up to 23,
// descender -5.7 down to -6, so a line is 29 rows.
constexpr int mono24_advance = 14;
constexpr int mono24_ascender = 23;
constexpr int mono24_height = 29;

bool row_has_ink(const TextMask& m, int y) {
  for (int x = 0; x < m.width; ++x)
    if (m.coverage[static_cast<size_t>(y) * m.width + x] != 0) return true;
  return false;
}

// Gives -1 for a mask without ink, which the built-in font test uses to tell blank characters from
// drawn ones.
int first_ink_row(const TextMask& m) {
  for (int y = 0; y < m.height; ++y)
    if (row_has_ink(m, y)) return y;
  return -1;
}

int last_ink_row(const TextMask& m) {
  for (int y = m.height - 1; y >= 0; --y)
    if (row_has_ink(m, y)) return y;
  return -1;
}

TEST(LoadTrueTypeFont, FailsWithoutAUsableFont) {
  const std::string garbage = testing::TempDir() + "brinelume_not_a_font.ttf";
  std::ofstream(garbage) << "this is not a font at all";
  EXPECT_EQ(load_truetype_font("/nonexistent/brinelume/font.ttf", 24), nullptr);
  EXPECT_EQ(load_truetype_font(garbage, 24), nullptr);
  EXPECT_EQ(load_truetype_font(mono_path, 0), nullptr);
  EXPECT_EQ(load_truetype_font(mono_path, -3), nullptr);
  EXPECT_EQ(load_truetype_font(mono_path, 0x10000), nullptr);
  EXPECT_EQ(load_truetype_font(mono_path, std::numeric_limits<int>::max()), nullptr);
  std::remove(garbage.c_str());
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::unique_ptr<Font> from_bytes(const std::string& bytes, int pixel_size, std::string* why = nullptr) {
  return load_truetype_font(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                            pixel_size, why);
}

uint16_t u16_at(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]));
}

void set_u16(std::string& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<char>(value >> 8);
  bytes[at + 1] = static_cast<char>(value);
}

// Where a table of a TrueType file starts, from its table directory.
size_t table_offset(const std::string& font, const std::string& tag) {
  const size_t tables = u16_at(font, 4);
  for (size_t i = 0; i < tables; ++i) {
    const size_t record = 12 + 16 * i;
    if (font.compare(record, 4, tag) == 0)
      return size_t{u16_at(font, record + 8)} << 16 | u16_at(font, record + 10);
  }
  ADD_FAILURE() << "no " << tag << " table";
  return 0;
}

TEST(LoadTrueTypeFont, FromBytesAsFromTheFile) {
  const std::unique_ptr<Font> file = load_truetype_font(mono_path, 24);
  const std::unique_ptr<Font> bytes = from_bytes(slurp(mono_path), 24);
  ASSERT_NE(file, nullptr);
  ASSERT_NE(bytes, nullptr);
  const TextMask a = file->render("12:34:56"), b = bytes->render("12:34:56");
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.coverage, b.coverage);
}

// The file is read whole at the load: cut, emptied or overwritten in place
// with another font afterwards, before a single glyph has been drawn, it
// changes none of the glyphs the font draws.
TEST(LoadTrueTypeFont, AFileChangedAfterTheLoadChangesNothing) {
  struct Change {
    const char* name;
    void (*change)(const std::string& path);
  };
  const Change changes[] = {
      {"cut", [](const std::string& path) { std::filesystem::resize_file(path, 4096); }},
      {"emptied", [](const std::string& path) { std::filesystem::resize_file(path, 0); }},
      {"overwritten_in_place", [](const std::string& path) { std::ofstream(path, std::ios::binary) << slurp(sans_path); }},
  };
  std::string every_byte(256, '\0');
  for (int i = 0; i < 256; ++i) every_byte[static_cast<size_t>(i)] = static_cast<char>(i);
  const TextMask expected = load_truetype_font(mono_path, 24)->render(every_byte);
  const std::string copy = testing::TempDir() + "brinelume_changed_font.ttf";
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    std::filesystem::copy_file(mono_path, copy, std::filesystem::copy_options::overwrite_existing);
    const std::unique_ptr<Font> font = load_truetype_font(copy, 24);
    ASSERT_NE(font, nullptr);
    c.change(copy);
    const TextMask drawn = font->render(every_byte);
    EXPECT_EQ(drawn.width, expected.width);
    EXPECT_EQ(drawn.coverage, expected.coverage);
  }
  std::remove(copy.c_str());
}

// A damaged units-per-em of 23 instead of 2048 makes each line about ninety
// times as high as it should be: the face is refused before any text box is
// made for it.
TEST(LoadTrueTypeFont, RefusesAFaceWhoseLinesAreFarTallerThanItsSize) {
  std::string font = slurp(mono_path);
  set_u16(font, table_offset(font, "head") + 18, 23);
  for (int size : {34, 24, 18}) {
    std::string why;
    EXPECT_EQ(from_bytes(font, size, &why), nullptr) << size;
    EXPECT_NE(why.find("declares lines"), std::string::npos) << why;
  }
}

// Every advance set to 65535 units: 768 pixels at 24, far beyond any glyph.
TEST(LoadTrueTypeFont, AGlyphFarWiderThanItsSizeTakesNoRoomAndShowsNothing) {
  std::string font = slurp(mono_path);
  const size_t metrics = u16_at(font, table_offset(font, "hhea") + 34);
  const size_t hmtx = table_offset(font, "hmtx");
  for (size_t i = 0; i < metrics; ++i) set_u16(font, hmtx + 4 * i, 0xFFFF);
  const std::unique_ptr<Font> wide = from_bytes(font, 24);
  ASSERT_NE(wide, nullptr);
  const TextMask m = wide->render("AB");
  EXPECT_EQ(m.width, 0);
  EXPECT_EQ(m.height, mono24_height);
}

class MonoFont24 : public testing::Test {
 protected:
  void SetUp() override {
    font = load_truetype_font(mono_path, 24);
    // A fatal failure in SetUp keeps the test body from running, so the tests use font without a
    // null check.
    ASSERT_NE(font, nullptr);
  }
  std::unique_ptr<Font> font;
};

TEST_F(MonoFont24, BoxIsTheSumOfAdvancesByAscenderMinusDescender) {
  struct Case {
    const char* text;
    int glyphs;
  };
  // Each byte is one glyph, so the three Latin-1 bytes give 3 * 14 = 42 columns. Empty text has
  // width 0 but keeps the full height of 29, with 0 * 29 = 0 coverage bytes.
  const Case cases[] = {{"", 0}, {" ", 1}, {"12:34:56", 8}, {"generating brinelume... ", 24}, {"\xC5\xE9\xFC", 3}};
  for (const Case& c : cases) {
    const TextMask m = font->render(c.text);
    EXPECT_EQ(m.width, c.glyphs * mono24_advance) << c.text;
    EXPECT_EQ(m.height, mono24_height) << c.text;
    EXPECT_EQ(m.coverage.size(), static_cast<size_t>(m.width) * m.height) << c.text;
  }
}

TEST_F(MonoFont24, RendersAntiAliasedInkAndTheSamePixelsEveryTime) {
  const TextMask first = font->render("12:34:56");
  int full = 0, partial = 0;
  for (uint8_t c : first.coverage) {
    // A bool adds as 0 or 1. Both counts matter: full coverage shows solid strokes, and a renderer
    // with only on and off pixels would leave partial at 0.
    full += c == 255;
    partial += c > 0 && c < 255;
  }
  EXPECT_GT(full, 20);
  EXPECT_GT(partial, 20);
  EXPECT_EQ(font->render("12:34:56").coverage, first.coverage);
  // A fresh load of the same file and size draws the same pixels.
  EXPECT_EQ(load_truetype_font(mono_path, 24)->render("12:34:56").coverage, first.coverage);
  // A blank has room but no ink.
  const TextMask blank = font->render(" ");
  for (uint8_t c : blank.coverage) EXPECT_EQ(c, 0);
}

TEST_F(MonoFont24, BaselineLiesOneAscenderBelowTheTop) {
  // Capitals sit on the baseline: their last ink row is just above it.
  const TextMask caps = font->render("HEIT");
  EXPECT_EQ(last_ink_row(caps), mono24_ascender - 1);
  EXPECT_GT(first_ink_row(caps), 0);
  // Descenders reach below it, but stay in the box.
  const TextMask low = font->render("gjpq");
  EXPECT_GT(last_ink_row(low), mono24_ascender + 2);
  EXPECT_LT(last_ink_row(low), mono24_height);
}

TEST_F(MonoFont24, BytesAreLatin1Characters) {
  const TextMask plain = font->render("A");
  const TextMask ring = font->render("\xC5");  // A with ring above
  EXPECT_EQ(ring.width, plain.width);
  EXPECT_NE(ring.coverage, plain.coverage);
  EXPECT_LT(first_ink_row(ring), first_ink_row(plain));
  EXPECT_EQ(last_ink_row(ring), last_ink_row(plain));
}

TEST_F(MonoFont24, GlyphsDoNotDependOnTheirNeighbours) {
  const TextMask one = font->render("7");
  const TextMask two = font->render("77");
  for (int y = 0; y < one.height; ++y)
    for (int x = 0; x < one.width; ++x) {
      const uint8_t c = one.coverage[static_cast<size_t>(y) * one.width + x];
      EXPECT_EQ(two.coverage[static_cast<size_t>(y) * two.width + x], c) << x << "," << y;
      // The second 7 has to be the first one moved right by exactly one whole advance. A pen that
      // kept the fraction of 14.45 would put it at another sub-pixel position and could change its
      // edge coverage.
      EXPECT_EQ(two.coverage[static_cast<size_t>(y) * two.width + x + one.width], c) << x << "," << y;
    }
}

TEST(ProportionalFont, AdvancesAddUpWithoutKerning) {
  const std::unique_ptr<Font> font = load_truetype_font(sans_path, 24);
  ASSERT_NE(font, nullptr);
  // Pairs such as AV and To are commonly tightened by kerning, which would make the pair narrower
  // than its two letters rendered apart.
  const char* pairs[][3] = {{"AV", "A", "V"}, {"To", "T", "o"}, {"il", "i", "l"}, {"WA", "W", "A"}};
  for (auto& p : pairs) EXPECT_EQ(font->render(p[0]).width, font->render(p[1]).width + font->render(p[2]).width);
  // Shows that the widths really vary, since in a monospaced font the sums above would hold
  // trivially.
  EXPECT_LT(font->render("i").width, font->render("W").width);
}

TEST(BuiltinFont, NeedsNoFileAndCoversPrintableLatin1) {
  const Font& font = builtin_font();
  const TextMask x = font.render("x");
  ASSERT_GT(x.width, 4);
  ASSERT_GT(x.height, 10);
  for (int code = 0; code < 256; ++code) {
    // Built from a count and a char so that code 0 gives a string of one byte; a C string would
    // end there and come out empty.
    const std::string text(1, static_cast<char>(code));
    const TextMask m = font.render(text);
    EXPECT_EQ(m.width, x.width) << code;  // monospaced, control bytes take a blank's room
    EXPECT_EQ(m.height, x.height) << code;
    // Blank are the control codes, the space at 0x20, and the range from 0x7F to the no-break
    // space at 0xA0.
    const bool printable = (code > 0x20 && code < 0x7F) || code > 0xA0;
    EXPECT_EQ(first_ink_row(m) >= 0, printable) << code;
  }
  EXPECT_EQ(font.render("generating brinelume... ").width, 24 * x.width);
}

TEST(BuiltinFont, IsTheMonospacedFontAt13Pixels) {
  // The bitmaps are generated from DejaVu Sans Mono at 13 px: advance 7.8
  // -> 8, ascender 12.1 up to 13, descender -3.1 down to -4.
  const std::unique_ptr<Font> source = load_truetype_font(mono_path, 13);
  ASSERT_NE(source, nullptr);
  for (const char* text : {"generating brinelume... ", "12:34:56", "Wg|_\xC5\xE9\xFC\xDF\xA9\xFF", "~`^"}) {
    const TextMask built_in = builtin_font().render(text);
    EXPECT_EQ(built_in.width, 8 * static_cast<int>(std::string(text).size())) << text;
    EXPECT_EQ(built_in.height, 17);
    EXPECT_EQ(built_in.coverage, source->render(text).coverage) << text;
  }
}

// A font whose every text is one fixed mask, to check draw_text alone.
class FixedMaskFont : public Font {
 public:
  explicit FixedMaskFont(TextMask mask) : mask_(std::move(mask)) {}
  // The text is ignored and each call returns a fresh copy, so the strings passed to draw_text in
  // the DrawText tests have no effect.
  TextMask render(std::string_view) const override { return mask_; }

 private:
  TextMask mask_;
};

// Its red of 0x12 lies outside the 0x00 to 0x06 that mixes of blue and green can reach, so a
// painted pixel is never mistaken for an untouched one.
constexpr uint32_t marker = 0xFF123456u;
constexpr uint32_t green = 0xFF06E911u;
constexpr uint32_t blue = 0xFF0053FFu;

// Each channel of the linear mix, to the nearest integer.
uint32_t expected_mix(uint32_t bg, uint32_t fg, int coverage) {
  uint32_t out = 0xFF000000u;
  for (int shift : {16, 8, 0}) {
    const double b = (bg >> shift) & 0xFF, f = (fg >> shift) & 0xFF;
    // The difference may be negative, hence doubles. From blue to green at coverage 128, the green
    // channel is 83 + 150 * 128 / 255 = 158.29, so 158, and the blue one 255 - 238 * 128 / 255 =
    // 135.53, so 136.
    out |= static_cast<uint32_t>(std::lround(b + (f - b) * coverage / 255.0)) << shift;
  }
  return out;
}

class DrawText : public testing::Test {
 protected:
  // 3 x 2: coverage 0, 255, 128 / 64, 1, 254.
  DrawText() : font(TextMask{3, 2, {0, 255, 128, 64, 1, 254}}), surface(8, 6) {
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x) surface.set_pixel(x, y, marker);
    surface.set_font(font);
    surface.set_foreground(green);
    surface.set_background(blue);
  }

  // The surface as expected after the 3 x 2 mask lands with its corner at (left, top).
  void expect_box_at(int left, int top) {
    const int coverage[2][3] = {{0, 255, 128}, {64, 1, 254}};
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x) {
        const bool inside = x >= left && x < left + 3 && y >= top && y < top + 2;
        // Coverage 0 inside the box expects the background colour and not marker, since the text's
        // box is painted whole.
        const uint32_t expected = inside ? expected_mix(blue, green, coverage[y - top][x - left]) : marker;
        EXPECT_EQ(surface.pixel(x, y), expected) << x << "," << y;
      }
  }

  FixedMaskFont font;
  Surface surface;
};

TEST_F(DrawText, BlendsFromBackgroundToForegroundOverTheBox) {
  surface.draw_text(2, 1, "any");
  expect_box_at(2, 1);
  EXPECT_EQ(surface.pixel(2, 1), blue);
  EXPECT_EQ(surface.pixel(3, 1), green);
}

TEST_F(DrawText, RoundsTheCornerTiesToEvenAndLeavesThePenUnrounded) {
  struct Case {
    double x, y;
    int left, top;
  };
  const Case cases[] = {{1.5, 2.5, 2, 2}, {2.5, 0.5, 2, 0}, {3.49, 1.51, 3, 2}, {0.4, 3.6, 0, 4}};
  for (const Case& c : cases) {
    // Wipes the box of the case before, which expect_box_at would otherwise find outside the new
    // one.
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x) surface.set_pixel(x, y, marker);
    surface.draw_text(c.x, c.y, "t");
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    expect_box_at(c.left, c.top);
    EXPECT_EQ(surface.pen_x(), c.x);
    EXPECT_EQ(surface.pen_y(), c.y);
  }
}

TEST_F(DrawText, ClipsToTheSurface) {
  surface.draw_text(-1, -1, "t");  // only the mask's second row, from its second column, lands
  EXPECT_EQ(surface.pixel(0, 0), expected_mix(blue, green, 1));
  EXPECT_EQ(surface.pixel(1, 0), expected_mix(blue, green, 254));
  EXPECT_EQ(surface.pixel(2, 0), marker);
  EXPECT_EQ(surface.pixel(0, 1), marker);
  surface.draw_text(7, 5, "t");
  EXPECT_EQ(surface.pixel(7, 5), blue);
  EXPECT_EQ(surface.pixel(6, 5), marker);
  // Wholly outside, or at absurd positions: nothing drawn, pen still moves.
  const double far[][2] = {{8, 0}, {-3, 0}, {0, 6}, {0, -2}, {1e12, 1e12}, {NAN, NAN}, {-1e12, 3}};
  // The first four boxes touch an edge from outside: at x = -3 the columns are -3 to -1. The
  // others hold values beyond the range of int or not a number, where a plain conversion to int is
  // undefined.
  for (const auto& p : far) surface.draw_text(p[0], p[1], "t");
  // The last entry sets the pen. The NaN entry comes earlier, as NaN compares unequal even to
  // itself.
  EXPECT_EQ(surface.pen_x(), -1e12);
  EXPECT_EQ(surface.pen_y(), 3.0);
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) {
      const bool drawn = (y == 0 && x < 2) || (x == 7 && y == 5);
      if (!drawn) {
        EXPECT_EQ(surface.pixel(x, y), marker) << x << "," << y;
      }
    }
}

TEST_F(DrawText, ResultIsOpaque) {
  surface.set_foreground(0x0006E911u);
  surface.set_background(0x000053FFu);
  surface.draw_text(0, 0, "t");
  EXPECT_EQ(surface.pixel(0, 0), blue);
  EXPECT_EQ(surface.pixel(1, 0), green);
  EXPECT_EQ(surface.pixel(2, 0), expected_mix(blue, green, 128));
}

TEST(DrawTextWithFonts, RealFontPaintsItsBoxAndGlyphs) {
  const std::unique_ptr<Font> font = load_truetype_font(mono_path, 24);
  ASSERT_NE(font, nullptr);
  Surface surface(140, 40);
  surface.set_font(*font);
  surface.set_foreground(green);
  surface.set_background(0xFF000000u);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 140; ++x) surface.set_pixel(x, y, marker);
  surface.draw_text(5, 4, "12:34:56");
  int background = 0, foreground = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 140; ++x) {
      const uint32_t p = surface.pixel(x, y);
      const bool inside = x >= 5 && x < 5 + 8 * mono24_advance && y >= 4 && y < 4 + mono24_height;
      if (!inside) {
        EXPECT_EQ(p, marker) << x << "," << y;
        continue;
      }
      background += p == 0xFF000000u;
      foreground += p == green;
      // Every pixel lies between the two colours on each channel.
      EXPECT_EQ(p >> 24, 0xFFu);
      EXPECT_LE((p >> 16) & 0xFF, 0x06u);
      EXPECT_LE((p >> 8) & 0xFF, 0xE9u);
      EXPECT_LE(p & 0xFF, 0x11u);
    }
  EXPECT_GT(background, 8 * mono24_advance * mono24_height / 2);
  EXPECT_GT(foreground, 20);
  EXPECT_EQ(surface.pen_x(), 5.0);
  EXPECT_EQ(surface.pen_y(), 4.0);
}

TEST(DrawTextWithFonts, NewSurfaceDrawsInTheBuiltInFont) {
  Surface surface(40, 30);
  EXPECT_EQ(&surface.font(), &builtin_font());
  surface.draw_text(3, 2, "Hi");
  // White on black over a box two 8-pixel cells wide and 17 rows high.
  int white = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const uint32_t p = surface.pixel(x, y);
      if (x < 3 || x >= 3 + 16 || y < 2 || y >= 2 + 17) {
        // A new surface holds 0 everywhere, alpha included, while pixels in the box are opaque
        // even where they are black.
        EXPECT_EQ(p, 0u) << x << "," << y;
        continue;
      }
      EXPECT_EQ(p >> 24, 0xFFu);
      EXPECT_TRUE((p & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == ((p >> 16) & 0xFF)) << std::hex << p;
      white += p == 0xFFFFFFFFu;
    }
  EXPECT_GT(white, 10);
}

}  // namespace
}  // namespace brinelume
