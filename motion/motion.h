// The motion of the fish and the bubbles: one step per frame for every fish
// set and every bubble stream.
#pragma once

namespace brinelume {

struct Tank;

void fish_move(Tank& t);

}  // namespace brinelume
