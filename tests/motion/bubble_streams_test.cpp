// The bubble streams: sideways slant, rise per group, restarts and the new
// hdir each group draws.
#include "motion_rig.h"

namespace brinelume::test {
namespace {

// One bubble before and after a single call. The length of draws is itself an expectation: empty
// for a bubble that goes on rising, two values for one that restarts.
struct BubbleCase {
  const char* what;
  int stream, item;
  BubbleRecord before;
  std::vector<f32> draws;
  BubbleRecord after;
};

TEST(BubbleStreams, OneCall) {
  const BubbleCase cases[] = {
      {"stream 1 rises 13, slants right", 1, 1, {500, 500, 1}, {}, {501, 487, 1}},
      {"stream 1 slants left", 1, 10, {500, 500, 0}, {}, {499, 487, 0}},
      {"hdir 2 rises straight", 1, 5, {500, 500, 2}, {}, {500, 487, 2}},
      {"any other hdir rises straight", 1, 5, {500, 500, 3}, {}, {500, 487, 3}},
      {"y 1 does not restart", 1, 1, {500, 14, 0}, {}, {499, 1, 0}},
      {"y 0 restarts: x draw, then hdir draw", 1, 1, {500, 13, 0}, {0.5f, 0.25f}, {950, 1090, 1}},
      {"draw + 1 of 1.5 rounds to 2", 1, 1, {500, 13, 0}, {0.5f, 0.5f}, {950, 1090, 2}},
      {"just under one half also gives 2", 1, 1, {500, 13, 0}, {0.0f, 0.5f - 0x1p-24f}, {0, 1090, 2}},
      {"the largest draw puts x at 1900", 2, 1, {500, 20, 0}, {largest_draw, 0.0f}, {1900, 1090, 1}},
      {"stream 2 rises 24", 2, 1, {500, 500, 0}, {}, {499, 476, 0}},
      {"stream 3 rises 12 from an even y", 3, 1, {500, 500, 1}, {}, {501, 488, 1}},
      {"stream 3 rises 13 from an odd y", 3, 10, {500, 501, 1}, {}, {501, 488, 1}},
      {"stream 3 restarts", 3, 1, {500, 12, 1}, {0.25f, 0.75f}, {475, 1090, 2}},
      {"stream 1 late items rise 12", 1, 11, {500, 500, 1}, {}, {501, 488, 1}},
      {"13 rises to 1 and stays", 1, 20, {500, 13, 2}, {}, {500, 1, 2}},
      {"2 × 0.25 rounds to 0", 1, 11, {500, 12, 2}, {0.5f, 0.25f}, {950, 1090, 0}},
      {"2 × just above 0.25 gives 1", 1, 11, {500, 12, 2}, {0.5f, 0.25f + 0x1p-24f}, {950, 1090, 1}},
      {"2 × 0.75 rounds to 2", 1, 20, {500, 12, 2}, {0.5f, 0.75f}, {950, 1090, 2}},
      {"2 × just under 0.75 gives 1", 1, 20, {500, 12, 2}, {0.5f, 0.75f - 0x1p-24f}, {950, 1090, 1}},
      {"stream 2 late items rise 12", 2, 11, {500, 500, 0}, {}, {499, 488, 0}},
      {"stream 3 late items rise 29", 3, 11, {500, 500, 0}, {}, {499, 471, 0}},
      {"stream 3 late items restart", 3, 20, {500, 29, 0}, {0.5f, 0.0f}, {950, 1090, 1}},
  };
  for (const BubbleCase& c : cases) {
    MotionRig rig;
    rig.stream(c.stream)[c.item] = c.before;
    rig.script.assign(c.draws.begin(), c.draws.end());
    rig.move();
    EXPECT_EQ(rig.stream(c.stream)[c.item], c.after) << "stream " << c.stream << " item " << c.item << ": " << c.what;
    // Counts the draws of the whole call, so a restart of some other bubble would fail the case
    // too.
    EXPECT_EQ(rig.draws, int(c.draws.size())) << "stream " << c.stream << " item " << c.item << ": " << c.what;
  }
}

// Frames from one restart to the next, from y 1090.
TEST(BubbleStreams, RestartPeriods) {
  struct Period {
    int stream, item, frames;
  };
  // The period is 1090 divided by the rise, rounded up: 1090 / 13 = 83.8 gives 84, and 1090 / 29 =
  // 37.6 gives 38. Early items of stream 3 start from an even y and stay on even values, so they
  // rise 12 each frame and need 91.
  for (const Period p : {Period{1, 1, 84}, Period{2, 1, 46}, Period{3, 1, 91}, Period{1, 11, 91}, Period{2, 11, 91},
                         Period{3, 11, 38}}) {
    MotionRig rig;
    rig.constant = 0.5f;
    BubbleRecord& b = rig.stream(p.stream)[p.item];
    b = {950, 1090, 2};
    int frames = 0;
    // The bubble starts at the y that marks a restart, so it must move once before the test. The
    // limit of 200 ends the loop if it never comes back.
    do {
      rig.park_bubbles_except(p.stream, p.item);
      rig.move();
      ++frames;
    } while (b.y != 1090 && frames < 200);
    EXPECT_EQ(frames, p.frames) << "stream " << p.stream << " item " << p.item;
  }
}

// Streams 2 and 3 start at the origin, so the first call restarts all forty
// of their bubbles: eighty draws, item by item, stream 2 before stream 3.
TEST(BubbleStreams, FirstCallRestartsTheEmptyStreams) {
  MotionRig rig;
  for (auto* stream : {&rig.tank.stream_set_2, &rig.tank.stream_set_3}) stream->fill({});
  for (int k = 0; k < 80; ++k) rig.script.push_back(f32(k) / 128.0f);
  rig.move();
  EXPECT_EQ(rig.draws, 80);
  for (int i = 1; i <= 20; ++i) {
    for (int s : {2, 3}) {
      // Each item takes four draws: x and hdir for stream 2, then the same for stream 3. Item 2 of
      // stream 3 has k = 6, so its x is 89.0625 rounded to 89 and its hdir comes from 7 / 128.
      const int k = 4 * (i - 1) + 2 * (s - 2);
      const BubbleRecord& b = rig.stream(s)[i];
      EXPECT_EQ(b.y, 1090) << s << " " << i;
      // 1900 k / 128 = 14.84375 k, exact in single precision.
      EXPECT_EQ(b.x, int(std::nearbyint(14.84375 * k))) << s << " " << i;
      // The hdir draws have odd numerators, so none falls on the tie at 64 / 128; 63 gives 1 and
      // 65 gives 2.
      EXPECT_EQ(b.hdir, (k + 1) / 128.0 + 1 < 1.5 ? 1 : 2) << s << " " << i;
    }
  }
  // Bubbles count from 1, so element 0 must come through the call untouched.
  EXPECT_EQ(rig.tank.stream_set_2[0], (BubbleRecord{}));
  EXPECT_EQ(rig.tank.stream_set_3[0], (BubbleRecord{}));
}

}  // namespace
}  // namespace brinelume::test
