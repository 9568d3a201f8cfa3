// The desktop core: the input queue and the prompt's modality, the sound
// forwarding, the waits with the display's own refresh before the first
// frame, and the prompt's question and answer on standard error.
#include "platform/desktop/desktop_backend.h"

#include <algorithm>
#include <cstdio>

namespace brinelume {

namespace {

constexpr double refresh_period = 0.032;  // the display's own refresh before the first frame
constexpr double prompt_poll = 0.05;      // longest sleep while the prompt waits

}  // namespace

std::optional<bool> DesktopBackend::prompt_answer(const std::string& key_text) {
  if (key_text == "y" || key_text == "Y" || key_text == "\r" || key_text == "\n") return true;
  if (key_text == "n" || key_text == "N" || key_text == "\x1b") return false;
  return std::nullopt;
}

void DesktopBackend::attach_screen(const Surface& screen) {
  screen_ = &screen;
  open_window();
  if (!presented_) {
    show_screen();
    last_refresh_ = monotonic_seconds();
  }
}

double DesktopBackend::monotonic_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void DesktopBackend::wait_until(double t) {
  for (;;) {
    pump_events();
    const double now = monotonic_seconds();
    const bool refreshing = !presented_ && screen_ && window_open();
    if (refreshing && now - last_refresh_ >= refresh_period) {
      show_screen();
      last_refresh_ = now;
    }
    if (now >= t) return;
    sleep_until_input(refreshing ? std::min(t, last_refresh_ + refresh_period) : t);
  }
}

void DesktopBackend::queue_key(std::string text) {
  if (prompt_up_) {
    answer_key(text);
  } else {
    queue_raw_key(std::move(text));
  }
}

void DesktopBackend::queue_raw_key(std::string text) {
  if (!prompt_up_) queued_.push_key(std::move(text));
}

void DesktopBackend::answer_key(const std::string& text) {
  if (!prompt_up_) return;
  if (const std::optional<bool> answer = prompt_answer(text)) answer_ = answer;
}

void DesktopBackend::queue_motion(MouseMotion motion) {
  if (!prompt_up_) queued_.push_motion(motion);
}

bool DesktopBackend::wait_for_answer() {
  while (!answer_) {
    pump_events();
    if (!answer_) sleep_until_input(monotonic_seconds() + prompt_poll);
  }
  return *answer_;
}

bool DesktopBackend::ask_continue(int code, const std::string& text) {
  std::fprintf(stderr, "brinelume: error %d: %s. Continue? (Yes/No) ", code, text.c_str());
  std::fflush(stderr);
  prompt_up_ = true;
  answer_.reset();
  const bool answer = show_prompt(code, text);
  prompt_up_ = false;
  answer_.reset();
  std::fprintf(stderr, "%s\n", answer ? "Yes" : "No");
  return answer;
}

}  // namespace brinelume
