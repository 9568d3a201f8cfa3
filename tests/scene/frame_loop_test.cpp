// The frame loop: the hour form, the clock face by the previous frame's
// hour, the end test and the exit.
#include <sstream>

#include "scene_rig.h"

namespace brinelume::test {
namespace {

// A tank that skipped start-up: its own screen and one tiny picture for
// every set, no fish set up (they all sit at the origin), the clock at the
// centre of the screen.
struct BareTank : TankRig {
  explicit BareTank(double seconds_of_day, const std::string& assets = "/nonexistent")
      : TankRig(TankRig::at(6, 15, seconds_of_day), assets) {
    platform.set_screen_image(platform.create_image(1900, 1080));
    const int32_t picture = platform.create_image(4, 4);
    for (int32_t* h : {&tank.pic_420, &tank.pic_day, &tank.pic_night, &tank.pic_st_pat, &tank.pic_fourth_of_july,
                       &tank.pic_halloween, &tank.pic_dia_de_los_muertos, &tank.pic_xmas, &tank.pic_new_year}) {
      *h = picture;
    }
    tank.date_text = "06-15-2026";
    tank.clock_x = 950;
    tank.clock_y = 540;
    tank.clock_dir_x = 1;
    tank.clock_dir_y = 1;
  }
};

struct HourForm {
  int hour;
  int16_t counter_before;
  int16_t clock_hour;
  int16_t counter_after;
};

TEST(FrameLoop, HourFormFollowsTheCounter) {
  const HourForm cases[] = {
      {13, 0, 1, 1},     {13, 100, 1, 101},  {13, 101, 13, 102}, {13, 203, 13, 0},
      {0, 100, 12, 101}, {0, 101, 0, 102},   {12, 5, 12, 6},     {12, 150, 12, 151},
      {23, 203, 23, 0},  {9, 0, 9, 1},
  };
  for (const HourForm& c : cases) {
    BareTank rig(hms(c.hour, 30, 0));
    rig.tank.hour_mode_counter = c.counter_before;
    run_frame(rig.tank);
    EXPECT_EQ(rig.tank.clock_hour, c.clock_hour) << c.hour << " counter " << c.counter_before;
    EXPECT_EQ(rig.tank.hour_mode_counter, c.counter_after) << c.hour << " counter " << c.counter_before;
  }
}

TEST(FrameLoop, TimeOfDayIsReadOncePerFrame) {
  BareTank rig(hms(7, 8, 9));
  run_frame(rig.tank);
  EXPECT_EQ(rig.tank.time_text, "07:08:09");
  EXPECT_EQ(rig.tank.minute, 8);
  EXPECT_EQ(rig.tank.hour24, 0);  // still the previous (empty) reading
  run_frame(rig.tank);
  EXPECT_EQ(rig.tank.hour24, 7);
}

// The face is chosen by the previous frame's hour: the outermost ring
// (radius 170) is blue by day and bright green by night.
TEST(FrameLoop, ClockFaceFollowsThePreviousReading) {
  struct Face {
    const char* previous_reading;
    bool day;
  };
  const Face cases[] = {{"", false},         {"05:59:59", false}, {"06:00:00", true},
                        {"12:00:00", true},  {"16:59:59", true},  {"17:00:00", false},
                        {"23:00:00", false}, {"00:30:00", false}};
  for (const Face& c : cases) {
    BareTank rig(hms(10, 0, 0));  // this frame's reading does not matter
    rig.tank.time_text = c.previous_reading;
    run_frame(rig.tank);
    EXPECT_EQ(rig.tank.screen().pixel(950 + 170, 540), c.day ? 0xFF0000FFu : 0xFF00FF00u) << c.previous_reading;
  }
}

TEST(FrameLoop, FirstFrameAtTenShowsNightThenDay) {
  BareTank rig(hms(10, 0, 0));
  run_frame(rig.tank);
  EXPECT_EQ(rig.tank.clock_hour, 10);
  EXPECT_EQ(rig.tank.screen().pixel(950 + 170, 540), 0xFF00FF00u);
  run_frame(rig.tank);
  // move_clock moved the centre by one pixel right and up after frame 1.
  EXPECT_EQ(rig.tank.clock_x, 952);
  EXPECT_EQ(rig.tank.screen().pixel(951 + 170, 539), 0xFF0000FFu);
}

// Input queued for a frame is seen at that frame's end.
struct Input {
  std::vector<std::string> keys;                 // queued for frame 2
  std::vector<std::pair<float, float>> motions;  // queued for frame 2
  bool ends;
  int16_t dx, dy;
};

TEST(FrameLoop, EndTest) {
  const Input cases[] = {
      {{"a"}, {}, true, 0, 0},
      {{"F5"}, {}, true, 0, 0},
      {{}, {{3, 0}, {-3, 0}}, false, 0, 0},
      {{}, {{0, -1}}, true, 0, -1},
      {{}, {{2, 5}, {-2, 0}}, true, 0, 5},
      {{}, {{0.4f, 0}, {0.4f, 0}}, false, 0, 0},  // each sum is stored rounded
      {{}, {{0.5f, 0}}, false, 0, 0},             // ties to even
      {{}, {{1.5f, 0}}, true, 2, 0},
      {{}, {{0, 0}, {0, 0}}, false, 0, 0},        // buttons and wheel carry 0
      // 2 + (0.5 + 2^-23) rounds to 2.5 in single, then to 2 (it would be 3 in double).
      {{}, {{2, 0}, {0.5f + 0x1p-23f, 0}}, true, 2, 0},
      {{"Shift"}, {}, false, 0, 0},               // keys without a key text alone
      {{"Control_L", "Alt", "Caps_Lock", "Num_Lock"}, {}, false, 0, 0},
      {{"Shift_R", "a"}, {}, true, 0, 0},         // the key text is read in the same frame
  };
  for (const Input& c : cases) {
    BareTank rig(hms(10, 0, 0));
    for (const std::string& key : c.keys) rig.backend.queue_key(2, key);
    for (auto [dx, dy] : c.motions) rig.backend.queue_mouse(2, dx, dy);
    EXPECT_FALSE(run_frame(rig.tank));
    EXPECT_EQ(run_frame(rig.tank), c.ends) << (c.keys.empty() ? "mouse" : c.keys[0]);
    EXPECT_EQ(rig.tank.mouse_dx, c.dx);
    EXPECT_EQ(rig.tank.mouse_dy, c.dy);
  }
}

TEST(FrameLoop, SumsAreNeverReset) {
  BareTank rig(hms(10, 0, 0));
  rig.backend.queue_mouse(1, 3, 0);
  rig.backend.queue_mouse(1, -3, 0);
  rig.backend.queue_mouse(2, -4, 0);
  rig.backend.queue_mouse(3, 4, 0);
  EXPECT_FALSE(run_frame(rig.tank));
  EXPECT_TRUE(run_frame(rig.tank));
  EXPECT_EQ(rig.tank.mouse_dx, -4);
  EXPECT_FALSE(run_frame(rig.tank)) << "back to 0";
}

TEST(FrameLoop, KeyTakenOncePerFrame) {
  BareTank rig(hms(10, 0, 0));
  rig.backend.queue_key(0, "x");  // pressed during the start-up pause
  rig.backend.queue_key(0, "y");
  EXPECT_TRUE(run_frame(rig.tank));
  EXPECT_TRUE(run_frame(rig.tank));
  EXPECT_FALSE(run_frame(rig.tank));
}

TEST(FrameLoop, MainModuleEndsAfterTheFrameWithAKey) {
  AssetFolder assets;
  assets.with_all_pictures().with_sounds();
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), assets.dir());
  rig.backend.queue_key(3, "q");
  std::ostringstream told;
  AssetNotices notices("brinelume", told);
  EXPECT_THROW(main_module(rig.tank, notices), ProgramExit);
  EXPECT_EQ(rig.backend.frames_presented(), 3);
  EXPECT_FALSE(rig.backend.cursor_hidden());
  EXPECT_FALSE(rig.backend.sound(rig.tank.snd_ambient)->open);
  EXPECT_FALSE(rig.backend.sound(rig.tank.snd_large_bubble)->open);
  EXPECT_FALSE(rig.backend.sound(rig.tank.snd_ambient)->looping);
  EXPECT_TRUE(rig.backend.reports().empty());
}

// The real program names each file it runs without, once, as the renderer
// does: the font and the sounds after start-up, each picture before the
// first frame that asks whether to go on without it (night in frame 1,
// whose hour counts as 0, then day, then no new one).
TEST(FrameLoop, MainModuleNamesEachFileItRunsWithoutOnce) {
  AssetFolder assets;
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), assets.dir());
  rig.backend.queue_key(3, "q");
  std::ostringstream told;
  AssetNotices notices("brinelume", told);
  EXPECT_THROW(main_module(rig.tank, notices), ProgramExit);
  ASSERT_EQ(rig.backend.reports().size(), 3u);
  const Tank& t = rig.tank;
  const std::string dir = assets.dir();
  EXPECT_EQ(told.str(),
            "brinelume: font " + dir + "/fonts/Ac437_Kaypro2K_G.ttf could not be loaded (no such file); the text is "
            "in the built-in font\n"
            "brinelume: sound " + dir + "/sounds/fishtank_bubbles.mp3 could not be opened (no such file); it stays silent\n"
            "brinelume: sound " + dir + "/sounds/large_bubble.mp3 could not be opened (no such file); it stays silent\n"
            "brinelume: picture " + dir + "/images/fish/night/vesk_night_" + t.pic_night_text +
            ".jpg could not be loaded (no such file); frame 1 asks whether to go on without it\n"
            "brinelume: picture " + dir + "/images/fish/day/vesk_day_" + t.pic_day_text +
            ".jpg could not be loaded (no such file); frame 2 asks whether to go on without it\n");
}

TEST(FrameLoop, FramesArePacedAtSixtyPerSecond) {
  AssetFolder assets;
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), assets.dir());
  start_up(rig.tank);
  for (int frame = 1; frame <= 3; ++frame) run_frame(rig.tank);
  // Frame 3 started 2/60 s after frame 1, which started at the end of the pause.
  EXPECT_NEAR(rig.backend.monotonic_seconds(), 5.0 + 2.0 / 60, 1e-9);
}

}  // namespace
}  // namespace brinelume::test
