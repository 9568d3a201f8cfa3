// fish_draw over the start state that fish_setup builds (18 snails and 193
// fish, about 7,000 primitives), on the full 1900 x 1080 screen; compare with
// the frame-copy baseline.
#include <benchmark/benchmark.h>

#include "bench/frame_baseline.h"
#include "fish/fish.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

void BM_FishDraw(benchmark::State& state) {
  HeadlessBackend backend;
  Platform platform(backend, "");
  platform.set_screen_image(platform.create_image(1900, 1080));
  Tank t(platform);
  fish_setup(t);
  // Each frame draws over a fresh backdrop: over the creatures of the frame
  // before, the fills would stop at old outlines and do less work.
  for (int i = 0; i < 1900 * 1080; ++i) t.screen().pixels()[i] = 0xFF204060u;
  const Surface backdrop = t.screen();
  for (auto _ : state) {
    state.PauseTiming();
    t.screen() = backdrop;
    state.ResumeTiming();
    fish_draw(t);
    benchmark::DoNotOptimize(t.screen().pixels());
    benchmark::ClobberMemory();
  }
  bench::report_vs_frame_copy(state);
}
BENCHMARK(BM_FishDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brinelume
