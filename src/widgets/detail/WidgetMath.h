#pragma once

#include "platform/Color.h"

#include <cmath>

// The few numeric and colour helpers the widget kit needs. They have the same meaning as the
// shared helpers of common/ and are kept here, in their own namespace, only until the widget
// kit and those helpers meet in one tree; then the callers switch to the shared ones and
// this file goes.
namespace widgetmath {

// lo when lo > x; otherwise x when hi >= x; otherwise hi (lo wins when lo > hi).
constexpr int ClampTo(int lo, int hi, int x)
{
    if (lo > x)
        return lo;
    return hi >= x ? x : hi;
}

constexpr int MinOf(int a, int b) { return a < b ? a : b; }
constexpr int MaxOf(int a, int b) { return b < a ? a : b; }

// (red * 85 + green * 86 + blue * 85) >> 8: white gives 255, black 0.
constexpr int GreyLevel(TColor c)
{
    return (RedOf(c) * 85 + GreenOf(c) * 86 + BlueOf(c) * 85) >> 8;
}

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
