// brinelume-render: the tank, or a primitive script, drawn headless on a
// virtual clock with scripted input; writes the screen as PNG and the scene
// state as JSON. Exit code 0 when done, 1 when an output cannot be written,
// 2 for a command line or script it cannot use. Each asset file the tank
// runs without is named on standard error, once.
#include <charconv>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/asset_folder.h"
#include "platform/files/command_line.h"
#include "platform/files/error_output.h"
#include "platform/files/system_path.h"
#include "platform/headless/headless_backend.h"
#include "platform/decoders/picture.h"
#include "platform/facade/platform.h"
#include "tank/tank.h"
#include "tools/render_options.h"
#include "tools/render_script.h"
#include "tools/render_tank.h"

namespace brinelume::render {
namespace {

// The shortest text that reads back as the same double.
std::string number_text(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

HeadlessBackend::Options backend_options(const Options& options) {
  HeadlessBackend::Options clock;
  clock.year = options.year;
  clock.month = options.month;
  clock.day = options.day;
  clock.start_seconds_of_day = options.start_seconds_of_day;
  clock.answer_yes = options.answer_yes;
  return clock;
}

bool write_outputs(const Options& options, const Surface& screen, const nlohmann::json& state) {
  bool ok = true;
  if (options.png && !write_png(screen, *options.png)) {
    std::cerr << "brinelume-render: cannot write " << system_form(*options.png) << "\n";
    ok = false;
  }
  // The same bytes on every system.
  if (options.state && !write_file(*options.state, state.dump(1) + "\n")) {
    std::cerr << "brinelume-render: cannot write " << system_form(*options.state) << "\n";
    ok = false;
  }
  return ok;
}

int run_script_mode(const Options& options) {
  const std::optional<std::string> text = read_file(*options.script);
  if (!text) throw UsageError("cannot open script " + system_form(*options.script));
  std::istringstream script(*text);
  HeadlessBackend backend(backend_options(options));
  Platform platform(backend, options.assets);
  try {
    run_script(platform, script, system_form(*options.script));
  } catch (const ProgramExit&) {
    // an error answered with no ends the script where it stood
  }
  const Surface& screen = platform.screen();
  std::cout << "pen " << number_text(screen.pen_x()) << " " << number_text(screen.pen_y()) << "\n";
  for (const HeadlessBackend::Report& r : backend.reports())
    std::cerr << "error " << r.code << ": " << r.text << " (answered " << (r.answer ? "yes" : "no") << ")\n";
  nlohmann::json state = {{"pen", {screen.pen_x(), screen.pen_y()}}, {"reports", reports_json(backend)}};
  return write_outputs(options, screen, state) ? 0 : 1;
}

int run_tank_mode(const Options& options) {
  HeadlessBackend backend(backend_options(options));
  for (const ScriptedKey& key : options.keys) backend.queue_key(key.frame, key.text);
  for (const ScriptedMotion& motion : options.motions) backend.queue_mouse(motion.frame, motion.dx, motion.dy);
  Platform platform(backend, options.assets);
  Tank tank(platform);
  AssetNotices notices("brinelume-render", std::cerr);
  const TankRun run = run_tank(tank, options.frames, notices);
  return write_outputs(options, platform.screen(), run_state(tank, backend, run)) ? 0 : 1;
}

}  // namespace
}  // namespace brinelume::render

int main(int argc, char** argv) {
  using namespace brinelume::render;
  brinelume::open_error_output();
  try {
    const Options options = parse_options(brinelume::command_line_arguments(argc, argv),
                                          brinelume::default_asset_dir(BRINELUME_INSTALLED_ASSETS, BRINELUME_ASSET_DIR));
    if (options.help) {
      std::cout << usage_text;
      return 0;
    }
    return options.script ? run_script_mode(options) : run_tank_mode(options);
  } catch (const ScriptError& error) {
    std::cerr << "brinelume-render: " << error.what() << "\n";
    return 2;
  } catch (const UsageError& error) {
    std::cerr << "brinelume-render: " << error.what() << "\n" << usage_text;
    return 2;
  }
}
