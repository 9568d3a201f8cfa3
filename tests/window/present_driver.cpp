// Shows one frame through a chosen present of the real window and checks
// screenshots of it, for the window tests.
//
//   present_driver show <path> [foreign]
//     gl, shared_memory, put_image or automatic; "foreign" has the
//     shared-memory attach name a segment the server cannot find. Prints
//     "path <the path taken>" and "presented", then paints the surface
//     black without presenting it (an expose must show the frame, not the
//     surface). The key p reports an error, whose prompt Y answers; q ends.
//   present_driver check <screenshot.ppm>
//     Exit 0 when every pixel of the binary PPM shows the surface pixel
//     that the nearest sampling of the surface stretched over the whole
//     screenshot takes; else prints the first mismatches and exits 1.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/real/glut_backend.h"

namespace {

using namespace brinelume;

constexpr int surface_width = 1900;
constexpr int surface_height = 1080;

// Every pixel of the surface its own colour: red and green the low bytes
// of the column and the row, blue their high bits. A window pixel that
// samples a neighbour of the right pixel differs from it.
uint32_t pattern(int x, int y) {
  return 0xFF000000u | static_cast<uint32_t>(x & 0xFF) << 16 | static_cast<uint32_t>(y & 0xFF) << 8 |
         static_cast<uint32_t>((x >> 8) | (y >> 8) << 3);
}

// The source index under the centre of destination index d, worked out
// here on its own: floor((d + 0.5) * source / dest), exactly.
int sampled(int d, int source, int dest) {
  return static_cast<int>((2 * static_cast<int64_t>(d) + 1) * source / (2 * static_cast<int64_t>(dest)));
}

int show(const std::string& path_name, bool foreign) {
  PresentPath path = PresentPath::automatic;
  for (PresentPath p : {PresentPath::gl, PresentPath::shared_memory, PresentPath::put_image}) {
    if (path_name == present_path_name(p)) path = p;
  }
  GlutBackend backend(path, foreign);
  Platform platform(backend, ".");
  platform.set_screen_image(platform.create_image(surface_width, surface_height));
  Surface& screen = platform.screen();
  for (int y = 0; y < surface_height; ++y)
    for (int x = 0; x < surface_width; ++x) screen.set_pixel(x, y, pattern(x, y));
  platform.request_fullscreen();
  platform.present_frame();
  screen.draw_line(0, 0, surface_width - 1, surface_height - 1, pack_color(0, 0, 0), 0xFFFF, LineBox::filled);
  std::printf("path %s\npresented\n", present_path_name(backend.present_path()));
  std::fflush(stdout);
  for (;;) {
    const std::string key = platform.read_key();
    if (key == "q") break;
    if (key == "p") {
      platform.report(error_invalid_handle, "Invalid handle");
      std::puts("continued");
      std::fflush(stdout);
    }
    platform.delay_seconds(0.01);
  }
  platform.exit_program();
}

int check(const char* file) {
  std::ifstream in(file, std::ios::binary);
  // The header's words, past the comments a converter may put between them.
  auto word = [&in] {
    std::string text;
    while (in >> text && text[0] == '#') std::getline(in, text);
    return text;
  };
  const std::string magic = word();
  const int width = std::atoi(word().c_str());
  const int height = std::atoi(word().c_str());
  const int maximum = std::atoi(word().c_str());
  in.get();
  if (!in || magic != "P6" || maximum != 255 || width <= 0 || height <= 0) {
    std::fprintf(stderr, "%s: not a binary PPM of 8-bit channels\n", file);
    return 2;
  }
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  if (!in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()))) {
    std::fprintf(stderr, "%s: short of pixels\n", file);
    return 2;
  }
  long wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      const uint32_t got = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
      const int sx = sampled(x, surface_width, width), sy = sampled(y, surface_height, height);
      const uint32_t want = pattern(sx, sy) & 0xFFFFFF;
      if (got == want) continue;
      if (++wrong <= 5) {
        std::printf("pixel %d,%d is %06X, not %06X (surface pixel %d,%d)\n", x, y, got, want, sx, sy);
      }
    }
  }
  if (wrong) {
    std::printf("%ld of %d x %d pixels wrong\n", wrong, width, height);
    return 1;
  }
  std::printf("all %d x %d pixels show the surface pixel under their centre\n", width, height);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "show") == 0) return show(argv[2], argc >= 4 && std::strcmp(argv[3], "foreign") == 0);
  if (argc == 3 && std::strcmp(argv[1], "check") == 0) return check(argv[2]);
  std::fprintf(stderr, "usage: %s show gl|shared_memory|put_image|automatic [foreign] | check <file.ppm>\n", argv[0]);
  return 2;
}
