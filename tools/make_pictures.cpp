// Paints the demo backdrop pictures: for every picture set, a JPEG for each
// number the tank can choose, an underwater scene in the set's own colours
// with the set's name and number in a corner so that a viewer can tell the
// pictures apart.
//
// usage: make_pictures OUTPUT_DIR [WIDTH HEIGHT]
//
// Everything is computed from the set and the number alone, so the same
// build gives the same pictures.

#include <stb/stb_easy_font.h>
#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Channels are floats with 1.0 as full strength. Painting may push them past 0..1, and only
// write_jpeg clamps them.
struct Rgb {
  float r, g, b;
};

// Linear blend, where t 0 gives a and t 1 gives b. It does not clamp t, so callers keep it within
// 0..1.
Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

enum class Motif { none, rays, stars, clovers, fireworks, pumpkins, marigolds, lights, haze };

// The whole recipe for one family of pictures. Folder and prefix make the path: picture 3 of the
// day set becomes images/fish/day/vesk_day_3.jpg.
struct PictureSet {
  const char* folder;  // below images/
  const char* prefix;
  const char* label;
  // Pictures are numbered 1 to count. The count also goes into the dice seed in paint, so changing
  // it moves the placed shapes in every picture of the set.
  int count;
  Rgb water_top, water_deep, sand, accent;
  Motif motif;
};

const PictureSet sets[] = {
    {"420", "420_", "420", 50, {0.36f, 0.62f, 0.38f}, {0.10f, 0.22f, 0.16f}, {0.62f, 0.56f, 0.36f}, {0.55f, 0.85f, 0.35f}, Motif::haze},
    {"fish/day", "vesk_day_", "DAY", 80, {0.42f, 0.78f, 0.92f}, {0.05f, 0.32f, 0.52f}, {0.86f, 0.78f, 0.56f}, {1.0f, 1.0f, 0.9f}, Motif::rays},
    {"fish/night", "vesk_night_", "NIGHT", 81, {0.06f, 0.10f, 0.24f}, {0.01f, 0.02f, 0.07f}, {0.20f, 0.20f, 0.26f}, {0.85f, 0.90f, 1.0f}, Motif::stars},
    {"holiday/st_pat", "st_pat_", "ST PATRICK", 11, {0.40f, 0.80f, 0.45f}, {0.04f, 0.30f, 0.12f}, {0.70f, 0.66f, 0.40f}, {0.20f, 0.75f, 0.25f}, Motif::clovers},
    {"holiday/fourth_of_july", "fourth_of_july_", "FOURTH OF JULY", 10, {0.20f, 0.30f, 0.70f}, {0.03f, 0.06f, 0.25f}, {0.80f, 0.75f, 0.62f}, {0.95f, 0.20f, 0.20f}, Motif::fireworks},
    {"holiday/halloween", "halloween_", "HALLOWEEN", 13, {0.42f, 0.20f, 0.45f}, {0.08f, 0.03f, 0.10f}, {0.35f, 0.25f, 0.18f}, {1.0f, 0.50f, 0.05f}, Motif::pumpkins},
    {"holiday/dia_de_los_muertos", "dia_de_los_muertos_", "DIA DE LOS MUERTOS", 11, {0.78f, 0.30f, 0.60f}, {0.22f, 0.05f, 0.25f}, {0.75f, 0.55f, 0.35f}, {1.0f, 0.65f, 0.05f}, Motif::marigolds},
    {"holiday/xmas", "xmas_", "CHRISTMAS", 6, {0.25f, 0.50f, 0.45f}, {0.05f, 0.15f, 0.12f}, {0.92f, 0.94f, 0.96f}, {0.90f, 0.10f, 0.12f}, Motif::lights},
    {"holiday/new_year", "new_year_", "NEW YEAR", 11, {0.10f, 0.12f, 0.30f}, {0.01f, 0.01f, 0.06f}, {0.45f, 0.42f, 0.36f}, {1.0f, 0.84f, 0.30f}, Motif::fireworks},
};

// A small deterministic generator for placing things.
struct Dice {
  uint32_t state;
  float next() {
    // A linear congruential step; the unsigned wrap at 32 bits is its modulus.
    state = state * 1664525u + 1013904223u;
    // Drops the low 8 bits, the weakest of such a generator. The 24 bits left fit a float exactly,
    // so the result reaches 0 but stays below 1.
    return static_cast<float>(state >> 8) / 16777216.0f;
  }
};

// Float pixels stored row by row from the top left. Shapes go through blend, which clips, so they
// may hang over an edge; at() checks nothing and needs coordinates inside the canvas.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  void blend(int x, int y, Rgb color, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0.0f) return;
    Rgb& p = at(x, y);
    // Only the upper limit needs clamping here, as an alpha of zero or less has already returned.
    p = mix(p, color, std::min(alpha, 1.0f));
  }

  // A soft disc: full inside r, fading over one pixel.
  void disc(float cx, float cy, float r, Rgb color, float alpha = 1.0f) {
    // The 2 pixel margin covers the soft rim and the casts, which round towards zero.
    for (int y = static_cast<int>(cy - r - 2); y <= static_cast<int>(cy + r + 2); ++y)
      for (int x = static_cast<int>(cx - r - 2); x <= static_cast<int>(cx + r + 2); ++x) {
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        // Distance is measured to pixel centres. For r = 3, a centre 2.5 away gets full alpha, one
        // 3.0 away gets half and one 3.5 away gets none.
        blend(x, y, color, alpha * std::clamp(r + 0.5f - d, 0.0f, 1.0f));
      }
  }

  // Both radii must be above zero, since they divide the offsets.
  void oval(float cx, float cy, float rx, float ry, Rgb color, float alpha) {
    for (int y = static_cast<int>(cy - ry - 2); y <= static_cast<int>(cy + ry + 2); ++y)
      for (int x = static_cast<int>(cx - rx - 2); x <= static_cast<int>(cx + rx + 2); ++x) {
        const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
        // The normalised distance is 1 on the rim; scaling by the smaller radius turns it roughly
        // into pixels. With rx 20 and ry 10 the rim fades over one pixel on the short axis but
        // over two on the long one.
        const float edge = (1.0f - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry);
        blend(x, y, color, alpha * std::clamp(edge + 0.5f, 0.0f, 1.0f));
      }
  }

  // Light that falls off with the square of the distance to the rim: halfway out, a quarter of
  // alpha is left. It reaches zero at r, so no margin is needed.
  void glow(float cx, float cy, float r, Rgb color, float alpha) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
      for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
        if (d < 1.0f) blend(x, y, color, alpha * (1.0f - d) * (1.0f - d));
      }
  }

  // Stamps a disc about every pixel along the line, both ends included. Neighbouring discs
  // overlap, so a translucent line builds up denser than its alpha.
  void segment(float x0, float y0, float x1, float y1, float width, Rgb color, float alpha) {
    const float length = std::hypot(x1 - x0, y1 - y0);
    // At least one step, so that a segment shorter than a pixel does not divide by zero below.
    const int steps = std::max(1, static_cast<int>(length));
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / steps;
      disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width * 0.5f, color, alpha);
    }
  }

  void write_jpeg(const std::string& path) const {
    std::vector<uint8_t> rgb(pixels_.size() * 3);
    for (size_t i = 0; i < pixels_.size(); ++i) {
      // Adding 0.5 before the cast rounds to nearest: a channel of 0.5 gives 127.5 + 0.5, stored
      // as 128.
      rgb[i * 3 + 0] = static_cast<uint8_t>(std::clamp(pixels_[i].r, 0.0f, 1.0f) * 255.0f + 0.5f);
      rgb[i * 3 + 1] = static_cast<uint8_t>(std::clamp(pixels_[i].g, 0.0f, 1.0f) * 255.0f + 0.5f);
      rgb[i * 3 + 2] = static_cast<uint8_t>(std::clamp(pixels_[i].b, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    // A failed write ends the whole program with code 1, not just this picture.
    if (!stbi_write_jpg(path.c_str(), width_, height_, 3, rgb.data(), 88)) {
      std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
      std::exit(1);
    }
  }

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

// Assigns every pixel rather than blending, so it has to run before anything else is painted.
void paint_water(Canvas& c, const PictureSet& set, int number) {
  // Used as a noise coordinate, so each number cuts the noise field elsewhere: picture 1 at 7.31,
  // picture 2 at 14.62.
  const float seed = static_cast<float>(number) * 7.31f;
  const float sand_line = c.height() * 0.86f;
  for (int y = 0; y < c.height(); ++y) {
    const float depth = static_cast<float>(y) / c.height();
    for (int x = 0; x < c.width(); ++x) {
      const float fx = static_cast<float>(x) / c.width();
      float wobble = stb_perlin_noise3(fx * 3.0f, depth * 2.0f, seed, 0, 0, 0) * 0.06f;
      // The factor 1.1 brings the full deep colour at about 91% of the height, before the wobble
      // shifts it a little up or down.
      Rgb water = mix(set.water_top, set.water_deep, std::clamp(depth * 1.1f + wobble, 0.0f, 1.0f));
      // Caustic shimmer near the surface.
      const float caustic = stb_perlin_turbulence_noise3(fx * 9.0f, depth * 6.0f, seed + 3.0f, 2.0f, 0.5f, 3);
      // Only turbulence above 0.55 lightens the water, by at most a quarter, and less with depth.
      // A value of 0.8 mixes in 0.2 at the surface and 0.1 at half depth.
      water = mix(water, set.water_top, std::clamp((caustic - 0.55f) * 0.8f * (1.0f - depth), 0.0f, 0.25f));
      // Depends on the column but not the row, which gives one continuous dune line within about
      // 3% of the height around sand_line.
      const float floor_y = sand_line + stb_perlin_noise3(fx * 4.0f, seed, 1.0f, 0, 0, 0) * c.height() * 0.03f;
      if (y > floor_y) {
        // Sampled by pixel rather than by fraction of the canvas, so the grains keep their size at
        // any resolution.
        const float grain = stb_perlin_noise3(x * 0.35f, y * 0.35f, seed, 0, 0, 0) * 0.08f;
        const float shade = std::clamp((y - floor_y) / (c.height() - floor_y), 0.0f, 1.0f);
        // The share of deep water colour falls from 0.35 at the dune line to 0.10 at the bottom
        // edge, so the nearest sand looks clearest.
        Rgb sand = mix(set.sand, set.water_deep, 0.35f - shade * 0.25f);
        water = {sand.r + grain, sand.g + grain, sand.b + grain};
      }
      c.at(x, y) = water;
    }
  }
}

// All placement comes from the one dice sequence shared with the motif and the bubbles. Adding or
// removing a draw here shifts everything drawn after it.
void paint_rocks_and_weed(Canvas& c, const PictureSet& set, Dice& dice) {
  // Pebbles half sunk in the sand, lit from above.
  const Rgb rock = mix(set.sand, {0.32f, 0.30f, 0.30f}, 0.55f);
  for (int i = 0; i < 7; ++i) {
    const float x = dice.next() * c.width();
    // The first draw sets the width and the second the flatness; commas between declarations keep
    // that order.
    const float rx = c.height() * (0.03f + dice.next() * 0.05f), ry = rx * (0.45f + dice.next() * 0.2f);
    const float y = c.height() * (0.9f + dice.next() * 0.06f);
    c.oval(x, y, rx, ry, mix(rock, set.water_deep, 0.25f), 0.95f);
    // A smaller, lighter oval moved up and left gives the lit side, so it must follow the dark
    // one.
    c.oval(x - rx * 0.15f, y - ry * 0.25f, rx * 0.75f, ry * 0.55f, mix(rock, set.water_top, 0.2f), 0.6f);
  }
  const Rgb weed = mix(set.water_deep, {0.1f, 0.45f, 0.2f}, 0.6f);
  for (int i = 0; i < 9; ++i) {
    const float x = dice.next() * c.width();
    const float height = c.height() * (0.15f + dice.next() * 0.3f);
    const float phase = dice.next() * 6.28f;
    // The root lies at 92% of the height, below the dune line near 86%, so the weed stands in the
    // sand.
    float px = x, py = c.height() * 0.92f;
    for (int k = 1; k <= 24; ++k) {
      const float t = k / 24.0f;
      const float nx = x + std::sin(phase + t * 5.0f) * c.width() * 0.012f;
      const float ny = c.height() * 0.92f - height * t;
      // The stalk thins as it climbs: on a 540 pixel high canvas from about 7.5 pixels at the root
      // to 1.3 at the tip.
      c.segment(px, py, nx, ny, c.height() * 0.012f * (1.2f - t), weed, 0.85f);
      px = nx;
      py = ny;
    }
  }
}

// Painted straight over the water, before rocks, weed and bubbles, which therefore cover it.
void paint_motif(Canvas& c, const PictureSet& set, Dice& dice) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  switch (set.motif) {
    case Motif::none:
      break;
    case Motif::rays:
      for (int i = 0; i < 6; ++i) {
        const float x = dice.next() * w;
        const float slant = (dice.next() - 0.5f) * w * 0.3f;
        for (int y = 0; y < static_cast<int>(h * 0.8f); ++y) {
          const float t = y / (h * 0.8f);
          const float cx = x + slant * t;
          // Each ray widens on its way down, from 1% to 4% of the width on either side of its
          // centre, while its alpha fades from 0.10 to nothing at 80% of the height.
          const float half = w * (0.01f + 0.03f * t);
          for (int xx = static_cast<int>(cx - half); xx <= static_cast<int>(cx + half); ++xx)
            c.blend(xx, y, set.accent, 0.10f * (1.0f - t));
        }
      }
      break;
    case Motif::stars:
      c.glow(w * (0.15f + dice.next() * 0.7f), h * 0.12f, h * 0.25f, set.accent, 0.25f);
      // C++ leaves the order of argument evaluation to the compiler, so which draw becomes x and
      // which y may differ between builds, though not between runs of one build.
      for (int i = 0; i < 70; ++i) c.disc(dice.next() * w, dice.next() * h * 0.8f, 0.8f + dice.next(), set.accent, 0.25f + dice.next() * 0.4f);
      break;
    case Motif::haze:
      for (int i = 0; i < 10; ++i) c.glow(dice.next() * w, dice.next() * h * 0.8f, h * (0.1f + dice.next() * 0.25f), set.accent, 0.25f);
      break;
    case Motif::clovers:
      for (int i = 0; i < 14; ++i) {
        const float x = dice.next() * w, y = dice.next() * h * 0.75f, r = h * (0.015f + dice.next() * 0.025f);
        for (int leaf = 0; leaf < 3; ++leaf) {
          // Leaves stand 120 degrees apart (2.094 radians). The offset of a quarter turn points
          // the first one up, as y grows downwards.
          const float a = leaf * 2.094f - 1.571f;
          c.disc(x + std::cos(a) * r, y + std::sin(a) * r, r, set.accent, 0.85f);
        }
        c.segment(x, y, x + r * 0.6f, y + r * 2.2f, r * 0.3f, set.accent, 0.85f);
      }
      break;
    case Motif::fireworks:
      for (int i = 0; i < 5; ++i) {
        const float x = w * (0.1f + dice.next() * 0.8f), y = h * (0.1f + dice.next() * 0.45f), r = h * (0.07f + dice.next() * 0.08f);
        // Bursts take the accent, white and blue in turn, so the five of them come out accent,
        // white, blue, accent, white.
        const Rgb color = (i % 3 == 0) ? set.accent : (i % 3 == 1 ? Rgb{1, 1, 1} : Rgb{0.3f, 0.5f, 1.0f});
        c.glow(x, y, r * 1.3f, color, 0.2f);
        for (int k = 0; k < 18; ++k) {
          // 18 spokes of 0.349 radians make a full turn. Each starts at 0.3 of the radius, leaving
          // the middle open.
          const float a = k * 0.349f;
          c.segment(x + std::cos(a) * r * 0.3f, y + std::sin(a) * r * 0.3f, x + std::cos(a) * r, y + std::sin(a) * r, 1.5f, color, 0.8f);
        }
      }
      break;
    case Motif::pumpkins:
      for (int i = 0; i < 6; ++i) {
        // The centre height depends on r, so large and small ones alike sit near 90% of the
        // height: the lobes end 0.2 r below it.
        const float x = dice.next() * w, r = h * (0.035f + dice.next() * 0.03f), y = h * 0.9f - r * 0.6f;
        c.glow(x, y, r * 3.0f, set.accent, 0.25f);
        // Three overlapping lobes, the outer two 30% darker so that the middle one stands out.
        for (int k = -1; k <= 1; ++k) c.disc(x + k * r * 0.55f, y, r * 0.8f, mix(set.accent, {0.6f, 0.2f, 0.0f}, std::abs(k) * 0.3f));
        c.segment(x, y - r * 0.7f, x + r * 0.2f, y - r * 1.1f, r * 0.18f, {0.2f, 0.35f, 0.1f}, 1.0f);
        c.disc(x - r * 0.35f, y - r * 0.15f, r * 0.14f, {0.1f, 0.05f, 0.0f});
        c.disc(x + r * 0.35f, y - r * 0.15f, r * 0.14f, {0.1f, 0.05f, 0.0f});
      }
      break;
    case Motif::marigolds:
      for (int i = 0; i < 22; ++i) {
        const float x = dice.next() * w, y = dice.next() * h * 0.85f, r = h * (0.012f + dice.next() * 0.018f);
        for (int k = 0; k < 8; ++k) {
          const float a = k * 0.785f;
          c.disc(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.6f, set.accent, 0.9f);
        }
        // Painted after the eight petals to cover their inner ends.
        c.disc(x, y, r * 0.55f, {0.85f, 0.25f, 0.05f});
      }
      break;
    case Motif::lights: {
      // The strands use no dice, so they hang the same in every picture of the set; only the white
      // dots below vary.
      for (int strand = 0; strand < 3; ++strand) {
        const float base = h * (0.08f + strand * 0.09f);
        for (int k = 0; k < 28; ++k) {
          const float x = (k + 0.5f) * w / 28.0f;
          const float y = base + std::sin(k * 0.6f + strand) * h * 0.03f;
          const Rgb color = (k % 3 == 0) ? set.accent : (k % 3 == 1 ? Rgb{0.1f, 0.8f, 0.2f} : Rgb{1.0f, 0.85f, 0.2f});
          c.glow(x, y, h * 0.03f, color, 0.35f);
          c.disc(x, y, h * 0.007f, color);
        }
      }
      for (int i = 0; i < 90; ++i) c.disc(dice.next() * w, dice.next() * h * 0.85f, 1.0f + dice.next() * 1.5f, {1, 1, 1}, 0.6f);
      break;
    }
  }
}

void paint_bubbles(Canvas& c, Dice& dice) {
  for (int i = 0; i < 25; ++i) {
    // The radius is 1.5 to 5.5 pixels whatever the canvas size, unlike the rocks and weed.
    const float x = dice.next() * c.width(), y = dice.next() * c.height() * 0.85f, r = 1.5f + dice.next() * 4.0f;
    c.disc(x, y, r, {0.85f, 0.95f, 1.0f}, 0.25f);
    c.disc(x - r * 0.3f, y - r * 0.3f, r * 0.3f, {1, 1, 1}, 0.6f);
  }
}

// The set's name and the picture number, bottom right, in a plain block font.
void paint_label(Canvas& c, const PictureSet& set, int number) {
  const std::string text = std::string(set.label) + " " + std::to_string(number);
  // Each quad takes four vertices of 16 bytes, so this holds 1024 quads. The size is passed along,
  // so the font code stops at the end.
  std::vector<char> buffer(64 * 1024);
  const int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer.data(),
                                        static_cast<int>(buffer.size()));
  const int text_width = stb_easy_font_width(const_cast<char*>(text.c_str()));
  // One font unit is 1/200 of the height, 2.7 pixels at 540, so the label keeps its proportion to
  // the picture.
  const float scale = c.height() / 200.0f;
  const float left = c.width() - (text_width + 6) * scale, top = c.height() - 16 * scale;
  const auto* vertices = reinterpret_cast<const float*>(buffer.data());
  for (int q = 0; q < quads; ++q) {
    const float* v = vertices + q * 16;  // four vertices of x, y, z, colour
    // Elements 8 and 9 are x and y of the third vertex, the corner opposite the first, which is
    // enough for an upright rectangle.
    const float x0 = left + v[0] * scale, y0 = top + v[1] * scale, x1 = left + v[8] * scale, y1 = top + v[9] * scale;
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
      for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
        // The shadow falls one pixel right and down, where the white of a later pixel in the same
        // quad covers it. It stays visible only along the right and lower edges.
        c.blend(x + 1, y + 1, {0, 0, 0}, 0.5f);
        c.blend(x, y, {1, 1, 1}, 0.85f);
      }
  }
}

void paint(const PictureSet& set, int number, int width, int height, const std::filesystem::path& folder) {
  Canvas canvas(width, height);
  // The multiplications wrap and spread neighbouring numbers over the seed range. Sets of equal
  // count share a seed for the same number and differ by motif and colours.
  Dice dice{static_cast<uint32_t>(number * 2654435761u) ^ static_cast<uint32_t>(set.count * 40503u)};
  paint_water(canvas, set, number);
  paint_motif(canvas, set, dice);
  paint_rocks_and_weed(canvas, set, dice);
  paint_bubbles(canvas, dice);
  paint_label(canvas, set, number);
  canvas.write_jpeg((folder / (std::string(set.prefix) + std::to_string(number) + ".jpg")).string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: make_pictures OUTPUT_DIR [WIDTH HEIGHT]\n");
    return 2;
  }
  const std::filesystem::path images = std::filesystem::path(argv[1]) / "images";
  const int width = argc == 4 ? std::atoi(argv[2]) : 960;
  const int height = argc == 4 ? std::atoi(argv[3]) : 540;
  // atoi gives 0 for text that is no number, which the lower limit turns away.
  if (width < 64 || height < 64 || width > 4096 || height > 4096) {
    std::fprintf(stderr, "make_pictures: size out of range\n");
    return 2;
  }

  struct Job {
    const PictureSet* set;
    int number;
  };
  std::vector<Job> jobs;
  for (const PictureSet& set : sets) {
    // Folders are made before any thread starts, so the workers only have to write files.
    std::filesystem::create_directories(images / set.folder);
    for (int number = 1; number <= set.count; ++number) jobs.push_back({&set, number});
  }

  // hardware_concurrency may return 0 when it cannot tell, hence at least one worker; eight is the
  // ceiling.
  const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w)
    threads.emplace_back([&, w] {
      // Workers take jobs in strides: of four, worker 1 paints jobs 1, 5, 9 and so on. No job is
      // shared and the list no longer changes, so there is no lock.
      for (size_t j = w; j < jobs.size(); j += workers)
        paint(*jobs[j].set, jobs[j].number, width, height, images / jobs[j].set->folder);
    });
  // The threads hold references to locals of main, so all must finish before it returns.
  for (std::thread& t : threads) t.join();
  return 0;
}
