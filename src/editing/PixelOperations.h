#pragma once

#include "editing/FloodFill.h"
#include "editing/LineOperations.h"
#include "editing/PixelState.h"
#include "editing/Rotations.h"
#include "icon/IconRecord.h"

// The operations that the drawing tools and the Actions menu perform on the icon image.
// They work only through the accessors of the icon image: no screen, history or status
// bar. Callers take the undo snapshot before and repaint after. The brush operations
// (pen, fills, lines) store an index and a transparency; the colour operations (clear,
// rotations, replace) store the nearest palette entry of a colour.

// The pen. True when the pixel changed; outside the picture, or where the pixel already
// holds the brush, nothing happens.
template <class L>
bool DrawPixel(Icon_Record<L>& icon, int row, int column, int index, bool transparent)
{
    const PixelState brush = MakeBrush<L>(index, transparent);
    if (!InPicture<L>(row, column) || GetPixelState(icon, row, column) == brush)
        return false;
    PaintPixel(icon, row, column, brush);
    return true;
}

// Every pixel takes NearestPaletteIndex(color) and the given transparency. The palette does
// not change meanwhile, so the search runs once (it costs "New" of a 64 x 64, 256-colour icon
// 4096 searches over 256 entries otherwise).
template <class L>
void ClearIcon(Icon_Record<L>& icon, TColor color, bool transparent)
{
    const int index = NearestPaletteIndex(icon, color);
    for (int row = 0; row < L::IconSize; ++row)
        for (int column = 0; column < L::IconSize; ++column) {
            SetPixelIndex(icon, row, column, index);
            SetTransparent(icon, row, column, transparent);
        }
}

// Every pixel whose palette entry holds exactly `color` takes `index`; transparency is
// neither compared nor changed. Returns the number of such pixels, those that held `index`
// already included: the pixels that show the colour afterwards, not those that changed.
template <class L>
int ReplaceIdenticalColors(Icon_Record<L>& icon, TColor color, int index)
{
    int count = 0;
    for (int column = 0; column < L::IconSize; ++column)
        for (int row = 0; row < L::IconSize; ++row)
            if (GetPixelColor(icon, row, column) == color) {
                SetPixelIndex(icon, row, column, index);
                ++count;
            }
    return count;
}
