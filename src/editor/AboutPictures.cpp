/*
 * Draws the About box's two pictures in code as pixel art. Each picture is a table of strings with
 * one character per cell, a six-entry colour table and a white QImage of fixed size. PaintCells
 * fills one square per non-'.' character, using the character's digit as the colour index. The
 * grid picture first draws light grey lines on a 7-pixel pitch and then outlines each filled cell.
 * The icon picture fills 5-pixel cells with no outlines.
 */
#include "editor/AboutPictures.h"

#include <QPainter>

#include <array>

namespace {

// Pixel art, one character per cell: '.' is the background, the others index the colours.
void PaintCells(QImage& image, int cell, int originX, int originY, const char* const* rows, int rowCount,
                const std::array<QColor, 6>& colours, bool gridLines)
{
    // A single painter serves every cell, so all rows are drawn in one painting pass on the image.
    QPainter painter(&image);
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; rows[r][c] != '\0'; ++c) {
            const char k = rows[r][c];
            if (k == '.')
                continue;
            // Cell (r, c) starts at the origin plus c and r cells. With cell 7, row 2 and column
            // 3, the rect is (21, 14, 7, 7).
            const QRect cellRect(originX + c * cell, originY + r * cell, cell, cell);
            // The digit is turned into an index by subtracting '0', so '3' picks colours[3].
            painter.fillRect(cellRect, colours[k - '0']);
            if (gridLines) {
                painter.setPen(QColor(64, 64, 64));
                // With a 1-pixel pen, drawRect covers one pixel beyond the given size, so
                // shrinking the rect by one keeps the outline inside the 7 x 7 cell instead of
                // over the next one.
                painter.drawRect(cellRect.adjusted(0, 0, -1, -1));
            }
        }
}

} // namespace

QImage AboutGridPicture()
{
    // An enlarged glyph on a grid, the editor's own view of an icon.
    static const char* const rows[] = {
        "..000000..",
        ".01111110.",
        "0112222110",
        "0121111210",
        "0121333210",
        "0121113210",
        ".01222210.",
        "..000000..",
    };
    const std::array<QColor, 6> colours = {QColor(0, 0, 128), QColor(0, 128, 128), QColor(255, 255, 0),
                                           QColor(255, 0, 0), QColor(), QColor()};
    // Eight rows of 7-pixel cells take 56 pixels, so the grid and the cells cover rows 0 to 56 of
    // the 59-pixel height.
    QImage image(70, 59, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        QPainter grid(&image);
        grid.setPen(QColor(192, 192, 192));
        // Eleven vertical lines at x = 0, 7, ..., 70 bound the ten columns, and nine horizontal
        // lines at y = 0 to 56 bound the eight rows.
        for (int x = 0; x <= 70; x += 7)
            grid.drawLine(x, 0, x, 56);
        for (int y = 0; y <= 56; y += 7)
            grid.drawLine(0, y, 69, y);
    }
    PaintCells(image, 7, 0, 0, rows, 8, colours, true);
    return image;
}

QImage AboutIconPicture()
{
    // A pencil writing a pixel, on white: the About box shows white as transparent.
    static const char* const rows[] = {
        "..........00..",
        ".........0330.",
        "........03330.",
        ".......02230..",
        "......02220...",
        ".....02220....",
        "....02220.....",
        "...02220......",
        "..02220.......",
        "..0120........",
        ".0110.........",
        ".000..........",
        "..............",
        "44.44.44.44...",
    };
    const std::array<QColor, 6> colours = {QColor(0, 0, 0), QColor(128, 64, 0), QColor(255, 192, 0),
                                           QColor(255, 0, 128), QColor(0, 128, 255), QColor()};
    QImage image(70, 70, QImage::Format_RGB888);
    image.fill(Qt::white);
    // Fourteen 5-pixel cells span the full 70 pixels in both directions.
    PaintCells(image, 5, 0, 0, rows, 14, colours, false);
    return image;
}
