// The headless backend: a virtual clock that only waits move, input released
// frame by frame from a script, sound calls recorded against handles, and
// error prompts answered by one fixed answer.
//
// Sounds are decoded by the same decode_mp3_file as in the desktop
// backends, within the same limits, so a handle above 0 promises exactly the
// file that the tank would play; the samples are only counted, never kept,
// and nothing is ever heard.
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/decoders/mp3_decoder.h"

namespace brinelume {
namespace {

constexpr double seconds_per_day = 86400.0;

// The names of the keys that give no key text when pressed alone.
bool gives_no_key_text(std::string_view name) {
  static constexpr std::array<std::string_view, 23> silent = {
      "",        "Shift",   "Shift_L",   "Shift_R",   "Ctrl",       "Control",     "Control_L", "Control_R",
      "Alt",     "Alt_L",   "Alt_R",     "AltGr",     "Meta_L",     "Meta_R",      "Super_L",   "Super_R",
      "CapsLock", "NumLock", "ScrollLock", "Caps_Lock", "Shift_Lock", "Num_Lock", "Scroll_Lock"};
  return std::find(silent.begin(), silent.end(), name) != silent.end();
}

}  // namespace

HeadlessBackend::HeadlessBackend(Options options) : options_(options) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::queue_key(int frame, std::string text) {
  if (gives_no_key_text(text)) return;
  if (frame <= frames_presented_) {
    keys_.push_back(std::move(text));
    return;
  }
  scripted_keys_.emplace(frame, std::move(text));
}

void HeadlessBackend::queue_mouse(int frame, f32 dx, f32 dy) {
  if (frame <= frames_presented_) {
    mouse_.push_back({dx, dy});
    return;
  }
  scripted_mouse_.emplace(frame, Motion{dx, dy});
}

std::optional<HeadlessBackend::SoundState> HeadlessBackend::sound(int32_t handle) const {
  const auto found = sounds_.find(handle);
  if (found == sounds_.end()) return std::nullopt;
  return found->second;
}

void HeadlessBackend::present_frame() {
  ++frames_presented_;
  release_input_for(frames_presented_);
}

// Input queued for a frame becomes readable once that frame is presented,
// which is just before the frame's input step; multimap keeps queue order.
void HeadlessBackend::release_input_for(int frame) {
  const auto keys_end = scripted_keys_.upper_bound(frame);
  for (auto it = scripted_keys_.begin(); it != keys_end; ++it) keys_.push_back(std::move(it->second));
  scripted_keys_.erase(scripted_keys_.begin(), keys_end);
  const auto mouse_end = scripted_mouse_.upper_bound(frame);
  for (auto it = scripted_mouse_.begin(); it != mouse_end; ++it) mouse_.push_back(it->second);
  scripted_mouse_.erase(scripted_mouse_.begin(), mouse_end);
}

LocalTime HeadlessBackend::local_time() {
  using namespace std::chrono;
  const double total = options_.start_seconds_of_day + elapsed_;
  double whole_days = std::floor(total / seconds_per_day);
  double seconds_of_day = total - whole_days * seconds_per_day;
  if (seconds_of_day >= seconds_per_day) {  // rounding at the very end of a day
    seconds_of_day -= seconds_per_day;
    whole_days += 1.0;
  }
  if (seconds_of_day < 0.0) seconds_of_day = 0.0;

  const sys_days start_day{year{options_.year} / month{static_cast<unsigned>(options_.month)} /
                           day{static_cast<unsigned>(options_.day)}};
  const year_month_day today{start_day + days{static_cast<long>(whole_days)}};

  LocalTime now;
  now.year = static_cast<int>(today.year());
  now.month = static_cast<int>(static_cast<unsigned>(today.month()));
  now.day = static_cast<int>(static_cast<unsigned>(today.day()));
  const long whole_seconds = static_cast<long>(std::floor(seconds_of_day));
  now.hour = static_cast<int>(whole_seconds / 3600);
  now.minute = static_cast<int>(whole_seconds / 60 % 60);
  now.second = static_cast<int>(whole_seconds % 60);
  now.seconds_of_day = seconds_of_day;
  now.date_ok = options_.date_ok;
  return now;
}

void HeadlessBackend::wait_until(double t) {
  if (t > elapsed_) elapsed_ = t;
}

std::string HeadlessBackend::read_key() {
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

bool HeadlessBackend::next_mouse_event() {
  if (mouse_.empty()) {
    current_dx_ = current_dy_ = 0;
    return false;
  }
  current_dx_ = mouse_.front().dx;
  current_dy_ = mouse_.front().dy;
  mouse_.pop_front();
  return true;
}

int32_t HeadlessBackend::open_sound(const std::string& path, std::string* why) {
  FrameCounter counter;
  if (!decode_mp3_file(path, counter, why)) return 0;
  const int32_t handle = next_sound_++;
  SoundState& state = sounds_[handle];
  state.path = path;
  state.open = true;
  return handle;
}

HeadlessBackend::SoundState* HeadlessBackend::open_sound_state(int32_t handle) {
  if (handle <= 0) return nullptr;
  const auto found = sounds_.find(handle);
  if (found == sounds_.end() || !found->second.open) return nullptr;
  return &found->second;
}

void HeadlessBackend::set_sound_volume(int32_t handle, f32 volume) {
  SoundState* state = open_sound_state(handle);
  if (!state) return;
  // A gain outside 0..1 is clamped, as a mixer channel would take it.
  state->volume = std::isnan(volume) ? 0.0f : (volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume));
}

void HeadlessBackend::loop_sound(int32_t handle) {
  SoundState* state = open_sound_state(handle);
  if (!state || state->looping) return;
  state->looping = true;
  ++state->loop_starts;
}

void HeadlessBackend::close_sound(int32_t handle) {
  SoundState* state = open_sound_state(handle);
  if (!state) return;
  state->open = false;
  state->looping = false;
}

bool HeadlessBackend::ask_continue(int code, const std::string& text) {
  reports_.push_back({frames_presented_ + 1, code, text, options_.answer_yes});
  return options_.answer_yes;
}

}  // namespace brinelume
