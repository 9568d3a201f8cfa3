// The headless backend: virtual clock and calendar, scripted input released
// frame by frame, sound state rules and recorded error reports.
#include <gtest/gtest.h>

#include <ostream>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/asset_limits.h"
#include "platform/headless/headless_backend.h"
#include "sound_fixtures.h"

namespace brinelume {
namespace {

namespace fs = std::filesystem;

// Drives HeadlessBackend through its public calls and checks the state it keeps. Time moves with
// wait_until and frames with present_frame, both called by the tests themselves, so results do not
// hang on real time. The count of presented frames decides when queued keys and mouse motions can
// be read and which frame number an error report carries. The sound tests write small files into a
// folder of their own, open them and read back each handle's state, and the last tests look at
// reports, the display flags and the program's exit.
struct ClockCase {
  const char* name;
  int year, month, day;
  double start, elapsed;
  int want_year, want_month, want_day, want_hour, want_minute, want_second;
};

// Test listings show a case by its name.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class VirtualClock : public testing::TestWithParam<ClockCase> {};

TEST_P(VirtualClock, LocalTimeIsStartPlusElapsed) {
  const ClockCase& c = GetParam();
  HeadlessBackend backend(HeadlessBackend::Options::starting(c.year, c.month, c.day, c.start));
  backend.wait_until(c.elapsed);
  const LocalTime now = backend.local_time();
  EXPECT_EQ(now.year, c.want_year);
  EXPECT_EQ(now.month, c.want_month);
  EXPECT_EQ(now.day, c.want_day);
  EXPECT_EQ(now.hour, c.want_hour);
  EXPECT_EQ(now.minute, c.want_minute);
  EXPECT_EQ(now.second, c.want_second);
  EXPECT_GE(now.seconds_of_day, 0.0);
  EXPECT_LT(now.seconds_of_day, 86400.0);
  // The time of day wraps at midnight, while monotonic_seconds keeps counting from 0 and leaves
  // the start out: two days on it reads 2 * 86400 + 3723 = 176523.
  EXPECT_EQ(backend.monotonic_seconds(), c.elapsed);
}

// In month_end, 86000 + 1000 = 87000 passes midnight by 600 seconds, giving 00:10:00 on 1 May. The
// three cases with 86000 + 400 land exactly on midnight, and the year 2100 has no 29 February
// because it divides by 100 but not by 400. The lambda turns the names into parts of test names,
// so they have to be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Calendar, VirtualClock,
    testing::Values(ClockCase{"start", 2026, 6, 15, 36000, 0, 2026, 6, 15, 10, 0, 0},
                    ClockCase{"fraction_truncates", 2026, 6, 15, 36000, 59.999, 2026, 6, 15, 10, 0, 59},
                    ClockCase{"last_second_of_day", 2026, 6, 15, 86399, 0.5, 2026, 6, 15, 23, 59, 59},
                    ClockCase{"midnight", 2026, 6, 15, 86399, 1, 2026, 6, 16, 0, 0, 0},
                    ClockCase{"month_end", 2026, 4, 30, 86000, 1000, 2026, 5, 1, 0, 10, 0},
                    ClockCase{"year_end", 2026, 12, 31, 86398, 5, 2027, 1, 1, 0, 0, 3},
                    ClockCase{"leap_day", 2024, 2, 28, 86000, 400, 2024, 2, 29, 0, 0, 0},
                    ClockCase{"no_leap_day", 2026, 2, 28, 86000, 400, 2026, 3, 1, 0, 0, 0},
                    ClockCase{"century_no_leap", 2100, 2, 28, 86000, 400, 2100, 3, 1, 0, 0, 0},
                    ClockCase{"two_days_on", 2026, 6, 15, 0, 2 * 86400 + 3723, 2026, 6, 17, 1, 2, 3}),
    [](const testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

TEST(VirtualClockWait, NeverRunsBackward) {
  HeadlessBackend backend;
  // The argument is a point in time, not a duration: 1.0 after 2.5 changes nothing, and 2.75 moves
  // the clock by a quarter of a second.
  backend.wait_until(2.5);
  backend.wait_until(1.0);
  EXPECT_EQ(backend.monotonic_seconds(), 2.5);
  backend.wait_until(2.75);
  EXPECT_EQ(backend.monotonic_seconds(), 2.75);
}

TEST(VirtualClockWait, DateUnreadableIsPassedOn) {
  HeadlessBackend::Options options;
  options.date_ok = false;
  HeadlessBackend backend(options);
  EXPECT_FALSE(backend.local_time().date_ok);
  EXPECT_TRUE(HeadlessBackend().local_time().date_ok);
}

std::vector<std::string> drain_keys(HeadlessBackend& backend) {
  std::vector<std::string> keys;
  // read_key hands out one key and removes it; an empty string means nothing is readable now.
  for (std::string key = backend.read_key(); !key.empty(); key = backend.read_key()) keys.push_back(key);
  return keys;
}

TEST(ScriptedInput, KeysBecomeReadableWhenTheirFrameIsPresented) {
  HeadlessBackend backend;
  // Queued out of order: frames decide first, and keys of the same frame keep the order they were
  // queued in, so b comes before c. Frame 0 needs no present_frame at all.
  backend.queue_key(2, "b");
  backend.queue_key(0, "early");
  backend.queue_key(2, "c");
  backend.queue_key(1, "a");
  EXPECT_EQ(drain_keys(backend), std::vector<std::string>{"early"});
  backend.present_frame();
  EXPECT_EQ(drain_keys(backend), std::vector<std::string>{"a"});
  EXPECT_EQ(backend.read_key(), "");
  backend.present_frame();
  EXPECT_EQ(drain_keys(backend), (std::vector<std::string>{"b", "c"}));
  backend.present_frame();
  EXPECT_EQ(backend.read_key(), "");
}

TEST(ScriptedInput, UnreadKeysWaitForLaterFrames) {
  HeadlessBackend backend;
  backend.queue_key(1, "a");
  backend.queue_key(2, "b");
  backend.present_frame();
  backend.present_frame();
  EXPECT_EQ(backend.read_key(), "a");
  EXPECT_EQ(backend.read_key(), "b");
}

TEST(ScriptedInput, InputQueuedForAPastFrameIsWaitingAtOnce) {
  HeadlessBackend backend;
  backend.present_frame();
  backend.present_frame();
  backend.queue_key(1, "late");
  // Frame 2 is the one just presented, so it counts as reached too and no further present_frame is
  // needed.
  backend.queue_mouse(2, 1, 0);
  EXPECT_EQ(backend.read_key(), "late");
  EXPECT_TRUE(backend.next_mouse_event());
}

TEST(ScriptedInput, MouseMotionsComeOneEventEach) {
  HeadlessBackend backend;
  backend.queue_mouse(1, 3, -1.5f);
  // The two motions of frame 1 would cancel out in x if they were added up, so reading 3 and then
  // -3 shows that they stay separate.
  backend.queue_mouse(1, -3, 0);
  backend.queue_mouse(3, 0, 7);
  EXPECT_FALSE(backend.next_mouse_event());
  backend.present_frame();
  ASSERT_TRUE(backend.next_mouse_event());
  EXPECT_EQ(backend.event_movement_x(), 3.0f);
  EXPECT_EQ(backend.event_movement_y(), -1.5f);
  ASSERT_TRUE(backend.next_mouse_event());
  EXPECT_EQ(backend.event_movement_x(), -3.0f);
  EXPECT_EQ(backend.event_movement_y(), 0.0f);
  EXPECT_FALSE(backend.next_mouse_event());
  // A call that finds no event also clears the movement, so the old -3 is not read again.
  EXPECT_EQ(backend.event_movement_x(), 0.0f);
  backend.present_frame();
  EXPECT_FALSE(backend.next_mouse_event());
  backend.present_frame();
  ASSERT_TRUE(backend.next_mouse_event());
  EXPECT_EQ(backend.event_movement_y(), 7.0f);
}

// A short mono 16-bit PCM WAV, written field by field.
void write_wav(const fs::path& path, int samples) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.put(static_cast<char>(v));
    out.put(static_cast<char>(v >> 8));
  };
  const uint32_t data_bytes = static_cast<uint32_t>(samples) * 2;
  out << "RIFF";
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the
  // data header, then the samples.
  u32(36 + data_bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);      // PCM
  u16(1);      // mono
  u32(22050);  // sample rate
  u32(44100);  // byte rate
  u16(2);      // block align
  u16(16);     // bits
  out << "data";
  u32(data_bytes);
  // A sawtooth from 0 to 49 * 400 = 19600, which fits a signed 16-bit sample.
  for (int i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 50) * 400));
}

class Sounds : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("brinelume_sounds_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "bubble.mp3", std::ios::binary) << test::silent_mp3(test::frames_for(0.1));
    write_wav(dir_ / "bubble.wav", 2205);
    std::ofstream(dir_ / "notes.mp3") << "this is not a sound\n";
    std::ofstream(dir_ / "empty.mp3");
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
  HeadlessBackend backend_;
};

TEST_F(Sounds, OnlyAFileThatDecodesGetsAHandle) {
  EXPECT_EQ(backend_.open_sound(file("missing.mp3")), 0);
  EXPECT_EQ(backend_.open_sound(file("notes.mp3")), 0);
  EXPECT_EQ(backend_.open_sound(file("empty.mp3")), 0);
  EXPECT_EQ(backend_.open_sound(dir_.string()), 0);  // a folder
  EXPECT_EQ(backend_.open_sound(file("bubble.wav")), 0);  // sound, but no MP3
  const int32_t first = backend_.open_sound(file("bubble.mp3"));
  const int32_t second = backend_.open_sound(file("bubble.mp3"));
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
  EXPECT_NE(first, second);
  const auto state = backend_.sound(first);
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->open);
  EXPECT_FALSE(state->looping);
  EXPECT_EQ(state->volume, 1.0f);
}

// A sound that does not open says why: the file's own reason where the
// file is the cause, else that it holds no MPEG audio.
TEST_F(Sounds, AFailedOpenSaysWhy) {
  const fs::path over = dir_ / "over_the_limit.mp3";
  std::ofstream(over).close();
  fs::resize_file(over, max_asset_file_bytes + 1);  // sparse: nothing is written
  const std::pair<std::string, const char*> cases[] = {
      {file("missing.mp3"), "no such file"},
      {dir_.string(), "not a regular file"},
      {file("empty.mp3"), "empty"},
      {over.string(), "larger than 256 MB"},
      {file("notes.mp3"), "no MPEG audio in a readable file"},
      {file("bubble.wav"), "no MPEG audio in a readable file"},
  };
  for (const auto& [path, reason] : cases) {
    std::string why;
    EXPECT_EQ(backend_.open_sound(path, &why), 0) << path;
    EXPECT_EQ(why, reason) << path;
  }
}

TEST_F(Sounds, DemoAssetSoundsDecode) {
  const fs::path sounds = fs::path(BRINELUME_TEST_ASSETS) / "sounds";
  if (!fs::exists(sounds / "fishtank_bubbles.mp3")) GTEST_SKIP() << "no demo sounds at " << sounds;
  EXPECT_GT(backend_.open_sound((sounds / "fishtank_bubbles.mp3").string()), 0);
  EXPECT_GT(backend_.open_sound((sounds / "large_bubble.mp3").string()), 0);
}

TEST_F(Sounds, LoopStartsOnceAndCloseEndsEverything) {
  const int32_t h = backend_.open_sound(file("bubble.mp3"));
  ASSERT_GT(h, 0);
  backend_.set_sound_volume(h, 0.01f);
  backend_.loop_sound(h);
  backend_.loop_sound(h);  // already looping: left alone
  auto state = backend_.sound(h);
  EXPECT_TRUE(state->looping);
  EXPECT_EQ(state->loop_starts, 1);
  EXPECT_EQ(state->volume, 0.01f);

  backend_.close_sound(h);
  backend_.set_sound_volume(h, 0.5f);
  backend_.loop_sound(h);
  backend_.close_sound(h);
  state = backend_.sound(h);
  EXPECT_FALSE(state->open);
  EXPECT_FALSE(state->looping);
  EXPECT_EQ(state->volume, 0.01f);
  EXPECT_EQ(state->loop_starts, 1);
}

TEST_F(Sounds, VolumeIsClampedToTheUnitRange) {
  const int32_t h = backend_.open_sound(file("bubble.mp3"));
  ASSERT_GT(h, 0);
  const std::pair<f32, f32> cases[] = {{0.0f, 0.0f}, {0.02f, 0.02f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {-0.25f, 0.0f}};
  for (const auto& [given, kept] : cases) {
    backend_.set_sound_volume(h, given);
    EXPECT_EQ(backend_.sound(h)->volume, kept) << given;
  }
}

TEST_F(Sounds, HandlesZeroOrBelowDoNothing) {
  const int32_t h = backend_.open_sound(file("bubble.mp3"));
  ASSERT_GT(h, 0);
  for (int32_t bad : {0, -1, -32768, h + 100}) {
    backend_.set_sound_volume(bad, 0.5f);
    backend_.loop_sound(bad);
    backend_.close_sound(bad);
    EXPECT_FALSE(backend_.sound(bad)) << bad;
  }
  const auto state = backend_.sound(h);
  EXPECT_TRUE(state->open);
  EXPECT_FALSE(state->looping);
  EXPECT_EQ(state->volume, 1.0f);
}

TEST(Reports, CarryTheFrameInProgressAndTheFixedAnswer) {
  for (bool answer : {true, false}) {
    HeadlessBackend::Options options;
    options.answer_yes = answer;
    HeadlessBackend backend(options);
    EXPECT_EQ(backend.ask_continue(5, "Illegal function call"), answer);
    backend.present_frame();
    backend.present_frame();
    EXPECT_EQ(backend.ask_continue(258, "Invalid handle"), answer);
    ASSERT_EQ(backend.reports().size(), 2u);
    // No frame had been presented at the first report, so frame 1 was in progress; after two calls
    // of present_frame it is frame 3.
    EXPECT_EQ(backend.reports()[0].frame, 1);
    EXPECT_EQ(backend.reports()[0].code, 5);
    EXPECT_EQ(backend.reports()[0].text, "Illegal function call");
    EXPECT_EQ(backend.reports()[1].frame, 3);
    EXPECT_EQ(backend.reports()[1].code, 258);
    EXPECT_EQ(backend.reports()[1].answer, answer);
  }
}

TEST(Display, RecordsWhatTheTankAsksFor) {
  HeadlessBackend backend;
  EXPECT_FALSE(backend.fullscreen());
  backend.request_fullscreen();
  backend.hide_mouse_cursor();
  EXPECT_TRUE(backend.fullscreen());
  EXPECT_TRUE(backend.cursor_hidden());
  backend.show_mouse_cursor();
  EXPECT_FALSE(backend.cursor_hidden());
  // The exit comes as an exception, which unwinds to the caller instead of ending the process, so
  // the test can go on.
  EXPECT_THROW(backend.exit_program(), ProgramExit);
}

}  // namespace
}  // namespace brinelume
