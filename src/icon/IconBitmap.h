#pragma once

#include "common/Colors.h"
#include "icon/IconRecord.h"

#include <QImage>

#include <cstdint>

// The icon drawn over a background by the AND/XOR rule of the format, into IconSize rows
// of IconSize 24-bit pixels (blue, green, red), row y at bits + y * bytesPerLine: an opaque
// pixel shows its palette colour; a transparent pixel shows the background with the bits
// of its colour inverted, so a transparent black pixel shows the background itself.
template <class L>
void DrawIconPixels(const Icon_Record<L>& icon, TColor background, std::uint8_t* bits, qsizetype bytesPerLine)
{
    for (int y = 0; y < L::IconSize; ++y) {
        std::uint8_t* line = bits + y * bytesPerLine;
        for (int x = 0; x < L::IconSize; ++x) {
            const TColor mask = GetTransparent(icon, y, x) ? 0xFFFFFFu : 0u;
            WriteTriple(line + 3 * x, ColorToTriple(GetPixelColor(icon, y, x) ^ (background & mask)));
        }
    }
}

// The same as an IconSize x IconSize, 24-bit bitmap.
template <class L>
QImage IconToBitmap(const Icon_Record<L>& icon, TColor background)
{
    QImage bitmap(L::IconSize, L::IconSize, QImage::Format_BGR888);
    DrawIconPixels(icon, background, bitmap.bits(), bitmap.bytesPerLine());
    return bitmap;
}
