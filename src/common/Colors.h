#pragma once

#include "platform/Color.h"

#include <QString>

#include <cstdint>
#include <optional>

// One pixel of a 24-bit bitmap row, in the order the row stores it. QImage::Format_BGR888
// rows are arrays of these.
struct ColorTriple
{
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;

    friend constexpr bool operator==(const ColorTriple&, const ColorTriple&) = default;
};
static_assert(sizeof(ColorTriple) == 3, "a triple must match three bytes of a bitmap row");

// (red x 85 + green x 86 + blue x 85) / 256: white is 255, black 0, and the weights sum to
// 256 so that no grey overflows a byte.
constexpr std::uint8_t GreyLevel(TColor c)
{
    return static_cast<std::uint8_t>((RedOf(c) * 85 + GreenOf(c) * 86 + BlueOf(c) * 85) >> 8);
}

inline void SplitRGB(TColor c, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue)
{
    red = static_cast<std::uint8_t>(RedOf(c));
    green = static_cast<std::uint8_t>(GreenOf(c));
    blue = static_cast<std::uint8_t>(BlueOf(c));
}

constexpr ColorTriple ColorToTriple(TColor c)
{
    return {static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
            static_cast<std::uint8_t>(RedOf(c))};
}

constexpr TColor TripleToColor(const ColorTriple& triple)
{
    return MakeColor(triple.Red, triple.Green, triple.Blue);
}

// Direct row access: the pixel at byte offset 3x of a 24-bit (Format_BGR888) row.
inline ColorTriple ReadTriple(const std::uint8_t* pixel)
{
    return {pixel[0], pixel[1], pixel[2]};
}
inline void WriteTriple(std::uint8_t* pixel, const ColorTriple& triple)
{
    pixel[0] = triple.Blue;
    pixel[1] = triple.Green;
    pixel[2] = triple.Red;
}

// "#RRGGBB" in upper-case hexadecimal.
QString ColorHexLabel(TColor c);
// The colour of "#RRGGBB", hexadecimal digits in either case; nothing for any other text.
std::optional<TColor> ParseColorHexLabel(const QString& text);

// "64×64" (with the multiplication sign U+00D7) for 64.
QString SizeLabel(int n);
