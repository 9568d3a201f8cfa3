// The X11 driver over the desktop core (platform/desktop): a freeglut
// window over OpenGL, full screen over every monitor, keyboard and raw
// mouse input through XInput 2, no screen blanking while the window is up,
// and the system's local time.
//
// The tank's logic owns the loop: freeglut is driven one glutMainLoopEvent at
// a time from present_frame, the core's waits and the error prompt. Each
// monitor shows the whole screen surface stretched to that monitor, each axis
// on its own, nearest neighbour: through GL as a textured quad a monitor
// (GlPresent), or, where the GL is a software renderer, stretched by the same
// rule into an X image that is put into the window (XImagePresent).
// Until the first present_frame the core has the surface shown about every
// 32 ms while the tank waits; afterwards the window changes only when a
// frame is presented (an expose, or a change of the monitors, redraws the
// last presented frame). The error prompt is a box drawn over the screen in
// the window itself, on the primary monitor.
//
// A running tank holds three X connections for its whole life: its own
// (XScreen: the monitors, the window's place, the X image present), opened
// first, so that a server that resets with its last client never loses the
// tank at start-up; freeglut's, for the window, GL and freeglut's events;
// and XInput's, whose raw events stay out of freeglut's loop.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/desktop_backend.h"
#include "platform/x11/blanking_inhibit.h"
#include "platform/x11/error_prompt.h"
#include "platform/x11/gl_present.h"
#include "platform/x11/monitor_layout.h"
#include "platform/x11/present_choice.h"
#include "platform/x11/x_image_present.h"
#include "platform/x11/x_input.h"
#include "platform/x11/x_screen.h"

namespace brinelume {

class X11Backend : public DesktopBackend {
 public:
  // Opens the display; ends the program with a message when there is none.
  // The tank takes the automatic present. Tests may force one, which falls
  // back as the automatic one does where the display cannot take it: under
  // Xvfb the GL is always a software one, so nothing else makes the window
  // take GL there.
  explicit X11Backend(PresentPath present = PresentPath::automatic);
  ~X11Backend() override;
  X11Backend(const X11Backend&) = delete;
  X11Backend& operator=(const X11Backend&) = delete;

  void request_fullscreen() override;
  void hide_mouse_cursor() override;
  void show_mouse_cursor() override;
  void present_frame() override;

  LocalTime local_time() override;

  [[noreturn]] void exit_program() override;

  // The present the window took; automatic until there is a window. For
  // the tests and the benchmark, which cannot see it from outside.
  PresentPath present_path() const;

 protected:
  void open_window() override { ensure_window(); }
  bool window_open() const override { return window_ != 0; }
  void show_screen() override { draw(true); }
  void pump_events() override;
  void sleep_until_input(double deadline) override;
  bool show_prompt(int code, const std::string& text) override;

 private:
  struct Prompt {
    ErrorPrompt box;
    BoxPlace place;  // in window pixels
  };

  void ensure_window();
  void choose_present();
  void apply_cursor();
  void draw(bool new_frame);
  void place_prompt();

  // freeglut calls plain functions; there is one backend per process.
  static X11Backend* instance_;
  static void on_display();
  static void on_reshape(int width, int height);
  static void on_keyboard(unsigned char key, int x, int y);
  static void on_special(int key, int x, int y);
  static void on_mouse(int button, int state, int x, int y);
  static void on_motion(int x, int y);
  static void on_close();

  XScreen x_screen_;  // first: its connection is the first the tank opens
  int window_ = 0;
  int window_width_ = 0, window_height_ = 0;
  FrameLayout layout_;  // as of the last draw
  bool cursor_hidden_ = false;
  std::unique_ptr<Prompt> prompt_;
  const PresentPath present_wanted_;
  std::unique_ptr<GlPresent> gl_present_;     // one of the two, once there is a window
  std::unique_ptr<XImagePresent> x_present_;
  std::optional<int> last_pointer_x_, last_pointer_y_;  // for motion without raw input

  XInput input_;
  BlankingInhibit blanking_;  // held from the window's start to the exit
};

}  // namespace brinelume
