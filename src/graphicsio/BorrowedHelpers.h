#pragma once

#include "platform/Color.h"

#include <QImage>

#include <cstdint>
#include <utility>

// The few shared numeric, colour and bitmap helpers that the export writers use, kept in
// one namespace of their own until the common helpers take them over: then this file goes,
// and "borrowed::" is dropped at the places that use them.
namespace borrowed {

// lo when lo > x; otherwise x when hi >= x; otherwise hi (so with lo above hi, lo wins
// below and hi above).
constexpr int ClampTo(int lo, int hi, int x)
{
    if (lo > x)
        return lo;
    return hi >= x ? x : hi;
}

constexpr std::uint8_t ClampByte(int x)
{
    return static_cast<std::uint8_t>(x < 0 ? 0 : x > 255 ? 255 : x);
}

// One pixel of a 24-bit bitmap row: blue, green, red.
struct ColorTriple
{
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;

    friend constexpr bool operator==(const ColorTriple&, const ColorTriple&) = default;
};

constexpr ColorTriple ColorToTriple(TColor color)
{
    return {static_cast<std::uint8_t>(BlueOf(color)), static_cast<std::uint8_t>(GreenOf(color)),
            static_cast<std::uint8_t>(RedOf(color))};
}

// Orders the rectangle's corners and clips them to the bitmap (rows first, then columns),
// writing the clipped values back. True means there is nothing to do: no bitmap, or
// nothing of the rectangle lies on it.
inline bool ClipRectToBitmap(const QImage& bitmap, int& x1, int& y1, int& x2, int& y2)
{
    if (bitmap.isNull())
        return true;
    const auto clip = [](int& low, int& high, int size) {
        if (low > high)
            std::swap(low, high);
        if (low < 0)
            low = 0;
        if (high > size - 1)
            high = size - 1;
        return low > high;
    };
    return clip(y1, y2, bitmap.height()) || clip(x1, x2, bitmap.width());
}

} // namespace borrowed
