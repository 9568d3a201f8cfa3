#include "scenery/scenery.h"

#include "tank/tank.h"

namespace brinelume {

void snail_move(Tank&) {}
void snail_move_2(Tank&) {}

}  // namespace brinelume
