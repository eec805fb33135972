#pragma once

#include "editing/PixelState.h"

#include <cstdlib>

// The cells of the straight line from one cell of a grid to another, both ends included, in
// order from `from` to `to` (Bresenham's line). Each step moves one cell along the longer
// axis and, when the line has crossed the middle between two cells, one along the shorter,
// so consecutive cells touch at a side or a corner and the line has no gaps. Where the line
// passes exactly between two cells it takes the one further from `from`. The cells need not
// lie in any picture; the caller decides what a cell outside means. The error term is kept
// in 64 bits, so no pair of `int` cells overflows it.
//
// The pen joins the positions a fast pointer reports with this line.
template <class Visit>
void ForEachCellOnLine(PixelAt from, PixelAt to, Visit&& visit)
{
    const long long rowSpan = std::llabs(static_cast<long long>(to.first) - from.first);
    const long long columnSpan = std::llabs(static_cast<long long>(to.second) - from.second);
    const int rowStep = to.first < from.first ? -1 : 1;
    const int columnStep = to.second < from.second ? -1 : 1;
    const bool rowsLonger = rowSpan >= columnSpan;
    const long long steps = rowsLonger ? rowSpan : columnSpan;
    const long long shortSpan = rowsLonger ? columnSpan : rowSpan;

    int row = from.first;
    int column = from.second;
    visit(row, column);
    // Before step t the shorter axis has advanced Round(t * shortSpan / steps) cells, halves
    // rounded up; the error is 2 * steps times how far the line is past the next middle.
    long long error = 2 * shortSpan - steps;
    for (long long t = 1; t <= steps; ++t) {
        const bool alsoShort = error >= 0;
        if (alsoShort)
            error -= 2 * steps;
        error += 2 * shortSpan;
        if (rowsLonger || alsoShort)
            row += rowStep;
        if (!rowsLonger || alsoShort)
            column += columnStep;
        visit(row, column);
    }
}
