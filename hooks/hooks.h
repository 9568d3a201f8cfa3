// The five fishing hooks and the fish behaviour around them: the hooks'
// sink, wait and rise cycle, the fish they carry up, the fish steered by the
// hooks, by other fish and by the clock.
#pragma once

namespace brinelume {

struct Tank;

void move_hook(Tank& t);
void fish_AI(Tank& t);

}  // namespace brinelume
