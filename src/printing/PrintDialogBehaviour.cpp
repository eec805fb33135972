// What the print dialog does once it is shown: the printer list and the controls that suit
// the document, the page state, the preview, the page moves and keys, the printer and
// orientation choices, the page texts, and the print buttons.

#include "printing/MoxPrintDialog.h"

#include "printing/PageCanvas.h"
#include "printing/PrinterPainter.h"
#include "printing/Skins.h"
#include "widgets/ImageControl.h"
#include "widgets/MoxEnterDataDialog.h"
#include "widgets/MoxPopupDialog.h"
#include "widgets/MoxSuperSpin.h"
#include "widgets/MoxZoomBitBtn.h"
#include "widgets/MoxZoomCheckBox.h"
#include "widgets/MoxZoomSpeedButton.h"

#include "common/Keys.h"
#include "common/Numbers.h"
#include "common/Placement.h"
#include "platform/Application.h"
#include "platform/ModalSeam.h"
#include "platform/Printer.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>

// These are the editor captions, indexed by a button's tag from 1 to 6. Entry 0 is blank so that
// tag N names slot N-1 of the page texts, with HeaderLeft as slot 0.
const std::array<const char*, 7> SlotNames = {"",           "Upper Left",   "Upper Center", "Upper Right",
                                              "Lower Left", "Lower Center", "Lower Right"};

namespace {

// Runs a handler that Qt's signal code calls: what it raises is reported, never unwound
// through Qt.
template <class Handler>
void Reported(Handler handler)
{
    // Every exception type is caught, not only standard ones. Work the handler finished before the
    // throw stays done.
    try {
        handler();
    } catch (...) {
        ReportUnhandledError(std::current_exception());
    }
}

} // namespace

void TForm_Print::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The base class shows the dialog first. The setup runs inside Reported because showEvent is
    // entered from Qt's event code.
    Reported([this] { FormShow(); });
}

void TForm_Print::FormShow()
{
    // The printer list is rebuilt on each show, so printers added or removed since then appear.
    // Which entry is selected is set later, in RefreshDialog.
    comboPrinter_->clear();
    comboPrinter_->addItems(SortedPrinterNames());

    // Copies, font size and skin are shown for any document. The page spin, collate and line
    // numbers are shown only for text, and UpdatePageState hides the first two again for a text of
    // one page.
    const bool any = documentKind_ != dkNone;
    const bool text = documentKind_ == dkText;
    for (TMoxSuperSpin* spin : {spinCopies_, spinFontSize_, spinSkin_})
        spin->setVisible(any);
    spinPage_->setVisible(text);
    checkCollate_->setVisible(text);
    checkLineNumbers_->setVisible(text);

    UpdatePageState();
    move(PlaceLeft(width(), PlaceCentred, -1), PlaceTop(height(), PlaceCentred, -1));
}

void TForm_Print::UpdatePageState()
{
    // ready_ is a guard. UpdatePageState, RefreshDialog, LayoutChange and the page moves all
    // return at once while it is false, so any of them reached while the spins below are being set
    // does nothing. It is set back before the closing RefreshDialog.
    if (!ready_)
        return;
    ready_ = false;
    painter_->Recalculate();
    switch (documentKind_) {
    case dkText: {
        // A text document without lines counts as 0 pages.
        const int pages = lines_ != nullptr ? painter_->PageCount(static_cast<int>(lines_->size())) : 0;
        const int old = spinPage_->Value();
        spinPage_->setVisible(pages > 1);
        checkCollate_->setVisible(pages > 1);
        spinPage_->SetCaption(QStringLiteral("Page (of %1)").arg(pages));
        // The minimum is set and the value parked at 1 before the maximum changes. Then the old
        // page is held to 1..pages: page 5 of a text that now has 3 pages becomes page 3.
        spinPage_->SetMinValue(1);
        spinPage_->SetValue(1);
        spinPage_->SetMaxValue(pages);
        spinPage_->SetValue(ClampTo(1, pages, old));
        // Collating matters only with at least two pages and more than one copy.
        checkCollate_->SetEnabled(pages >= 2 && spinCopies_->Value() > 1);
        bitBtnPrintAll_->setEnabled(pages > 1);
        bitBtnPrintPage_->setEnabled(true);
        break;
    }
    // A picture is a single page, so only the current-page button prints it.
    case dkPicture:
        bitBtnPrintAll_->setEnabled(false);
        bitBtnPrintPage_->setEnabled(true);
        break;
    case dkNone:
        bitBtnPrintAll_->setEnabled(false);
        bitBtnPrintPage_->setEnabled(false);
        break;
    }
    // Hidden spins leave no gap.
    LayoutSpins();
    ready_ = true;
    RefreshDialog();
}

void TForm_Print::RefreshDialog()
{
    if (!ready_)
        return;
    ready_ = false;
    // shown stays false when no printer is installed or when querying the printer throws. Both
    // cases fall back to no selection and Portrait.
    bool shown = false;
    try {
        TPrinterDevice& printer = ApplicationPrinter();
        if (PrinterInstalled()) {
            const QString name = printer.printerName();
            // The selection is cleared first, so a printer whose name is not in the list leaves
            // nothing selected. With duplicate names, the last match is kept.
            comboPrinter_->setCurrentIndex(-1);
            for (int i = 0; i < comboPrinter_->count(); ++i)
                if (comboPrinter_->itemText(i) == name)
                    comboPrinter_->setCurrentIndex(i);
            (printer.orientation() == QPageLayout::Landscape ? speedLandscape_ : speedPortrait_)->setChecked(true);
            shown = true;
        }
    } catch (const std::exception&) {
        shown = false;
    }
    if (!shown) {
        comboPrinter_->setCurrentIndex(-1);
        speedPortrait_->setChecked(true);
    }
    ready_ = true;
    // Every refresh ends in a redraw. That is why the page moves call RefreshDialog after changing
    // the spin.
    DrawPreview();
}

void TForm_Print::DrawPreview()
{
    QImage& bitmap = imagePreview_->Bitmap();
    const int w = imagePreview_->width();
    const int h = imagePreview_->height();
    // The image is reallocated only when the control's size or pixel format changed. The yellow
    // box is what stays visible when there is nothing to preview, since the painter may resize the
    // image to the page's shape.
    if (bitmap.width() != w || bitmap.height() != h || bitmap.format() != QImage::Format_BGR888)
        bitmap = QImage(w, h, QImage::Format_BGR888);
    if (!bitmap.isNull()) {
        QPainter canvas;
        BeginPageCanvas(canvas, bitmap);
        DrawOutlinedRectangle(canvas, 0, 0, w, h, StandardColor::Black, StandardColor::Yellow);
    }
    if (painter_ != nullptr) {
        const QDateTime now = QDateTime::currentDateTime();
        // The kind is checked together with its pointer. A text kind without lines, or a picture
        // kind without a picture, leaves the backdrop as it is.
        if (documentKind_ == dkText && lines_ != nullptr)
            painter_->PreviewTextPage(bitmap, w, h, *lines_, texts_, now, checkLineNumbers_->Checked(), PageValue());
        else if (documentKind_ == dkPicture && picture_ != nullptr)
            painter_->PreviewPicture(bitmap, w, h, *picture_, texts_, now);
    }
    imagePreview_->update();
}

int TForm_Print::PageValue() const
{
    return spinPage_->Value();
}

void TForm_Print::LayoutChange()
{
    if (!ready_)
        return;
    ready_ = false;
    // The font-size spin goes to SetSkin, which raises it to the skin's header and footer sizes.
    // The page count is then recomputed in UpdatePageState.
    painter_->SetSkin(spinSkin_->Value(), spinFontSize_->Value());
    spinSkin_->setToolTip(QStringLiteral("Page Layout Skin Style: ") + SkinByNumber(spinSkin_->Value()).Name);
    ready_ = true;
    UpdatePageState();
}

namespace {

template <class NewValue>
void MovePage(bool& ready, TDocumentKind kind, TMoxSuperSpin* spin, NewValue newValue)
{
    // ready is false while the spin is set, so anything the change triggers returns at once and
    // the caller redraws once through RefreshDialog. A picture document keeps its page.
    ready = false;
    if (kind == dkText)
        spin->SetValue(newValue(spin->MinValue(), spin->MaxValue(), spin->Value()));
    ready = true;
}

} // namespace

void TForm_Print::GoPreviousPage()
{
    if (!ready_)
        return;
    // The new value is held to the spin's range, so Page Up on page 1 stays on page 1.
    MovePage(ready_, documentKind_, spinPage_, [](int lo, int hi, int v) { return ClampTo(lo, hi, v - 1); });
    RefreshDialog();
}

void TForm_Print::GoNextPage()
{
    if (!ready_)
        return;
    MovePage(ready_, documentKind_, spinPage_, [](int lo, int hi, int v) { return ClampTo(lo, hi, v + 1); });
    RefreshDialog();
}

void TForm_Print::GoFirstPage()
{
    if (!ready_)
        return;
    MovePage(ready_, documentKind_, spinPage_, [](int lo, int, int) { return lo; });
    RefreshDialog();
}

void TForm_Print::GoLastPage()
{
    if (!ready_)
        return;
    MovePage(ready_, documentKind_, spinPage_, [](int, int hi, int) { return hi; });
    RefreshDialog();
}

bool TForm_Print::FormShortCut(const KeyStroke& key)
{
    // Typing keys go on to the spins.
    if (IsTypingKey(key.VirtualKey, key.Shift))
        return false;
    // Navigation and F1 act only with no modifier held. With a modifier they fall through and,
    // except Ctrl+C, return false.
    if (key.Shift == ShiftState()) {
        switch (key.VirtualKey) {
        case VirtualKey::Prior:
            GoPreviousPage();
            return true;
        case VirtualKey::Next:
            GoNextPage();
            return true;
        case VirtualKey::Home:
            GoFirstPage();
            return true;
        case VirtualKey::End:
            GoLastPage();
            return true;
        case VirtualKey::F1:
            ShowHelp();
            return true;
        default:
            return false;
        }
    }
    // Returning true tells the caller the key was consumed.
    if (key.Shift == ShiftState(ShiftKey::Ctrl) && key.VirtualKey == 'C') {
        BitBtn_CopyClick();
        return true;
    }
    return false;
}

void TForm_Print::ComboBox_PrinterChange()
{
    Reported([this] {
        const QString text = comboPrinter_->currentText();
        TPrinterDevice& printer = ApplicationPrinter();
        const bool installed = PrinterInstalled();
        // The index in use is remembered so that, if selecting the chosen printer fails, the
        // previous one is selected again.
        const int remembered = installed ? printer.printerIndex() : -1;
        const QStringList names = installed ? printer.printerNames() : QStringList();
        // Names are matched against the printer's own list. With no printer installed the list is
        // empty, nothing is selected, and the page state is still recomputed.
        for (int i = 0; i < names.size(); ++i) {
            if (names.at(i) != text)
                continue;
            try {
                printer.setPrinterIndex(i);
            } catch (const std::exception&) {
                if (remembered >= 0)
                    printer.setPrinterIndex(remembered);
                ShowMessageBox(QStringLiteral("Printer Select Failed for\r") + text);
                break;
            }
        }
        // Another printer may have other paper: the page count is computed again.
        UpdatePageState();
    });
}

void TForm_Print::OrientationClick(TMoxZoomSpeedButton* sender)
{
    Reported([this, sender] {
        TPrinterDevice& printer = ApplicationPrinter();
        if (!PrinterInstalled() || !printer.canChangeOrientation())
            return;
        // If setting the orientation fails, the buttons are refreshed and the exception is
        // rethrown so that Reported shows it. UpdatePageState runs only on success.
        try {
            printer.setOrientation(sender == speedLandscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
        } catch (...) {
            // The buttons show the printer's orientation again.
            RefreshDialog();
            throw;
        }
        UpdatePageState();
    });
}

void TForm_Print::EditTextClick(TMoxZoomSpeedButton* sender)
{
    Reported([this, sender] {
        // A tag outside 1..6 still opens the editor, but empty and without a slot name, and its
        // result is dropped.
        const int tag = sender->property("tag").toInt();
        const bool slot = tag >= 1 && tag <= PageTextCount;
        TMoxEnterDataDialog editor;
        editor.SetText(slot ? texts_[static_cast<std::size_t>(tag - 1)] : QString());
        editor.SetZoom(sender->Zoom());
        editor.SetButtonMask(3);
        editor.SetCaption(QStringLiteral("Edit %1 Text").arg(QLatin1String(slot ? SlotNames[tag] : "")));
        // Only a confirmed edit is stored. The codes stay unexpanded in texts_ and are replaced
        // each time a page is previewed or printed.
        if (editor.Execute()) {
            if (slot)
                texts_[static_cast<std::size_t>(tag - 1)] = editor.GetText();
            RefreshDialog();
        }
    });
}

void TForm_Print::BitBtn_SetupClick()
{
    Reported([this] {
        ApplicationPrinter().runSetupDialog(this);
        // The paper or the orientation may have changed, and with them the page count.
        UpdatePageState();
    });
}

template <class Print>
void TForm_Print::PrintAndClose(Print print)
{
    try {
        const QDateTime now = QDateTime::currentDateTime();
        // The queue shows the upper centre text as the job's title.
        QString title = texts_[HeaderCenter];
        // The title is expanded as page 1 of 1, so "&P" and "&#" both become 1. A title of blanks
        // only falls back to a fixed name.
        ExpandMacros(title, 1, 1, now);
        painter_->SetJobTitle(title.trimmed().isEmpty() ? QStringLiteral("Glyphwright") : title);
        print(now);
    } catch (...) {
        // The dialog stays open with its document.
        ReportUnhandledError(std::current_exception());
        return;
    }
    // This is reached only when print returned without throwing: the document is dropped and the
    // dialog closes as accepted.
    ClearDocument();
    done(QDialog::Accepted);
}

void TForm_Print::BitBtn_PrintAllClick()
{
    PrintAndClose([this](const QDateTime& now) {
        if (documentKind_ == dkText && lines_ != nullptr)
            painter_->PrintAllTextPages(*lines_, texts_, now, spinCopies_->Value(), checkCollate_->Checked(),
                                        checkLineNumbers_->Checked());
        else if (documentKind_ == dkPicture && picture_ != nullptr)
            painter_->PrintPicture(*picture_, texts_, now, spinCopies_->Value());
    });
}

void TForm_Print::BitBtn_PrintPageClick()
{
    PrintAndClose([this](const QDateTime& now) {
        // The spin's page is both first and last, so each copy is that one page.
        const int page = PageValue();
        if (documentKind_ == dkText && lines_ != nullptr)
            painter_->PrintTextPages(*lines_, texts_, now, spinCopies_->Value(), checkCollate_->Checked(),
                                     checkLineNumbers_->Checked(), page, page);
        else if (documentKind_ == dkPicture && picture_ != nullptr)
            painter_->PrintPicture(*picture_, texts_, now, spinCopies_->Value());
    });
}

void TForm_Print::BitBtn_CancelClick()
{
    ClearDocument();
    done(QDialog::Rejected);
}

void TForm_Print::reject()
{
    // Closing by the window or by Escape also comes here, so the document is dropped on every way
    // out.
    ClearDocument();
    QDialog::reject();
}

void TForm_Print::BitBtn_CopyClick()
{
    // The preview image is copied as it stands, at the preview's size and not the printer's.
    QGuiApplication::clipboard()->setImage(imagePreview_->Bitmap());
}

void TForm_Print::ShowHelp()
{
    TMoxPopupDialog help;
    // The help popup takes half the screen area and the dialog's own zoom.
    help.SizeToHalf();
    help.SetFont(QStringLiteral("Arial"), 12, FontStyle::Bold, StandardColor::Black, SystemColor::ButtonFace);
    help.SetZoom(zoom_);
    help.ShowText(PrintDialogHelpText(), true, QStringLiteral("Help on Print Dialog"), -1);
}
