/*
 * Reproduces each writer's colour table and search so colours can be turned into export indices
 * ahead of drawing, or rejected when the choice would depend on pixel order.
 */
#include "graphicsio/ExportIndices.h"

#include "common/Numbers.h"
#include "graphicsio/BmpEncoder.h"
#include "graphicsio/PaletteSearch.h"

#include <algorithm>

int ExportSearchPalette(ExportFormat format, const TPaletteArray& palette, int colorCount, TPaletteArray& searched)
{
    // Works on a copy so the caller's palette stays unchanged.
    searched = palette;
    if (format != ExportFormat::Bmp)
        return ClampTo(2, 256, colorCount);
    // Same blackening as EncodeIndexImageAsBMP, so the search table matches the written one.
    for (int i = std::max(colorCount, 0); i < 256; ++i)
        searched[i] = 0;
    return BmpTableEntriesFor(colorCount);
}

std::optional<std::vector<std::uint8_t>> ExportIndicesFor(ExportFormat format, const TPaletteArray& palette,
                                                          int colorCount, const std::vector<TColor>& colors)
{
    if (colorCount > 256 || format == ExportFormat::None)
        return std::nullopt;
    TPaletteArray searched;
    const int count = ExportSearchPalette(format, palette, colorCount, searched);
    TPaletteSearch search(searched, count);
    std::vector<std::uint8_t> indices;
    indices.reserve(colors.size());
    for (const TColor color : colors) {
        // A single undecided colour fails the whole list rather than giving a partial one.
        const std::optional<int> index = search.OrderFreeIndexOfColor(color);
        if (!index)
            return std::nullopt;
        indices.push_back(std::uint8_t(*index));
    }
    return indices;
}
