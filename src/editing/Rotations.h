#pragma once

#include "editing/PixelState.h"

// "Rotate Left/Right/Up/Down": a cyclic shift of the whole picture by one pixel, not a
// quarter turn. Colour and transparency move together and the pixel that leaves one edge
// comes back at the opposite one. The colour moves, not the index: a pixel is written with
// SetPixelColor, so a pixel whose entry duplicates an earlier entry's colour lands on the
// earlier entry.

// Each pixel k of a line takes the state of pixel k + 1, and the last takes what the first
// held. `at(k)` names the k-th pixel of the line.
template <class L, class At>
void ShiftLineTowardsStart(Icon_Record<L>& icon, At at)
{
    const auto [firstRow, firstColumn] = at(0);
    const TColor keptColor = GetPixelColor(icon, firstRow, firstColumn);
    const bool keptTransparent = GetTransparent(icon, firstRow, firstColumn);
    for (int k = 0; k < L::IconSize - 1; ++k) {
        const auto [r, c] = at(k);
        const auto [nextRow, nextColumn] = at(k + 1);
        SetPixelColor(icon, r, c, GetPixelColor(icon, nextRow, nextColumn));
        SetTransparent(icon, r, c, GetTransparent(icon, nextRow, nextColumn));
    }
    const auto [lastRow, lastColumn] = at(L::IconSize - 1);
    SetPixelColor(icon, lastRow, lastColumn, keptColor);
    SetTransparent(icon, lastRow, lastColumn, keptTransparent);
}

template <class L>
void RotateLeft(Icon_Record<L>& icon)
{
    for (int r = 0; r < L::IconSize; ++r)
        ShiftLineTowardsStart(icon, [r](int k) { return PixelAt{r, k}; });
}

template <class L>
void RotateRight(Icon_Record<L>& icon)
{
    for (int r = 0; r < L::IconSize; ++r)
        ShiftLineTowardsStart(icon, [r](int k) { return PixelAt{r, L::IconSize - 1 - k}; });
}

template <class L>
void RotateUp(Icon_Record<L>& icon)
{
    for (int c = 0; c < L::IconSize; ++c)
        ShiftLineTowardsStart(icon, [c](int k) { return PixelAt{k, c}; });
}

template <class L>
void RotateDown(Icon_Record<L>& icon)
{
    for (int c = 0; c < L::IconSize; ++c)
        ShiftLineTowardsStart(icon, [c](int k) { return PixelAt{L::IconSize - 1 - k, c}; });
}
