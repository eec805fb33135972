#pragma once

#include "editing/PixelState.h"

#include <array>
#include <cstddef>

// "Rotate Left/Right/Up/Down": a cyclic shift of the whole picture by one pixel, not a
// quarter turn. Colour and transparency move together and the pixel that leaves one edge
// comes back at the opposite one. The colour moves, not the index: a pixel is written as
// SetPixelColor would write its colour, so a pixel whose entry duplicates an earlier entry's
// colour lands on the earlier entry.

// The entry a pixel of each index lands on when it moves: the first entry of its colour
// (NearestPaletteIndex of the entry's colour). The palette does not change during a rotation,
// so the search runs once per entry rather than once per pixel (for a 64 x 64, 256-colour
// icon, 256 searches instead of 4,096).
template <class L>
std::array<int, L::IconColors> LandingIndices(const Icon_Record<L>& icon)
{
    std::array<int, L::IconColors> landing{};
    for (int i = 0; i < L::IconColors; ++i)
        landing[std::size_t(i)] = NearestPaletteIndex(icon, GetPaletteColor(icon, i));
    return landing;
}

// Each pixel k of a line takes the state of pixel k + 1, and the last takes what the first
// held, its index through `landing`. `at(k)` names the k-th pixel of the line.
template <class L, class At>
void ShiftLineTowardsStart(Icon_Record<L>& icon, const std::array<int, L::IconColors>& landing, At at)
{
    const auto moved = [&](int k) {
        const auto [r, c] = at(k);
        return PixelState{landing[std::size_t(GetPixelIndex(icon, r, c))], GetTransparent(icon, r, c)};
    };
    const auto put = [&](int k, PixelState state) {
        const auto [r, c] = at(k);
        PaintPixel(icon, r, c, state);
    };
    const PixelState first = moved(0);
    for (int k = 0; k < L::IconSize - 1; ++k)
        put(k, moved(k + 1));
    put(L::IconSize - 1, first);
}

template <class L>
void RotateLeft(Icon_Record<L>& icon)
{
    const auto landing = LandingIndices(icon);
    for (int r = 0; r < L::IconSize; ++r)
        ShiftLineTowardsStart(icon, landing, [r](int k) { return PixelAt{r, k}; });
}

template <class L>
void RotateRight(Icon_Record<L>& icon)
{
    const auto landing = LandingIndices(icon);
    for (int r = 0; r < L::IconSize; ++r)
        ShiftLineTowardsStart(icon, landing, [r](int k) { return PixelAt{r, L::IconSize - 1 - k}; });
}

template <class L>
void RotateUp(Icon_Record<L>& icon)
{
    const auto landing = LandingIndices(icon);
    for (int c = 0; c < L::IconSize; ++c)
        ShiftLineTowardsStart(icon, landing, [c](int k) { return PixelAt{k, c}; });
}

template <class L>
void RotateDown(Icon_Record<L>& icon)
{
    const auto landing = LandingIndices(icon);
    for (int c = 0; c < L::IconSize; ++c)
        ShiftLineTowardsStart(icon, landing, [c](int k) { return PixelAt{L::IconSize - 1 - k, c}; });
}
