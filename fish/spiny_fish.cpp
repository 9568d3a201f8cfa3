// The spiny fish of fish_set_3 (red, magenta, yellow) and fish_set_4 (blue,
// purple, white): 71 outlines, nothing filled. Back arcs and small rings lie
// toward smaller x, the fan of pies around (x + 65, y) toward larger x, the
// spines rise from (x - 20 .. x - 10, y - 23) toward larger x.
#include "fish/figure.h"

namespace brinelume::figure {

namespace {

using namespace terms;

constexpr Primitive rows[] = {
    // 1-15: back arcs, with two fixed arcs of radius 8 among them
    ellipse(x, y, i + 24, red, 2.0, 4.0),
    ellipse(x, y, i + 23, magenta, 2.0, 4.0),
    ellipse(x, y, i + 22, yellow, 2.0, 4.0),
    ellipse(x, y, i + 21, magenta, 2.0, 4.0),
    ellipse(x, y, i + 20, yellow, 2.0, 4.0),
    ellipse(x, y, 8, yellow, 4.0, 2.0),
    ellipse(x - 10, y - 3, 8, yellow, 4.0, 2.0),
    ellipse(x, y, i + 16, magenta, 2.0, 4.0),
    ellipse(x, y, i + 14, red, 2.0, 4.0),
    ellipse(x, y, i + 12, magenta, 2.0, 4.0),
    ellipse(x, y, i + 10, red, 2.0, 4.0),
    ellipse(x, y, i + 8, magenta, 2.0, 4.0),
    ellipse(x, y, i + 6, magenta, 2.0, 4.0),
    ellipse(x, y, i + 4, yellow, 2.0, 4.0),
    ellipse(x, y, i + 2, yellow, 2.0, 4.0),
    // 16-33: front arcs
    ellipse(x, y, i + 30, magenta, 4.0, 2.0),
    ellipse(x, y, i + 29, red, 4.0, 2.0),
    ellipse(x, y, i + 28, magenta, 4.0, 2.0),
    ellipse(x, y, i + 27, red, 4.0, 2.0),
    ellipse(x, y, i + 26, magenta, 4.0, 2.0),
    ellipse(x, y, i + 25, red, 4.0, 2.0),
    ellipse(x, y, i + 24, red, 4.0, 2.0),
    ellipse(x, y, i + 23, yellow, 4.0, 2.0),
    ellipse(x, y, i + 20, magenta, 4.0, 2.0),
    ellipse(x, y, i + 16, yellow, 4.0, 2.0),
    ellipse(x, y, i + 12, magenta, 4.0, 2.0),
    ellipse(x, y, i + 7, yellow, 4.0, 2.0),
    ellipse(x, y, i + 3, magenta, 4.0, 2.0),
    ellipse(x, y, i + 1, yellow, 4.0, 2.0),
    ellipse(x, y, i + 10, red, 4.0, 2.0),
    ellipse(x, y, i + 8, magenta, 4.0, 2.0),
    ellipse(x, y, i + 6, red, 4.0, 2.0),
    ellipse(x, y, i + 4, magenta, 4.0, 2.0),
    // 34-36: small rings
    ellipse(x - 15, y - 18, 4, magenta),
    ellipse(x - 15, y - 18, 3, magenta),
    ellipse(x - 15, y - 18, 1, red),
    // 37-40: flat arcs and the arc of radius i
    ellipse(x - 35, y, i + 3, dark_red, 2.0, 4.0, aspect(0.1)),
    ellipse(x - 35, y, i + 2, dark_red, 2.0, 4.0, aspect(0.5)),
    ellipse(x - 35, y, i + 1, dark_red, 2.0, 4.0, aspect(0.1)),
    ellipse(x - 31, y, i, red, 4.0, 2.0),
    // 41-58: the fan, each arc closed into a pie by its radius lines
    ellipse(x + 65, y, i + 26, magenta, -4.0, -2.0),
    ellipse(x + 65, y, i + 25, red, -4.0, -2.0),
    ellipse(x + 65, y, i + 24, magenta, -4.0, -2.0),
    ellipse(x + 65, y, i + 23, yellow, -4.0, -2.0),
    ellipse(x + 65, y, i + 22, magenta, -4.0, -2.0),
    ellipse(x + 65, y, i + 21, yellow, -4.0, -2.0),
    ellipse(x + 65, y, i + 20, magenta, -4.0, -2.0),
    ellipse(x + 65, y, i + 17, red, -4.0, -2.0),
    ellipse(x + 65, y, i + 19, magenta, -4.0, -2.0),
    ellipse(x + 65, y, i + 15, red, -4.0, -2.0),
    ellipse(x + 65, y, i + 13, magenta, -4.0, -2.0),
    ellipse(x + 65, y, i + 12, magenta, -4.0, -2.0),
    ellipse(x + 65, y, i + 11, red, -4.0, -2.0),
    ellipse(x + 65, y, i + 10, magenta, -4.0, -2.0),
    ellipse(x + 65, y, i + 9, yellow, -4.0, -2.0),
    ellipse(x + 65, y, i + 8, magenta, -4.0, -2.0),
    ellipse(x + 65, y, i + 7, yellow, -4.0, -2.0),
    ellipse(x + 65, y, i + 6, magenta, -4.0, -2.0),
    // 59-66: two short lines and six spines; the sixth ends low, at y - i - 11
    line(x, y, x - 10, y, red),
    line(x, y - 20, x - 20, y - 20, red),
    line(x - 20, y - 23, x + 20, y - i - 26, red),
    line(x - 18, y - 23, x + 20, y - i - 31, red),
    line(x - 16, y - 23, x + 20, y - i - 36, red),
    line(x - 14, y - 23, x + 20, y - i - 41, red),
    line(x - 12, y - 23, x + 20, y - i - 46, red),
    line(x - 10, y - 23, x + 20, y - i - 11, red),
    // 67-71: eye
    ellipse(x + 5, y - 30, 0.4 * i, white, 4.0, 1.0, aspect(0.5)),
    ellipse(x + 5, y - 30, 0.2 * i, white, 4.0, 1.0, aspect(0.5)),
    ellipse(x + 5, y - 30, 4, black),
    ellipse(x + 5, y - 30, 3, black),
    ellipse(x + 5, y - 30, 2, black),
};
static_assert(std::size(rows) == 71);

constexpr Recolor to_blue[] = {
    {red, blue},
    {magenta, purple},
    {yellow, white},
};

}  // namespace

const Figure spiny_fish{rows};
const Palette spiny_blue{to_blue};

}  // namespace brinelume::figure
