#pragma once

#include "icon/IconRecord.h"

#include <QImage>

// The icon drawn over a background by the AND/XOR rule of the format, as an IconSize x
// IconSize, 24-bit bitmap: an opaque pixel shows its palette colour; a transparent pixel
// shows the background with the bits of its colour inverted, so a transparent black pixel
// shows the background itself.
template <class L>
QImage IconToBitmap(const Icon_Record<L>& icon, TColor background)
{
    QImage bitmap(L::IconSize, L::IconSize, QImage::Format_BGR888);
    bitmap.fill(ToQColor(background));
    for (int y = 0; y < L::IconSize; ++y) {
        uchar* line = bitmap.scanLine(y);
        for (int x = 0; x < L::IconSize; ++x) {
            uchar* pixel = line + 3 * x; // blue, green, red
            const TColor shown = MakeColor(pixel[2], pixel[1], pixel[0]);
            const TColor mask = GetTransparent(icon, y, x) ? 0xFFFFFFu : 0u;
            const TColor result = GetPixelColor(icon, y, x) ^ (shown & mask);
            pixel[0] = static_cast<uchar>(BlueOf(result));
            pixel[1] = static_cast<uchar>(GreenOf(result));
            pixel[2] = static_cast<uchar>(RedOf(result));
        }
    }
    return bitmap;
}
