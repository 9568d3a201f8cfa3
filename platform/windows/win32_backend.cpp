// The Win32 driver's window and loop: messages handled one round at a time,
// the screen shown by StretchDIBits with COLORONCOLOR (each window pixel one
// surface pixel, unsmoothed, the axes stretched on their own), raw mouse
// input behind the motion gate, key texts named as on Linux, sleeps that
// wake on messages, the local clock, the message box prompt and the fast
// exit.
#include "platform/windows/win32_backend.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <imm.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

std::wstring wide(const std::string& text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(std::max(size, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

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
  timeEndPeriod(1);
  instance = nullptr;
}

void Win32Backend::ensure_window() {
  if (window_) return;
  // The whole primary display.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcMonitor;
  HWND window = CreateWindowExW(WS_EX_APPWINDOW, window_class, L"brinelume", WS_POPUP, area.left, area.top,
                                area.right - area.left, area.bottom - area.top, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!window) {
    std::fprintf(stderr, "brinelume: cannot open a window (error %lu)\n", GetLastError());
    std::exit(1);
  }
  window_ = window;
  // No input method: letters reach the tank as keys, and no composition
  // window opens over it.
  ImmAssociateContextEx(window, nullptr, 0);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);

  // Raw input reports the mouse's own motion, also where the pointer stands
  // at the edge of the screen, and also while another window is in front.
  RAWINPUTDEVICE mouse{};
  mouse.usUsagePage = 0x01;  // generic desktop
  mouse.usUsage = 0x02;      // mouse
  mouse.dwFlags = RIDEV_INPUTSINK;
  mouse.hwndTarget = window;
  raw_mouse_ = RegisterRawInputDevices(&mouse, 1, sizeof mouse) != FALSE;
  // Showing the window may report the pointer's arrival under it as a
  // movement (wine does, with a raw report of the pointer's whole position):
  // that is no movement of the mouse. Positions count from where the
  // pointer stands once those first messages are handled.
  pump_events();
  POINT pointer;
  if (GetCursorPos(&pointer)) {
    pointer_x_ = absolute_x_ = pointer.x;
    pointer_y_ = absolute_y_ = pointer.y;
    have_pointer_ = have_absolute_ = true;
  }
  settled_ = true;
}

void Win32Backend::request_fullscreen() {
  ensure_window();
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(static_cast<HWND>(window_), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcMonitor;
  SetWindowPos(static_cast<HWND>(window_), HWND_TOP, area.left, area.top, area.right - area.left,
               area.bottom - area.top, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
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

// Copies the screen into what the window shows and paints it at once.
void Win32Backend::redraw() {
  if (!window_) return;
  if (screen_ && screen_->width() > 0 && screen_->height() > 0) {
    shown_width_ = screen_->width();
    shown_height_ = screen_->height();
    shown_.assign(screen_->pixels(), screen_->pixels() + static_cast<size_t>(shown_width_) * shown_height_);
  }
  HWND window = static_cast<HWND>(window_);
  if (HDC dc = GetDC(window)) {
    paint(dc);
    ReleaseDC(window, dc);
  }
  ValidateRect(window, nullptr);
}

void Win32Backend::paint(void* device_context) {
  HDC dc = static_cast<HDC>(device_context);
  RECT client;
  GetClientRect(static_cast<HWND>(window_), &client);
  if (shown_.empty()) {
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return;
  }
  // 0xAARRGGBB words are B, G, R, A bytes in memory: a 32-bit top-down DIB.
  BITMAPINFO bitmap{};
  bitmap.bmiHeader.biSize = sizeof bitmap.bmiHeader;
  bitmap.bmiHeader.biWidth = shown_width_;
  bitmap.bmiHeader.biHeight = -shown_height_;
  bitmap.bmiHeader.biPlanes = 1;
  bitmap.bmiHeader.biBitCount = 32;
  bitmap.bmiHeader.biCompression = BI_RGB;
  // COLORONCOLOR keeps one source pixel per window pixel: no smoothing.
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchDIBits(dc, 0, 0, client.right - client.left, client.bottom - client.top, 0, 0, shown_width_, shown_height_,
                shown_.data(), &bitmap, DIB_RGB_COLORS, SRCCOPY);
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
// one that differs from where the pointer stood opens the motion gate;
// without raw input the steps between positions are the movement.
void Win32Backend::pointer_at(long x, long y) {
  if (!settled_) return;
  const bool moved = !have_pointer_ || x != pointer_x_ || y != pointer_y_;
  if (!raw_mouse_ && have_pointer_ && moved) {
    queue_motion(MouseMotion{static_cast<f32>(x - pointer_x_), static_cast<f32>(y - pointer_y_)});
  }
  pointer_x_ = x;
  pointer_y_ = y;
  have_pointer_ = true;
  if (moved) gate_.pointer_moved(static_cast<uint32_t>(GetMessageTime()));
}

void Win32Backend::raw_input(intptr_t lparam) {
  UINT size = 0;
  HRAWINPUT handle = reinterpret_cast<HRAWINPUT>(lparam);
  GetRawInputData(handle, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER));
  std::vector<unsigned char> buffer(std::max<UINT>(size, sizeof(RAWINPUT)));
  if (GetRawInputData(handle, RID_INPUT, buffer.data(), &size, sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1)) return;
  const RAWINPUT& input = *reinterpret_cast<const RAWINPUT*>(buffer.data());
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
  } else {
    step = MouseMotion{static_cast<f32>(mouse.lLastX), static_cast<f32>(mouse.lLastY)};
  }
  if (step.dx != 0.0f || step.dy != 0.0f) gate_.raw(time, step);
  // Buttons and the wheel move nothing: an event with no movement.
  if (mouse.usButtonFlags != 0) queue_motion(MouseMotion{});
}

intptr_t Win32Backend::handle_message(void* window_handle, unsigned message, uintptr_t wparam, intptr_t lparam) {
  HWND window = static_cast<HWND>(window_handle);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      if (!presented_ && screen_) {
        redraw();  // before the first frame the surface itself is shown
      } else {
        paint(dc);
      }
      EndPaint(window, &ps);
      return 0;
    }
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
      if (std::string text = key_text(static_cast<unsigned>(wparam), lparam); !text.empty()) queue_key(std::move(text));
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
  const std::wstring message = wide(lines);
  HHOOK filter = SetWindowsHookExW(WH_MSGFILTER, prompt_filter, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(static_cast<HWND>(window_), message.c_str(), L"brinelume",
                                 MB_YESNO | MB_ICONERROR | MB_SETFOREGROUND | MB_TOPMOST);
  if (filter) UnhookWindowsHookEx(filter);
  if (hidden) hide_mouse_cursor();
  return answer == IDYES;
}

void Win32Backend::exit_program() {
  sound_.shut_down();
  std::fflush(nullptr);
  // The cursor shown by the tank's exit stays shown; the system removes the window.
  TerminateProcess(GetCurrentProcess(), 0);
  std::abort();
}

}  // namespace brinelume
