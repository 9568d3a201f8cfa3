// Key texts on Windows: the key behind VK_PROCESSKEY, the layout's
// characters through ToUnicode, else the X name of the key.
#include "platform/windows/windows_keys.h"

#include <windows.h>

#include "platform/files/system_path.h"

namespace brinelume {

namespace {

bool is_modifier_or_lock(unsigned key) {
  switch (key) {
    case VK_SHIFT: case VK_LSHIFT: case VK_RSHIFT:
    case VK_CONTROL: case VK_LCONTROL: case VK_RCONTROL:
    case VK_MENU: case VK_LMENU: case VK_RMENU:
    case VK_LWIN: case VK_RWIN:
    case VK_CAPITAL: case VK_NUMLOCK: case VK_SCROLL:
    case VK_KANA: case VK_JUNJA: case VK_FINAL: case VK_KANJI:
    case VK_CONVERT: case VK_NONCONVERT: case VK_ACCEPT: case VK_MODECHANGE:
      return true;
    default:
      return false;
  }
}

// The X names of the keys that type no character.
const char* key_name(unsigned key) {
  switch (key) {
    case VK_LEFT: return "Left";
    case VK_UP: return "Up";
    case VK_RIGHT: return "Right";
    case VK_DOWN: return "Down";
    case VK_PRIOR: return "Prior";
    case VK_NEXT: return "Next";
    case VK_HOME: return "Home";
    case VK_END: return "End";
    case VK_INSERT: return "Insert";
    case VK_CLEAR: return "Begin";
    case VK_PAUSE: return "Pause";
    case VK_SNAPSHOT: return "Print";
    case VK_APPS: return "Menu";
    case VK_HELP: return "Help";
    case VK_SELECT: return "Select";
    case VK_EXECUTE: return "Execute";
    case VK_CANCEL: return "Cancel";
    default: return nullptr;
  }
}

// The key behind VK_PROCESSKEY: the input method's word for it, else the
// key the scan code stands for in the layout.
unsigned key_behind_input_method(unsigned input_method_key, unsigned scan_code) {
  if (input_method_key != 0 && input_method_key != VK_PROCESSKEY) return input_method_key;
  return MapVirtualKeyW(scan_code, MAPVK_VSC_TO_VK_EX);
}

}  // namespace

std::string windows_key_text(unsigned virtual_key, unsigned scan_code, unsigned input_method_key,
                             const unsigned char* keyboard_state) {
  if (virtual_key == VK_PROCESSKEY) {
    const unsigned behind = key_behind_input_method(input_method_key, scan_code);
    if (behind == 0) return std::string("Key").append(std::to_string(virtual_key));  // a key all the same
    virtual_key = behind;
  }
  if (is_modifier_or_lock(virtual_key)) return {};
  // Delete types DEL on X; Windows gives it no character.
  if (virtual_key == VK_DELETE) return "\x7f";
  wchar_t typed[8] = {};
  int count = ToUnicode(virtual_key, scan_code & 0xFF, keyboard_state, typed, 8, 0);
  if (count < 0) count = 1;  // a dead key: its own character
  if (count > 0) return utf8_text(std::wstring_view(typed, static_cast<size_t>(count)));
  if (virtual_key >= VK_F1 && virtual_key <= VK_F24) {
    return std::string("F").append(std::to_string(virtual_key - VK_F1 + 1));
  }
  if (const char* name = key_name(virtual_key)) return name;
  return std::string("Key").append(std::to_string(virtual_key));
}

}  // namespace brinelume
