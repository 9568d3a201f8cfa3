// The one interface the tank's logic calls: screen and pictures, fonts and
// text colours, sound, time, random numbers, input and error reports.
//
// Platform holds what is the same for every backend (the surfaces, fonts,
// random source, frame pacing, asset paths and error handling) and passes
// the device work to its Backend.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/facade/backend.h"
#include "platform/surface/font.h"
#include "platform/base/numeric.h"
#include "platform/surface/surface.h"

namespace brinelume {

// An asset file that could not be loaded, kept for the programs that tell
// the user why their tank runs without it.
struct AssetFailure {
  enum class Kind { font, sound, picture };
  Kind kind;
  std::string path;
  std::string reason;  // empty when the loader gives none
};

class Platform {
 public:
  Platform(Backend& backend, std::string asset_dir);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Pictures. Handles above 0 name surfaces; load_image gives -1 on failure.
  int32_t create_image(int width, int height);
  void set_screen_image(int32_t handle);  // error 258 for a bad handle
  Surface& screen();
  const Surface* image(int32_t handle) const;  // nullptr for a bad handle
  // A picture larger than the screen set at its load is kept as that
  // screen shows it stretched (decode_picture's fit).
  int32_t load_image(const std::string& path);
  void draw_image(int32_t handle);  // error 258 for a bad handle
  // The handle the last draw_image was given, drawn or not (for the renderer's state).
  int32_t last_image_drawn() const { return last_image_drawn_; }

  // Display.
  void request_fullscreen();
  void hide_mouse_cursor();
  void show_mouse_cursor();
  void present_frame();

  // Fonts and text colours. load_font gives 0 on failure; set_font ignores
  // a handle that names no font, so the font selected before stays.
  int32_t load_font(const std::string& path, int pixel_size);
  // A font made elsewhere, under a handle like load_font's; no font gives 0.
  // load_font's last step, and the tests' way to give the tank a font of
  // their own.
  int32_t add_font(std::unique_ptr<Font> font);
  void set_font(int32_t handle);
  void set_color(std::optional<uint32_t> foreground, std::optional<uint32_t> background = std::nullopt);

  // Sound.
  int32_t open_sound(const std::string& path);
  void set_sound_volume(int32_t handle, f32 volume) { backend_.set_sound_volume(handle, volume); }
  void loop_sound(int32_t handle) { backend_.loop_sound(handle); }
  void close_sound(int32_t handle) { backend_.close_sound(handle); }

  // Time.
  f32 seconds_since_midnight();      // in steps of 1/18.2 s
  std::string current_time_text();   // "HH:MM:SS"
  std::string current_date_text();   // "MM-DD-YYYY"; "" and error 5 when unreadable
  void limit_frame_rate(int frames_per_second);
  void delay_seconds(double seconds);

  // Random numbers. The source itself only for the tests, which set or
  // read its state.
  RandomSource& random() { return *random_; }
  f32 random_unit() { return random_->random_unit(); }
  void seed_random(f64 seed) { random_->seed_random(seed); }
  // Tests only: every later draw and seed goes to `source`, a test's
  // scripted draws (see RandomSource::random_unit).
  void draw_from(RandomSource& source) { random_ = &source; }

  // Input.
  std::string read_key() { return backend_.read_key(); }
  bool next_mouse_event() { return backend_.next_mouse_event(); }
  f32 event_movement_x() { return backend_.event_movement_x(); }
  f32 event_movement_y() { return backend_.event_movement_y(); }

  // A path below the asset folder, written with backslashes as the tank
  // names it ("fonts\\x.ttf"), in the host's form (on Windows the folder's
  // separators too).
  std::string asset_path(std::string_view relative) const;

  // Every failed load_image, load_font and open_sound (but for the opens of
  // a backend without a sound device), in order; a file loaded more than
  // once stands here once for each failure.
  const std::vector<AssetFailure>& asset_failures() const { return asset_failures_; }

  // Shows an error report and asks whether to go on; No ends the program.
  void report(int code, const std::string& text);
  [[noreturn]] void exit_program() {
    backend_.exit_program();
    std::abort();  // a backend that returns from exit_program is broken
  }

 private:
  Backend& backend_;
  std::string asset_dir_;
  std::vector<std::unique_ptr<Surface>> images_;  // handle h is images_[h - 1]
  std::vector<std::unique_ptr<Font>> fonts_;      // handle h is fonts_[h - 1]
  std::vector<AssetFailure> asset_failures_;
  Surface* screen_ = nullptr;
  int32_t last_image_drawn_ = 0;
  // The screen and the picture drawn over it last, as of that draw.
  SurfaceMark screen_mark_;
  SurfaceMark picture_mark_;
  Surface fallback_screen_;  // drawing target before a screen is set
  RandomSource own_random_;
  RandomSource* random_ = &own_random_;
  bool pacing_started_ = false;
  double schedule_start_ = 0.0;
  int64_t frames_scheduled_ = 0;
};

}  // namespace brinelume
