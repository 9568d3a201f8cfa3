// What every backend shares: picture and font handles, frame pacing on the
// backend's monotonic clock, the time of day in 18.2 Hz ticks, the time and
// date texts, asset paths, and error reports that end the program on No.
#include "platform/facade/platform.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "platform/decoders/picture.h"
#include "platform/decoders/truetype_font.h"
#include "platform/files/system_path.h"

namespace brinelume {

Platform::Platform(Backend& backend, std::string asset_dir) : backend_(backend), asset_dir_(std::move(asset_dir)) {
  fallback_screen_.set_error_sink([this](int code, const std::string& text) { report(code, text); });
}

int32_t Platform::create_image(int width, int height) {
  try {
    images_.push_back(std::make_unique<Surface>(width, height));
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return static_cast<int32_t>(images_.size());
}

const Surface* Platform::image(int32_t handle) const {
  if (handle < 1 || static_cast<size_t>(handle) > images_.size()) return nullptr;
  return images_[static_cast<size_t>(handle) - 1].get();
}

void Platform::set_screen_image(int32_t handle) {
  if (!image(handle)) {
    report(error_invalid_handle, "Invalid handle");
    return;
  }
  screen_ = images_[static_cast<size_t>(handle) - 1].get();
  screen_->set_error_sink([this](int code, const std::string& text) { report(code, text); });
  backend_.attach_screen(*screen_);
}

Surface& Platform::screen() { return screen_ ? *screen_ : fallback_screen_; }

// A picture is only ever stretched over the screen, so one larger than the
// screen keeps just the rows and columns the screen shows: it draws the same
// pixels and weighs no more than the screen, whatever size it declares.
int32_t Platform::load_image(const std::string& path) {
  std::string why;
  std::optional<PictureFit> fit;
  if (screen_) fit = PictureFit{screen_->width(), screen_->height()};
  std::unique_ptr<Surface> picture = decode_picture(path, &why, fit);
  if (!picture) {
    asset_failures_.push_back({AssetFailure::Kind::picture, path, why});
    return -1;
  }
  images_.push_back(std::move(picture));
  return static_cast<int32_t>(images_.size());
}

void Platform::draw_image(int32_t handle) {
  last_image_drawn_ = handle;
  const Surface* picture = image(handle);
  if (!picture) {
    report(error_invalid_handle, "Invalid handle");
    return;
  }
  // A backdrop is drawn again in every frame, and a picture that is not the
  // screen never changes: where the screen showed this picture when last
  // marked, only what was drawn over it since is drawn again.
  Surface& target = screen();
  target.redraw_stretched(*picture, screen_mark_, picture_mark_);
  screen_mark_ = target.mark();
  picture_mark_ = picture->mark();
}

void Platform::request_fullscreen() { backend_.request_fullscreen(); }
void Platform::hide_mouse_cursor() { backend_.hide_mouse_cursor(); }
void Platform::show_mouse_cursor() { backend_.show_mouse_cursor(); }
void Platform::present_frame() { backend_.present_frame(); }

int32_t Platform::load_font(const std::string& path, int pixel_size) {
  std::string why;
  std::unique_ptr<Font> font = load_truetype_font(path, pixel_size, &why);
  if (!font) asset_failures_.push_back({AssetFailure::Kind::font, path, why});
  return add_font(std::move(font));
}

int32_t Platform::add_font(std::unique_ptr<Font> font) {
  if (!font) return 0;
  fonts_.push_back(std::move(font));
  return static_cast<int32_t>(fonts_.size());
}

// Without a sound device no file is at fault, and none is recorded.
int32_t Platform::open_sound(const std::string& path) {
  std::string why;
  const int32_t handle = backend_.open_sound(path, &why);
  if (handle <= 0 && !backend_.without_sound_device())
    asset_failures_.push_back({AssetFailure::Kind::sound, path, why});
  return handle;
}

void Platform::set_font(int32_t handle) {
  if (handle < 1 || static_cast<size_t>(handle) > fonts_.size()) return;
  screen().set_font(*fonts_[static_cast<size_t>(handle) - 1]);
}

void Platform::set_color(std::optional<uint32_t> foreground, std::optional<uint32_t> background) {
  if (foreground) screen().set_foreground(*foreground);
  if (background) screen().set_background(*background);
}

f32 Platform::seconds_since_midnight() {
  // The clock ticks 18.2 times a second; the tick is taken in double
  // precision and only the result is narrowed.
  const double t = backend_.local_time().seconds_of_day;
  return static_cast<f32>(std::floor(t * 18.2) / 18.2);
}

std::string Platform::current_time_text() {
  const LocalTime now = backend_.local_time();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour % 100, now.minute % 100, now.second % 100);
  return text;
}

std::string Platform::current_date_text() {
  const LocalTime now = backend_.local_time();
  if (!now.date_ok) {
    report(error_illegal_function_call, "Illegal function call");
    return {};
  }
  char text[24];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.month % 100, now.day % 100, now.year % 10000);
  return text;
}

void Platform::limit_frame_rate(int frames_per_second) {
  // A frame late by at most 32 ms keeps the schedule; a later one restarts
  // it. Lateness is taken in whole microseconds, so that a frame exactly
  // 32 ms late is not pushed over by the rounding of the clock's sums.
  constexpr long long late_limit_us = 32000;
  if (frames_per_second <= 0) return;  // no rate, no pacing
  const double now = backend_.monotonic_seconds();
  if (!pacing_started_) {
    pacing_started_ = true;
    schedule_start_ = now;
    frames_scheduled_ = 0;
    return;
  }
  ++frames_scheduled_;
  const double target = schedule_start_ + static_cast<double>(frames_scheduled_) / frames_per_second;
  if (std::llround((now - target) * 1e6) > late_limit_us) {
    schedule_start_ = now;
    frames_scheduled_ = 0;
    return;
  }
  backend_.wait_until(target);
}

void Platform::delay_seconds(double seconds) { backend_.wait_until(backend_.monotonic_seconds() + seconds); }

std::string Platform::asset_path(std::string_view relative) const { return join_path(asset_dir_, relative); }

void Platform::report(int code, const std::string& text) {
  if (!backend_.ask_continue(code, text)) exit_program();
}

}  // namespace brinelume
