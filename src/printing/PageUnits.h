#pragma once

#include "common/Numbers.h"

#include <climits>
#include <cmath>
#include <cstdint>

// nearest(x): the integer nearest to x, halves to the even neighbour (the zoom rounding of the
// widget kit), held at the ends of int, and 0 for a value that is not a number, so that no page
// measure wraps around whatever a printer reports.
inline int NearestInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= double(INT_MAX))
        return INT_MAX;
    if (x <= double(INT_MIN))
        return INT_MIN;
    return RoundHalfEven(x);
}

// A 64-bit result held to the range of int.
inline int ClampToInt(std::int64_t x)
{
    return x > INT_MAX ? INT_MAX : x < INT_MIN ? INT_MIN : static_cast<int>(x);
}
