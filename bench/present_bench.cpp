// What presenting a finished frame of the tank costs in the real window,
// through each of its presents, beside the frame-copy baseline: GL (the
// upload into the screen texture, the stretched quad and the swap, through
// the backend), and the tank's own stretch into an X image of the screen's
// size, put with MIT-SHM or with a plain XPutImage where the frame changed,
// as the backend puts each new frame (the same code, on a window of its
// own: one backend per process). The
// frames are those of a tank running over the headless backend, one after
// the other, so that each differs from the last as much as in the tank.
// It needs an X display; under Xvfb the GL is a software one:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/brinelume_bench --benchmark_filter=Present
// The time is wall time; "x_copy" is that in frame copies. "cpu_ms" is the
// CPU time of this process (all its threads), "server_ms" that of the X
// server, per present; "cpu_x_copy" is the two together in frame copies.
// "max_ms" is the longest single present seen, which the pacing has to absorb.
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <GL/glx.h>

#include "bench/frame_baseline.h"
#include "platform/headless/headless_backend.h"
#include "platform/facade/platform.h"
#include "platform/x11/x11_backend.h"
#include "platform/x11/x_image_present.h"
#include "scene/scene.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

bool have_display(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return true;
  state.SkipWithError("no X display; run it under xvfb-run");
  return false;
}

double process_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// The X server at the other end of a local connection, and its CPU time
// (user and system) from /proc; -1 where it cannot be known.
pid_t server_pid(Display* display) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (!display || getsockopt(ConnectionNumber(display), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return -1;
  return peer.pid;
}

double server_cpu_seconds(pid_t pid) {
  if (pid <= 0) return -1.0;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1.0;
  // The fields after the command's closing parenthesis; utime and stime
  // are the 12th and 13th of them.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0.0;
  for (int i = 1; i <= 13 && rest >> field; ++i) {
    if (i >= 12) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The tank's frames, one after another (the first few hundred after the
// start-up, over and over).
class TankFrames {
 public:
  TankFrames()
      : backend_(HeadlessBackend::Options::starting(2026, 6, 15, 10 * 3600.0)),
        platform_(backend_, BRINELUME_TEST_ASSETS),
        t_(platform_) {
    start_up(t_);
  }
  const Surface& next() {
    run_frame(t_);
    return t_.screen();
  }

 private:
  HeadlessBackend backend_;
  Platform platform_;
  Tank t_;
};

TankFrames& tank_frames() {
  static TankFrames frames;
  return frames;
}

// Times `present` once an iteration after an untimed change of the frame.
template <typename Change, typename Present>
void time_presents(benchmark::State& state, pid_t server, Change change, Present present) {
  double longest = 0.0;
  const double cpu_before = process_cpu_seconds();
  const double server_before = server_cpu_seconds(server);
  double untimed_cpu = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    const double pause_start = process_cpu_seconds();
    change();
    untimed_cpu += process_cpu_seconds() - pause_start;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    present();
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  const double count = static_cast<double>(state.iterations());
  const double cpu = (process_cpu_seconds() - cpu_before - untimed_cpu) / count;
  const double server_after = server_cpu_seconds(server);
  const double server_cpu = server_before >= 0.0 && server_after >= 0.0 ? (server_after - server_before) / count : 0.0;
  state.counters["max_ms"] = longest * 1e3;
  state.counters["cpu_ms"] = cpu * 1e3;
  state.counters["server_ms"] = server_cpu * 1e3;
  const double copy = bench::frame_copy_seconds();
  bench::report_vs_frame_copy(state);
  state.counters["cpu_x_copy"] = (cpu + server_cpu) / copy;
}

void BM_PresentGl(benchmark::State& state) {
  if (!have_display(state)) return;
  // One window for the whole process, as freeglut allows.
  static X11Backend backend(PresentPath::gl);
  static Platform platform(backend, ".");
  static const bool ready = [] {
    platform.set_screen_image(platform.create_image(1900, 1080));
    platform.request_fullscreen();
    return true;
  }();
  benchmark::DoNotOptimize(ready);
  if (backend.present_path() != PresentPath::gl) {
    state.SkipWithError("the window did not take the GL present");
    return;
  }
  Surface& screen = platform.screen();
  time_presents(state, server_pid(glXGetCurrentDisplay()), [&] { screen = tank_frames().next(); },
                [&] { platform.present_frame(); });
}
BENCHMARK(BM_PresentGl)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

// A plain window over the whole screen, for the X image presents.
struct ScreenWindow {
  Display* display = XOpenDisplay(nullptr);
  Window window = 0;
  int width = 0, height = 0;
  ScreenWindow() {
    if (!display) return;
    width = DisplayWidth(display, DefaultScreen(display));
    height = DisplayHeight(display, DefaultScreen(display));
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(width),
                                 static_cast<unsigned>(height), 0, 0, 0);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    XEvent event;
    do XNextEvent(display, &event);
    while (event.type != MapNotify);
  }
  ~ScreenWindow() {
    if (display) XCloseDisplay(display);
  }
};

void BM_PresentXImage(benchmark::State& state, bool shared_memory) {
  if (!have_display(state)) return;
  ScreenWindow screen_window;
  if (!screen_window.window) {
    state.SkipWithError("no window");
    return;
  }
  std::unique_ptr<XImagePresent> present =
      XImagePresent::open(screen_window.display, screen_window.window, shared_memory);
  if (!present || present->shared_memory() != shared_memory) {
    state.SkipWithError("the display does not take this present");
    return;
  }
  const Surface* frame = nullptr;
  const PixelRect whole{0, 0, screen_window.width, screen_window.height};
  present->stretch(tank_frames().next(), screen_window.width, screen_window.height, {&whole, 1});
  present->show();
  time_presents(state, server_pid(screen_window.display), [&] { frame = &tank_frames().next(); },
                [&] {
                  present->stretch(*frame, screen_window.width, screen_window.height, {&whole, 1});
                  present->show_changes();
                });
  XSync(screen_window.display, False);
}
BENCHMARK_CAPTURE(BM_PresentXImage, SharedMemory, true)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();
BENCHMARK_CAPTURE(BM_PresentXImage, PutImage, false)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

}  // namespace
}  // namespace brinelume
