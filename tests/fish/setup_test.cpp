// The start state that fish_setup builds: values against a generator written
// out here, the extremes of every range under scripted draws, the lane rule,
// and the number of draws of each section.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <span>
#include <vector>

#include "fish/fish.h"
#include "platform/headless/headless_backend.h"
#include "platform/facade/platform.h"
#include "scripted_draws.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

using test::ScriptedDraws;

constexpr f32 largest_draw = 1.0f - 0x1p-24f;

// A tank over the headless backend whose clock stands at a fixed time of day.
struct SetUpTank {
  explicit SetUpTank(double seconds_of_day = 10 * 3600.0)
      : backend(options(seconds_of_day)), platform(backend, ""), tank(platform) {}

  static HeadlessBackend::Options options(double seconds_of_day) {
    HeadlessBackend::Options o;
    o.start_seconds_of_day = seconds_of_day;
    return o;
  }

  // Every draw returns r.
  void script(f32 r) {
    platform.draw_from(scripted);
    scripted.next = [r] { return r; };
  }

  HeadlessBackend backend;
  Platform platform;
  Tank tank;
  ScriptedDraws scripted;
};

// The 24-bit generator, written out independently of the platform's.
struct Generator {
  uint32_t state;

  f32 next() {
    state = static_cast<uint32_t>((uint64_t{state} * 16598013u + 12820163u) % (uint64_t{1} << 24));
    return static_cast<f32>(state) / 16777216.0f;
  }
  void seed(double s) {
    uint64_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    uint32_t h = static_cast<uint32_t>(bits >> 32);
    h ^= h >> 16;
    state = ((h << 8) & 0xFFFF00u) | (state & 0xFFu);
  }
};

int rounded(f32 v) { return static_cast<int>(std::nearbyint(v)); }
int whole(f32 v) { return static_cast<int>(std::floor(v)); }

// A floor snail's direction and lane: a drawn 1 crawls on 1051, a drawn 2 on
// 1052, anything above takes the forced direction on 1052.
struct Lane {
  int hdir, y;
};
Lane lane_of(int drawn, int forced) {
  if (drawn == 1) return {1, 1051};
  if (drawn == 2) return {2, 1052};
  return {forced, 1052};
}

void expect_lane(const SnailRecord& s, Lane want, const char* which) {
  EXPECT_EQ(s.hdir, want.hdir) << which;
  EXPECT_EQ(s.y, want.y) << which;
}

// Members of the records that must keep the zeros of the declaration.
template <typename Record>
bool all_zero(std::span<const Record> records) {
  for (const Record& r : records) {
    if (r.x != 0 || r.y != 0 || r.hdir != 0) return false;
  }
  return true;
}

void expect_untouched_zero(const Tank& t) {
  auto first = [](const auto& set) { return std::span(set.data(), 1); };
  EXPECT_TRUE(all_zero(first(t.fish_set_1)));
  EXPECT_TRUE(all_zero(first(t.fish_set_2)));
  EXPECT_TRUE(all_zero(first(t.fish_set_3)));
  EXPECT_TRUE(all_zero(first(t.fish_set_4)));
  EXPECT_TRUE(all_zero(first(t.fish_set_5)));
  EXPECT_TRUE(all_zero(first(t.fish_set_6)));
  EXPECT_TRUE(all_zero(first(t.fish_set_8)));
  EXPECT_TRUE(all_zero(first(t.fish_set_9)));
  EXPECT_TRUE(all_zero(std::span(t.fish_set_7.data(), t.fish_set_7.size())));
  for (const FishRecord& f : t.fish_set_7) EXPECT_EQ(f.vdir, 0);
  for (const auto* set : {&t.fish_set_1, &t.fish_set_3}) EXPECT_EQ((*set)[0].vdir, 0);

  EXPECT_TRUE(all_zero(first(t.stream_set_1)));
  EXPECT_TRUE(all_zero(std::span(t.stream_set_2.data(), t.stream_set_2.size())));
  EXPECT_TRUE(all_zero(std::span(t.stream_set_3.data(), t.stream_set_3.size())));

  for (const auto* hook : {&t.hook_1, &t.hook_2, &t.hook_3, &t.hook_4, &t.hook_5}) {
    EXPECT_TRUE(all_zero(first(*hook)));
    EXPECT_EQ((*hook)[0].vdir, 0);
    EXPECT_EQ((*hook)[1].hdir, 0);
  }

  EXPECT_TRUE(all_zero(std::span(t.snail_set_1.data(), 60)));
  EXPECT_TRUE(all_zero(std::span(t.snail_set_2.data(), 17)));
  EXPECT_TRUE(all_zero(std::span(t.snail_set_2.data() + 28, 41)));
  for (int i = 0; i < 60; ++i) EXPECT_EQ(t.snail_set_1[i].vdir, 0) << i;
  for (int i = 0; i <= 68; ++i) {
    if (i < 17 || i > 27) {
      EXPECT_EQ(t.snail_set_2[i].vdir, 0) << i;
    }
  }
}

// --- Start states for fixed times, against the generator above ---

struct StartCase {
  double seconds_of_day;
  uint32_t state_before;  // the source's state when fish_setup begins
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.seconds_of_day << " s, state " << c.state_before;
}

class FishSetupStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(FishSetupStart, ChosenElementsFollowTheDrawSequence) {
  SetUpTank s(GetParam().seconds_of_day);
  s.platform.random().set_state(GetParam().state_before);
  const double seed = s.platform.seconds_since_midnight();

  // a[n]: the n-th draw after the opening reseed; b[n]: after the second.
  Generator g{GetParam().state_before};
  std::vector<f32> a(1), b(1);
  g.seed(seed);
  for (int n = 1; n <= 40 + 459; ++n) a.push_back(g.next());
  g.seed(seed);
  for (int n = 1; n <= 200 + 70; ++n) b.push_back(g.next());

  fish_setup(s.tank);
  const Tank& t = s.tank;
  EXPECT_EQ(s.platform.random().state(), g.state);

  // snail_set_2 17: floor_single(540 r) + 250, then floor_single(2r + 1) and its lane.
  {
    const SnailRecord& sn = t.snail_set_2[17];
    EXPECT_EQ(sn.x, whole(540.0f * a[1]) + 250);
    expect_lane(sn, lane_of(whole(a[2] + a[2] + 1.0f), 1), "snail_set_2 17");
    EXPECT_EQ(sn.vdir, 3);
  }
  // snail_set_2 23: 1050 r rounded, floor_single(1266 r + 1).
  {
    const SnailRecord& sn = t.snail_set_2[23];
    EXPECT_EQ(sn.x, rounded(1050.0f * a[13]));
    expect_lane(sn, lane_of(whole(1266.0f * a[14] + 1.0f), 1), "snail_set_2 23");
  }
  // snail_set_1 61 on the floor, 68 on the right glass.
  {
    const SnailRecord& sn = t.snail_set_1[61];
    EXPECT_EQ(sn.x, rounded(690.0f * a[25]));
    expect_lane(sn, lane_of(whole(200.0f * a[26] + 1.0f), 1), "snail_set_1 61");
    EXPECT_EQ(sn.vdir, 3);

    const SnailRecord& glass = t.snail_set_1[68];
    EXPECT_EQ(glass.x, 1860);
    EXPECT_EQ(glass.y, rounded(1050.0f * a[39] + 25.0f));
    EXPECT_EQ(glass.hdir, 3);
    EXPECT_EQ(glass.vdir, whole(a[40] + a[40]));
  }
  // fish_set_1 1: draws 41..43 (hdir is a constant).
  {
    const FishRecord& f = t.fish_set_1[1];
    EXPECT_EQ(f.x, rounded(-20000.0f * a[41]));
    EXPECT_EQ(f.y, rounded(1080.0f * a[42]));
    EXPECT_EQ(f.hdir, 1);
    EXPECT_EQ(f.vdir, whole(3.0f * a[43]));
  }
  // fish_set_4 28, the last of three draws per fish in sets 1..4: 40 + 339.
  {
    const FishRecord& f = t.fish_set_4[28];
    EXPECT_EQ(f.x, rounded(15000.0f * a[377]));
    EXPECT_EQ(f.y, rounded(540.0f * a[378]));
    EXPECT_EQ(f.hdir, 0);
    EXPECT_EQ(f.vdir, whole(3.0f * a[379]));
  }
  // fish_set_9 10, the last fish before the second reseed.
  {
    const FishRecord& f = t.fish_set_9[10];
    EXPECT_EQ(f.x, rounded(1900.0f * a[496]));
    EXPECT_EQ(f.y, rounded(1080.0f * a[497]));
    EXPECT_EQ(f.hdir, whole(a[498] + a[498]));
    EXPECT_EQ(f.vdir, whole(3.0f * a[499]));
  }
  // fish_set_6 1 and 15, fish_set_8 25 (vdir drawn before hdir).
  {
    const FishRecord& f = t.fish_set_6[1];
    EXPECT_EQ(f.x, rounded(3000.0f * b[1]));
    EXPECT_EQ(f.y, rounded(1080.0f * b[2] + 250.0f));
    EXPECT_EQ(f.hdir, whole(b[3] + b[3]));
    EXPECT_EQ(f.vdir, whole(3.0f * b[4]));

    const FishRecord& g15 = t.fish_set_6[15];
    EXPECT_EQ(g15.x, rounded(-3000.0f * b[57]));
    EXPECT_EQ(g15.y, rounded(1080.0f * b[58] + 540.0f));
    EXPECT_EQ(g15.hdir, whole(b[59] + b[59]));
    EXPECT_EQ(g15.vdir, whole(3.0f * b[60]));

    const FishRecord& f8 = t.fish_set_8[25];
    EXPECT_EQ(f8.x, rounded(1889.0f * b[197]));
    EXPECT_EQ(f8.y, rounded(720.0f * b[198]));
    EXPECT_EQ(f8.vdir, whole(3.0f * b[199]));
    EXPECT_EQ(f8.hdir, whole(b[200] + b[200]));
  }
  // The first bubble and the hooks.
  {
    const BubbleRecord& bu = t.stream_set_1[1];
    EXPECT_EQ(bu.x, rounded(1900.0f * b[201]));
    EXPECT_EQ(bu.y, rounded(1080.0f * b[202]));
    EXPECT_EQ(bu.hdir, whole(b[203] + b[203]));

    EXPECT_EQ(t.hook_1[1].x, rounded(1899.0f * b[261]));
    EXPECT_EQ(t.hook_1[1].y, whole(-1000.0f * b[262]));
    EXPECT_EQ(t.hook_3[1].x, rounded(1899.0f * b[265]));
    EXPECT_EQ(t.hook_3[1].y, whole(-2400.0f * b[266]));
    EXPECT_EQ(t.hook_5[1].x, whole(950.0f * b[269]) + 950);
    EXPECT_EQ(t.hook_5[1].y, whole(-400.0f * b[270]));
    for (const auto* hook : {&t.hook_1, &t.hook_2, &t.hook_3, &t.hook_4, &t.hook_5}) {
      EXPECT_EQ((*hook)[1].vdir, 0);
    }
  }
  expect_untouched_zero(t);
}

INSTANTIATE_TEST_SUITE_P(FixedTimes, FishSetupStart,
                         ::testing::Values(StartCase{0.0, RandomSource::start_state},
                                           StartCase{10 * 3600.0, RandomSource::start_state},
                                           StartCase{12 * 3600.0 + 34 * 60 + 56.7, 0x123456},
                                           StartCase{86399.9, 0xFFFFFF}));

TEST(FishSetupStartTime, SameTimeSameSceneOtherTimeOtherScene) {
  auto fish_bytes = [](double seconds) {
    SetUpTank s(seconds);
    fish_setup(s.tank);
    std::vector<int16_t> v;
    for (const FishRecord& f : s.tank.fish_set_6) v.insert(v.end(), {f.x, f.y, f.hdir, f.vdir});
    for (const FishRecord& f : s.tank.fish_set_1) v.insert(v.end(), {f.x, f.y, f.hdir, f.vdir});
    return v;
  };
  EXPECT_EQ(fish_bytes(3600.0), fish_bytes(3600.0));
  EXPECT_NE(fish_bytes(3600.0), fish_bytes(3601.0));
}

// --- The extremes, with every draw scripted ---

struct FishRange {
  const char* name;
  std::span<const FishRecord> (*set)(const Tank&);
  int first, last;
  FishRecord at_zero, at_largest;  // x, y, hdir, vdir
};

const FishRange fish_ranges[] = {
    {"fish_set_1", [](const Tank& t) { return std::span<const FishRecord>(t.fish_set_1); }, 1, 35,
     {0, 0, 1, 0}, {-20000, 1080, 1, 2}},
    {"fish_set_2", [](const Tank& t) { return std::span<const FishRecord>(t.fish_set_2); }, 1, 15,
     {0, 0, 1, 0}, {-20000, 1080, 1, 2}},
    {"fish_set_3", [](const Tank& t) { return std::span<const FishRecord>(t.fish_set_3); }, 1, 35,
     {0, 0, 0, 0}, {15000, 540, 0, 2}},
    {"fish_set_4", [](const Tank& t) { return std::span<const FishRecord>(t.fish_set_4); }, 1, 28,
     {0, 0, 0, 0}, {15000, 540, 0, 2}},
    {"fish_set_5", [](const Tank& t) { return std::span<const FishRecord>(t.fish_set_5); }, 1, 20,
     {0, 0, 0, 0}, {1900, 1080, 1, 1}},
    {"fish_set_9", [](const Tank& t) { return std::span<const FishRecord>(t.fish_set_9); }, 1, 10,
     {0, 0, 0, 0}, {1900, 1080, 1, 2}},
    {"fish_set_6 1..14", [](const Tank& t) { return std::span<const FishRecord>(t.fish_set_6); }, 1, 14,
     {0, 250, 0, 0}, {3000, 1330, 1, 2}},
    {"fish_set_6 15..25", [](const Tank& t) { return std::span<const FishRecord>(t.fish_set_6); }, 15, 25,
     {0, 540, 0, 0}, {-3000, 1620, 1, 2}},
    {"fish_set_8", [](const Tank& t) { return std::span<const FishRecord>(t.fish_set_8); }, 1, 25,
     {0, 0, 0, 0}, {1889, 720, 1, 2}},
};

void expect_fish(const Tank& t, bool largest) {
  for (const FishRange& range : fish_ranges) {
    const FishRecord& want = largest ? range.at_largest : range.at_zero;
    const auto set = range.set(t);
    for (int i = range.first; i <= range.last; ++i) {
      SCOPED_TRACE(std::string(range.name) + " element " + std::to_string(i));
      EXPECT_EQ(set[i].x, want.x);
      EXPECT_EQ(set[i].y, want.y);
      EXPECT_EQ(set[i].hdir, want.hdir);
      EXPECT_EQ(set[i].vdir, want.vdir);
    }
  }
}

struct StemExtreme {
  int index;
  int16_t x_at_zero, x_at_largest, hdir_at_largest;  // hdir 1 on lane 1051 at r = 0
};

constexpr StemExtreme stem_extremes[] = {
    {17, 250, 789, 1}, {18, 654, 1453, 2}, {19, 450, 900, 1},  {20, 720, 1440, 2},
    {21, 1850, 3700, 1}, {22, 0, 900, 2},  {23, 0, 1050, 1},   {24, 0, 1200, 2},
    {25, 0, 1500, 1},  {26, 0, 1500, 2},  {27, 0, 1650, 1},
};

struct WallExtreme {
  int index;
  SnailRecord at_zero, at_largest;
};

constexpr WallExtreme wall_extremes[] = {
    {60, {45, 950, 3, 0}, {45, 2000, 3, 1}},     {61, {0, 1051, 1, 3}, {690, 1052, 1, 3}},
    {62, {1860, 25, 3, 0}, {1860, 1075, 3, 1}},  {63, {45, 540, 3, 0}, {45, 1590, 3, 1}},
    {64, {0, 1051, 1, 3}, {1890, 1052, 1, 3}},   {65, {1860, 25, 3, 0}, {1860, 1075, 3, 1}},
    {66, {45, 25, 3, 0}, {45, 1075, 3, 1}},      {67, {0, 1051, 1, 3}, {1650, 1052, 1, 3}},
    {68, {1860, 25, 3, 0}, {1860, 1075, 3, 1}},
};

void expect_snails(const Tank& t, bool largest) {
  for (const StemExtreme& e : stem_extremes) {
    SCOPED_TRACE("snail_set_2 element " + std::to_string(e.index));
    const SnailRecord& s = t.snail_set_2[e.index];
    EXPECT_EQ(s.x, largest ? e.x_at_largest : e.x_at_zero);
    EXPECT_EQ(s.hdir, largest ? e.hdir_at_largest : 1);
    EXPECT_EQ(s.y, largest ? 1052 : 1051);
    EXPECT_EQ(s.vdir, 3);
  }
  for (const WallExtreme& e : wall_extremes) {
    SCOPED_TRACE("snail_set_1 element " + std::to_string(e.index));
    const SnailRecord& want = largest ? e.at_largest : e.at_zero;
    const SnailRecord& s = t.snail_set_1[e.index];
    EXPECT_EQ(s.x, want.x);
    EXPECT_EQ(s.y, want.y);
    EXPECT_EQ(s.hdir, want.hdir);
    EXPECT_EQ(s.vdir, want.vdir);
  }
}

void expect_bubbles_and_hooks(const Tank& t, bool largest) {
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE("stream_set_1 element " + std::to_string(i));
    EXPECT_EQ(t.stream_set_1[i].x, largest ? 1900 : 0);
    EXPECT_EQ(t.stream_set_1[i].y, largest ? 1080 : 0);
    EXPECT_EQ(t.stream_set_1[i].hdir, largest ? 1 : 0);
  }
  struct HookExtreme {
    const HookRecord& hook;
    int16_t x_at_zero, y_at_largest;
  };
  const HookExtreme hooks[] = {{t.hook_1[1], 0, -1000}, {t.hook_2[1], 0, -1000}, {t.hook_3[1], 0, -2400},
                               {t.hook_4[1], 0, -400},  {t.hook_5[1], 950, -400}};
  for (int h = 0; h < 5; ++h) {
    SCOPED_TRACE("hook_" + std::to_string(h + 1));
    EXPECT_EQ(hooks[h].hook.x, largest ? 1899 : hooks[h].x_at_zero);
    EXPECT_EQ(hooks[h].hook.y, largest ? hooks[h].y_at_largest : 0);
    EXPECT_EQ(hooks[h].hook.vdir, 0);
  }
}

// r = 0 at every draw gives the low end of every range, 1 - 2^-24 the high end.
TEST(FishSetupExtremes, EveryDrawAtOneEnd) {
  for (const bool largest : {false, true}) {
    SCOPED_TRACE(largest ? "every draw 1 - 2^-24" : "every draw 0");
    SetUpTank s;
    s.script(largest ? largest_draw : 0.0f);
    fish_setup(s.tank);
    expect_snails(s.tank, largest);
    expect_fish(s.tank, largest);
    expect_bubbles_and_hooks(s.tank, largest);
    expect_untouched_zero(s.tank);
  }
}

// A product of exactly 540.5 goes to 540 and one of 541.5 to 542; the same
// draw lifts fish_set_6 1..14 by 250 (790.5 -> 790, 791.5 -> 792).
TEST(FishSetupExtremes, HalfwayProductsRoundToEven) {
  struct Tie {
    f32 product;
    int16_t y_1080, y_plus_250;
  };
  for (const Tie tie : {Tie{540.5f, 540, 790}, Tie{541.5f, 542, 792}}) {
    // A draw on the 2^-24 grid whose single-precision product with 1080 is the tie.
    f32 r = tie.product / 1080.0f;
    for (int step = 0; step < 64 && 1080.0f * r != tie.product; ++step) {
      r = std::nextafter(r, 1080.0f * r < tie.product ? 1.0f : 0.0f);
    }
    ASSERT_EQ(1080.0f * r, tie.product);
    ASSERT_EQ(1080.0f * r + 250.0f, tie.product + 250.0f);

    SetUpTank s;
    s.script(r);
    fish_setup(s.tank);
    EXPECT_EQ(s.tank.fish_set_1[1].y, tie.y_1080);
    EXPECT_EQ(s.tank.fish_set_5[20].y, tie.y_1080);
    EXPECT_EQ(s.tank.stream_set_1[7].y, tie.y_1080);
    EXPECT_EQ(s.tank.fish_set_6[14].y, tie.y_plus_250);
  }
}

// Which floor lane a snail takes and when its direction is forced.
TEST(FishSetupSnails, LaneFollowsTheDrawnDirection) {
  struct Case {
    f32 r;
    Lane set2_17, set2_20, set2_23, set1_61;
  };
  const Case cases[] = {
      // 17: fl(2r + 1); 20: fl(400 r) + 1; 23: fl(1266 r + 1); 61: fl(200 r + 1).
      {0.0005f, {1, 1051}, {1, 1051}, {1, 1051}, {1, 1051}},
      {0.004f, {1, 1051}, {2, 1052}, {1, 1052}, {1, 1051}},
      {0.006f, {1, 1051}, {2, 1052}, {1, 1052}, {2, 1052}},
      {0.75f, {2, 1052}, {2, 1052}, {1, 1052}, {1, 1052}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("r = " + std::to_string(c.r));
    SetUpTank s;
    s.script(c.r);
    fish_setup(s.tank);
    expect_lane(s.tank.snail_set_2[17], c.set2_17, "snail_set_2 17");
    expect_lane(s.tank.snail_set_2[20], c.set2_20, "snail_set_2 20");
    expect_lane(s.tank.snail_set_2[23], c.set2_23, "snail_set_2 23");
    expect_lane(s.tank.snail_set_1[61], c.set1_61, "snail_set_1 61");
  }
}

// Where the product k r is the largest single below 1, adding the 1 before
// the integer part gives 2 (1 + (1 - 2^-24) ties to 2), after it gives 1.
// For index 26 such a draw is 10845 / 2^24, a value the source can return.
TEST(FishSetupSnails, DirectionAddsTheOneBeforeOrAfterTheIntegerPart) {
  struct Case {
    int index;
    f32 k;
    bool one_before_floor;
  };
  const Case cases[] = {
      {22, 1025, false}, {23, 1266, true}, {24, 1800, true}, {25, 80, true}, {26, 1547, true},
  };
  constexpr f32 below_one = 1.0f - 0x1p-24f;
  for (const Case& c : cases) {
    SCOPED_TRACE("snail_set_2 element " + std::to_string(c.index));
    f32 r = below_one / c.k;
    for (int step = 0; step < 64 && c.k * r != below_one; ++step) {
      r = std::nextafter(r, c.k * r < below_one ? 1.0f : 0.0f);
    }
    ASSERT_EQ(c.k * r, below_one);
    if (c.index == 26) {
      EXPECT_EQ(r, 10845.0f / 16777216.0f);
    }

    SetUpTank s;
    s.script(r);
    fish_setup(s.tank);
    expect_lane(s.tank.snail_set_2[c.index], c.one_before_floor ? Lane{2, 1052} : Lane{1, 1051}, "");
  }
}

// --- How many values each section draws ---

// Every draw returns 0.75 and notes how far the set-up has got: the first draw
// at which a record is seen written tells which draw wrote it. A reseed shows
// as a change of the state, which the scripted draws otherwise leave alone.
TEST(FishSetupDraws, EachSectionDrawsItsCount) {
  SetUpTank s;
  ScriptedDraws& source = s.scripted;
  s.platform.draw_from(source);
  const Tank& t = s.tank;
  constexpr uint32_t marker = 0x0000A5;  // bits 8..23 clear; a reseed sets them
  Generator g{marker};
  g.seed(s.platform.seconds_since_midnight());
  ASSERT_NE(g.state, marker);

  source.set_state(marker);
  int draws = 0;
  std::vector<int> reseeded_before;
  struct Milestone {
    const int16_t* member;
    int written_by = 0;
  };
  Milestone snails_end{&t.snail_set_1[68].vdir}, first_start{&t.fish_set_1[1].x},
      first_end{&t.fish_set_9[10].vdir}, second_start{&t.fish_set_6[1].x}, second_end{&t.fish_set_8[25].hdir},
      bubbles_start{&t.stream_set_1[1].x}, bubbles_end{&t.stream_set_1[20].hdir}, hooks_start{&t.hook_1[1].x};
  Milestone* milestones[] = {&snails_end, &first_start, &first_end, &second_start,
                             &second_end, &bubbles_start, &bubbles_end, &hooks_start};
  source.next = [&] {
    ++draws;
    if (source.state() != marker) {
      reseeded_before.push_back(draws);
      source.set_state(marker);
    }
    for (Milestone* m : milestones) {
      if (m->written_by == 0 && *m->member != 0) m->written_by = draws - 1;
    }
    return 0.75f;
  };
  fish_setup(s.tank);

  EXPECT_EQ(reseeded_before, (std::vector<int>{1, 40 + 459 + 1}));
  EXPECT_EQ(snails_end.written_by, 40);
  EXPECT_EQ(first_start.written_by, 41);
  EXPECT_EQ(first_end.written_by, 40 + 459);
  EXPECT_EQ(second_start.written_by, 40 + 459 + 1);
  EXPECT_EQ(second_end.written_by, 40 + 459 + 200);
  EXPECT_EQ(bubbles_start.written_by, 40 + 459 + 201);
  EXPECT_EQ(bubbles_end.written_by, 40 + 459 + 200 + 60);
  EXPECT_EQ(hooks_start.written_by, 40 + 459 + 200 + 61);
  EXPECT_EQ(draws, 40 + 459 + 200 + 70);
  EXPECT_EQ(t.hook_5[1].y, -300);  // the last draw: floor_single(-400 × 0.75)
  EXPECT_EQ(source.state(), marker);  // no reseed after the hooks
}

}  // namespace
}  // namespace brinelume
