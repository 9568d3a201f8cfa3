// One clock face drawn on the full 1900 x 1080 screen, with the real font at
// the tank's three sizes; compare with the frame-copy baseline.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_tank.h"
#include "bench/frame_baseline.h"
#include "clock/clock.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

template <void (*face)(Tank&)>
void BM_ClockFace(benchmark::State& state) {
  bench::ScreenTank rig;
  Tank& t = rig.t;
  const std::string font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  t.font_large = rig.platform.load_font(font_path, 34);
  t.font_medium = rig.platform.load_font(font_path, 24);
  t.font_small = rig.platform.load_font(font_path, 18);
  t.time_text = "13:05:09";
  t.clock_hour = 13;
  t.date_text = "06-15-2026";
  t.clock_x = 950;
  t.clock_y = 540;
  // Each frame starts from a fresh backdrop: on a face left from the frame
  // before, the inner rings would stop the first fill early.
  const Surface backdrop = t.screen();
  bench::time_over_backdrop(state, t.screen(), backdrop, [&] { face(t); });
}

BENCHMARK(BM_ClockFace<clock_color_day>)->Name("BM_ClockFaceDay")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockFace<clock_color_night>)->Name("BM_ClockFaceNight")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brinelume
