// The screen saver suspended through MIT-SCREEN-SAVER 1.1 on the window's
// own connection, and the desktop's idle inhibited with sd-bus: one call
// sent at the start and answered whenever the desktop answers, one sent
// back at the end.
#include "platform/x11/blanking_inhibit.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <systemd/sd-bus.h>

namespace brinelume {

namespace {

constexpr const char* service = "org.freedesktop.ScreenSaver";
constexpr const char* object = "/org/freedesktop/ScreenSaver";

}  // namespace

void BlankingInhibit::hold(_XDisplay* display) {
  if (display && !display_) {
    int events = 0, errors = 0, major = 0, minor = 0;
    // Suspension came with version 1.1 of the extension.
    if (XScreenSaverQueryExtension(display, &events, &errors) && XScreenSaverQueryVersion(display, &major, &minor) &&
        major * 100 + minor >= 101) {
      XScreenSaverSuspend(display, True);
      XFlush(display);
      display_ = display;
    }
  }
  if (bus_) return;
  // The session bus of DBUS_SESSION_BUS_ADDRESS, else of the user's runtime
  // folder; sd-bus never starts a bus of its own.
  if (sd_bus_open_user(&bus_) < 0) {
    bus_ = nullptr;
    return;
  }
  auto on_answer = [](sd_bus_message* reply, void* self, sd_bus_error*) {
    static_cast<BlankingInhibit*>(self)->take_answer(reply);
    return 0;
  };
  if (sd_bus_call_method_async(bus_, &inhibit_call_, service, object, service, "Inhibit", on_answer, this, "ss",
                               "brinelume", "Showing the fish tank") < 0) {
    bus_ = sd_bus_flush_close_unref(bus_);
    inhibit_call_ = nullptr;
    return;
  }
  pump();
}

void BlankingInhibit::take_answer(sd_bus_message* reply) {
  inhibit_call_ = sd_bus_slot_unref(inhibit_call_);
  // An error answer (no such service on the bus) leaves nothing to undo.
  uint32_t cookie = 0;
  if (!sd_bus_message_is_method_error(reply, nullptr) && sd_bus_message_read(reply, "u", &cookie) >= 0) {
    cookie_ = cookie;
    inhibited_ = true;
  }
}

void BlankingInhibit::pump() {
  if (!bus_) return;
  int processed = 0;
  while ((processed = sd_bus_process(bus_, nullptr)) > 0) {
  }
  // A bus that went away took the inhibition with it.
  if (processed < 0) {
    inhibit_call_ = sd_bus_slot_unref(inhibit_call_);
    inhibited_ = false;
    bus_ = sd_bus_flush_close_unref(bus_);
  }
}

void BlankingInhibit::release() {
  if (display_) {
    XScreenSaverSuspend(display_, False);
    XFlush(display_);
    display_ = nullptr;
  }
  if (!bus_) return;
  // An inhibition still unanswered ends with the connection.
  inhibit_call_ = sd_bus_slot_unref(inhibit_call_);
  if (inhibited_) {
    sd_bus_call_method_async(bus_, nullptr, service, object, service, "UnInhibit", nullptr, nullptr, "u", cookie_);
    inhibited_ = false;
  }
  bus_ = sd_bus_flush_close_unref(bus_);
}

}  // namespace brinelume
