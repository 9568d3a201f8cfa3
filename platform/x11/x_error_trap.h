// Notes the X errors of one connection instead of ending the program, while
// it lives: for requests that may fail for reasons outside the tank (a
// shared-memory segment the server cannot see, a window manager's window
// that is gone). Errors of every other connection go on to the handler
// that was there before.
#pragma once

struct _XDisplay;

namespace brinelume {

class XErrorTrap {
 public:
  // Sends what the connection holds first, so that only errors of the
  // requests made while the trap lives are noted.
  explicit XErrorTrap(_XDisplay* display);
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // Whether any request made so far raised an error; waits for the server
  // to have handled them all.
  bool caught();

 private:
  _XDisplay* display_;
};

}  // namespace brinelume
