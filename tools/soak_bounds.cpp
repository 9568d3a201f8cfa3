// Each row's range follows from the procedure that moves it: a turn or a
// respawn test plus the largest step that can pass it in one frame. Rows that
// name no x leave x alone on purpose: far travellers wrap through the 16-bit
// range, the clock pushes fish sideways without a limit, and the hooks of the
// fourth and fifth kind drift sideways with their catch.
#include "tools/soak_bounds.h"

#include <algorithm>

namespace brinelume::soak {

const std::vector<Bound>& bounds() {
  static const std::vector<Bound> table = {
      // Fish. Kind 2 belongs to fish_move alone; of the others only the fish
      // whose y no hook carries and no steering moves (the clock's push moves
      // x only). Kind 1 is steered nearly whole and has no row.
      {"fish_set_2.x", 1, 3, {}, [](const Tank& t, int i) { return t.fish_set_2[i].x; }, -20000, 4999, Hold::always},
      {"fish_set_2.y", 1, 3, {}, [](const Tank& t, int i) { return t.fish_set_2[i].y; }, -9, 1130, Hold::always},
      {"fish_set_2.y", 4, 15, {}, [](const Tank& t, int i) { return t.fish_set_2[i].y; }, -8, 1088, Hold::always},
      {"fish_set_3.y", 21, 35, {33, 35}, [](const Tank& t, int i) { return t.fish_set_3[i].y; }, -9, 1088,
       Hold::always},
      {"fish_set_4.y", 1, 28, {}, [](const Tank& t, int i) { return t.fish_set_4[i].y; }, -9, 1088, Hold::always},
      {"fish_set_5.y", 1, 20, {1, 4, 15}, [](const Tank& t, int i) { return t.fish_set_5[i].y; }, -3, 1083,
       Hold::always},
      {"fish_set_6.y", 16, 24, {}, [](const Tank& t, int i) { return t.fish_set_6[i].y; }, -20, 1640, Hold::always},
      {"fish_set_7.y", 1, 20, {2}, [](const Tank& t, int i) { return t.fish_set_7[i].y; }, 0, 1080,
       Hold::always},
      // Kind 8 turns one step late below its depth limit of 8 i + 419 (at most 619).
      {"fish_set_8.x", 1, 25, {2, 5}, [](const Tank& t, int i) { return t.fish_set_8[i].x; }, -502, 2102,
       Hold::always},
      {"fish_set_8.y", 1, 25, {2, 5}, [](const Tank& t, int i) { return t.fish_set_8[i].y; }, -2, 722,
       Hold::always},
      {"fish_set_9.y", 1, 10, {2, 3, 8}, [](const Tank& t, int i) { return t.fish_set_9[i].y; }, -2, 1082,
       Hold::always},

      // Bubbles: a restart puts y back at 1090; the rows of streams 2 and 3
      // start at 0 and restart in the first frame.
      {"stream_set_1.y", 1, 20, {}, [](const Tank& t, int i) { return t.stream_set_1[i].y; }, 1, 1090, Hold::always},
      {"stream_set_2.y", 1, 20, {}, [](const Tank& t, int i) { return t.stream_set_2[i].y; }, 1, 1090, Hold::settles},
      {"stream_set_3.y", 1, 20, {}, [](const Tank& t, int i) { return t.stream_set_3[i].y; }, 1, 1090, Hold::settles},
      {"stream_set_1.x", 1, 20, {}, [](const Tank& t, int i) { return t.stream_set_1[i].x; }, -100, 2000, Hold::always},
      {"stream_set_2.x", 1, 20, {}, [](const Tank& t, int i) { return t.stream_set_2[i].x; }, -100, 2000, Hold::always},
      {"stream_set_3.x", 1, 20, {}, [](const Tank& t, int i) { return t.stream_set_3[i].x; }, -100, 2000, Hold::always},

      // Hooks: dropped for certain above the highest drop height, stopped for
      // certain below the deepest stop depth; hook 1's x has its edge guard,
      // hooks 2 and 3 only step toward a point on screen.
      {"hook_1.x", 1, 1, {}, [](const Tank& t, int) { return t.hook_1[1].x; }, 1, 1898, Hold::always},
      {"hook_1.y", 1, 1, {}, [](const Tank& t, int) { return t.hook_1[1].y; }, -3210, 1200, Hold::always},
      {"hook_2.x", 1, 1, {}, [](const Tank& t, int) { return t.hook_2[1].x; }, 0, 1899, Hold::always},
      {"hook_2.y", 1, 1, {}, [](const Tank& t, int) { return t.hook_2[1].y; }, -4912, 1469, Hold::always},
      {"hook_3.x", 1, 1, {}, [](const Tank& t, int) { return t.hook_3[1].x; }, 0, 1899, Hold::always},
      {"hook_3.y", 1, 1, {}, [](const Tank& t, int) { return t.hook_3[1].y; }, -5712, 1742, Hold::always},
      {"hook_4.y", 1, 1, {}, [](const Tank& t, int) { return t.hook_4[1].y; }, -1272, 667, Hold::always},
      {"hook_5.y", 1, 1, {}, [](const Tank& t, int) { return t.hook_5[1].y; }, -1272, 667, Hold::always},

      // Snails on the glass (60, 62, 63, 65, 66, 68; 60 may start as low as
      // 2000 and climb into view); the floor lanes 61, 64, 67 wrap and are left out.
      {"snail_set_1.x", 60, 68, {61, 64, 67}, [](const Tank& t, int i) { return t.snail_set_1[i].x; }, 45, 1863,
       Hold::always},
      {"snail_set_1.y", 60, 68, {61, 64, 67}, [](const Tank& t, int i) { return t.snail_set_1[i].y; }, 5, 2000,
       Hold::always},
      {"snail_set_1.y", 60, 68, {61, 64, 67}, [](const Tank& t, int i) { return t.snail_set_1[i].y; }, 5, 1058,
       Hold::settles},
      // Snails on the stems and floor lanes (21 may start as far out as 3700).
      {"snail_set_2.x", 17, 27, {}, [](const Tank& t, int i) { return t.snail_set_2[i].x; }, -3, 3703, Hold::always},
      {"snail_set_2.x", 17, 27, {}, [](const Tank& t, int i) { return t.snail_set_2[i].x; }, -3, 1903,
       Hold::settles},
      {"snail_set_2.y", 17, 27, {}, [](const Tank& t, int i) { return t.snail_set_2[i].y; }, 705, 1053, Hold::always},

      // The clock: a start anywhere on screen, one pixel a frame, turning one
      // frame after it passes 1808 or 988 and at 90.
      {"clock_x", 0, 0, {}, [](const Tank& t, int) { return t.clock_x; }, 0, 1900, Hold::always},
      {"clock_y", 0, 0, {}, [](const Tank& t, int) { return t.clock_y; }, -1, 1079, Hold::always},
      {"clock_x", 0, 0, {}, [](const Tank& t, int) { return t.clock_x; }, 90, 1809, Hold::settles},
      {"clock_y", 0, 0, {}, [](const Tank& t, int) { return t.clock_y; }, 90, 989, Hold::settles},
  };
  return table;
}

Checker::Checker() {
  for (const Bound& b : bounds()) inside_.emplace_back(static_cast<size_t>(b.last - b.first + 1), false);
}

void Checker::check(const Tank& t, int frame, std::vector<Finding>& findings) {
  const std::vector<Bound>& table = bounds();
  for (size_t row = 0; row < table.size(); ++row) {
    const Bound& b = table[row];
    for (int i = b.first; i <= b.last; ++i) {
      if (std::find(b.carried.begin(), b.carried.end(), i) != b.carried.end()) continue;
      const int value = b.read(t, i);
      const bool inside = value >= b.low && value <= b.high;
      std::vector<bool>::reference seen = inside_[row][static_cast<size_t>(i - b.first)];
      if (b.hold == Hold::settles && !seen) {
        seen = inside;
        continue;
      }
      if (inside) continue;
      // "clock_x" stays as it is; "fish_set_2.y" becomes "fish_set_2[5].y".
      const std::string what = b.what;
      const size_t dot = std::min(what.find('.'), what.size());
      const std::string name =
          b.first == 0 ? what : what.substr(0, dot) + "[" + std::to_string(i) + "]" + what.substr(dot);
      findings.push_back({frame, name + " = " + std::to_string(value) + ", outside " + std::to_string(b.low) + ".." +
                                     std::to_string(b.high) + (b.hold == Hold::settles ? " after coming inside" : "")});
    }
  }
}

}  // namespace brinelume::soak
