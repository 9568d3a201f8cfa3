// The picture choice and the backdrop drawn in each frame.
#include "scene_rig.h"

namespace brinelume::test {
namespace {

// Indexed by the set constants, so the order here must agree with text_of, with set_files() and
// with the order in which choose_pictures draws. A swapped entry would make the tests below look
// at another set's picture.
int32_t Tank::*const handle_of[] = {&Tank::pic_420,       &Tank::pic_day,   &Tank::pic_night,
                                    &Tank::pic_st_pat,    &Tank::pic_fourth_of_july,
                                    &Tank::pic_halloween, &Tank::pic_dia_de_los_muertos,
                                    &Tank::pic_xmas,      &Tank::pic_new_year};
std::string Tank::*const text_of[] = {&Tank::pic_420_text,       &Tank::pic_day_text,
                                      &Tank::pic_night_text,     &Tank::pic_st_pat_text,
                                      &Tank::pic_fourth_of_july_text, &Tank::pic_halloween_text,
                                      &Tank::pic_dia_de_los_muertos_text, &Tank::pic_xmas_text,
                                      &Tank::pic_new_year_text};

// The asset folder is made once per suite because every test only reads it. BackdropTable inherits
// these hooks and so builds and deletes a folder of its own through the same pointer; that works
// because suites run one after another.
class Pictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { assets_ = new AssetFolder(); assets_->with_all_pictures(); }
  static void TearDownTestSuite() { delete assets_; }
  static AssetFolder* assets_;
};
AssetFolder* Pictures::assets_ = nullptr;

// The fixture tells every file apart only if JPEG leaves their colours apart.
TEST(PictureFiles, EveryFileDecodesToAColourOfItsOwn) {
  std::map<uint32_t, std::string> seen;
  for (int set = 0; set < int(set_files().size()); ++set)
    for (int number = 1; number <= set_files()[set].highest; ++number) {
      const std::string name = set_files()[set].prefix + std::to_string(number);
      const auto [at, fresh] = seen.emplace(file_color(set, number), name);
      EXPECT_TRUE(fresh) << name << " decodes to the colour of " << at->second;
    }
}

// The draw of one set, forced by setting the generator's state: the
// extremes 0 and 1 - 2^-24 and a one-digit number.
struct ForcedDraw {
  // Serves both as index into the tables above and as the number of draws that come before this
  // set's draw.
  int set;
  uint32_t state_after_draw;
  const char* text;
};

TEST_F(Pictures, ZeroLoadsTheReplacementAndNNamesAFile) {
  // The draw is the state divided by 2^24. State 0 draws number 0, for which a fixed replacement
  // is loaded, such as 59 for day; 0xFFFFFF is just below 1 and rounds up to the set's highest
  // number, such as 81 for night.
  const ForcedDraw cases[] = {
      {set_420, 0, "1"},          {set_day, 0, "59"},        {set_xmas, 0, "1"},
      {set_halloween, 0, "3"},    {set_night, 0xFFFFFF, "81"}, {set_new_year, 0xFFFFFF, "11"},
      {set_day, 1468006, "7"},    {set_fourth, 0xFFFFFF, "10"},
  };
  for (const ForcedDraw& c : cases) {
    SCOPED_TRACE(std::string(set_files()[c.set].prefix) + c.text);
    TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), assets_->dir());
    uint32_t state = c.state_after_draw;
    // Walks the generator back from the wanted state to the one before the first draw, one step
    // for each set up to and including this one. For set_day, index 1, that is two steps: before
    // the day draw, then before the 420 draw.
    for (int draw = 0; draw <= c.set; ++draw) state = ModelRandom::state_before(state);
    rig.platform.random().set_state(state);
    choose_pictures(rig.tank);
    EXPECT_EQ(rig.tank.*text_of[c.set], c.text);
    const Surface* picture = rig.platform.image(rig.tank.*handle_of[c.set]);
    ASSERT_NE(picture, nullptr);
    // The colour encodes set and file number, so this proves which file was loaded; the text alone
    // would only show which one was named.
    EXPECT_EQ(picture->pixel(1, 0), file_color(c.set, std::stoi(c.text)));
    // A fresh model skips nine draws from the same starting state. A draw more or less would shift
    // everything drawn later.
    EXPECT_EQ(rig.platform.random().state(), [&] {
      ModelRandom m;
      m.state = state;
      m.skip(9);
      return m.state;
    }()) << "exactly nine draws";
  }
}

// A failed load is silent and leaves -1 as the handle. The report comes only when a frame draws
// that handle, as the MissingPicture tests show.
TEST(PictureChoice, MissingFilesLeaveMinusOneWithoutReport) {
  AssetFolder assets;
  assets.with_pictures(set_day);
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), assets.dir());
  choose_pictures(rig.tank);
  for (int set = 0; set < 9; ++set) {
    if (set == set_day) {
      EXPECT_GT(rig.tank.*handle_of[set], 0);
    } else {
      EXPECT_EQ(rig.tank.*handle_of[set], -1) << set_files()[set].prefix;
    }
  }
  EXPECT_TRUE(rig.backend.reports().empty());
}

// One row of the backdrop table: start-up date and the reading of frame 1,
// which the backdrop of frame 2 goes by.
struct BackdropCase {
  int month, day;
  int h, m, s;
  int expected_set;
};

class BackdropTable : public Pictures, public ::testing::WithParamInterface<BackdropCase> {};

// The row for 16:20:00 starts at 16:19:55, start_up pauses 5 s, frame 1 reads 16:20:00 and frame 2
// draws the 420 picture. A row with a reading before 00:00:05 would give a negative start time.
TEST_P(BackdropTable, SecondFrameFollowsFirstFramesReading) {
  const BackdropCase c = GetParam();
  // Frame 1 reads the time 5 s after the start, at the end of the pause.
  TankRig rig(TankRig::at(c.month, c.day, hms(c.h, c.m, c.s) - 5.0), assets_->dir());
  start_up(rig.tank);
  run_frame(rig.tank);
  char reading[16];
  std::snprintf(reading, sizeof reading, "%02d:%02d:%02d", c.h, c.m, c.s);
  // Checks the premise first, so that a change in the length of the pause fails here and not as a
  // wrong backdrop.
  ASSERT_EQ(rig.tank.time_text, reading);
  run_frame(rig.tank);
  EXPECT_EQ(rig.platform.last_image_drawn(), rig.tank.*handle_of[c.expected_set]);
  EXPECT_EQ(rig.tank.hour24, c.h);
  EXPECT_TRUE(rig.backend.reports().empty());
}

// The rows pin both edges of each window and the precedence. The 420 picture wins from 16:20:00 to
// 16:40:59 even on 25 December, then a picture tied to the date, then day from 04:00:00 to
// 16:59:59, then night. The clock face has other limits: it turns to day at 06:00:00.
INSTANTIATE_TEST_SUITE_P(
    Readings, BackdropTable,
    ::testing::Values(BackdropCase{6, 15, 16, 19, 59, set_day}, BackdropCase{6, 15, 16, 20, 0, set_420},
                      BackdropCase{6, 15, 16, 40, 59, set_420}, BackdropCase{6, 15, 16, 41, 0, set_day},
                      BackdropCase{6, 15, 3, 59, 59, set_night}, BackdropCase{6, 15, 4, 0, 0, set_day},
                      BackdropCase{6, 15, 16, 59, 59, set_day}, BackdropCase{6, 15, 17, 0, 0, set_night},
                      BackdropCase{6, 15, 23, 59, 0, set_night}, BackdropCase{4, 20, 2, 0, 0, set_420},
                      BackdropCase{4, 20, 22, 30, 0, set_420}, BackdropCase{4, 20, 10, 0, 0, set_420},
                      BackdropCase{12, 25, 16, 30, 0, set_420},
                      BackdropCase{12, 25, 10, 0, 0, set_xmas}, BackdropCase{12, 25, 16, 41, 0, set_xmas},
                      BackdropCase{1, 1, 12, 0, 0, set_new_year}, BackdropCase{3, 17, 20, 0, 0, set_st_pat},
                      BackdropCase{7, 4, 21, 0, 0, set_fourth}, BackdropCase{10, 31, 5, 0, 0, set_halloween},
                      BackdropCase{11, 1, 12, 0, 0, set_dia}, BackdropCase{12, 24, 12, 0, 0, set_day}));

// The first frame has no reading yet: hour 0, so night unless the date has
// a picture of its own.
TEST_F(Pictures, FirstFrameCountsAsHourZero) {
  struct FirstFrame {
    int month, day;
    double start;
    int expected_set;
  };
  // Starts at 16:30 and 16:25 lie inside the 420 window but do not show its picture, since that
  // needs a reading. On 20 April the date alone is enough.
  const FirstFrame cases[] = {{6, 15, hms(10, 0, 0), set_night},  {6, 15, hms(16, 30, 0), set_night},
                              {12, 25, hms(10, 0, 0), set_xmas},  {4, 20, hms(12, 0, 0), set_420},
                              {1, 1, hms(16, 25, 0), set_new_year}};
  for (const FirstFrame& c : cases) {
    TankRig rig(TankRig::at(c.month, c.day, c.start), assets_->dir());
    start_up(rig.tank);
    run_frame(rig.tank);
    EXPECT_EQ(rig.platform.last_image_drawn(), rig.tank.*handle_of[c.expected_set])
        << c.month << "-" << c.day << " " << c.start;
    // Frame 1 has already read the new time by now, but hour24 is taken from the reading before
    // it, which was empty.
    EXPECT_EQ(rig.tank.hour24, 0);
  }
}

// The date is read once: a run past midnight keeps the start-up date.
TEST_F(Pictures, RunPastMidnightKeepsItsDate) {
  struct Midnight {
    int month, day;
    int expected_set;
  };
  // Both dates are chosen so that a date read again would show: 1 November would give the set_dia
  // picture and 25 December the Christmas one.
  for (const Midnight c : {Midnight{10, 31, set_halloween}, Midnight{12, 24, set_night}}) {
    TankRig rig(TankRig::at(c.month, c.day, hms(23, 59, 58)), assets_->dir());
    start_up(rig.tank);
    run_frame(rig.tank);
    ASSERT_EQ(rig.tank.time_text, "00:00:03");
    // Makes sure the platform's own date has moved on; otherwise the check below would prove
    // nothing.
    ASSERT_NE(rig.platform.current_date_text(), rig.tank.date_text);
    run_frame(rig.tank);
    EXPECT_EQ(rig.platform.last_image_drawn(), rig.tank.*handle_of[c.expected_set]);
  }
}

// A picture that failed to load is reported in each frame that chooses it,
// and only then.
TEST(MissingPicture, ReportedInEveryFrameThatChoosesIt) {
  AssetFolder assets;
  assets.with_pictures(set_day).with_pictures(set_420);
  // Frame 1 (hour 0): night, missing. Frames 2 and 3 after readings of
  // 16:19:59: day. From the reading of 16:20:00 on: the 420 picture.
  TankRig rig(TankRig::at(6, 15, hms(16, 19, 54) + 58.0 / 60), assets.dir());
  start_up(rig.tank);
  std::vector<int32_t> drawn;
  for (int frame = 1; frame <= 6; ++frame) {
    run_frame(rig.tank);
    drawn.push_back(rig.platform.last_image_drawn());
  }
  EXPECT_EQ(drawn[0], -1);
  EXPECT_EQ(drawn[1], rig.tank.pic_day);
  EXPECT_EQ(drawn[2], rig.tank.pic_day);
  // Frame 3 falls on 16:20:00 to within rounding, so the picture of frame 4, which goes by that
  // reading, is left unchecked. Frame 6 goes by frame 5, clearly past the edge.
  EXPECT_EQ(drawn[5], rig.tank.pic_420);
  ASSERT_EQ(rig.backend.reports().size(), 1u);
  EXPECT_EQ(rig.backend.reports()[0].frame, 1);
  EXPECT_EQ(rig.backend.reports()[0].code, 258);
  EXPECT_EQ(rig.backend.reports()[0].text, "Invalid handle");
}

TEST(MissingPicture, EveryFrameAtNightReportsAgain) {
  AssetFolder assets;
  assets.with_pictures(set_day);
  TankRig rig(TankRig::at(6, 15, hms(22, 0, 0)), assets.dir());
  start_up(rig.tank);
  for (int frame = 1; frame <= 3; ++frame) run_frame(rig.tank);
  // Frame 1 is night because it counts as hour 0, frames 2 and 3 because they follow readings of
  // 22:00:05. Each of them draws the missing picture, and the answer yes lets the run go on.
  ASSERT_EQ(rig.backend.reports().size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.backend.reports()[i].frame, i + 1);
}

TEST(MissingPicture, AnswerNoEndsTheRunInThatFrame) {
  AssetFolder assets;
  assets.with_pictures(set_day);
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0), /*answer_yes=*/false), assets.dir());
  start_up(rig.tank);
  EXPECT_THROW(run_frame(rig.tank), ProgramExit);
  // The exit is thrown while the backdrop is being drawn, before the frame is presented.
  EXPECT_EQ(rig.backend.frames_presented(), 0);
  ASSERT_EQ(rig.backend.reports().size(), 1u);
  EXPECT_FALSE(rig.backend.reports()[0].answer);
}

TEST(MissingPicture, SetTheRunNeverNeedsGivesNoReport) {
  AssetFolder assets;
  for (int set : {set_420, set_day, set_night}) assets.with_pictures(set);
  // Night in frame 1, then the 420 picture.
  TankRig rig(TankRig::at(6, 15, hms(16, 19, 58)), assets.dir());
  start_up(rig.tank);
  for (int frame = 1; frame <= 3; ++frame) run_frame(rig.tank);
  EXPECT_EQ(rig.platform.last_image_drawn(), rig.tank.pic_420);
  EXPECT_EQ(rig.tank.pic_xmas, -1);
  EXPECT_TRUE(rig.backend.reports().empty());
}

}  // namespace
}  // namespace brinelume::test
