// A few thousand frames of the whole tank, twice at the same time: once in
// this process, following the hooks and the fish they carry frame by frame,
// and once through brinelume-render, whose PNG and state file must be the
// same as those of the run here.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "hooks_rig.h"
#include "platform/decoders/picture.h"
#include "scene/scene_rig.h"
#include "tools/state_json.h"

namespace brinelume::test {
namespace {

constexpr int run_frames = 2400;

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fish that hooks 4 and 5 carry by their selector, which never changes.
FishRef carried_by(int hook, int16_t selector) {
  const FishRef hook_4[] = {{7, 2}, {9, 2}, {5, 4}, {5, 4}};
  const FishRef hook_5[] = {{7, 2}, {9, 3}, {8, 2}, {8, 5}};
  return (hook == 4 ? hook_4 : hook_5)[selector - 1];
}

TEST(HookRun, SinkWaitRiseAndTheSameEveryRun) {
  const std::string out = (fs::temp_directory_path() / ("brinelume_hooks_" + std::to_string(getpid()))).string();
  fs::create_directories(out);
  std::future<int> rendered = std::async(std::launch::async, [&out] {
    const std::string command = std::string(BRINELUME_RENDER) + " --assets " + BRINELUME_TEST_ASSETS +
                                " --date 06-15-2026 --time 10:00:00 --frames " + std::to_string(run_frames) +
                                " --png " + out + "/tank.png --state " + out + "/tank.json";
    return std::system(command.c_str());
  });

  // The same run in this process, watched frame by frame.
  TankRig rig(TankRig::at(6, 15, hms(10, 0, 0)), BRINELUME_TEST_ASSETS);
  Tank& t = rig.tank;
  start_up(t);
  Indexed<HookRecord, 1>* hooks[] = {nullptr, &t.hook_1, &t.hook_2, &t.hook_3, &t.hook_4, &t.hook_5};
  std::string states[6];                 // each hook's states in the order they came
  int carried_out[6] = {}, came_back[6] = {};  // frames: hook 4's or 5's fish above the top edge, then back in
  for (int frame = 1; frame <= run_frames; ++frame) {
    ASSERT_FALSE(run_frame(t));
    for (int n = 2; n <= 5; ++n) {
      const char state = char('0' + (*hooks[n])[1].vdir);
      if (states[n].empty() || states[n].back() != state) states[n] += state;
    }
    for (int n = 4; n <= 5; ++n) {
      const int16_t selector = n == 4 ? t.hook_4_catch : t.hook_5_catch;
      ASSERT_TRUE(selector >= 1 && selector <= 3) << "this start time carries a fish out on hook " << n;
      const int16_t y = fish(t, carried_by(n, selector)).y;
      if (y < 0 && carried_out[n] == 0) carried_out[n] = frame;
      if (y >= 0 && carried_out[n] != 0 && came_back[n] == 0) came_back[n] = frame;
    }
  }
  ASSERT_TRUE(write_png(t.screen(), out + "/here.png"));

  // Every hook sank, waited and rose; hooks 4 and 5 dropped and went round once more.
  for (int n = 2; n <= 3; ++n) EXPECT_EQ(states[n].substr(0, 3), "031") << "hook " << n;
  for (int n = 4; n <= 5; ++n) {
    EXPECT_EQ(states[n].substr(0, 6), "031031") << "hook " << n;
    EXPECT_GT(carried_out[n], 0) << "hook " << n;
    EXPECT_GT(came_back[n], carried_out[n]) << "hook " << n;
  }

  ASSERT_EQ(rendered.get(), 0);
  const std::string png = file_bytes(out + "/tank.png");
  EXPECT_FALSE(png.empty());
  EXPECT_TRUE(png == file_bytes(out + "/here.png"));
  const nlohmann::json state = nlohmann::json::parse(file_bytes(out + "/tank.json"));
  EXPECT_EQ(state["frame"], run_frames);
  const nlohmann::json here = tank_state(t);
  for (const auto& [name, value] : here.items()) EXPECT_EQ(state[name], value) << name;
  fs::remove_all(out);
}

}  // namespace
}  // namespace brinelume::test
