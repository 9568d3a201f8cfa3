// Which face the frame loop draws, through the headless renderer: the night
// face in the first frame, and the change one frame after the time crosses
// 06:00:00 and 17:00:00.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include <nlohmann/json.hpp>

#include "picture_files.h"
#include "platform/surface/surface.h"

namespace brinelume {
namespace {

enum class Seen { day, night, unclear };

const char* name_of(Seen s) { return s == Seen::day ? "day" : s == Seen::night ? "night" : "unclear"; }

struct Rendered {
  nlohmann::json state;
  std::unique_ptr<Surface> screen;
};

// Runs of the renderer from one start time, each kept by its frame count.
class Renderer {
 public:
  explicit Renderer(std::string start_time) : start_time_(std::move(start_time)) {}

  // Writing the picture costs more than the frames, so only runs that are
  // looked at write one.
  const Rendered& run(int frames, bool picture = false) {
    auto found = runs_.find(frames);
    if (found != runs_.end() && (found->second.screen || !picture)) return found->second;
    const std::string base = ::testing::TempDir() + "clock_render_" + start_time_ + "_" + std::to_string(frames);
    std::string command = std::string(BRINELUME_RENDER) + " --assets '" + BRINELUME_TEST_ASSETS + "' --time " +
                          start_time_ + " --frames " + std::to_string(frames) + " --state '" + base + ".json'";
    if (picture) command += " --png '" + base + ".png'";
    Rendered r;
    if (std::system(command.c_str()) == 0) {
      std::ifstream in(base + ".json");
      r.state = nlohmann::json::parse(in, nullptr, false);
      if (picture) r.screen = test::read_png(base + ".png");
    }
    std::remove((base + ".json").c_str());
    if (picture) std::remove((base + ".png").c_str());
    return runs_.insert_or_assign(frames, std::move(r)).first->second;
  }

  std::string time_text(int frames) {
    const nlohmann::json& s = run(frames).state;
    return s.contains("time_text") ? s["time_text"].get<std::string>() : "";
  }

  // The first frame whose time reads `time`, searched in 1..limit.
  int first_frame_reading(const std::string& time, int limit) {
    int low = 1, high = limit;
    while (low < high) {
      const int mid = (low + high) / 2;
      if (time_text(mid) >= time) high = mid;
      else low = mid + 1;
    }
    return low;
  }

  // The face of frame n: it is drawn where the clock stood after frame n - 1.
  // Fish and scenery are drawn over the clock, so the face is judged by most
  // of the points of the band between the r 140 and r 145 rings and of the
  // band between the r 145 and r 150 rings.
  Seen face_of_frame(int n) {
    const nlohmann::json& before = run(n - 1).state;
    const Surface* screen = run(n, true).screen.get();
    if (!screen || !before.contains("clock_x")) return Seen::unclear;
    const int cx = before["clock_x"].get<int>(), cy = before["clock_y"].get<int>();
    auto on_screen = [screen](int x, int y) { return x >= 0 && y >= 0 && x < screen->width() && y < screen->height(); };
    int samples = 0, day = 0, night = 0;
    for (int k = 0; k < 360; ++k) {
      const double a = k * std::numbers::pi / 180.0;
      const int ix = cx + static_cast<int>(std::lround(142 * std::cos(a)));
      const int iy = cy + static_cast<int>(std::lround(142 * std::sin(a)));
      const int ox = cx + static_cast<int>(std::lround(147 * std::cos(a)));
      const int oy = cy + static_cast<int>(std::lround(147 * std::sin(a)));
      if (!on_screen(ix, iy) || !on_screen(ox, oy)) continue;
      const uint32_t inner = screen->pixel(ix, iy) & 0xFFFFFFu, outer = screen->pixel(ox, oy) & 0xFFFFFFu;
      ++samples;
      day += inner == 0x0053FFu && outer == 0xFFFF00u;
      night += inner == 0 && outer == 0;
    }
    if (samples < 60) return Seen::unclear;
    if (day * 2 > samples && night == 0) return Seen::day;
    if (night * 2 > samples && day == 0) return Seen::night;
    return Seen::unclear;
  }

 private:
  std::string start_time_;
  std::map<int, Rendered> runs_;
};

TEST(ClockInTheFrameLoop, FirstFrameIsNightAtAnyHour) {
  Renderer noon("12:00:00");
  EXPECT_STREQ(name_of(noon.face_of_frame(1)), "night");
  EXPECT_STREQ(name_of(noon.face_of_frame(2)), "day");
}

// The choice reads the previous frame's hour, so the first frame that reads
// the new hour still shows the old face and the next one the new face.
void expect_change_after(const std::string& start, const std::string& hour, const char* before, const char* after) {
  Renderer r(start);
  const int first = r.first_frame_reading(hour, 16);
  ASSERT_GT(first, 1);
  ASSERT_EQ(r.time_text(first), hour);
  ASSERT_LT(r.time_text(first - 1), hour);
  EXPECT_STREQ(name_of(r.face_of_frame(first)), before);
  EXPECT_STREQ(name_of(r.face_of_frame(first + 1)), after);
}

TEST(ClockInTheFrameLoop, DayFaceOneFrameAfterSix) { expect_change_after("05:59:54.9", "06:00:00", "night", "day"); }

TEST(ClockInTheFrameLoop, NightFaceOneFrameAfterSeventeen) {
  expect_change_after("16:59:54.9", "17:00:00", "day", "night");
}

}  // namespace
}  // namespace brinelume
