#pragma once

#include "editing/PixelState.h"

#include <vector>

// The region fill of the "Flood" tool: the 4-connected region of pixels whose state
// matches the seed's takes the brush; diagonal neighbours are not connected.

// Fills the span of matching pixels through (row, column) in its row, then every span
// that touches it from the row above, left to right, then from the row below. This is
// a scan-line step that calls itself per cell; here an explicit work list replaces the
// calls, so a 64x64 region never needs a deep call stack. Seeds are taken from the list
// in exactly the order the calls would be made and are tested when taken, as a call
// tests on entry, so the pixels are written in the same order too.
template <class L>
void FloodFillSpan(Icon_Record<L>& icon, int row, int column, PixelState target, PixelState brush)
{
    brush = MakeBrush<L>(brush.Index, brush.Transparent);
    // A filled pixel must stop matching, or the fill would never end.
    if (target == brush || !InPicture<L>(row, column))
        return;
    constexpr int N = L::IconSize;
    // Every pixel is filled at most once and queues at most two seeds, so the list never
    // holds more than this; reserving it up front means no allocation can fail mid-fill.
    std::vector<PixelAt> pending;
    pending.reserve(1 + 2 * N * N);
    pending.push_back({row, column});
    while (!pending.empty()) {
        const auto [r, c] = pending.back();
        pending.pop_back();
        if (GetPixelState(icon, r, c) != target)
            continue;
        const PixelRun run = RunThrough<L>(c, [&](int k) { return GetPixelState(icon, r, k) == target; });
        for (int k = run.First; k <= run.Last; ++k)
            PaintPixel(icon, r, k, brush);
        // Last in, first out: the row below is queued first so that the row above is
        // taken first, each from left to right.
        if (r < N - 1)
            for (int k = run.Last; k >= run.First; --k)
                pending.push_back({r + 1, k});
        if (r > 0)
            for (int k = run.Last; k >= run.First; --k)
                pending.push_back({r - 1, k});
    }
}

// Does nothing when the seed already holds the brush, or lies outside the picture.
template <class L>
void FloodFill(Icon_Record<L>& icon, int row, int column, int index, bool transparent)
{
    const PixelState target = GetPixelState(icon, row, column);
    const PixelState brush = MakeBrush<L>(index, transparent);
    if (target == brush)
        return;
    FloodFillSpan(icon, row, column, target, brush);
}
