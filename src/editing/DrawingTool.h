#pragma once

#include "editing/PixelOperations.h"

// The six tools of the editor's tool panel.
enum class DrawingTool
{
    Draw,   // "Draw": the pen
    Flood,  // "Flood": the 4-connected region
    HLine,  // "H. Line": the whole row
    VLine,  // "V. Line": the whole column
    HFlood, // "H. Flood": the matching run through the pixel in its row
    VFlood, // "V. Flood": the matching run through the pixel in its column
};

// What one press of the tool at (row, column) does to the icon, with the brush of palette
// index `index` and transparency `transparent`. The pen writes the one pixel; a stroke is
// the press followed by a pen write at each position the pointer moves to.
template <class L>
void ApplyTool(Icon_Record<L>& icon, DrawingTool tool, int row, int column, int index, bool transparent)
{
    switch (tool) {
    case DrawingTool::Draw:
        DrawPixel(icon, row, column, index, transparent);
        return;
    case DrawingTool::Flood:
        FloodFill(icon, row, column, index, transparent);
        return;
    case DrawingTool::HLine:
        DrawRow(icon, row, index, transparent);
        return;
    case DrawingTool::VLine:
        DrawColumn(icon, column, index, transparent);
        return;
    case DrawingTool::HFlood:
        FloodRow(icon, row, column, index, transparent);
        return;
    case DrawingTool::VFlood:
        FloodColumn(icon, row, column, index, transparent);
        return;
    }
}
