// fish_draw: every visible snail and fish, once a frame, from the positions
// alone (never the directions), so each kind always faces the same way.
// Fourteen loops in a fixed order; the order is the layering: snails under
// every fish, later sets over earlier ones, higher indexes over lower ones.
// There is no visibility test: the primitives clip.
#include "fish/figure.h"
#include "fish/fish.h"
#include "tank/tank.h"

namespace brinelume {

namespace {

using figure::Figure;
using figure::Palette;

// One loop: element i of the set drawn with index i, for i from first to final_index.
template <typename Set>
void draw_each(Surface& s, const Set& set, int16_t first, int16_t final_index,
               Figure figure, Palette palette = {}) {
  for (int16_t i = first; i <= final_index; ++i) {
    figure::draw_figure(s, figure, set[i].x, set[i].y, i, palette);
  }
}

}  // namespace

void fish_draw(Tank& t) {
  Surface& s = t.screen();
  draw_each(s, t.snail_set_2, 19, 21, figure::snail_shell_1);
  draw_each(s, t.snail_set_2, 22, 24, figure::snail_shell_2);
  draw_each(s, t.snail_set_2, 25, 27, figure::snail_shell_3);
  draw_each(s, t.snail_set_1, 60, 62, figure::snail_shell_4);
  draw_each(s, t.snail_set_1, 63, 65, figure::snail_shell_5);
  draw_each(s, t.snail_set_1, 66, 68, figure::snail_shell_6);
  draw_each(s, t.fish_set_1, 1, 35, figure::striped_fish);
  draw_each(s, t.fish_set_2, 1, 15, figure::striped_fish, figure::striped_red);
  draw_each(s, t.fish_set_3, 1, 35, figure::spiny_fish);
  draw_each(s, t.fish_set_4, 1, 28, figure::spiny_fish, figure::spiny_blue);
  draw_each(s, t.fish_set_5, 1, 20, figure::small_fish_5);
  draw_each(s, t.fish_set_9, 1, 10, figure::small_fish_9);
  draw_each(s, t.fish_set_6, 1, 25, figure::small_fish_6);
  draw_each(s, t.fish_set_8, 1, 25, figure::small_fish_8);
  // fish_set_7 is moved but never drawn.
}

}  // namespace brinelume
