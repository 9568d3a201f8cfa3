// Starts a program of the desktop as a console's shell does on Windows:
// console_parent PROGRAM runs it with no console and no standard handles
// of its own, waits for it, and ends with its exit code. (Wine gives a
// program started from a console that console, which Windows does not.)
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
  // The command line after this program's own name, as it was given.
  const wchar_t* line = GetCommandLineW();
  bool quoted = false;
  for (; *line && (quoted || (*line != L' ' && *line != L'\t')); ++line)
    if (*line == L'"') quoted = !quoted;
  while (*line == L' ' || *line == L'\t') ++line;
  std::wstring command(line);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr, nullptr, &start,
                      &process)) {
    std::fprintf(stderr, "console_parent: cannot start the program (error %lu)\n", GetLastError());
    return 2;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<int>(code);
}
