// The fish: the start state of the scene and the drawing of fish and snails.
#pragma once

namespace brinelume {

struct Tank;

void fish_setup(Tank& t);
void fish_draw(Tank& t);

}  // namespace brinelume
