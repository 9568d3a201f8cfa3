// Start-up: the order of the steps, the seeds and draws, the pictures it
// loads and what it does without font, sounds or date.
#include <cfenv>

#include "scene_rig.h"
#include "scenery/scenery.h"
#include "scripted_draws.h"

namespace brinelume::test {
namespace {

struct StartTime {
  int month, day;
  double seconds;
};

class StartUpDraws : public ::testing::TestWithParam<StartTime> {
 protected:
  static void SetUpTestSuite() { assets_ = new AssetFolder(); assets_->with_all_pictures(); }
  static void TearDownTestSuite() { delete assets_; }
  static AssetFolder* assets_;
};
AssetFolder* StartUpDraws::assets_ = nullptr;

// Selectors, clock start, picture numbers, texts and the files loaded, from
// a model of the draws: seed, 5 selectors, seed, 2 clock draws, then the
// scene set-up (seed, 40 snail and 459 fish draws, seed, 200 fish and 70
// bubble and hook draws), seed, 9 picture draws. The virtual clock stands
// still during start-up, so every seed reads the same tick.
TEST_P(StartUpDraws, FollowTheDrawOrder) {
  const StartTime start = GetParam();
  TankRig rig(TankRig::at(start.month, start.day, start.seconds), assets_->dir());
  start_up(rig.tank);
  const Tank& t = rig.tank;

  const double seed = tick_seconds(start.seconds);
  ModelRandom m;
  m.seed(seed);
  std::vector<int> selectors;
  for (int i = 0; i < 5; ++i) selectors.push_back(int(std::floor(m.next() * 4.0f + 1.0f)));
  EXPECT_EQ(t.hook_1_catch, selectors[0]);
  EXPECT_EQ(t.hook_2_catch, selectors[1]);
  EXPECT_EQ(t.hook_3_catch, selectors[2]);
  EXPECT_EQ(t.hook_4_catch, selectors[3]);
  EXPECT_EQ(t.hook_5_catch, selectors[4]);

  m.seed(seed);
  EXPECT_EQ(t.clock_x, int(std::floor(m.next() * 1900.0f)));
  EXPECT_EQ(t.clock_y, int(std::floor(m.next() * 1080.0f)));
  EXPECT_EQ(t.clock_dir_x, 1);
  EXPECT_EQ(t.clock_dir_y, 1);

  m.seed(seed);
  m.skip(40 + 459);
  m.seed(seed);
  m.skip(200 + 70);
  m.seed(seed);

  struct Chosen {
    int32_t number;
    std::string text;
    int32_t handle;
  };
  const std::vector<Chosen> chosen = {
      {t.pic_420_number, t.pic_420_text, t.pic_420},
      {t.pic_day_number, t.pic_day_text, t.pic_day},
      {t.pic_night_number, t.pic_night_text, t.pic_night},
      {t.pic_st_pat_number, t.pic_st_pat_text, t.pic_st_pat},
      {t.pic_fourth_of_july_number, t.pic_fourth_of_july_text, t.pic_fourth_of_july},
      {t.pic_halloween_number, t.pic_halloween_text, t.pic_halloween},
      {t.pic_dia_de_los_muertos_number, t.pic_dia_de_los_muertos_text, t.pic_dia_de_los_muertos},
      {t.pic_xmas_number, t.pic_xmas_text, t.pic_xmas},
      {t.pic_new_year_number, t.pic_new_year_text, t.pic_new_year},
  };
  // The screen is image 1; the 420 picture loads first, day and night last.
  const int expected_handle[] = {2, 9, 10, 3, 4, 5, 6, 7, 8};
  for (int set = 0; set < 9; ++set) {
    SCOPED_TRACE(set_files()[set].prefix);
    const int number = int(std::nearbyint(m.next() * float(set_files()[set].highest)));
    const int file = number == 0 ? set_files()[set].zero_file : number;
    EXPECT_EQ(chosen[set].number, number);
    EXPECT_EQ(chosen[set].text, std::to_string(file));
    EXPECT_EQ(chosen[set].handle, expected_handle[set]);
    const Surface* picture = rig.platform.image(chosen[set].handle);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixel(0, 0), file_color(set, file));
  }
}

INSTANTIATE_TEST_SUITE_P(StartTimes, StartUpDraws,
                         ::testing::Values(StartTime{6, 15, hms(10, 0, 0)}, StartTime{6, 15, 0.0},
                                           StartTime{1, 1, hms(0, 0, 7) + 0.25}, StartTime{12, 25, hms(16, 30, 0)},
                                           StartTime{3, 17, hms(13, 7, 42) + 0.9}, StartTime{10, 31, 86399.99}));

// The extremes of random_unit: 0 gives selectors of 1 and the clock at the
// origin; the largest value, 1 - 2^-24, gives 4u + 1 = 5 once the sum is
// rounded to single (in double it would stay below 5) and the far corner.
TEST(StartUp, ExtremeDrawsGiveSelectorFiveAndTheFarCorner) {
  struct Extreme {
    float u;
    int16_t selector, clock_x, clock_y;
  };
  const Extreme cases[] = {{0.0f, 1, 0, 0}, {1.0f - 0x1p-24f, 5, 1899, 1079}, {0.5f, 3, 950, 540}};
  AssetFolder assets;
  for (const Extreme& c : cases) {
    TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), assets.dir());
    ScriptedDraws draws;
    draws.next = [u = c.u] { return u; };
    rig.platform.draw_from(draws);
    start_up(rig.tank);
    const Tank& t = rig.tank;
    for (int16_t selector : {t.hook_1_catch, t.hook_2_catch, t.hook_3_catch, t.hook_4_catch, t.hook_5_catch})
      EXPECT_EQ(selector, c.selector) << c.u;
    EXPECT_EQ(t.clock_x, c.clock_x) << c.u;
    EXPECT_EQ(t.clock_y, c.clock_y) << c.u;
  }
}

TEST(StartUp, SameStartTimeGivesTheSameState) {
  AssetFolder assets;
  assets.with_all_pictures();
  TankRig first(TankRig::at(6, 15, hms(9, 41, 3)), assets.dir());
  TankRig second(TankRig::at(6, 15, hms(9, 41, 3)), assets.dir());
  start_up(first.tank);
  start_up(second.tank);
  const Tank& a = first.tank;
  const Tank& b = second.tank;
  EXPECT_EQ(a.hook_1_catch, b.hook_1_catch);
  EXPECT_EQ(a.hook_5_catch, b.hook_5_catch);
  EXPECT_EQ(a.clock_x, b.clock_x);
  EXPECT_EQ(a.clock_y, b.clock_y);
  EXPECT_EQ(a.pic_day_text, b.pic_day_text);
  EXPECT_EQ(a.pic_new_year_text, b.pic_new_year_text);
  EXPECT_EQ(0, std::memcmp(first.tank.screen().pixels(), second.tank.screen().pixels(), 1900u * 1080u * 4u));
}

TEST(StartUp, SetsUpScreenAndPausesFiveSeconds) {
  AssetFolder assets;
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), assets.dir());
  std::fesetround(FE_UPWARD);
  start_up(rig.tank);
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  EXPECT_TRUE(rig.backend.fullscreen());
  EXPECT_TRUE(rig.backend.cursor_hidden());
  ASSERT_NE(rig.backend.screen(), nullptr);
  EXPECT_EQ(rig.backend.screen(), &rig.platform.screen());
  EXPECT_EQ(rig.tank.screen().width(), 1900);
  EXPECT_EQ(rig.tank.screen().height(), 1080);
  EXPECT_DOUBLE_EQ(rig.backend.monotonic_seconds(), 5.0);
  EXPECT_EQ(rig.backend.frames_presented(), 0);
  EXPECT_EQ(rig.tank.date_text, "06-15-2026");
  EXPECT_EQ(rig.tank.time_text, "");
}

// The random state that the start-up's background_draw starts from, by the
// draw order of FollowTheDrawOrder.
uint32_t state_before_background_draw(double start_seconds) {
  const double seed = tick_seconds(start_seconds);
  ModelRandom m;
  m.seed(seed);
  m.skip(5);
  m.seed(seed);
  m.skip(2);
  m.seed(seed);
  m.skip(40 + 459);
  m.seed(seed);
  m.skip(200 + 70);
  m.seed(seed);
  m.skip(9);
  return m.state;
}

// The message is printed green on a black box whose top-left corner is
// (950, 540), in the font selected; background_draw then draws over it, its
// sea grass starting from the message's corner. So every pixel is the one
// that background_draw alone paints from that pen and random state over a
// black screen, and where it paints nothing, the message's own or 0.
void expect_start_message(Tank& t, const HeadlessBackend::Options& options) {
  const Surface& s = t.screen();
  EXPECT_EQ(t.start_message, "generating brinelume... ");
  EXPECT_EQ(s.foreground(), 0xFF06E911u);
  EXPECT_EQ(s.background(), 0xFF000000u);

  Surface message(1900, 1080);
  message.set_font(s.font());
  message.set_foreground(0xFF06E911u);
  message.draw_text(950, 540, t.start_message);

  TankRig replay(options, "");
  Tank& r = replay.tank;
  replay.platform.set_screen_image(replay.platform.create_image(1900, 1080));
  r.stream_set_1 = t.stream_set_1;
  r.stream_set_2 = t.stream_set_2;
  r.stream_set_3 = t.stream_set_3;
  r.hook_1 = t.hook_1;
  r.hook_2 = t.hook_2;
  r.hook_3 = t.hook_3;
  r.hook_4 = t.hook_4;
  r.hook_5 = t.hook_5;
  replay.platform.random().set_state(state_before_background_draw(options.start_seconds_of_day));
  r.screen().set_pen(950, 540);
  background_draw(r);
  const Surface& scenery = r.screen();

  int message_pixels = 0, wrong = 0;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      const uint32_t drawn = scenery.pixel(x, y);
      const uint32_t expected = drawn != 0 ? drawn : message.pixel(x, y);
      if (drawn == 0 && expected == 0xFF06E911u) ++message_pixels;
      if (s.pixel(x, y) != expected && wrong++ < 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(message_pixels, 50);
  EXPECT_EQ(t.grass_tip_x, r.grass_tip_x);
  EXPECT_EQ(t.grass_tip_y, r.grass_tip_y);
  // The pen ends at hook 5's fill start.
  EXPECT_DOUBLE_EQ(s.pen_x(), t.hook_5[1].x + 4.0);
  EXPECT_DOUBLE_EQ(s.pen_y(), t.hook_5[1].y - 1.5);
}

TEST(StartUp, MissingFontLeavesHandlesZeroAndUsesBuiltInFont) {
  AssetFolder assets;
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), assets.dir());
  start_up(rig.tank);
  EXPECT_EQ(rig.tank.font_large, 0);
  EXPECT_EQ(rig.tank.font_medium, 0);
  EXPECT_EQ(rig.tank.font_small, 0);
  expect_start_message(rig.tank, TankRig::at(6, 15, hms(10, 0, 0)));
  EXPECT_TRUE(rig.backend.reports().empty());
  EXPECT_FALSE(run_frame(rig.tank));
}

TEST(StartUp, LoadsTheFontThreeTimesAndPrintsInTheMediumSize) {
  AssetFolder with_font;
  with_font.with_font();
  AssetFolder without_font;
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), with_font.dir());
  TankRig builtin(TankRig::at(6, 15, hms(10, 0, 0)), without_font.dir());
  start_up(rig.tank);
  start_up(builtin.tank);
  EXPECT_EQ(rig.tank.font_large, 1);
  EXPECT_EQ(rig.tank.font_medium, 2);
  EXPECT_EQ(rig.tank.font_small, 3);
  expect_start_message(rig.tank, TankRig::at(6, 15, hms(10, 0, 0)));
  EXPECT_NE(0, std::memcmp(rig.tank.screen().pixels(), builtin.tank.screen().pixels(), 1900u * 1080u * 4u));

  // The message's box lies between those of the 18- and 34-pixel sizes
  // drawn elsewhere on the screen.
  auto box_rows = [](const Surface& s, int x, int y) {
    int rows = 0;
    while (y + rows < s.height() && s.pixel(x, y + rows) != 0) ++rows;
    return rows;
  };
  Surface& screen = rig.tank.screen();
  rig.platform.set_font(rig.tank.font_small);
  screen.draw_text(100, 100, rig.tank.start_message);
  rig.platform.set_font(rig.tank.font_large);
  screen.draw_text(100, 300, rig.tank.start_message);
  const int medium_rows = box_rows(screen, 950, 540);
  EXPECT_GT(medium_rows, box_rows(screen, 100, 100));
  EXPECT_LT(medium_rows, box_rows(screen, 100, 300));
}

// A start time whose first pass of sea grass has its tips on the surface
// (most lie below it), so its first stroke shows where it starts.
TEST(StartUp, SeaGrassStartsFromTheMessageCorner) {
  double start = hms(10, 0, 0);
  for (;; start += 1.0) {
    ModelRandom m;
    m.state = state_before_background_draw(start);
    if (std::nearbyint(950.0f * m.next() + 950.0f) <= 1079.0f) break;
  }
  AssetFolder assets;
  const auto options = TankRig::at(6, 15, start);
  TankRig rig(options, assets.dir());
  start_up(rig.tank);
  expect_start_message(rig.tank, options);
}

TEST(StartUp, OpensBothSoundsSilently) {
  AssetFolder assets;
  assets.with_sounds();
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), assets.dir());
  start_up(rig.tank);
  ASSERT_EQ(rig.tank.snd_ambient, 1);
  ASSERT_EQ(rig.tank.snd_large_bubble, 2);
  const auto ambient = rig.backend.sound(1);
  const auto large = rig.backend.sound(2);
  EXPECT_EQ(fs::path(ambient->path), fs::path(assets.dir()) / "sounds/fishtank_bubbles.mp3");
  EXPECT_EQ(fs::path(large->path), fs::path(assets.dir()) / "sounds/large_bubble.mp3");
  EXPECT_FALSE(ambient->looping);
  EXPECT_FALSE(large->looping);
}

TEST(StartUp, MissingSoundsGiveHandlesZeroAndTheRunGoesOn) {
  AssetFolder assets;
  assets.with_sound("large_bubble.mp3");
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), assets.dir());
  start_up(rig.tank);
  EXPECT_EQ(rig.tank.snd_ambient, 0);
  EXPECT_EQ(rig.tank.snd_large_bubble, 1);
  EXPECT_FALSE(run_frame(rig.tank));
  EXPECT_TRUE(rig.backend.sound(1)->looping);
}

TEST(StartUp, UnreadableDateIsReportedOnceAndStaysEmpty) {
  AssetFolder assets;
  auto options = TankRig::at(6, 15, hms(10, 0, 0));
  options.date_ok = false;
  TankRig rig(options, assets.dir());
  start_up(rig.tank);
  EXPECT_EQ(rig.tank.date_text, "");
  ASSERT_EQ(rig.backend.reports().size(), 1u);
  EXPECT_EQ(rig.backend.reports()[0].code, 5);
  EXPECT_EQ(rig.backend.reports()[0].text, "Illegal function call");
}

}  // namespace
}  // namespace brinelume::test
