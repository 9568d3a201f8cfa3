#include "motion/motion.h"

#include "tank/tank.h"

namespace brinelume {

void fish_move(Tank&) {}

}  // namespace brinelume
