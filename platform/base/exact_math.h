// The tank's own sine and cosine, correctly rounded (round to nearest), so
// that a pixel never depends on which C runtime the program runs on. On the
// angles the tank draws with, every quadrant step (pi/2)/n of an ellipse and
// the arc ends of its shapes, they give exactly what glibc's sin and cos
// give (tests/platform/exact_math_test.cpp). glibc itself is not correctly
// rounded everywhere: on a few angles in a thousand it is one unit in the
// last place off, and there the two differ.
#pragma once

namespace brinelume {

double exact_sin(double x);
double exact_cos(double x);

}  // namespace brinelume
