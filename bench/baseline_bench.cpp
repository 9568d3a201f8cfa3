// The baseline: one 1900 x 1080 surface copied into another, as a frame
// would be by the cheapest possible drawing step.
#include <algorithm>
#include <chrono>

#include "frame_baseline.h"
#include "platform/surface.h"

namespace brinelume::bench {
namespace {

void copy_frame(const Surface& from, Surface& to) {
  std::copy(from.pixels(), from.pixels() + from.width() * from.height(), to.pixels());
}

Surface patterned_frame() {
  Surface s(1900, 1080);
  for (int i = 0; i < 1900 * 1080; ++i) s.pixels()[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
  return s;
}

void BM_FrameCopyBaseline(benchmark::State& state) {
  const Surface from = patterned_frame();
  Surface to(1900, 1080);
  for (auto _ : state) {
    copy_frame(from, to);
    benchmark::DoNotOptimize(to.pixels());
    benchmark::ClobberMemory();
  }
  report_vs_frame_copy(state);
}
BENCHMARK(BM_FrameCopyBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

double frame_copy_seconds() {
  // A mean over a long run, as the benchmarks' own times are.
  static const double seconds = [] {
    const Surface from = patterned_frame();
    Surface to(1900, 1080);
    for (int i = 0; i < 5; ++i) copy_frame(from, to);
    constexpr int copies = 300;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < copies; ++i) {
      copy_frame(from, to);
      benchmark::DoNotOptimize(to.pixels());
      benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / copies;
  }();
  return seconds;
}

}  // namespace brinelume::bench
