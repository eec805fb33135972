#pragma once

#include "common/Palettes.h"
#include "icon/IconRecord.h"

#include <algorithm>

// The palette the colour picker holds for an opened icon, and so the one its exports are
// written with: the icon's IconColors entries, every other entry black.
template <class L>
TPaletteArray PaletteOfIcon(const Icon_Record<L>& icon)
{
    TPaletteArray palette{};
    for (int i = 0; i <= std::min(255, L::IconColors - 1); ++i)
        palette[i] = GetPaletteColor(icon, i);
    return palette;
}
