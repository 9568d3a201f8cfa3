// The error prompt's box: laid out from the built-in font's text sizes and
// painted with the surface primitives; the buttons answer clicks.
#include "platform/x11/error_prompt.h"

#include <algorithm>

#include "platform/surface/font.h"

namespace brinelume {

namespace {

constexpr uint32_t panel_color = 0xFF1C2A3Au;
constexpr uint32_t frame_color = 0xFFE8E8E8u;
constexpr uint32_t text_color = 0xFFFFFFFFu;
constexpr uint32_t button_color = 0xFF35506Au;
constexpr int margin = 16;
constexpr int line_gap = 8;
constexpr int button_padding = 10;

struct Measure {
  int width = 0, height = 0;
};

Measure measure(std::string_view text) {
  const TextMask mask = builtin_font().render(text);
  return {mask.width, mask.height};
}

}  // namespace

ErrorPrompt::ErrorPrompt(int code, const std::string& text) {
  const std::string title = std::string("Error ").append(std::to_string(code));
  const std::string question = "Continue?";
  const Measure title_size = measure(title), text_size = measure(text), question_size = measure(question);
  const Measure yes_size = measure("Yes"), no_size = measure("No");

  const int button_width = std::max({yes_size.width, no_size.width, 40}) + 2 * button_padding;
  const int button_height = std::max(yes_size.height, no_size.height) + button_padding;
  const int width = std::max({title_size.width, text_size.width, question_size.width, 2 * button_width + margin, 280}) +
                    2 * margin;
  const int buttons_top = margin + title_size.height + line_gap + text_size.height + 2 * line_gap +
                          question_size.height + 2 * line_gap;
  const int height = buttons_top + button_height + margin;

  image_ = Surface(width, height);
  image_.draw_line(0, 0, width - 1, height - 1, panel_color, 0xFFFF, LineBox::filled);
  image_.draw_line(0, 0, width - 1, height - 1, frame_color, 0xFFFF, LineBox::outline);
  image_.draw_line(2, 2, width - 3, height - 3, frame_color, 0xFFFF, LineBox::outline);
  image_.set_foreground(text_color);
  image_.set_background(panel_color);
  int y = margin;
  image_.draw_text(margin, y, title);
  y += title_size.height + line_gap;
  image_.draw_text(margin, y, text);
  y += text_size.height + 2 * line_gap;
  image_.draw_text(margin, y, question);

  const int yes_left = width / 2 - margin / 2 - button_width;
  const int no_left = width / 2 + margin / 2;
  yes_ = Box{yes_left, buttons_top, yes_left + button_width - 1, buttons_top + button_height - 1};
  no_ = Box{no_left, buttons_top, no_left + button_width - 1, buttons_top + button_height - 1};
  draw_button(yes_, "Yes");
  draw_button(no_, "No");
}

void ErrorPrompt::draw_button(const Box& box, const std::string& label) {
  image_.draw_line(box.left, box.top, box.right, box.bottom, button_color, 0xFFFF, LineBox::filled);
  image_.draw_line(box.left, box.top, box.right, box.bottom, frame_color, 0xFFFF, LineBox::outline);
  const Measure size = measure(label);
  image_.set_background(button_color);
  image_.draw_text(box.left + (box.right - box.left + 1 - size.width) / 2,
                   box.top + (box.bottom - box.top + 1 - size.height) / 2, label);
  image_.set_background(panel_color);
}

std::optional<bool> ErrorPrompt::click(int x, int y) const {
  if (yes_.contains(x, y)) return true;
  if (no_.contains(x, y)) return false;
  return std::nullopt;
}

}  // namespace brinelume
