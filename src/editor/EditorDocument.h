#pragma once

#include "editor/ProgramLayout.h"
#include "history/EditHistory.h"
#include "icon/IconRecord.h"

// The document of one editor window: the icon image being edited and its two histories.
// Whether it has unsaved changes and which file it came from are shown by the window's
// status panels; TEditorView reads and writes them.
struct TEditorDocument
{
    using Layout = ProgramLayout;

    TIconSingleStack<Layout> UndoStack;
    TIconSingleStack<Layout> RedoStack;
    Icon_Record<Layout> Icon{};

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
