// The striped fish of fish_set_1 (yellow) and fish_set_2 (red): concentric
// arcs around (x, y), the back from 2.0 to 4.0 on the side of smaller x and
// the front from 4.0 to 2.0 through angle 0; an eye above the centre, ten
// stripes, a snout, and a tail of pies whose wedge opens toward smaller x.
#include "fish/figure.h"

namespace brinelume::figure {

namespace {

using namespace terms;

constexpr Primitive rows[] = {
    // body
    ellipse(x, y, i + 48, yellow, 2.0, 4.0),
    ellipse(x, y, i + 16, yellow, 4.0, 2.0),
    ellipse(x, y, i + 8, yellow, 4.0, 2.0),
    ellipse(x, y, i + 4, yellow, 4.0, 2.0),
    ellipse(x, y, i + 2, yellow, 4.0, 2.0),
    ellipse(x, y, i + 32, yellow, 2.0, 4.0),
    ellipse(x, y, i + 30, olive, 2.0, 4.0),
    ellipse(x, y, i + 26, olive, 2.0, 4.0),
    ellipse(x, y, i + 40, cyan, 2.0, 4.0),
    ellipse(x, y, i + 34, cyan, 2.0, 4.0),
    ellipse(x, y, i + 28, magenta, 2.0, 4.0),
    ellipse(x, y, i + 40, yellow, 4.0, 2.0),
    ellipse(x, y, i + 36, olive, 4.0, 2.0),
    ellipse(x, y, i + 32, yellow, 4.0, 2.0),
    ellipse(x, y, i + 28, magenta, 4.0, 2.0),
    ellipse(x, y, i + 24, cyan, 4.0, 2.0),
    ellipse(x, y, i + 20, magenta, 4.0, 2.0),
    // eye
    ellipse(x + 5, y - 40, 0.6 * i, yellow, 4.0, 1.0, aspect(0.5)),
    ellipse(x + 5, y - 40, 0.4 * i, yellow, 4.0, 1.0, aspect(0.5)),
    ellipse(x + 5, y - 40, 4, black),
    ellipse(x + 5, y - 40, 3, black),
    ellipse(x + 5, y - 40, 2, black),
    // stripes
    line(x - 100, y - 20, x, y - 20, olive),
    line(x - 90, y - 15, x - 5, y - 15, yellow),
    line(x - 80, y - 10, x - 10, y - 10, cyan),
    line(x - 70, y - 5, x - 15, y - 5, yellow),
    line(x - 50, y - 2, x - 20, y - 2, cyan),
    line(x - 40, y + 2, x - 20, y + 2, cyan),
    line(x - 50, y + 5, x - 15, y + 5, yellow),
    line(x - 60, y + 10, x - 10, y + 10, cyan),
    line(x - 70, y + 15, x - 5, y + 15, yellow),
    line(x - 80, y + 20, x, y + 20, olive),
    // snout
    ellipse(x + 35, y, i + 8, yellow, 4.0, 2.0, aspect(0.5)),
    ellipse(x + 45, y, i + 2, yellow, 4.0, 2.0, aspect(0.5)),
    // tail: the negative angles close each arc into a pie
    ellipse(x - 145, y, i + 52, yellow, -4.0, -2.0),
    ellipse(x - 166, y, i + 50, olive, -4.0, -2.0),
    ellipse(x - 165, y, i + 40, cyan, -4.0, -2.0),
    ellipse(x - 166, y, i + 39, cyan, -4.0, -2.0),
    ellipse(x - 165, y, i + 30, olive, -4.0, -2.0),
    ellipse(x - 166, y, i + 38, yellow, -4.0, -2.0),
    ellipse(x - 165, y, i + 26, yellow, -4.0, -2.0),
};
static_assert(std::size(rows) == 41);

constexpr Recolor to_red[] = {{yellow, red}};

}  // namespace

const Figure striped_fish{rows};
const Palette striped_red{to_red};

}  // namespace brinelume::figure
