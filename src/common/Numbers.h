#pragma once

#include "platform/Color.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <utility>

// Small numeric and choice helpers. The clamps keep the exact order of their tests, so
// that a range given upside down (lo above hi) behaves the same everywhere: ClampTo(10, 5, x)
// is 10 for x below 10 and 5 otherwise.

inline void SwapInts(int& a, int& b) { std::swap(a, b); }

// To the nearest integer with halves to even (37.5 -> 38, 32.5 -> 32, -100.5 -> -100): the
// rounding of every zoomed size and of the page measures. Written out rather than left to
// the floating-point environment's rounding mode.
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

constexpr int ClampTo(int lo, int hi, int x)
{
    if (lo > x)
        return lo;
    return hi >= x ? x : hi;
}

constexpr int MinOf(int a, int b) { return a < b ? a : b; }
constexpr int MaxOf(int a, int b) { return b < a ? a : b; }
constexpr double MaxOfReal(double a, double b) { return b >= a ? b : a; }

constexpr std::uint8_t ClampByte(int x)
{
    return static_cast<std::uint8_t>(x < 0 ? 0 : (x > 255 ? 255 : x));
}

inline QString ChooseText(bool flag, const QString& a, const QString& b) { return flag ? a : b; }
constexpr int ChooseInt(bool flag, int a, int b) { return flag ? a : b; }
constexpr TColor ChooseColor(bool flag, TColor a, TColor b) { return flag ? a : b; }
