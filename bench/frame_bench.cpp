// One whole frame of the tank as the frame loop paints it (backdrop, clock,
// fish and snails, fish and bubble motion, presenting, sounds and input),
// over the demo assets and the headless backend, beside the frame-copy
// baseline.
#include <benchmark/benchmark.h>

#include "bench/frame_baseline.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

void BM_WholeFrame(benchmark::State& state) {
  HeadlessBackend backend;
  Platform platform(backend, BRINELUME_TEST_ASSETS);
  Tank t(platform);
  start_up(t);
  for (auto _ : state) {
    benchmark::DoNotOptimize(run_frame(t));
    benchmark::ClobberMemory();
  }
  bench::report_vs_frame_copy(state);
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinelume
