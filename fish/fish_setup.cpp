// The start state of the tank: snails, fish, the first bubble stream and the
// five hooks, built once at start-up from the random source.
//
// Every random term is one fresh draw, statement by statement, so the order of
// the statements below is the order of the draws. Products and sums stay in
// single precision (product first, then the constant); 2r is r + r.
#include <cstdint>
#include <span>

#include "fish/fish.h"
#include "platform/base/numeric.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

class Draws {
 public:
  explicit Draws(Platform& platform) : platform_(platform) {}

  f32 r() { return platform_.random_unit(); }

  // k × r + c, stored rounded.
  int16_t scaled(f32 k, f32 c = 0) { return store_i16(k * r() + c); }
  // floor_single(k × r).
  int16_t whole(f32 k) { return store_i16(floor_single(k * r())); }
  // floor_single(2r): 0 or 1.
  int16_t half() {
    const f32 v = r();
    return store_i16(floor_single(v + v));
  }
  // floor_single(3r): 0, 1 or 2 (3 × (1 - 2^-24) rounds to just below 3).
  int16_t third() { return store_i16(floor_single(3.0f * r())); }

 private:
  Platform& platform_;
};

void reseed(Platform& platform) { platform.seed_random(platform.seconds_since_midnight()); }

// The floor lanes: a snail heading toward smaller x (code 1) crawls on 1051,
// every other floor snail on 1052. The lane decides which plant stem
// snail_move_2 sends it up, so it must go with the direction.
void lane_rule(SnailRecord& s, int16_t forced_hdir) {
  if (s.hdir == 1) s.y = 1051;
  if (s.hdir == 2) s.y = 1052;
  if (s.hdir > 2) {
    s.hdir = forced_hdir;
    s.y = 1052;
  }
}

// snail_set_2 17..27: x, vdir 3, a drawn direction, then the lane rule.
enum class StemX { floor_plus, rounded };           // floor_single(k r) + c | k r + c, rounded
enum class StemDir { doubled_plus_1, floor_plus_1, plus_1_floor };  // fl(2r + 1) | fl(k r) + 1 | fl(k r + 1)

struct StemSnail {
  int index;
  StemX x_form;
  f32 x_scale, x_offset;
  StemDir dir_form;
  f32 dir_scale;
  int16_t forced_hdir;
};

constexpr StemSnail stem_snails[] = {
    {17, StemX::floor_plus, 540, 250, StemDir::doubled_plus_1, 0, 1},
    {18, StemX::floor_plus, 800, 654, StemDir::doubled_plus_1, 0, 2},
    {19, StemX::rounded, 450, 450, StemDir::doubled_plus_1, 0, 1},
    {20, StemX::rounded, 720, 720, StemDir::floor_plus_1, 400, 2},
    {21, StemX::rounded, 1850, 1850, StemDir::floor_plus_1, 789, 1},
    {22, StemX::rounded, 900, 0, StemDir::floor_plus_1, 1025, 2},
    {23, StemX::rounded, 1050, 0, StemDir::plus_1_floor, 1266, 1},
    {24, StemX::rounded, 1200, 0, StemDir::plus_1_floor, 1800, 2},
    {25, StemX::rounded, 1500, 0, StemDir::plus_1_floor, 80, 1},
    {26, StemX::rounded, 1500, 0, StemDir::plus_1_floor, 1547, 2},
    {27, StemX::rounded, 1650, 0, StemDir::plus_1_floor, 200, 1},
};

// snail_set_1 60..68. Glass snails take a column and a drawn y; floor snails
// a drawn x and the lane rule.
enum class Place { left_glass, right_glass, floor };

struct WallSnail {
  int index;
  Place place;
  f32 scale, offset;  // y = scale × r + offset on the glass, x = scale × r on the floor
};

constexpr WallSnail wall_snails[] = {
    {60, Place::left_glass, 1050, 950},  {61, Place::floor, 690, 0},
    {62, Place::right_glass, 1050, 25},  {63, Place::left_glass, 1050, 540},
    {64, Place::floor, 1890, 0},         {65, Place::right_glass, 1050, 25},
    {66, Place::left_glass, 1050, 25},   {67, Place::floor, 1650, 0},
    {68, Place::right_glass, 1050, 25},
};

void snail_section(Tank& t, Draws& d) {
  for (const StemSnail& row : stem_snails) {
    SnailRecord& s = t.snail_set_2[row.index];
    s.x = row.x_form == StemX::floor_plus ? store_i16(floor_single(row.x_scale * d.r()) + row.x_offset)
                                          : d.scaled(row.x_scale, row.x_offset);
    s.vdir = 3;
    switch (row.dir_form) {
      case StemDir::doubled_plus_1: {
        const f32 v = d.r();
        s.hdir = store_i16(floor_single(v + v + 1.0f));  // 1 - 2^-24 gives 3: the sum ties to even
        break;
      }
      case StemDir::floor_plus_1:
        s.hdir = store_i16(floor_single(row.dir_scale * d.r()) + 1.0f);
        break;
      case StemDir::plus_1_floor:
        s.hdir = store_i16(floor_single(row.dir_scale * d.r() + 1.0f));
        break;
    }
    lane_rule(s, row.forced_hdir);
  }

  for (const WallSnail& row : wall_snails) {
    SnailRecord& s = t.snail_set_1[row.index];
    if (row.place == Place::floor) {
      s.x = d.scaled(row.scale);
      s.vdir = 3;
      s.hdir = store_i16(floor_single(200.0f * d.r() + 1.0f));
      lane_rule(s, 1);  // a drawn 2 stays 2: a snail that snail_move never moves
    } else {
      s.x = row.place == Place::left_glass ? 45 : 1860;
      s.y = d.scaled(row.scale, row.offset);
      s.hdir = 3;
      s.vdir = d.half();
    }
  }
}

// One row of fish start values: x and y as k × r + c, rounded (a c of 0 adds
// nothing), and two direction codes, each a constant or a draw.
struct Scaled {
  f32 k, c = 0;
};
enum class Code { zero, one, half, third };  // 0, 1, floor_single(2r), floor_single(3r)
enum class Order { hdir_first, vdir_first };

int16_t code(Draws& d, Code c) {
  switch (c) {
    case Code::zero: return 0;
    case Code::one: return 1;
    case Code::half: return d.half();
    case Code::third: return d.third();
  }
  return 0;
}

void fish_row(Draws& d, std::span<FishRecord> set, int first, int end, Scaled x, Scaled y, Code hdir,
              Code vdir, Order order = Order::hdir_first) {
  for (int i = first; i <= end; ++i) {
    FishRecord& f = set[i];
    f.x = d.scaled(x.k, x.c);
    f.y = d.scaled(y.k, y.c);
    if (order == Order::hdir_first) {
      f.hdir = code(d, hdir);
      f.vdir = code(d, vdir);
    } else {
      f.vdir = code(d, vdir);
      f.hdir = code(d, hdir);
    }
  }
}

// Kinds 1 and 2 come in from far left heading right, kinds 3 and 4 from far
// right heading left; the small kinds start on the screen.
void first_fish_group(Tank& t, Draws& d) {
  fish_row(d, t.fish_set_1, 1, 35, {-20000}, {1080}, Code::one, Code::third);
  fish_row(d, t.fish_set_2, 1, 15, {-20000}, {1080}, Code::one, Code::third);
  fish_row(d, t.fish_set_3, 1, 35, {15000}, {540}, Code::zero, Code::third);
  fish_row(d, t.fish_set_4, 1, 28, {15000}, {540}, Code::zero, Code::third);
  fish_row(d, t.fish_set_5, 1, 20, {1900}, {1080}, Code::half, Code::half);
  fish_row(d, t.fish_set_9, 1, 10, {1900}, {1080}, Code::half, Code::third);
}

void second_fish_group(Tank& t, Draws& d) {
  fish_row(d, t.fish_set_6, 1, 14, {3000}, {1080, 250}, Code::half, Code::third);
  fish_row(d, t.fish_set_6, 15, 25, {-3000}, {1080, 540}, Code::half, Code::third);
  fish_row(d, t.fish_set_8, 1, 25, {1889}, {720}, Code::half, Code::third, Order::vdir_first);
}

void bubble_section(Tank& t, Draws& d) {
  for (int i = 1; i <= 20; ++i) {
    BubbleRecord& b = t.stream_set_1[i];
    b.x = d.scaled(1900);
    b.y = d.scaled(1080);
    b.hdir = d.half();
  }
}

// Every hook starts sinking from above the top edge; hdir is left alone.
// Hooks 1 to 4 drop anywhere across the screen, hook 5 in the right half.
void hook_section(Tank& t, Draws& d) {
  struct HookStart {
    HookRecord& hook;
    bool right_half;  // x = floor_single(950 r) + 950, else 1899 r rounded
    f32 depth;        // y = floor_single(depth × r)
  };
  const HookStart rows[] = {
      {t.hook_1[1], false, -1000}, {t.hook_2[1], false, -1000}, {t.hook_3[1], false, -2400},
      {t.hook_4[1], false, -400},  {t.hook_5[1], true, -400},
  };
  for (const HookStart& row : rows) {
    row.hook.x = row.right_half ? store_i16(floor_single(950.0f * d.r()) + 950.0f) : d.scaled(1899);
    row.hook.y = d.whole(row.depth);
    row.hook.vdir = 0;
  }
}

}  // namespace

// fish_set_7, stream_set_2, stream_set_3 and element 0 of every set keep their
// zeros. The second reseed keeps the low byte of the state, so the second
// group also depends on how many draws came before it.
void fish_setup(Tank& t) {
  Draws d(t.platform);
  reseed(t.platform);
  snail_section(t, d);
  first_fish_group(t, d);
  reseed(t.platform);
  second_fish_group(t, d);
  bubble_section(t, d);
  hook_section(t, d);
}

}  // namespace brinelume
