// The X11 window's present without GL: the screen surface stretched by the
// tank, by the rule of PixelStretch (which is also the pixel a GL's nearest
// sampling of a stretched quad takes), over each part of an X image of the
// window's size that shows the frame (one a monitor, the rest black), in the
// window's own pixel layout, and put into the window with MIT-SHM where the
// display shares memory with the tank, else with a plain XPutImage.
//
// The image keeps the last stretched frame, so an expose puts it again. A
// frame of the surface stretched before is stretched and put only where the
// surface's tiles were written since, so its cost grows with the pixels
// shown of what changed.
#pragma once

#include <memory>
#include <span>

#include "platform/surface/pixel_stretch.h"
#include "platform/surface/surface.h"
#include "platform/x11/gl_present.h"
#include "platform/x11/monitor_layout.h"

struct _XDisplay;

namespace brinelume {

class XImagePresent {
 public:
  // Serves `window` (an X window id) over `display`, a connection that
  // stays open while the present lives, when the window's visual keeps 8
  // bits of red, green and blue in a 32-bit pixel as the surface's
  // 0x00RRGGBB words do; otherwise nullptr. `shared_memory` false puts
  // plain X images even where MIT-SHM is offered.
  static std::unique_ptr<XImagePresent> open(_XDisplay* display, unsigned long window, bool shared_memory);
  ~XImagePresent();
  XImagePresent(const XImagePresent&) = delete;
  XImagePresent& operator=(const XImagePresent&) = delete;

  // Through MIT-SHM (so far; a failing attach falls back to XPutImage).
  bool shared_memory() const;
  // Whether the kept frame is width x height with these parts.
  bool fits(int width, int height, std::span<const PixelRect> parts) const;
  // Stretches `surface` over each of `parts` of a frame of width x height
  // window pixels: the window pixels that show tiles written since the
  // last stretch of the same surface to the same parts, else all of them.
  void stretch(const Surface& surface, int width, int height, std::span<const PixelRect> parts);
  // Puts the kept frame into the window, and over it `box` at `place`.
  // The box shows whole or not at all: it is put into a pixmap of the
  // server's first and copied into the window in one request.
  void show(const Surface* box = nullptr, BoxPlace place = {});
  // Puts what the stretches since the last put changed in the kept frame,
  // where the window shows the rest of it already.
  void show_changes();

 private:
  struct Impl;
  explicit XImagePresent(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace brinelume
