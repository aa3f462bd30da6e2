// The point of a curve nearest to an x, for readouts: the points' x grow
// with their index, so a binary search finds it.
#pragma once

#include <cstddef>

// The index among count points (at least one) whose x, given by xOf(index),
// lies nearest to x; of two equally near, the earlier.
template <class XOf>
std::size_t NearestPoint(std::size_t count, double x, XOf xOf)
{
    std::size_t low = 0;
    std::size_t high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (xOf(middle) < x)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == count)
        return count - 1;
    if (low > 0 && x - xOf(low - 1) <= xOf(low) - x)
        return low - 1;
    return low;
}
