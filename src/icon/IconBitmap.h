#pragma once

#include "common/Colors.h"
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
            uchar* pixel = line + 3 * x;
            const TColor shown = TripleToColor(ReadTriple(pixel));
            const TColor mask = GetTransparent(icon, y, x) ? 0xFFFFFFu : 0u;
            WriteTriple(pixel, ColorToTriple(GetPixelColor(icon, y, x) ^ (shown & mask)));
        }
    }
    return bitmap;
}
