// What a backend supplies to the platform layer: the display, the clock, the
// keyboard and mouse, sound, and the answer to an error prompt.
//
// Two kinds exist. The desktop backends stand on one core (platform/desktop:
// the input queue, SDL2_mixer sound, the waits with the display's own
// refresh before the first frame, the error prompt's question, answer and
// keys), each with a driver for its own system: the X11 one (platform/x11: a
// freeglut window over OpenGL, XInput 2 keys and raw mouse motion, the local
// time) and the Windows one (platform/windows: a GDI window, raw input, the
// local time, a message box for the prompt). The headless backend
// (platform/headless) has an off-screen surface, a virtual clock, scripted
// input and recorded sound.
// The tank's logic sees none of them; it talks to Platform.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/numeric.h"

namespace brinelume {

class Surface;

struct LocalTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  double seconds_of_day = 0.0;  // with its fraction, 0 <= s < 86400
  bool date_ok = true;          // false when the date cannot be read
};

// Thrown by a backend's exit_program where ending the process is not wanted
// (the headless backend, tests); carries nothing.
struct ProgramExit {};

class Backend {
 public:
  virtual ~Backend() = default;

  // Display. `screen` stays valid until the program ends.
  virtual void attach_screen(const Surface& screen) = 0;
  virtual void request_fullscreen() = 0;
  virtual void hide_mouse_cursor() = 0;
  virtual void show_mouse_cursor() = 0;
  virtual void present_frame() = 0;

  // Clock. Monotonic seconds pace the frames; the local time is the wall clock.
  virtual LocalTime local_time() = 0;
  virtual double monotonic_seconds() = 0;
  // Waits until monotonic_seconds() >= t, keeping the window alive meanwhile.
  virtual void wait_until(double t) = 0;

  // Input.
  virtual std::string read_key() = 0;
  virtual bool next_mouse_event() = 0;
  virtual f32 event_movement_x() = 0;
  virtual f32 event_movement_y() = 0;

  // Sound; handles above 0 name open sounds, every call on 0 or less does
  // nothing. A failed open gives 0 and, in `why` when given, its reason.
  virtual int32_t open_sound(const std::string& path, std::string* why = nullptr) = 0;
  virtual void set_sound_volume(int32_t handle, f32 volume) = 0;
  virtual void loop_sound(int32_t handle) = 0;
  virtual void close_sound(int32_t handle) = 0;
  // True once the backend has found no sound device: every open_sound then
  // gives 0 whatever the file, and the backend has said so itself.
  virtual bool without_sound_device() const { return false; }

  // Shows an error and asks whether to go on: true for Yes.
  virtual bool ask_continue(int code, const std::string& text) = 0;

  [[noreturn]] virtual void exit_program() = 0;
};

}  // namespace brinelume
