// The whole frame of the tank as the frame loop paints it (backdrop, plants,
// clock, fish behaviour, fish and snails, motion, scenery, hooks, presenting,
// sounds and input) over the demo assets and the headless backend, from
// several start times, and the frame's drawing parts one by one in the state
// the frame leaves; each beside the frame-copy baseline. "AfterFrames" starts
// timing after two thousand frames, when the fish have spread over and beyond
// the screen.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <tuple>

#include "bench/frame_baseline.h"
#include "clock/clock.h"
#include "fish/fish.h"
#include "platform/headless/headless_backend.h"
#include "platform/facade/platform.h"
#include "scene/scene.h"
#include "scenery/scenery.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

struct Start {
  int month, day;
  double seconds_of_day;
  int frames_before;  // frames run before timing starts
};

constexpr Start day{6, 15, 10 * 3600.0, 1};
constexpr Start night{6, 15, 22 * 3600.0 + 30 * 60.0, 1};
constexpr Start holiday{12, 25, 9 * 3600.0, 1};
constexpr Start spread{6, 15, 10 * 3600.0, 2000};

// A started tank, run for start.frames_before frames; one per start for the
// whole run, as the library calls each case more than once.
struct RunningTank {
  HeadlessBackend backend;
  Platform platform;
  Tank t;
  Surface backdrop;  // the screen right after the backdrop step of a frame
  explicit RunningTank(const Start& start)
      : backend(HeadlessBackend::Options::starting(2026, start.month, start.day, start.seconds_of_day)),
        platform(backend, BRINELUME_TEST_ASSETS),
        t(platform) {
    start_up(t);
    for (int i = 0; i < start.frames_before; ++i) run_frame(t);
    backdrop_step(t);
    backdrop = t.screen();
  }
};

RunningTank& running(const Start& start) {
  static std::map<std::tuple<int, int, double, int>, std::unique_ptr<RunningTank>> tanks;
  auto& tank = tanks[{start.month, start.day, start.seconds_of_day, start.frames_before}];
  if (!tank) tank = std::make_unique<RunningTank>(start);
  return *tank;
}

void BM_WholeFrame(benchmark::State& state, Start start) {
  RunningTank& tank = running(start);
  for (auto _ : state) {
    benchmark::DoNotOptimize(run_frame(tank.t));
    benchmark::ClobberMemory();
  }
  bench::report_vs_frame_copy(state);
}
BENCHMARK_CAPTURE(BM_WholeFrame, Day, day)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeFrame, Night, night)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeFrame, Holiday, holiday)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeFrame, AfterFrames, spread)->Unit(benchmark::kMillisecond);

// One drawing step of the frame, each time over a fresh copy (not timed) of
// the screen as the backdrop step leaves it: fills then stop where they stop
// in a frame, not at what the step drew the time before.
void BM_FramePart(benchmark::State& state, void (*part)(Tank&), Start start) {
  RunningTank& tank = running(start);
  Tank& t = tank.t;
  for (auto _ : state) {
    state.PauseTiming();
    t.screen() = tank.backdrop;
    state.ResumeTiming();
    part(t);
    benchmark::DoNotOptimize(t.screen().pixels());
    benchmark::ClobberMemory();
  }
  bench::report_vs_frame_copy(state);
}

void plants(Tank& t) {
  draw_plant(t);
  foreground(t);
}
void clock_face(Tank& t) {
  if (t.hour24 > 5 && t.hour24 <= 16) {
    clock_color_day(t);
  } else {
    clock_color_night(t);
  }
}

// A fixed count: the untimed copy dwarfs a quick step, and the library
// would otherwise run a step that draws almost nothing for a very long time.
constexpr int part_iterations = 400;
BENCHMARK_CAPTURE(BM_FramePart, Backdrop, backdrop_step, day)->Unit(benchmark::kMicrosecond)->Iterations(part_iterations);
BENCHMARK_CAPTURE(BM_FramePart, Plants, plants, day)->Unit(benchmark::kMicrosecond)->Iterations(part_iterations);
BENCHMARK_CAPTURE(BM_FramePart, ClockFace, clock_face, day)->Unit(benchmark::kMicrosecond)->Iterations(part_iterations);
BENCHMARK_CAPTURE(BM_FramePart, FishDraw, fish_draw, day)->Unit(benchmark::kMicrosecond)->Iterations(part_iterations);
BENCHMARK_CAPTURE(BM_FramePart, FishDrawAfterFrames, fish_draw, spread)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(part_iterations);
BENCHMARK_CAPTURE(BM_FramePart, BackgroundDraw, background_draw, day)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(part_iterations);

}  // namespace
}  // namespace brinelume
