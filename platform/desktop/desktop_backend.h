// The core below the two desktop drivers, the X11 window (platform/x11) and
// the Windows window (platform/windows): what both do alike, written once.
//
// It keeps the keys and mouse events its driver delivers until the tank reads
// them, forwards the sound to the mixer, runs every wait on one monotonic
// clock, refreshes the display by itself about every 32 ms until the first
// frame is presented, and runs the error prompt: the question and its answer
// on standard error, and the keys that answer it (Y or Enter for Yes, N or
// Escape for No). While the prompt is up it is modal: keys go to it, and no
// key or mouse movement reaches the tank.
//
// A driver keeps only what its own system does: the window and its events,
// showing the screen, sleeping until input or a deadline, the local time,
// the cursor, the prompt's box and the fast exit.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/facade/backend.h"
#include "platform/desktop/input_queue.h"
#include "platform/sound/sound_mixer.h"

namespace brinelume {

class DesktopBackend : public Backend {
 public:
  // The answer a key text gives the error prompt: true for Yes, false for
  // No, none for a key that answers nothing.
  static std::optional<bool> prompt_answer(const std::string& key_text);

  void attach_screen(const Surface& screen) final;

  double monotonic_seconds() override;
  // Handles the driver's events until monotonic_seconds() >= t; before the
  // first frame the screen is shown again every 32 ms meanwhile.
  void wait_until(double t) final;

  std::string read_key() final { return queued_.read_key(); }
  bool next_mouse_event() final { return queued_.next_mouse_event(); }
  f32 event_movement_x() final { return queued_.movement_x(); }
  f32 event_movement_y() final { return queued_.movement_y(); }

  int32_t open_sound(const std::string& path, std::string* why = nullptr) final { return sound_.open_sound(path, why); }
  void set_sound_volume(int32_t handle, f32 volume) final { sound_.set_volume(handle, volume); }
  void loop_sound(int32_t handle) final { sound_.loop(handle); }
  void close_sound(int32_t handle) final { sound_.close(handle); }
  bool without_sound_device() const final { return sound_.device_failed(); }

  bool ask_continue(int code, const std::string& text) final;

 protected:
  // What the driver supplies.
  // Opens the window if it is not open yet.
  virtual void open_window() = 0;
  virtual bool window_open() const = 0;
  // Shows the screen surface in the window now.
  virtual void show_screen() = 0;
  // Handles every waiting event of the system; never waits.
  virtual void pump_events() = 0;
  // Sleeps until an event may be waiting or `deadline` has come, whichever
  // is first; may return earlier.
  virtual void sleep_until_input(double deadline) = 0;
  // Shows the prompt's box and returns its answer once given.
  virtual bool show_prompt(int code, const std::string& text) = 0;

  // What the driver's events deliver. A key text answers the prompt while
  // it is up, else it waits for the tank; a movement (0, 0 for a button or
  // the wheel) waits for the tank unless the prompt is up.
  void queue_key(std::string text);
  void queue_motion(MouseMotion motion);
  // Where the system reports every key press apart from the window's own
  // (raw input), the two halves of queue_key: a key pressed whichever
  // window has the focus waits for the tank, and is dropped while the prompt
  // is up; the same press given to the window only answers the prompt. So
  // a key typed into another window ends the tank but never answers its
  // prompt, and no press counts twice.
  void queue_raw_key(std::string text);
  void answer_key(const std::string& text);
  // A click on one of the prompt's buttons.
  void answer_prompt(bool yes) { answer_ = yes; }
  bool prompt_up() const { return prompt_up_; }
  const std::optional<bool>& prompt_answered() const { return answer_; }
  // For a driver whose prompt lives in its own window: handles events until
  // a key or a click has answered the prompt, then gives the answer.
  bool wait_for_answer();

  const Surface* screen_ = nullptr;
  bool presented_ = false;  // after the first present_frame only frames change the display
  SoundMixer sound_;

 private:
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double last_refresh_ = -1.0;  // monotonic time the screen was last shown before the first frame
  InputQueue queued_;
  bool prompt_up_ = false;
  std::optional<bool> answer_;
};

}  // namespace brinelume
