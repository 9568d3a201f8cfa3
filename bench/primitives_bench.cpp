// The surface primitives at the sizes the tank uses them, on the 1900 x 1080
// screen: the clock's outer circle, the fill of its disc and of a whole
// screen, the sea grass's 9009 strokes and short lines of the same count, and
// a picture stretched over the screen, outlines wholly off the screen, the
// bubbles and plant-like fills. "x_copy" gives each in frame copies.
#include <benchmark/benchmark.h>

#include <numbers>
#include <random>
#include <vector>

#include "frame_baseline.h"
#include "platform/base/numeric.h"
#include "platform/surface/surface.h"

namespace brinelume::bench {
namespace {

constexpr int screen_w = 1900;
constexpr int screen_h = 1080;

void keep(Surface& s) {
  benchmark::DoNotOptimize(s.pixels());
  benchmark::ClobberMemory();
}

void BM_Circle170(benchmark::State& state) {
  Surface s(screen_w, screen_h);
  for (auto _ : state) {
    s.draw_ellipse(950, 540, 170, 0xFF0000FFu);
    keep(s);
  }
  report_vs_frame_copy(state);
}
BENCHMARK(BM_Circle170)->Unit(benchmark::kMicrosecond);

// The fill of the clock's disc inside its ring, or of a whole empty screen.
void BM_FloodFill(benchmark::State& state, double ring_radius) {
  Surface s(screen_w, screen_h);
  if (ring_radius > 0) s.draw_ellipse(950, 540, ring_radius, 0xFF0000FFu);
  uint32_t fill = 0xFFFFFF00u;
  for (auto _ : state) {
    s.flood_fill(950, 540, fill, 0xFF0000FFu);
    fill ^= 0x00FFFF00u;
    keep(s);
  }
  report_vs_frame_copy(state);
}
BENCHMARK_CAPTURE(BM_FloodFill, Disc150, 150.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FloodFill, FullScreen, 0.0)->Unit(benchmark::kMicrosecond);

// The grass as the tank draws it: 1001 passes of nine strokes from the pen
// plus an offset, far below the screen, up to random tips; about one pass in
// seven reaches the screen.
void BM_SeaGrass9009Strokes(benchmark::State& state) {
  struct Stroke {
    int dx, dy, ex;
    uint32_t color;
  };
  const Stroke strokes[9] = {
      {1, 1080, 50, pack_color(0, 255, 0)},      {940, 1070, 250, pack_color(0, 61, 0)},
      {120, 1075, 500, pack_color(255, 255, 0)}, {1, 1080, 750, pack_color(0, 255, 0)},
      {33, 1072, 950, pack_color(0, 122, 0)},    {120, 1078, 1150, pack_color(255, 255, 0)},
      {1, 1080, 50, pack_color(0, 61, 0)},       {940, 1065, 250, pack_color(0, 255, 0)},
      {120, 1068, 500, pack_color(255, 255, 0)}};
  Surface s(screen_w, screen_h);
  RandomSource random;
  for (auto _ : state) {
    s.set_pen(1744, 1075);
    for (int p = -500; p <= 500; ++p) {
      const int16_t tip_y = store_i16(950.0f * random.random_unit() + 950.0f);
      const int16_t tip_x = store_i16(random.random_unit() * 1899.0f);
      for (const Stroke& k : strokes) s.draw_line_rel(p + k.dx, k.dy, tip_x + k.ex, tip_y, k.color);
    }
    keep(s);
  }
  report_vs_frame_copy(state);
}
BENCHMARK(BM_SeaGrass9009Strokes)->Unit(benchmark::kMicrosecond);

// 9009 short lines, 10 to 20 pixels long, all on the screen.
void BM_ShortLines9009(benchmark::State& state) {
  struct Line {
    float x1, y1, x2, y2;
  };
  std::mt19937 gen(1);
  std::uniform_real_distribution<float> x(20, screen_w - 20), y(20, screen_h - 20), len(10, 20), turn(-1, 1);
  std::vector<Line> lines;
  for (int i = 0; i < 9009; ++i) {
    const float ax = x(gen), ay = y(gen), l = len(gen), t = turn(gen);
    lines.push_back({ax, ay, ax + l * t, ay - l * (1 - t * t * 0.5f)});
  }
  Surface s(screen_w, screen_h);
  for (auto _ : state) {
    for (const Line& l : lines) s.draw_line(l.x1, l.y1, l.x2, l.y2, 0xFF00FF00u);
    keep(s);
  }
  report_vs_frame_copy(state);
}
BENCHMARK(BM_ShortLines9009)->Unit(benchmark::kMicrosecond);

void BM_StretchPicture(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Surface picture(w, h);
  for (int i = 0; i < w * h; ++i) picture.pixels()[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
  Surface s(screen_w, screen_h);
  for (auto _ : state) {
    s.draw_stretched(picture);
    keep(s);
  }
  report_vs_frame_copy(state);
}
BENCHMARK(BM_StretchPicture)->Args({960, 540})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// Fish far beside or below the screen: 6000 outlines of the sizes the fish
// use, wholly off the surface, as most of the tank's ellipses are.
void BM_OffSurfaceEllipses6000(benchmark::State& state) {
  Surface s(screen_w, screen_h);
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> radius(2, 60), aspect(0.1, 1.0), beyond(100, 3000);
  struct Outline {
    double x, y, r, aspect;
  };
  std::vector<Outline> outlines;
  for (int i = 0; i < 6000; ++i) {
    const double r = radius(gen);
    const bool below = i % 3 != 0;
    outlines.push_back({below ? beyond(gen) * 0.6 : -beyond(gen), below ? screen_h + beyond(gen) : 540.0, r,
                        aspect(gen)});
  }
  for (auto _ : state) {
    for (const Outline& o : outlines) s.draw_ellipse(o.x, o.y, o.r, 0xFF00FF00u, 0.0, 2.0 * std::numbers::pi, o.aspect);
    keep(s);
  }
  report_vs_frame_copy(state);
}
BENCHMARK(BM_OffSurfaceEllipses6000)->Unit(benchmark::kMicrosecond);

// The bubbles: three streams of 20, each a circle of radius k and its
// highlight, an arc from 1 to -4 radians (with its radius line) of aspect 0.5.
void BM_Bubbles120(benchmark::State& state) {
  Surface s(screen_w, screen_h);
  for (auto _ : state) {
    for (int stream = 0; stream < 3; ++stream) {
      for (int k = 1; k <= 20; ++k) {
        const double x = 300 + stream * 600 + 7 * k, y = 1060 - 48 * k;
        s.draw_ellipse(x, y, k, pack_color(0, 255, 255));
        s.draw_ellipse(x, y, k, pack_color(255, 255, 255), 1.0, -4.0, 0.5);
      }
    }
    keep(s);
  }
  report_vs_frame_copy(state);
}
BENCHMARK(BM_Bubbles120)->Unit(benchmark::kMicrosecond);

// Plant-like fills: twelve tall thin blades standing on the bottom edge,
// each outlined by three lines (the base one row below the surface) and
// filled from just above its base, over a fresh backdrop every time.
void BM_BladeFills12(benchmark::State& state) {
  struct Blade {
    int left, apex_x, apex_y, right;
  };
  const Blade blades[12] = {{1700, 1717, 824, 1719}, {1500, 1517, 789, 1519}, {1600, 1617, 789, 1619},
                            {1615, 1628, 678, 1636}, {170, 187, 824, 189},    {150, 177, 789, 180},
                            {280, 297, 678, 303},    {1625, 600, 765, 1750},  {400, 200, 879, 420},
                            {657, 456, 678, 698},    {1400, 1200, 759, 1420}, {1700, 1500, 759, 1790}};
  Surface backdrop(screen_w, screen_h);
  for (int i = 0; i < screen_w * screen_h; ++i) backdrop.pixels()[i] = 0xFF204060u;
  Surface s = backdrop;
  const uint32_t outline = pack_color(0, 122, 0), fill = pack_color(0, 61, 0);
  for (auto _ : state) {
    state.PauseTiming();
    s = backdrop;
    state.ResumeTiming();
    for (const Blade& b : blades) {
      s.draw_line(b.left, screen_h, b.apex_x, b.apex_y, outline);
      s.draw_line_from_pen(b.right, screen_h, outline);
      s.draw_line_from_pen(b.left, screen_h, outline);
      s.flood_fill(b.left + 5, screen_h - 2, fill, outline);
    }
    keep(s);
  }
  report_vs_frame_copy(state);
}
BENCHMARK(BM_BladeFills12)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace
}  // namespace brinelume::bench
