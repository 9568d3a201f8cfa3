// One trap at a time: Xlib has a single error handler for the process.
#include "platform/x11/x_error_trap.h"

#include <X11/Xlib.h>

namespace brinelume {

namespace {

Display* trapped_display = nullptr;
bool trapped_error = false;
XErrorHandler previous_handler = nullptr;

int trap_error(Display* display, XErrorEvent* event) {
  if (display == trapped_display) {
    trapped_error = true;
    return 0;
  }
  return previous_handler ? previous_handler(display, event) : 0;
}

}  // namespace

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
  XSync(display_, False);
  trapped_display = display_;
  trapped_error = false;
  previous_handler = XSetErrorHandler(trap_error);
}

XErrorTrap::~XErrorTrap() {
  XSync(display_, False);
  XSetErrorHandler(previous_handler);
  trapped_display = nullptr;
}

bool XErrorTrap::caught() {
  XSync(display_, False);
  return trapped_error;
}

}  // namespace brinelume
