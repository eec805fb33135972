#pragma once

#include "icon/IconRecord.h"

// The operations that the drawing tools and the Actions menu perform on the icon image.
// They work only through the accessors of the icon image: no screen, history or status
// bar. Callers take the undo snapshot before and repaint after.

// Every pixel takes NearestPaletteIndex(color) and the given transparency.
template <class L>
void ClearIcon(Icon_Record<L>& icon, TColor color, bool transparent)
{
    for (int row = 0; row < L::IconSize; ++row)
        for (int column = 0; column < L::IconSize; ++column) {
            SetPixelColor(icon, row, column, color);
            SetTransparent(icon, row, column, transparent);
        }
}
