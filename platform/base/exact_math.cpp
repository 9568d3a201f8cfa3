// Sine and cosine in double-double arithmetic, made of IEEE additions and
// multiplications only (products split by Dekker's method, no fused
// multiply-add), so the result is the same on every conforming machine.
//
// The angle is reduced by k pi/2 with pi/2 in four parts, the first three
// of 33 bits so that k times each is exact for |k| < 2^20; the reduced
// angle r, |r| <= pi/4, and the series are carried to some 100 bits, which
// leaves the rounded result wrong only when the true value lies within
// 2^-100 of a half-way point between two doubles.
#include "platform/base/exact_math.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace brinelume {
namespace {

struct DD {
  double hi;
  double lo;
};

DD two_sum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

DD fast_two_sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// Dekker's split: a = high + low, each of at most 26 significant bits.
DD split(double a) {
  const double t = 134217729.0 * a;  // 2^27 + 1
  const double high = t - (t - a);
  return {high, a - high};
}

DD two_prod(double a, double b) {
  const double p = a * b;
  const DD x = split(a), y = split(b);
  const double err = ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
  return {p, err};
}

DD add(DD a, DD b) {
  const DD s = two_sum(a.hi, b.hi);
  const DD t = two_sum(a.lo, b.lo);
  DD r = fast_two_sum(s.hi, s.lo + t.hi);
  return fast_two_sum(r.hi, r.lo + t.lo);
}

DD mul(DD a, DD b) {
  const DD p = two_prod(a.hi, b.hi);
  return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

DD div(DD a, double b) {
  const double q1 = a.hi / b;
  const DD p = two_prod(q1, b);
  const double q2 = ((a.hi - p.hi) - p.lo + a.lo) / b;
  return fast_two_sum(q1, q2);
}

DD negate(DD a) { return {-a.hi, -a.lo}; }

constexpr double pio2_1 = 0x1.921fb544p+0;
constexpr double pio2_2 = 0x1.0b4611a6p-34;
constexpr double pio2_3 = 0x1.3198a2ep-69;
constexpr double pio2_4 = 0x1.b839a252049c1p-104;

// Below this the sine rounds to x and the cosine to 1.
constexpr double tiny = 0x1p-27;
constexpr int max_terms = 15;          // enough for |r| <= pi/4 + a little
constexpr double negligible = 0x1p-112;  // relative size of the first term left out

struct Reduced {
  DD r;
  int quadrant;  // k mod 4
};

Reduced reduce(double x) {
  const double k = std::nearbyint(x * (2.0 / 3.141592653589793));
  // x - k p1 is exact: k p1 is exact and lies within a factor two of x.
  DD r{x - k * pio2_1, 0.0};
  r = add(r, DD{-(k * pio2_2), 0.0});
  r = add(r, DD{-(k * pio2_3), 0.0});
  r = add(r, negate(two_prod(k, pio2_4)));
  const long long q = static_cast<long long>(k);
  return {r, static_cast<int>(((q % 4) + 4) % 4)};
}

// sin r = r (1 - r^2/(2*3) (1 - r^2/(4*5) (1 - ...))), and cos r likewise
// with the divisors 1*2, 3*4, ...
DD series(DD r, bool sine) {
  const DD r2 = mul(r, r);
  // Small angles need fewer terms; the count depends on r alone.
  int terms = 1;
  for (double size = 1.0; terms < max_terms; ++terms) {
    size *= r2.hi / ((2.0 * terms + 1.0) * (2.0 * terms + 2.0));
    if (size < negligible) break;
  }
  DD t{1.0, 0.0};
  for (int i = terms; i >= 1; --i) {
    const double d = sine ? (2.0 * i) * (2.0 * i + 1.0) : (2.0 * i - 1.0) * (2.0 * i);
    t = add(DD{1.0, 0.0}, negate(div(mul(t, r2), d)));
  }
  return sine ? mul(r, t) : t;
}

double evaluate(const Reduced& reduced, bool sine) {
  // sin(r + k pi/2) cycles through sin r, cos r, -sin r, -cos r; cos through
  // cos r, -sin r, -cos r, sin r.
  const int shift = sine ? reduced.quadrant : reduced.quadrant + 1;
  const DD value = series(reduced.r, shift % 2 == 0);
  const bool negative = (shift % 4) >= 2;
  const double rounded = value.hi + value.lo;
  return negative ? -rounded : rounded;
}

struct SineCosine {
  double sine;
  double cosine;
};

SineCosine compute(double x) {
  if (!std::isfinite(x)) return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
  if (std::fabs(x) < tiny) return {x, 1.0};
  const Reduced reduced = reduce(x);
  return {evaluate(reduced, true), evaluate(reduced, false)};
}

// The tank asks for the same few angles over and over (the quadrant steps
// of the radii it draws, both functions of each), and a result takes about
// half a microsecond: the last results are kept, per thread, by angle.
SineCosine lookup(double x) {
  struct Entry {
    uint64_t bits = 0;
    bool used = false;
    SineCosine value{};
  };
  constexpr int index_bits = 9;
  thread_local std::array<Entry, size_t{1} << index_bits> entries;
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  Entry& entry = entries[static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - index_bits))];
  if (!entry.used || entry.bits != bits) entry = Entry{bits, true, compute(x)};
  return entry.value;
}

}  // namespace

double exact_sin(double x) { return lookup(x).sine; }
double exact_cos(double x) { return lookup(x).cosine; }

}  // namespace brinelume
