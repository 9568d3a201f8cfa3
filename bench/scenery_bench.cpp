// The scenery on the full 1900 x 1080 screen, beside the frame-copy
// baseline: background_draw over the start state (9009 grass strokes, most
// of them below the surface, 120 bubble ellipses and the five lures), and
// the back and front plants, whose fills cover large blades.
#include <benchmark/benchmark.h>

#include "bench/bench_tank.h"
#include "bench/frame_baseline.h"
#include "fish/fish.h"
#include "scenery/scenery.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

void BM_BackgroundDraw(benchmark::State& state) {
  bench::ScreenTank rig;
  Tank& t = rig.t;
  fish_setup(t);
  for (auto _ : state) {
    t.screen().set_pen(1744, 1075);
    background_draw(t);
    benchmark::DoNotOptimize(t.screen().pixels());
    benchmark::ClobberMemory();
  }
  bench::report_vs_frame_copy(state);
}
BENCHMARK(BM_BackgroundDraw)->Unit(benchmark::kMicrosecond);

// A frame draws the plants over the backdrop, never over the plants of the
// frame before.
template <void (*plants)(Tank&)>
void BM_Plants(benchmark::State& state) {
  bench::ScreenTank rig;
  Tank& t = rig.t;
  const Surface backdrop = rig.paint_water();
  bench::time_over_backdrop(state, t.screen(), backdrop, [&] { plants(t); });
}
BENCHMARK(BM_Plants<draw_plant>)->Name("BM_DrawPlant")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plants<foreground>)->Name("BM_Foreground")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brinelume
