#include "scenery/scenery.h"

#include "tank/tank.h"

namespace brinelume {

void background_draw(Tank&) {}

}  // namespace brinelume
