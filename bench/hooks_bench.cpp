// move_hook and fish_AI together, as one frame calls them, over the start
// state that fish_setup builds with the clock at the centre; the hooks go
// round their cycle as the iterations run. Compare with the frame-copy
// baseline.
#include <benchmark/benchmark.h>

#include "bench/frame_baseline.h"
#include "fish/fish.h"
#include "hooks/hooks.h"
#include "platform/headless/headless_backend.h"
#include "platform/facade/platform.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

void BM_HooksAndFishBehaviour(benchmark::State& state) {
  HeadlessBackend backend;
  Platform platform(backend, "");
  Tank t(platform);
  fish_setup(t);
  t.clock_x = 950;
  t.clock_y = 540;
  // Selectors that carry a fish on every hook.
  t.hook_1_catch = 3;
  t.hook_2_catch = 1;
  t.hook_3_catch = 3;
  t.hook_4_catch = 2;
  t.hook_5_catch = 1;
  for (auto _ : state) {
    fish_AI(t);
    move_hook(t);
    benchmark::ClobberMemory();
  }
  bench::report_vs_frame_copy(state);
}
BENCHMARK(BM_HooksAndFishBehaviour)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brinelume
