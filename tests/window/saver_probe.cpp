// Prints the X server's screen saver state, "on", "off" or "disabled", and
// the milliseconds since the last input; for the window tests.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  int event_base = 0, error_base = 0;
  if (!XScreenSaverQueryExtension(display, &event_base, &error_base)) return 2;
  XScreenSaverInfo* info = XScreenSaverAllocInfo();
  if (!info || !XScreenSaverQueryInfo(display, DefaultRootWindow(display), info)) return 2;
  const char* state = info->state == ScreenSaverOn ? "on" : info->state == ScreenSaverOff ? "off" : "disabled";
  std::printf("%s %lu\n", state, info->idle);
  XFree(info);
  XCloseDisplay(display);
  return 0;
}
