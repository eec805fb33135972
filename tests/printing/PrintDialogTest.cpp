// The print dialog on a fake printer, driven through the modal seam: each run shows the window
// (not modally) to a handler that plays the user and closes it as a button would.

#include "printing/MoxPrintDialog.h"
#include "printing/PrinterPainter.h"
#include "widgets/ImageControl.h"
#include "widgets/MoxEnterDataDialog.h"
#include "widgets/MoxPopupDialog.h"
#include "widgets/MoxSpinEdit.h"
#include "widgets/MoxSuperSpin.h"
#include "widgets/MoxZoomBitBtn.h"
#include "widgets/MoxZoomCheckBox.h"
#include "widgets/MoxZoomSpeedButton.h"
#include "widgets/Panel.h"

#include "platform/ModalSeam.h"
#include "platform/QtPrinter.h"

#include "FakePrinter.h"
#include "TestUtilities.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using testutil::FakePrinter;

// "Line 1", "Line 2", ...
QStringList Lines(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("Line %1").arg(n);
    return lines;
}

// A picture with something on it.
QImage Picture()
{
    // Solid blue, so the test can look for the picture's colour in the preview.
    QImage picture(64, 48, QImage::Format_BGR888);
    picture.fill(Qt::blue);
    return picture;
}

// Runs the dialog with a handler that plays the user on the shown window; the run's result
// is the window's own (what its buttons set), rejected when the handler left it open.
class PrintDialogRun : public ::testing::Test
{
protected:
    using Play = std::function<void(TForm_Print&)>;

    // Three printers are installed. ChoosingAPrinter makes "Beta" refuse selection.
    FakePrinter printer{{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("GlyphwrightPDF")}};
    ScopedApplicationPrinter substitute{printer};
    // Counts the times Playing got the print dialog. NoDocument expects 1; ShowPrintDialog with no
    // bitmap expects 0.
    int shown = 0;

    // Wraps a user play in a handler. Any other dialog is recorded as a failure and rejected.
    ModalHandler Playing(Play play)
    {
        return [this, play](QDialog& dialog) {
            auto* form = qobject_cast<TForm_Print*>(&dialog);
            EXPECT_NE(form, nullptr) << "expected the print dialog, got " << dialog.windowTitle().toStdString();
            if (!form)
                return static_cast<int>(QDialog::Rejected);
            ++shown;
            // The result is set to rejected first, so a play that leaves the window open makes the
            // run return rejected.
            dialog.setResult(QDialog::Rejected);
            play(*form);
            return dialog.result();
        };
    }

    bool RunText(const QStringList& lines, TPageTexts& texts, Play play, int zoom = 100)
    {
        // The handler lasts only for this run and is gone when RunText returns.
        const ScopedModalHandler handler(Playing(std::move(play)));
        TMoxPrintDialog dialog;
        dialog.SetZoom(zoom);
        // texts is passed by reference, and EditingAPageText reads the edited texts back from it.
        return dialog.ExecuteText(lines, texts);
    }
    bool RunText(const QStringList& lines, Play play)
    {
        TPageTexts texts;
        return RunText(lines, texts, std::move(play));
    }
    bool RunPicture(const QImage& picture, Play play)
    {
        const ScopedModalHandler handler(Playing(std::move(play)));
        TMoxPrintDialog dialog;
        TPageTexts texts;
        return dialog.ExecutePicture(picture, texts);
    }

    // The lines on one page at skin 1 and 12 points on the fake printer.
    int LinesPerPage()
    {
        // A fresh painter reads the fake printer. Tests multiply this value to make texts of an
        // exact page count.
        TPrinterPainter painter;
        return painter.LinesPerPage();
    }

    static void PressKey(TForm_Print& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to the form's window, so it passes through the dialog's own key handling
        // the way a user's key would.
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }
};

} // namespace

TEST_F(PrintDialogRun, TheFormAsMadeAtZoom100)
{
    TMoxPrintDialog dialog;
    const TForm_Print& form = dialog.Form();
    EXPECT_EQ(form.windowTitle().toStdString(), "Embedded Print");
    const Qt::WindowFlags flags = form.windowFlags();
    // A customized frame with no close, minimize or maximize box.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint)) << "no close box";
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.Zoom(), 100);
    EXPECT_EQ(form.size(), QSize(600, 440));
    // The button row is the bottom 30 pixels: 440 - 30 = 410.
    EXPECT_EQ(form.Panel_Buttons()->geometry(), QRect(0, 410, 600, 30));
    // Four columns of (600 - 4) div 4 = 149; Copy takes the rest.
    EXPECT_EQ(form.BitBtn_PrintAll()->geometry(), QRect(2, 2, 149, 26));
    // The columns start at 2 + 149k (2, 151, 300, 449), and Copy ends at 598, 2 pixels from the
    // right edge.
    EXPECT_EQ(form.BitBtn_PrintPage()->geometry(), QRect(151, 2, 149, 26));
    EXPECT_EQ(form.BitBtn_Cancel()->geometry(), QRect(300, 2, 149, 26));
    EXPECT_EQ(form.BitBtn_Copy()->geometry(), QRect(449, 2, 149, 26));
    // The printer row's height is only given a lower bound of 30.
    const int printerRow = form.Panel_Printer()->height();
    EXPECT_GE(printerRow, 30);
    // Setup fills the printer row except for a 2-pixel margin on each side.
    EXPECT_EQ(form.BitBtn_Setup()->geometry(), QRect(2, 2, 149, printerRow - 4));
    EXPECT_EQ(form.ComboBox_Printer()->x(), 151);
    EXPECT_EQ(form.ComboBox_Printer()->width(), 600 - 151 - 2);
    // The preview takes the right-hand 302 pixels and the options panel the left-hand 298. Both
    // span from the printer row down to the button row at 410.
    EXPECT_EQ(form.Panel_Preview()->geometry(), QRect(298, printerRow, 302, 410 - printerRow));
    EXPECT_EQ(form.Panel_Options()->geometry(), QRect(0, printerRow, 298, 410 - printerRow));
    // Inside the preview panel's bevels: rows of 30, the picture between them.
    EXPECT_EQ(form.Panel_Orientation()->geometry(), QRect(2, 2, 298, 30));
    EXPECT_EQ(form.Panel_Header()->geometry(), QRect(2, 32, 298, 30));
    const int footerTop = form.Panel_Preview()->height() - 2 - 30;
    EXPECT_EQ(form.Panel_Footer()->geometry(), QRect(2, footerTop, 298, 30));
    // The picture fills the space between the header row's bottom, 62, and the footer row.
    EXPECT_EQ(form.Image_Preview()->geometry(), QRect(2, 62, 298, footerTop - 62));
    // The two orientation buttons split (298 - 4) into 147 each, at x = 2 and x = 149.
    EXPECT_EQ(form.SpeedButton_Portrait()->geometry(), QRect(2, 2, 147, 26));
    EXPECT_EQ(form.SpeedButton_Landscape()->geometry(), QRect(149, 2, 147, 26));
    // (298 - 4) div 3 = 98; the third reaches to 2 from the edge.
    EXPECT_EQ(form.TextButton(1)->geometry(), QRect(2, 2, 98, 26));
    EXPECT_EQ(form.TextButton(2)->geometry(), QRect(100, 2, 98, 26));
    EXPECT_EQ(form.TextButton(3)->geometry(), QRect(198, 2, 98, 26));
    // The footer buttons sit in their own panel, so button 6 has the same local geometry as button
    // 3.
    EXPECT_EQ(form.TextButton(6)->geometry(), QRect(198, 2, 98, 26));

    // Each button's caption and tooltip, checked in a loop below.
    struct
    {
        const QAbstractButton* button;
        const char* caption;
        const char* hint;
    } const buttons[] = {
        {form.BitBtn_PrintAll(), "Print All", "Print entire document"},
        {form.BitBtn_PrintPage(), "Print Page", "Print current page"},
        {form.BitBtn_Cancel(), "Cancel", "Cancel print operation"},
        {form.BitBtn_Copy(), "Copy", "Copy preview image to clipboard"},
        {form.BitBtn_Setup(), "Setup", "Call traditional Print Setup dialog"},
        {form.SpeedButton_Portrait(), "Portrait", "Paper Orientation: Portrait"},
        {form.SpeedButton_Landscape(), "Landscape", "Paper Orientation: Landscape"},
        {form.TextButton(1), "Left", "Edit: Left"},
        {form.TextButton(2), "Center", "Edit: Center"},
        {form.TextButton(3), "Right", "Edit: Right"},
        {form.TextButton(4), "Left", "Edit: Left"},
        {form.TextButton(5), "Center", "Edit: Center"},
        {form.TextButton(6), "Right", "Edit: Right"},
    };
    for (const auto& row : buttons) {
        EXPECT_EQ(row.button->text().toStdString(), row.caption);
        EXPECT_EQ(row.button->toolTip().toStdString(), row.hint);
    }
    // The bitmap resource each button shows.
    EXPECT_EQ(form.BitBtn_PrintAll()->Resource(), BMP_Printer);
    EXPECT_EQ(form.BitBtn_Cancel()->Resource(), BMP_Cancel);
    EXPECT_EQ(form.BitBtn_Copy()->Resource(), BMP_Edit_Copy);
    EXPECT_EQ(form.BitBtn_Setup()->Resource(), BMP_Printer_Setup);
    EXPECT_EQ(form.SpeedButton_Landscape()->Resource(), BMP_Print_Landscape);
    EXPECT_EQ(form.TextButton(4)->Resource(), BMP_Arrow_DL);
    EXPECT_TRUE(form.SpeedButton_Portrait()->isChecked());

    // For each spin: its caption, range, starting value, and the Values_Buttons and
    // Values_Spinners strings.
    struct
    {
        const TMoxSuperSpin* spin;
        const char* caption;
        int min, max, value;
        const char* buttons;
        const char* spinners;
    } const spins[] = {
        {form.Spin_Copies(), "Copies", 1, 1000, 1, "1", "10"},
        {form.Spin_FontSize(), "Font Size", 6, 144, 12, "12", "4"},
        {form.Spin_Skin(), "Skin Style", 1, 9, 1, "1", "5"},
    };
    // The spins are stacked from y = 10, each one placed 10 pixels below the bottom of the one
    // above.
    int y = 10;
    for (const auto& row : spins) {
        EXPECT_EQ(row.spin->Caption().toStdString(), row.caption);
        EXPECT_EQ(row.spin->MinValue(), row.min);
        EXPECT_EQ(row.spin->MaxValue(), row.max);
        EXPECT_EQ(row.spin->Value(), row.value);
        EXPECT_EQ(row.spin->Values_Buttons().toStdString(), row.buttons);
        EXPECT_EQ(row.spin->Values_Spinners().toStdString(), row.spinners);
        EXPECT_EQ(row.spin->pos(), QPoint(10, y)) << row.caption;
        y += row.spin->height() + 10;
    }
    EXPECT_EQ(form.Spin_Skin()->toolTip().toStdString(), "Page Layout Skin Style: No Borders");
    EXPECT_EQ(form.CheckBox_Collate()->Caption().toStdString(), "Collate Pages");
    // By default collating is on and line numbers are off.
    EXPECT_TRUE(form.CheckBox_Collate()->Checked());
    EXPECT_EQ(form.CheckBox_Collate()->height(), 26);
    EXPECT_FALSE(form.CheckBox_LineNumbers()->Checked());
}

TEST_F(PrintDialogRun, ZoomScalesTheWindowAndKeepsTheRequest)
{
    TMoxPrintDialog dialog;
    TForm_Print& form = dialog.Form();
    dialog.SetZoom(50);
    // A request of 50 is laid out at 100, and the window keeps its size.
    EXPECT_EQ(dialog.Zoom(), 100);
    EXPECT_EQ(form.size(), QSize(600, 440));

    // f = 1.5: buttons Round(39) high, rows 43; 600 x (Round(352.5) = 352 < 380) + 86.
    dialog.SetZoom(150);
    EXPECT_EQ(form.Zoom(), 150);
    EXPECT_EQ(form.LayoutZoom(), 150);
    // At 150 the height is 380 plus two rows of 43, which is 466.
    EXPECT_EQ(form.size(), QSize(600, 380 + 2 * 43));
    EXPECT_EQ(form.Panel_Buttons()->height(), 43);
    EXPECT_EQ(form.BitBtn_PrintAll()->height(), 39);
    EXPECT_EQ(form.BitBtn_PrintAll()->Zoom(), 150);
    EXPECT_EQ(form.TextButton(5)->Zoom(), 150);
    EXPECT_EQ(form.CheckBox_LineNumbers()->Zoom(), 150);
    // At zoom 150 the spins and the printer list get larger fonts.
    EXPECT_EQ(form.Spin_Copies()->font().pointSize(), 15);
    EXPECT_EQ(form.Spin_Copies()->Width_Buttons(), 38); // Round(37.5)
    EXPECT_EQ(form.Spin_Copies()->Width_SpinEdit(), 75);
    EXPECT_EQ(form.Spin_Copies()->Width_Spinners(), 45);
    EXPECT_EQ(form.ComboBox_Printer()->font().pointSize(), 18);

    // Larger zooms against monitors of several sizes: PrintDialogScreensTest.cpp.
}

TEST_F(PrintDialogRun, OnePageText)
{
    const QStringList lines = Lines(3);
    const bool printed = RunText(lines, [](TForm_Print& form) {
        // A text of three lines fits on one page.
        EXPECT_EQ(form.DocumentKind(), dkText);
        // With one page, the page spin and the collate box are hidden and Print All is disabled.
        EXPECT_TRUE(form.Spin_Page()->isHidden());
        EXPECT_TRUE(form.CheckBox_Collate()->isHidden());
        EXPECT_FALSE(form.CheckBox_LineNumbers()->isHidden());
        EXPECT_FALSE(form.BitBtn_PrintAll()->isEnabled());
        EXPECT_TRUE(form.BitBtn_PrintPage()->isEnabled());
        EXPECT_EQ(form.ComboBox_Printer()->count(), 3);
        EXPECT_EQ(form.ComboBox_Printer()->currentText().toStdString(), "Alpha");
        // The check boxes follow the spins that are shown, without a gap.
        EXPECT_EQ(form.Panel_Spins()->height(), 10 + 3 * (form.Spin_Copies()->height() + 10));
        EXPECT_EQ(form.CheckBox_LineNumbers()->y(), form.Panel_Spins()->geometry().bottom() + 1);
        form.BitBtn_PrintPage()->click();
        // This is checked after the click, still inside the handler: closing clears the document
        // kind.
        EXPECT_EQ(form.DocumentKind(), dkNone) << "the document is cleared when the dialog closes";
    });
    EXPECT_TRUE(printed);
    // One document with one page on the fake printer.
    EXPECT_EQ(printer.documentsEnded, 1);
    EXPECT_EQ(printer.pages.size(), 1u);
}

TEST_F(PrintDialogRun, ThreePageTextCollateFollowsTheCopies)
{
    // Exactly three full pages.
    const QStringList lines = Lines(3 * LinesPerPage());
    const bool printed = RunText(lines, [](TForm_Print& form) {
        EXPECT_FALSE(form.Spin_Page()->isHidden());
        EXPECT_EQ(form.Spin_Page()->Caption().toStdString(), "Page (of 3)");
        EXPECT_EQ(form.Spin_Page()->MaxValue(), 3);
        EXPECT_FALSE(form.CheckBox_Collate()->isHidden());
        EXPECT_FALSE(form.CheckBox_Collate()->isEnabled()) << "one copy: nothing to collate";
        EXPECT_TRUE(form.BitBtn_PrintAll()->isEnabled());
        // Collate turns on and off as the copy count crosses 1.
        form.Spin_Copies()->SetValue(2);
        EXPECT_TRUE(form.CheckBox_Collate()->isEnabled());
        form.Spin_Copies()->SetValue(1);
        EXPECT_FALSE(form.CheckBox_Collate()->isEnabled());
        form.Spin_Copies()->SetValue(2);
        form.BitBtn_PrintAll()->click();
    });
    EXPECT_TRUE(printed);
    // Two copies of three pages make six sheets.
    EXPECT_EQ(printer.pages.size(), 6u) << "two collated copies of three pages";
}

TEST_F(PrintDialogRun, PrintPageTwoOfFourTwiceUncollated)
{
    // Exactly four full pages.
    const QStringList lines = Lines(4 * LinesPerPage());
    const bool printed = RunText(lines, [](TForm_Print& form) {
        EXPECT_EQ(form.Spin_Page()->Caption().toStdString(), "Page (of 4)");
        form.Spin_Page()->SetValue(2);
        form.Spin_Copies()->SetValue(2);
        form.CheckBox_Collate()->SetChecked(false);
        form.BitBtn_PrintPage()->click();
    });
    ASSERT_TRUE(printed);
    ASSERT_EQ(printer.pages.size(), 2u);
    // A copy is kept, because the printing below leaves only its own sheet in the fake printer's
    // page list.
    const std::deque<QImage> sheets = printer.pages;
    // Uncollated copies of a single page are identical sheets.
    EXPECT_EQ(sheets[0], sheets[1]);
    // The sheet is page 2 as the painter prints it on its own.
    TPrinterPainter painter;
    // One copy of page 2 alone, which should match a dialog sheet.
    painter.PrintTextPages(lines, TPageTexts{}, QDateTime::currentDateTime(), 1, false, false, 2, 2);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(sheets[0], printer.pages[0]);
}

TEST_F(PrintDialogRun, PageKeys)
{
    const QStringList lines = Lines(3 * LinesPerPage());
    RunText(lines, [](TForm_Print& form) {
        TMoxSuperSpin* page = form.Spin_Page();
        // End jumps to page 3, PageDown stops at the last page, PageUp steps back, Home goes to 1,
        // and PageUp stops there.
        PressKey(form, Qt::Key_End);
        EXPECT_EQ(page->Value(), 3);
        PressKey(form, Qt::Key_PageDown);
        EXPECT_EQ(page->Value(), 3) << "the last page stays";
        PressKey(form, Qt::Key_PageUp);
        EXPECT_EQ(page->Value(), 2);
        PressKey(form, Qt::Key_Home);
        EXPECT_EQ(page->Value(), 1);
        PressKey(form, Qt::Key_PageUp);
        EXPECT_EQ(page->Value(), 1) << "the first page stays";
        PressKey(form, Qt::Key_PageDown);
        EXPECT_EQ(page->Value(), 2);

        // With Shift the key is not the dialog's.
        EXPECT_FALSE(form.FormShortCut(KeyStroke{VirtualKey::Next, ShiftKey::Shift}));
        PressKey(form, Qt::Key_PageDown, Qt::ShiftModifier);
        EXPECT_EQ(page->Value(), 2);
        EXPECT_FALSE(form.FormShortCut(KeyStroke{VirtualKey::End, ShiftKey::Ctrl}));
        // Typing keys go on to the spins.
        EXPECT_FALSE(form.FormShortCut(KeyStroke{'5', ShiftState()}));
        EXPECT_FALSE(form.FormShortCut(KeyStroke{'C', ShiftKey::Shift}));

        // Ctrl+C copies the preview as shown, also while a spin has the focus.
        QGuiApplication::clipboard()->clear();
        form.Spin_Copies()->SpinEdit()->setFocus();
        PressKey(form, Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_FALSE(copied.isNull());
        // Both images are converted to RGB32 so the comparison does not depend on the format the
        // clipboard returns.
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
                  form.Image_Preview()->Bitmap().convertToFormat(QImage::Format_RGB32));
        // Closes the dialog as the Cancel button would.
        form.BitBtn_CancelClick();
    });
}

TEST_F(PrintDialogRun, APictureHasOnePage)
{
    const QImage picture = Picture();
    const bool printed = RunPicture(picture, [](TForm_Print& form) {
        EXPECT_EQ(form.DocumentKind(), dkPicture);
        EXPECT_FALSE(form.Spin_Copies()->isHidden());
        EXPECT_FALSE(form.Spin_FontSize()->isHidden());
        EXPECT_FALSE(form.Spin_Skin()->isHidden());
        EXPECT_TRUE(form.Spin_Page()->isHidden());
        EXPECT_TRUE(form.CheckBox_Collate()->isHidden());
        EXPECT_TRUE(form.CheckBox_LineNumbers()->isHidden());
        EXPECT_FALSE(form.BitBtn_PrintAll()->isEnabled());
        EXPECT_TRUE(form.BitBtn_PrintPage()->isEnabled());
        // A deep copy, so a repaint cannot change the reference image.
        const QImage before = form.Image_Preview()->Bitmap().copy();
        const int page = form.Spin_Page()->Value();
        // Page keys do nothing on a picture: both the page value and the preview stay the same.
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home})
            PressKey(form, key);
        EXPECT_EQ(form.Spin_Page()->Value(), page);
        EXPECT_EQ(form.Image_Preview()->Bitmap(), before);
        // The picture's blue shows in the preview.
        EXPECT_TRUE(form.Image_Preview()->Bitmap().pixelColor(before.width() / 2, before.height() / 2)
                    == QColor(Qt::blue));
        // A picture has one page, so three copies make three sheets.
        form.Spin_Copies()->SetValue(3);
        form.BitBtn_PrintPage()->click();
    });
    EXPECT_TRUE(printed);
    EXPECT_EQ(printer.pages.size(), 3u);
}

TEST_F(PrintDialogRun, NoDocument)
{
    const ScopedModalHandler handler(Playing([](TForm_Print& form) {
        EXPECT_EQ(form.DocumentKind(), dkNone);
        // With no document, every spin and the line-number box are hidden, and both print buttons
        // are disabled.
        for (const TMoxSuperSpin* spin : {form.Spin_Copies(), form.Spin_FontSize(), form.Spin_Skin(), form.Spin_Page()})
            EXPECT_TRUE(spin->isHidden());
        EXPECT_TRUE(form.CheckBox_LineNumbers()->isHidden());
        EXPECT_FALSE(form.BitBtn_PrintAll()->isEnabled());
        EXPECT_FALSE(form.BitBtn_PrintPage()->isEnabled());
        // The yellow rectangle with its black edge stays.
        const QImage& preview = form.Image_Preview()->Bitmap();
        // The preview bitmap is sized to its control, with a black corner and a yellow centre.
        EXPECT_EQ(preview.size(), form.Image_Preview()->size());
        EXPECT_EQ(preview.pixelColor(0, 0), QColor(Qt::black));
        EXPECT_EQ(preview.pixelColor(preview.width() / 2, preview.height() / 2), QColor(Qt::yellow));
        form.BitBtn_CancelClick();
    }));
    TMoxPrintDialog dialog;
    TPageTexts texts;
    // RunDialog is called without text or a picture. It shows the dialog once and returns false
    // after Cancel.
    EXPECT_FALSE(dialog.RunDialog(texts));
    EXPECT_EQ(shown, 1);
}

TEST_F(PrintDialogRun, SkinAndFontSize)
{
    const QStringList lines = Lines(3 * LinesPerPage());
    RunText(lines, [this](TForm_Print& form) {
        // Skin 7 changes the tooltip and the painter's interior colour.
        form.Spin_Skin()->SetValue(7);
        EXPECT_EQ(form.Spin_Skin()->toolTip().toStdString(), "Page Layout Skin Style: Red Band Yellow Interior");
        EXPECT_EQ(form.Painter().InteriorColor(), StandardColor::Yellow);

        // Skin 1 again, so three pages at 12 points.
        form.Spin_Skin()->SetValue(1);
        PressKey(form, Qt::Key_End);
        EXPECT_EQ(form.Spin_Page()->Value(), 3);
        // Larger type: more pages, the page stays.
        form.Spin_FontSize()->SetValue(24);
        // The painter's page count at 24 points for the same lines, which is more than 3.
        const int pages = form.Painter().PageCount(static_cast<int>(3 * LinesPerPage()));
        EXPECT_GT(pages, 3);
        EXPECT_EQ(form.Spin_Page()->Caption(), QStringLiteral("Page (of %1)").arg(pages));
        PressKey(form, Qt::Key_End);
        EXPECT_EQ(form.Spin_Page()->Value(), pages);
        // Back to 12 points: the last page is clamped into the three there are now.
        form.Spin_FontSize()->SetValue(12);
        // Both the caption and the page value follow the shorter document.
        EXPECT_EQ(form.Spin_Page()->Caption().toStdString(), "Page (of 3)");
        EXPECT_EQ(form.Spin_Page()->Value(), 3);
        form.BitBtn_CancelClick();
    });
}

TEST_F(PrintDialogRun, EditingAPageText)
{
    const QStringList lines = Lines(10);
    TPageTexts texts;
    // The header centre starts as "Before", which the entry dialog must show.
    texts[HeaderCenter] = QStringLiteral("Before");
    RunText(lines, texts, [](TForm_Print& form) {
        // Builds a handler for the entry dialog: it checks the prompt and the current text, types
        // a new text, and answers with the given result.
        const auto answer = [](const char* typed, QDialog::DialogCode result) {
            return [typed, result](QDialog& dialog) {
                auto* entry = qobject_cast<TForm_EnterData*>(&dialog);
                EXPECT_NE(entry, nullptr);
                if (!entry)
                    return static_cast<int>(QDialog::Rejected);
                EXPECT_EQ(entry->Panel_Prompt()->text().toStdString(), "Edit Upper Center Text");
                EXPECT_EQ(entry->Edit_Data()->text().toStdString(), "Before");
                EXPECT_TRUE(entry->BitBtn_Cancel()->isEnabled());
                EXPECT_TRUE(entry->BitBtn_Copy()->isEnabled());
                // Insert is disabled in this entry dialog, while Cancel and Copy are enabled.
                EXPECT_FALSE(entry->BitBtn_Insert()->isEnabled());
                entry->Edit_Data()->setText(QString::fromLatin1(typed));
                return static_cast<int>(result);
            };
        };
        const QImage before = form.Image_Preview()->Bitmap().copy();
        {
            // While this scope lasts, the entry dialog goes to this handler instead of Playing's.
            const ScopedModalHandler cancel(answer("Discarded", QDialog::Rejected));
            // Button 2 is the header centre.
            form.TextButton(2)->click();
        }
        // A rejected edit keeps the old text and leaves the preview unchanged.
        EXPECT_EQ(form.PageTexts()[HeaderCenter].toStdString(), "Before");
        EXPECT_EQ(form.Image_Preview()->Bitmap(), before);
        {
            const ScopedModalHandler confirm(answer("A much longer title for the page", QDialog::Accepted));
            form.TextButton(2)->click();
        }
        EXPECT_EQ(form.PageTexts()[HeaderCenter].toStdString(), "A much longer title for the page");
        EXPECT_NE(form.Image_Preview()->Bitmap(), before) << "the preview shows the new title";
        form.BitBtn_CancelClick();
    });
    EXPECT_EQ(texts[HeaderCenter].toStdString(), "A much longer title for the page")
        << "the edited texts come back also after Cancel";
}

TEST_F(PrintDialogRun, TheSlotNamesInThePrompts)
{
    const char* prompts[] = {"Edit Upper Left Text", "Edit Upper Center Text", "Edit Upper Right Text",
                             "Edit Lower Left Text", "Edit Lower Center Text", "Edit Lower Right Text"};
    TPageTexts texts;
    RunText(Lines(5), texts, [&prompts](TForm_Print& form) {
        // Tags 1 to 6 run from upper left to lower right, so tag t writes to slot t - 1.
        for (int tag = 1; tag <= 6; ++tag) {
            const ScopedModalHandler confirm([&](QDialog& dialog) {
                // A reference dynamic_cast throws std::bad_cast for any dialog that is not the
                // entry form.
                auto& entry = dynamic_cast<TForm_EnterData&>(dialog);
                EXPECT_EQ(entry.Panel_Prompt()->text().toStdString(), prompts[tag - 1]);
                entry.Edit_Data()->setText(QStringLiteral("text %1").arg(tag));
                return static_cast<int>(QDialog::Accepted);
            });
            form.TextButton(tag)->click();
        }
        form.BitBtn_CancelClick();
    });
    // Each slot comes back holding "text N", where N is its tag.
    for (int slot = 0; slot < PageTextCount; ++slot)
        EXPECT_EQ(texts[static_cast<std::size_t>(slot)], QStringLiteral("text %1").arg(slot + 1));
}

TEST_F(PrintDialogRun, TheTitleFormsOfTheTexts)
{
    const ScopedModalHandler handler(Playing([](TForm_Print& form) {
        // A text run with a string title puts the title in the header centre, "&D" at lower left
        // and "Page &P of &#" at lower right.
        const TPageTexts texts = form.PageTexts();
        EXPECT_EQ(texts[HeaderLeft].toStdString(), "");
        EXPECT_EQ(texts[HeaderCenter].toStdString(), "Report");
        EXPECT_EQ(texts[HeaderRight].toStdString(), "");
        EXPECT_EQ(texts[FooterLeft].toStdString(), "&D");
        EXPECT_EQ(texts[FooterCenter].toStdString(), "");
        EXPECT_EQ(texts[FooterRight].toStdString(), "Page &P of &#");
        form.BitBtn_CancelClick();
    }));
    TMoxPrintDialog text;
    // Cancel makes ExecuteText return false.
    EXPECT_FALSE(text.ExecuteText(Lines(2), QStringLiteral("Report")));

    const ScopedModalHandler picture(Playing([](TForm_Print& form) {
        TPageTexts expected;
        expected[HeaderCenter] = QStringLiteral("/icons/a.ico");
        EXPECT_EQ(form.PageTexts(), expected) << "the title alone, no date and no page number";
        form.BitBtn_PrintPageClick();
    }));
    const QImage bitmap = Picture();
    // false means the caller keeps the bitmap, which is checked below.
    ShowPrintDialog(&bitmap, QStringLiteral("/icons/a.ico"), false, 100);
    EXPECT_EQ(printer.pages.size(), 1u);
    // The fake printer records the document title.
    EXPECT_EQ(printer.title.toStdString(), "/icons/a.ico") << "the queue shows the title";
    EXPECT_FALSE(bitmap.isNull());
}

TEST_F(PrintDialogRun, ShowPrintDialogFreesTheBitmapWhenAsked)
{
    const QImage original = Picture();
    {
        const ScopedModalHandler cancel(Playing([](TForm_Print& form) { form.BitBtn_CancelClick(); }));
        // With no bitmap, no dialog is shown at all.
        ShowPrintDialog(nullptr, QStringLiteral("nothing"), true, 100);
        EXPECT_EQ(shown, 0) << "no bitmap, no dialog";
        // A copy shares the original's pixels until it goes.
        ShowPrintDialog(std::make_unique<QImage>(original).release(), QStringLiteral("t"), true, 100);
        EXPECT_TRUE(original.isDetached()) << "freed after a cancel";
    }
    {
        // The handler throws so the test can check freeing on the error path.
        const ScopedModalHandler fail([](QDialog&) -> int { throw std::runtime_error("the run failed"); });
        TPageTexts texts;
        // The error propagates to the caller, and the bitmap is still freed.
        EXPECT_THROW(ShowPrintDialogTexts(std::make_unique<QImage>(original).release(), texts, true, 100),
                     std::runtime_error);
        EXPECT_TRUE(original.isDetached()) << "freed when the run raised an error";
    }
}

TEST_F(PrintDialogRun, ChoosingAPrinter)
{
    // Selecting "Beta" will fail in the fake printer.
    printer.unselectable << QStringLiteral("Beta");
    RunText(Lines(5), [this](TForm_Print& form) {
        QComboBox* combo = form.ComboBox_Printer();
        combo->setCurrentIndex(2);
        // Setting the index alone does not run the change handler, so the test calls it the way a
        // user's choice would.
        form.ComboBox_PrinterChange();
        EXPECT_EQ(printer.index, 2);
        EXPECT_EQ(combo->currentText().toStdString(), "GlyphwrightPDF");

        QString message;
        {
            // Captures the text of the error box that the failed selection shows.
            const ScopedModalHandler box([&message](QDialog& dialog) {
                auto* messageBox = qobject_cast<QMessageBox*>(&dialog);
                EXPECT_NE(messageBox, nullptr);
                if (messageBox)
                    message = messageBox->text();
                return static_cast<int>(QMessageBox::Ok);
            });
            combo->setCurrentIndex(1);
            form.ComboBox_PrinterChange();
        }
        // The printer name follows a carriage return.
        EXPECT_EQ(message.toStdString(), "Printer Select Failed for\rBeta");
        // After the failure, both the printer and the list stay on the earlier choice.
        EXPECT_EQ(printer.index, 2) << "the previous printer stays current";
        EXPECT_EQ(combo->currentText().toStdString(), "GlyphwrightPDF");
        form.BitBtn_CancelClick();
    });
}

TEST_F(PrintDialogRun, OrientationAndSetup)
{
    const QStringList lines = Lines(3 * LinesPerPage());
    RunText(lines, [this, &lines](TForm_Print& form) {
        // Landscape turns the fake printer's paper and gives more pages, because fewer lines fit
        // on each page.
        form.SpeedButton_Landscape()->click();
        EXPECT_EQ(printer.pageOrientation, QPageLayout::Landscape);
        EXPECT_TRUE(form.SpeedButton_Landscape()->isChecked());
        const int landscapePages = form.Painter().PageCount(static_cast<int>(lines.size()));
        EXPECT_GT(landscapePages, 3);
        EXPECT_EQ(form.Spin_Page()->Caption(), QStringLiteral("Page (of %1)").arg(landscapePages));

        // What the setup dialog sets shows when it closes: here, portrait paper again.
        {
            const ScopedModalHandler setup([this](QDialog& dialog) {
                EXPECT_EQ(dialog.windowTitle().toStdString(), "Print Setup");
                // The handler changes the printer itself, as the setup dialog would.
                printer.pageOrientation = QPageLayout::Portrait;
                return static_cast<int>(QDialog::Accepted);
            });
            form.BitBtn_Setup()->click();
        }
        EXPECT_EQ(printer.setupDialogsRun, 1);
        // After setup closes, the dialog re-reads the printer: portrait is checked and there are
        // three pages again.
        EXPECT_TRUE(form.SpeedButton_Portrait()->isChecked());
        EXPECT_EQ(form.Spin_Page()->Caption().toStdString(), "Page (of 3)");

        // A printer that cannot turn its paper: only the buttons change.
        printer.orientationChangeable = false;
        form.SpeedButton_Landscape()->click();
        // The button click leaves the printer's orientation unchanged.
        EXPECT_EQ(printer.pageOrientation, QPageLayout::Portrait);
        form.BitBtn_CancelClick();
    });
    EXPECT_EQ(printer.pageOrientation, QPageLayout::Portrait) << "the printer keeps what the dialog set";
}

TEST_F(PrintDialogRun, WithoutAPrinter)
{
    // A default fake printer has no printers at all.
    FakePrinter none;
    // This one replaces the fixture's printer for this test.
    const ScopedApplicationPrinter noPrinter(none);
    const QStringList lines = Lines(4);
    const bool printed = RunText(lines, [&none](TForm_Print& form) {
        EXPECT_EQ(form.ComboBox_Printer()->count(), 0);
        EXPECT_EQ(form.ComboBox_Printer()->currentIndex(), -1);
        EXPECT_TRUE(form.SpeedButton_Portrait()->isChecked());
        // One line a page without a printer.
        EXPECT_EQ(form.Spin_Page()->Caption().toStdString(), "Page (of 4)");
        const QImage& preview = form.Image_Preview()->Bitmap();
        // The expected image is the invalid-printer image at the preview's size.
        QImage invalid(preview.size(), QImage::Format_BGR888);
        PaintInvalidPrinter(invalid, preview.width(), preview.height());
        EXPECT_EQ(preview, invalid);
        form.SpeedButton_Landscape()->click();
        EXPECT_EQ(none.pageOrientation, QPageLayout::Portrait);
        // Print All is enabled because each of the four lines is its own page.
        form.BitBtn_PrintAll()->click();
    });
    // The run reports printed, yet no document or page reaches the printer.
    EXPECT_TRUE(printed) << "the print buttons close with OK";
    EXPECT_EQ(none.documentsEnded, 0);
    EXPECT_TRUE(none.pages.empty());
}

TEST_F(PrintDialogRun, EscapeCancels)
{
    TPageTexts texts;
    const bool printed = RunText(Lines(2), texts, [](TForm_Print& form) {
        PressKey(form, Qt::Key_Escape);
        // Escape closes the dialog as rejected and clears the document.
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_EQ(form.DocumentKind(), dkNone);
    });
    EXPECT_FALSE(printed);
    EXPECT_TRUE(printer.pages.empty());
}

// The system's setup dialog on the real printer, answered through the modal seam: it works
// on the printer itself, and copies it sets are not kept (the print dialog counts copies).
TEST(QtPrinterSetup, RunsQtsPrintDialogOnThePrinter)
{
    const QString queue = QStringLiteral("GlyphwrightPDF");
    // Skipped where the named CUPS queue does not exist.
    if (!QPrinterInfo::availablePrinterNames().contains(queue))
        GTEST_SKIP() << "no CUPS print queue \"" << queue.toStdString()
                     << "\" (scripts/test.sh starts cupsd and adds it; where CUPS cannot run, this is skipped)";
    TQtPrinterDevice device;
    // The device's printer index is set to the queue's position in its list of printer names.
    device.setPrinterIndex(static_cast<int>(device.printerNames().indexOf(queue)));
    int shown = 0;
    const ScopedModalHandler answer([&](QDialog& dialog) {
        ++shown;
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        EXPECT_NE(print, nullptr);
        if (!print)
            return static_cast<int>(QDialog::Rejected);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Print Setup");
        // The setup dialog works on the device's own QPrinter.
        EXPECT_EQ(print->printer(), &device.qtPrinter());
        EXPECT_TRUE(print->testOption(QAbstractPrintDialog::PrintToFile));
        EXPECT_FALSE(print->testOption(QAbstractPrintDialog::PrintPageRange));
        // Copies set in the dialog are reset to 1 once it closes.
        device.qtPrinter().setCopyCount(3);
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_TRUE(device.runSetupDialog(nullptr));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(device.qtPrinter().copyCount(), 1);
    // The printer chosen before setup is still the current printer.
    EXPECT_EQ(device.printerName(), queue);
}

TEST(PrintDialogHelp, TheHelpText)
{
    const QString text = PrintDialogHelpText();
    EXPECT_TRUE(text.endsWith(QStringLiteral("image at a desired scale factor, centered in the page.\r\n")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting on CR LF leaves an empty piece after the last line, so 51 lines give 52 pieces.
    ASSERT_EQ(lines.size(), 52) << "51 lines, each ended by CR LF";
    EXPECT_EQ(lines[0].toStdString(), "Help on Print Dialog");
    EXPECT_EQ(lines[1].toStdString(), "");
    EXPECT_EQ(lines[2].toStdString(), "F1\t: This HELP dialog.");
    EXPECT_EQ(lines[6].toStdString(), "Page Dn\t: Preview next page of document.");
    EXPECT_EQ(lines[20], QStringLiteral("is correctly collated as pages 123\u2026, 123\u2026, 123\u2026, not"));
    EXPECT_EQ(lines[21], QStringLiteral("as 111\u2026, 222\u2026, 333\u2026).  There are a number of \"skin\""));
    EXPECT_EQ(lines[34].toStdString(), "\t&W\tCurrent Date and Time");
    EXPECT_EQ(lines[39].toStdString(), "\t&&\tA literal \"&\" symbol");
    EXPECT_EQ(lines[41].toStdString(), "For example, the string \"Page &P of &#\" in one of");
    // E2 80 A6 is U+2026 in UTF-8, so the text holds six ellipses.
    EXPECT_EQ(QByteArray::fromStdString(text.toStdString()).count("\xE2\x80\xA6"), 6);
}

TEST_F(PrintDialogRun, HelpAndPrintingItThroughASecondDialog)
{
    // With popup printing installed, the popup's Print button opens a second print dialog. The
    // last line of this test resets it.
    InstallPopupPrinting();
    TPageTexts texts;
    RunText(Lines(5), texts, [this](TForm_Print& form) {
        // The zoom carries over to both the help popup and the second dialog, which are checked
        // below.
        form.SetZoom(120);
        int popups = 0;
        int dialogs = 0;
        // A single handler answers both dialogs: the help popup and the second print dialog.
        const ScopedModalHandler help([&](QDialog& dialog) {
            if (auto* popup = qobject_cast<TForm_Popup*>(&dialog)) {
                ++popups;
                EXPECT_EQ(popup->PrintTitle().toStdString(), "Help on Print Dialog");
                EXPECT_EQ(popup->Zoom(), 120);
                EXPECT_FALSE(popup->Button_Print()->isHidden());
                EXPECT_TRUE(popup->Button_Print()->isEnabled());
                EXPECT_EQ(popup->Memo_Text()->font().family().toStdString(), "Arial");
                EXPECT_TRUE(popup->Memo_Text()->font().bold());
                EXPECT_EQ(popup->TextLines().size(), 51);
                popup->Button_Print()->click();
                popup->Button_OK()->click();
                return popup->result();
            }
            auto* second = qobject_cast<TForm_Print*>(&dialog);
            EXPECT_NE(second, nullptr);
            if (!second)
                return static_cast<int>(QDialog::Rejected);
            ++dialogs;
            EXPECT_EQ(second->Zoom(), 120);
            EXPECT_EQ(second->PageTexts()[HeaderCenter].toStdString(), "Help on Print Dialog");
            EXPECT_EQ(second->DocumentKind(), dkText);
            second->BitBtn_PrintPage()->click();
            return second->result();
        });
        // F1 opens the help popup, and printing from it runs the second dialog, which prints one
        // page titled with the help's title.
        PressKey(form, Qt::Key_F1);
        EXPECT_EQ(popups, 1);
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(printer.title.toStdString(), "Help on Print Dialog");
        EXPECT_EQ(printer.pages.size(), 1u);
        form.BitBtn_CancelClick();
    });
    SetPopupPrintProc({});
}
