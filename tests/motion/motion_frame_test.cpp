// The frame of fish_move as a whole: the worked cycles, which frames draw
// and in what order, and the bounds every kind keeps over a long run from
// the start state.
#include <string>

#include "fish/fish.h"
#include "motion_rig.h"

namespace brinelume::test {
namespace {

// Calls until the fish is back at x, starting from where it is.
int calls_until_x(MotionRig& rig, FishRecord& f, int16_t x, int limit) {
  for (int calls = 1; calls <= limit; ++calls) {
    rig.move();
    if (f.x == x) return calls;
  }
  return -1;
}

TEST(MotionFrame, WorkedCycles) {
  struct Cycle {
    const char* what;
    int kind, index;
    FishRecord start;
    int calls;
  };
  const Cycle cycles[] = {
      {"kind 1 fish 1 to 3 respawn every 1667 frames", 1, 3, {-5000, 500, 1, 2}, 1667},
      {"kind 2 fish 1 to 3 respawn every 1112 frames", 2, 1, {-5000, 500, 1, 2}, 1112},
      {"step 8 wraps round in 8192 frames", 1, 4, {100, 500, 1, 2}, 8192},
      {"so does kind 2", 2, 15, {-32768, 500, 1, 2}, 8192},
      {"kind 7 comes back to 2000 every 2500 frames", 7, 1, {2000, 500, 0, 2}, 2500},
  };
  for (const Cycle& c : cycles) {
    MotionRig rig;
    rig.constant = 0.5f;
    FishRecord& f = rig.fish(c.kind, c.index);
    f = c.start;
    EXPECT_EQ(calls_until_x(rig, f, c.start.x, 10000), c.calls) << c.what;
  }
}

// One respawn to the next: kind 8 takes 834 frames to cross.
TEST(MotionFrame, UpperWaterFishCrossesIn834Frames) {
  for (int16_t hdir : {0, 1}) {
    MotionRig rig;
    rig.constant = 0.5f;
    FishRecord& f = rig.fish(8, 10);
    f = {int16_t(hdir == 0 ? -500 : 2100), 300, hdir, 2};
    rig.move();
    const int16_t after_respawn = f.x;
    EXPECT_EQ(after_respawn, hdir == 0 ? 1997 : -397);
    EXPECT_EQ(calls_until_x(rig, f, after_respawn, 2000), 834) << "hdir " << hdir;
  }
}

// Kind 1 fish 1 to 3 pass every step of their cycle and respawn at the move
// that would pass 4999.
TEST(MotionFrame, RespawnCycleVisitsEveryStep) {
  MotionRig rig;
  rig.constant = 0.5f;
  FishRecord& f = rig.fish(2, 2);
  f = {-5000, 500, 1, 2};
  for (int n = 1; n <= 1111; ++n) {
    rig.move();
    ASSERT_EQ(f.x, -5000 + 9 * n) << n;
  }
  EXPECT_EQ(f.x, 4999);
  rig.move();
  EXPECT_EQ(f, (FishRecord{-5000, 590, 1, 2}));
}

TEST(MotionFrame, FramesWithoutRespawnDrawNothing) {
  MotionRig rig;
  for (int kind = 1; kind <= 9; ++kind) {
    std::span<FishRecord> set = fish_set(rig.tank, kind);
    for (size_t i = 1; i < set.size(); ++i) set[i] = {950, 500, int16_t(i % 2), int16_t(i % 3)};
  }
  rig.move();
  EXPECT_EQ(rig.draws, 0);

  // Nothing placed: every fish at the origin, for 150 frames.
  MotionRig origin;
  for (int frame = 0; frame < 150; ++frame) {
    origin.park_bubbles();
    origin.move();
  }
  EXPECT_EQ(origin.draws, 0);
}

// One frame in which a fish of every block respawns and four bubbles
// restart: each takes its values in block order, index order, statement
// order, with item by item and stream by stream for the bubbles.
TEST(MotionFrame, DrawsFollowTheBlockOrder) {
  MotionRig rig;
  rig.fish(1, 2) = {4996, 500, 1, 2};
  rig.fish(2, 1) = {4999, 500, 1, 2};
  rig.fish(3, 16) = {-4992, 500, 0, 2};
  rig.fish(4, 1) = {-14991, 500, 0, 2};
  rig.fish(1, 5) = {9992, 500, 1, 2};
  rig.fish(9, 3) = {2100, 500, 1, 2};
  rig.fish(6, 14) = {2095, 500, 1, 2};
  rig.fish(6, 15) = {-1596, 500, 0, 2};
  rig.stream(1)[2] = {500, 13, 0};
  rig.stream(3)[2] = {500, 12, 1};
  rig.stream(2)[3] = {500, 20, 0};
  rig.fish(7, 20) = {-499, 500, 0, 2};
  rig.fish(8, 1) = {-500, 300, 0, 2};
  for (int k = 1; k <= 20; ++k) rig.script.push_back(f32(k) / 32.0f);
  rig.move();
  EXPECT_EQ(rig.draws, 20);
  EXPECT_EQ(rig.fish(1, 2), (FishRecord{-5000, 84, 1, 2}));
  EXPECT_EQ(rig.fish(2, 1), (FishRecord{-5000, 118, 1, 2}));
  EXPECT_EQ(rig.fish(3, 16), (FishRecord{3469, 118, 0, 2}));
  EXPECT_EQ(rig.fish(4, 1), (FishRecord{7344, 241, 0, 2}));
  EXPECT_EQ(rig.fish(1, 5), (FishRecord{-1092, 272, 1, 2}));
  EXPECT_EQ(rig.fish(9, 3), (FishRecord{-400, 304, 1, 2}));
  EXPECT_EQ(rig.fish(6, 14), (FishRecord{-500, 338, 1, 2}));
  EXPECT_EQ(rig.fish(6, 15), (FishRecord{2200, 371, 0, 2}));
  EXPECT_EQ(rig.stream(1)[2], (BubbleRecord{712, 1090, 1}));
  EXPECT_EQ(rig.stream(3)[2], (BubbleRecord{831, 1090, 1}));
  EXPECT_EQ(rig.stream(2)[3], (BubbleRecord{950, 1090, 2}));
  EXPECT_EQ(rig.fish(7, 20), (FishRecord{2000, 608, 0, 2}));
  EXPECT_EQ(rig.fish(8, 1), (FishRecord{1997, 247, 0, 1}));
}

// From the start state, with the real random source and nothing else moving
// the fish, every group stays within the bounds its motion gives it once the
// fish set up below their depth limits have risen into them.
constexpr int settled = 600;
struct Bounds {
  const char* what;
  int kind, first, last;
  int x_min, x_max, y_min, y_max;
};
const Bounds fish_bounds[] = {
    {"kind 1 respawning", 1, 1, 3, -20000, 4999, -6, 1130},
    {"kind 1 fish 5", 1, 5, 5, -20000, 10001, -8, 1088},
    {"kind 1 wrapping", 1, 6, 35, -32768, 32767, -8, 1088},
    {"kind 2 respawning", 2, 1, 3, -20000, 4999, -9, 1130},
    {"kind 2 wrapping", 2, 4, 15, -32768, 32767, -8, 1088},
    {"kind 3 steep", 3, 1, 15, -5008, 15000, -9, 1087},
    {"kind 3 gentle", 3, 16, 35, -5007, 15000, -2, 1080},
    {"kind 4 fast", 4, 1, 9, -15008, 20000, -2, 1080},
    {"sail fish", 5, 1, 20, -42, 1982, -2, 1083},
    {"slim yellow", 6, 1, 25, -1604, 3102, -5, 1085},
    {"slow fish", 7, 1, 20, -500, 2000, 0, 1080},
};

void expect_fish_within(Tank& t, int frame) {
  for (const Bounds& b : fish_bounds) {
    std::span<FishRecord> set = fish_set(t, b.kind);
    for (int i = b.first; i <= b.last; ++i) {
      const FishRecord& f = set[i];
      EXPECT_TRUE(f.x >= b.x_min && f.x <= b.x_max && f.y >= b.y_min && f.y <= b.y_max)
          << b.what << " fish " << i << " at frame " << frame << ": " << f;
    }
  }
  for (int i = 1; i <= 25; ++i) {
    const FishRecord& f = t.fish_set_8[i];
    EXPECT_TRUE(f.x >= -502 && f.x <= 2102 && f.y >= -2 && f.y <= 8 * i + 422)
        << "kind 8 fish " << i << " at frame " << frame << ": " << f;
  }
  // Those heading toward smaller x circle off screen between -10000 and -400.
  for (int i = 1; i <= 10; ++i) {
    const FishRecord& f = t.fish_set_9[i];
    const bool in_x = f.hdir == 0 ? f.x >= -10000 && f.x <= 10000 : f.x >= -400 && f.x <= 2102;
    EXPECT_TRUE(in_x && f.y >= -2 && f.y <= 1082) << "kind 9 fish " << i << " at frame " << frame << ": " << f;
  }
}

// From the first call on: at most 91 frames of slant in a rise.
void expect_bubbles_within(Tank& t, int frame) {
  for (auto* stream : {&t.stream_set_1, &t.stream_set_2, &t.stream_set_3}) {
    for (int i = 1; i <= 20; ++i) {
      const BubbleRecord& b = (*stream)[i];
      EXPECT_TRUE(b.x >= -91 && b.x <= 1991 && b.y >= 1 && b.y <= 1090)
          << "bubble " << i << " at frame " << frame << ": " << b;
    }
  }
}

TEST(MotionFrame, LongRunKeepsEveryGroupInItsBounds) {
  for (double start : {10 * 3600.0, 21 * 3600.0 + 13 * 60 + 8.5}) {
    HeadlessBackend::Options options;
    options.start_seconds_of_day = start;
    HeadlessBackend backend(options);
    Platform platform(backend, "");
    Tank t(platform);
    fish_setup(t);
    for (int frame = 1; frame <= 20000 && !HasFailure(); ++frame) {
      fish_move(t);
      expect_bubbles_within(t, frame);
      if (frame > settled) expect_fish_within(t, frame);
    }
    for (int kind = 1; kind <= 9; ++kind) EXPECT_EQ(fish_set(t, kind)[0], FishRecord{}) << kind;
    EXPECT_EQ(t.stream_set_1[0], BubbleRecord{});
  }
}

}  // namespace
}  // namespace brinelume::test
