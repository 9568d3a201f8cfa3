// fish_draw over the start state that fish_setup builds (18 snails and 193
// fish, about 7,000 primitives), on the full 1900 x 1080 screen; compare with
// the frame-copy baseline.
#include <benchmark/benchmark.h>

#include "bench/bench_tank.h"
#include "bench/frame_baseline.h"
#include "fish/fish.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

void BM_FishDraw(benchmark::State& state) {
  bench::ScreenTank rig;
  Tank& t = rig.t;
  fish_setup(t);
  // Each frame draws over a fresh backdrop: over the creatures of the frame
  // before, the fills would stop at old outlines and do less work.
  const Surface backdrop = rig.paint_water();
  bench::time_over_backdrop(state, t.screen(), backdrop, [&] { fish_draw(t); });
}
BENCHMARK(BM_FishDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brinelume
