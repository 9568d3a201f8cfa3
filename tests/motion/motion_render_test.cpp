// The moving tank through brinelume-render: a few thousand frames from a
// fixed start give the same state and picture on every run, and what only
// fish_move writes ends where its motion puts it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "motion_rig.h"

namespace brinelume::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct Rendered {
  json state;
  std::string png;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the renderer over the demo assets into a folder of its own.
Rendered render(const std::string& start, int frames, const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("brinelume_motion_" + std::to_string(::getpid()) + "_" + name);
  fs::create_directories(dir);
  const std::string command = std::string(BRINELUME_RENDER) + " --assets " + BRINELUME_TEST_ASSETS + " " + start +
                              " --frames " + std::to_string(frames) + " --state " + (dir / "state.json").string() +
                              " --png " + (dir / "frame.png").string();
  Rendered run;
  if (std::system(command.c_str()) == 0) {
    std::ifstream in(dir / "state.json");
    run.state = json::parse(in, nullptr, /*allow_exceptions=*/false);
    run.png = read_file(dir / "frame.png");
  }
  fs::remove_all(dir);
  return run;
}

int16_t wrap16(int value) { return int16_t(uint16_t(value & 0xFFFF)); }

class MotionRender : public ::testing::TestWithParam<const char*> {};

TEST_P(MotionRender, SameRunSameTankAndMotionInBounds) {
  constexpr int frames = 2000;
  const std::string start = GetParam();
  auto first = std::async(std::launch::async, render, start, frames, "a");
  auto second = std::async(std::launch::async, render, start, frames, "b");
  const Rendered start_state = render(start, 0, "start");
  const Rendered a = first.get();
  const Rendered b = second.get();
  ASSERT_TRUE(a.state.is_object() && b.state.is_object() && start_state.state.is_object()) << start;
  ASSERT_FALSE(a.png.empty());
  EXPECT_EQ(a.state, b.state);
  EXPECT_TRUE(a.png == b.png) << "the two pictures differ";
  EXPECT_EQ(a.state["frame"], frames);

  // Kind 2 is written by set-up and fish_move alone: the fish without a
  // respawn have gone 8 a frame, wrapping at 16 bits, and kept hdir 1.
  for (int i = 4; i <= 15; ++i) {
    const json& before = start_state.state["fish_set_2"][i];
    const json& after = a.state["fish_set_2"][i];
    EXPECT_EQ(after[0], wrap16(before[0].get<int>() + 8 * frames)) << "kind 2 fish " << i;
    EXPECT_EQ(after[2], 1) << "kind 2 fish " << i;
    EXPECT_GE(after[1], -8);
    EXPECT_LE(after[1], 1088);
  }
  for (int i = 1; i <= 3; ++i) {
    const json& after = a.state["fish_set_2"][i];
    EXPECT_GE(after[0], -5000) << "kind 2 fish " << i;
    EXPECT_LE(after[0], 4999) << "kind 2 fish " << i;
  }
  // Nothing but fish_move writes the bubbles.
  for (const char* stream : {"stream_set_1", "stream_set_2", "stream_set_3"}) {
    for (int i = 1; i <= 20; ++i) {
      const json& bubble = a.state[stream][i];
      EXPECT_GE(bubble[0], -91) << stream << " " << i;
      EXPECT_LE(bubble[0], 1991) << stream << " " << i;
      EXPECT_GE(bubble[1], 1) << stream << " " << i;
      EXPECT_LE(bubble[1], 1090) << stream << " " << i;
      EXPECT_GE(bubble[2], 0) << stream << " " << i;
      EXPECT_LE(bubble[2], 2) << stream << " " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, MotionRender,
                         ::testing::Values("--date 06-15-2026 --time 10:00:00", "--date 12-25-2026 --time 21:13:08"),
                         [](const auto& info) { return info.index == 0 ? std::string("Day") : std::string("Night"); });

}  // namespace
}  // namespace brinelume::test
