// A stand-in for a desktop's screen saver service on a test's own session
// bus: it owns org.freedesktop.ScreenSaver, answers Inhibit with a new
// cookie and UnInhibit, and prints one line for each call and for each
// inhibiting client that leaves the bus, as a desktop would see them:
//   ready
//   inhibit SENDER APPLICATION COOKIE
//   uninhibit SENDER COOKIE
//   gone SENDER
#include <systemd/sd-bus.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

namespace {

std::set<std::string> inhibitors;
uint32_t next_cookie = 7001;

int inhibit(sd_bus_message* call, void*, sd_bus_error*) {
  const char* application = nullptr;
  const char* reason = nullptr;
  if (sd_bus_message_read(call, "ss", &application, &reason) < 0) return -EINVAL;
  const uint32_t cookie = next_cookie++;
  inhibitors.insert(sd_bus_message_get_sender(call));
  std::printf("inhibit %s %s %u\n", sd_bus_message_get_sender(call), application, cookie);
  std::fflush(stdout);
  return sd_bus_reply_method_return(call, "u", cookie);
}

int uninhibit(sd_bus_message* call, void*, sd_bus_error*) {
  uint32_t cookie = 0;
  if (sd_bus_message_read(call, "u", &cookie) < 0) return -EINVAL;
  std::printf("uninhibit %s %u\n", sd_bus_message_get_sender(call), cookie);
  std::fflush(stdout);
  return sd_bus_reply_method_return(call, "");
}

int owner_changed(sd_bus_message* signal, void*, sd_bus_error*) {
  const char *name = nullptr, *old_owner = nullptr, *new_owner = nullptr;
  if (sd_bus_message_read(signal, "sss", &name, &old_owner, &new_owner) < 0) return 0;
  if (*new_owner == '\0' && inhibitors.erase(name)) {
    std::printf("gone %s\n", name);
    std::fflush(stdout);
  }
  return 0;
}

const sd_bus_vtable methods[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Inhibit", "ss", "u", inhibit, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("UnInhibit", "u", "", uninhibit, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

}  // namespace

int main() {
  sd_bus* bus = nullptr;
  if (sd_bus_open_user(&bus) < 0) return 2;
  if (sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", methods,
                               nullptr) < 0 ||
      sd_bus_match_signal(bus, nullptr, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameOwnerChanged", owner_changed, nullptr) < 0 ||
      sd_bus_request_name(bus, "org.freedesktop.ScreenSaver", 0) < 0)
    return 2;
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) {
    const int processed = sd_bus_process(bus, nullptr);
    if (processed < 0) return 1;
    if (processed == 0 && sd_bus_wait(bus, UINT64_MAX) < 0) return 1;
  }
}
