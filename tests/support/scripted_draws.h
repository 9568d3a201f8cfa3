// Draws a test scripts: each returns what `next` gives and leaves the state
// alone, so that a reseed still shows as a change of the state. A platform
// takes them with Platform::draw_from.
#pragma once

#include <functional>

#include "platform/base/numeric.h"

namespace brinelume::test {

struct ScriptedDraws final : RandomSource {
  std::function<f32()> next;
  f32 random_unit() override { return next(); }
};

}  // namespace brinelume::test
