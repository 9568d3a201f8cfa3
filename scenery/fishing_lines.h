// The last block of background_draw: the five fishing lines and their lures.
#pragma once

namespace brinelume {

struct Tank;

// From hook_1 to hook_5, each line from just above the top edge down to its
// hook, then its bait; hook 1's worm takes six random draws.
void draw_fishing_lines(Tank& t);

}  // namespace brinelume
