/*
 * Drives TMoxEnterDataDialog and its TForm_EnterData window through a ScopedModalHandler: each
 * dialog the code shows is handed to the handler's callback, and the result that callback returns
 * is what Execute reports. Answers routes that callback to each test's steps, and separately
 * answers the TForm_Popup that F1 opens while the entry form is still being handled. Keys are sent
 * to the window's handle, so they reach the focused control the way real typing does. Expected
 * geometry is computed from the primary screen, so the checks hold at any monitor size.
 */
#include "widgets/MoxEnterDataDialog.h"
#include "widgets/MoxPopupDialog.h"
#include "widgets/MoxZoomBitBtn.h"

#include "platform/ModalSeam.h"

#include "TestUtilities.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Answers the dialogs a test opens: the data-entry window with the test's steps (which close
// it, or not), and its help popup with a look at it and OK. The result passed back is the
// window's own.
class Answers
{
public:
    // The handler lambda captures this, so an Answers must stay in place for as long as its
    // handler is installed. The counters it bumps are read by the test after Execute returns.
    explicit Answers(std::function<void(TForm_EnterData&)> steps, std::function<void(TForm_Popup&)> lookAtHelp = {})
        : handler_([this, steps, lookAtHelp](QDialog& dialog) {
            // A popup is checked first because F1, pressed inside a test's steps, brings the help
            // window back into this same callback while the entry form is still being answered; it
            // is closed with OK after the optional look.
            if (auto* popup = qobject_cast<TForm_Popup*>(&dialog)) {
                ++helpShown;
                if (lookAtHelp)
                    lookAtHelp(*popup);
                popup->Button_OK()->click();
                return popup->result();
            }
            auto* form = qobject_cast<TForm_EnterData*>(&dialog);
            // A dialog of neither kind fails the test, printing its title, and is rejected so that
            // the code under test still gets a result.
            EXPECT_NE(form, nullptr) << dialog.windowTitle().toStdString();
            if (!form)
                return static_cast<int>(QDialog::Rejected);
            ++shown;
            // This is reset before the steps and set from the form's visibility after them, so a
            // test can tell whether its steps closed the window.
            stillOpen = false;
            steps(*form);
            stillOpen = form->isVisible();
            // The form's own result is returned, so OK, Cancel, Escape and the close box each
            // report what the form decided rather than a fixed value.
            return form->result();
        })
    {
    }

    // The number of entry forms answered; help popups are counted separately in helpShown.
    int shown = 0;
    int helpShown = 0;
    bool stillOpen = false;

private:
    ScopedModalHandler handler_;
};

// A key pressed in the window as the window system delivers it: to the window, which hands
// it to the control with the focus.
void Press(TForm_EnterData& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // windowHandle() is null until the form has a native window, so Press and Type are only called
    // from steps that a handler runs.
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

void Type(TForm_EnterData& form, const char* text)
{
    // Sends one key click per character, so '&' and spaces arrive as typed input at the caret
    // rather than through setText.
    for (; *text; ++text)
        QTest::keyClick(form.windowHandle(), *text);
}

// An independent reading of the zoom rounding: the current rounding mode, which is to even.
int NearestEven(double x)
{
    // std::nearbyint follows the current floating-point rounding mode; under the default
    // round-to-nearest, 37.5 becomes 38 and 22.5 becomes 22.
    return static_cast<int>(std::nearbyint(x));
}

QSize Monitor()
{
    // Expected sizes are fractions of the primary screen's full geometry, not of its available
    // area.
    return QGuiApplication::primaryScreen()->geometry().size();
}

} // namespace

TEST(EnterData, TheFormAsMade)
{
    TMoxEnterDataDialog entry;
    TForm_EnterData& form = entry.Form();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Enter Data"));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.Zoom(), 100);
    EXPECT_EQ(entry.Zoom(), 100);
    EXPECT_EQ(form.EffectiveZoom(), 100);

    const QLineEdit* edit = form.Edit_Data();
    EXPECT_EQ(edit->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(edit->font().pointSize(), 14);
    EXPECT_TRUE(edit->font().bold());
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(edit->toolTip(), QStringLiteral("Enter new data string into this edit box"));
    // The edit keeps its natural height. The window is three-quarters of the monitor wide, for
    // example 1440 on a 1920-wide screen, and tall enough for the two 29-pixel panels around the
    // edit.
    const int editHeight = edit->sizeHint().height();
    const int width = Monitor().width() * 6 / 8;
    EXPECT_EQ(form.size(), QSize(width, 2 * 29 + editHeight));
    // The edit starts at y 30, one pixel below the 29-pixel prompt panel.
    EXPECT_EQ(edit->geometry(), QRect(0, 30, width, editHeight));

    EXPECT_EQ(form.Panel_Prompt()->geometry(), QRect(0, 0, width, 29));
    EXPECT_EQ(form.Panel_Prompt()->text(), QString());
    EXPECT_EQ(form.Panel_Prompt()->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(form.Panel_Prompt()->font().bold());
    EXPECT_EQ(form.Panel_Prompt()->font().pointSize(), 10);
    // The button panel is pinned to the bottom edge, so its top is the form height less 29.
    EXPECT_EQ(form.Panel_Buttons()->geometry(), QRect(0, form.height() - 29, width, 29));

    const struct
    {
        const char* caption;
        Defined_Resource glyph;
        const char* hint;
    } rows[] = {
        {"OK", BMP_Check, "Accept current data entry string"},
        {"Cancel", BMP_Cancel, "Cancel data entry"},
        {"Copy", BMP_Edit_Copy, "Copy current data entry string to Clipboard"},
        {"Insert", BMP_Insert, "Insert current data entry string into Application"},
    };
    // Buttons() is indexed in the order OK, Cancel, Copy, Insert, matching the rows table. Each
    // button sits 2 pixels down inside the 29-pixel panel and is 25 tall.
    for (std::size_t n = 0; n < 4; ++n) {
        const TMoxZoomBitBtn* button = form.Buttons()[n];
        EXPECT_EQ(button->text(), QString::fromLatin1(rows[n].caption));
        EXPECT_EQ(button->Resource(), rows[n].glyph) << rows[n].caption;
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(rows[n].hint));
        EXPECT_EQ(button->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(button->BaseFontSize(), 10);
        EXPECT_EQ(button->Zoom(), 100);
        EXPECT_EQ(button->height(), 25);
        EXPECT_EQ(button->y(), 2);
        EXPECT_TRUE(button->isEnabled());
    }
    // OK is the default button, which is what lets Enter close the window as OK in the later
    // tests.
    EXPECT_TRUE(form.BitBtn_OK()->isDefault());
    // InsertProc starts as a callable that does nothing, so calling it before a test installs its
    // own must not fail.
    EXPECT_TRUE(form.InsertProc) << "a procedure that does nothing";
    form.InsertProc(QStringLiteral("nothing happens"));
}

TEST(EnterData, TheButtonRowFillsThePanel)
{
    const struct
    {
        const char* name;
        int panelWidth;
        int column, insertWidth;
    } cases[] = {
        {"404: four columns of 100", 404, 100, 100},
        {"406: Insert takes the 2 pixels left over", 406, 100, 102},
        {"407", 407, 100, 103},
        {"a panel too narrow for the margins", 3, 0, 0},
    };
    TMoxEnterDataDialog entry;
    TForm_EnterData& form = entry.Form();
    form.show();
    for (const auto& c : cases) {
        // The panel lays out its buttons whenever it is resized.
        form.Panel_Buttons()->resize(c.panelWidth, 29);
        for (int n = 0; n < 4; ++n) {
            const TMoxZoomBitBtn* button = form.Buttons()[static_cast<std::size_t>(n)];
            // The expected values fit a column of (panel width − 4) / 4, with Insert taking its
            // column plus the remainder. For 406, (406 − 4) / 4 = 100 with 2 left over, so Insert
            // starts at x 302 and is 102 wide. A 3-pixel panel has no room, so every width is 0.
            EXPECT_EQ(button->geometry(), QRect(2 + n * c.column, 2, n == 3 ? c.insertWidth : c.column, 25))
                << c.name << ", button " << n;
        }
    }
    form.hide();
}

TEST(EnterData, TheZoomScalesTheWindowAndItsParts)
{
    for (const int zoom : {150, 200}) {
        SCOPED_TRACE(zoom);
        TMoxEnterDataDialog entry;
        entry.SetZoom(zoom);
        TForm_EnterData& form = entry.Form();
        const double f = zoom / 100.0;
        // b is the zoomed button height: 25 scaled and rounded half to even. At 150 percent that
        // is 37.5 → 38, and at 200 percent it is 50. Panels are b + 4 tall, and the edit starts
        // one pixel below the prompt, at b + 5.
        const int b = NearestEven(f * 25);
        EXPECT_EQ(entry.Zoom(), zoom);
        EXPECT_EQ(form.EffectiveZoom(), zoom);
        // Fonts scale the same way: 14 points at 150 percent is 21, and 10 points is 15.
        EXPECT_EQ(form.Edit_Data()->font().pointSize(), NearestEven(f * 14));
        EXPECT_EQ(form.Panel_Prompt()->font().pointSize(), NearestEven(f * 10));
        EXPECT_EQ(form.Panel_Prompt()->height(), b + 4);
        EXPECT_EQ(form.Panel_Buttons()->height(), b + 4);
        const int editHeight = form.Edit_Data()->sizeHint().height();
        EXPECT_EQ(form.Edit_Data()->geometry(), QRect(0, b + 5, Monitor().width() * 6 / 8, editHeight));
        EXPECT_EQ(form.size(), QSize(Monitor().width() * 6 / 8, 2 * (b + 4) + editHeight));
        EXPECT_EQ(form.Panel_Buttons()->y(), form.height() - b - 4);
        for (const TMoxZoomBitBtn* button : form.Buttons()) {
            EXPECT_EQ(button->height(), b);
            EXPECT_EQ(button->Zoom(), zoom);
            // The button font uses integer percent arithmetic instead, 10 * 150 / 100 = 15, which
            // agrees with rounding for both zooms tried here.
            EXPECT_EQ(button->font().pointSize(), 10 * zoom / 100);
        }
    }
}

TEST(EnterData, AZoomBelow100OrTheSameZoomChangesNothing)
{
    TMoxEnterDataDialog entry;
    TForm_EnterData& form = entry.Form();
    const QSize made = form.size();
    // Shrinking the window shows whether a zoom ran: every zoom sizes it again.
    form.setFixedSize(made.width() - 10, made.height());
    // From 100, neither a value under 100 nor the current value disturbs the shrunken width, so
    // neither call re-sized the form.
    entry.SetZoom(50);
    entry.SetZoom(100);
    EXPECT_EQ(entry.Zoom(), 100);
    EXPECT_EQ(form.width(), made.width() - 10);
    // From 120, setting 50 is taken as 100. That is a real change, so the form is sized again and
    // ends at its made size.
    entry.SetZoom(120);
    entry.SetZoom(50);
    EXPECT_EQ(entry.Zoom(), 100);
    EXPECT_EQ(form.size(), made);
}

TEST(EnterData, TheButtonMaskEnablesCancelCopyAndInsert)
{
    TMoxEnterDataDialog entry;
    const TForm_EnterData& form = entry.Form();
    // All eight masks are tried. Bit 0 enables Cancel, bit 1 Copy and bit 2 Insert, and OK never
    // depends on the mask; mask 5, for example, enables Cancel and Insert but not Copy.
    for (int mask = 0; mask < 8; ++mask) {
        entry.SetButtonMask(mask);
        EXPECT_TRUE(form.BitBtn_OK()->isEnabled()) << mask;
        EXPECT_EQ(form.BitBtn_Cancel()->isEnabled(), (mask & 1) != 0) << mask;
        EXPECT_EQ(form.BitBtn_Copy()->isEnabled(), (mask & 2) != 0) << mask;
        EXPECT_EQ(form.BitBtn_Insert()->isEnabled(), (mask & 4) != 0) << mask;
    }
}

TEST(EnterData, ExecuteIsTrueOnlyForOKAndTheTextStaysReadable)
{
    const struct
    {
        const char* name;
        std::function<void(TForm_EnterData&)> close;
        bool result;
    } cases[] = {
        {"OK", [](TForm_EnterData& form) { QTest::mouseClick(form.BitBtn_OK(), Qt::LeftButton); }, true},
        {"Enter", [](TForm_EnterData& form) { Press(form, Qt::Key_Return); }, true},
        {"Cancel", [](TForm_EnterData& form) { QTest::mouseClick(form.BitBtn_Cancel(), Qt::LeftButton); }, false},
        {"Escape", [](TForm_EnterData& form) { Press(form, Qt::Key_Escape); }, false},
        {"the close box", [](TForm_EnterData& form) { form.close(); }, false},
    };
    for (const auto& c : cases) {
        TMoxEnterDataDialog entry;
        entry.SetText(QStringLiteral("Page "));
        // Mask 3 enables Cancel, so Escape and the Cancel button can close the window in their
        // cases.
        entry.SetButtonMask(3);
        entry.SetCaption(QStringLiteral("Edit Upper Left Text"));
        QString prompt;
        Answers answers([&](TForm_EnterData& form) {
            prompt = form.Panel_Prompt()->text();
            // The caret starts after "Page ", so the typed text is appended. GetText then reads
            // the edit's text whichever way the window closed, Cancel included.
            Type(form, "&p of &n");
            c.close(form);
        });
        // Execute is true only for OK and Enter; Cancel, Escape and the close box all give false.
        EXPECT_EQ(entry.Execute(), c.result) << c.name;
        EXPECT_EQ(answers.shown, 1) << c.name;
        EXPECT_FALSE(answers.stillOpen) << c.name;
        EXPECT_EQ(prompt, QStringLiteral("Edit Upper Left Text"));
        EXPECT_EQ(entry.GetText(), QStringLiteral("Page &p of &n")) << c.name;
    }
}

TEST(EnterData, EscapeWithCancelDisabledLeavesTheWindowOpen)
{
    TMoxEnterDataDialog entry;
    // Mask 0 disables Cancel, and Escape is then ignored as well. Only Enter, through OK, closes
    // the window, so Execute is true.
    entry.SetButtonMask(0);
    Answers answers([](TForm_EnterData& form) {
        Press(form, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        QTest::mouseClick(form.BitBtn_Cancel(), Qt::LeftButton);
        EXPECT_TRUE(form.isVisible()) << "a disabled button ignores clicks";
        Press(form, Qt::Key_Return);
    });
    EXPECT_TRUE(entry.Execute());
}

TEST(EnterData, ShownWithTheCaretAfterTheTextCentredOnTheMonitor)
{
    TMoxEnterDataDialog entry;
    entry.SetText(QStringLiteral("Lower Right"));
    Answers answers([](TForm_EnterData& form) {
        const QLineEdit* edit = form.Edit_Data();
        EXPECT_EQ(form.focusWidget(), edit);
        EXPECT_FALSE(edit->hasSelectedText());
        // 11 is the length of "Lower Right": the caret sits at the end of the text with nothing
        // selected.
        EXPECT_EQ(edit->cursorPosition(), 11);
        // The window is centred on the full primary screen, using integer halves of the spare
        // width and height.
        EXPECT_EQ(form.pos(), QPoint((Monitor().width() - form.width()) / 2, (Monitor().height() - form.height()) / 2));
        form.BitBtn_OK()->click();
    });
    entry.Execute();
}

TEST(EnterData, ShortCutsWorkWhateverTheMask)
{
    TMoxEnterDataDialog entry;
    entry.SetText(QStringLiteral("Icon file &f"));
    // Mask 0 disables the Cancel, Copy and Insert buttons, yet the Ctrl+C, Insert and Ctrl+A keys
    // still work.
    entry.SetButtonMask(0);
    QStringList inserted;
    entry.Form().InsertProc = [&inserted](const QString& text) { inserted << text; };
    QClipboard* clipboard = QGuiApplication::clipboard();
    Answers answers([&](TForm_EnterData& form) {
        QLineEdit* edit = form.Edit_Data();
        // Selects "file" (4 characters from index 5) to show that Ctrl+C ignores the selection and
        // leaves it in place.
        edit->setSelection(5, 4);

        // The clipboard is primed with known text so that an unwanted copy by Ctrl+Shift+C would
        // show.
        clipboard->setText(QStringLiteral("before"));
        Press(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(clipboard->text(), QStringLiteral("before")) << "Ctrl+Shift+C is not the short-cut";
        Press(form, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), QStringLiteral("Icon file &f")) << "the whole text, not the selection";
        EXPECT_EQ(edit->selectedText(), QStringLiteral("file"));

        // Insert passes the whole text to InsertProc even though the Insert button is disabled.
        Press(form, Qt::Key_Insert);
        EXPECT_EQ(inserted, QStringList{QStringLiteral("Icon file &f")});
        Press(form, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(inserted.size(), 1) << "Shift+Insert is not the short-cut";

        // Focus is moved away first, to show that Ctrl+A also gives the edit the focus before
        // selecting all.
        form.BitBtn_OK()->setFocus();
        Press(form, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(form.focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), edit->text());
        Press(form, Qt::Key_Return);
    });
    EXPECT_TRUE(entry.Execute()) << "Enter still reaches OK";
    // None of the keys used here opens the help popup.
    EXPECT_EQ(answers.helpShown, 0);
}

TEST(EnterData, CopyAndInsertButtons)
{
    TMoxEnterDataDialog entry;
    entry.SetButtonMask(7);
    QStringList inserted;
    entry.Form().InsertProc = [&inserted](const QString& text) { inserted << text; };
    Answers answers([](TForm_EnterData& form) {
        form.Edit_Data()->setText(QStringLiteral("Footer"));
        // This two-character selection is ignored by both buttons: Copy and Insert each take the
        // whole text, "Footer".
        form.Edit_Data()->setSelection(0, 2);
        QTest::mouseClick(form.BitBtn_Copy(), Qt::LeftButton);
        QTest::mouseClick(form.BitBtn_Insert(), Qt::LeftButton);
        EXPECT_TRUE(form.isVisible()) << "Copy and Insert leave the window open";
        form.BitBtn_Cancel()->click();
    });
    entry.Execute();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Footer"));
    EXPECT_EQ(inserted, QStringList{QStringLiteral("Footer")});
}

TEST(EnterData, F1ShowsTheHelpInAPopupOfItsOwn)
{
    TMoxEnterDataDialog entry;
    // The popup takes the entry's zoom, so the 12-point help text comes out at 18 points.
    entry.SetZoom(150);
    QPointer<TForm_Popup> help;
    QString title;
    QString shownText;
    QFont textFont;
    QSize size;
    int zoom = 0;
    bool printShown = false;
    Answers answers(
        [](TForm_EnterData& form) {
            // Shift+F1 must not open help; only the plain F1 does, and it is counted once in
            // helpShown.
            Press(form, Qt::Key_F1, Qt::ShiftModifier);
            Press(form, Qt::Key_F1);
            EXPECT_TRUE(form.isVisible()) << "the help closes, the window stays";
            form.BitBtn_OK()->click();
        },
        [&](TForm_Popup& popup) {
            // The popup's details are copied out here because it is deleted once answered, which
            // the QPointer shows afterwards.
            help = &popup;
            title = popup.PrintTitle();
            shownText = popup.Memo_Text()->toPlainText();
            textFont = popup.Memo_Text()->font();
            size = popup.size();
            zoom = popup.Zoom();
            printShown = popup.Button_Print()->isVisible();
        });
    EXPECT_TRUE(entry.Execute());
    EXPECT_EQ(answers.helpShown, 1) << "Shift+F1 is not the short-cut";
    EXPECT_TRUE(help.isNull()) << "the popup is freed after use";
    EXPECT_EQ(title, QStringLiteral("Help on Data Entry"));
    // The help text is stored with CRLF endings while the memo reports plain line feeds, so the
    // comparison converts them.
    EXPECT_EQ(shownText, QString(EnterDataHelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(zoom, 150);
    EXPECT_EQ(textFont.family(), QStringLiteral("Arial"));
    EXPECT_TRUE(textFont.bold());
    EXPECT_EQ(textFont.pointSize(), 18) << "12 points at 150 percent";
    // The popup is sized to half the monitor in each direction.
    EXPECT_EQ(size, QSize(Monitor().width() / 2, Monitor().height() / 2));
    EXPECT_TRUE(printShown);
}

TEST(EnterData, TheHelpText)
{
    const QString text = EnterDataHelpText();
    EXPECT_TRUE(text.endsWith(QStringLiteral("disabled.\r\n")));
    // Fifteen CRLF pairs give fifteen lines: the text ends with a line break, and that final break
    // does not become an extra empty line.
    const QStringList lines = testutil::CrlfLines(text);
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 15);
    EXPECT_EQ(lines[0], QStringLiteral("Help on Data Entry Popup"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("F1\t: This HELP dialog."));
    EXPECT_EQ(lines[3], QStringLiteral("Insert\t: Insert current data entry string into application."));
    EXPECT_EQ(lines[4], QStringLiteral("Ctrl-C\t: Copy current data entry string to clipboard."));
    EXPECT_EQ(lines[5], QStringLiteral("Ctrl-A\t: Select entire current data entry string."));
    EXPECT_EQ(lines[6], QString());
    EXPECT_EQ(lines[8], QStringLiteral("into the current application.  Normally, the user enters"));
    EXPECT_EQ(lines[10], QStringLiteral("dialog.  Clicking COPY puts the current string into the"));
    EXPECT_EQ(lines[12], QStringLiteral("directly into the current application.  Depending on the"));
    EXPECT_EQ(lines[14], QStringLiteral("may be disabled."));
}

TEST(EnterData, TheWindowGoesWithItsComponent)
{
    QPointer<TForm_EnterData> form;
    {
        QObject owner;
        auto* entry = new TMoxEnterDataDialog(&owner);
        form = &entry->Form();
        // The form has no QObject parent, yet it is gone once the owner deletes the component, so
        // the component deletes its form itself.
        EXPECT_EQ(form->parent(), nullptr);
    }
    EXPECT_TRUE(form.isNull());
}
