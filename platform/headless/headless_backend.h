// The headless backend: the tank without a display, a sound card or a
// keyboard. The screen stays an off-screen surface, time is a virtual clock
// that only waits move, input comes from a script, sound calls are recorded
// and error prompts are answered by a fixed answer.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/facade/backend.h"

namespace brinelume {

class HeadlessBackend : public Backend {
 public:
  struct Options {
    int year = 2026, month = 6, day = 15;
    double start_seconds_of_day = 10 * 3600.0;  // local time at monotonic 0
    bool date_ok = true;
    bool answer_yes = true;  // the answer to every error prompt

    static Options starting(int year, int month, int day, double seconds_of_day) {
      Options options;
      options.year = year;
      options.month = month;
      options.day = day;
      options.start_seconds_of_day = seconds_of_day;
      return options;
    }
  };

  struct SoundState {
    std::string path;
    bool open = false;
    f32 volume = 1.0f;
    bool looping = false;
    int loop_starts = 0;  // how often loop_sound started it from the beginning (for the tests)
  };

  struct Report {
    int frame = 0;  // the frame in progress: frames presented + 1
    int code = 0;
    std::string text;
    bool answer = true;
  };

  HeadlessBackend() : HeadlessBackend(Options{}) {}
  explicit HeadlessBackend(Options options);
  ~HeadlessBackend() override;

  // Input queued for the input step of frame `frame` (1 = the first frame);
  // input for frame 0 or less is waiting from the start. A key is named by
  // its key text; Shift, Ctrl, Alt and the lock keys (Shift, Shift_L,
  // Control_R, Caps_Lock, ...) give none on their own, so read_key never
  // sees them, just as on the real display.
  void queue_key(int frame, std::string text);
  void queue_mouse(int frame, f32 dx, f32 dy);

  int frames_presented() const { return frames_presented_; }
  // What the tank asked of the display, which only the tests look at.
  const Surface* screen() const { return screen_; }
  bool fullscreen() const { return fullscreen_; }
  bool cursor_hidden() const { return cursor_hidden_; }
  std::optional<SoundState> sound(int32_t handle) const;
  const std::vector<Report>& reports() const { return reports_; }

  // Backend.
  void attach_screen(const Surface& screen) override { screen_ = &screen; }
  void request_fullscreen() override { fullscreen_ = true; }
  void hide_mouse_cursor() override { cursor_hidden_ = true; }
  void show_mouse_cursor() override { cursor_hidden_ = false; }
  void present_frame() override;
  LocalTime local_time() override;
  double monotonic_seconds() override { return elapsed_; }
  void wait_until(double t) override;
  std::string read_key() override;
  bool next_mouse_event() override;
  f32 event_movement_x() override { return current_dx_; }
  f32 event_movement_y() override { return current_dy_; }
  int32_t open_sound(const std::string& path, std::string* why = nullptr) override;
  void set_sound_volume(int32_t handle, f32 volume) override;
  void loop_sound(int32_t handle) override;
  void close_sound(int32_t handle) override;
  bool ask_continue(int code, const std::string& text) override;
  [[noreturn]] void exit_program() override { throw ProgramExit{}; }

 private:
  struct Motion { f32 dx = 0, dy = 0; };
  void release_input_for(int frame);
  SoundState* open_sound_state(int32_t handle);  // nullptr unless open

  Options options_;
  double elapsed_ = 0.0;
  int frames_presented_ = 0;
  const Surface* screen_ = nullptr;
  bool fullscreen_ = false;
  bool cursor_hidden_ = false;
  std::multimap<int, std::string> scripted_keys_;
  std::multimap<int, Motion> scripted_mouse_;
  std::deque<std::string> keys_;
  std::deque<Motion> mouse_;
  f32 current_dx_ = 0, current_dy_ = 0;
  std::map<int32_t, SoundState> sounds_;
  int32_t next_sound_ = 1;
  std::vector<Report> reports_;
};

}  // namespace brinelume
