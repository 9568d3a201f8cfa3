// The keys and mouse events a desktop backend has taken from the system and
// the tank has not read yet, each kind in the order it came, and the mouse
// event the tank advanced to last. The desktop core fills it from its
// driver's event handlers; the tank reads it through read_key,
// next_mouse_event and the movements.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/base/numeric.h"

namespace brinelume {

// The relative movement one mouse event carries; 0, 0 for a button change.
struct MouseMotion {
  f32 dx = 0, dy = 0;
};

class InputQueue {
 public:
  void push_key(std::string text) { keys_.push_back(std::move(text)); }
  void push_motion(MouseMotion motion) { motions_.push_back(motion); }

  // The next key's text, empty when none is waiting.
  std::string read_key() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

  // Advances to the next mouse event; false, with no movement, when none is left.
  bool next_mouse_event() {
    if (motions_.empty()) {
      current_ = {};
      return false;
    }
    current_ = motions_.front();
    motions_.pop_front();
    return true;
  }
  f32 movement_x() const { return current_.dx; }
  f32 movement_y() const { return current_.dy; }

 private:
  std::deque<std::string> keys_;
  std::deque<MouseMotion> motions_;
  MouseMotion current_;
};

}  // namespace brinelume
