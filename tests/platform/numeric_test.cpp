// The number rules: rounded stores, the integer part, colour words and the
// random source. Expected values are worked out by hand or by the small
// 64-bit reference below, never by the code under test.
#include "platform/base/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace brinelume {
namespace {

// Checks the numeric helpers against hand-worked tables and a second model of the random source.
// The two store tables share one case type: a double goes in, is narrowed to single, rounded to
// the nearest integer with ties to even, and wrapped into 16 or 32 bits. The random tests follow a
// 24-bit state from draw to draw. Each draw is that state divided by 2^24, which a single holds
// exactly, so results are compared for equality with no tolerance.
struct StoreCase {
  double value;
  int expected;
  const char* why;
};

// Holds no state; the separate name ties the 16-bit test body to its own table, although the
// 32-bit one uses the same case type.
class StoreI16 : public testing::TestWithParam<StoreCase> {};

TEST_P(StoreI16, RoundsNearestTiesEvenAndWraps) {
  const StoreCase& c = GetParam();
  // Rounding has to come before the wrap: 32767.6 becomes 32768 and then -32768, where cutting the
  // fraction off first would give 32767. 100000.25 rounds to 100000 and loses two turns of 65536,
  // leaving -31072.
  EXPECT_EQ(store_i16(c.value), c.expected) << c.why << " (value " << c.value << ")";
}

// Near 2.5 neighbouring singles are 2^-22 apart, about 2.4e-7, so 2.5 + 1e-9 narrows to exactly
// 2.5 and the tie goes to 2. Rounding the double directly would give 3; the three narrowed ties
// catch that difference.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreI16,
    testing::Values(
        StoreCase{4.0 + 1.5, 6, "even x + 1.5 gives x + 2"},
        StoreCase{5.0 + 1.5, 6, "odd x + 1.5 gives x + 1"},
        StoreCase{-4.0 + 1.5, -2, "even negative x + 1.5 gives x + 2"},
        StoreCase{-3.0 + 1.5, -2, "odd negative x + 1.5 gives x + 1"},
        StoreCase{7.5, 8, "7.5 goes up to the even 8"},
        StoreCase{6.5, 6, "6.5 goes down to the even 6"},
        StoreCase{0.5, 0, "0.5 goes down to 0"},
        StoreCase{-0.5, 0, "-0.5 goes up to 0"},
        StoreCase{-1.5, -2, "-1.5 goes to the even -2"},
        StoreCase{-2.5, -2, "-2.5 goes to the even -2"},
        StoreCase{10.0 - 6.5, 4, "even y - 6.5 moves y by 6"},
        StoreCase{11.0 - 6.5, 4, "odd y - 6.5 moves y by 7"},
        StoreCase{2.4999, 2, "below a half"},
        StoreCase{2.5001, 3, "above a half"},
        StoreCase{-2.5001, -3, "below a negative half"},
        // Within half a single step of a half-integer: a double would round
        // away from the tie, the narrowing makes it an exact tie.
        StoreCase{2.5 + 1e-9, 2, "narrowed to 2.5, tie to even"},
        StoreCase{1001.5 - 1e-6, 1002, "narrowed to 1001.5, tie to even"},
        StoreCase{-3.5 + 1e-8, -4, "narrowed to -3.5, tie to even"},
        // Above 2^24 the narrowing already drops the low bits.
        StoreCase{16777217.0, 0, "narrowed to 16777216 = 256 * 65536"},
        StoreCase{32767.0, 32767, "largest value kept"},
        StoreCase{-32768.0, -32768, "smallest value kept"},
        StoreCase{32767.6, -32768, "rounds to 32768, wraps"},
        StoreCase{32768.0, -32768, "wraps to the smallest value"},
        StoreCase{65535.0, -1, "wraps to -1"},
        StoreCase{65536.0, 0, "wraps to 0"},
        StoreCase{40000.0, 40000 - 65536, "wraps once"},
        StoreCase{100000.25, 100000 - 2 * 65536, "wraps twice"},
        StoreCase{-32768.6, 32767, "rounds to -32769, wraps"},
        StoreCase{-70000.0, -70000 + 65536, "negative wraps"},
        StoreCase{-131072.0 - 5.0, -5, "two negative turns"}));

class StoreI32 : public testing::TestWithParam<StoreCase> {};

TEST_P(StoreI32, NarrowsToSingleRoundsAndWraps) {
  const StoreCase& c = GetParam();
  EXPECT_EQ(store_i32(c.value), c.expected) << c.why << " (value " << c.value << ")";
}

// Between 2^26 and 2^27 singles are 8 apart, so 123456789 lands on 123456792 before any rounding
// to an integer. 2147483647 likewise narrows up to 2^31, one past the largest 32-bit value, and
// wraps to the smallest.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreI32,
    testing::Values(StoreCase{2.5, 2, "tie to even, down"},
                    StoreCase{3.5, 4, "tie to even, up"},
                    StoreCase{-1.5, -2, "negative tie"},
                    StoreCase{80.0, 80, "a picture number"},
                    StoreCase{123456789.0, 123456792, "narrowed to a multiple of 8"},
                    StoreCase{2147483647.0, std::numeric_limits<int32_t>::min(), "narrowed to 2^31, wraps"},
                    StoreCase{3e9, static_cast<int>(3000000000LL - 4294967296LL), "wraps once"},
                    StoreCase{-2147483648.0, std::numeric_limits<int32_t>::min(), "smallest value kept"},
                    StoreCase{4294967296.0 + 5.0, 0, "narrowed to 2^32, wraps to 0"}));

TEST(FloorSingle, RoundsTowardMinusInfinity) {
  struct Case {
    f32 value;
    f32 expected;
  };
  // -0.25 must give -1, which tells a floor from a cut toward zero. 1e20 is beyond 64-bit
  // integers, so a floor made by way of an integer type would fail on it.
  const Case cases[] = {{2.7f, 2.0f},   {2.0f, 2.0f},   {-2.3f, -3.0f},    {-2.0f, -2.0f},
                        {0.999999f, 0.0f}, {-0.25f, -1.0f}, {1e20f, 1e20f}, {-32768.5f, -32769.0f}};
  for (const Case& c : cases) EXPECT_EQ(floor_single(c.value), c.expected) << c.value;
}

TEST(PackColor, ClampsEachChannelAndIsOpaque) {
  struct Case {
    int r, g, b;
    uint32_t expected;
  };
  // Channels are clamped, not masked: 300 becomes FF and -5 becomes 00, where keeping the low byte
  // would give 2C and FB. The top byte is FF in each result.
  const Case cases[] = {
      {6, 233, 17, 0xFF06E911u},  {0, 0, 0, 0xFF000000u},       {255, 255, 255, 0xFFFFFFFFu},
      {-5, 300, 128, 0xFF00FF80u}, {256, -1, 255, 0xFFFF00FFu}, {1000, 1000, -1000, 0xFFFFFF00u},
  };
  for (const Case& c : cases) EXPECT_EQ(pack_color(c.r, c.g, c.b), c.expected) << c.r << "," << c.g << "," << c.b;
}

// An independent model of the source: the state as a plain 64-bit number,
// the step reduced with %, the value divided in double precision.
struct ReferenceSource {
  // Starts at the same value the first draw test expects of a new RandomSource; the long
  // comparison relies on both beginning equal.
  uint64_t state = 327680;
  double next() {
    // The state stays below 2^24 and the multiplier is below 2^24 too, so the product fits in 48
    // bits and the 64-bit sum cannot overflow before the reduction.
    state = (state * 16598013ull + 12820163ull) % 16777216ull;
    return static_cast<double>(state) / 16777216.0;
  }
  void seed(double s) {
    uint64_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    uint64_t h = bits >> 32;
    h ^= h >> 16;
    // Replaces bits 8 to 23 and keeps the low byte, so a seed does not fully fix the state:
    // earlier draws still show through. The low word of the double plays no part, so 5e-324 seeds
    // like 0.0.
    state = (h % 65536) * 256 + state % 256;
  }
};

TEST(RandomSource, FirstDrawsFromTheStartState) {
  // (327680 * 16598013 + 12820163) mod 2^24 and onward, by hand.
  const uint32_t states[] = {11837123, 8949370, 9722709, 4858052, 5065847};
  RandomSource source;
  EXPECT_EQ(source.state(), 327680u);
  for (uint32_t s : states) {
    // The draw returns the state after the step, not before it. Every state is below 2^24, so the
    // cast to single loses nothing and ldexp only shifts the exponent.
    EXPECT_EQ(source.random_unit(), std::ldexp(static_cast<f32>(s), -24));
    EXPECT_EQ(source.state(), s);
  }
}

TEST(RandomSource, ReachesTheLargestValueBelowOne) {
  // 12895468 is the state whose successor is 2^24 - 1.
  RandomSource source;
  source.set_state(12895468);
  const f32 value = source.random_unit();
  EXPECT_EQ(source.state(), 0xFFFFFFu);
  // The largest single below 1: a result rounded up to 1.0 would break callers that count on a
  // range open at the top.
  EXPECT_EQ(value, 1.0f - std::ldexp(1.0f, -24));
  EXPECT_LT(value, 1.0f);
  // The step after 2^24 - 1 wraps like any other and gives 12999366. The ull suffix keeps the
  // product from being cut to 32 bits.
  EXPECT_EQ(source.random_unit(), std::ldexp(static_cast<f32>((0xFFFFFFull * 16598013 + 12820163) % 16777216), -24));
}

TEST(RandomSource, SeedReplacesTheMiddleBitsFromTheHighWord) {
  struct Case {
    double seed;
    uint32_t state;       // after seeding the start state (low byte 0)
    uint32_t draws[2];    // the two states that follow
  };
  // 1.0 = 0x3FF00000'00000000: h = 0x3FF00000 ^ 0x3FF0 = 0x3FF03FF0,
  // (h << 8) & 0xFFFF00 = 0x3FF000.
  const Case cases[] = {
      {0.0, 0x000000, {12820163, 6000250}},
      {1.0, 0x3FF000, {12832451, 1769082}},
      {-1.0, 0xBFF000, {4443843, 10157690}},
      {0.5, 0x3FE000, {8650435, 10120826}},
      {43200.0, 0x58E500, {9236419, 8625018}},
      {86399.9453125, 0x570A00, {6717635, 8054906}},
  };
  for (const Case& c : cases) {
    // A new source for each case, since seeding keeps the low byte and the listed states assume it
    // is 0.
    RandomSource source;
    source.seed_random(c.seed);
    EXPECT_EQ(source.state(), c.state) << c.seed;
    for (uint32_t s : c.draws) EXPECT_EQ(source.random_unit(), std::ldexp(static_cast<f32>(s), -24)) << c.seed;
  }
}

TEST(RandomSource, SeedKeepsTheLowByteOfEarlierDraws) {
  RandomSource source;
  for (int i = 0; i < 3; ++i) source.random_unit();  // state 9722709 = 0x945B55
  source.seed_random(1.0);
  // The 55 is the low byte of 0x945B55 carried over; the 3FF0 above it comes from the seed.
  EXPECT_EQ(source.state(), 0x3FF055u);
  EXPECT_EQ(source.random_unit(), std::ldexp(14377412.0f, -24));
}

TEST(RandomSource, MatchesTheReferenceOverLongRunsWithReseeds) {
  RandomSource source;
  ReferenceSource reference;
  const double seeds[] = {0.0, 12345.5, 61234.55859375, -7.25, 1e300, 5e-324, 86399.9453125};
  for (int round = 0; round < 7; ++round) {
    // Each round draws one value more than the last, and the seeds arrive after different numbers
    // of draws.
    for (int i = 0; i < 2002 + round; ++i) {
      const double expected = reference.next();
      // Stops at the first mismatch, because once the two states differ the later draws would only
      // repeat the failure.
      ASSERT_EQ(static_cast<double>(source.random_unit()), expected) << round << " " << i;
    }
    source.seed_random(seeds[round]);
    reference.seed(seeds[round]);
    // The next round draws from this state. The last seed is followed by no draws, so this
    // comparison is its whole check.
    ASSERT_EQ(source.state(), reference.state) << seeds[round];
  }
}

}  // namespace
}  // namespace brinelume
