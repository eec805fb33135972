#pragma once

#include "common/Palettes.h"
#include "editing/PixelOperations.h"

#include <algorithm>

// What "New" leaves in the icon image, given the palette the colour picker was reset to:
// a new icon that takes the picker's palette, cleared opaque to silver (white with two
// colours), which is entry 7 (entry 1) of the default palettes.
template <class L>
TColor NewDocumentBackground()
{
    return L::IconColors == 2 ? StandardColor::White : StandardColor::Silver;
}

template <class L>
void MakeNewDocumentIcon(Icon_Record<L>& icon, const TPaletteArray& pickerPalette)
{
    NewIcon(icon);
    for (int i = 0; i < std::min(255, L::IconColors - 1) + 1; ++i)
        SetPaletteColor(icon, i, pickerPalette[i]);
    ClearIcon(icon, NewDocumentBackground<L>(), false);
}
