// The baseline: one 1900 x 1080 surface copied into another, as a frame
// would be by the cheapest possible drawing step.
#include <algorithm>
#include <array>
#include <chrono>

#include "frame_baseline.h"
#include "platform/surface/surface.h"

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
  // Measured again beside every case, as the median of a few short batches:
  // on a shared machine the load changes within one run, and a median
  // shrugs off the batches another process slowed down.
  static const Surface from = patterned_frame();
  static Surface to(1900, 1080);
  constexpr int batches = 9, copies = 8;
  std::array<double, batches> seconds{};
  copy_frame(from, to);
  for (double& batch : seconds) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < copies; ++i) {
      copy_frame(from, to);
      benchmark::DoNotOptimize(to.pixels());
      benchmark::ClobberMemory();
    }
    batch = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / copies;
  }
  std::nth_element(seconds.begin(), seconds.begin() + batches / 2, seconds.end());
  return seconds[batches / 2];
}

}  // namespace brinelume::bench
