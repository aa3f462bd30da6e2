// The one conversion from a model's 64-bit values to the single-precision
// coordinates of a plot.
#pragma once

// x as a float. A double beyond float's range is clamped to the largest
// float of its sign first (converting it unclamped is undefined behaviour);
// NaN gives 0.
float ToSingle(double x);
