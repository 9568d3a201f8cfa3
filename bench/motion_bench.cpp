// fish_move alone: one frame of motion for the 193 fish of the start state,
// the unseen kind 7 and the 60 bubbles, run on from frame to frame so that
// respawns and restarts come at their usual rate; compare with the
// frame-copy baseline.
#include <benchmark/benchmark.h>

#include "bench/frame_baseline.h"
#include "fish/fish.h"
#include "motion/motion.h"
#include "platform/headless/headless_backend.h"
#include "platform/facade/platform.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

void BM_FishMove(benchmark::State& state) {
  HeadlessBackend backend;
  Platform platform(backend, "");
  Tank t(platform);
  fish_setup(t);
  for (auto _ : state) {
    fish_move(t);
    benchmark::DoNotOptimize(t.fish_set_1.data());
    benchmark::ClobberMemory();
  }
  bench::report_vs_frame_copy(state);
}
BENCHMARK(BM_FishMove)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace brinelume
