// The real window's present without GL: the screen surface stretched to the
// window's size, by the rule of PixelStretch (which is also the pixel a GL's
// nearest sampling of the stretched quad takes), into an X image in the
// window's own pixel layout, and put into the window with MIT-SHM where the
// display shares memory with the tank, else with a plain XPutImage.
//
// It talks to the display over a connection of its own, so its puts, their
// round trips and any error they raise never meet freeglut's event loop.
// The image keeps the last stretched frame, so an expose puts it again.
// A frame of the surface stretched before is stretched and put only where
// the surface's tiles were written since.
#pragma once

#include <memory>
#include <string_view>

#include "platform/surface/pixel_stretch.h"
#include "platform/surface/surface.h"

namespace brinelume {

// The ways the real window shows a frame: GL (a textured quad), or the
// surface stretched by the tank and put as an X image, through shared
// memory or through the connection. The window takes the X image wherever
// the GL is a software renderer, which would spend several cores on a
// textured quad.
enum class PresentPath { automatic, gl, shared_memory, put_image };

const char* present_path_name(PresentPath path);

// Whether a GL_RENDERER string names a renderer that runs on the CPU.
bool is_software_renderer(std::string_view renderer);

class XImagePresent {
 public:
  struct Options {
    bool shared_memory = true;  // false: plain XPutImage even where MIT-SHM is offered
    // For tests: the attach names a segment the server cannot find, as a
    // display across a network would see it.
    bool foreign_segment = false;
  };

  // Serves `window` (an X window id) when its visual keeps 8 bits of red,
  // green and blue in a 32-bit pixel as the surface's 0x00RRGGBB words do;
  // otherwise, or without a connection of its own, nullptr.
  static std::unique_ptr<XImagePresent> open(unsigned long window, Options options);
  ~XImagePresent();
  XImagePresent(const XImagePresent&) = delete;
  XImagePresent& operator=(const XImagePresent&) = delete;

  // Through MIT-SHM (so far; a failing attach falls back to XPutImage).
  bool shared_memory() const;
  // Whether the kept frame is width x height.
  bool fits(int width, int height) const;
  // Stretches `surface` over a frame of width x height window pixels: the
  // window pixels that show tiles written since the last stretch of the
  // same surface to the same size, else all of them.
  void stretch(const Surface& surface, int width, int height);
  // Puts the kept frame into the window, and over it `box`, each of its
  // pixels a scale x scale square, its corner at (left, top); a box left
  // out puts the frame alone.
  void show(const Surface* box = nullptr, int scale = 1, int left = 0, int top = 0);
  // Puts what the stretches since the last put changed in the kept frame,
  // where the window shows the rest of it already.
  void show_changes();

 private:
  struct Impl;
  explicit XImagePresent(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace brinelume
