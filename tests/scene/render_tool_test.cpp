// The tank through brinelume-render: its state file after a number of
// frames, with scripted input and error answers.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "scene_rig.h"

namespace brinelume::test {
namespace {

using nlohmann::json;

class RenderTool : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    full_ = new AssetFolder();
    full_->with_all_pictures().with_sounds().with_font();
  }
  static void TearDownTestSuite() { delete full_; }
  static AssetFolder* full_;

  // Runs the tool and reads its state file.
  static json run(const std::string& arguments, const std::string& assets = full_->dir()) {
    const std::string state = assets + "/state.json";
    const std::string command =
        std::string(BRINELUME_RENDER) + " --assets " + assets + " --state " + state + " " + arguments;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(state);
    // Without exceptions a missing or broken state file gives a discarded value, which the next
    // check reports together with the command.
    json s = json::parse(in, nullptr, /*allow_exceptions=*/false);
    EXPECT_FALSE(s.is_discarded()) << command;
    // Removed after each run, so that a later run that writes nothing cannot pass with the old
    // state.
    fs::remove(state);
    return s;
  }
};
AssetFolder* RenderTool::full_ = nullptr;

// Selectors, clock and pictures after start-up, from the model of the
// draws (see start_up_test.cpp for the count).
TEST_F(RenderTool, StartUpStateFollowsTheDrawOrder) {
  struct Start {
    const char* date;
    const char* time;
    double seconds;
  };
  // The second row has a half second, so the fraction also goes through tick_seconds into the
  // seed.
  for (const Start& c : {Start{"06-15-2026", "10:00:00", hms(10, 0, 0)},
                         Start{"02-28-2026", "21:13:08.5", hms(21, 13, 8) + 0.5}}) {
    const json s = run(std::string("--frames 0 --date ") + c.date + " --time " + c.time);
    const double seed = tick_seconds(c.seconds);
    ModelRandom m;
    m.seed(seed);
    // One draw per selector, in this order. A draw of 0.5 gives 0.5 * 4 + 1 = 3.
    for (const char* selector : {"hook_1_catch", "hook_2_catch", "hook_3_catch", "hook_4_catch", "hook_5_catch"})
      EXPECT_EQ(s[selector], int(std::floor(m.next() * 4.0f + 1.0f))) << c.time << " " << selector;
    m.seed(seed);
    EXPECT_EQ(s["clock_x"], int(std::floor(m.next() * 1900.0f)));
    EXPECT_EQ(s["clock_y"], int(std::floor(m.next() * 1080.0f)));
    // With the two clock draws this makes 771 draws between the second and the third seeding, kept
    // in the model so that it follows start-up step by step.
    m.skip(769);
    m.seed(seed);
    const char* sets[] = {"420", "day", "night", "st_pat", "fourth_of_july",
                          "halloween", "dia_de_los_muertos", "xmas", "new_year"};
    for (int set = 0; set < 9; ++set) {
      // nearbyint rounds ties to even: for new year, whose highest number is 11, a draw of 0.5
      // gives 5.5 and so 6.
      const int number = int(std::nearbyint(m.next() * float(set_files()[set].highest)));
      EXPECT_EQ(s[std::string("pic_") + sets[set] + "_number"], number) << sets[set];
      // The number field keeps a drawn 0, while the text names the replacement file. For day that
      // is number 0 with text 59.
      EXPECT_EQ(s[std::string("pic_") + sets[set] + "_text"],
                std::to_string(number == 0 ? set_files()[set].zero_file : number));
    }
    EXPECT_EQ(s["date_text"], c.date);
    EXPECT_EQ(s["start_message"], "generating brinelume... ");
    EXPECT_EQ(s["font_medium"], 2);
    EXPECT_EQ(s["frame"], 0);
    EXPECT_EQ(s["backdrop"], nullptr);
    EXPECT_TRUE(s["reports"].empty());
  }
}

// The counter goes up once per frame and the form changes when a frame starts with 101 on it,
// hence frame 102. Frame 1 shows 1 for 13 hours while hour24 still holds 0.
TEST_F(RenderTool, HourFormAndCycle) {
  json s = run("--frames 1 --time 13:00:00");
  EXPECT_EQ(s["hour_mode_counter"], 1);
  EXPECT_EQ(s["clock_hour"], 1);
  EXPECT_EQ(s["hour24"], 0);
  EXPECT_EQ(s["backdrop"], "night");
  // Frame 102 is the first in 24-hour form.
  s = run("--frames 102 --time 13:00:00");
  EXPECT_EQ(s["hour_mode_counter"], 102);
  EXPECT_EQ(s["clock_hour"], 13);
  EXPECT_EQ(s["hour24"], 13);
  EXPECT_EQ(s["backdrop"], "day");
}

TEST_F(RenderTool, SoundWindow) {
  json s = run("--frames 1");
  EXPECT_EQ(s["bubble_timer"], 1);
  EXPECT_EQ(s["sound"]["large_bubble"], json({{"open", true}, {"volume", 0.02}, {"looping", true}}));
  EXPECT_EQ(s["sound"]["ambient"], json({{"open", true}, {"volume", 0.01}, {"looping", true}}));
  s = run("--frames 36");
  EXPECT_EQ(s["bubble_timer"], 36);
  // The large bubble is silenced through its volume alone; it stays open and looping. Comparing
  // whole objects also catches an added or lost field.
  EXPECT_EQ(s["sound"]["large_bubble"], json({{"open", true}, {"volume", 0.0}, {"looping", true}}));
}

TEST_F(RenderTool, Backdrops) {
  struct Case {
    const char* arguments;
    const char* backdrop;
  };
  const Case cases[] = {
      {"--frames 2 --time 16:19:54", "day"},  // frame 1 read 16:19:59
      {"--frames 2 --time 16:19:55", "420"},
      {"--frames 2 --date 04-20-2026 --time 02:00:00", "420"},
      {"--frames 2 --date 12-25-2026 --time 16:30:00", "420"},
      {"--frames 1 --date 12-25-2026 --time 10:00:00", "xmas"},
      {"--frames 2 --date 10-31-2026 --time 23:59:58", "halloween"},
  };
  // Each row is a process of its own, so neither date nor reading carries over from the row
  // before.
  for (const Case& c : cases) EXPECT_EQ(run(c.arguments)["backdrop"], c.backdrop) << c.arguments;
}

TEST_F(RenderTool, EndConditions) {
  struct Case {
    const char* arguments;
    // A json value, so that a row can hold either the frame that ended the run or null for a run
    // that used up its frames.
    json ended;
    int frame;
  };
  // Mouse motion is summed over the whole run and a sum other than 0 ends it: 3 - 3 = 0 lets frame
  // 2 pass, then -4 ends frame 3. Rows that should end allow more frames than they need, so the
  // early end shows.
  const Case cases[] = {
      {"--frames 4 --key 2:a", 2, 2},
      {"--frames 4 --key 1:F5", 1, 1},
      {"--frames 3 --mouse 2:3:0 --mouse 2:-3:0", nullptr, 3},
      {"--frames 4 --mouse 2:3:0 --mouse 2:-3:0 --mouse 3:-4:0", 3, 3},
      {"--frames 4 --mouse 3:0:1", 3, 3},
      {"--frames 3 --key 2:Shift", nullptr, 3},
  };
  for (const Case& c : cases) {
    const json s = run(c.arguments);
    EXPECT_EQ(s["ended"], c.ended) << c.arguments;
    EXPECT_EQ(s["frame"], c.frame) << c.arguments;
  }
  // The exit closes both sounds.
  const json s = run("--frames 4 --key 2:a");
  EXPECT_FALSE(s["sound"]["ambient"]["open"]);
  EXPECT_FALSE(s["sound"]["large_bubble"]["open"]);
}

// Fonts and sounds that fail to load leave 0, not the -1 of a picture, and the run goes on without
// a report.
TEST_F(RenderTool, MissingFontAndSounds) {
  AssetFolder bare;
  bare.with_all_pictures();
  const json s = run("--frames 3", bare.dir());
  EXPECT_EQ(s["font_large"], 0);
  EXPECT_EQ(s["font_medium"], 0);
  EXPECT_EQ(s["font_small"], 0);
  EXPECT_EQ(s["snd_ambient"], 0);
  EXPECT_EQ(s["snd_large_bubble"], 0);
  EXPECT_FALSE(s["sound"]["ambient"]["open"]);
  EXPECT_EQ(s["frame"], 3);
  EXPECT_EQ(s["ended"], nullptr);
  EXPECT_TRUE(s["reports"].empty());
}

TEST_F(RenderTool, MissingPicture) {
  AssetFolder no_night;
  for (int set : {set_420, set_day, set_st_pat}) no_night.with_pictures(set);
  json s = run("--frames 3", no_night.dir());
  ASSERT_EQ(s["reports"].size(), 1u);
  EXPECT_EQ(s["reports"][0], json({{"frame", 1}, {"code", 258}, {"text", "Invalid handle"}, {"answer", "yes"}}));
  EXPECT_EQ(s["pic_night"], -1);
  // Frame 1 is night by rule and has no picture; the later frames fall back on the day set, so the
  // tool's default time must lie in the day window.
  EXPECT_EQ(s["backdrop"], "day");
  EXPECT_EQ(s["frame"], 3);

  s = run("--frames 3 --answer no", no_night.dir());
  ASSERT_EQ(s["reports"].size(), 1u);
  EXPECT_EQ(s["reports"][0]["answer"], "no");
  // The answer no ends the run in frame 1, yet the tool still exits with 0 and writes its state,
  // as run() requires.
  EXPECT_EQ(s["frame"], 1);
  EXPECT_EQ(s["backdrop"], nullptr);

  // St Patrick's set loaded; the other holiday sets are missing but unused.
  s = run("--frames 2 --date 03-17-2026 --time 22:00:00 --answer no", no_night.dir());
  EXPECT_TRUE(s["reports"].empty());
  EXPECT_EQ(s["backdrop"], "st_pat");
}

}  // namespace
}  // namespace brinelume::test
