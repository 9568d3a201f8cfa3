// The real backend on Windows: a borderless window over the whole primary
// display, the screen surface stretched into it by GDI without smoothing,
// keys from the window's key messages, mouse movement from raw input,
// SDL2_mixer sound (the same code as on Linux), the local time from the
// system, and the error prompt as a message box.
//
// The tank's logic owns the loop: the window's messages are handled from
// present_frame, wait_until and the prompt. Until the first present_frame
// the window refreshes the surface by itself about every 32 ms while the
// tank waits; afterwards it changes only when a frame is presented (a
// repaint shows the last presented frame).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input_queue.h"
#include "platform/sound/sound_mixer.h"

namespace brinelume {

// The key text of a key press, as the Linux backend names keys: the
// characters it types, else the X name of the key ("Left", "F5", "Prior");
// modifiers and lock keys alone give none. `characters` is what the
// keyboard layout types (UTF-16, may be empty); `virtual_key` is the
// Windows key code.
std::string windows_key_text(unsigned virtual_key, const std::wstring& characters);

class Win32Backend : public Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  void attach_screen(const Surface& screen) override;
  void request_fullscreen() override;
  void hide_mouse_cursor() override;
  void show_mouse_cursor() override;
  void present_frame() override;

  LocalTime local_time() override;
  double monotonic_seconds() override;
  void wait_until(double t) override;

  std::string read_key() override { return queued_.read_key(); }
  bool next_mouse_event() override { return queued_.next_mouse_event(); }
  f32 event_movement_x() override { return queued_.movement_x(); }
  f32 event_movement_y() override { return queued_.movement_y(); }

  int32_t open_sound(const std::string& path) override { return sound_.open_sound(path); }
  void set_sound_volume(int32_t handle, f32 volume) override { sound_.set_volume(handle, volume); }
  void loop_sound(int32_t handle) override { sound_.loop(handle); }
  void close_sound(int32_t handle) override { sound_.close(handle); }

  bool ask_continue(int code, const std::string& text) override;
  [[noreturn]] void exit_program() override;

  // The window procedure's work; public for the plain function Windows calls.
  intptr_t handle_message(void* window, unsigned message, uintptr_t wparam, intptr_t lparam);

 private:
  void ensure_window();
  void pump_messages();
  void paint(void* device_context);
  void redraw();
  void raw_input(intptr_t lparam);
  void key_down(unsigned virtual_key, intptr_t lparam);

  void* window_ = nullptr;
  const Surface* screen_ = nullptr;
  std::vector<uint32_t> shown_;  // the pixels the window shows
  int shown_width_ = 0, shown_height_ = 0;
  bool cursor_hidden_ = false;
  bool prompt_up_ = false;
  bool presented_ = false;      // after the first present_frame only frames change the display
  double last_refresh_ = -1.0;  // monotonic time of the last refresh before that
  bool raw_mouse_ = false;      // raw input registered; else pointer steps over the window
  bool have_pointer_ = false;
  long pointer_x_ = 0, pointer_y_ = 0;  // the last absolute position, in screen pixels

  int64_t counter_start_ = 0;
  double counter_period_ = 0.0;

  InputQueue queued_;
  SoundMixer sound_;
};

}  // namespace brinelume
