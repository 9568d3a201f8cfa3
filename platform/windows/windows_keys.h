// Key texts on Windows, named as the X driver names keys: the characters a
// key types in the keyboard layout, else the X name of the key ("Left",
// "F5", "Prior"); Shift, Ctrl, Alt, the Windows keys, the lock keys and the
// input method's mode keys alone give none.
//
// A key an input method takes arrives as VK_PROCESSKEY. It is still the key
// the user pressed: its text is that of the key behind it, which the input
// method reports (ImmGetVirtualKey) or, failing that, the scan code names.
#pragma once

#include <string>

namespace brinelume {

// `virtual_key` and `scan_code` as the key message gives them (the scan code
// with 0xE000 added for an extended key); `input_method_key` the key behind
// VK_PROCESSKEY as the input method reports it, 0 when it reports none;
// `keyboard_state` the 256 key states of the moment (GetKeyboardState).
std::string windows_key_text(unsigned virtual_key, unsigned scan_code, unsigned input_method_key,
                             const unsigned char* keyboard_state);

}  // namespace brinelume
