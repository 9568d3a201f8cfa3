// The clock: its drift and bounces, the 12-hour hour, and both faces drawn
// on the headless screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clock/clock.h"
#include "platform/headless/headless_backend.h"
#include "platform/decoders/picture.h"
#include "platform/facade/platform.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

struct ClockState {
  int16_t x, y, dir_x, dir_y;
  bool operator==(const ClockState&) const = default;
};

void PrintTo(const ClockState& s, std::ostream* os) {
  *os << "(" << s.x << ", " << s.y << ") dir " << s.dir_x << "/" << s.dir_y;
}

class ClockTest : public ::testing::Test {
 protected:
  ClockTest() { platform.set_screen_image(platform.create_image(1900, 1080)); }

  void place(ClockState s) {
    t.clock_x = s.x;
    t.clock_y = s.y;
    t.clock_dir_x = s.dir_x;
    t.clock_dir_y = s.dir_y;
  }
  ClockState state() const { return {t.clock_x, t.clock_y, t.clock_dir_x, t.clock_dir_y}; }

  HeadlessBackend backend;
  Platform platform{backend, ""};
  Tank t{platform};
};

// ---------------------------------------------------------------- motion

struct MoveCase {
  const char* name;
  ClockState start;
  int calls;
  ClockState end;
};

// Test listings show a case by its name.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveClockCase : public ClockTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveClockCase, EndsWhereExpected) {
  place(GetParam().start);
  for (int i = 0; i < GetParam().calls; ++i) move_clock(t);
  EXPECT_EQ(state(), GetParam().end);
}

// dir_x 1 = right, 0 = left; dir_y 1 = up, 0 = down.
INSTANTIATE_TEST_SUITE_P(
    Steps, MoveClockCase,
    ::testing::Values(
        MoveCase{"RightEdgeTurn", {1808, 500, 1, 0}, 1, {1809, 501, 0, 0}},
        MoveCase{"RightEdgeBack", {1808, 500, 1, 0}, 2, {1808, 502, 0, 0}},
        MoveCase{"TopLeftTurn", {91, 91, 0, 1}, 1, {90, 90, 1, 0}},
        MoveCase{"TopLeftBack", {91, 91, 0, 1}, 2, {91, 91, 1, 0}},
        MoveCase{"BottomTurn", {500, 988, 1, 0}, 1, {501, 989, 1, 1}},
        MoveCase{"BottomBack", {500, 988, 1, 0}, 2, {502, 988, 1, 1}},
        MoveCase{"CornerOutsideFirst", {0, 0, 1, 1}, 1, {1, -1, 1, 0}},
        MoveCase{"CornerOutsideSecond", {0, 0, 1, 1}, 2, {2, 0, 1, 0}},
        MoveCase{"CornerKeepsGoingDown", {0, 0, 1, 1}, 200, {200, 198, 1, 0}},
        MoveCase{"FarRightFirst", {1899, 500, 1, 0}, 1, {1900, 501, 0, 0}},
        MoveCase{"FarRight92", {1899, 500, 1, 0}, 92, {1809, 592, 0, 0}},
        MoveCase{"FarRight93", {1899, 500, 1, 0}, 93, {1808, 593, 0, 0}},
        MoveCase{"RightFromEven", {100, 500, 1, 0}, 1, {101, 501, 1, 0}},
        MoveCase{"RightFromOdd", {101, 501, 1, 0}, 1, {102, 502, 1, 0}},
        MoveCase{"LeftFromEven", {100, 500, 0, 1}, 1, {99, 499, 0, 1}},
        MoveCase{"LeftFromOdd", {101, 501, 0, 1}, 1, {100, 500, 0, 1}},
        MoveCase{"OtherCodesStandStill", {500, 500, 2, 3}, 5, {500, 500, 2, 3}},
        MoveCase{"StandingStillStillTurns", {1900, 50, 3, 2}, 1, {1900, 50, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Long runs: every call moves one pixel on each axis, the centre settles
// inside x 90..1809 and y 90..989, and it turns only at those extremes.
TEST_F(ClockTest, LongRunsBounceBetweenTheBounds) {
  const ClockState starts[] = {
      {950, 540, 1, 1}, {950, 540, 0, 0}, {0, 0, 1, 1}, {1899, 1079, 1, 1},
      {1899, 0, 0, 0}, {90, 989, 1, 0}, {1809, 90, 0, 1}, {5, 1000, 0, 0},
  };
  constexpr int frames = 12000;
  constexpr int settle = 2000;  // more than any start needs to come inside
  for (const ClockState& start : starts) {
    SCOPED_TRACE(::testing::PrintToString(start));
    place(start);
    std::vector<ClockState> path{state()};
    for (int i = 0; i < frames; ++i) {
      move_clock(t);
      path.push_back(state());
    }
    std::vector<int> x_peaks, y_peaks;
    for (int i = 1; i < static_cast<int>(path.size()); ++i) {
      ASSERT_EQ(std::abs(path[i].x - path[i - 1].x), 1) << "frame " << i;
      ASSERT_EQ(std::abs(path[i].y - path[i - 1].y), 1) << "frame " << i;
      if (i < settle) continue;
      ASSERT_GE(path[i].x, 90);
      ASSERT_LE(path[i].x, 1809);
      ASSERT_GE(path[i].y, 90);
      ASSERT_LE(path[i].y, 989);
      if (i + 1 >= static_cast<int>(path.size())) break;
      const int dx_in = path[i].x - path[i - 1].x, dx_out = path[i + 1].x - path[i].x;
      const int dy_in = path[i].y - path[i - 1].y, dy_out = path[i + 1].y - path[i].y;
      if (dx_in != dx_out) {
        EXPECT_EQ(path[i].x, dx_in > 0 ? 1809 : 90) << "x turn at frame " << i;
        if (dx_in > 0) x_peaks.push_back(i);
      }
      if (dy_in != dy_out) {
        EXPECT_EQ(path[i].y, dy_in > 0 ? 989 : 90) << "y turn at frame " << i;
        if (dy_in > 0) y_peaks.push_back(i);
      }
    }
    // A horizontal sweep is 1719 steps each way, a vertical one 899.
    ASSERT_GE(x_peaks.size(), 2u);
    ASSERT_GE(y_peaks.size(), 2u);
    for (size_t k = 1; k < x_peaks.size(); ++k) EXPECT_EQ(x_peaks[k] - x_peaks[k - 1], 2 * 1719);
    for (size_t k = 1; k < y_peaks.size(); ++k) EXPECT_EQ(y_peaks[k] - y_peaks[k - 1], 2 * 899);
  }
}

TEST_F(ClockTest, ConvertTo12hr) {
  const std::pair<int16_t, int16_t> cases[] = {
      {0, 12}, {1, 1}, {7, 7}, {11, 11}, {12, 12}, {13, 1}, {18, 6}, {23, 11},
  };
  for (const auto& [before, after] : cases) {
    t.clock_hour = before;
    convert_to_12hr(t);
    EXPECT_EQ(t.clock_hour, after) << "from " << before;
  }
}

// ---------------------------------------------------------------- faces

using TextLog = std::vector<std::pair<std::string, std::string>>;  // font name, text

// A font that logs what it is asked to render and gives a solid square.
class RecordingFont : public Font {
 public:
  RecordingFont(std::string name, TextLog& log, int size) : name_(std::move(name)), log_(log), size_(size) {}
  TextMask render(std::string_view text) const override {
    log_.emplace_back(name_, std::string(text));
    TextMask mask;
    mask.width = size_;
    mask.height = size_;
    mask.coverage.assign(static_cast<size_t>(size_) * size_, 255);
    return mask;
  }

 private:
  std::string name_;
  TextLog& log_;
  int size_;
};

using Face = void (*)(Tank&);

constexpr uint32_t backdrop = 0xFF203040u;
constexpr uint32_t blue = 0xFF0000FFu;
constexpr uint32_t yellow = 0xFFFFFF00u;
constexpr uint32_t day_disc = 0xFF0053FFu;
constexpr uint32_t day_text = 0xFFFFFF8Bu;
constexpr uint32_t day_word = 0xFFFF9600u;  // red 255, green 150, blue 0
constexpr uint32_t green = 0xFF00FF00u;
constexpr uint32_t mid_green = 0xFF007A00u;
constexpr uint32_t black = 0xFF000000u;

class FaceTest : public ClockTest {
 protected:
  // The start-up font: what stays selected while every handle is 0.
  explicit FaceTest(int text_size = 4) : startup_font("startup", log, text_size) {
    paint_backdrop();
    t.screen().set_font(startup_font);
    t.time_text = "13:05:09";
    t.clock_hour = 13;
    t.date_text = "06-15-2026";
    t.clock_x = 950;
    t.clock_y = 540;
  }

  // What the frame loop's backdrop picture does before every face.
  void paint_backdrop() {
    Surface& s = t.screen();
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) s.set_pixel(x, y, backdrop);
  }

  void load_recording_fonts() {
    t.font_large = platform.add_font(std::make_unique<RecordingFont>("large", log, 4));
    t.font_medium = platform.add_font(std::make_unique<RecordingFont>("medium", log, 4));
    t.font_small = platform.add_font(std::make_unique<RecordingFont>("small", log, 4));
  }

  uint32_t at(int dx, int dy) { return t.screen().pixel(t.clock_x + dx, t.clock_y + dy); }

  struct Probe {
    int dx, dy;
    uint32_t color;
  };
  void expect_probes(const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
      EXPECT_EQ(at(p.dx, p.dy), p.color) << "at (cx + " << p.dx << ", cy + " << p.dy << ")";
    }
  }

  TextLog log;
  RecordingFont startup_font;
};

TEST_F(FaceTest, DayTextsInOrderWithTheirFonts) {
  load_recording_fonts();
  clock_color_day(t);
  const TextLog expected = {{"medium", "13:05:09"}, {"large", "qelvo"}, {"small", "06-15-2026"}};
  EXPECT_EQ(log, expected);
}

TEST_F(FaceTest, NightTextsInOrderWithTheirFonts) {
  load_recording_fonts();
  clock_color_night(t);
  const TextLog expected = {{"small", "06-15-2026"}, {"medium", "13:05:09"}, {"large", "qelvo"}};
  EXPECT_EQ(log, expected);
}

// A handle of 0 or less is never selected: the text uses whatever font is in
// force, up to the one start-up left.
TEST_F(FaceTest, FailedFontsKeepTheFontSelectedBefore) {
  struct Case {
    const char* name;
    bool large, medium, small;
    TextLog day_then_night;
  };
  const Case cases[] = {
      {"none loaded", false, false, false,
       {{"startup", "13:05:09"}, {"startup", "qelvo"}, {"startup", "06-15-2026"},
        {"startup", "06-15-2026"}, {"startup", "13:05:09"}, {"startup", "qelvo"}}},
      {"large only", true, false, false,
       {{"startup", "13:05:09"}, {"large", "qelvo"}, {"large", "06-15-2026"},
        {"large", "06-15-2026"}, {"large", "13:05:09"}, {"large", "qelvo"}}},
      {"medium only", false, true, false,
       {{"medium", "13:05:09"}, {"medium", "qelvo"}, {"medium", "06-15-2026"},
        {"medium", "06-15-2026"}, {"medium", "13:05:09"}, {"medium", "qelvo"}}},
      {"small only", false, false, true,
       {{"startup", "13:05:09"}, {"startup", "qelvo"}, {"small", "06-15-2026"},
        {"small", "06-15-2026"}, {"small", "13:05:09"}, {"small", "qelvo"}}},
      {"small missing", true, true, false,
       {{"medium", "13:05:09"}, {"large", "qelvo"}, {"large", "06-15-2026"},
        {"large", "06-15-2026"}, {"medium", "13:05:09"}, {"large", "qelvo"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessBackend own_backend;
    Platform own_platform(own_backend, "");
    own_platform.set_screen_image(own_platform.create_image(400, 400));
    Tank tank(own_platform);
    TextLog own_log;
    RecordingFont startup("startup", own_log, 4);
    tank.screen().set_font(startup);
    auto add = [&](bool loaded, const char* name, int32_t failed) {
      return loaded ? own_platform.add_font(std::make_unique<RecordingFont>(name, own_log, 4)) : failed;
    };
    // Failed loads give 0; a negative handle counts as failed too.
    tank.font_large = add(c.large, "large", 0);
    tank.font_medium = add(c.medium, "medium", -1);
    tank.font_small = add(c.small, "small", 0);
    tank.time_text = "13:05:09";
    tank.clock_hour = 13;
    tank.date_text = "06-15-2026";
    tank.clock_x = 200;
    tank.clock_y = 200;
    clock_color_day(tank);
    clock_color_night(tank);
    EXPECT_EQ(own_log, c.day_then_night);
  }
}

TEST_F(FaceTest, TimeLineHourInBothForms) {
  struct Case {
    const char* time;
    int16_t hour;
    bool twelve_hour;
    const char* line;
  };
  const Case cases[] = {
      {"13:05:09", 13, true, "01:05:09"}, {"13:05:09", 13, false, "13:05:09"},
      {"00:30:00", 0, true, "12:30:00"},  {"00:30:00", 0, false, "00:30:00"},
      {"12:15:00", 12, true, "12:15:00"}, {"12:15:00", 12, false, "12:15:00"},
      {"07:59:59", 7, true, "07:59:59"},  {"23:00:01", 23, true, "11:00:01"},
  };
  for (const Case& c : cases) {
    for (Face face : {clock_color_day, clock_color_night}) {
      SCOPED_TRACE(std::string(c.time) + (c.twelve_hour ? " 12-hour" : " 24-hour"));
      log.clear();
      t.time_text = c.time;
      t.clock_hour = c.hour;
      if (c.twelve_hour) convert_to_12hr(t);
      face(t);
      ASSERT_EQ(log.size(), 3u);
      const auto& time_entry = face == clock_color_day ? log[0] : log[1];
      EXPECT_EQ(time_entry.second, c.line);
    }
  }
}

TEST_F(FaceTest, DayFaceRingsAndFills) {
  clock_color_day(t);
  std::vector<Probe> probes;
  // Each ring's and band's colour along the four axes.
  for (auto [ux, uy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    auto p = [&](int r, uint32_t c) { probes.push_back({ux * r, uy * r, c}); };
    p(123, blue), p(124, day_disc), p(125, blue), p(135, day_disc), p(140, day_disc), p(142, day_disc),
        p(145, blue), p(147, yellow), p(150, blue), p(154, backdrop), p(158, yellow), p(159, backdrop),
        p(160, yellow), p(164, backdrop), p(168, blue), p(169, backdrop), p(170, blue), p(171, backdrop);
  }
  expect_probes(probes);
  // The colours and the pen the face leaves for the next text.
  EXPECT_EQ(t.screen().foreground(), day_text);
  EXPECT_EQ(t.screen().background(), day_disc);
  EXPECT_EQ(t.screen().pen_x(), 950.0);
  EXPECT_EQ(t.screen().pen_y(), 540.0);
}

TEST_F(FaceTest, NightFaceRingsAndFills) {
  clock_color_night(t);
  std::vector<Probe> probes;
  for (auto [ux, uy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    auto p = [&](int r, uint32_t c) { probes.push_back({ux * r, uy * r, c}); };
    p(120, black), p(130, green), p(135, black), p(140, black), p(142, black), p(145, black), p(147, black),
        p(150, mid_green), p(151, backdrop), p(160, backdrop), p(170, green), p(171, backdrop);
  }
  expect_probes(probes);
  EXPECT_EQ(t.screen().foreground(), mid_green);
  EXPECT_EQ(t.screen().background(), black);
  EXPECT_EQ(t.screen().pen_x(), 950.0);
  EXPECT_EQ(t.screen().pen_y(), 540.0);
}

// Each text's top-left corner and colour: the 4 x 4 text squares land on
// the disc in the colour of their step.
TEST_F(FaceTest, TextsAtTheirCornersInTheirColours) {
  struct Case {
    const char* name;
    Face face;
    uint32_t disc, time, word, date;
  };
  for (const Case& c : {Case{"day", clock_color_day, day_disc, day_text, day_word, day_text},
                        Case{"night", clock_color_night, black, green, mid_green, green}}) {
    SCOPED_TRACE(c.name);
    paint_backdrop();
    c.face(t);
    expect_probes({{-118, 0, c.time}, {-115, 3, c.time}, {-119, 0, c.disc}, {-118, -1, c.disc},
                          {-114, 0, c.disc}, {-118, 4, c.disc},
                          {-100, -50, c.word}, {-97, -47, c.word}, {-101, -50, c.disc}, {-100, -51, c.disc},
                          {-96, -50, c.disc}, {-100, -46, c.disc},
                          {-112, 30, c.date}, {-109, 33, c.date}, {-113, 30, c.disc}, {-112, 29, c.disc},
                          {-108, 30, c.disc}, {-112, 34, c.disc}});
  }
}

// A font whose every text is a square box of the background colour alone.
class BoxFont : public Font {
 public:
  explicit BoxFont(int size) : size_(size) {}
  TextMask render(std::string_view) const override {
    return {size_, size_, std::vector<uint8_t>(static_cast<size_t>(size_) * size_, 0)};
  }

 private:
  int size_;
};

// The inner rings come after the texts, so where a ring crosses a text box
// the ring's pixels stay on top; everywhere else in the box is its plain
// background. The 50-pixel boxes reach no ring drawn before the texts.
TEST_F(FaceTest, InnerRingsLieOverTheTextBoxes) {
  struct Case {
    const char* name;
    Face face;
    uint32_t disc;
    std::vector<std::pair<int, uint32_t>> rings_after_texts;  // radius and colour
  };
  const Case cases[] = {
      {"day", clock_color_day, day_disc, {{123, blue}, {125, blue}}},
      {"night", clock_color_night, black, {{130, green}}},
  };
  constexpr int box = 50;
  const BoxFont box_font(box);
  const std::pair<int, int> corners[] = {{-118, 0}, {-100, -50}, {-112, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    paint_backdrop();
    t.screen().set_font(box_font);
    c.face(t);
    // The rings alone, drawn by the circle primitive on a blank surface.
    Surface rings(t.screen().width(), t.screen().height());
    for (const auto& [r, color] : c.rings_after_texts) rings.draw_ellipse(t.clock_x, t.clock_y, r, color);
    int ring_pixels = 0, misses = 0;
    for (const auto& [left, top] : corners) {
      for (int dy = top; dy < top + box; ++dy) {
        for (int dx = left; dx < left + box; ++dx) {
          const uint32_t ring = rings.pixel(t.clock_x + dx, t.clock_y + dy);
          ring_pixels += ring != 0;
          const uint32_t want = ring != 0 ? ring : c.disc;
          if (at(dx, dy) != want && ++misses <= 5) {
            ADD_FAILURE() << std::hex << "at (cx + " << std::dec << dx << ", cy + " << dy << ") 0x" << std::hex
                          << at(dx, dy) << ", want 0x" << want;
          }
        }
      }
    }
    EXPECT_GT(ring_pixels, 10);
    EXPECT_EQ(misses, 0);
  }
}

// Texts that draw nothing, so that only rings and fills remain.
class BareFaceTest : public FaceTest {
 protected:
  BareFaceTest() : FaceTest(0) {}
};

// The colour every pixel must have at distance d from the centre; 0 where a
// ring passes and the exact pixel depends on the circle's sampling.
uint32_t day_band(double d) {
  if (d < 122) return day_disc;
  if (d > 126 && d < 144) return day_disc;
  if (d > 146 && d < 149) return yellow;
  if ((d > 151 && d < 157) || (d > 161 && d < 167) || d > 171) return backdrop;
  return 0;
}

uint32_t night_band(double d) {
  if (d < 129 || (d > 131 && d < 149)) return black;
  if ((d > 151 && d < 169) || d > 171) return backdrop;
  return 0;
}

// Checks every pixel of the screen against its band; reports the first few
// misses only.
void expect_bands(Tank& t, uint32_t (*band)(double)) {
  const Surface& s = t.screen();
  int misses = 0;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      const uint32_t want = band(std::hypot(x - t.clock_x, y - t.clock_y));
      if (want == 0 || s.pixel(x, y) == want) continue;
      if (++misses <= 5) ADD_FAILURE() << std::hex << "pixel (" << std::dec << x << ", " << y << ") is 0x" << std::hex
                                       << s.pixel(x, y) << ", want 0x" << want;
    }
  }
  EXPECT_EQ(misses, 0);
}

TEST_F(BareFaceTest, DayFaceCentred) {
  clock_color_day(t);
  expect_bands(t, day_band);
}

TEST_F(BareFaceTest, NightFaceCentred) {
  clock_color_night(t);
  expect_bands(t, night_band);
}

// Near the top-left corner the rings are cut by the edges and the fills
// cover only the visible part of the disc, bounded by the edges and rings.
TEST_F(BareFaceTest, DayFaceAtTheCornerFillsOnlyItsVisiblePart) {
  t.clock_x = 90;
  t.clock_y = 90;
  clock_color_day(t);
  expect_bands(t, day_band);
  EXPECT_EQ(t.screen().pixel(0, 0), day_disc);  // 127 from the centre
  EXPECT_EQ(t.screen().pixel(0, 207), yellow);  // 147.7 from the centre
}

TEST_F(BareFaceTest, NightFaceAtTheCornerFillsOnlyItsVisiblePart) {
  t.clock_x = 90;
  t.clock_y = 90;
  clock_color_night(t);
  expect_bands(t, night_band);
  EXPECT_EQ(t.screen().pixel(0, 0), black);
}

// A centre just off the screen (x 1900 is reached from a start at 1899):
// the fills start outside the surface and do nothing, so only the cut rings
// show, over the untouched backdrop.
TEST_F(BareFaceTest, CentreOffScreenDrawsRingsWithoutFills) {
  struct Case {
    const char* name;
    Face face;
    std::vector<std::pair<int, uint32_t>> rings;  // radius and its last colour
  };
  const Case cases[] = {
      {"day", clock_color_day,
       {{123, blue}, {125, blue}, {140, yellow}, {145, blue}, {150, blue}, {158, yellow}, {160, yellow},
        {168, blue}, {170, blue}}},
      {"night", clock_color_night, {{130, green}, {140, mid_green}, {145, green}, {150, mid_green}, {170, green}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    paint_backdrop();
    const Surface& s = t.screen();
    t.clock_x = 1900;
    t.clock_y = 500;
    c.face(t);
    for (const auto& [r, color] : c.rings) EXPECT_EQ(s.pixel(1900 - r, 500), color) << "ring " << r;
    int misses = 0;
    for (int y = 500 - 175; y <= 500 + 175; ++y) {
      for (int x = 1900 - 175; x < 1900; ++x) {
        const double d = std::hypot(x - 1900, y - 500);
        bool near_ring = false;
        for (const auto& ring : c.rings) near_ring = near_ring || std::abs(d - ring.first) < 1.5;
        if (!near_ring && s.pixel(x, y) != backdrop) ++misses;
      }
    }
    EXPECT_EQ(misses, 0);
  }
}

// The faces with the real font at the tank's three sizes. Writes PNGs to
// $BRINELUME_CLOCK_PNG_DIR when it is set, for looking at them.
TEST_F(FaceTest, RealFontDrawsGlyphsInsideTheDisc) {
  const std::string font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  t.font_large = platform.load_font(font_path, 34);
  t.font_medium = platform.load_font(font_path, 24);
  t.font_small = platform.load_font(font_path, 18);
  if (t.font_large <= 0) GTEST_SKIP() << "no font at " << font_path;
  const char* dir = std::getenv("BRINELUME_CLOCK_PNG_DIR");
  struct Case {
    const char* name;
    Face face;
    uint32_t time, word;
  };
  for (const Case& c : {Case{"day", clock_color_day, day_text, day_word},
                        Case{"night", clock_color_night, green, mid_green}}) {
    SCOPED_TRACE(c.name);
    paint_backdrop();
    c.face(t);
    // Some glyph pixel of each text in its full colour, within its line.
    auto count = [&](int x0, int y0, int x1, int y1, uint32_t color) {
      int n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += at(x, y) == color;
      return n;
    };
    EXPECT_GT(count(-118, 0, 0, 30, c.time), 20);
    EXPECT_GT(count(-100, -50, 10, -5, c.word), 20);
    EXPECT_GT(count(-112, 30, 0, 55, c.time), 20);  // the date shares the time's colour
    if (dir) write_png(t.screen(), std::string(dir) + "/clock_" + c.name + ".png");
  }
}

}  // namespace
}  // namespace brinelume
