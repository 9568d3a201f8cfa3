// The clock's drift and the 12-hour form of its hour.
#include "clock/clock.h"
#include "tank/tank.h"

namespace brinelume {

// A step of 0.75 is never a tie, so every store moves exactly one pixel,
// whatever the parity. A turn is tested on the stepped value and acts from
// the next call on, which lets the centre reach 1809 and 989.
void move_clock(Tank& t) {
  constexpr f32 step = 0.75f;
  if (t.clock_dir_x == 1) {
    t.clock_x = store_i16(t.clock_x + step);
  } else if (t.clock_dir_x == 0) {
    t.clock_x = store_i16(t.clock_x - step);
  }
  if (t.clock_dir_y == 1) {
    t.clock_y = store_i16(t.clock_y - step);
  } else if (t.clock_dir_y == 0) {
    t.clock_y = store_i16(t.clock_y + step);
  }
  if (t.clock_x > 1808) {
    t.clock_dir_x = 0;
  } else if (t.clock_x <= 90) {
    t.clock_dir_x = 1;
  }
  if (t.clock_y > 988) {
    t.clock_dir_y = 1;
  } else if (t.clock_y <= 90) {
    t.clock_dir_y = 0;
  }
}

// The frame loop stores the 24-hour value again before every call, so the
// conversion never sees its own result.
void convert_to_12hr(Tank& t) {
  if (t.clock_hour > 12) {
    t.clock_hour -= 12;
  } else if (t.clock_hour == 0) {
    t.clock_hour = 12;
  }
}

}  // namespace brinelume
