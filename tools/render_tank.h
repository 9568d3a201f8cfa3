// The tank run headless: start-up, a number of frames on the virtual clock
// with scripted input, then the screen as PNG and the scene state as JSON.
#pragma once

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/headless/headless_backend.h"
#include "scene/asset_notices.h"
#include "tank/tank.h"
#include "tools/render_options.h"

namespace brinelume::render {

struct TankRun {
  int frames_run = 0;        // run_frame calls begun
  std::optional<int> ended;  // the frame whose end test ended the run
  bool answered_no = false;  // an error prompt answered No ended it
};

// Start-up, then up to `frames` frames; an ending frame is followed by the
// exit sequence. An answer of no ends the run where it is asked.
// `after_frame` is called with the number of each frame that has run.
TankRun run_tank(Tank& t, int frames, AssetNotices& notices, const std::function<void(int)>& after_frame = {});

// The scene's variables plus frame, pen, backdrop, sound, reports and ended.
nlohmann::json run_state(const Tank& t, const HeadlessBackend& backend, const TankRun& run);

// Every error report: frame, code, text and answer ("yes" or "no").
nlohmann::json reports_json(const HeadlessBackend& backend);

// The picture set whose handle `handle` is, or null when it names none.
nlohmann::json backdrop_name(const Tank& t, int32_t handle);

}  // namespace brinelume::render
