// A panel for the window tests: a dock window across the top of the screen,
// 40 pixels high and magenta, that asks the window manager to keep it above
// other windows and to keep the windows below it out of its strip, as
// desktop panels do. Prints "mapped" once it is on the screen and runs
// until it is ended or its display goes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  const Window root = DefaultRootWindow(display);
  const int width = DisplayWidth(display, DefaultScreen(display));
  constexpr int height = 40;
  const Window panel = XCreateSimpleWindow(display, root, 0, 0, static_cast<unsigned>(width), height, 0, 0, 0xFF00FF);
  XStoreName(display, panel, "panel");
  const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
  XChangeProperty(display, panel, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
  // left, right, top, bottom, then the start and end of each edge's strip
  const long strut[12] = {0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0};
  XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
  XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(strut), 4);
  const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
  XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&above), 1);
  XSelectInput(display, panel, StructureNotifyMask);
  XMapWindow(display, panel);
  XEvent event;
  do XNextEvent(display, &event);
  while (event.type != MapNotify);
  std::puts("mapped");
  std::fflush(stdout);
  for (;;) XNextEvent(display, &event);
}
