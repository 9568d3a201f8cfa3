// background_draw: the front-most scenery of a frame, always all of it and
// in this order: a fresh random field of sea grass, a reseed, the bubbles of
// the three streams, then the fishing lines with their lures. It also runs
// once at start-up, over the start message.
#include <cstdint>

#include "platform/base/numeric.h"
#include "platform/surface/surface.h"
#include "scenery/background_blocks.h"
#include "scenery/scenery.h"
#include "tank/tank.h"

namespace brinelume {

namespace {

// One stroke of a pass: from the pen plus (pass + dx, dy) up to the tip
// (grass_tip_x + ex, grass_tip_y).
struct Stroke {
  int16_t dx, dy, ex;
  uint32_t color;
};

constexpr uint32_t grass_green = pack_color(0, 255, 0);
constexpr uint32_t grass_dark = pack_color(0, 61, 0);
constexpr uint32_t grass_yellow = pack_color(255, 255, 0);
constexpr uint32_t grass_mid = pack_color(0, 122, 0);

constexpr Stroke grass_strokes[] = {
    {1, 1080, 50, grass_green},
    {940, 1070, 250, grass_dark},
    {120, 1075, 500, grass_yellow},
    {1, 1080, 750, grass_green},
    {33, 1072, 950, grass_mid},
    {120, 1078, 1150, grass_yellow},
    {1, 1080, 50, grass_dark},
    {940, 1065, 250, grass_green},
    {120, 1068, 500, grass_yellow},
};

}  // namespace

// Every stroke starts from the pen, so the first one of a call starts from
// wherever the drawing before left it. Each pass takes its two draws and
// moves the pen even when its tips lie below the surface (most of them do).
void draw_sea_grass(Tank& t) {
  Platform& p = t.platform;
  Surface& s = t.screen();
  for (int16_t grass_pass = -500; grass_pass <= 500; ++grass_pass) {
    t.grass_tip_y = store_i16(950.0f * p.random_unit() + 950.0f);
    t.grass_tip_x = store_i16(p.random_unit() * 1899.0f);
    for (const Stroke& k : grass_strokes) {
      s.draw_line_rel(grass_pass + k.dx, k.dy, t.grass_tip_x + k.ex, t.grass_tip_y, k.color);
    }
  }
}

namespace {

constexpr uint32_t bubble_cyan = pack_color(0, 255, 255);
constexpr uint32_t highlight_white = pack_color(255, 255, 255);

// A bubble's radius is its index. The highlight's end angle is negative, so
// it also draws the radius line toward the lower left.
void draw_stream(Surface& s, const Indexed<BubbleRecord, 20>& stream) {
  for (int16_t k = 1; k <= 20; ++k) {
    s.draw_ellipse(stream[k].x, stream[k].y, k, bubble_cyan);
    s.draw_ellipse(stream[k].x, stream[k].y, k, highlight_white, 1.0, -4.0, 0.5);
  }
}

}  // namespace

void draw_bubbles(Tank& t) {
  for (const auto* stream : {&t.stream_set_1, &t.stream_set_2, &t.stream_set_3}) draw_stream(t.screen(), *stream);
}

void background_draw(Tank& t) {
  draw_sea_grass(t);
  // The reseed keeps the low byte the grass's 2002 draws left.
  t.platform.seed_random(t.platform.seconds_since_midnight());
  draw_bubbles(t);
  draw_fishing_lines(t);
}

}  // namespace brinelume
