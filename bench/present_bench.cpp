// What presenting a finished 1900 x 1080 frame costs in the real window: the
// upload of the surface into the screen texture, the stretched quad and the
// buffer swap, beside the frame-copy baseline. It needs an X display; under
// Xvfb the GL is a software one, so this is the dearest a present gets:
//   xvfb-run -s "-screen 0 1920x1080x24" build/bench/brinelume_bench --benchmark_filter=Present
// "max_ms" is the longest single present seen, which the pacing has to absorb.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/frame_baseline.h"
#include "platform/platform.h"
#include "platform/real/glut_backend.h"

namespace brinelume {
namespace {

void BM_PresentFrame(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no X display; run it under xvfb-run");
    return;
  }
  // One window for the whole process, as freeglut allows.
  static GlutBackend backend;
  static Platform platform(backend, ".");
  static const bool ready = [] {
    platform.set_screen_image(platform.create_image(1900, 1080));
    platform.request_fullscreen();
    return true;
  }();
  benchmark::DoNotOptimize(ready);
  Surface& screen = platform.screen();
  uint32_t shade = 0;
  double longest = 0.0;
  for (auto _ : state) {
    // A frame that differs from the last, as every frame of the tank does.
    state.PauseTiming();
    screen.draw_line(0, 0, 1899, 1079, pack_color(40, 90, static_cast<int>(shade++ & 0xFF)), 0xFFFF,
                     LineBox::filled);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    platform.present_frame();
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["max_ms"] = longest * 1e3;
  bench::report_vs_frame_copy(state);
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace brinelume
