// A tank for fish_move alone: the headless backend, no set-up, the bubbles
// parked mid-water so that they take no draw, and a random source that
// hands out scripted values and counts what is drawn.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

#include "motion/motion.h"
#include "motion/motion_steps.h"
#include "platform/headless/headless_backend.h"
#include "platform/facade/platform.h"
#include "scripted_draws.h"
#include "tank/tank.h"

namespace brinelume {

inline bool operator==(const FishRecord& a, const FishRecord& b) {
  return a.x == b.x && a.y == b.y && a.hdir == b.hdir && a.vdir == b.vdir;
}
inline std::ostream& operator<<(std::ostream& out, const FishRecord& f) {
  return out << "{x " << f.x << ", y " << f.y << ", hdir " << f.hdir << ", vdir " << f.vdir << "}";
}
inline bool operator==(const BubbleRecord& a, const BubbleRecord& b) {
  return a.x == b.x && a.y == b.y && a.hdir == b.hdir;
}
inline std::ostream& operator<<(std::ostream& out, const BubbleRecord& b) {
  return out << "{x " << b.x << ", y " << b.y << ", hdir " << b.hdir << "}";
}

namespace test {

constexpr f32 largest_draw = 1.0f - 0x1p-24f;

struct MotionRig {
  MotionRig() : platform(backend, ""), tank(platform) {
    park_bubbles();
    platform.draw_from(scripted);
    scripted.next = [this] {
      ++draws;
      if (script.empty()) {
        if (!constant) ADD_FAILURE() << "a draw that no case scripted";
        return constant.value_or(0.0f);
      }
      const f32 r = script.front();
      script.pop_front();
      return r;
    };
  }

  // Rising straight from mid-water, the fastest group needs 17 frames to
  // reach the top.
  void park_bubbles() { park_bubbles_except(0, 0); }
  void park_bubbles_except(int kept_stream, int kept_item) {
    for (int s = 1; s <= 3; ++s) {
      for (int i = 1; i <= 20; ++i) {
        if (s != kept_stream || i != kept_item) stream(s)[i] = {950, 500, 2};
      }
    }
  }

  FishRecord& fish(int kind, int index) { return fish_set(tank, kind)[index]; }
  std::span<BubbleRecord> stream(int s) {
    return s == 1 ? std::span<BubbleRecord>(tank.stream_set_1)
                  : s == 2 ? std::span<BubbleRecord>(tank.stream_set_2) : std::span<BubbleRecord>(tank.stream_set_3);
  }

  void move(int frames = 1) {
    for (int i = 0; i < frames; ++i) fish_move(tank);
  }

  HeadlessBackend backend;
  Platform platform;
  Tank tank;
  ScriptedDraws scripted;
  std::deque<f32> script;
  std::optional<f32> constant;  // every unscripted draw, where set
  int draws = 0;
};

// One fish placed by hand, one call, and the draws it must take.
struct FishCase {
  const char* what;
  int index;
  FishRecord before;
  std::vector<f32> draws;
  FishRecord after;
};

inline void run_fish_cases(int kind, std::span<const FishCase> cases) {
  for (const FishCase& c : cases) {
    MotionRig rig;
    rig.fish(kind, c.index) = c.before;
    rig.script.assign(c.draws.begin(), c.draws.end());
    rig.move();
    EXPECT_EQ(rig.fish(kind, c.index), c.after) << "kind " << kind << " fish " << c.index << ": " << c.what;
    EXPECT_EQ(rig.draws, int(c.draws.size())) << "kind " << kind << " fish " << c.index << ": " << c.what;
  }
}

}  // namespace test
}  // namespace brinelume
