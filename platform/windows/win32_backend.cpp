// The Windows backend's window and loop: messages handled one round at a
// time, the screen shown by StretchDIBits with COLORONCOLOR (each window
// pixel one surface pixel, unsmoothed, the axes stretched on their own),
// raw mouse input, key texts named as on Linux, the refresh before the
// first frame, waits that wake on messages, the local clock, the message
// box prompt and the fast exit.
#include "platform/windows/win32_backend.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/surface.h"

namespace brinelume {
namespace {

constexpr double refresh_period = 0.032;  // the display's own refresh before the first frame
constexpr wchar_t window_class[] = L"brinelume";

Win32Backend* instance = nullptr;  // one backend per process

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (instance) return instance->handle_message(window, message, wparam, lparam);
  return DefWindowProcW(window, message, wparam, lparam);
}

std::string utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(std::max(size, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

std::wstring wide(const std::string& text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(std::max(size, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

bool is_modifier_or_lock(unsigned key) {
  switch (key) {
    case VK_SHIFT: case VK_LSHIFT: case VK_RSHIFT:
    case VK_CONTROL: case VK_LCONTROL: case VK_RCONTROL:
    case VK_MENU: case VK_LMENU: case VK_RMENU:
    case VK_LWIN: case VK_RWIN:
    case VK_CAPITAL: case VK_NUMLOCK: case VK_SCROLL:
    case VK_KANA: case VK_JUNJA: case VK_FINAL: case VK_KANJI:
    case VK_CONVERT: case VK_NONCONVERT: case VK_ACCEPT: case VK_MODECHANGE:
    case VK_PROCESSKEY:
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

}  // namespace

std::string windows_key_text(unsigned virtual_key, const std::wstring& characters) {
  if (is_modifier_or_lock(virtual_key)) return {};
  // Delete types DEL on X; Windows gives it no character.
  if (virtual_key == VK_DELETE) return "\x7f";
  if (!characters.empty()) return utf8(characters);
  if (virtual_key >= VK_F1 && virtual_key <= VK_F24) return std::string("F").append(std::to_string(virtual_key - VK_F1 + 1));
  if (const char* name = key_name(virtual_key)) return name;
  return std::string("Key").append(std::to_string(virtual_key));
}

Win32Backend::Win32Backend() {
  instance = this;
  SetProcessDPIAware();  // the window's pixels are the display's
  timeBeginPeriod(1);    // waits to the millisecond
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  counter_period_ = 1.0 / static_cast<double>(frequency.QuadPart);
  counter_start_ = now.QuadPart;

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
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);

  // Raw input reports the mouse's own motion, also where the pointer stands
  // at the edge of the screen.
  RAWINPUTDEVICE mouse{};
  mouse.usUsagePage = 0x01;  // generic desktop
  mouse.usUsage = 0x02;      // mouse
  mouse.hwndTarget = window;
  raw_mouse_ = RegisterRawInputDevices(&mouse, 1, sizeof mouse) != FALSE;
  POINT pointer;
  if (GetCursorPos(&pointer)) {
    pointer_x_ = pointer.x;
    pointer_y_ = pointer.y;
    have_pointer_ = true;
  }
  // Showing the window may report the pointer's arrival under it as a
  // movement (wine does); the mouse counts from when the window is up.
  pump_messages();
  queued_.drop_motions();
}

void Win32Backend::attach_screen(const Surface& screen) {
  screen_ = &screen;
  ensure_window();
  if (!presented_) {
    redraw();
    last_refresh_ = monotonic_seconds();
  }
}

void Win32Backend::request_fullscreen() {
  ensure_window();
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(static_cast<HWND>(window_), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcMonitor;
  SetWindowPos(static_cast<HWND>(window_), HWND_TOP, area.left, area.top, area.right - area.left,
               area.bottom - area.top, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
  pump_messages();
}

void Win32Backend::hide_mouse_cursor() {
  cursor_hidden_ = true;
  while (ShowCursor(FALSE) >= 0) {
  }
  SetCursor(nullptr);
  // Under wine the change reaches the display through the window's messages,
  // and start-up may take seconds before it handles them again.
  pump_messages();
}

void Win32Backend::show_mouse_cursor() {
  cursor_hidden_ = false;
  while (ShowCursor(TRUE) < 0) {
  }
  SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
  pump_messages();
}

void Win32Backend::present_frame() {
  ensure_window();
  presented_ = true;
  redraw();
  pump_messages();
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

void Win32Backend::pump_messages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) exit_program();
    // No TranslateMessage: key_down makes the key text itself.
    DispatchMessageW(&message);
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

double Win32Backend::monotonic_seconds() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart - counter_start_) * counter_period_;
}

void Win32Backend::wait_until(double t) {
  for (;;) {
    pump_messages();
    const double now = monotonic_seconds();
    const bool refreshing = !presented_ && screen_ && window_;
    if (refreshing && now - last_refresh_ >= refresh_period) {
      redraw();
      last_refresh_ = now;
    }
    if (now >= t) return;
    const double deadline = refreshing ? std::min(t, last_refresh_ + refresh_period) : t;
    // Whole milliseconds of sleep, the last one spent yielding, so a frame
    // is not late by the timer's grain.
    const double wait_ms = std::clamp((deadline - now) * 1000.0 - 1.0, 0.0, 50.0);
    if (wait_ms >= 1.0) {
      MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(wait_ms), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    } else {
      Sleep(0);
    }
  }
}

void Win32Backend::key_down(unsigned virtual_key, intptr_t lparam) {
  BYTE state[256];
  GetKeyboardState(state);
  wchar_t typed[8] = {};
  const UINT scan = static_cast<UINT>((lparam >> 16) & 0xFF);
  int count = ToUnicode(virtual_key, scan, state, typed, 8, 0);
  if (count < 0) count = 1;  // a dead key: its own character
  std::string text = windows_key_text(virtual_key, std::wstring(typed, static_cast<size_t>(std::max(count, 0))));
  if (!text.empty()) queued_.push_key(std::move(text));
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
    if (have_pointer_) step = MouseMotion{static_cast<f32>(x - pointer_x_), static_cast<f32>(y - pointer_y_)};
    pointer_x_ = x;
    pointer_y_ = y;
    have_pointer_ = true;
  } else {
    step = MouseMotion{static_cast<f32>(mouse.lLastX), static_cast<f32>(mouse.lLastY)};
  }
  if (step.dx != 0.0f || step.dy != 0.0f) queued_.push_motion(step);
  // Buttons and the wheel move nothing: an event with no movement.
  if (mouse.usButtonFlags != 0) queued_.push_motion(MouseMotion{});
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
        SetCursor(cursor_hidden_ && !prompt_up_ ? nullptr : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
        return TRUE;
      }
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // The prompt is modal: the tank sees no input made while it is up.
      if (!prompt_up_) key_down(static_cast<unsigned>(wparam), lparam);
      return 0;
    case WM_SYSCHAR:
    case WM_SYSKEYUP:
      return 0;  // no menu on Alt or F10
    case WM_INPUT:
      if (!prompt_up_) raw_input(lparam);
      break;  // DefWindowProc cleans up
    case WM_MOUSEMOVE:
      if (!raw_mouse_ && !prompt_up_) {
        const long x = static_cast<short>(LOWORD(lparam)), y = static_cast<short>(HIWORD(lparam));
        if (have_pointer_) queued_.push_motion(MouseMotion{static_cast<f32>(x - pointer_x_), static_cast<f32>(y - pointer_y_)});
        pointer_x_ = x;
        pointer_y_ = y;
        have_pointer_ = true;
      }
      return 0;
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_XBUTTONDOWN:
    case WM_MOUSEWHEEL: case WM_MOUSEHWHEEL:
      if (!raw_mouse_ && !prompt_up_) queued_.push_motion(MouseMotion{});
      return 0;
    case WM_CLOSE:
      exit_program();
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

bool Win32Backend::ask_continue(int code, const std::string& text) {
  std::fprintf(stderr, "brinelume: error %d: %s. Continue? (Yes/No) ", code, text.c_str());
  std::fflush(stderr);
  ensure_window();
  prompt_up_ = true;
  const bool hidden = cursor_hidden_;
  if (hidden) show_mouse_cursor();
  std::string lines = "Error ";
  lines.append(std::to_string(code)).append("\n").append(text).append("\n\nContinue?");
  const std::wstring message = wide(lines);
  const int answer = MessageBoxW(static_cast<HWND>(window_), message.c_str(), L"brinelume",
                                 MB_YESNO | MB_ICONERROR | MB_SETFOREGROUND | MB_TOPMOST);
  if (hidden) hide_mouse_cursor();
  prompt_up_ = false;
  const bool yes = answer == IDYES;
  std::fprintf(stderr, "%s\n", yes ? "Yes" : "No");
  return yes;
}

void Win32Backend::exit_program() {
  sound_.shut_down();
  std::fflush(nullptr);
  // The cursor shown by the tank's exit stays shown; the system removes the window.
  TerminateProcess(GetCurrentProcess(), 0);
  std::abort();
}

}  // namespace brinelume
