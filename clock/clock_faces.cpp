// The clock's day and night faces: each a table of circles, fills, colour
// and font steps and texts around the clock centre, drawn in table order.
#include <cstdint>
#include <span>
#include <string>

#include "clock/clock.h"
#include "platform/base/text.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

enum class FaceOp { circle, fill, colours, font, text };
enum class FaceText { time_line, word, date_line };

// One primitive of a face. Positions are offsets from the clock centre.
struct FaceStep {
  FaceOp op;
  int radius = 0;
  uint32_t color = 0;   // circle colour, fill colour or foreground
  uint32_t border = 0;  // fill border or background
  int32_t Tank::*font = nullptr;
  FaceText text = FaceText::time_line;
  int dx = 0, dy = 0;
};

constexpr FaceStep circle(int radius, uint32_t color) {
  return {.op = FaceOp::circle, .radius = radius, .color = color};
}
constexpr FaceStep fill(uint32_t color, uint32_t border) {
  return {.op = FaceOp::fill, .color = color, .border = border};
}
constexpr FaceStep colours(uint32_t foreground, uint32_t background) {
  return {.op = FaceOp::colours, .color = foreground, .border = background};
}
constexpr FaceStep font(int32_t Tank::*handle) { return {.op = FaceOp::font, .font = handle}; }
constexpr FaceStep text(FaceText which, int dx, int dy) {
  return {.op = FaceOp::text, .text = which, .dx = dx, .dy = dy};
}

constexpr uint32_t day_blue = 0xFF0000FFu;
constexpr uint32_t day_yellow = 0xFFFFFF00u;
constexpr uint32_t day_disc = 0xFF0053FFu;
constexpr uint32_t day_text = 0xFFFFFF8Bu;
const uint32_t day_word = pack_color(255, 150, 0);

constexpr uint32_t night_grey = 0xFF7F7F7Fu;
constexpr uint32_t night_dark_green = 0xFF006400u;
constexpr uint32_t night_green = 0xFF00FF00u;
constexpr uint32_t night_mid_green = 0xFF007A00u;
constexpr uint32_t night_disc = 0xFF000000u;

// The time line, the word and the date line share their places and fonts on
// both faces; only their order differs.
constexpr FaceStep time_line = text(FaceText::time_line, -118, 0);
constexpr FaceStep word = text(FaceText::word, -100, -50);
constexpr FaceStep date_line = text(FaceText::date_line, -112, 30);

// The second fill stops only at the outer ring's blue, so it also paints
// over the yellow r 140 ring.
constexpr FaceStep day_face[] = {
    circle(150, day_blue),
    fill(day_yellow, day_blue),
    circle(145, day_blue),
    circle(140, day_yellow),
    fill(day_disc, day_blue),
    colours(day_text, day_disc),
    font(&Tank::font_medium),
    time_line,
    colours(day_word, day_disc),
    font(&Tank::font_large),
    word,
    colours(day_text, day_disc),
    font(&Tank::font_small),
    date_line,
    circle(125, day_blue),
    circle(160, day_yellow),
    circle(170, day_blue),
    circle(123, day_blue),
    circle(158, day_yellow),
    circle(168, day_blue),
};

// The black fill is bounded by the grey outer ring, so it covers the dark
// green and both inner rings; the r 150 ring is then redrawn over the grey.
constexpr FaceStep night_face[] = {
    circle(150, night_grey),
    fill(night_dark_green, night_grey),
    circle(145, night_green),
    circle(140, night_mid_green),
    fill(night_disc, night_grey),
    colours(night_green, night_disc),
    font(&Tank::font_small),
    date_line,
    font(&Tank::font_medium),
    time_line,
    colours(night_mid_green, night_disc),
    font(&Tank::font_large),
    word,
    circle(130, night_green),
    circle(150, night_mid_green),
    circle(170, night_green),
};

// The hour always takes two digits ("07", "12"); minutes and seconds come
// from the time of day.
std::string clock_time_line(const Tank& t) {
  const std::string hour =
      string_suffix(string_concat("0", trim_leading_spaces(int16_to_text(t.clock_hour))), 2);
  return string_concat(hour, string_suffix(t.time_text, 6));
}

std::string face_text(const Tank& t, FaceText which) {
  switch (which) {
    case FaceText::time_line: return clock_time_line(t);
    case FaceText::word: return "qelvo";
    case FaceText::date_line: return t.date_text;
  }
  return {};
}

void draw_face(Tank& t, std::span<const FaceStep> face) {
  const double cx = t.clock_x;
  const double cy = t.clock_y;
  for (const FaceStep& step : face) {
    switch (step.op) {
      case FaceOp::circle: t.screen().draw_ellipse(cx, cy, step.radius, step.color); break;
      case FaceOp::fill: t.screen().flood_fill(cx, cy, step.color, step.border); break;
      case FaceOp::colours: t.platform.set_color(step.color, step.border); break;
      case FaceOp::font:
        // A font that failed to load is never selected: the one before stays.
        if (t.*step.font > 0) t.platform.set_font(t.*step.font);
        break;
      case FaceOp::text: t.screen().draw_text(cx + step.dx, cy + step.dy, face_text(t, step.text)); break;
    }
  }
}

}  // namespace

void clock_color_day(Tank& t) { draw_face(t, day_face); }
void clock_color_night(Tank& t) { draw_face(t, night_face); }

}  // namespace brinelume
