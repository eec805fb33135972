#pragma once

#include "editing/DrawingTool.h"
#include "editor/ProgramLayout.h"
#include "history/EditHistory.h"
#include "icon/IconRecord.h"

#include <QString>

// The document of one editor window: the icon image being edited, its two histories, whether
// it has unsaved changes and the file it belongs to, and what the next press draws with. The
// window's status panels show this state; nothing reads it back from them.
struct TEditorDocument
{
    using Layout = ProgramLayout;

    TIconSingleStack<Layout> UndoStack;
    TIconSingleStack<Layout> RedoStack;
    Icon_Record<Layout> Icon{};

    // Unsaved changes ("MODIFIED"): set by a pen write and by the Actions that mark the icon,
    // recomputed from the undo depth by every full refresh, cleared by "New" and a save.
    bool Modified = false;
    // The file the icon was opened from or last saved to; empty for a new icon.
    QString FilePath;

    // The drawing tool and the transparency of the brush; its palette index is the picker's
    // left selection.
    DrawingTool Tool = DrawingTool::Draw;
    bool Transparent = false;

    // Before every change: one snapshot to return to, and the redo history forgotten.
    void SaveBeforeChange() { ::SaveBeforeChange(UndoStack, RedoStack, Icon); }
    bool Undo() { return UndoChange(UndoStack, RedoStack, Icon); }
    bool Redo() { return RedoChange(UndoStack, RedoStack, Icon); }
    void ClearHistories()
    {
        UndoStack.Clear();
        RedoStack.Clear();
    }
};
