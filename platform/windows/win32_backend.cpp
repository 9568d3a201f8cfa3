// The Win32 driver's window and loop: messages handled one round at a time,
// the screen stretched to each monitor by the tank's rule and put there,
// raw keys, raw mouse input behind the motion gate and the pointer's own
// steps where no raw motion comes with them, key texts named as on Linux,
// sleeps that wake on messages, the display kept on, the local clock, the
// message box prompt and the fast exit.
#include "platform/windows/win32_backend.h"

#include <windows.h>
#include <imm.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/files/error_output.h"
#include "platform/files/system_path.h"
#include "platform/surface/surface.h"
#include "platform/windows/windows_keys.h"

namespace brinelume {
namespace {

constexpr wchar_t window_class[] = L"brinelume";

Win32Backend* instance = nullptr;  // one backend per process

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (instance) return instance->handle_message(window, message, wparam, lparam);
  return DefWindowProcW(window, message, wparam, lparam);
}

// Every message the box's own loop takes passes here first.
LRESULT CALLBACK prompt_filter(int code, WPARAM wparam, LPARAM lparam) {
  if (code == MSGF_DIALOGBOX && instance && instance->prompt_key(reinterpret_cast<MSG*>(lparam))) return 1;
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The monitors of the virtual screen, in its pixels.
BOOL CALLBACK add_monitor(HMONITOR, HDC, LPRECT area, LPARAM list) {
  reinterpret_cast<std::vector<RECT>*>(list)->push_back(*area);
  return TRUE;
}

// Raw input of one kind of device (a usage of the generic desktop page) for
// the window, also while another window is in front.
bool register_raw(HWND window, unsigned short usage) {
  RAWINPUTDEVICE device{};
  device.usUsagePage = 0x01;
  device.usUsage = usage;
  device.dwFlags = RIDEV_INPUTSINK;
  device.hwndTarget = window;
  return RegisterRawInputDevices(&device, 1, sizeof device) != FALSE;
}

constexpr unsigned short usage_mouse = 0x02;
constexpr unsigned short usage_keyboard = 0x06;

// The message box of this thread: the one window of the dialog class.
BOOL CALLBACK find_box(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  if (GetClassNameW(window, name, 16) && std::wstring(name) == L"#32770") {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

Win32Backend::Win32Backend() {
  instance = this;
  // Started from a console, the tank tells that console what it tells
  // standard error on Linux.
  open_error_output();
  SetProcessDPIAware();  // the window's pixels are the display's
  timeBeginPeriod(1);    // waits to the millisecond
  gate_.set_sink([this](MouseMotion motion) { queue_motion(motion); });

  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = window_procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  type.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
  type.hCursor = nullptr;  // WM_SETCURSOR chooses
  type.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  type.lpszClassName = window_class;
  RegisterClassExW(&type);
}

Win32Backend::~Win32Backend() {
  sound_.shut_down();
  if (window_) DestroyWindow(static_cast<HWND>(window_));
  SetThreadExecutionState(ES_CONTINUOUS);
  timeEndPeriod(1);
  instance = nullptr;
}

void Win32Backend::ensure_window() {
  if (window_) return;
  HWND window = CreateWindowExW(WS_EX_APPWINDOW, window_class, L"brinelume", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!window) {
    std::fprintf(stderr, "brinelume: cannot open a window (error %lu)\n", GetLastError());
    std::exit(1);
  }
  window_ = window;
  cover_virtual_screen();
  // The display stays on, without the user's input, until the tank ends.
  SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED);
  // No input method: letters reach the tank as keys, and no composition
  // window opens over it.
  ImmAssociateContextEx(window, nullptr, 0);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);

  // Raw input reports the mouse's own motion, also where the pointer stands
  // at the edge of the screen, and keys and motion also while another
  // window is in front.
  raw_mouse_ = register_raw(window, usage_mouse);
  raw_keys_ = register_raw(window, usage_keyboard);
  // Showing the window may report the pointer's arrival under it as a
  // movement (wine does, with a raw report of the pointer's whole position):
  // that is no movement of the mouse. Positions count from where the
  // pointer stands once those first messages are handled.
  pump_events();
  POINT pointer;
  if (GetCursorPos(&pointer)) {
    absolute_x_ = pointer.x;
    absolute_y_ = pointer.y;
    have_absolute_ = true;
    path_.position(pointer.x, pointer.y);
  }
  settled_ = true;
}

// The window over the whole virtual screen, and the monitors in it.
void Win32Backend::cover_virtual_screen() {
  window_left_ = GetSystemMetrics(SM_XVIRTUALSCREEN);
  window_top_ = GetSystemMetrics(SM_YVIRTUALSCREEN);
  SetWindowPos(static_cast<HWND>(window_), HWND_TOP, window_left_, window_top_, GetSystemMetrics(SM_CXVIRTUALSCREEN),
               GetSystemMetrics(SM_CYVIRTUALSCREEN), SWP_NOACTIVATE | SWP_FRAMECHANGED);
  std::vector<RECT> areas;
  EnumDisplayMonitors(nullptr, nullptr, add_monitor, reinterpret_cast<LPARAM>(&areas));
  monitors_.clear();
  monitors_.resize(areas.size());
  for (size_t i = 0; i < areas.size(); ++i) {
    Monitor& monitor = monitors_[i];
    monitor.left = areas[i].left - window_left_;
    monitor.top = areas[i].top - window_top_;
    monitor.width = std::max<long>(areas[i].right - areas[i].left, 0);
    monitor.height = std::max<long>(areas[i].bottom - areas[i].top, 0);
  }
  InvalidateRect(static_cast<HWND>(window_), nullptr, FALSE);
}

void Win32Backend::request_fullscreen() {
  ensure_window();
  cover_virtual_screen();
  ShowWindow(static_cast<HWND>(window_), SW_SHOW);
  pump_events();
}

void Win32Backend::hide_mouse_cursor() {
  cursor_hidden_ = true;
  while (ShowCursor(FALSE) >= 0) {
  }
  SetCursor(nullptr);
  // Under wine the change reaches the display through the window's messages,
  // and start-up may take seconds before it handles them again.
  pump_events();
}

void Win32Backend::show_mouse_cursor() {
  cursor_hidden_ = false;
  while (ShowCursor(TRUE) < 0) {
  }
  SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
  pump_events();
}

void Win32Backend::present_frame() {
  ensure_window();
  presented_ = true;
  redraw();
  pump_events();
}

// Paints the screen surface into the window at once.
void Win32Backend::redraw() {
  if (!window_) return;
  HWND window = static_cast<HWND>(window_);
  if (HDC dc = GetDC(window)) {
    paint(dc, true);
    ReleaseDC(window, dc);
  }
  ValidateRect(window, nullptr);
}

// Each monitor shows the whole surface stretched to it (afresh from the
// surface, or as shown last); what lies between monitors of different
// sizes is black.
void Win32Backend::paint(void* device_context, bool from_screen) {
  HDC dc = static_cast<HDC>(device_context);
  RECT client;
  GetClientRect(static_cast<HWND>(window_), &client);
  HRGN uncovered = CreateRectRgnIndirect(&client);
  const bool have_screen = screen_ && screen_->width() > 0 && screen_->height() > 0;
  for (Monitor& monitor : monitors_) {
    if (monitor.width <= 0 || monitor.height <= 0) continue;
    if (have_screen && (from_screen || !monitor.drawn)) {
      monitor.pixels.resize(static_cast<size_t>(monitor.width) * static_cast<size_t>(monitor.height));
      monitor.stretch.stretch(screen_->pixels(), screen_->width(), screen_->height(),
                              static_cast<size_t>(screen_->width()), monitor.pixels.data(), monitor.width,
                              monitor.height, static_cast<size_t>(monitor.width));
      monitor.drawn = true;
    }
    if (!monitor.drawn) continue;
    // 0xAARRGGBB words are B, G, R, A bytes in memory: a 32-bit top-down DIB.
    BITMAPINFO bitmap{};
    bitmap.bmiHeader.biSize = sizeof bitmap.bmiHeader;
    bitmap.bmiHeader.biWidth = monitor.width;
    bitmap.bmiHeader.biHeight = -monitor.height;
    bitmap.bmiHeader.biPlanes = 1;
    bitmap.bmiHeader.biBitCount = 32;
    bitmap.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, monitor.left, monitor.top, monitor.width, monitor.height, 0, 0, 0, monitor.height,
                      monitor.pixels.data(), &bitmap, DIB_RGB_COLORS);
    HRGN shown = CreateRectRgn(monitor.left, monitor.top, monitor.left + monitor.width, monitor.top + monitor.height);
    CombineRgn(uncovered, uncovered, shown, RGN_DIFF);
    DeleteObject(shown);
  }
  FillRgn(dc, uncovered, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  DeleteObject(uncovered);
}

void Win32Backend::pump_events() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) exit_program();
    // No TranslateMessage: key_text makes the key text itself.
    DispatchMessageW(&message);
  }
}

void Win32Backend::sleep_until_input(double deadline) {
  // Whole milliseconds of sleep, the last one spent yielding, so a frame is
  // not late by the timer's grain.
  const double wait_ms = std::clamp((deadline - monotonic_seconds()) * 1000.0 - 1.0, 0.0, 50.0);
  if (wait_ms >= 1.0) {
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(wait_ms), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  } else {
    Sleep(0);
  }
}

LocalTime Win32Backend::local_time() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  LocalTime result;
  result.year = now.wYear;
  result.month = now.wMonth;
  result.day = now.wDay;
  result.hour = now.wHour;
  result.minute = now.wMinute;
  result.second = std::min<int>(now.wSecond, 59);
  result.seconds_of_day = result.hour * 3600.0 + result.minute * 60.0 + result.second + now.wMilliseconds * 1e-3;
  return result;
}

std::string Win32Backend::key_text(unsigned virtual_key, intptr_t lparam) {
  BYTE state[256];
  GetKeyboardState(state);
  const unsigned scan = static_cast<unsigned>((lparam >> 16) & 0xFF) | ((lparam & (1 << 24)) ? 0xE000u : 0u);
  const unsigned behind = virtual_key == VK_PROCESSKEY && window_ ? ImmGetVirtualKey(static_cast<HWND>(window_)) : 0;
  return windows_key_text(virtual_key, scan, behind, state);
}

// A position of the pointer over the window, in screen pixels: the first
// one that differs from where the pointer stood opens the motion gate.
// Without raw input the steps between positions are the movement; with it,
// a step counts where no raw motion came with it (a program that sets the
// pointer, a device that reports no motion), which the pointer's path
// tells.
void Win32Backend::pointer_at(long x, long y) {
  if (!settled_) return;
  const int px = static_cast<int>(x), py = static_cast<int>(y);
  const bool moved = !path_.at(px, py);
  const std::optional<MouseMotion> step = path_.position(px, py);
  if (step && !raw_mouse_) queue_motion(*step);
  if (moved) gate_.pointer_moved(static_cast<uint32_t>(GetMessageTime()));
  if (step && raw_mouse_) gate_.moved(*step);
}

void Win32Backend::raw_input(intptr_t lparam) {
  UINT size = 0;
  HRAWINPUT handle = reinterpret_cast<HRAWINPUT>(lparam);
  GetRawInputData(handle, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER));
  std::vector<unsigned char> buffer(std::max<UINT>(size, sizeof(RAWINPUT)));
  if (GetRawInputData(handle, RID_INPUT, buffer.data(), &size, sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1)) return;
  const RAWINPUT& input = *reinterpret_cast<const RAWINPUT*>(buffer.data());
  if (input.header.dwType == RIM_TYPEKEYBOARD) {
    raw_key(&input.data.keyboard);
    return;
  }
  if (input.header.dwType != RIM_TYPEMOUSE) return;
  const RAWMOUSE& mouse = input.data.mouse;
  const uint32_t time = static_cast<uint32_t>(GetMessageTime());
  MouseMotion step;
  if (mouse.usFlags & MOUSE_MOVE_ABSOLUTE) {
    // Tablets and remote desktops report positions: their steps are the movement.
    const bool virtual_desktop = mouse.usFlags & MOUSE_VIRTUAL_DESKTOP;
    const int left = virtual_desktop ? GetSystemMetrics(SM_XVIRTUALSCREEN) : 0;
    const int top = virtual_desktop ? GetSystemMetrics(SM_YVIRTUALSCREEN) : 0;
    const int width = GetSystemMetrics(virtual_desktop ? SM_CXVIRTUALSCREEN : SM_CXSCREEN);
    const int height = GetSystemMetrics(virtual_desktop ? SM_CYVIRTUALSCREEN : SM_CYSCREEN);
    const long x = left + MulDiv(mouse.lLastX, width, 65535);
    const long y = top + MulDiv(mouse.lLastY, height, 65535);
    if (have_absolute_) step = MouseMotion{static_cast<f32>(x - absolute_x_), static_cast<f32>(y - absolute_y_)};
    absolute_x_ = x;
    absolute_y_ = y;
    have_absolute_ = true;
    path_.raw();
  } else {
    step = MouseMotion{static_cast<f32>(mouse.lLastX), static_cast<f32>(mouse.lLastY)};
    if (mouse.lLastX != 0 || mouse.lLastY != 0) path_.raw();
  }
  if (step.dx != 0.0f || step.dy != 0.0f) gate_.raw(time, step);
  // Buttons and the wheel move nothing: an event with no movement.
  if (mouse.usButtonFlags != 0) queue_motion(MouseMotion{});
}

// A key pressed, whichever window has the focus; dropped while the prompt
// is up, whose box takes its keys from its own messages.
void Win32Backend::raw_key(const void* keyboard) {
  const RAWKEYBOARD& key = *static_cast<const RAWKEYBOARD*>(keyboard);
  if (key.Flags & RI_KEY_BREAK) return;
  if (key.VKey == 0 || key.VKey >= 0xFF) return;  // the fake keys of an escape sequence
  // The keys held down now, which the window's own key state does not
  // follow while another window has the focus.
  BYTE state[256];
  for (int k = 0; k < 256; ++k) state[k] = (GetAsyncKeyState(k) & 0x8000) ? 0x80 : 0;
  for (int lock : {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL})
    if (GetKeyState(lock) & 1) state[lock] |= 1;
  const unsigned scan = key.MakeCode | ((key.Flags & RI_KEY_E0) ? 0xE000u : 0u);
  if (std::string text = windows_key_text(key.VKey, scan, 0, state); !text.empty()) queue_raw_key(std::move(text));
}

intptr_t Win32Backend::handle_message(void* window_handle, unsigned message, uintptr_t wparam, intptr_t lparam) {
  HWND window = static_cast<HWND>(window_handle);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      paint(dc, !presented_);  // before the first frame the surface itself is shown
      EndPaint(window, &ps);
      return 0;
    }
    case WM_DISPLAYCHANGE:
      if (window_) cover_virtual_screen();
      return 0;
    case WM_SYSCOMMAND:
      // No screen saver and no monitor power-off over the tank.
      if ((wparam & 0xFFF0) == SC_SCREENSAVE || (wparam & 0xFFF0) == SC_MONITORPOWER) return 0;
      break;
    case WM_ERASEBKGND:
      return 1;  // the picture covers the whole window
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT) {
        SetCursor(cursor_hidden_ && !prompt_up() ? nullptr : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
        return TRUE;
      }
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // With raw keys the press has come as raw input already, for the tank.
      if (std::string text = key_text(static_cast<unsigned>(wparam), lparam); raw_keys_) {
        answer_key(text);
      } else if (!text.empty()) {
        queue_key(std::move(text));
      }
      return 0;
    case WM_SYSCHAR:
    case WM_SYSKEYUP:
      return 0;  // no menu on Alt or F10
    case WM_INPUT:
      raw_input(lparam);
      break;  // DefWindowProc cleans up
    case WM_MOUSEMOVE: {
      const DWORD at = GetMessagePos();
      pointer_at(static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at)));
      return 0;
    }
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_XBUTTONDOWN:
    case WM_MOUSEWHEEL: case WM_MOUSEHWHEEL:
      if (!raw_mouse_) queue_motion(MouseMotion{});
      return 0;
    case WM_CLOSE:
      exit_program();
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

bool Win32Backend::prompt_key(void* message_pointer) {
  const MSG& message = *static_cast<const MSG*>(message_pointer);
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      // The core's answer keys, and no others: Tab, Space and the arrows
      // do not move or press the box's buttons.
      std::string text = key_text(static_cast<unsigned>(message.wParam), message.lParam);
      if (!text.empty()) queue_key(std::move(text));
      if (prompt_answered()) {
        HWND box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), find_box, reinterpret_cast<LPARAM>(&box));
        if (box) PostMessageW(box, WM_COMMAND, *prompt_answered() ? IDYES : IDNO, 0);
      }
      return true;
    }
    case WM_KEYUP: case WM_SYSKEYUP:
    case WM_CHAR: case WM_SYSCHAR: case WM_DEADCHAR: case WM_SYSDEADCHAR:
      return true;
    default:
      return false;
  }
}

bool Win32Backend::show_prompt(int code, const std::string& text) {
  ensure_window();
  const bool hidden = cursor_hidden_;
  if (hidden) show_mouse_cursor();
  std::string lines = "Error ";
  lines.append(std::to_string(code)).append("\n").append(text).append("\n\nContinue?");
  const std::wstring message = wide_text(lines);
  HHOOK filter = SetWindowsHookExW(WH_MSGFILTER, prompt_filter, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(static_cast<HWND>(window_), message.c_str(), L"brinelume",
                                 MB_YESNO | MB_ICONERROR | MB_SETFOREGROUND | MB_TOPMOST);
  if (filter) UnhookWindowsHookEx(filter);
  if (hidden) hide_mouse_cursor();
  return answer == IDYES;
}

void Win32Backend::exit_program() {
  sound_.shut_down();
  SetThreadExecutionState(ES_CONTINUOUS);
  std::fflush(nullptr);
  close_error_output();
  // The cursor shown by the tank's exit stays shown; the system removes the window.
  TerminateProcess(GetCurrentProcess(), 0);
  std::abort();
}

}  // namespace brinelume
