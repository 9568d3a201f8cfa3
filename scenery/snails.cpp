// The snails' crawl. snail_move takes the glass snails of snail_set_1 round
// the walls of the tank; snail_move_2 takes the snails of snail_set_2 along
// the floor lanes and up and down three plant stems. Neither draws: fish_draw
// shows the new positions in the next frame.
//
// A step is the position plus the factor times a fresh random value, formed
// in double and stored rounded, so a step of exactly half a pixel ends on the
// even position.
#include "platform/base/numeric.h"
#include "scenery/scenery.h"
#include "tank/tank.h"

namespace brinelume {

namespace {

int16_t step(int16_t position, f64 factor, f32 r) { return store_i16(position + factor * r); }

// --------------------------------------------------------------- snail_move

// Codes of snail_set_1: hdir 0 left, 1 right; vdir 0 down, 1 up; 3 no move.
// Any other value moves nothing, so a floor snail set up with hdir 2 stays put.
struct GlassGroup {
  int16_t first, last;
  f64 down, up, left, right;
};

constexpr GlassGroup glass_groups[] = {
    {60, 62, 1.8, 1.2, 1.8, 1.6},
    {63, 65, 1.6, 1.1, 1.6, 1.6},
    {66, 68, 2.8, 2.2, 2.4, 2.4},
};

// At most one move: a vertical move sets hdir to 3 before hdir is tested.
void crawl_glass(Platform& p, SnailRecord& s, const GlassGroup& g) {
  if (s.vdir == 0) {
    s.y = step(s.y, g.down, p.random_unit());
    s.hdir = 3;
  } else if (s.vdir == 1) {
    s.y = step(s.y, -g.up, p.random_unit());
    s.hdir = 3;
  }
  if (s.hdir == 0) {
    s.x = step(s.x, -g.left, p.random_unit());
    s.vdir = 3;
  } else if (s.hdir == 1) {
    s.x = step(s.x, g.right, p.random_unit());
    s.vdir = 3;
  }
}

// The circuit's turns. The floor lanes 1051 and 1052 match none of them, so
// the snails set up there crawl right for good, wrapping through 16 bits.
// The left and right thresholds differ on purpose (1054 and 1056, 10 and 9).
void turn_at_glass(SnailRecord& s) {
  if (s.x <= 45 && s.y >= 1055 && s.vdir == 3) {
    s.x = 45;
    s.hdir = 3;
    s.vdir = 1;
  }
  if (s.x <= 45 && s.y >= 1054 && s.vdir == 0) {
    s.y = 1055;
    s.x = 46;
    s.hdir = 1;
    s.vdir = 3;
  }
  if (s.x >= 1860 && s.y >= 1055 && s.vdir == 3) {
    s.hdir = 3;
    s.vdir = 1;
  }
  if (s.x >= 1860 && s.y >= 1056 && s.vdir == 0) {
    s.y = 1055;
    s.x = 1859;
    s.hdir = 0;
    s.vdir = 3;
  }
  if (s.x <= 45 && s.y <= 10) s.vdir = 0;
  if (s.x >= 1860 && s.y <= 9) s.vdir = 0;
}

// ------------------------------------------------------------- snail_move_2

// Codes of snail_set_2: hdir 1 left, 2 right; vdir 1 down, 2 up; 3 no move.
constexpr f64 stem_down = 1.8;
constexpr f64 stem_up = 1.4;
constexpr f64 lane_step = 2.5;

// At the foot of a stem a fresh draw sends the snail left or right.
int16_t lane_direction(Platform& p) { return p.random_unit() < 0.5f ? 1 : 2; }

void crawl_floor(Platform& p, SnailRecord& s) {
  if (s.vdir == 1) {
    s.y = step(s.y, stem_down, p.random_unit());
  } else if (s.vdir == 2) {
    s.y = step(s.y, -stem_up, p.random_unit());
  }
  if (s.hdir == 1) {
    s.x = step(s.x, -lane_step, p.random_unit());
  } else if (s.hdir == 2) {
    s.x = step(s.x, lane_step, p.random_unit());
  }
}

void climb_on(SnailRecord& s, int16_t x, int16_t y) {
  s.vdir = 2;
  s.hdir = 3;
  s.x = x;
  s.y = y;
}

// Thirteen tests in this order, each seeing what the earlier ones left; the
// lane values are compared exactly.
void route(Platform& p, SnailRecord& s) {
  // The stem at x 1625.
  if (s.x <= 1625 && s.y == 1051 && s.hdir == 1) climb_on(s, 1625, 1050);
  if (s.x >= 1625 && s.y == 1052 && s.hdir == 2) climb_on(s, 1625, 1050);
  if (s.x == 1625 && s.y <= 710) {
    s.vdir = 1;
    s.hdir = 3;
  }
  if (s.x == 1625 && s.y >= 1049 && s.vdir == 1) {
    s.vdir = 3;
    s.hdir = lane_direction(p);
    s.x = 1624;
    s.y = 1050;
  }

  // The stem at x 275, climbed from the right only from exactly x 275.
  if (s.x == 275 && s.y == 1052 && s.hdir == 2) climb_on(s, 275, 1049);
  if (s.x <= 275 && s.y == 1050 && s.hdir == 1) climb_on(s, 275, 1049);
  if (s.x == 275 && s.y <= 730 && s.vdir == 2) {
    s.vdir = 1;
    s.hdir = 3;
  }
  if (s.x == 275 && s.y >= 1048 && s.vdir == 1) {
    s.vdir = 3;
    s.hdir = lane_direction(p);
    s.y = 1052;
    s.x = 276;
  }

  // The stem at x 190.
  if (s.x <= 190 && s.y >= 1049 && s.hdir == 1) climb_on(s, 190, 1048);
  if (s.x == 190 && s.y <= 790 && s.vdir == 2) {
    s.vdir = 1;
    s.hdir = 3;
  }
  if (s.x == 190 && s.y >= 1048 && s.vdir == 1) {
    s.vdir = 3;
    s.y = 1052;
    s.x = 189;
    s.hdir = lane_direction(p);
  }

  // Across the edges.
  if (s.x <= 1) {
    s.x = 1900;
    s.y = 1051;
    s.vdir = 3;
    s.hdir = 1;
  }
  if (s.x > 1900) {
    s.x = 2;
    s.y = 1052;
    s.vdir = 3;
    s.hdir = 2;
  }
}

}  // namespace

// Elements 1 to 59 are no snails of this set and keep their start values.
void snail_move(Tank& t) {
  for (const GlassGroup& g : glass_groups) {
    for (int16_t i = g.first; i <= g.last; ++i) crawl_glass(t.platform, t.snail_set_1[i], g);
  }
  int16_t i = 60;
  for (; i <= 68; ++i) turn_at_glass(t.snail_set_1[i]);
  t.snail_index = i;
}

// Elements 17 and 18 are moved like the rest though fish_draw never shows them.
void snail_move_2(Tank& t) {
  for (t.snail2_index = 17; t.snail2_index <= 27; ++t.snail2_index) {
    SnailRecord& s = t.snail_set_2[t.snail2_index];
    crawl_floor(t.platform, s);
    route(t.platform, s);
  }
}

}  // namespace brinelume
