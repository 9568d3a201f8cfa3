// The tank's own sine and cosine against the C library's on the angles the
// tank draws with: every quadrant step (pi/2)/n an ellipse can take, and the
// arc ends of its shape tables. Where the two agree on every such angle, the
// tank's pixels are those of the C library on Linux and the same on every
// other system. BRINELUME_WIDE_MATH=1 runs every step up to 2^24 (about a
// minute in an optimised build); by default every step up to 2^16 and a
// stride beyond.
#include "platform/base/exact_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace brinelume {
namespace {

constexpr double pi = std::numbers::pi;
constexpr int64_t max_steps = int64_t{1} << 24;  // the largest quadrant an ellipse draws

int64_t mismatches_over_steps(int64_t from, int64_t to, int64_t stride) {
  int64_t bad = 0;
  for (int64_t n = from; n <= to; n += stride) {
    const double step = (pi / 2.0) / static_cast<double>(n);
    if (exact_sin(step) != std::sin(step) || exact_cos(step) != std::cos(step)) {
      if (++bad <= 5) ADD_FAILURE() << "n " << n << ", step " << step;
    }
  }
  return bad;
}

TEST(ExactMath, EveryQuadrantStepMatchesTheCLibrary) {
  const bool wide = std::getenv("BRINELUME_WIDE_MATH") != nullptr;
  EXPECT_EQ(mismatches_over_steps(1, wide ? max_steps : 65536, 1), 0);
  if (!wide) {
    EXPECT_EQ(mismatches_over_steps(65537, max_steps, 997), 0);
  }
}

TEST(ExactMath, ArcEndsMatchTheCLibrary) {
  // The tables' angles are whole and half radians; 0, pi/2, pi, 3pi/2 and
  // 2pi are the defaults and the axes.
  for (int k = -12; k <= 12; ++k) {
    const double a = k / 2.0;
    EXPECT_EQ(exact_sin(a), std::sin(a)) << a;
    EXPECT_EQ(exact_cos(a), std::cos(a)) << a;
  }
  for (int q = -4; q <= 4; ++q) {
    const double a = q * (pi / 2.0);
    EXPECT_EQ(exact_sin(a), std::sin(a)) << a;
    EXPECT_EQ(exact_cos(a), std::cos(a)) << a;
  }
}

TEST(ExactMath, EdgesOfTheDomain) {
  EXPECT_EQ(exact_sin(0.0), 0.0);
  EXPECT_TRUE(std::signbit(exact_sin(-0.0)));
  EXPECT_EQ(exact_cos(0.0), 1.0);
  EXPECT_EQ(exact_sin(1e-300), 1e-300);
  EXPECT_EQ(exact_cos(1e-300), 1.0);
  EXPECT_TRUE(std::isnan(exact_sin(INFINITY)));
  EXPECT_TRUE(std::isnan(exact_cos(NAN)));
}

}  // namespace
}  // namespace brinelume
