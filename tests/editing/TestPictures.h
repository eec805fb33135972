#pragma once

// Pictures for the tests and benchmarks of the editing operations.

#include "editing/PixelState.h"
#include "icon/IconRecord.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace testpictures {

// Draws text rows into the top-left corner: a hexadecimal digit is an opaque pixel of
// that index, a letter from 'G' on a transparent pixel of index (letter - 'G'); '.' keeps
// the pixel as it is.
template <class L>
void Paint(Icon_Record<L>& icon, const std::vector<std::string>& rows, int top = 0, int left = 0)
{
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            if (ch == '.')
                continue;
            if (ch >= 'G' && ch <= 'Z')
                PaintPixel(icon, top + r, left + c, PixelState{ch - 'G', true});
            else
                PaintPixel(icon, top + r, left + c, PixelState{std::stoi(std::string(1, ch), nullptr, 16), false});
        }
}

// The same notation read back from the picture (indices up to 15).
template <class L>
std::vector<std::string> Read(const Icon_Record<L>& icon, int rows, int columns, int top = 0, int left = 0)
{
    std::vector<std::string> text(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const PixelState s = GetPixelState(icon, top + r, left + c);
            text[r] += s.Transparent ? char('G' + s.Index) : "0123456789ABCDEF"[s.Index & 15];
        }
    return text;
}

// A new icon whose palette entries are all different colours.
template <class L>
Icon_Record<L> DistinctPaletteIcon(std::mt19937& random)
{
    Icon_Record<L> icon;
    NewIcon(icon);
    std::vector<TColor> used;
    for (int i = 0; i < L::IconColors; ++i) {
        TColor color;
        do
            color = random() & 0xFFFFFF;
        while (std::find(used.begin(), used.end(), color) != used.end());
        used.push_back(color);
        SetPaletteColor(icon, i, color);
    }
    return icon;
}

// A picture over a palette of distinct colours whose rasters, fill bytes included, are
// random bytes.
template <class L>
Icon_Record<L> RandomPicture(std::mt19937& random)
{
    Icon_Record<L> icon = DistinctPaletteIcon<L>(random);
    for (int i = L::XorOffset; i < L::IconFileSize; ++i)
        icon.Bytes[i] = std::uint8_t(random());
    return icon;
}

// Every pixel takes one of `states` (index, transparency) at random.
template <class L>
void Scatter(Icon_Record<L>& icon, std::mt19937& random, const std::vector<PixelState>& states)
{
    std::uniform_int_distribution<std::size_t> pick(0, states.size() - 1);
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c)
            PaintPixel(icon, r, c, states[pick(random)]);
}

// A one-pixel-wide path that winds inwards from the top-left corner, with a one-pixel wall
// between its turns: the longest thin region a flood fill can meet. Path pixels take
// `path`, the walls `wall`. Returns the number of path pixels.
template <class L>
int PaintSpiral(Icon_Record<L>& icon, PixelState path, PixelState wall)
{
    constexpr int N = L::IconSize;
    std::vector<bool> on(N * N, false);
    auto isPath = [&](int r, int c) { return r >= 0 && r < N && c >= 0 && c < N && on[r * N + c]; };
    auto inside = [&](int r, int c) { return r >= 0 && r < N && c >= 0 && c < N; };
    const int dr[4] = {0, 1, 0, -1}, dc[4] = {1, 0, -1, 0};
    int r = 0, c = 0, d = 0, length = 1, failedTurns = 0;
    on[0] = true;
    while (failedTurns < 2) {
        const int nr = r + dr[d], nc = c + dc[d];
        // Step on while the pixel ahead is free and the one after it is not path, so that
        // a wall always stays between two turns.
        if (inside(nr, nc) && !isPath(nr, nc) && !isPath(nr + dr[d], nc + dc[d])) {
            r = nr, c = nc;
            on[r * N + c] = true;
            ++length;
            failedTurns = 0;
        } else {
            d = (d + 1) % 4;
            ++failedTurns;
        }
    }
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            PaintPixel(icon, y, x, on[y * N + x] ? path : wall);
    return length;
}

} // namespace testpictures
