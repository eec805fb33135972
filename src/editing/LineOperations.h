#pragma once

#include "editing/PixelState.h"

// The line tools: "H. Line" and "V. Line" paint a whole row or column, "H. Flood" and
// "V. Flood" paint the run of matching pixels through the seed within its row or column.
// `at(k)` names the k-th pixel of the line.

template <class L, class At>
void DrawLine(Icon_Record<L>& icon, PixelState brush, At at)
{
    for (int k = 0; k < L::IconSize; ++k) {
        const auto [r, c] = at(k);
        PaintPixel(icon, r, c, brush);
    }
}

template <class L, class At>
void FloodLine(Icon_Record<L>& icon, int seed, PixelState brush, At at)
{
    const auto [row, column] = at(seed);
    // Outside the picture the run would change nothing; stop before walking towards it.
    if (!InPicture<L>(row, column))
        return;
    const PixelState target = GetPixelState(icon, row, column);
    if (target == brush)
        return;
    const PixelRun run = RunThrough<L>(seed, [&](int k) {
        const auto [r, c] = at(k);
        return GetPixelState(icon, r, c) == target;
    });
    for (int k = run.First; k <= run.Last; ++k) {
        const auto [r, c] = at(k);
        PaintPixel(icon, r, c, brush);
    }
}

// Every pixel of the row takes the brush, also where it holds it already. A row outside
// the picture changes nothing.
template <class L>
void DrawRow(Icon_Record<L>& icon, int row, int index, bool transparent)
{
    DrawLine(icon, MakeBrush<L>(index, transparent), [row](int k) { return PixelAt{row, k}; });
}

template <class L>
void DrawColumn(Icon_Record<L>& icon, int column, int index, bool transparent)
{
    DrawLine(icon, MakeBrush<L>(index, transparent), [column](int k) { return PixelAt{k, column}; });
}

// Matching pixels of the row beyond a non-matching one keep their state.
template <class L>
void FloodRow(Icon_Record<L>& icon, int row, int column, int index, bool transparent)
{
    FloodLine(icon, column, MakeBrush<L>(index, transparent), [row](int k) { return PixelAt{row, k}; });
}

template <class L>
void FloodColumn(Icon_Record<L>& icon, int row, int column, int index, bool transparent)
{
    FloodLine(icon, row, MakeBrush<L>(index, transparent), [column](int k) { return PixelAt{k, column}; });
}
