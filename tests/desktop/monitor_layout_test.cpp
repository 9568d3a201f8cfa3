// Where the X11 window shows the frame, from the monitors and the window's
// place alone: one part per monitor, cut to the window; monitors within
// another left out; the prompt on the primary one; and the monitors a
// full-screen window spans.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/x11/monitor_layout.h"

namespace brinelume {
namespace {

std::string text(const std::vector<PixelRect>& parts) {
  std::string out;
  for (const PixelRect& r : parts) {
    out += std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
           std::to_string(r.y) + " ";
  }
  return out;
}

TEST(MonitorLayout, PartsOfTheWindow) {
  const Monitor big{{0, 0, 1920, 1080}, false};
  const Monitor small{{1920, 0, 1280, 720}, false};
  const struct {
    const char* name;
    std::vector<Monitor> monitors;
    PixelRect window;
    std::string parts;
    int prompt_part;
  } cases[] = {
      {"no monitors: the whole window", {}, {0, 0, 1024, 768}, "1024x768+0+0 ", 0},
      {"one monitor under the window", {{{0, 0, 1024, 768}, false}}, {0, 0, 1024, 768}, "1024x768+0+0 ", 0},
      {"two of different sizes", {big, small}, {0, 0, 3200, 1080}, "1920x1080+0+0 1280x720+1920+0 ", 0},
      {"the primary one takes the prompt", {big, {small.area, true}}, {0, 0, 3200, 1080},
       "1920x1080+0+0 1280x720+1920+0 ", 1},
      // A window manager that put the window on one monitor only.
      {"a window over the second alone", {big, small}, {1920, 0, 1280, 720}, "1280x720+0+0 ", 0},
      {"a monitor past the screen's edge is cut", {big, small}, {0, 0, 2400, 1000}, "1920x1000+0+0 480x720+1920+0 ",
       0},
      {"monitors above one another", {{{0, 0, 1920, 1080}, false}, {{0, 1080, 1920, 1080}, false}}, {0, 0, 1920, 2160},
       "1920x1080+0+0 1920x1080+0+1080 ", 0},
      {"a monitor left of the origin", {{{-1280, 0, 1280, 720}, false}, big}, {-1280, 0, 3200, 1080},
       "1280x720+0+0 1920x1080+1280+0 ", 0},
      {"clones: the first of equal ones", {big, {big.area, true}}, {0, 0, 1920, 1080}, "1920x1080+0+0 ", 0},
      {"a monitor within another", {{{0, 0, 1280, 720}, true}, big}, {0, 0, 1920, 1080}, "1920x1080+0+0 ", 0},
      {"no monitor meets the window", {small}, {0, 0, 1920, 1080}, "1920x1080+0+0 ", 0},
      {"an empty window has no parts", {big}, {0, 0, 0, 0}, "", 0},
  };
  for (const auto& c : cases) {
    const FrameLayout layout = frame_layout(c.monitors, c.window);
    EXPECT_EQ(text(layout.parts), c.parts) << c.name;
    EXPECT_EQ(layout.prompt_part, c.prompt_part) << c.name;
  }
}

TEST(MonitorLayout, SpannedMonitors) {
  const struct {
    const char* name;
    std::vector<Monitor> monitors;
    std::array<long, 4> top_bottom_left_right;
  } cases[] = {
      {"one", {{{0, 0, 1920, 1080}, false}}, {0, 0, 0, 0}},
      {"side by side, the second shorter", {{{0, 0, 1920, 1080}, false}, {{1920, 0, 1280, 720}, false}}, {0, 0, 0, 1}},
      {"the second lower and left", {{{1280, 0, 1920, 1080}, false}, {{0, 360, 1280, 1024}, false}}, {0, 1, 1, 0}},
      {"three in a row", {{{0, 0, 800, 600}, false}, {{800, 0, 800, 600}, false}, {{1600, 0, 800, 600}, false}},
       {0, 0, 0, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(spanned_monitors(c.monitors), c.top_bottom_left_right) << c.name;
}

}  // namespace
}  // namespace brinelume
