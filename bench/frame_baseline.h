// The yardstick of every benchmark: a plain copy of one 1900 x 1080 frame.
// A benchmark that calls report_vs_frame_copy(state) after its loop shows a
// counter "x_copy", its time per iteration in frame copies. The console
// prints it with an "s" after it, as it does every inverted rate; it is a
// plain ratio all the same.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/surface/surface.h"

namespace brinelume::bench {

// Seconds one frame copy takes, measured anew at each call (about 70 copies).
double frame_copy_seconds();

inline void report_vs_frame_copy(benchmark::State& state) {
  state.counters["x_copy"] =
      benchmark::Counter(frame_copy_seconds(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Times `draw` once an iteration, each time over a fresh copy of `backdrop`
// on `screen` (the copy is not timed): fills over what the call before left
// would find their own outlines and do less work than in a frame.
template <typename Draw>
void time_over_backdrop(benchmark::State& state, Surface& screen, const Surface& backdrop, Draw draw) {
  for (auto _ : state) {
    state.PauseTiming();
    screen = backdrop;
    state.ResumeTiming();
    draw();
    benchmark::DoNotOptimize(screen.pixels());
    benchmark::ClobberMemory();
  }
  report_vs_frame_copy(state);
}

}  // namespace brinelume::bench
