// The back plants (draw_plant, over the backdrop) and the front plants
// (foreground, over the fish and snails): leaf blades standing on the bottom
// edge, the same in every frame.
//
// A blade is always drawn the same way: a side from the first base corner up
// to the apex, a side from the pen down to the second base corner, the base
// from the pen back to the first corner, then each fill from its start
// point, bounded by the outline colour. The base corners lie on row 1080,
// one below the surface, so the base changes no pixel and the surface's
// bottom edge closes the blade. Each table row is one blade; blades paint
// over earlier ones where they overlap.
#include <array>
#include <cstdint>

#include "platform/base/numeric.h"
#include "platform/surface/surface.h"
#include "scenery/scenery.h"
#include "tank/tank.h"

namespace brinelume {

namespace {

struct Point {
  int16_t x, y;
};

constexpr int16_t base_row = 1080;

struct Blade {
  int16_t first_x;  // first base corner (first_x, 1080)
  Point apex;
  int16_t second_x;  // second base corner (second_x, 1080)
  uint32_t outline;
  std::array<Point, 5> fills;  // start points in order, the first fill_count of them
  int fill_count;
  uint32_t fill;
};

void draw_blade(Surface& s, const Blade& b) {
  s.draw_line(b.first_x, base_row, b.apex.x, b.apex.y, b.outline);
  s.draw_line_from_pen(b.second_x, base_row, b.outline);
  s.draw_line_from_pen(b.first_x, base_row, b.outline);
  for (int k = 0; k < b.fill_count; ++k) s.flood_fill(b.fills[k].x, b.fills[k].y, b.fill, b.outline);
}

constexpr uint32_t dark_green = pack_color(0, 61, 0);
constexpr uint32_t mid_green = pack_color(0, 122, 0);

// The two greens swap roles: outlined in one, filled with the other. Blade 8
// leans far to the left across the lower parts of blades 1 to 4, its first
// corner on the right.
constexpr Blade back_blades[] = {
    {1700, {1717, 824}, 1719, dark_green, {{{1705, 1078}}}, 1, mid_green},
    {1500, {1517, 789}, 1519, dark_green, {{{1505, 1078}}}, 1, mid_green},
    {1600, {1617, 789}, 1619, mid_green, {{{1605, 1078}, {1612, 925}, {1612, 910}}}, 3, dark_green},
    {1615, {1628, 678}, 1636, mid_green, {{{1620, 1078}, {1625, 910}, {1625, 900}, {1625, 890}}}, 4, dark_green},
    {170, {187, 824}, 189, dark_green, {{{175, 1078}}}, 1, mid_green},
    {150, {177, 789}, 180, mid_green, {{{155, 1078}}}, 1, dark_green},
    {280, {297, 678}, 303, dark_green, {{{285, 1078}}}, 1, mid_green},
    {1750, {600, 765}, 1625, mid_green, {{{950, 872}, {1590, 1065}, {1650, 1063}}}, 3, dark_green},
};

// Outlined in mid green, so a creature's pixel of that green inside a blade
// stops its fill; the later start points reach what such a pixel cuts off.
// The last fill leaves the pen at (1744, 1075), where the sea grass starts.
constexpr Blade front_blades[] = {
    {400, {200, 879}, 420, mid_green, {{{410, 1078}}}, 1, pack_color(111, 145, 5)},
    {657, {456, 678}, 698, mid_green, {{{660, 1078}}}, 1, pack_color(0, 45, 5)},
    {1400, {1200, 759}, 1420, mid_green, {{{1410, 1078}, {1300, 910}}}, 2, pack_color(0, 255, 0)},
    {1700, {1500, 759}, 1790, mid_green,
     {{{1710, 1078}, {1600, 875}, {1638, 945}, {1742, 1078}, {1744, 1075}}}, 5, pack_color(150, 150, 0)},
};

}  // namespace

void draw_plant(Tank& t) {
  for (const Blade& b : back_blades) draw_blade(t.screen(), b);
}

void foreground(Tank& t) {
  for (const Blade& b : front_blades) draw_blade(t.screen(), b);
}

}  // namespace brinelume
