// The soak's checks: the coordinates the tank keeps on screen, each with the
// range it may take after a whole frame, and the sound volumes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tank/tank.h"

namespace brinelume::soak {

// always: inside from the first frame on. settles: may start outside (a
// start value beyond the turn), but once inside it never leaves again.
enum class Hold { always, settles };

struct Bound {
  const char* what;  // "hook_1.x"
  int first, last;   // element range; 0, 0 for a single variable
  std::vector<int> carried;  // elements that hooks or steering may take anywhere
  int16_t (*read)(const Tank& t, int element);
  int low, high;
  Hold hold;
};

// The one table of bounds, in the order of the frame's procedures.
const std::vector<Bound>& bounds();

struct Finding {
  int frame;
  std::string text;
};

// Checks every row of bounds() after each frame; remembers which elements
// of a settling row have come inside.
class Checker {
 public:
  Checker();
  void check(const Tank& t, int frame, std::vector<Finding>& findings);

 private:
  std::vector<std::vector<bool>> inside_;  // per row, per element from `first`
};

}  // namespace brinelume::soak
