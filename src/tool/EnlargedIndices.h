#pragma once

#include "editing/GridRenderer.h"
#include "editing/IconPalette.h"
#include "graphicsio/ExportIndices.h"
#include "graphicsio/IndexImage.h"

#include <cstdint>
#include <optional>
#include <vector>

// Header code that calls no Qt function: the tool's front draws its exports with it too.

// The enlarged image as the palette indices an export in the format stores: each colour it
// is drawn in (the icon's palette, the black of the grid and markers, the white of
// transparent cells) is looked up once, with the writer's own search. Nothing when the
// file's indices would depend on the order of the pixels (see ExportIndicesFor); the caller
// then exports the drawn picture mapped in pixel order, which gives the same file.
template <class L>
std::optional<TIndexImage> DrawEnlargedIndices(const Icon_Record<L>& icon, int cellSize, bool showGrid,
                                               ExportFormat format)
{
    std::vector<TColor> colors;
    for (int i = 0; i < L::IconColors; ++i)
        colors.push_back(GetPaletteColor(icon, i));
    colors.push_back(StandardColor::Black);
    colors.push_back(StandardColor::White);
    const auto indices = ExportIndicesFor(format, PaletteOfIcon(icon), L::IconColors, colors);
    if (!indices)
        return std::nullopt;
    struct Shades
    {
        const Icon_Record<L>& Icon;
        const std::vector<std::uint8_t>& Of;
        std::uint8_t Cell(int row, int column) const { return Of[std::size_t(GetPixelIndex(Icon, row, column))]; }
        std::uint8_t Black() const { return Of[L::IconColors]; }
        std::uint8_t White() const { return Of[L::IconColors + 1]; }
    };
    const int edge = GridSizeFor<L>(cellSize, showGrid);
    TIndexImage image(edge, edge);
    const PixelPlane<std::uint8_t> plane{image.Indices.data(), edge, edge, edge};
    DrawEnlargedOn(plane, icon, cellSize, showGrid, Shades{icon, *indices});
    return image;
}
