// The blocks of background_draw, in the order it runs them (the reseed
// between the grass and the bubbles is background_draw's own).
#pragma once

namespace brinelume {

struct Tank;

// 1001 passes of nine strokes, each starting from the pen: two draws a pass,
// visible or not.
void draw_sea_grass(Tank& t);

// The bubbles of stream_set_1, stream_set_2 and stream_set_3, each a circle
// of its index's radius with a highlight.
void draw_bubbles(Tank& t);

// From hook_1 to hook_5, each line from just above the top edge down to its
// hook, then its bait; hook 1's worm takes six draws.
void draw_fishing_lines(Tank& t);

}  // namespace brinelume
