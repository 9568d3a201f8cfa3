// Platform over the headless backend: frame pacing, the time and date texts,
// the 18.2 Hz time of day, pictures and their error, error answers, fonts and
// failed sounds.
#include "platform/facade/platform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "picture_files.h"
#include "platform/headless/headless_backend.h"
#include "platform/base/numeric.h"

namespace brinelume {
namespace {

namespace fs = std::filesystem;

// Drives Platform through a headless backend whose clock the tests move by waiting, so pacing,
// clock texts and ticks can be checked against exact times. Backend options set the starting date
// and time, whether the date can be read and how error prompts are answered. Errors arrive as
// recorded reports; a yes lets the call return, a no throws ProgramExit. Drawing and font tests
// first create an image and make it the screen, then compare its pixels, pen or selected font.
TEST(FramePacing, FrameKStartsFiveSecondsPlusKMinusOneSixtieths) {
  HeadlessBackend backend;
  Platform p(backend, "");
  p.delay_seconds(5);
  for (int k = 1; k <= 600; ++k) {
    p.limit_frame_rate(60);
    ASSERT_NEAR(backend.monotonic_seconds(), 5.0 + (k - 1) / 60.0, 1e-9) << "frame " << k;
    p.present_frame();
  }
  // Frame 601 starts exactly ten seconds after the pause: 15 s in.
  p.limit_frame_rate(60);
  EXPECT_NEAR(backend.monotonic_seconds(), 15.0, 1e-9);
}

TEST(FramePacing, FirstCallReturnsAtOnce) {
  HeadlessBackend backend;
  Platform p(backend, "");
  // The clock is moved off zero first, so a schedule counted from time 0 instead of from the first
  // call would show.
  backend.wait_until(3.25);
  p.limit_frame_rate(60);
  EXPECT_EQ(backend.monotonic_seconds(), 3.25);
}

TEST(FramePacing, FasterRateShorterPeriod) {
  HeadlessBackend backend;
  Platform p(backend, "");
  // The first call only starts the schedule; the second waits one period, 1/50 = 0.02 s.
  p.limit_frame_rate(50);
  p.limit_frame_rate(50);
  EXPECT_NEAR(backend.monotonic_seconds(), 0.02, 1e-12);
}

// Frame 2 comes `late` seconds after its slot (1/60). If the schedule is
// kept, frame 3 is already due (2/60 < 1/60 + late) and starts at once; if it
// restarted, frame 3 waits one period after frame 2.
struct LateCase {
  // Seconds after the slot of frame 2, not after its predecessor.
  double late;
  bool keeps_schedule;
};

class LateFrame : public testing::TestWithParam<LateCase> {};

TEST_P(LateFrame, KeepsOrRestartsTheSchedule) {
  const LateCase c = GetParam();
  HeadlessBackend backend;
  Platform p(backend, "");
  p.limit_frame_rate(60);
  const double frame_2_start = 1.0 / 60 + c.late;
  backend.wait_until(frame_2_start);
  p.limit_frame_rate(60);
  // A late frame never waits, whichever way the schedule goes on; the difference first shows at
  // frame 3.
  EXPECT_EQ(backend.monotonic_seconds(), frame_2_start);
  p.limit_frame_rate(60);
  // The max covers small delays: 0.010 late puts frame 2 at 0.0267, before the slot at 0.0333, so
  // frame 3 still waits for it. At 0.0319 late frame 2 starts at 0.0486, and frame 3 follows at
  // once.
  const double frame_3_start = c.keeps_schedule ? std::max(frame_2_start, 2.0 / 60) : frame_2_start + 1.0 / 60;
  EXPECT_NEAR(backend.monotonic_seconds(), frame_3_start, 1e-12);
  // And frame 4 keeps to whichever schedule is in force.
  p.limit_frame_rate(60);
  // Even the latest kept case, 0.032, starts frame 2 at 0.0487, before the slot at 0.05. Frame 4
  // therefore waits in each kept case, and the lost time is made up.
  const double frame_4_start = c.keeps_schedule ? 3.0 / 60 : frame_2_start + 2.0 / 60;
  EXPECT_NEAR(backend.monotonic_seconds(), frame_4_start, 1e-12);
}

// The limit is inclusive: 0.032 keeps the schedule and 0.0321 restarts it.
INSTANTIATE_TEST_SUITE_P(Lateness, LateFrame,
                         testing::Values(LateCase{0.0, true}, LateCase{0.010, true}, LateCase{0.0319, true},
                                         LateCase{0.032, true}, LateCase{0.0321, false}, LateCase{0.033, false},
                                         LateCase{0.5, false}));

TEST(FramePacing, ExactlyThirtyTwoMillisecondsLateAfterALongPause) {
  // Here the clock's sums round so that the lateness comes out a hair above
  // 0.032 in double precision; it is still a frame 32 ms late.
  HeadlessBackend backend;
  Platform p(backend, "");
  p.delay_seconds(100);
  // The first call returns at once, so seven calls end at 100 + 6/60 and the next slot is 100 +
  // 7/60, the one that is then missed by 32 ms.
  for (int k = 1; k <= 7; ++k) p.limit_frame_rate(60);
  const double late_start = 100.0 + (7.0 / 60 + 0.032);
  backend.wait_until(late_start);
  p.limit_frame_rate(60);
  p.limit_frame_rate(60);  // due at 100 + 8/60, already past: starts at once
  // Had the schedule restarted, the second call would have waited another 1/60 s and the clock
  // would stand later than this.
  EXPECT_EQ(backend.monotonic_seconds(), late_start);
}

TEST(FramePacing, NoRateNoWait) {
  HeadlessBackend backend;
  Platform p(backend, "");
  // A rate of zero or less must return before a period is worked out from it, since 1/0 would give
  // no usable wait.
  p.limit_frame_rate(0);
  p.limit_frame_rate(0);
  p.limit_frame_rate(-60);
  EXPECT_EQ(backend.monotonic_seconds(), 0.0);
}

struct TimeCase {
  const char* name;
  int year, month, day;
  // Start is in seconds since midnight, with fractions allowed; delay is the pause in seconds
  // before the texts are read.
  double start, delay;
  const char* time_text;
  const char* date_text;
};

// Test listings show a case by its name.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TimeTexts : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeTexts, ReadTheClockAfterTheDelay) {
  const TimeCase& c = GetParam();
  HeadlessBackend backend(HeadlessBackend::Options::starting(c.year, c.month, c.day, c.start));
  Platform p(backend, "");
  // The pause moves the calendar clock as well as the monotonic one. For past_midnight, 86398 + 5
  // = 86403, which is 3 s into the next day, so day, month and year all roll over.
  p.delay_seconds(c.delay);
  EXPECT_EQ(p.current_time_text(), c.time_text);
  EXPECT_EQ(p.current_date_text(), c.date_text);
  EXPECT_TRUE(backend.reports().empty());
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores. Fractions are cut, not rounded: 3723.999 s reads 01:02:03. The year 999 is padded
// to four digits.
INSTANTIATE_TEST_SUITE_P(
    Clock, TimeTexts,
    testing::Values(TimeCase{"morning", 2026, 6, 15, 10 * 3600.0, 0, "10:00:00", "06-15-2026"},
                    TimeCase{"after_pause", 2026, 6, 15, 10 * 3600.0, 5, "10:00:05", "06-15-2026"},
                    TimeCase{"fraction_kept_out", 2026, 1, 2, 3723.999, 0, "01:02:03", "01-02-2026"},
                    TimeCase{"afternoon", 2026, 3, 17, 16 * 3600.0 + 20 * 60, 59.5, "16:20:59", "03-17-2026"},
                    TimeCase{"past_midnight", 2026, 12, 31, 86398.0, 5, "00:00:03", "01-01-2027"},
                    TimeCase{"leap_day", 2028, 2, 28, 86399.5, 1, "00:00:00", "02-29-2028"},
                    TimeCase{"early_year", 999, 7, 4, 0, 0, "00:00:00", "07-04-0999"}),
    [](const testing::TestParamInfo<TimeCase>& info) { return info.param.name; });

TEST(TimeTexts, ARunPastMidnightAdvancesByFrames) {
  // 23:59:59 at the start; after the 5 s pause and 60 frames it is 00:00:05.
  HeadlessBackend backend(HeadlessBackend::Options::starting(2026, 10, 31, 86399.0));
  Platform p(backend, "");
  p.delay_seconds(5);
  EXPECT_EQ(p.current_time_text(), "00:00:04");
  EXPECT_EQ(p.current_date_text(), "11-01-2026");
  // 61 calls make 60 periods, because the first one returns at once; that is the one second from
  // 00:00:04 to 00:00:05.
  for (int k = 1; k <= 61; ++k) p.limit_frame_rate(60);
  EXPECT_EQ(p.current_time_text(), "00:00:05");
}

TEST(TimeTexts, UnreadableDateGivesEmptyTextAndError5) {
  // Runs both answers: yes must yield an empty text, no must leave the call by an exception.
  // Either way one report is recorded.
  for (bool answer : {true, false}) {
    HeadlessBackend::Options options;
    options.date_ok = false;
    options.answer_yes = answer;
    HeadlessBackend backend(options);
    Platform p(backend, "");
    std::string date = "unchanged";
    if (answer) {
      date = p.current_date_text();
      EXPECT_EQ(date, "");
    } else {
      EXPECT_THROW(date = p.current_date_text(), ProgramExit);
      // The exception left before the assignment, so the old text is still there.
      EXPECT_EQ(date, "unchanged");
    }
    ASSERT_EQ(backend.reports().size(), 1u);
    EXPECT_EQ(backend.reports()[0].code, 5);
    EXPECT_EQ(backend.reports()[0].text, "Illegal function call");
    EXPECT_EQ(backend.reports()[0].answer, answer);
    EXPECT_EQ(p.current_time_text(), "10:00:00");  // the time still reads
  }
}

// Expected values: floor(t * 18.2) / 18.2 worked out separately in double
// precision and narrowed to single.
struct TickCase {
  double seconds_of_day;
  f32 want;
};

class TimeOfDayTicks : public testing::TestWithParam<TickCase> {};

TEST_P(TimeOfDayTicks, StepsOf18Point2PerSecond) {
  const TickCase c = GetParam();
  HeadlessBackend backend(HeadlessBackend::Options::starting(2026, 6, 15, c.seconds_of_day));
  Platform p(backend, "");
  // Time is cut down to whole ticks: 1.0 * 18.2 = 18.2 gives tick 18, and 18 / 18.2 = 0.98901. The
  // comparison is exact, so the product has to be formed in double precision and narrowed only at
  // the end.
  EXPECT_EQ(p.seconds_since_midnight(), c.want) << std::hexfloat << c.seconds_of_day;
}

// The pairs sit on both sides of a tick edge, one double apart. Just under 5/18.2 the answer is
// still 4/18.2 = 0.21978; at the next double it is 0.27473.
INSTANTIATE_TEST_SUITE_P(Boundaries, TimeOfDayTicks,
                         testing::Values(TickCase{0.0, 0.0f}, TickCase{0.05, 0.0f},
                                         // the double nearest 1/18.2 times 18.2 rounds below 1: still tick 0
                                         TickCase{0.054945054945054944, 0.0f},
                                         TickCase{0.05494505494505495, 0.05494505539536476f},
                                         TickCase{0.2747252747252747, 0.21978022158145905f},
                                         TickCase{0.27472527472527475, 0.2747252881526947f},
                                         TickCase{1.0, 0.9890109896659851f},
                                         TickCase{35999.99999999999, 35999.9453125f}, TickCase{36000.0, 36000.0f},
                                         TickCase{86399.99, 86399.9453125f}));

TEST(TimeOfDayTicks, HoldsStillWithinATick) {
  // 36000 * 18.2 = 655200 is a whole number, so the clock starts exactly on a tick. After 0.05 s
  // it is 0.91 of a tick further, and after 0.06 s it is 1.09.
  HeadlessBackend backend(HeadlessBackend::Options::starting(2026, 6, 15, 36000.0));
  Platform p(backend, "");
  const f32 first = p.seconds_since_midnight();
  p.delay_seconds(0.05);  // less than one tick (0.0549 s)
  EXPECT_EQ(p.seconds_since_midnight(), first);
  p.delay_seconds(0.01);
  EXPECT_GT(p.seconds_since_midnight(), first);
}

class Pictures : public testing::Test {
 protected:
  // The screen must be chosen before a test touches p_.screen(); 8 by 4 gives the 32 pixels that
  // are compared later.
  Pictures() : p_(backend_, "") {
    screen_ = p_.create_image(8, 4);
    p_.set_screen_image(screen_);
  }

  // Must stay declared before p_, which is built from it: members are constructed in declaration
  // order and destroyed in reverse.
  HeadlessBackend backend_;
  Platform p_;
  int32_t screen_ = 0;
};

TEST_F(Pictures, BadHandleDrawsNothingLeavesThePenAndReports258) {
  p_.screen().set_pixel(3, 2, 0xFF123456u);
  p_.screen().set_pen(1.5, 2.25);
  const std::vector<uint32_t> before(p_.screen().pixels(), p_.screen().pixels() + 32);
  // A failed load answers -1 and reports nothing by itself; the three reports counted below all
  // come from the draws.
  const int32_t missing = p_.load_image("/nonexistent/brinelume/picture.jpg");
  EXPECT_EQ(missing, -1);
  for (int32_t bad : {missing, 0, 99}) {
    p_.draw_image(bad);
    // The handle is remembered even when the draw fails.
    EXPECT_EQ(p_.last_image_drawn(), bad);
  }
  EXPECT_EQ(std::vector<uint32_t>(p_.screen().pixels(), p_.screen().pixels() + 32), before);
  EXPECT_EQ(p_.screen().pen_x(), 1.5);
  EXPECT_EQ(p_.screen().pen_y(), 2.25);
  ASSERT_EQ(backend_.reports().size(), 3u);
  for (const HeadlessBackend::Report& r : backend_.reports()) {
    EXPECT_EQ(r.code, 258);
    EXPECT_EQ(r.text, "Invalid handle");
  }
}

// Kept at the screen's size, a picture larger than the screen draws what it
// would have drawn whole.
TEST_F(Pictures, PictureLargerThanTheScreenDrawsAsIfWhole) {
  Surface painted(45, 17);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 45; ++x) painted.set_pixel(x, y, pack_color(x * 5, y * 15, (x ^ y) * 4));
  const std::string bytes = test::jpeg_bytes(painted);
  const std::string path = testing::TempDir() + "brinelume_large_picture.jpg";
  std::ofstream(path, std::ios::binary) << bytes;
  const int32_t picture = p_.load_image(path);
  std::remove(path.c_str());
  ASSERT_GT(picture, 0);
  EXPECT_EQ(p_.image(picture)->width(), 8);
  EXPECT_EQ(p_.image(picture)->height(), 4);
  p_.draw_image(picture);
  Surface expected(8, 4);
  expected.draw_stretched(*test::reference_jpeg_decode(bytes));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(p_.screen().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

TEST_F(Pictures, GoodHandleCoversTheScreenAndMovesThePen) {
  const int32_t picture = p_.create_image(2, 1);
  // image() hands out a pointer to const, so the cast is what lets the test paint the picture.
  Surface& source = const_cast<Surface&>(*p_.image(picture));
  source.set_pixel(0, 0, 0xFF0000FFu);
  source.set_pixel(1, 0, 0xFFFF0000u);
  p_.draw_image(picture);
  EXPECT_TRUE(backend_.reports().empty());
  EXPECT_EQ(p_.screen().pixel(0, 0), 0xFF0000FFu);
  // The 2 by 1 picture is stretched over 8 by 4: columns 0 to 3 show its left pixel and 4 to 7 its
  // right one. The pen ends at the screen's width and height.
  EXPECT_EQ(p_.screen().pixel(3, 3), 0xFF0000FFu);
  EXPECT_EQ(p_.screen().pixel(4, 0), 0xFFFF0000u);
  EXPECT_EQ(p_.screen().pixel(7, 3), 0xFFFF0000u);
  EXPECT_EQ(p_.screen().pen_x(), 8.0);
  EXPECT_EQ(p_.screen().pen_y(), 4.0);
}

// Each picture of its own colour, drawn in turns, with the screen switched
// and drawn onto itself between: every draw shows what it names.
TEST_F(Pictures, RepeatedDrawsShowEachPictureAsDrawn) {
  auto solid = [&](int w, int h, uint32_t color) {
    const int32_t handle = p_.create_image(w, h);
    Surface& source = const_cast<Surface&>(*p_.image(handle));
    // Adding x gives each column its own shade, so a wrong horizontal stretch shows as well as a
    // wrong picture.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) source.set_pixel(x, y, color + static_cast<uint32_t>(x));
    return handle;
  };
  const int32_t a = solid(4, 2, 0xFF000010u);
  const int32_t b = solid(2, 4, 0xFF000020u);
  const int32_t other_screen = solid(4, 4, 0xFF000030u);
  auto expect_screen = [&](int32_t handle, const char* step) {
    const Surface& screen = p_.screen();
    const Surface& picture = *p_.image(handle);
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x)
        ASSERT_EQ(screen.pixel(x, y), picture.pixel(x * picture.width() / screen.width(),
                                                     y * picture.height() / screen.height()))
            << step << " at " << x << "," << y;
    EXPECT_EQ(screen.pen_x(), screen.width());
    EXPECT_EQ(screen.pen_y(), screen.height());
  };
  // The order covers a change of picture, a return to an earlier one and the same picture twice
  // running.
  for (int32_t handle : {a, b, a, a, b}) {
    // Spoils one pixel and the pen, so a draw that was skipped as already done would be noticed.
    p_.screen().set_pixel(0, 0, 0xFF999999u);
    p_.screen().set_pen(1, 1);
    p_.draw_image(handle);
    expect_screen(handle, "turns");
  }
  // On another screen, a picture drawn before is stretched to the new size.
  p_.set_screen_image(other_screen);
  p_.draw_image(a);
  expect_screen(a, "other screen");
  // The old screen, drawn on after it was drawn as a picture, shows its new pixels.
  p_.set_screen_image(screen_);
  p_.draw_image(other_screen);
  p_.screen().set_pixel(5, 1, 0xFF777777u);
  p_.set_screen_image(other_screen);
  p_.draw_image(screen_);
  // Shrinking 8 columns to 4 shows source column 5 at column 2, as sampling at pixel centres does:
  // (2 + 0.5) * 2 = 5. The pixel was set after the screen's last use, so the draw must read it
  // afresh.
  EXPECT_EQ(p_.screen().pixel(2, 1), 0xFF777777u);
  p_.draw_image(other_screen);  // the screen onto itself
  EXPECT_EQ(p_.screen().pixel(2, 1), 0xFF777777u);
  // A picture drawn once, then drawn on as the screen, then drawn again.
  p_.set_screen_image(screen_);
  // This image has already been drawn as a picture; a copy kept from that draw would still show
  // the 777777 pixel.
  p_.screen().set_pixel(5, 1, 0xFF555555u);
  p_.set_screen_image(other_screen);
  p_.draw_image(screen_);
  EXPECT_EQ(p_.screen().pixel(2, 1), 0xFF555555u);
  EXPECT_TRUE(backend_.reports().empty());
}

TEST_F(Pictures, ScreenMustNameAnImage) {
  p_.set_screen_image(-1);
  p_.set_screen_image(42);
  ASSERT_EQ(backend_.reports().size(), 2u);
  EXPECT_EQ(backend_.reports()[1].code, 258);
  EXPECT_EQ(p_.screen().width(), 8);  // the screen stays
}

TEST(ErrorAnswers, NoEndsTheProgramYesGoesOn) {
  HeadlessBackend::Options options;
  options.answer_yes = false;
  HeadlessBackend no_backend(options);
  Platform no(no_backend, "");
  no.set_screen_image(no.create_image(4, 4));
  // The answer is given inside the draw call, so the exception passes through draw_image to its
  // caller. The report is stored before the throw, which is why it can be counted afterwards.
  EXPECT_THROW(no.draw_image(-1), ProgramExit);
  ASSERT_EQ(no_backend.reports().size(), 1u);
  EXPECT_FALSE(no_backend.reports()[0].answer);

  HeadlessBackend yes_backend;
  Platform yes(yes_backend, "");
  yes.set_screen_image(yes.create_image(4, 4));
  EXPECT_NO_THROW(yes.draw_image(-1));
  EXPECT_NO_THROW(yes.report(5, "Illegal function call"));
  EXPECT_EQ(yes_backend.reports().size(), 2u);
}

TEST(ErrorAnswers, SurfaceErrorsReachThePrompt) {
  HeadlessBackend::Options options;
  options.answer_yes = false;
  HeadlessBackend backend(options);
  Platform p(backend, "");
  p.set_screen_image(p.create_image(4, 4));
  // The error is raised on the surface, not on the platform, and must still reach the backend's
  // prompt and obey its answer.
  EXPECT_THROW(p.screen().report(5, "Illegal function call"), ProgramExit);
  ASSERT_EQ(backend.reports().size(), 1u);
  EXPECT_EQ(backend.reports()[0].code, 5);
}

class Fonts : public testing::Test {
 protected:
  Fonts() : p_(backend_, "") { p_.set_screen_image(p_.create_image(64, 32)); }
  // Fonts are told apart by address, so these tests see which object is selected and not how it
  // looks.
  const Font* selected() { return &p_.screen().font(); }

  HeadlessBackend backend_;
  Platform p_;
  const std::string good_ = std::string(BRINELUME_TEST_ASSETS) + "/fonts/Ac437_Kaypro2K_G.ttf";
};

TEST_F(Fonts, AFailedLoadIsNeverSelected) {
  ASSERT_TRUE(fs::exists(good_)) << good_;
  const Font* builtin = selected();
  EXPECT_EQ(builtin, &builtin_font());

  const int32_t missing = p_.load_font("/nonexistent/brinelume/font.ttf", 24);
  // Fonts use 0 for a failed load, unlike pictures, which use -1.
  EXPECT_EQ(missing, 0);
  p_.set_font(missing);
  EXPECT_EQ(selected(), builtin);  // the built-in font stays until a selection succeeds

  const int32_t medium = p_.load_font(good_, 24);
  ASSERT_GT(medium, 0);
  p_.set_font(medium);
  const Font* chosen = selected();
  EXPECT_NE(chosen, builtin);

  // The process id keeps test runs going on at the same time from sharing, and deleting, one file.
  const fs::path not_a_font = fs::temp_directory_path() / ("brinelume_not_a_font_" + std::to_string(::getpid()));
  std::ofstream(not_a_font) << "plain text";
  const int32_t bad = p_.load_font(not_a_font.string(), 24);
  fs::remove(not_a_font);
  EXPECT_EQ(bad, 0);
  // Covers the failure value, a negative handle and one that was never given out; each leaves the
  // last good font selected.
  for (int32_t handle : {bad, -1, medium + 5}) {
    p_.set_font(handle);
    EXPECT_EQ(selected(), chosen) << handle;
  }
  EXPECT_EQ(p_.add_font(nullptr), 0);

  // The same file at another size is a font of its own, with its own handle.
  const int32_t small = p_.load_font(good_, 18);
  EXPECT_NE(small, medium);
  p_.set_font(small);
  EXPECT_NE(selected(), chosen);
}

// A sound that cannot be opened counts against its file, unless the backend
// has no sound device, for which no file is at fault.
TEST(SoundFailures, CountAgainstTheFileOnlyWithASoundDevice) {
  struct WithoutDevice final : HeadlessBackend {
    bool without_sound_device() const override { return true; }
  };
  const std::string missing = "/nonexistent/brinelume/sound.mp3";
  HeadlessBackend with_device;
  Platform heard(with_device, "");
  EXPECT_EQ(heard.open_sound(missing), 0);
  ASSERT_EQ(heard.asset_failures().size(), 1u);
  EXPECT_EQ(heard.asset_failures()[0].kind, AssetFailure::Kind::sound);
  EXPECT_EQ(heard.asset_failures()[0].path, missing);

  WithoutDevice without_device;
  Platform silent(without_device, "");
  EXPECT_EQ(silent.open_sound(missing), 0);
  EXPECT_TRUE(silent.asset_failures().empty());
}

struct AssetCase {
  const char* dir;
  const char* relative;
  const char* want;
};

TEST(AssetPath, BackslashesBecomeTheHostSeparator) {
  // The folder comes with and without a closing slash, and exactly one separator must join it to
  // the name. The second case also has several backslashes, so replacing just the first would
  // fail.
  const AssetCase cases[] = {
      {"/opt/vesk_mat", "fonts\\Ac437_Kaypro2K_G.ttf", "/opt/vesk_mat/fonts/Ac437_Kaypro2K_G.ttf"},
      {"/opt/vesk_mat/", "images\\fish\\day\\vesk_day_7.jpg", "/opt/vesk_mat/images/fish/day/vesk_day_7.jpg"},
      {"assets", "sounds\\large_bubble.mp3", "assets/sounds/large_bubble.mp3"},
  };
  for (const AssetCase& c : cases) {
    HeadlessBackend backend;
    Platform p(backend, c.dir);
    EXPECT_EQ(p.asset_path(c.relative), c.want);
  }
}

}  // namespace
}  // namespace brinelume
