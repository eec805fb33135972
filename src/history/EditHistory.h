#pragma once

#include "history/IconSingleStack.h"

// How the main window moves snapshots between its undo and redo histories. Undo and redo
// only move whole images; the callers repaint and update the status bar afterwards.

// Before any change of the image: save it for "Undo" and forget what "Redo" held.
template <class L>
void SaveBeforeChange(TIconSingleStack<L>& undo, TIconSingleStack<L>& redo, const Icon_Record<L>& icon)
{
    undo.Push(icon);
    redo.Clear();
}

// Moves one step from one history to the other: the current image is saved on `to` and
// the last image of `from` becomes current. With `from` empty nothing happens (the menu
// item is disabled then), so a stray call never swaps the image for a blank one.
template <class L>
bool StepHistory(TIconSingleStack<L>& from, TIconSingleStack<L>& to, Icon_Record<L>& icon)
{
    if (from.Count() <= 0)
        return false;
    to.Push(icon);
    from.Pop(icon);
    return true;
}

// "Undo" and "Redo"; true when the image changed hands.
template <class L>
bool UndoChange(TIconSingleStack<L>& undo, TIconSingleStack<L>& redo, Icon_Record<L>& icon)
{
    return StepHistory(undo, redo, icon);
}

template <class L>
bool RedoChange(TIconSingleStack<L>& undo, TIconSingleStack<L>& redo, Icon_Record<L>& icon)
{
    return StepHistory(redo, undo, icon);
}
