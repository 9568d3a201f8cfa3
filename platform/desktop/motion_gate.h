// The gate mouse motion passes on its way to the tank: closed until the
// pointer first moves over the tank's window, open from then on.
//
// The system reports the mouse's own motion (raw reports) and the pointer's
// movement over a window separately, as two events with the same time stamp
// that may come in either order. Until the window's first movement the gate
// keeps the raw reports of the latest time stamp only; that movement lets
// through those of its own time or later, so the movement that opens the
// gate counts and none from before it does.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/desktop/input_queue.h"

namespace brinelume {

class MotionGate {
 public:
  using Sink = std::function<void(MouseMotion motion)>;

  void set_sink(Sink sink) { sink_ = std::move(sink); }
  bool open() const { return open_; }

  // A raw report; `time` in the system's milliseconds, which wrap.
  void raw(uint32_t time, MouseMotion motion) {
    if (open_) {
      if (sink_) sink_(motion);
      return;
    }
    if (!waiting_.empty() && waiting_.back().time != time) waiting_.clear();
    waiting_.push_back(Raw{time, motion});
  }

  // A movement that came with no raw report (pointer_path.h): it counts
  // once the gate is open, as raw reports do.
  void moved(MouseMotion motion) {
    if (open_ && sink_) sink_(motion);
  }

  // The pointer moved over the window; the first call opens the gate.
  void pointer_moved(uint32_t time) {
    if (open_) return;
    open_ = true;
    for (const Raw& raw : waiting_) {
      if (static_cast<int32_t>(raw.time - time) >= 0 && sink_) sink_(raw.motion);
    }
    waiting_.clear();
  }

 private:
  struct Raw {
    uint32_t time = 0;
    MouseMotion motion;
  };

  bool open_ = false;
  std::vector<Raw> waiting_;
  Sink sink_;
};

}  // namespace brinelume
