// Moves the pointer as a program does that sets it (SetCursorPos), with no
// motion of the mouse: move_pointer DX DY, from where it stands.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: move_pointer DX DY\n");
    return 2;
  }
  POINT at;
  if (!GetCursorPos(&at)) return 1;
  return SetCursorPos(at.x + std::atoi(argv[1]), at.y + std::atoi(argv[2])) ? 0 : 1;
}
