// The real backend: a full-screen freeglut window over OpenGL, keyboard and
// raw mouse input, SDL2_mixer sound and the system's clock.
//
// The tank's logic owns the loop: freeglut is driven one glutMainLoopEvent at
// a time from present_frame, wait_until and the error prompt. The screen
// surface is uploaded into one texture and drawn as a single quad stretched
// over the whole window, each axis on its own, nearest neighbour; where the
// GL is a software renderer, the surface is stretched by the same rule into
// an X image instead and put into the window (XImagePresent). Until the
// first present_frame the window refreshes the surface by itself about every
// 32 ms while the tank waits; afterwards it changes only when a frame is
// presented (an expose redraws the last presented frame).
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/real/error_prompt.h"
#include "platform/real/x_image_present.h"
#include "platform/sound/sound_mixer.h"
#include "platform/real/x_input.h"

namespace brinelume {

class GlutBackend : public Backend {
 public:
  // Opens the display; ends the program with a message when there is none.
  // The tank takes the automatic present. Tests may force one, which falls
  // back as the automatic one does where the display cannot take it, and may
  // have the shared-memory attach name a segment the server cannot find.
  explicit GlutBackend(PresentPath present = PresentPath::automatic, bool foreign_segment = false);
  ~GlutBackend() override;
  GlutBackend(const GlutBackend&) = delete;
  GlutBackend& operator=(const GlutBackend&) = delete;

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

  // The present the window took; automatic until there is a window.
  PresentPath present_path() const;

 private:
  struct Prompt {
    ErrorPrompt box;
    std::optional<bool> answer;
    int left = 0, top = 0, scale = 1;  // where the box lies in window pixels
  };

  void ensure_window();
  void choose_present();
  void apply_cursor();
  void pump_events();
  void sleep_until_input(double deadline);
  void draw(bool upload_screen);
  void upload(unsigned texture, const Surface& surface, int& width, int& height);
  void place_prompt();
  void queue_key(std::string text);
  void queue_motion(MouseMotion motion);

  // freeglut calls plain functions; there is one backend per process.
  static GlutBackend* instance_;
  static void on_display();
  static void on_reshape(int width, int height);
  static void on_keyboard(unsigned char key, int x, int y);
  static void on_special(int key, int x, int y);
  static void on_mouse(int button, int state, int x, int y);
  static void on_motion(int x, int y);
  static void on_close();

  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  const Surface* screen_ = nullptr;
  int window_ = 0;
  int window_width_ = 0, window_height_ = 0;
  bool cursor_hidden_ = false;
  bool presented_ = false;       // after the first present_frame only frames change the display
  double last_refresh_ = -1.0;   // monotonic time of the last refresh before that
  unsigned screen_texture_ = 0, prompt_texture_ = 0;
  int texture_width_ = 0, texture_height_ = 0;
  int prompt_texture_width_ = 0, prompt_texture_height_ = 0;
  std::unique_ptr<Prompt> prompt_;
  const PresentPath present_wanted_;
  const bool foreign_segment_;
  std::unique_ptr<XImagePresent> x_present_;  // the present without GL, where it was chosen
  std::optional<int> last_pointer_x_, last_pointer_y_;  // for motion without raw input

  XInput input_;
  InputQueue queued_;
  SoundMixer sound_;
};

}  // namespace brinelume
