#pragma once

#include <cmath>

// The rounding and the scaling rule of the zoomable controls.
namespace widgetmath {

// To the nearest integer with halves to even (37.5 -> 38, 32.5 -> 32, -100.5 -> -100).
// Written out rather than left to the floating-point environment's rounding mode.
inline int RoundHalfEven(double x)
{
    const double lower = std::floor(x);
    const double fraction = x - lower;
    double result = lower;
    if (fraction > 0.5)
        result = lower + 1.0;
    else if (fraction == 0.5)
        result = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    return static_cast<int>(result);
}

// Round(value * zoom / 100): the scaling rule of every zoomable control.
inline int ScaleByPercent(int value, int zoom)
{
    return RoundHalfEven(static_cast<double>(value) * zoom / 100.0);
}

} // namespace widgetmath
