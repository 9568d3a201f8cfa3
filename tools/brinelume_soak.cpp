// brinelume-soak: the whole headless tank for many frames from one start
// time, checking after every frame that what the tank keeps on screen stays
// inside its bounds (tools/soak_bounds.cpp) and that every volume asked of
// the sound stays within 0..1. Prints a summary; exit code 0 when nothing was
// found, 1 on a finding or when the tank ends before its last frame (an
// error prompt answered No, a scripted key), 2 for a command line it cannot
// use. Each asset file the tank runs without is named on standard error, once.
//
// Takes the renderer's tank options (--date, --time, --frames, --assets,
// --png, --state); the PNG and state are written after the last frame.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "platform/files/asset_folder.h"
#include "platform/files/command_line.h"
#include "platform/files/error_output.h"
#include "platform/files/system_path.h"
#include "platform/headless/headless_backend.h"
#include "platform/decoders/picture.h"
#include "platform/facade/platform.h"
#include "scene/scene.h"
#include "tank/tank.h"
#include "tools/render_options.h"
#include "tools/render_tank.h"
#include "tools/soak_bounds.h"

namespace brinelume::soak {
namespace {

// The headless backend, with every volume the tank asks for looked at
// before the backend clamps it.
class SoakBackend final : public HeadlessBackend {
 public:
  SoakBackend(Options options, std::vector<Finding>& findings) : HeadlessBackend(options), findings_(findings) {}
  void set_sound_volume(int32_t handle, f32 volume) override {
    if (!(volume >= 0.0f && volume <= 1.0f))
      findings_.push_back({frames_presented() + 1, "sound " + std::to_string(handle) + " asked for volume " +
                                                       std::to_string(volume) + ", outside 0..1"});
    HeadlessBackend::set_sound_volume(handle, volume);
  }

 private:
  std::vector<Finding>& findings_;
};

// The first findings in full; a run that goes wrong usually goes wrong in
// every frame after.
constexpr size_t findings_shown = 20;

int soak(const render::Options& options) {
  HeadlessBackend::Options clock =
      HeadlessBackend::Options::starting(options.year, options.month, options.day, options.start_seconds_of_day);
  clock.answer_yes = options.answer_yes;
  std::vector<Finding> findings;
  SoakBackend backend(clock, findings);
  for (const render::ScriptedKey& key : options.keys) backend.queue_key(key.frame, key.text);
  for (const render::ScriptedMotion& motion : options.motions) backend.queue_mouse(motion.frame, motion.dx, motion.dy);
  Platform platform(backend, options.assets);
  Tank tank(platform);
  Checker checker;
  AssetNotices notices("brinelume-soak", std::cerr);

  const auto wall_start = std::chrono::steady_clock::now();
  const render::TankRun run = render::run_tank(tank, options.frames, notices,
                                               [&](int frame) { checker.check(tank, frame, findings); });
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();

  char start[40];
  std::snprintf(start, sizeof start, "%02d-%02d-%04d %02d:%02d:%02d", options.month, options.day, options.year,
                static_cast<int>(options.start_seconds_of_day) / 3600,
                static_cast<int>(options.start_seconds_of_day) / 60 % 60,
                static_cast<int>(options.start_seconds_of_day) % 60);
  for (size_t i = 0; i < findings.size() && i < findings_shown; ++i)
    std::printf("frame %d: %s\n", findings[i].frame, findings[i].text.c_str());
  if (findings.size() > findings_shown) std::printf("... and %zu more\n", findings.size() - findings_shown);
  std::printf("soak from %s: %d frames in %.2f s (%.3f ms a frame), %zu reports, %zu findings\n", start,
              run.frames_run, wall, run.frames_run > 0 ? 1000.0 * wall / run.frames_run : 0.0,
              backend.reports().size(), findings.size());

  bool written = true;
  if (options.png && !write_png(platform.screen(), *options.png)) written = false;
  if (options.state) written = write_file(*options.state, render::run_state(tank, backend, run).dump(1) + "\n") && written;
  if (!written) std::fprintf(stderr, "brinelume-soak: cannot write an output\n");
  // Frames that never ran were never checked.
  const bool cut_short = run.answered_no || (run.ended && *run.ended < options.frames);
  if (cut_short) {
    const int last = run.ended ? *run.ended : run.frames_run;
    const char* why = run.answered_no ? "an error prompt was answered No" : "a key or a mouse movement ended it";
    if (last == 0) {
      std::fprintf(stderr, "brinelume-soak: the tank ended during start-up: %s\n", why);
    } else {
      std::fprintf(stderr, "brinelume-soak: the tank ended at frame %d of %d: %s\n", last, options.frames, why);
    }
  }
  return findings.empty() && written && !cut_short ? 0 : 1;
}

}  // namespace
}  // namespace brinelume::soak

int main(int argc, char** argv) {
  using namespace brinelume;
  open_error_output();
  try {
    const render::Options options =
        render::parse_options(command_line_arguments(argc, argv),
                              default_asset_dir(BRINELUME_INSTALLED_ASSETS, BRINELUME_ASSET_DIR));
    if (options.help) {
      std::cout << "usage: brinelume-soak [options]: the tank's options of brinelume-render\n" << render::usage_text;
      return 0;
    }
    if (options.script) throw render::UsageError("--script has no place in a soak");
    return soak::soak(options);
  } catch (const render::UsageError& error) {
    std::cerr << "brinelume-soak: " << error.what() << "\n";
    return 2;
  }
}
