// The desktop core below the X and the Windows drivers, over a driver of
// its own: a virtual clock that sleeps move, and events given for a time.
// And the motion gate both drivers pass mouse motion through, and the
// pointer's path whose steps without raw reports are movements too.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/motion_gate.h"
#include "platform/desktop/pointer_path.h"
#include "platform/surface/surface.h"

namespace brinelume {
namespace {

class ScriptedDriver : public DesktopBackend {
 public:
  // An event the system delivers once the clock has reached `at`.
  struct Event {
    double at = 0;
    std::optional<std::string> key;
    std::optional<MouseMotion> motion;
    std::optional<bool> click;  // a click on the prompt's Yes or No
    bool raw = false;           // the key came as a raw key and as one the window is given
  };

  std::vector<Event> events;
  double now = 0;
  std::vector<double> shown;  // when the screen was shown
  int prompts = 0;

  void request_fullscreen() override {}
  void hide_mouse_cursor() override {}
  void show_mouse_cursor() override {}
  void present_frame() override { presented_ = true; }
  LocalTime local_time() override { return {}; }
  double monotonic_seconds() override { return now; }
  [[noreturn]] void exit_program() override { throw ProgramExit{}; }

 protected:
  void open_window() override { open_ = true; }
  bool window_open() const override { return open_; }
  void show_screen() override { shown.push_back(now); }
  void pump_events() override {
    while (!events.empty() && events.front().at <= now) {
      const Event event = events.front();
      events.erase(events.begin());
      if (event.key && event.raw) {
        queue_raw_key(*event.key);
        answer_key(*event.key);
      } else if (event.key) {
        queue_key(*event.key);
      }
      if (event.motion) queue_motion(*event.motion);
      if (event.click) answer_prompt(*event.click);
    }
  }
  void sleep_until_input(double deadline) override {
    const double next_event = events.empty() ? deadline : std::min(deadline, events.front().at);
    now = std::max(now, next_event);
  }
  bool show_prompt(int, const std::string&) override {
    ++prompts;
    return wait_for_answer();
  }

 private:
  bool open_ = false;
};

ScriptedDriver::Event key_at(double at, std::string text) { return {at, std::move(text), std::nullopt, std::nullopt}; }
ScriptedDriver::Event motion_at(double at, f32 dx, f32 dy) { return {at, std::nullopt, MouseMotion{dx, dy}, std::nullopt}; }
ScriptedDriver::Event click_at(double at, bool yes) { return {at, std::nullopt, std::nullopt, yes}; }
ScriptedDriver::Event raw_key_at(double at, std::string text) {
  return {at, std::move(text), std::nullopt, std::nullopt, true};
}

std::vector<std::string> keys_waiting(DesktopBackend& backend) {
  std::vector<std::string> keys;
  for (std::string key = backend.read_key(); !key.empty(); key = backend.read_key()) keys.push_back(key);
  return keys;
}

std::vector<std::pair<f32, f32>> motions_waiting(DesktopBackend& backend) {
  std::vector<std::pair<f32, f32>> motions;
  while (backend.next_mouse_event()) motions.emplace_back(backend.event_movement_x(), backend.event_movement_y());
  return motions;
}

TEST(DesktopCore, TheScreenRefreshesEvery32MsUntilTheFirstFrameOnly) {
  ScriptedDriver driver;
  Surface screen(4, 4);
  driver.attach_screen(screen);
  driver.wait_until(0.1);
  ASSERT_EQ(driver.shown.size(), 4u);
  for (size_t i = 0; i < driver.shown.size(); ++i) EXPECT_NEAR(driver.shown[i], 0.032 * i, 1e-12) << i;
  EXPECT_DOUBLE_EQ(driver.now, 0.1);

  // From the first frame on only frames change the display.
  driver.present_frame();
  driver.wait_until(0.5);
  EXPECT_EQ(driver.shown.size(), 4u);
  EXPECT_DOUBLE_EQ(driver.now, 0.5);
}

TEST(DesktopCore, WithoutAScreenTheWaitOnlyWaits) {
  ScriptedDriver driver;
  driver.events = {key_at(0.2, "a")};
  driver.wait_until(0.3);
  EXPECT_TRUE(driver.shown.empty());
  EXPECT_EQ(keys_waiting(driver), std::vector<std::string>{"a"});
}

TEST(DesktopCore, PromptAnswerKeys) {
  const std::map<std::string, std::optional<bool>> cases = {
      {"y", true},           {"Y", true},           {"\r", true},          {"\n", true},
      {"n", false},          {"N", false},          {"\x1b", false},       {"a", std::nullopt},
      {" ", std::nullopt},   {"\t", std::nullopt},  {"Left", std::nullopt}, {"Return", std::nullopt},
      {"yes", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [key, answer] : cases) {
    EXPECT_EQ(DesktopBackend::prompt_answer(key), answer) << "key text \"" << key << "\"";
  }
}

// While the prompt is up no key or movement reaches the tank, and only the
// answer keys and the buttons answer; input before and after it does.
TEST(DesktopCore, ThePromptIsModalAndSaysItsQuestionAndAnswer) {
  struct Case {
    const char* what;
    std::vector<ScriptedDriver::Event> during;
    bool answer;
  };
  const std::vector<Case> cases = {
      {"N", {key_at(1, "a"), motion_at(1.1, 3, 0), key_at(1.2, " "), key_at(1.5, "N")}, false},
      {"Escape", {motion_at(1, 0, 0), key_at(1.5, "\x1b")}, false},
      {"Enter", {key_at(1, "q"), key_at(1.5, "\r")}, true},
      {"the Yes button", {motion_at(1, 5, 5), click_at(1.5, true)}, true},
      {"the No button", {click_at(1.5, false)}, false},
  };
  for (const Case& c : cases) {
    ScriptedDriver driver;
    driver.events = {key_at(0, "b"), motion_at(0, 2, 1)};
    driver.events.insert(driver.events.end(), c.during.begin(), c.during.end());
    driver.events.push_back(key_at(2, "c"));
    driver.events.push_back(motion_at(2, -1, 4));
    driver.wait_until(0.5);
    driver.now = 1;  // the prompt comes up

    testing::internal::CaptureStderr();
    EXPECT_EQ(driver.ask_continue(258, "Invalid handle"), c.answer) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, std::string("brinelume: error 258: Invalid handle. Continue? (Yes/No) ") +
                        (c.answer ? "Yes" : "No") + "\n")
        << c.what;
    EXPECT_EQ(driver.prompts, 1) << c.what;
    EXPECT_DOUBLE_EQ(driver.now, 1.5) << c.what;

    driver.wait_until(2.5);
    EXPECT_EQ(keys_waiting(driver), (std::vector<std::string>{"b", "c"})) << c.what;
    EXPECT_EQ(motions_waiting(driver), (std::vector<std::pair<f32, f32>>{{2, 1}, {-1, 4}})) << c.what;
  }
}

// Where keys come raw and again as the window's own, each press reaches
// the tank once and the prompt once: the raw one waits for the tank unless
// the prompt is up, the window's one only answers the prompt.
TEST(DesktopCore, ARawKeyAndTheWindowsOwnAreOnePress) {
  ScriptedDriver driver;
  driver.events = {raw_key_at(0, "a"), raw_key_at(0.1, "y")};
  driver.wait_until(0.5);
  EXPECT_EQ(keys_waiting(driver), (std::vector<std::string>{"a", "y"}));

  driver.events = {raw_key_at(1.2, "q"), raw_key_at(1.5, "n"), raw_key_at(2, "b")};
  driver.now = 1;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(driver.ask_continue(258, "Invalid handle"));
  testing::internal::GetCapturedStderr();
  EXPECT_DOUBLE_EQ(driver.now, 1.5);
  driver.wait_until(2.5);
  EXPECT_EQ(keys_waiting(driver), std::vector<std::string>{"b"});
}

// A second prompt starts unanswered: the answer of the first is not kept.
TEST(DesktopCore, EachPromptWaitsForItsOwnAnswer) {
  ScriptedDriver driver;
  driver.events = {key_at(0, "y"), key_at(1, "n")};
  driver.wait_until(0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(driver.ask_continue(258, "Invalid handle"));
  EXPECT_EQ(driver.read_key(), "y");
  driver.events = {key_at(2, "y")};
  EXPECT_TRUE(driver.ask_continue(258, "Invalid handle"));
  testing::internal::GetCapturedStderr();
  EXPECT_DOUBLE_EQ(driver.now, 2);
}

TEST(MotionGate, RawMotionCountsFromThePointersFirstMovementOverTheWindowOn) {
  struct Report {
    bool pointer;  // the pointer's movement over the window, else a raw report
    uint32_t time;
    f32 dx;
  };
  struct Case {
    const char* what;
    std::vector<Report> reports;
    std::vector<f32> passed;
  };
  const std::vector<Case> cases = {
      {"nothing before the pointer moves", {{false, 10, 1}, {false, 20, 2}}, {}},
      {"the raw report just before the movement", {{false, 10, 1}, {false, 20, 2}, {true, 20, 0}}, {2}},
      {"all reports of the movement's time", {{false, 20, 2}, {false, 20, 3}, {true, 20, 0}}, {2, 3}},
      {"a report of an older time", {{false, 10, 1}, {true, 20, 0}}, {}},
      {"the raw report after the movement", {{true, 20, 0}, {false, 20, 2}, {false, 30, 5}}, {2, 5}},
      {"later movements change nothing", {{true, 20, 0}, {false, 25, 2}, {true, 30, 0}, {false, 30, 3}}, {2, 3}},
      {"the time wraps", {{false, 0xFFFFFFF0u, 1}, {false, 3, 2}, {true, 0xFFFFFFFEu, 0}}, {2}},
  };
  for (const Case& c : cases) {
    MotionGate gate;
    std::vector<f32> passed;
    gate.set_sink([&passed](MouseMotion motion) { passed.push_back(motion.dx); });
    bool pointer_moved = false;
    for (const Report& report : c.reports) {
      if (report.pointer) {
        gate.pointer_moved(report.time);
        pointer_moved = true;
      } else {
        gate.raw(report.time, MouseMotion{report.dx, 0});
      }
    }
    EXPECT_EQ(passed, c.passed) << c.what;
    EXPECT_EQ(gate.open(), pointer_moved) << c.what;
  }
}

// A movement that came with no raw report passes the gate once it is open,
// as raw reports do, and only then.
TEST(MotionGate, MovementsWithoutRawReportsCountOnceTheGateIsOpen) {
  MotionGate gate;
  std::vector<f32> passed;
  gate.set_sink([&passed](MouseMotion motion) { passed.push_back(motion.dx); });
  gate.moved(MouseMotion{4, 0});
  gate.pointer_moved(10);
  gate.moved(MouseMotion{-3, 0});
  gate.raw(11, MouseMotion{2, 0});
  EXPECT_EQ(passed, (std::vector<f32>{-3, 2}));
}

// The pointer's path as the system reports it, in order: raw reports ("r"),
// positions ("p x y") and a position that is unknown ("lost"). A step
// between two positions with no raw report in it is a movement of its own.
TEST(PointerPath, StepsWithoutRawReportsAreMovementsOfTheirOwn) {
  struct Case {
    const char* what;
    std::vector<std::string> reports;
    std::vector<std::pair<f32, f32>> moved;
  };
  const std::vector<Case> cases = {
      {"the first position is no movement", {"p 10 20"}, {}},
      {"positions alone", {"p 10 20", "p 13 20", "p 13 15"}, {{3, 0}, {0, -5}}},
      {"a position unchanged", {"p 10 20", "p 10 20"}, {}},
      {"the step of a raw report is the report's", {"p 10 20", "r", "p 15 20"}, {}},
      {"one raw report, then a step of its own back", {"p 10 20", "r", "p 15 20", "p 10 20"}, {{-5, 0}}},
      {"raw reports that move nothing still own the step", {"p 10 20", "r", "r", "p 10 20", "p 11 20"}, {{1, 0}}},
      {"a raw report before the first position", {"r", "p 10 20", "p 12 20"}, {{2, 0}}},
      {"an unknown position starts the path anew", {"p 10 20", "lost", "p 400 20", "p 401 20"}, {{1, 0}}},
      {"a raw report before an unknown position", {"p 10 20", "r", "lost", "p 30 20", "p 31 21"}, {{1, 1}}},
      {"the whole screen across", {"p 0 0", "p 3839 2159"}, {{3839, 2159}}},
  };
  for (const Case& c : cases) {
    PointerPath path;
    std::vector<std::pair<f32, f32>> moved;
    for (const std::string& report : c.reports) {
      if (report == "r") {
        path.raw();
      } else if (report == "lost") {
        path.lost();
      } else {
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(report.c_str(), "p %d %d", &x, &y), 2) << report;
        if (const std::optional<MouseMotion> step = path.position(x, y)) moved.emplace_back(step->dx, step->dy);
      }
    }
    EXPECT_EQ(moved, c.moved) << c.what;
  }
}

}  // namespace
}  // namespace brinelume
