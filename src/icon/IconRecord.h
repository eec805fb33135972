#pragma once

#include "common/Palettes.h"
#include "icon/IconLayout.h"
#include "platform/ColorValue.h"

#include <algorithm>
#include <array>
#include <cstdint>

// Offsets of the header fields in the file image: the icon directory (0), its one entry
// (6) and the bitmap information header (22). All fields are little-endian.
namespace IconField {
constexpr int Reserved = 0, Type = 2, Count = 4;
constexpr int Width = 6, Height = 7, Color = 8, Reserved1 = 9, Reserved2 = 10, Reserved3 = 12, DIBSize = 14,
              DIBOffset = 18;
constexpr int biSize = 22, biWidth = 26, biHeight = 30, biPlanes = 34, biBitCount = 36, biCompression = 38,
              biSizeImage = 42, biXPelsPerMeter = 46, biYPelsPerMeter = 50, biClrUsed = 54, biClrImportant = 58;
} // namespace IconField

// The icon image: exactly the bytes of a one-icon .ICO file of layout L (directory, entry,
// bitmap header, palette, XOR raster, AND mask; rasters stored bottom-up). There is no
// other pixel model: every tool, the history, the reader, the writer and the status report
// work on these bytes through the accessors below, with row 0 the top row.
template <class L>
struct Icon_Record
{
    using Layout = L;
    std::array<std::uint8_t, L::IconFileSize> Bytes{};

    friend bool operator==(const Icon_Record&, const Icon_Record&) = default;
};

// ---- little-endian fields ---------------------------------------------------------------

// The field of `width` bytes at offset in a file's bytes; the icon image's fields below.
constexpr std::uint32_t ReadLE(const std::uint8_t* bytes, int offset, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | bytes[offset + i];
    return value;
}

constexpr void WriteLE(std::uint8_t* bytes, int offset, int width, std::uint32_t value)
{
    for (int i = 0; i < width; ++i, value >>= 8)
        bytes[offset + i] = static_cast<std::uint8_t>(value & 0xFF);
}

template <class L>
std::uint32_t ReadLE(const Icon_Record<L>& icon, int offset, int width)
{
    return ReadLE(icon.Bytes.data(), offset, width);
}

template <class L>
void WriteLE(Icon_Record<L>& icon, int offset, int width, std::uint32_t value)
{
    WriteLE(icon.Bytes.data(), offset, width, value);
}

// ---- colours ----------------------------------------------------------------------------

// A palette entry as the file stores it: blue, green, red, reserved.
using PaletteQuad = std::array<std::uint8_t, 4>;

constexpr PaletteQuad ColorToQuad(TColor c)
{
    return {static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
            static_cast<std::uint8_t>(RedOf(c)), 0};
}

constexpr TColor QuadToColor(const PaletteQuad& q) { return MakeColor(q[2], q[1], q[0]); }

// Squared distance of the colour bytes; the reserved bytes do not count.
constexpr double ColorDistance(const PaletteQuad& a, const PaletteQuad& b)
{
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const double d = double(a[i]) - double(b[i]);
        sum += d * d;
    }
    return sum;
}

// ---- pixel addressing -------------------------------------------------------------------

template <class L>
constexpr bool InPicture(int row, int column)
{
    return row >= 0 && row < L::IconSize && column >= 0 && column < L::IconSize;
}

template <class L>
constexpr int XorRowOffset(int row)
{
    return L::XorOffset + (L::IconSize - 1 - row) * L::XorStride;
}

template <class L>
constexpr int AndRowOffset(int row)
{
    return L::AndOffset + (L::IconSize - 1 - row) * L::AndStride;
}

// Reads the pixel's IconBitsPerPixel bits, most significant first, from bit position
// column * IconBitsPerPixel of the row (position p is bit 7 - p mod 8 of byte p div 8): a
// whole byte, a nibble (the high one for an even column) or a single bit.
template <class L>
int GetPixelIndex(const Icon_Record<L>& icon, int row, int column)
{
    static_assert(L::IconBitsPerPixel == 1 || L::IconBitsPerPixel == 4 || L::IconBitsPerPixel == 8);
    if (!InPicture<L>(row, column))
        return -1;
    const std::uint8_t* line = icon.Bytes.data() + XorRowOffset<L>(row);
    if constexpr (L::IconBitsPerPixel == 8)
        return line[column];
    else if constexpr (L::IconBitsPerPixel == 4)
        return column % 2 == 0 ? line[column / 2] >> 4 : line[column / 2] & 0x0F;
    else
        return (line[column / 8] >> (7 - column % 8)) & 1;
}

// Stores the low IconBitsPerPixel bits of index; the other bits of the row stay as they are.
template <class L>
void SetPixelIndex(Icon_Record<L>& icon, int row, int column, int index)
{
    if (!InPicture<L>(row, column))
        return;
    std::uint8_t* line = icon.Bytes.data() + XorRowOffset<L>(row);
    if constexpr (L::IconBitsPerPixel == 8) {
        line[column] = static_cast<std::uint8_t>(index);
    } else if constexpr (L::IconBitsPerPixel == 4) {
        std::uint8_t& byte = line[column / 2];
        const unsigned nibble = static_cast<unsigned>(index) & 0x0Fu;
        byte = static_cast<std::uint8_t>(column % 2 == 0 ? (byte & 0x0Fu) | (nibble << 4) : (byte & 0xF0u) | nibble);
    } else {
        std::uint8_t& byte = line[column / 8];
        const std::uint8_t mask = static_cast<std::uint8_t>(0x80u >> (column % 8));
        if (index & 1)
            byte |= mask;
        else
            byte &= static_cast<std::uint8_t>(~mask);
    }
}

template <class L>
bool GetTransparent(const Icon_Record<L>& icon, int row, int column)
{
    if (!InPicture<L>(row, column))
        return false;
    return (icon.Bytes[AndRowOffset<L>(row) + column / 8] & (0x80u >> (column % 8))) != 0;
}

template <class L>
void SetTransparent(Icon_Record<L>& icon, int row, int column, bool transparent)
{
    if (!InPicture<L>(row, column))
        return;
    std::uint8_t& byte = icon.Bytes[AndRowOffset<L>(row) + column / 8];
    const std::uint8_t mask = static_cast<std::uint8_t>(0x80u >> (column % 8));
    if (transparent)
        byte |= mask;
    else
        byte &= static_cast<std::uint8_t>(~mask);
}

// ---- palette ----------------------------------------------------------------------------

template <class L>
PaletteQuad GetPaletteQuad(const Icon_Record<L>& icon, int i)
{
    const int at = L::PaletteOffset + 4 * i;
    return {icon.Bytes[at], icon.Bytes[at + 1], icon.Bytes[at + 2], icon.Bytes[at + 3]};
}

template <class L>
TColor GetPaletteColor(const Icon_Record<L>& icon, int i)
{
    if (i < 0 || i >= L::IconColors)
        return 0;
    return QuadToColor(GetPaletteQuad(icon, i));
}

template <class L>
void SetPaletteColor(Icon_Record<L>& icon, int i, TColor color)
{
    if (i < 0 || i >= L::IconColors)
        return;
    const PaletteQuad q = ColorToQuad(color);
    for (int k = 0; k < 4; ++k)
        icon.Bytes[L::PaletteOffset + 4 * i + k] = q[k];
}

// The index of the nearest palette entry; equal distances keep the lower index, so the
// first of duplicate entries always wins and entry 0 wins when all are equally far.
template <class L>
int NearestPaletteIndex(const Icon_Record<L>& icon, TColor color)
{
    const PaletteQuad wanted = ColorToQuad(color);
    int best = 0;
    double bestDistance = 0;
    for (int i = 0; i < L::IconColors; ++i) {
        const double d = ColorDistance(wanted, GetPaletteQuad(icon, i));
        if (i == 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

template <class L>
TColor GetPixelColor(const Icon_Record<L>& icon, int row, int column)
{
    if (!InPicture<L>(row, column))
        return 0;
    return GetPaletteColor(icon, GetPixelIndex(icon, row, column));
}

template <class L>
void SetPixelColor(Icon_Record<L>& icon, int row, int column, TColor color)
{
    SetPixelIndex(icon, row, column, NearestPaletteIndex(icon, color));
}

// ---- new icon ---------------------------------------------------------------------------

// Zeroes the palette, then writes the layout's default: black and white; the sixteen
// standard colours; or the 6x6x6 cube in entries 0 to 215 with the rest black.
template <class L>
void SetDefaultPalette(Icon_Record<L>& icon)
{
    std::fill_n(icon.Bytes.begin() + L::PaletteOffset, L::PaletteBytes, std::uint8_t{0});
    TPaletteArray defaults{};
    if constexpr (L::IconColors == 2) {
        BlackWhiteColors(defaults);
    } else if constexpr (L::IconColors == 16) {
        StandardColors16(defaults);
    } else {
        // Red changes slowest here, unlike the picker's cube.
        ColorCube216(defaults, 0, CubeOrder::RedSlowest);
    }
    for (int i = 0; i < L::IconColors; ++i)
        SetPaletteColor(icon, i, defaults[i]);
}

template <class L>
void NewIcon(Icon_Record<L>& icon)
{
    icon.Bytes.fill(0);
    WriteLE(icon, IconField::Reserved, 2, 0);
    WriteLE(icon, IconField::Type, 2, 1);
    WriteLE(icon, IconField::Count, 2, 1);
    WriteLE(icon, IconField::Width, 1, L::IconSize);
    WriteLE(icon, IconField::Height, 1, L::IconSize);
    WriteLE(icon, IconField::Color, 1, L::IconColors < 256 ? L::IconColors : 0);
    WriteLE(icon, IconField::DIBSize, 4, L::DIBSize);
    WriteLE(icon, IconField::DIBOffset, 4, 22);
    WriteLE(icon, IconField::biSize, 4, 40);
    WriteLE(icon, IconField::biWidth, 4, L::IconSize);
    WriteLE(icon, IconField::biHeight, 4, 2 * L::IconSize);
    WriteLE(icon, IconField::biPlanes, 2, 1);
    WriteLE(icon, IconField::biBitCount, 2, L::IconBitsPerPixel);
    WriteLE(icon, IconField::biSizeImage, 4, L::ImageBytes);
    SetDefaultPalette(icon);
}
