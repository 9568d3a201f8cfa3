// The snails' crawl and the tank's scenery: back and front plants, sea
// grass, the rising bubbles and the fishing lines with their lures.
#pragma once

namespace brinelume {

struct Tank;

void snail_move(Tank& t);
void snail_move_2(Tank& t);
void draw_plant(Tank& t);
void foreground(Tank& t);
void background_draw(Tank& t);

}  // namespace brinelume
