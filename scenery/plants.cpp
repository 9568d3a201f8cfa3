#include "scenery/scenery.h"

#include "tank/tank.h"

namespace brinelume {

void draw_plant(Tank&) {}
void foreground(Tank&) {}

}  // namespace brinelume
