// The X11 driver over the desktop core (platform/desktop): a
// full-screen freeglut window over OpenGL, keyboard and raw mouse input
// through XInput 2, no screen blanking while the window is up, and the
// system's local time.
//
// The tank's logic owns the loop: freeglut is driven one glutMainLoopEvent at
// a time from present_frame, the core's waits and the error prompt. The
// screen surface is uploaded into one texture and drawn as a single quad
// stretched over the whole window, each axis on its own, nearest neighbour;
// where the GL is a software renderer, the surface is stretched by the same
// rule into an X image instead and put into the window (XImagePresent).
// Until the first present_frame the core has the surface shown about every
// 32 ms while the tank waits; afterwards the window changes only when a
// frame is presented (an expose redraws the last presented frame). The
// error prompt is a box drawn over the screen in the window itself.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/desktop_backend.h"
#include "platform/x11/blanking_inhibit.h"
#include "platform/x11/error_prompt.h"
#include "platform/x11/x_image_present.h"
#include "platform/x11/x_input.h"

namespace brinelume {

class X11Backend : public DesktopBackend {
 public:
  // Opens the display; ends the program with a message when there is none.
  // The tank takes the automatic present. Tests may force one, which falls
  // back as the automatic one does where the display cannot take it, and may
  // have the shared-memory attach name a segment the server cannot find.
  explicit X11Backend(PresentPath present = PresentPath::automatic, bool foreign_segment = false);
  ~X11Backend() override;
  X11Backend(const X11Backend&) = delete;
  X11Backend& operator=(const X11Backend&) = delete;

  void request_fullscreen() override;
  void hide_mouse_cursor() override;
  void show_mouse_cursor() override;
  void present_frame() override;

  LocalTime local_time() override;

  [[noreturn]] void exit_program() override;

  // The present the window took; automatic until there is a window.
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
    int left = 0, top = 0, scale = 1;  // where the box lies in window pixels
  };

  void ensure_window();
  void choose_present();
  void apply_cursor();
  void draw(bool upload_screen);
  void upload(unsigned texture, const Surface& surface, int& width, int& height);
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

  int window_ = 0;
  int window_width_ = 0, window_height_ = 0;
  bool cursor_hidden_ = false;
  unsigned screen_texture_ = 0, prompt_texture_ = 0;
  int texture_width_ = 0, texture_height_ = 0;
  int prompt_texture_width_ = 0, prompt_texture_height_ = 0;
  std::unique_ptr<Prompt> prompt_;
  const PresentPath present_wanted_;
  const bool foreign_segment_;
  std::unique_ptr<XImagePresent> x_present_;  // the present without GL, where it was chosen
  std::optional<int> last_pointer_x_, last_pointer_y_;  // for motion without raw input

  XInput input_;
  BlankingInhibit blanking_;  // held from the window's start to the exit
};

}  // namespace brinelume
