// The tank's shared variables as JSON, each under its own name: numbers as
// numbers, texts as strings, each array of records as a list over all its
// indexes from 0 of lists of its members in declaration order.
#pragma once

#include <nlohmann/json.hpp>

#include "tank/tank.h"

namespace brinelume {

nlohmann::json tank_state(const Tank& t);

}  // namespace brinelume
