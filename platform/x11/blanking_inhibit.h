// Keeps the screen from blanking while the tank runs: the X server's screen
// saver suspended for this client (which holds off its DPMS timers with it),
// and the desktop's own idle blanking inhibited over the session bus
// (org.freedesktop.ScreenSaver) where there is a bus with that service. A
// display without the screen saver extension, no session bus or no such
// service leaves that part out and says nothing.
//
// Both holds belong to the process's connections: the X server ends a
// client's suspension when its connection closes, and the desktop drops an
// inhibition when its owner leaves the bus. So a tank that is killed leaves
// nothing held; release() gives both back at once at a normal exit.
#pragma once

#include <cstdint>

struct _XDisplay;
struct sd_bus;
struct sd_bus_slot;
struct sd_bus_message;

namespace brinelume {

class BlankingInhibit {
 public:
  BlankingInhibit() = default;
  BlankingInhibit(const BlankingInhibit&) = delete;
  BlankingInhibit& operator=(const BlankingInhibit&) = delete;
  ~BlankingInhibit() { release(); }

  // Suspends the screen saver on `display`, which must stay open until
  // release(), and asks the desktop for an inhibition without waiting.
  void hold(_XDisplay* display);
  // Takes the desktop's answer once it has come; never waits.
  void pump();
  // Ends the suspension and the inhibition, if held.
  void release();

 private:
  void take_answer(sd_bus_message* reply);

  _XDisplay* display_ = nullptr;  // while the screen saver is suspended
  sd_bus* bus_ = nullptr;
  sd_bus_slot* inhibit_call_ = nullptr;  // until its answer comes
  bool inhibited_ = false;
  uint32_t cookie_ = 0;
};

}  // namespace brinelume
