// The snail shells: six designs of whole ellipse outlines and fills, one per
// group of three indexes. Radii are constant times i in double; fill starts
// are y plus or minus a constant times i, in double, then narrowed. Shades
// follow the index through pack_color, which clamps (i + 244 becomes 255).
//
// Every fill starts at the snail's own x, so a snail off the surface in x
// shows its rings unfilled. The first ring, pack(68 - i, 0, 0), lies inside
// a later fill bounded by another colour and is painted over.
#include "fish/figure.h"

namespace brinelume::figure {

namespace {

using namespace terms;

constexpr Hue first_ring = pack(68 - i, 0, 0);
constexpr Hue outer_ring = pack(172 - i, 22, 22);
constexpr Hue inner_ring = pack(125 - i, 0, 0);

// Loops 1 to 3 share one geometry in three aspects.
constexpr Primitive shell_1[] = {
    ellipse(x, y, 0.25 * i, first_ring, aspect(0.7)),
    ellipse(x, y, 0.85 * i, outer_ring, aspect(0.7)),
    fill(x, y - 0.1 * i, pack(198, 178, 8), outer_ring),
    ellipse(x, y, 0.5 * i, inner_ring, aspect(0.7)),
    fill(x, y - 0.1 * i, pack(i + 244, 168 - i, 0), inner_ring),
};

constexpr Primitive shell_2[] = {
    ellipse(x, y, 0.25 * i, first_ring, aspect(0.6)),
    ellipse(x, y, 0.85 * i, outer_ring, aspect(0.6)),
    fill(x, y - 0.1 * i, pack(0, 147, 147), outer_ring),
    ellipse(x, y, 0.5 * i, inner_ring, aspect(0.6)),
    fill(x, y - 0.1 * i, black, inner_ring),
    ellipse(x, y, 0.2 * i, black, aspect(0.6)),  // lies in the black fill, no trace
};

constexpr Primitive shell_3[] = {
    ellipse(x, y, 0.25 * i, first_ring, aspect(0.8)),
    ellipse(x, y, 0.85 * i, outer_ring, aspect(0.8)),
    fill(x, y - 0.1 * i, coral, outer_ring),
    ellipse(x, y, 0.5 * i, inner_ring, aspect(0.8)),
    fill(x, y - 0.1 * i, 0xFFB10000, inner_ring),
    ellipse(x, y, 0.2 * i, black, aspect(0.8)),
    fill(x, y, purple, black),
};

// Four rings of one width meet at their ends and split the shell into bands.
constexpr Hue umber = pack(55, 17, 0);
constexpr Primitive shell_4[] = {
    ellipse(x, y, 0.25 * i, first_ring, aspect(0.9)),
    ellipse(x, y, 0.85 * i, outer_ring, aspect(0.9)),
    ellipse(x, y, 0.85 * i, outer_ring, aspect(0.7)),
    ellipse(x, y, 0.85 * i, outer_ring, aspect(0.87)),
    ellipse(x, y, 0.85 * i, outer_ring, aspect(0.4)),
    fill(x, y - 0.5 * i, umber, outer_ring),
    fill(x, y - 0.6 * i, umber, outer_ring),  // lands on the 0.7 ring for i = 60 and 62
    fill(x, y - 0.7 * i, umber, outer_ring),
    fill(x, y + 0.7 * i, umber, outer_ring),
    fill(x, y + 0.4 * i, umber, outer_ring),
    fill(x, y + 0.3 * i, umber, outer_ring),
    fill(x, y + 0.2 * i, umber, outer_ring),
    ellipse(x, y, 0.5 * i, inner_ring, aspect(0.9)),
    ellipse(x, y, 0.4 * i, inner_ring, aspect(0.5)),
    ellipse(x, y, 0.3 * i, inner_ring, aspect(0.4)),
    ellipse(x, y, 0.2 * i, inner_ring, aspect(0.3)),
    fill(x, y - 0.1 * i, purple, inner_ring),
    fill(x, y - 0.3 * i, pack(33, 17, 0), inner_ring),
};

constexpr Primitive shell_5[] = {
    ellipse(x, y, 0.74 * i, first_ring, aspect(0.9)),
    ellipse(x, y, 0.98 * i, outer_ring, aspect(0.7)),
    fill(x, y - 0.1 * i, pack(111, 67, 0), outer_ring),
    ellipse(x, y, 0.5 * i, inner_ring, aspect(0.9)),
    fill(x, y - 0.1 * i, pack(166, 133, 0), inner_ring),
    ellipse(x, y, 0.1 * i, black, aspect(0.2)),
    ellipse(x, y, 0.2 * i, black, aspect(0.4)),
    ellipse(x, y, 0.3 * i, black, aspect(1)),
    ellipse(x, y, 0.4 * i, black, aspect(1)),
};

constexpr Primitive shell_6[] = {
    ellipse(x, y, 0.5 * i, first_ring, aspect(0.9)),
    ellipse(x, y, 1.3 * i, outer_ring, aspect(0.9)),
    fill(x, y - 0.1 * i, pack(68 - i, 6, 8), outer_ring),
    ellipse(x, y, 0.5 * i, inner_ring, aspect(0.8)),
    ellipse(x, y, 0.4 * i, inner_ring, aspect(1)),
    fill(x, y - 0.1 * i, dark_red, inner_ring),
    ellipse(x, y, 1.1 * i, coral, aspect(0.9)),
    ellipse(x, y, 1.1 * i, coral, aspect(0.7)),
    ellipse(x, y, 1.1 * i, coral, aspect(0.5)),
    ellipse(x, y, 1.1 * i, coral, aspect(0.3)),
};

static_assert(std::size(shell_1) + std::size(shell_2) + std::size(shell_3) + std::size(shell_4) +
                  std::size(shell_5) + std::size(shell_6) ==
              55);  // 165 primitives a frame over three snails each

}  // namespace

const Figure snail_shell_1{shell_1};
const Figure snail_shell_2{shell_2};
const Figure snail_shell_3{shell_3};
const Figure snail_shell_4{shell_4};
const Figure snail_shell_5{shell_5};
const Figure snail_shell_6{shell_6};

}  // namespace brinelume::figure
