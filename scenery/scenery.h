// Snails and tank scenery: plants, sea grass, bubbles and fishing lines.
#pragma once

namespace brinelume {
struct Tank;
}  // namespace brinelume
