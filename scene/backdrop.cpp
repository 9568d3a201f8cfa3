// Backdrop pictures: one picture of each of the nine sets is chosen and
// loaded at start-up; every frame then draws one of them over the whole
// screen, chosen by the previous frame's time and the start-up date.
#include <array>

#include "platform/base/numeric.h"
#include "platform/base/text.h"
#include "scene/scene.h"

namespace brinelume {

namespace {

struct PictureSet {
  const char* path_before_number;  // below the asset folder
  f32 highest;                     // N: numbers run 0..N
  const char* zero_text;           // Z: the file a drawn 0 loads
  int32_t Tank::*number;
  std::string Tank::*text;
  int32_t Tank::*handle;
};

// In the order the sets draw their numbers.
const std::array<PictureSet, 9> picture_sets = {{
    {"images\\420\\420_", 50, "1", &Tank::pic_420_number, &Tank::pic_420_text, &Tank::pic_420},
    {"images\\fish\\day\\vesk_day_", 80, "59", &Tank::pic_day_number, &Tank::pic_day_text, &Tank::pic_day},
    {"images\\fish\\night\\vesk_night_", 81, "3", &Tank::pic_night_number, &Tank::pic_night_text,
     &Tank::pic_night},
    {"images\\holiday\\st_pat\\st_pat_", 11, "3", &Tank::pic_st_pat_number, &Tank::pic_st_pat_text,
     &Tank::pic_st_pat},
    {"images\\holiday\\fourth_of_july\\fourth_of_july_", 10, "3", &Tank::pic_fourth_of_july_number,
     &Tank::pic_fourth_of_july_text, &Tank::pic_fourth_of_july},
    {"images\\holiday\\halloween\\halloween_", 13, "3", &Tank::pic_halloween_number, &Tank::pic_halloween_text,
     &Tank::pic_halloween},
    {"images\\holiday\\dia_de_los_muertos\\dia_de_los_muertos_", 11, "3", &Tank::pic_dia_de_los_muertos_number,
     &Tank::pic_dia_de_los_muertos_text, &Tank::pic_dia_de_los_muertos},
    {"images\\holiday\\xmas\\xmas_", 6, "1", &Tank::pic_xmas_number, &Tank::pic_xmas_text, &Tank::pic_xmas},
    {"images\\holiday\\new_year\\new_year_", 11, "3", &Tank::pic_new_year_number, &Tank::pic_new_year_text,
     &Tank::pic_new_year},
}};

// The 420 picture loads as soon as its text is settled; the others after
// the last text, in this order (indexes into picture_sets).
constexpr std::array<size_t, 8> later_load_order = {3, 4, 5, 6, 7, 8, 1, 2};

void draw_number(Tank& t, const PictureSet& set) {
  t.*set.number = store_i32(t.platform.random_unit() * set.highest);
  std::string text = trim_trailing_spaces(trim_leading_spaces(int32_to_text(t.*set.number)));
  if (string_equal(text, "0")) text = set.zero_text;
  t.*set.text = text;
}

std::string picture_path(const Tank& t, const PictureSet& set) {
  return string_concat(string_concat(t.platform.asset_path(set.path_before_number), t.*set.text), ".jpg");
}

// The handle is kept as it comes: a failed load leaves -1, which is
// reported only in the frames that draw it.
void load_picture(Tank& t, const PictureSet& set) { t.*set.handle = t.platform.load_image(picture_path(t, set)); }

struct DatedPicture {
  const char* month_day;
  int32_t Tank::*handle;
};

// Compared in this order; the first equal date wins.
const std::array<DatedPicture, 7> dated_pictures = {{
    {"01-01", &Tank::pic_new_year},
    {"03-17", &Tank::pic_st_pat},
    {"04-20", &Tank::pic_420},
    {"07-04", &Tank::pic_fourth_of_july},
    {"10-31", &Tank::pic_halloween},
    {"11-01", &Tank::pic_dia_de_los_muertos},
    {"12-25", &Tank::pic_xmas},
}};

int16_t hour_of_time_text(const Tank& t) { return store_i16(parse_number(string_prefix(t.time_text, 2))); }

// The previous frame read a time from 16:20:00 to 16:40:59.
bool in_420_window(int16_t hour, int16_t minute) { return hour == 16 && minute > 19 && minute <= 40; }

// The picture of the start-up date; nullptr on a date without one.
int32_t Tank::*dated_picture(const Tank& t) {
  const std::string month_day = string_prefix(t.date_text, 5);
  for (const DatedPicture& dated : dated_pictures)
    if (string_equal(month_day, dated.month_day)) return dated.handle;
  return nullptr;
}

int32_t Tank::*hour_picture(int16_t hour) { return hour > 3 && hour <= 16 ? &Tank::pic_day : &Tank::pic_night; }

}  // namespace

void choose_pictures(Tank& t) {
  draw_number(t, picture_sets[0]);
  load_picture(t, picture_sets[0]);
  for (size_t index = 1; index < picture_sets.size(); ++index) draw_number(t, picture_sets[index]);
  for (size_t index : later_load_order) load_picture(t, picture_sets[index]);
}

void backdrop_step(Tank& t) {
  // time_text and minute still hold the previous frame's reading.
  t.hour24 = hour_of_time_text(t);
  if (in_420_window(t.hour24, t.minute)) {
    t.platform.draw_image(t.pic_420);
  } else {
    holiday_check(t);
  }
}

void holiday_check(Tank& t) {
  if (int32_t Tank::*dated = dated_picture(t)) {
    t.platform.draw_image(t.*dated);
    return;
  }
  screen_pic(t);
}

void screen_pic(Tank& t) {
  t.hour24 = hour_of_time_text(t);
  t.platform.draw_image(t.*hour_picture(t.hour24));
}

int32_t Tank::*next_backdrop(const Tank& t) {
  const int16_t hour = hour_of_time_text(t);
  if (in_420_window(hour, t.minute)) return &Tank::pic_420;
  if (int32_t Tank::*dated = dated_picture(t)) return dated;
  return hour_picture(hour);
}

std::string backdrop_file(const Tank& t, int32_t Tank::*handle) {
  for (const PictureSet& set : picture_sets)
    if (set.handle == handle) return picture_path(t, set);
  return {};
}

}  // namespace brinelume
