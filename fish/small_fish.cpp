// The small fish: stacks of flattened whole ellipses around the position;
// fish_set_5 also carries a triangular fin on its back, filled.
#include "fish/figure.h"

namespace brinelume::figure {

namespace {

using namespace terms;

constexpr Primitive set_5[] = {
    ellipse(x, y, 3 * i, dark_red, aspect(0.3)),
    ellipse(x, y, 3 * i, green, aspect(0.2)),
    ellipse(x, y, 3 * i, dark_red, aspect(0.1)),
    ellipse(x, y, i, dark_red, aspect(0.3)),
    ellipse(x, y, 1.5 * i, green, aspect(0.2)),
    ellipse(x, y, 2 * i, dark_red, aspect(0.1)),
    // The fin: base, to the apex, back to the base's left end. Its heights
    // keep their halves; only the primitives round them.
    line(x - i, y - i + 1.5, x + i, y - i + 1.5, dark_red),
    line_from_pen(x, y - 1.5 * i, dark_red),
    line_from_pen(x - i, y - i + 1.5, dark_red),
    // Fill and border are one colour, so the fill stops only at the dark-red
    // outlines and paints over the green ones.
    fill(x, y - i + 0.2, dark_red, dark_red),
};
static_assert(std::size(set_5) == 10);

constexpr Primitive set_9[] = {
    ellipse(x, y, 3 * i + 5, olive, aspect(0.3)),
    ellipse(x, y, 3 * i, cyan, aspect(0.2)),
    ellipse(x, y, 3 * i + 5, olive, aspect(0.1)),
};

constexpr Primitive set_6[] = {
    ellipse(x + 10, y, i + 20, yellow, aspect(0.3)),
    ellipse(x + 12, y, i + 20, yellow, aspect(0.3)),
    ellipse(x + 10, y, i + 20, red, aspect(0.2)),
    ellipse(x + 10, y, i + 20, yellow, aspect(0.1)),
};

constexpr Primitive set_8[] = {
    ellipse(x, y, i + 10, red, aspect(0.3)),
    ellipse(x, y, i + 8, magenta, aspect(0.2)),
    ellipse(x, y, i + 5, red, aspect(0.1)),
};

}  // namespace

const Figure small_fish_5{set_5};
const Figure small_fish_9{set_9};
const Figure small_fish_6{set_6};
const Figure small_fish_8{set_8};

}  // namespace brinelume::figure
