#include "hooks/hooks.h"

#include "tank/tank.h"

namespace brinelume {

void fish_AI(Tank&) {}

}  // namespace brinelume
