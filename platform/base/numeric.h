// Number rules of the tank: the rounded store into 16 and 32 bits, the integer
// part, the colour word and the one shared random source. Every rule is exact
// IEEE arithmetic; the callers never cast on their own.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace brinelume {

using f32 = float;
using f64 = double;

// Storing a real into a signed 16-bit variable: narrow to single precision,
// round to nearest with ties to even, keep the low 16 bits.
inline int16_t store_i16(f64 value) {
  const f32 narrowed = static_cast<f32>(value);
  const f32 rounded = std::nearbyint(narrowed);
  if (!std::isfinite(rounded)) return 0;
  const f64 wrapped = std::fmod(static_cast<f64>(rounded), 65536.0);
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<int32_t>(wrapped) & 0xFFFF));
}

// The same into a signed 32-bit variable (handles, picture numbers).
inline int32_t store_i32(f64 value) {
  const f32 narrowed = static_cast<f32>(value);
  const f32 rounded = std::nearbyint(narrowed);
  if (!std::isfinite(rounded)) return 0;
  const f64 wrapped = std::fmod(static_cast<f64>(rounded), 4294967296.0);
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(wrapped)));
}

// The integer part of a real, toward minus infinity, still a single.
inline f32 floor_single(f32 value) { return std::floor(value); }

// 0xAARRGGBB, each channel clamped to 0..255, alpha always opaque.
constexpr uint32_t pack_color(int red, int green, int blue) {
  auto clamp = [](int c) { return static_cast<uint32_t>(c < 0 ? 0 : (c > 255 ? 255 : c)); };
  return 0xFF000000u | (clamp(red) << 16) | (clamp(green) << 8) | clamp(blue);
}

// A 24-bit linear congruential source. A reseed replaces bits 8..23 only, so
// what follows a reseed also depends on how many draws came before it.
class RandomSource {
 public:
  static constexpr uint32_t start_state = 327680;

  virtual ~RandomSource() = default;

  // Virtual for the tests alone, which script a draw's value at any point of
  // a procedure: a state set beforehand gives the first value only, since
  // the step is fixed and every later value follows from it.
  virtual f32 random_unit() {
    state_ = static_cast<uint32_t>((static_cast<uint64_t>(state_) * 16598013u + 12820163u) & 0xFFFFFFu);
    return static_cast<f32>(state_) / 16777216.0f;
  }

  void seed_random(f64 seed) {
    uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    uint32_t h = static_cast<uint32_t>(bits >> 32);
    h ^= h >> 16;
    state_ = ((h << 8) & 0xFFFF00u) | (state_ & 0xFFu);
  }

  // For the tests, which start a run from a state or check the one it ends in.
  uint32_t state() const { return state_; }
  void set_state(uint32_t state) { state_ = state & 0xFFFFFFu; }

 private:
  uint32_t state_ = start_state;
};

}  // namespace brinelume
