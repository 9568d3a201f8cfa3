/*
 * Draws a creature or other shape from a table of primitives, strictly in table order, working out
 * each point from the caller's x, y and i and passing each colour through the palette first.
 */
#include "fish/figure.h"

namespace brinelume::figure {

namespace {

uint32_t color_of(const Hue& hue, int16_t i, Palette palette) {
  const uint32_t word = hue.at(i);
  // A packed hue bypasses the palette; for others the first matching entry wins, and a word
  // without one is kept.
  if (hue.packed) return word;
  for (const Recolor& r : palette) {
    if (r.from == word) return r.to;
  }
  return word;
}

// Lines and fills take their points in single precision.
f64 single(f64 value) { return static_cast<f32>(value); }

}  // namespace

void draw_figure(Surface& surface, Figure figure, int16_t x, int16_t y, int16_t i, Palette palette) {
  for (const Primitive& p : figure) {
    const uint32_t color = color_of(p.color, i, palette);
    switch (p.op) {
      case Op::ellipse:
        surface.draw_ellipse(p.x1.at(x, y, i), p.y1.at(x, y, i), p.radius.at(0, i), color, p.start, p.end,
                             p.aspect);
        break;
      case Op::line:
        surface.draw_line(single(p.x1.at(x, y, i)), single(p.y1.at(x, y, i)), single(p.x2.at(x, y, i)),
                          single(p.y2.at(x, y, i)), color);
        break;
      case Op::line_from_pen:
        // Only an end point is given, so the stroke depends on where earlier drawing left the pen.
        surface.draw_line_from_pen(single(p.x2.at(x, y, i)), single(p.y2.at(x, y, i)), color);
        break;
      case Op::fill:
        // The border is recoloured like the outline, so the fill still stops at an outline the
        // palette has changed.
        surface.flood_fill(single(p.x1.at(x, y, i)), single(p.y1.at(x, y, i)), color,
                           color_of(p.border, i, palette));
        break;
    }
  }
}

}  // namespace brinelume::figure
