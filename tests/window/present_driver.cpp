// Shows one frame through a chosen present of the real window and checks
// screenshots of it, for the window tests.
//
//   present_driver show <path>
//     gl, shared_memory, put_image or automatic. Prints "path <the path
//     taken>" and "presented", then paints the surface black without
//     presenting it (an expose must show the frame, not the surface). The
//     key p reports an error, whose prompt Y answers; q ends.
//   present_driver frames <path> <surface.ppm>
//     Presents a run of frames, each the backdrop picture drawn again and
//     lines, boxes, outlines, fills and text over it at places that move
//     from frame to frame, as the tank's frames are; then writes the last
//     frame's surface as a binary PPM, prints "path ..." and "presented",
//     and waits for q like show.
//   present_driver check <screenshot.ppm> [<surface.ppm>] [<monitor>...]
//     Exit 0 when every pixel of each monitor (WxH+X+Y, the whole
//     screenshot where none is given) in the binary PPM shows the surface
//     pixel that the nearest sampling of the surface stretched over that
//     monitor takes (the pattern of show, or the surface written by
//     frames), and every pixel outside the monitors is black; else prints
//     the first mismatches and exits 1.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/facade/platform.h"
#include "platform/files/system_path.h"
#include "platform/x11/x11_backend.h"
#include "surface_pattern.h"

namespace {

using namespace brinelume;

constexpr int surface_width = 1900;
constexpr int surface_height = 1080;

// The source index under the centre of destination index d, worked out
// here on its own: floor((d + 0.5) * source / dest), exactly.
int sampled(int d, int source, int dest) {
  return static_cast<int>((2 * static_cast<int64_t>(d) + 1) * source / (2 * static_cast<int64_t>(dest)));
}

const char* present_path_name(PresentPath path) {
  switch (path) {
    case PresentPath::automatic: return "automatic";
    case PresentPath::gl: return "gl";
    case PresentPath::shared_memory: return "shared_memory";
    case PresentPath::put_image: return "put_image";
  }
  return "unknown";
}

PresentPath path_named(const std::string& name) {
  for (PresentPath p : {PresentPath::gl, PresentPath::shared_memory, PresentPath::put_image}) {
    if (name == present_path_name(p)) return p;
  }
  return PresentPath::automatic;
}

// Answers p with an error prompt until q ends the program.
[[noreturn]] void serve_keys(Platform& platform) {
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

int show(const std::string& path_name) {
  X11Backend backend(path_named(path_name));
  Platform platform(backend, ".");
  platform.set_screen_image(platform.create_image(surface_width, surface_height));
  Surface& screen = platform.screen();
  for (int y = 0; y < surface_height; ++y)
    for (int x = 0; x < surface_width; ++x) screen.set_pixel(x, y, pattern(x, y));
  platform.request_fullscreen();
  // A window manager may still move the window a moment after it went full
  // screen; the window then stretches the surface anew, as between the
  // tank's frames, where it holds the last frame presented. Here it is
  // painted black after the present, so the present waits until the
  // window has settled, as the tank's first frame comes after its pause.
  platform.delay_seconds(1.0);
  platform.present_frame();
  screen.draw_line(0, 0, surface_width - 1, surface_height - 1, pack_color(0, 0, 0), 0xFFFF, LineBox::filled);
  std::printf("path %s\npresented\n", present_path_name(backend.present_path()));
  std::fflush(stdout);
  serve_keys(platform);
}

int frames(const std::string& path_name, const std::string& surface_file) {
  X11Backend backend(path_named(path_name));
  Platform platform(backend, ".");
  const int32_t screen_handle = platform.create_image(surface_width, surface_height);
  // A backdrop of half the size, as the tank's pictures are, each pixel its own.
  const int32_t backdrop = platform.create_image(surface_width / 2, surface_height / 2);
  platform.set_screen_image(backdrop);
  for (int y = 0; y < surface_height / 2; ++y)
    for (int x = 0; x < surface_width / 2; ++x) platform.screen().set_pixel(x, y, pattern(x, y));
  platform.set_screen_image(screen_handle);
  platform.request_fullscreen();
  Surface& screen = platform.screen();
  constexpr int frame_count = 90;
  for (int f = 0; f < frame_count; ++f) {
    platform.draw_image(backdrop);
    // Things that move right and down by a few pixels a frame, some across
    // the surface's edges, and one that is there only in every third frame.
    const double t = f;
    for (int k = 0; k < 12; ++k) {
      const double x = std::fmod(137.0 * k + 11.3 * t, surface_width + 200.0) - 100.0;
      const double y = std::fmod(89.0 * k + 5.7 * t, surface_height + 120.0) - 60.0;
      const uint32_t color = 0xFF000000u | (0x9E3779B1u * static_cast<uint32_t>(k + 1) & 0xFFFFFFu);
      screen.draw_ellipse(x, y, 10.0 + 7 * k, color);
      screen.draw_ellipse(x, y, 6.0 + 3 * k, color, -0.5, -2.5, 0.6);
      screen.flood_fill(x, y + 8.0 + 5 * k, color ^ 0xFFFFFFu, color);  // between the two outlines
      screen.draw_line(x - 50, y + 30, x + 40 + k, y + 30 - 2 * k, color);
      screen.draw_line(x + 20, y - 40, x + 45, y - 25, color, 0xFFFF, LineBox::filled);
    }
    if (f % 3 == 0) screen.draw_line(700, 300, 1100, 700, pack_color(255, 255, 255), 0xFFFF, LineBox::filled);
    screen.set_foreground(pack_color(255, 200, 0));
    screen.set_background(pack_color(0, 0, 80));
    screen.draw_text(1880 - 3 * t, 20 + 11 * t, std::to_string(f));
    platform.present_frame();
  }
  if (!write_file(surface_file, ppm_bytes(screen))) {
    std::fprintf(stderr, "cannot write %s\n", surface_file.c_str());
    return 2;
  }
  std::printf("path %s\npresented\n", present_path_name(backend.present_path()));
  std::fflush(stdout);
  serve_keys(platform);
}

// A binary PPM of 8-bit channels: its width, height and RGB bytes.
struct Ppm {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

bool read_ppm(const char* file, Ppm& ppm) {
  std::ifstream in(file, std::ios::binary);
  // The header's words, past the comments a converter may put between them.
  auto word = [&in] {
    std::string text;
    while (in >> text && text[0] == '#') std::getline(in, text);
    return text;
  };
  const std::string magic = word();
  ppm.width = std::atoi(word().c_str());
  ppm.height = std::atoi(word().c_str());
  const int maximum = std::atoi(word().c_str());
  in.get();
  if (!in || magic != "P6" || maximum != 255 || ppm.width <= 0 || ppm.height <= 0) {
    std::fprintf(stderr, "%s: not a binary PPM of 8-bit channels\n", file);
    return false;
  }
  ppm.rgb.resize(static_cast<size_t>(ppm.width) * ppm.height * 3);
  if (!in.read(reinterpret_cast<char*>(ppm.rgb.data()), static_cast<std::streamsize>(ppm.rgb.size()))) {
    std::fprintf(stderr, "%s: short of pixels\n", file);
    return false;
  }
  return true;
}

uint32_t rgb_at(const Ppm& ppm, int x, int y) {
  const unsigned char* p = &ppm.rgb[(static_cast<size_t>(y) * ppm.width + x) * 3];
  return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

struct ShotMonitor {
  int x = 0, y = 0, width = 0, height = 0;
};

bool parse_monitor(const char* text, ShotMonitor& m) {
  char end = 0;
  return std::sscanf(text, "%dx%d+%d+%d%c", &m.width, &m.height, &m.x, &m.y, &end) == 4 && m.width > 0 &&
         m.height > 0;
}

int check(const char* file, const char* surface_file, std::vector<ShotMonitor> monitors) {
  Ppm shot, surface;
  if (!read_ppm(file, shot)) return 2;
  if (surface_file && !read_ppm(surface_file, surface)) return 2;
  if (surface_file && (surface.width != surface_width || surface.height != surface_height)) {
    std::fprintf(stderr, "%s: not a surface of %d x %d\n", surface_file, surface_width, surface_height);
    return 2;
  }
  const int width = shot.width, height = shot.height;
  if (monitors.empty()) monitors.push_back({0, 0, width, height});
  long wrong = 0;
  auto report = [&wrong](int x, int y, uint32_t got, uint32_t want, const char* what) {
    if (++wrong <= 5) std::printf("pixel %d,%d is %06X, not %06X (%s)\n", x, y, got, want, what);
  };
  std::vector<uint8_t> covered(static_cast<size_t>(width) * height, 0);
  for (const ShotMonitor& m : monitors) {
    if (m.x < 0 || m.y < 0 || m.x + m.width > width || m.y + m.height > height) {
      std::fprintf(stderr, "monitor %dx%d+%d+%d lies outside the %d x %d screenshot\n", m.width, m.height, m.x, m.y,
                   width, height);
      return 2;
    }
    for (int y = 0; y < m.height; ++y) {
      for (int x = 0; x < m.width; ++x) {
        covered[static_cast<size_t>(m.y + y) * width + (m.x + x)] = 1;
        const uint32_t got = rgb_at(shot, m.x + x, m.y + y);
        const int sx = sampled(x, surface_width, m.width), sy = sampled(y, surface_height, m.height);
        const uint32_t want = surface_file ? rgb_at(surface, sx, sy) : pattern(sx, sy) & 0xFFFFFF;
        if (got == want) continue;
        char what[64];
        std::snprintf(what, sizeof what, "surface pixel %d,%d", sx, sy);
        report(m.x + x, m.y + y, got, want, what);
      }
    }
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (covered[static_cast<size_t>(y) * width + x]) continue;
      const uint32_t got = rgb_at(shot, x, y);
      if (got != 0) report(x, y, got, 0, "outside every monitor");
    }
  }
  if (wrong) {
    std::printf("%ld of %d x %d pixels wrong\n", wrong, width, height);
    return 1;
  }
  std::printf("all %d x %d pixels show the surface pixel under their centre on %zu monitor(s)\n", width, height,
              monitors.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "show") == 0) return show(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "frames") == 0) return frames(argv[2], argv[3]);
  if (argc >= 3 && std::strcmp(argv[1], "check") == 0) {
    const char* surface_file = nullptr;
    std::vector<ShotMonitor> monitors;
    for (int i = 3; i < argc; ++i) {
      ShotMonitor m;
      if (parse_monitor(argv[i], m)) {
        monitors.push_back(m);
      } else if (!surface_file && monitors.empty()) {
        surface_file = argv[i];
      } else {
        std::fprintf(stderr, "not a monitor (WxH+X+Y): %s\n", argv[i]);
        return 2;
      }
    }
    return check(argv[2], surface_file, std::move(monitors));
  }
  std::fprintf(stderr,
               "usage: %s show gl|shared_memory|put_image|automatic | frames <path> <surface.ppm> |"
               " check <file.ppm> [<surface.ppm>] [<monitor WxH+X+Y>...]\n",
               argv[0]);
  return 2;
}
