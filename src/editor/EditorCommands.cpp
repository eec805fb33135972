/*
 * Carries out the editor's menu commands on a TEditorDocument and reaches the window only through
 * the TEditorView interface. New1Click is the gate for every workflow that would discard the icon.
 * Open, OpenFile and the close query call it first and treat a document that is still Modified
 * afterwards as a cancellation. Editing actions go through RunAction, which takes an undo
 * snapshot, applies the operation and then does the full refresh. Update_All recomputes Modified
 * from the undo depth, so histories must be cleared before it whenever the result has to read as
 * unmodified.
 */
#include "editor/EditorCommands.h"

#include "common/Colors.h"
#include "common/Palettes.h"
#include "common/Texts.h"
#include "editing/IconPalette.h"
#include "editing/NewDocument.h"
#include "editing/PixelOperations.h"
#include "editor/EditorView.h"
#include "graphicsio/ExportFile.h"
#include "icon/IconFile.h"
#include "icon/IconStatus.h"
#include "platform/ModalSeam.h"
#include "printing/MoxPrintDialog.h"
#include "widgets/SharedPopup.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

using L = ProgramLayout;

void Show(const QString& text, const QString& title)
{
    // Every message from this file goes through this helper, so all of them share one popup call
    // with the same fixed arguments.
    ShowPopupMessage(text, true, title, -1);
}

} // namespace

TEditorCommands::TEditorCommands(TEditorView& view, TEditorDocument& document)
    : view_(view)
    , document_(document)
    , dialogs_(view.DialogParent())
{
}

void TEditorCommands::New1Click()
{
    if (document_.Modified) {
        // This is asked only when there are unsaved changes. Yes saves through the Save As dialog,
        // No discards the changes, and Cancel leaves everything as it was.
        QMessageBox question(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("Save Current Icon?"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, view_.DialogParent());
        const int answer = RunModal(question);
        // Closing the box with Escape or the window button gives Rejected, which counts the same
        // as Cancel.
        if (answer == QMessageBox::Cancel || answer == QDialog::Rejected)
            return;
        if (answer == QMessageBox::Yes) {
            SaveAsIcon1Click();
            // Modified is still set when the save dialog was cancelled or the write failed, and
            // the reset is then abandoned so the unsaved icon survives.
            if (document_.Modified)
                return;
        }
    }
    // The histories are cleared before Update_All so that the refresh, which derives Modified from
    // the undo depth, finds the new icon unmodified.
    document_.ClearHistories();
    view_.LoadPalette(DefaultPaletteForColors(L::IconColors));
    view_.SelectIndex(0);
    view_.SetTransparent(false);
    // The blank icon is built against the default palette loaded just above.
    MakeNewDocumentIcon(document_.Icon, view_.Palette());
    view_.ClearPointerStatus();
    view_.Update_All();
    document_.Modified = false;
    document_.FilePath.clear();
    view_.ShowDocumentState();
    view_.ClearPointerStatus();
}

void TEditorCommands::Open1Click()
{
    // New1Click leaves Modified set only when the user cancelled or the save failed, and that is
    // the only sign of it.
    New1Click();
    if (document_.Modified)
        return;
    const QString path = TFileDialogs::Run(dialogs_.OpenDialog1());
    if (path.isEmpty())
        return;
    ReadFile(path);
}

void TEditorCommands::OpenFile(const QString& path)
{
    New1Click();
    if (document_.Modified)
        return;
    ReadFile(path);
}

void TEditorCommands::ReadFile(const QString& path)
{
    QString error;
    try {
        // ReadIconFile reports format problems as a returned text; an empty text means success.
        error = ReadIconFile(path, document_.Icon);
    } catch (...) {
        // A file-system failure goes on to the top-level report; the window first shows
        // what the icon now is, the reader's blank new icon, rather than the old picture.
        view_.Update_All();
        throw;
    }
    if (!error.isEmpty()) {
        // The half-read icon is replaced by a fresh one before the error is shown.
        New1Click();
        // The report lists the file name, a rule of 46 dashes, the reader's error and a line
        // naming the only format the program edits.
        Show(QStringLiteral("ERROR OPENING \"") + QFileInfo(path).fileName() + QStringLiteral("\"") + CRLF
                 + QString(46, QLatin1Char('-')) + CRLF + error + CRLF + QStringLiteral("This program can only edit ")
                 + ProgramLayoutText(),
             QStringLiteral("File-Open"));
    } else {
        // Preselecting the file in the Save dialog makes Save As propose the opened name.
        dialogs_.SaveDialog1().selectFile(path);
        RememberFolderOf(path);
        document_.FilePath = path;
        view_.ShowDocumentState();
        // The picker takes the palette stored in the opened icon, replacing the default one that
        // New1Click loaded.
        view_.LoadPalette(PaletteOfIcon(document_.Icon));
    }
    // This also runs after an error, so the window shows the blank icon.
    view_.Update_All();
}

void TEditorCommands::SaveAsIcon1Click()
{
    const QString path = TFileDialogs::Run(dialogs_.SaveDialog1());
    if (path.isEmpty())
        return;
    const QString error = WriteIconFile(path, document_.Icon);
    if (!error.isEmpty()) {
        Show(error, QStringLiteral("Save-As-Icon Error"));
        return;
    }
    Show(QStringLiteral("Icon Saved to ") + path, QStringLiteral("Save-As-Icon"));
    // Modified is cleared and the histories emptied before Update_All, for the same reason as in
    // New1Click. Otherwise the refresh would mark the icon modified again from the old undo depth.
    document_.Modified = false;
    document_.FilePath = path;
    view_.ShowDocumentState();
    document_.ClearHistories();
    view_.Update_All();
}

void TEditorCommands::ExportImage(const QImage& bitmap)
{
    // A null bitmap has nothing to write, so no dialog opens.
    if (bitmap.isNull())
        return;
    const QString path = TFileDialogs::Run(dialogs_.SaveDialog_BMP_GIF());
    if (path.isEmpty())
        return;
    // The current picker palette and the layout's colour count go to the exporter along with the
    // pixels.
    const QString error = ExportBitmap(bitmap, path, view_.Palette(), L::IconColors);
    if (!error.isEmpty())
        Show(error, QStringLiteral("ERROR WRITING GRAPHICS FILE"));
}

void TEditorCommands::CopyImage(const QImage& bitmap)
{
    QGuiApplication::clipboard()->setImage(bitmap);
}

void TEditorCommands::PrintExpandedGriddedImage1Click()
{
    // The bitmap stays the window's.
    ShowPrintDialog(&view_.EnlargedBitmap(), document_.FilePath, false, 100);
}

void TEditorCommands::Undo1Click()
{
    // The result of Undo is ignored. Update_All recomputes Modified from the remaining undo depth,
    // so undoing back to an empty stack also clears the mark.
    document_.Undo();
    view_.Update_All();
}

void TEditorCommands::Redo1Click()
{
    document_.Redo();
    view_.Update_All();
}

template <class Operation>
void TEditorCommands::RunAction(Operation operation, bool marksModified)
{
    // The snapshot comes before the operation so that a single Undo restores the icon as it was
    // before the whole action.
    document_.SaveBeforeChange();
    operation(document_.Icon);
    // Update_All below also derives Modified from the undo depth, which the snapshot has just made
    // non-zero.
    if (marksModified) {
        document_.Modified = true;
        view_.ShowDocumentState();
    }
    view_.ClearPointerStatus();
    view_.Update_All();
}

void TEditorCommands::CleartoCurrentColor1Click()
{
    const TColor color = view_.SelectedColor();
    RunAction([color](Icon_Record<L>& icon) { ClearIcon(icon, color, false); }, true);
}

void TEditorCommands::CleartoTransparent1Click()
{
    // The transparent flag is true here, with black as the colour passed alongside it.
    RunAction([](Icon_Record<L>& icon) { ClearIcon(icon, StandardColor::Black, true); }, true);
}

void TEditorCommands::RotateLeft1Click()
{
    RunAction([](Icon_Record<L>& icon) { RotateLeft(icon); }, false);
}

void TEditorCommands::RotateRight1Click()
{
    RunAction([](Icon_Record<L>& icon) { RotateRight(icon); }, false);
}

void TEditorCommands::RotateUp1Click()
{
    RunAction([](Icon_Record<L>& icon) { RotateUp(icon); }, false);
}

void TEditorCommands::RotateDown1Click()
{
    RunAction([](Icon_Record<L>& icon) { RotateDown(icon); }, false);
}

void TEditorCommands::ReplaceIdenticalColorswithSelected1Click()
{
    const TColor color = view_.SelectedColor();
    // The colour and the index are read before the action, so the lambda works on the selection as
    // it was when the command started.
    const int index = view_.SelectedIndex();
    int replaced = 0;
    // The lambda captures the counter by reference, which lets the count come back out of
    // RunAction for the message.
    RunAction([&](Icon_Record<L>& icon) { replaced = ReplaceIdenticalColors(icon, color, index); }, false);
    Show(QStringLiteral("Replacing all colors identical to ") + ColorHexLabel(color) + CRLF
             + QStringLiteral("with Palette Entry[") + QString::number(index) + QStringLiteral("]") + CRLF + CRLF
             + QString::number(replaced) + QStringLiteral(" Total Replacements Made") + CRLF,
         QStringLiteral("Color Replacements"));
}

void TEditorCommands::ShowStatusofCurrentIcon1Click()
{
    Show(IconStatusText(document_.Icon) + CRLF, QStringLiteral("Current Icon Status"));
}

bool TEditorCommands::FormCloseQuery()
{
    // The close is allowed after the user chose No, after a successful save, or when the icon was
    // unmodified. Cancel or a failed save keeps the window open.
    New1Click();
    return !document_.Modified;
}
