// The Windows driver over the desktop core
// (platform/desktop). A borderless window over the whole virtual screen
// that takes no input method; each monitor in it shows the whole screen
// surface stretched to that monitor by the tank's nearest rule
// (platform/surface/pixel_stretch.h). Keys and mouse movement come from
// raw input, also while another window is in front; a pointer movement
// over the window that comes with no raw motion counts too. The display is
// kept on while the tank runs. The local time comes from the system, and
// the error prompt is a message box that the core's answer keys answer.
//
// The tank's logic owns the loop: the window's messages are handled from
// present_frame, the core's waits and the prompt. Until the first
// present_frame the core has the surface shown about every 32 ms while the
// tank waits; afterwards the window changes only when a frame is presented
// (a repaint shows the last presented frame).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/motion_gate.h"
#include "platform/desktop/pointer_path.h"
#include "platform/surface/pixel_stretch.h"

namespace brinelume {

class Win32Backend : public DesktopBackend {
 public:
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  void request_fullscreen() override;
  void hide_mouse_cursor() override;
  void show_mouse_cursor() override;
  void present_frame() override;

  LocalTime local_time() override;

  [[noreturn]] void exit_program() override;

  // The window procedure's work; public for the plain function Windows calls.
  intptr_t handle_message(void* window, unsigned message, uintptr_t wparam, intptr_t lparam);
  // The prompt's message filter: true when the message, a key of the
  // thread's while the box is up, is taken.
  bool prompt_key(void* message);

 protected:
  void open_window() override { ensure_window(); }
  bool window_open() const override { return window_ != nullptr; }
  void show_screen() override { redraw(); }
  void pump_events() override;
  void sleep_until_input(double deadline) override;
  bool show_prompt(int code, const std::string& text) override;

 private:
  // One monitor of the virtual screen: where it lies in the window, and the
  // frame as it shows it.
  struct Monitor {
    long left = 0, top = 0, width = 0, height = 0;
    std::vector<uint32_t> pixels;
    PixelStretch stretch;
    bool drawn = false;  // pixels hold the frame shown last
  };
  void ensure_window();
  void cover_virtual_screen();
  void paint(void* device_context, bool from_screen);
  void redraw();
  void raw_input(intptr_t lparam);
  void raw_key(const void* keyboard);
  void pointer_at(long x, long y);
  std::string key_text(unsigned virtual_key, intptr_t lparam);

  void* window_ = nullptr;
  long window_left_ = 0, window_top_ = 0;  // the virtual screen's corner
  std::vector<Monitor> monitors_;
  bool cursor_hidden_ = false;
  bool raw_mouse_ = false;      // raw mouse input registered; else pointer steps over the window
  bool raw_keys_ = false;       // raw keyboard input registered; else the window's key messages
  bool settled_ = false;        // the window is up and has handled its first messages
  bool have_absolute_ = false;
  long absolute_x_ = 0, absolute_y_ = 0;  // the last position an absolute device reported
  PointerPath path_;  // the pointer's last position over the window (screen pixels), and its steps
  MotionGate gate_;   // motion counts once the pointer has moved over the window
};

}  // namespace brinelume
