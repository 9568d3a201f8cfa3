// Prints the window that owns the X selection named by the argument, and
// exits with 1 where nobody owns it; for the window tests (a compositing
// manager owns _NET_WM_CM_S0).
#include <X11/Xlib.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  const Window owner = XGetSelectionOwner(display, XInternAtom(display, argv[1], False));
  std::printf("0x%lx\n", owner);
  XCloseDisplay(display);
  return owner != None ? 0 : 1;
}
