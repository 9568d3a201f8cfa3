// The key texts of the Windows tank, run under wine: a table of key
// presses, each as the key message and the input method give it, and the
// text the tank must see. Wine runs no input method, so the keys it takes
// (VK_PROCESSKEY) are given here as the message would carry them.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/windows/windows_keys.h"

namespace {

struct Case {
  const char* what;
  unsigned virtual_key, scan_code, input_method_key;
  bool shift;
  const char* text;
};

constexpr unsigned extended = 0xE000;

const Case cases[] = {
    {"a letter", 'A', 0x1E, 0, false, "a"},
    {"a letter with Shift", 'A', 0x1E, 0, true, "A"},
    {"a digit with Shift", '1', 0x02, 0, true, "!"},
    {"Space", VK_SPACE, 0x39, 0, false, " "},
    {"Enter", VK_RETURN, 0x1C, 0, false, "\r"},
    {"Escape", VK_ESCAPE, 0x01, 0, false, "\x1b"},
    {"Delete", VK_DELETE, extended | 0x53, 0, false, "\x7f"},
    {"an arrow", VK_LEFT, extended | 0x4B, 0, false, "Left"},
    {"Page Down", VK_NEXT, extended | 0x51, 0, false, "Next"},
    {"a function key", VK_F5, 0x3F, 0, false, "F5"},
    {"the last function key", VK_F24, 0x76, 0, false, "F24"},
    {"Shift alone", VK_SHIFT, 0x2A, 0, false, ""},
    {"Ctrl alone", VK_LCONTROL, 0x1D, 0, false, ""},
    {"Alt alone", VK_MENU, 0x38, 0, false, ""},
    {"Caps Lock", VK_CAPITAL, 0x3A, 0, false, ""},
    {"Num Lock", VK_NUMLOCK, extended | 0x45, 0, false, ""},
    {"an input method's mode key", VK_KANJI, 0x29, 0, false, ""},
    // Keys an input method took: the key behind them gives the text.
    {"a letter the input method names", VK_PROCESSKEY, 0x1E, 'A', false, "a"},
    {"a letter with Shift the input method names", VK_PROCESSKEY, 0x1E, 'A', true, "A"},
    {"a letter only the scan code names", VK_PROCESSKEY, 0x1E, 0, false, "a"},
    {"a letter the input method calls VK_PROCESSKEY", VK_PROCESSKEY, 0x1E, VK_PROCESSKEY, false, "a"},
    {"an arrow only the scan code names", VK_PROCESSKEY, extended | 0x4B, 0, false, "Left"},
    {"a function key the input method names", VK_PROCESSKEY, 0x3F, VK_F5, false, "F5"},
    {"Shift behind the input method", VK_PROCESSKEY, 0x2A, 0, false, ""},
};

std::string shown(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    char hex[8];
    std::snprintf(hex, sizeof hex, c < 0x20 || c >= 0x7F ? "\\x%02x" : "%c", c);
    out += hex;
  }
  return "\"" + out + "\"";
}

}  // namespace

int main() {
  int failures = 0;
  for (const Case& c : cases) {
    unsigned char state[256] = {};
    if (c.shift) state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
    const std::string text = brinelume::windows_key_text(c.virtual_key, c.scan_code, c.input_method_key, state);
    if (text != c.text) {
      std::printf("FAIL: %s: %s, not %s\n", c.what, shown(text).c_str(), shown(c.text).c_str());
      ++failures;
    }
  }
  std::printf("%d of %zu key texts as they should be\n", static_cast<int>(std::size(cases)) - failures,
              std::size(cases));
  return failures == 0 ? 0 : 1;
}
