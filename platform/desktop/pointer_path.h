// The pointer's path, cut at each position the system reports of it (a
// motion event over the window, or the position asked for): a piece of the
// path in which no raw report of motion came is a movement of its own, the
// step between its two positions; a piece with a raw report is that
// report's to count. So a pointer moved only by positions (an absolute
// device without raw reports, a remote desktop, a test's synthetic moves)
// still moves, and no movement is counted twice. The reports must come in
// the order the system made them.
#pragma once

#include <optional>

#include "platform/desktop/input_queue.h"

namespace brinelume {

class PointerPath {
 public:
  // A raw report that moves the pointer.
  void raw() { raw_ = true; }

  // Whether the pointer is known to stand at (x, y) already.
  bool at(int x, int y) const { return known_ && x == x_ && y == y_; }

  // The pointer's position now; the movement since the last one known, when
  // it is a movement of its own.
  std::optional<MouseMotion> position(int x, int y) {
    std::optional<MouseMotion> moved;
    if (known_ && !raw_ && (x != x_ || y != y_)) moved = MouseMotion{static_cast<f32>(x - x_), static_cast<f32>(y - y_)};
    known_ = true;
    x_ = x;
    y_ = y;
    raw_ = false;
    return moved;
  }

  // The position is unknown for a while (the pointer is on another screen):
  // the next one known starts the path anew.
  void lost() {
    known_ = false;
    raw_ = false;
  }

 private:
  bool known_ = false;
  int x_ = 0, y_ = 0;
  bool raw_ = false;  // a raw report came since the last position
};

}  // namespace brinelume
