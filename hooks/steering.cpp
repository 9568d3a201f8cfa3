// Fish steered by the hooks and by other fish: small fixed steps relative to
// hooks 1 to 3, hook 1 following the first fish of kind 5, and, after the
// frame's second reseed, random steps relative to other fish. Every test
// reads the values as the steps before it left them, so a fish in several
// groups is moved by each in turn.
#include "hooks/behaviour.h"
#include "platform/base/numeric.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

struct Point {
  int16_t x, y;
};

enum class Reference {
  hook_1,
  hook_2,
  hook_3,
  hook_3_in_water,  // hook 3's x and y while its y > 0, else (0, 0)
};

Point reference_point(Tank& t, Reference r) {
  switch (r) {
    case Reference::hook_1: return {t.hook_1[1].x, t.hook_1[1].y};
    case Reference::hook_2: return {t.hook_2[1].x, t.hook_2[1].y};
    case Reference::hook_3: return {t.hook_3[1].x, t.hook_3[1].y};
    case Reference::hook_3_in_water: {
      const HookRecord& h = t.hook_3[1];
      return h.y > 0 ? Point{h.x, h.y} : Point{0, 0};
    }
  }
  return {0, 0};
}

// The x rule moves a fish on one side of the point; the y rule moves a fish
// below it (larger y) by one step and one above it by another (0: not at
// all). A fish level with the point or at its x is not moved on that axis.
enum class Side { left, right };

struct HookGroup {
  int kind, first, last;
  Reference reference;
  Side side;
  f32 x_step;
  f32 below_step, above_step;
};

constexpr HookGroup groups_before_hook_1_follows[] = {
    {1, 1, 10, Reference::hook_3, Side::left, 3.8f, -0.5f, 0},
    {1, 12, 25, Reference::hook_1, Side::left, 1.8f, -0.5f, 0},
    {3, 1, 12, Reference::hook_2, Side::left, -3.8f, -1, 1},
    {6, 5, 15, Reference::hook_1, Side::left, -3.8f, -1, 1},
    {6, 1, 4, Reference::hook_1, Side::right, 5.8f, -2, 1},
};

constexpr HookGroup groups_after_hook_1_follows[] = {
    {6, 1, 3, Reference::hook_2, Side::left, 2, -2, 2},
    {6, 7, 10, Reference::hook_3_in_water, Side::left, 2, -2, 2},
};

void steer_groups(Tank& t, std::span<const HookGroup> groups) {
  for (const HookGroup& g : groups) {
    for (int i = g.first; i <= g.last; ++i) {
      FishRecord& f = fish(t, {g.kind, i});
      const Point r = reference_point(t, g.reference);
      if (g.side == Side::left ? f.x < r.x : f.x > r.x) f.x = store_i16(f.x + g.x_step);
      if (f.y > r.y) {
        f.y = store_i16(f.y + g.below_step);
      } else if (f.y < r.y) {
        f.y = store_i16(f.y + g.above_step);
      }
    }
  }
}

// Hook 1 follows the fish downward at any depth but upward only while it is
// deeper than y 360. Its hdir, the side of its worm, is set here alone.
void hook_1_follows(Tank& t) {
  const FishRecord& f = t.fish_set_5[1];
  HookRecord& h = t.hook_1[1];
  if (f.x < h.x) {
    h.x = store_i16(h.x - 0.65f);
    h.hdir = 0;
  } else if (f.x > h.x) {
    h.x = store_i16(h.x + 0.65f);
    h.hdir = 1;
  }
  if (f.y < h.y && h.y > 360) {
    h.y = store_i16(h.y - 0.65f);
  } else if (f.y > h.y) {
    h.y = store_i16(h.y + 0.55f);
  }
}

// Kind 3 relative to hook 1: a fish right of the hook moves toward the
// hook's level; one at or left of its x moves as if its own y were 0.
struct Hook1Band {
  int first, last;
  f32 down_step, left_step;
  bool sets_down_at_top;  // vdir 0 once y is at most 0
};

constexpr Hook1Band kind_3_by_hook_1[] = {
    {1, 6, 3, 3, false},
    {7, 12, 2.5f, 2.8f, false},
    {13, 20, 1.5f, 1.8f, true},
};

void steer_kind_3_by_hook_1(Tank& t) {
  const HookRecord& h = t.hook_1[1];
  for (const Hook1Band& b : kind_3_by_hook_1) {
    for (int i = b.first; i <= b.last; ++i) {
      FishRecord& f = t.fish_set_3[i];
      const int16_t level = f.x > h.x ? f.y : 0;
      if (h.y < level) {
        f.y = store_i16(f.y - 0.5f);
      } else if (h.y > level) {
        f.y = store_i16(f.y + b.down_step);
      }
      if (f.x > h.x || f.x > 0) f.x = store_i16(f.x - b.left_step);
      if (b.sets_down_at_top && f.y <= 0) f.vdir = 0;
    }
  }
}

// A fish at most 2 above hook 3's level, or below it, is pulled 3 toward the
// hook's x; one 1 or 2 right of it goes 3 left and 3 back.
void pull_kind_6_to_hook_3(Tank& t) {
  const HookRecord& h = t.hook_3[1];
  for (int i = 1; i <= 5; ++i) {
    FishRecord& f = t.fish_set_6[i];
    if (f.x > h.x && f.y + 2 >= h.y) f.x = store_i16(f.x - 2.8f);
    if (f.x < h.x && f.y + 2 >= h.y) f.x = store_i16(f.x + 2.8f);
  }
}

// x + a + b × r: the sum and the product each rounded to single, left to right.
int16_t random_step(Tank& t, int16_t x, f32 a, f32 b) { return store_i16((x + a) + b * t.platform.random_unit()); }

// While hook 2 is at y 1 or above, the fish's own x is replaced by 0 in the
// second test of fish 34 and the first of fish 32.
int16_t x_while_hook_2_in_water(const Tank& t, const FishRecord& f) { return t.hook_2[1].y > 1 ? f.x : 0; }

void steer_by_hook_2(Tank& t) {
  const HookRecord& h = t.hook_2[1];
  FishRecord& fish_34 = t.fish_set_1[34];
  if (h.x > fish_34.x) {
    fish_34.x = random_step(t, fish_34.x, 10, 20);
    fish_34.vdir = 3;
  } else if (h.x < x_while_hook_2_in_water(t, fish_34)) {
    fish_34.x = random_step(t, fish_34.x, 5, 10);
  }
  FishRecord& fish_32 = t.fish_set_1[32];
  if (h.x > x_while_hook_2_in_water(t, fish_32)) {
    fish_32.x = random_step(t, fish_32.x, 5, 10);
  } else if (h.x < fish_32.x) {
    fish_32.x = random_step(t, fish_32.x, 10, 20);
    fish_32.vdir = 3;
  }
}

}  // namespace

void steer_by_hooks(Tank& t) {
  steer_groups(t, groups_before_hook_1_follows);
  hook_1_follows(t);
  steer_groups(t, groups_after_hook_1_follows);
  steer_kind_3_by_hook_1(t);
  pull_kind_6_to_hook_3(t);
  steer_by_hook_2(t);
}

// 14 draws in every frame, one per fish, whatever the positions.
void steer_by_fish(Tank& t) {
  const FishRecord& f34 = t.fish_set_1[34];
  for (int i = 1; i <= 7; ++i) {
    FishRecord& f = t.fish_set_3[i];
    f.x = f34.x > f.x ? random_step(t, f.x, 1, -5.3f) : random_step(t, f.x, 1, -4.4f);
    f.vdir = 3;
  }
  FishRecord& f14 = t.fish_set_1[14];
  f14.x = random_step(t, f14.x, 1, 6);
  const FishRecord& f8 = t.fish_set_6[8];
  for (int i = 5; i <= 10; ++i) {
    FishRecord& f = t.fish_set_5[i];
    f.x = f8.x < f.x ? random_step(t, f.x, 2, -5) : random_step(t, f.x, 2, 4);
  }
}

}  // namespace brinelume
