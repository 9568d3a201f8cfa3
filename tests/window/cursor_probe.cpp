// Prints "hidden" when the cursor the X server shows now is fully
// transparent, else "visible"; for the window tests.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  int event_base = 0, error_base = 0;
  if (!XFixesQueryExtension(display, &event_base, &error_base)) return 2;
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (!image) return 2;
  bool visible = false;
  for (int i = 0; i < image->width * image->height; ++i) {
    if ((image->pixels[i] >> 24) & 0xFF) visible = true;
  }
  std::puts(visible ? "visible" : "hidden");
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
