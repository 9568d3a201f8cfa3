#include "hooks/hooks.h"

#include "tank/tank.h"

namespace brinelume {

void move_hook(Tank&) {}

}  // namespace brinelume
