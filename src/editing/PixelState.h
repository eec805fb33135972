#pragma once

#include "icon/IconRecord.h"

#include <utility>

// What the fill operations compare and the brush operations write: a pixel's palette index
// together with its transparency bit. Two states match only when both parts are equal; a
// transparent and an opaque pixel of the same index differ, and so do two indices whose
// palette entries hold the same colour.
struct PixelState
{
    int Index = 0;
    bool Transparent = false;

    friend bool operator==(const PixelState&, const PixelState&) = default;
};

// Outside the picture this is (-1, false), which no pixel inside it can hold.
template <class L>
PixelState GetPixelState(const Icon_Record<L>& icon, int row, int column)
{
    return {GetPixelIndex(icon, row, column), GetTransparent(icon, row, column)};
}

// The brush as the image will hold it. The image keeps only the low bits of an index, so
// comparing with the unreduced index could take a pixel for changed that is not, and a fill
// would then never run out of matching pixels.
template <class L>
PixelState MakeBrush(int index, bool transparent)
{
    return {index & (L::IconColors - 1), transparent};
}

// The index first, then the transparency; the transparency never alters the index.
template <class L>
void PaintPixel(Icon_Record<L>& icon, int row, int column, PixelState brush)
{
    SetPixelIndex(icon, row, column, brush.Index);
    SetTransparent(icon, row, column, brush.Transparent);
}

// A picture position (row, column).
using PixelAt = std::pair<int, int>;

// The run of pixels through `seed` on one line of the picture (positions 0 to
// IconSize - 1) in which matches(position) holds for every pixel: it grows towards 0 and
// towards IconSize - 1 while the next pixel matches. The seed itself is not tested.
struct PixelRun
{
    int First = 0;
    int Last = 0;
};

template <class L, class Matches>
PixelRun RunThrough(int seed, Matches matches)
{
    PixelRun run{seed, seed};
    while (run.First > 0 && matches(run.First - 1))
        --run.First;
    while (run.Last < L::IconSize - 1 && matches(run.Last + 1))
        ++run.Last;
    return run;
}
