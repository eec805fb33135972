#pragma once

#include "common/Colors.h"
#include "icon/IconRecord.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The enlarged image of the icon: one square cell of cellSize x cellSize screen pixels per
// icon pixel. The main window shows it, copies it, exports it and prints it; the companion
// tool exports it. All of them draw it with the functions below, so every copy of the image
// is the same to the pixel.
//
// One drawing serves three kinds of pixel: 24-bit bitmaps (blue, green, red), 32-bit ones
// (0xFFRRGGBB, which the screen takes without conversion) and planes of palette indices,
// which the exports encode directly. The cells are drawn the same way on each; only what
// is written for a colour differs.

// The edge of the enlarged image: the cells, plus one pixel for the last grid line.
template <class L>
constexpr int GridSizeFor(int cellSize, bool showGrid)
{
    return std::max(cellSize, 0) * L::IconSize + (showGrid ? 1 : 0);
}

// Rows of pixels of one kind: ColorTriple (24 bits), std::uint32_t (32 bits) or
// std::uint8_t (a palette index).
template <class P>
struct PixelPlane
{
    std::uint8_t* Bits = nullptr;
    qsizetype BytesPerLine = 0;
    int Width = 0;
    int Height = 0;

    std::uint8_t* Row(int y) const { return Bits + qsizetype(y) * BytesPerLine; }
};

namespace GridDetail {

// Writes value to the pixels left..right (both included) of a row.
inline void FillRow(std::uint8_t* row, int left, int right, const ColorTriple& value)
{
    std::uint8_t* pixel = row + 3 * qsizetype(left);
    for (int x = left; x <= right; ++x, pixel += 3)
        WriteTriple(pixel, value);
}
inline void FillRow(std::uint8_t* row, int left, int right, std::uint32_t value)
{
    std::uint32_t* pixel = reinterpret_cast<std::uint32_t*>(row) + left;
    std::fill(pixel, pixel + (right - left + 1), value);
}
inline void FillRow(std::uint8_t* row, int left, int right, std::uint8_t value)
{
    std::memset(row + left, value, std::size_t(right - left + 1));
}

inline std::uint32_t ToPixel32(TColor c)
{
    return 0xFF000000u | (std::uint32_t(RedOf(c)) << 16) | (std::uint32_t(GreenOf(c)) << 8) | std::uint32_t(BlueOf(c));
}

// What a bitmap's pixels are for a colour: its 24-bit or 32-bit value.
template <class L, class P>
struct BitmapShades
{
    const Icon_Record<L>& Icon;
    static P Of(TColor c)
    {
        if constexpr (std::is_same_v<P, ColorTriple>)
            return ColorToTriple(c);
        else
            return ToPixel32(c);
    }
    P Cell(int row, int column) const { return Of(GetPixelColor(Icon, row, column)); }
    P Black() const { return Of(StandardColor::Black); }
    P White() const { return Of(StandardColor::White); }
};

} // namespace GridDetail

namespace GridDetail {

// One pixel row of a square of columns a..a2 outlined one pixel wide: its top or bottom line
// (edgeRow), or a row between them with the outline's two pixels and the fill between.
// Columns left of 0 or right of `right` are left out.
template <class P>
void PaintSquareRow(std::uint8_t* line, int a, int a2, int right, bool edgeRow, P fill, P outline)
{
    const int left = std::max(a, 0);
    right = std::min(a2, right);
    if (left > right)
        return;
    if (edgeRow) {
        FillRow(line, left, right, outline);
        return;
    }
    if (a >= left)
        FillRow(line, a, a, outline);
    const int fillLeft = std::max(a + 1, left), fillRight = std::min(a2 - 1, right);
    if (fillLeft <= fillRight)
        FillRow(line, fillLeft, fillRight, fill);
    if (a2 <= right && a2 != a)
        FillRow(line, a2, a2, outline);
}

// The rows k (0 to c) of a cell of size c that its transparent marker spans: the marker is a
// square of 2m + 1 pixels around the cell's middle, within the cell's square.
struct MarkerRows
{
    int First, Last;
};
inline MarkerRows MarkerRowsOf(int c)
{
    const int m = std::max(1, (c + 1) / 6), middle = (c + 1) / 2;
    return {middle - m, middle + m};
}

// Pixel row k (0 to c) of the cell whose square starts at column x0, cut at column `right`
// (see DrawCellOn): the cell's square, then for a transparent pixel the marker over it. The
// marker's columns are its rows shifted to the cell's left edge.
template <class P>
void PaintCellRow(std::uint8_t* line, int x0, int right, int c, int k, bool showGrid, P color, bool transparent,
                  P black, P white)
{
    const P base = transparent ? white : color;
    PaintSquareRow(line, x0, x0 + c, right, k == 0 || k == c, base, showGrid ? black : base);
    const MarkerRows marker = MarkerRowsOf(c);
    if (transparent && k >= marker.First && k <= marker.Last)
        PaintSquareRow(line, x0 + marker.First, x0 + marker.Last, right, k == marker.First || k == marker.Last, color,
                       black);
}

// What pixel row k (0 to c) of a row of cells of size c holds, in every cell: the cells' top
// or bottom line or a row between, and the marker's top or bottom line, a row between those,
// or no marker (PaintCellRow). Rows of one kind are the same pixels whatever the cells' colours.
inline int CellRowKind(int k, int c)
{
    const int line = k == 0 || k == c ? 1 : 0;
    const MarkerRows m = MarkerRowsOf(c);
    const int marker = k == m.First || k == m.Last ? 1 : (k > m.First && k < m.Last ? 2 : 0);
    return line + 2 * marker;
}

// The last column a cell writes: its square without the right column, which the next cell
// keeps; the last column's cell keeps it, up to the image's edge.
template <class L>
int CellRight(int column, int c, int width)
{
    return column < L::IconSize - 1 ? std::min(column * c + c, width) - 1 : width - 1;
}

// One past the last pixel row a cell of the given icon row writes, by the same rule.
template <class L>
int CellRowsEnd(int row, int c, int height)
{
    return std::min(row < L::IconSize - 1 ? row * c + c : row * c + c + 1, height);
}

} // namespace GridDetail

// Paints the cell of one icon pixel. The cell's square is cellSize + 1 pixels on a side and
// shares its right and bottom lines with the next cells: with the grid these are the black
// grid lines; without it the next cell covers them. An opaque pixel is its colour; a
// transparent one is white with a small square of its colour, outlined in black, in the
// middle. Shades gives the plane's pixel for the icon pixel's colour (Cell), black and white.
//
// Each cell writes only the pixels it keeps in the whole image: its square without the right
// column and the bottom row, which the last column and the last row keep (cut at the image's
// edge), and a small cell's marker only where it lies within them. A cell painted alone (the
// pen, a refresh of the cells that changed) therefore leaves exactly the whole image's pixels,
// and the cells of the whole image may be painted in any order.
template <class L, class P, class Shades>
void DrawCellOn(const PixelPlane<P>& plane, const Icon_Record<L>& icon, int cellSize, bool showGrid, int row,
                int column, const Shades& shades)
{
    const int c = std::max(cellSize, 0);
    const int y0 = row * c, end = GridDetail::CellRowsEnd<L>(row, c, plane.Height);
    const int right = GridDetail::CellRight<L>(column, c, plane.Width);
    const P color = shades.Cell(row, column);
    const bool transparent = GetTransparent(icon, row, column);
    for (int y = y0; y < end; ++y)
        GridDetail::PaintCellRow(plane.Row(y), column * c, right, c, y - y0, showGrid, color, transparent,
                                 shades.Black(), shades.White());
}

// Every cell, a row of cells at a time: within a row of cells only the first pixel row of each
// kind (CellRowKind) is painted cell by cell; the others are copies of it. A row of cells whose
// pixels (colour and transparency) repeat the row above copies that row's pixel rows as well,
// so a plain background, and a new icon, is painted once.
template <class L, class P, class Shades>
void DrawEnlargedOn(const PixelPlane<P>& plane, const Icon_Record<L>& icon, int cellSize, bool showGrid,
                    const Shades& shades)
{
    static_assert(sizeof(P) == 1 || sizeof(P) == 3 || sizeof(P) == 4, "a pixel is its bytes, without padding");
    const int c = std::max(cellSize, 0);
    const P black = shades.Black(), white = shades.White();
    std::array<P, L::IconSize> colors, colorsAbove;
    std::array<bool, L::IconSize> transparent, transparentAbove;
    // The pixel row last painted of each kind; it stays valid while the rows of cells repeat.
    std::array<int, 6> paintedAt;
    for (int row = 0; row < L::IconSize; ++row) {
        for (int column = 0; column < L::IconSize; ++column) {
            colors[column] = shades.Cell(row, column);
            transparent[column] = GetTransparent(icon, row, column);
        }
        const bool repeatsAbove = row > 0 && transparent == transparentAbove &&
                                  std::memcmp(colors.data(), colorsAbove.data(), sizeof colors) == 0;
        if (!repeatsAbove)
            paintedAt.fill(-1);
        colorsAbove = colors;
        transparentAbove = transparent;
        const int y0 = row * c, end = GridDetail::CellRowsEnd<L>(row, c, plane.Height);
        for (int y = y0; y < end; ++y) {
            int& source = paintedAt[std::size_t(GridDetail::CellRowKind(y - y0, c))];
            if (source >= 0) {
                std::memcpy(plane.Row(y), plane.Row(source), std::size_t(plane.Width) * sizeof(P));
                continue;
            }
            std::uint8_t* line = plane.Row(y);
            for (int column = 0; column < L::IconSize; ++column)
                GridDetail::PaintCellRow(line, column * c, GridDetail::CellRight<L>(column, c, plane.Width), c, y - y0,
                                         showGrid, colors[column], transparent[column], black, white);
            source = y;
        }
    }
}

// The enlarged image in its colours on a plane of 24 bits (ColorTriple) or 32 bits.
template <class L, class P>
void DrawEnlargedColorsOn(const PixelPlane<P>& plane, const Icon_Record<L>& icon, int cellSize, bool showGrid)
{
    DrawEnlargedOn(plane, icon, cellSize, showGrid, GridDetail::BitmapShades<L, P>{icon});
}

// The bitmap's pixels as a plane; it is 24 bits (Format_BGR888) or 32 bits (Format_RGB32).
template <class P>
PixelPlane<P> PlaneOf(QImage& bitmap)
{
    return {bitmap.bits(), bitmap.bytesPerLine(), bitmap.width(), bitmap.height()};
}

// The bitmap's colours for DrawCellOn: 24 or 32 bits by its format.
template <class L, class Draw>
void WithBitmapPlane(QImage& bitmap, const Icon_Record<L>& icon, Draw draw)
{
    if (bitmap.format() == QImage::Format_RGB32)
        draw(PlaneOf<std::uint32_t>(bitmap), GridDetail::BitmapShades<L, std::uint32_t>{icon});
    else
        draw(PlaneOf<ColorTriple>(bitmap), GridDetail::BitmapShades<L, ColorTriple>{icon});
}

// Paints the cell of one icon pixel on the enlarged image (24 or 32 bits).
template <class L>
void DrawCell(QImage& bitmap, const Icon_Record<L>& icon, int cellSize, bool showGrid, int row, int column)
{
    WithBitmapPlane(bitmap, icon, [&](const auto& plane, const auto& shades) {
        DrawCellOn(plane, icon, cellSize, showGrid, row, column, shades);
    });
}

// Makes the bitmap the enlarged image of the whole icon: GridSizeFor x GridSizeFor pixels,
// in the given format (24 bits, or 32 for the screen), every cell painted row by row, each
// row from left to right.
template <class L>
void DrawEnlargedImage(QImage& bitmap, const Icon_Record<L>& icon, int cellSize, bool showGrid,
                       QImage::Format format = QImage::Format_BGR888)
{
    const int edge = GridSizeFor<L>(cellSize, showGrid);
    if (bitmap.width() != edge || bitmap.height() != edge || bitmap.format() != format) {
        bitmap = QImage(edge, edge, format);
        bitmap.fill(Qt::black); // every pixel is painted below; this only keeps new memory defined
    }
    WithBitmapPlane(bitmap, icon, [&](const auto& plane, const auto& shades) {
        DrawEnlargedOn(plane, icon, cellSize, showGrid, shades);
    });
}
