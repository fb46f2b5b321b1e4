#pragma once
// Proportional layout helpers. Sizes and places of the widgets are fractions of their parent's
// size held as single-precision floats; a product with such a factor is computed in double
// precision and then cut toward zero. Keeping the float (not the exact fraction) matters: the
// float nearest to 0.06 lies below it, so trunc(100 x 0.06f) is 5, while the float nearest to
// 1/6 lies above it, so trunc(96 x (1/6)f) is 16.

#include <cmath>
#include <limits>

namespace widgets {

// The fraction toward zero, as an int; NaN gives 0 and values outside int range saturate.
inline int Trunc(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// trunc(length x factor) with the factor widened from single precision.
inline int Scale(int length, float factor) { return Trunc(static_cast<double>(length) * static_cast<double>(factor)); }

} // namespace widgets
