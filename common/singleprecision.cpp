// ToSingle: clamp, then convert.
#include "singleprecision.h"

#include <cmath>
#include <limits>

float ToSingle(double x)
{
    // NaN goes first: both comparisons below are false for it, so it would otherwise reach the
    // cast as NaN.
    if (std::isnan(x))
        return 0.0f;
    constexpr double largest = std::numeric_limits<float>::max();
    if (x > largest)
        return std::numeric_limits<float>::max();
    if (x < -largest)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(x);
}
