// The start state of the tank: snails, fish, the first bubble stream and the
// five hooks, built once at start-up from the random source.
//
// Every random term is one fresh draw, statement by statement, so the order of
// the statements below is the order of the draws. Products and sums stay in
// single precision (product first, then the constant); 2r is r + r.
#include <cstdint>

#include "fish/fish.h"
#include "platform/numeric.h"
#include "scene/tank.h"

namespace brinelume {
namespace {

class Draws {
 public:
  explicit Draws(Platform& platform) : platform_(platform) {}

  f32 r() { return platform_.random_unit(); }

  // k × r, stored rounded; with an offset, k × r + c.
  int16_t scaled(f32 k) { return store_i16(k * r()); }
  int16_t scaled(f32 k, f32 c) { return store_i16(k * r() + c); }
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

// Kinds 1 and 2 come in from far left heading right, kinds 3 and 4 from far
// right heading left; the small kinds start on the screen.
void first_fish_group(Tank& t, Draws& d) {
  for (int i = 1; i <= 35; ++i) {
    FishRecord& f = t.fish_set_1[i];
    f.x = d.scaled(-20000);
    f.y = d.scaled(1080);
    f.hdir = 1;
    f.vdir = d.third();
  }
  for (int i = 1; i <= 15; ++i) {
    FishRecord& f = t.fish_set_2[i];
    f.x = d.scaled(-20000);
    f.y = d.scaled(1080);
    f.hdir = 1;
    f.vdir = d.third();
  }
  for (int i = 1; i <= 35; ++i) {
    FishRecord& f = t.fish_set_3[i];
    f.x = d.scaled(15000);
    f.y = d.scaled(540);
    f.hdir = 0;
    f.vdir = d.third();
  }
  for (int i = 1; i <= 28; ++i) {
    FishRecord& f = t.fish_set_4[i];
    f.x = d.scaled(15000);
    f.y = d.scaled(540);
    f.hdir = 0;
    f.vdir = d.third();
  }
  for (int i = 1; i <= 20; ++i) {
    FishRecord& f = t.fish_set_5[i];
    f.x = d.scaled(1900);
    f.y = d.scaled(1080);
    f.hdir = d.half();
    f.vdir = d.half();
  }
  for (int i = 1; i <= 10; ++i) {
    FishRecord& f = t.fish_set_9[i];
    f.x = d.scaled(1900);
    f.y = d.scaled(1080);
    f.hdir = d.half();
    f.vdir = d.third();
  }
}

void second_fish_group(Tank& t, Draws& d) {
  for (int i = 1; i <= 14; ++i) {
    FishRecord& f = t.fish_set_6[i];
    f.x = d.scaled(3000);
    f.y = d.scaled(1080, 250);
    f.hdir = d.half();
    f.vdir = d.third();
  }
  for (int i = 15; i <= 25; ++i) {
    FishRecord& f = t.fish_set_6[i];
    f.x = d.scaled(-3000);
    f.y = d.scaled(1080, 540);
    f.hdir = d.half();
    f.vdir = d.third();
  }
  for (int i = 1; i <= 25; ++i) {
    FishRecord& f = t.fish_set_8[i];
    f.x = d.scaled(1889);
    f.y = d.scaled(720);
    f.vdir = d.third();  // drawn before hdir in this set only
    f.hdir = d.half();
  }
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
void hook_section(Tank& t, Draws& d) {
  HookRecord& h1 = t.hook_1[1];
  h1.x = d.scaled(1899);
  h1.y = d.whole(-1000);
  h1.vdir = 0;

  HookRecord& h2 = t.hook_2[1];
  h2.x = d.scaled(1899);
  h2.y = d.whole(-1000);
  h2.vdir = 0;

  HookRecord& h3 = t.hook_3[1];
  h3.x = d.scaled(1899);
  h3.y = d.whole(-2400);
  h3.vdir = 0;

  HookRecord& h4 = t.hook_4[1];
  h4.x = d.scaled(1899);
  h4.y = d.whole(-400);
  h4.vdir = 0;

  HookRecord& h5 = t.hook_5[1];
  h5.x = store_i16(floor_single(950.0f * d.r()) + 950.0f);  // right half only
  h5.y = d.whole(-400);
  h5.vdir = 0;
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
