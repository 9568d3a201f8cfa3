// Fish level with the clock are pushed sideways by a random step in every
// frame, each kind with its own band and steps; kind 2 never. Kinds 1, 3 and
// 4 are hurried past the clock in their swimming direction, the others pushed
// away from the vertical line through its centre. The clock stands where its
// face was drawn in this frame.
#include "hooks/behaviour.h"
#include "platform/base/numeric.h"
#include "tank/tank.h"

namespace brinelume {
namespace {

enum class Toward { smaller_x, larger_x };

// a + b × r pixels toward one side, in double precision.
struct Push {
  Toward toward;
  f64 a, b;
};

struct ClockBand {
  int kind;
  int half_height;  // level with the clock: |y - clock_y| at most this
  Push left_of_clock, right_of_clock;
};

constexpr ClockBand clock_bands[] = {
    {5, 100, {Toward::smaller_x, 4, 9.4}, {Toward::larger_x, 4, 9.4}},
    {6, 100, {Toward::smaller_x, 4, 9.4}, {Toward::larger_x, 4, 9.4}},
    {1, 50, {Toward::larger_x, 5, 17.8}, {Toward::larger_x, 5, 11.8}},
    {3, 80, {Toward::smaller_x, 5, 7.8}, {Toward::smaller_x, 5, 15.8}},
    {4, 100, {Toward::smaller_x, 5, 8.8}, {Toward::smaller_x, 5, 16.8}},
    {9, 150, {Toward::smaller_x, 4, 10.4}, {Toward::larger_x, 4, 11.4}},
    {7, 100, {Toward::smaller_x, 4, 9.4}, {Toward::larger_x, 4, 9.4}},
    {8, 180, {Toward::smaller_x, 5, 9.4}, {Toward::larger_x, 3, 11.4}},
};

// The sum is narrowed to single only at the store, so an exact tie there
// goes to the even x.
int16_t pushed(int16_t x, const Push& push, f32 r) {
  const f64 step = push.a + push.b * r;
  return store_i16(push.toward == Toward::larger_x ? x + step : x - step);
}

}  // namespace

// The right push is tested on the x the left push left, so a kind-1 fish
// carried across the clock's x gets both; one draw per push.
void keep_clear_of_clock(Tank& t) {
  Platform& p = t.platform;
  for (const ClockBand& band : clock_bands) {
    const int top = t.clock_y - band.half_height;
    const int bottom = t.clock_y + band.half_height;
    for (FishRecord& f : fish_set(t, band.kind).subspan(1)) {
      const bool level = top <= f.y && f.y <= bottom;
      if (level && t.clock_x > f.x) f.x = pushed(f.x, band.left_of_clock, p.random_unit());
      if (level && t.clock_x < f.x) f.x = pushed(f.x, band.right_of_clock, p.random_unit());
    }
  }
}

}  // namespace brinelume
