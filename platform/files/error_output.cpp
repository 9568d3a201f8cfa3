#include "platform/files/error_output.h"

#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files/system_path.h"
#endif

namespace brinelume {

#ifdef _WIN32
namespace {

HANDLE console = INVALID_HANDLE_VALUE;  // where the text goes
HANDLE pipe_out = nullptr;              // the pipe's end the thread reads
HANDLE copier = nullptr;                // the thread
int error_fd = -1;                      // the descriptor of the C library's stderr

bool usable(HANDLE handle) { return handle && handle != INVALID_HANDLE_VALUE; }

// The length of the text without an unfinished UTF-8 sequence at its end,
// which waits for the rest of its bytes.
size_t whole_characters(const std::string& text) {
  size_t lead = text.size();
  for (int back = 0; back < 4 && lead > 0; ++back) {
    --lead;
    const unsigned char c = static_cast<unsigned char>(text[lead]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    return text.size() - lead >= length ? text.size() : lead;
  }
  return text.size();
}

void write_console(const std::string& text) {
  const std::wstring wide = wide_text(text);
  size_t done = 0;
  while (done < wide.size()) {
    DWORD written = 0;
    const DWORD count = static_cast<DWORD>(std::min<size_t>(wide.size() - done, 8192));
    if (!WriteConsoleW(console, wide.data() + done, count, &written, nullptr) || written == 0) return;
    done += written;
  }
}

DWORD WINAPI copy_to_console(void*) {
  std::string waiting;
  char block[4096];
  DWORD count = 0;
  while (ReadFile(pipe_out, block, sizeof block, &count, nullptr) && count > 0) {
    waiting.append(block, count);
    const size_t whole = whole_characters(waiting);
    write_console(waiting.substr(0, whole));
    waiting.erase(0, whole);
  }
  write_console(waiting);
  return 0;
}

// The console standard error shows in: its own, else that of the program
// that started this one where standard error goes nowhere.
HANDLE find_console() {
  HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (usable(error) && GetConsoleMode(error, &mode)) {
    // A handle of its own: descriptor 2, which closes the standard one, is about to change.
    HANDLE own = INVALID_HANDLE_VALUE;
    DuplicateHandle(GetCurrentProcess(), error, GetCurrentProcess(), &own, 0, FALSE, DUPLICATE_SAME_ACCESS);
    return own;
  }
  if (usable(error) && GetFileType(error) != FILE_TYPE_UNKNOWN) return INVALID_HANDLE_VALUE;  // redirected
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return INVALID_HANDLE_VALUE;
  return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, 0, nullptr);
}

}  // namespace

void open_error_output() {
  if (copier) return;
  console = find_console();
  if (!usable(console)) return;
  HANDLE pipe_in = nullptr;
  if (!CreatePipe(&pipe_out, &pipe_in, nullptr, 0)) return;
  const int pipe_fd = _open_osfhandle(reinterpret_cast<intptr_t>(pipe_in), _O_WRONLY | _O_TEXT);
  if (pipe_fd < 0) {
    CloseHandle(pipe_in);
    CloseHandle(pipe_out);
    pipe_out = nullptr;
    return;
  }
  // A program started with no standard error may have a stderr on no
  // descriptor: reopened, it gets one, which then becomes the pipe.
  error_fd = _fileno(stderr);
  if (error_fd < 0 && std::freopen("NUL", "w", stderr)) error_fd = _fileno(stderr);
  if (error_fd >= 0) {
    _dup2(pipe_fd, error_fd);
    _close(pipe_fd);
  } else {
    // msvcrt.dll as wine has it refuses to reopen such a stream; the
    // stream is given the pipe's descriptor itself.
    stderr->_file = pipe_fd;
    error_fd = pipe_fd;
  }
  SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(error_fd)));
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  copier = CreateThread(nullptr, 0, copy_to_console, nullptr, 0, nullptr);
  std::atexit(close_error_output);
}

void close_error_output() {
  if (!copier) return;
  std::fflush(stderr);
  // stderr on the console itself: the pipe's last writer closes, and the
  // thread writes out what it holds and ends.
  HANDLE own = nullptr;
  DuplicateHandle(GetCurrentProcess(), console, GetCurrentProcess(), &own, 0, FALSE, DUPLICATE_SAME_ACCESS);
  const int console_fd = own ? _open_osfhandle(reinterpret_cast<intptr_t>(own), _O_WRONLY | _O_TEXT) : -1;
  if (console_fd >= 0) {
    _dup2(console_fd, error_fd);
    _close(console_fd);
  } else {
    _close(error_fd);
  }
  SetStdHandle(STD_ERROR_HANDLE, console);
  WaitForSingleObject(copier, 5000);
  CloseHandle(copier);
  CloseHandle(pipe_out);
  copier = pipe_out = nullptr;
}
#else
void open_error_output() {}
void close_error_output() {}
#endif

}  // namespace brinelume
