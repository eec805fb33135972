#pragma once

#include "editor/EditorDocument.h"
#include "editor/FileDialogs.h"

#include <QImage>

class TEditorView;

// The menu commands and the document workflow: New, Open, Save As, the exports, the
// clipboard copies, Undo and Redo, the Actions commands and the icon status. They work on
// the document and talk to the window only through TEditorView. Messages go to the shared
// popup; questions and file dialogs run through the modal seam.
class TEditorCommands
{
public:
    TEditorCommands(TEditorView& view, TEditorDocument& document);

    // Asks to save unsaved changes, then resets to a fresh icon. Also run by Open, by
    // closing and at start-up. Stops without a change on Cancel, or when the save it asked
    // for did not happen.
    void New1Click();
    void Open1Click();
    // "Open..." for a file named already (on the command line, or dropped on the window):
    // the same question, then the same reading and reports, without the dialog.
    void OpenFile(const QString& path);
    void SaveAsIcon1Click();
    // Writes the bitmap as BMP or GIF by the chosen name's extension, with the picker's palette.
    void ExportImage(const QImage& bitmap);
    void CopyImage(const QImage& bitmap);
    // The print dialog for the enlarged, gridded image as shown, titled with the file's path
    // (empty for an icon never opened or saved) in the upper centre, at zoom 100.
    void PrintExpandedGriddedImage1Click();

    void Undo1Click();
    void Redo1Click();

    void CleartoCurrentColor1Click();
    void CleartoTransparent1Click();
    void RotateLeft1Click();
    void RotateRight1Click();
    void RotateUp1Click();
    void RotateDown1Click();
    void ReplaceIdenticalColorswithSelected1Click();
    void ShowStatusofCurrentIcon1Click();

    // The close query: runs New1Click and allows the close exactly when nothing is left unsaved.
    bool FormCloseQuery();

    TFileDialogs& Dialogs() { return dialogs_; }

private:
    // What "Open..." does once it has the file's full path and a fresh icon.
    void ReadFile(const QString& path);
    // The Actions commands: snapshot, operation, then the refresh.
    template <class Operation>
    void RunAction(Operation operation, bool marksModified);

    TEditorView& view_;
    TEditorDocument& document_;
    TFileDialogs dialogs_;
};
