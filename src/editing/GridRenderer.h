#pragma once

#include "common/Colors.h"
#include "icon/IconRecord.h"

#include <QImage>

#include <algorithm>

// The enlarged image of the icon: one square cell of cellSize x cellSize screen pixels per
// icon pixel. The main window shows it, copies it, exports it and prints it; the companion
// tool exports it. All of them draw it with the functions below, so every copy of the image
// is the same to the pixel.

// The edge of the enlarged image: the cells, plus one pixel for the last grid line.
template <class L>
constexpr int GridSizeFor(int cellSize, bool showGrid)
{
    return std::max(cellSize, 0) * L::IconSize + (showGrid ? 1 : 0);
}

// Fills the square of columns a..a2 and rows b..b2 (both ends included) and outlines it
// one pixel wide; what lies outside the bitmap is left out.
inline void PaintOutlinedSquare(QImage& bitmap, int a, int b, int a2, int b2, TColor fill, TColor outline)
{
    const int left = std::max(a, 0), right = std::min(a2, bitmap.width() - 1);
    const int top = std::max(b, 0), bottom = std::min(b2, bitmap.height() - 1);
    const ColorTriple fillTriple = ColorToTriple(fill), outlineTriple = ColorToTriple(outline);
    for (int y = top; y <= bottom; ++y) {
        uchar* pixel = bitmap.scanLine(y) + 3 * left;
        const bool edgeRow = y == b || y == b2;
        for (int x = left; x <= right; ++x, pixel += 3)
            WriteTriple(pixel, edgeRow || x == a || x == a2 ? outlineTriple : fillTriple);
    }
}

// Paints the cell of one icon pixel on the enlarged image. The cell's square is
// cellSize + 1 pixels on a side and shares its right and bottom lines with the next cells:
// with the grid these are the black grid lines; without it the next cell painted covers
// them. An opaque pixel is its colour; a transparent one is white with a small square of
// its colour, outlined in black, in the middle.
template <class L>
void DrawCell(QImage& bitmap, const Icon_Record<L>& icon, int cellSize, bool showGrid, int row, int column)
{
    const int c = std::max(cellSize, 0);
    const int x0 = column * c, y0 = row * c;
    const TColor color = GetPixelColor(icon, row, column);
    if (!GetTransparent(icon, row, column)) {
        PaintOutlinedSquare(bitmap, x0, y0, x0 + c, y0 + c, color, showGrid ? StandardColor::Black : color);
        return;
    }
    PaintOutlinedSquare(bitmap, x0, y0, x0 + c, y0 + c, StandardColor::White,
                        showGrid ? StandardColor::Black : StandardColor::White);
    const int m = std::max(1, (c + 1) / 6);
    const int cx = x0 + (c + 1) / 2, cy = y0 + (c + 1) / 2;
    PaintOutlinedSquare(bitmap, cx - m, cy - m, cx + m, cy + m, color, StandardColor::Black);
}

// Makes the bitmap the enlarged image of the whole icon: GridSizeFor x GridSizeFor pixels,
// 24 bits per pixel, every cell painted row by row, each row from left to right.
template <class L>
void DrawEnlargedImage(QImage& bitmap, const Icon_Record<L>& icon, int cellSize, bool showGrid)
{
    const int edge = GridSizeFor<L>(cellSize, showGrid);
    if (bitmap.width() != edge || bitmap.height() != edge || bitmap.format() != QImage::Format_BGR888) {
        bitmap = QImage(edge, edge, QImage::Format_BGR888);
        bitmap.fill(Qt::black); // every pixel is painted below; this only keeps new memory defined
    }
    for (int row = 0; row < L::IconSize; ++row)
        for (int column = 0; column < L::IconSize; ++column)
            DrawCell(bitmap, icon, cellSize, showGrid, row, column);
}
