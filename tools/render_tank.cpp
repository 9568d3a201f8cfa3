#include "tools/render_tank.h"

#include <charconv>
#include <string>
#include <utility>

#include "scene/scene.h"
#include "tools/state_json.h"

namespace brinelume::render {

TankRun run_tank(Tank& t, int frames, AssetNotices& notices, const std::function<void(int)>& after_frame) {
  TankRun run;
  bool started = false;
  try {
    start_up(t);
    started = true;
    notices.after_start_up(t);
    while (run.frames_run < frames) {
      ++run.frames_run;
      notices.before_frame(t, run.frames_run);
      const bool ends = run_frame(t);
      if (after_frame) after_frame(run.frames_run);
      if (ends) {
        run.ended = run.frames_run;
        exit_tank(t);
      }
    }
  } catch (const ProgramExit&) {
    // exit_program: from the exit sequence or from an answer of no.
    run.answered_no = !run.ended;
    if (!started) notices.after_start_up(t);
  }
  return run;
}

nlohmann::json backdrop_name(const Tank& t, int32_t handle) {
  if (!t.platform.image(handle)) return nullptr;  // never drawn, or a failed load
  const std::pair<int32_t, const char*> sets[] = {
      {t.pic_420, "420"},
      {t.pic_day, "day"},
      {t.pic_night, "night"},
      {t.pic_st_pat, "st_pat"},
      {t.pic_fourth_of_july, "fourth_of_july"},
      {t.pic_halloween, "halloween"},
      {t.pic_dia_de_los_muertos, "dia_de_los_muertos"},
      {t.pic_xmas, "xmas"},
      {t.pic_new_year, "new_year"},
  };
  // The first match wins if two sets share a handle; a live image outside the table gives null.
  for (const auto& [set_handle, name] : sets)
    if (set_handle == handle) return name;
  return nullptr;
}

namespace {

nlohmann::json sound_json(const HeadlessBackend& backend, int32_t handle) {
  const std::optional<HeadlessBackend::SoundState> sound = backend.sound(handle);
  if (!sound) return {{"open", false}, {"volume", nullptr}, {"looping", false}};
  // The volume as the decimal the single stands for (0.01, not 0.009999999776).
  char volume[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float,
  // which fits easily in 32 characters.
  const auto end = std::to_chars(volume, volume + sizeof volume, sound->volume).ptr;
  double shortest = 0.0;  // from_chars rounds correctly on every system; stod need not
  std::from_chars(volume, end, shortest);
  return {{"open", sound->open}, {"volume", shortest}, {"looping", sound->looping}};
}

}  // namespace

nlohmann::json reports_json(const HeadlessBackend& backend) {
  nlohmann::json reports = nlohmann::json::array();
  for (const HeadlessBackend::Report& r : backend.reports())
    reports.push_back({{"frame", r.frame}, {"code", r.code}, {"text", r.text}, {"answer", r.answer ? "yes" : "no"}});
  return reports;
}

nlohmann::json run_state(const Tank& t, const HeadlessBackend& backend, const TankRun& run) {
  nlohmann::json state = tank_state(t);
  const Surface& screen = t.platform.screen();
  state["frame"] = run.frames_run;
  // Two numbers in braces become a JSON array; the pairs below, each starting with a string,
  // become objects.
  state["pen"] = {screen.pen_x(), screen.pen_y()};
  state["backdrop"] = backdrop_name(t, t.platform.last_image_drawn());
  state["sound"] = {{"ambient", sound_json(backend, t.snd_ambient)},
                    {"large_bubble", sound_json(backend, t.snd_large_bubble)}};
  state["reports"] = reports_json(backend);
  state["ended"] = run.ended ? nlohmann::json(*run.ended) : nlohmann::json(nullptr);
  return state;
}

}  // namespace brinelume::render
