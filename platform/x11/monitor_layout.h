// Where the X11 window shows the frame: one whole frame on each monitor,
// stretched to that monitor alone, never one stretch across the bezels.
//
// Pure arithmetic over rectangles, apart from any X connection: the
// monitors as the X server lists them (root coordinates) and the window's
// place on the root give the parts of the window that each show the whole
// frame, and the monitors a full-screen window spans.
#pragma once

#include <array>
#include <vector>

namespace brinelume {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool contains(const PixelRect& other) const {
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
  }
  bool operator==(const PixelRect&) const = default;
};

PixelRect intersection(const PixelRect& a, const PixelRect& b);
// The smallest rectangle around all of `rects` (empty for none).
PixelRect bounds(const std::vector<PixelRect>& rects);

struct Monitor {
  PixelRect area;  // root coordinates
  bool primary = false;

  bool operator==(const Monitor&) const = default;
};

// The parts of a window that each show the whole frame, in window pixels,
// and the part the error prompt goes on.
struct FrameLayout {
  std::vector<PixelRect> parts;
  int prompt_part = 0;

  bool operator==(const FrameLayout&) const = default;
};

// One part for each monitor the window covers: the monitor's piece of the
// window, so that a window the window manager put over fewer monitors still
// shows the whole frame on each of those. A monitor that lies within
// another (a clone, or a smaller screen mirroring a corner) shows part of
// that one, so it has no part of its own. Without monitors, or where none
// meets the window, the whole window is one part. The prompt goes on the
// primary monitor, else on the first.
FrameLayout frame_layout(const std::vector<Monitor>& monitors, const PixelRect& window);

// The monitors a window spans when it covers all of them, as indexes into
// `monitors`: the one with the topmost top edge, the bottommost bottom
// edge, the leftmost left edge and the rightmost right edge, in that order.
std::array<long, 4> spanned_monitors(const std::vector<Monitor>& monitors);

}  // namespace brinelume
