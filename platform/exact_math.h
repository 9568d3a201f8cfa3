// The tank's own sine and cosine, correctly rounded (round to nearest), so
// that a pixel never depends on which C runtime the program runs on. For the
// angles the tank draws with (within [-2 pi, 2 pi]) they give exactly what
// glibc's sin and cos give; tests/platform/exact_math_test.cpp compares them
// over every quadrant step of every ellipse and a wide sample of angles.
#pragma once

namespace brinelume {

double exact_sin(double x);
double exact_cos(double x);

}  // namespace brinelume
