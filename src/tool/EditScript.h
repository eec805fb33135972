#pragma once

#include "editing/DrawingTool.h"
#include "platform/Color.h"

#include <QString>
#include <QStringList>

#include <vector>

// The operations of `glyphwright-tool edit`, one word each followed by its arguments, as
// the editor's tools and Actions commands call the pixel operations.

enum class EditKind
{
    Tool,        // one press of a drawing tool: draw, flood, hflood, vflood R C I T; hline R I T; vline C I T
    Clear,       // clear #RRGGBB T
    RotateLeft,
    RotateRight,
    RotateUp,
    RotateDown,
    Replace,     // replace #RRGGBB I   prints its count
};

struct EditOperation
{
    EditKind Kind = EditKind::Tool;
    DrawingTool Tool = DrawingTool::Draw;
    int Row = 0;
    int Column = 0;
    int Index = 0;
    bool Transparent = false;
    TColor Color = 0;
};

struct EditScript
{
    std::vector<EditOperation> Operations;
    // Empty when every operation was well formed; else names the first malformed one.
    QString Error;
};

// Parses the words after the file names. Rows and columns are any decimal integers
// (outside the picture the operations define what happens); an index must lie in 0 to
// iconColors - 1, a transparency must be 0 or 1, a colour #RRGGBB.
EditScript ParseEditScript(const QStringList& words, int iconColors);
