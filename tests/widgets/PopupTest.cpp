/*
 * Exercises TMoxPopupDialog, its TForm_Popup window and the shared-popup functions. ShowText shows
 * the form through a ScopedModalHandler, where PopupAnswer looks at the form and presses OK; the
 * effects of OK (text emptied, text area hidden, result Accepted) remain visible afterwards. The
 * tests cover the layout and its scaling with the zoom, Copy with and without a selection, and
 * Print being enabled by a substituted application printer. They also cover the size the next
 * message opens at after a resize or maximise, font settings, monitor-relative sizes and the
 * shared popup's life cycle.
 */
#include "widgets/MoxPopupDialog.h"
#include "widgets/MoxZoomBitBtn.h"
#include "widgets/SharedPopup.h"

#include "platform/ModalSeam.h"
#include "platform/Printer.h"

#include "FakePrinter.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QStatusBar>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the popup: runs the test's look at it, then presses OK.
class PopupAnswer
{
public:
    explicit PopupAnswer(std::function<void(TForm_Popup&)> look = {})
        : handler_([this, look](QDialog& dialog) {
            auto* form = qobject_cast<TForm_Popup*>(&dialog);
            EXPECT_NE(form, nullptr);
            if (!form)
                return static_cast<int>(QDialog::Rejected);
            ++shown;
            if (look)
                look(*form);
            // Pressing OK is what closes the form, so result() is read after the click.
            form->Button_OK()->click();
            return form->result();
        })
    {
    }

    int shown = 0;

private:
    ScopedModalHandler handler_;
};

// Collects the left edges of the buttons that are not hidden, in Buttons() order; a Print button
// that is shown but disabled still counts.
QList<int> VisibleButtonLefts(const TForm_Popup& form)
{
    QList<int> lefts;
    for (TMoxZoomBitBtn* button : form.Buttons())
        if (!button->isHidden())
            lefts << button->x();
    return lefts;
}

} // namespace

TEST(Popup, TheFormAsMade)
{
    TMoxPopupDialog popup;
    TForm_Popup& form = popup.Form();
    EXPECT_FALSE(form.isVisible());
    // The form is constructed at 400 x 300 with a 320 x 200 minimum, and SizeToHalf later respects
    // that minimum.
    EXPECT_EQ(form.size(), QSize(400, 300));
    EXPECT_EQ(form.minimumSize(), QSize(320, 200));
    EXPECT_EQ(form.Zoom(), 100);
    EXPECT_EQ(form.BaseFontSize(), 12);
    EXPECT_EQ(form.PrintTitle(), QString());
    EXPECT_EQ(form.Panel_Header()->height(), 29);
    EXPECT_EQ(form.StatusBar()->height(), 20);
    EXPECT_EQ(form.Memo_Text()->font().pointSize(), 12);
    EXPECT_EQ(form.Memo_Text()->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(form.Memo_Text()->isReadOnly());
    EXPECT_EQ(form.Memo_Text()->lineWrapMode(), QPlainTextEdit::NoWrap);
    const struct
    {
        const char* caption;
        Defined_Resource glyph;
    } rows[] = {{"OK", BMP_Check}, {"Copy", BMP_Edit_Copy}, {"Print", BMP_Printer}};
    for (int n = 0; n < 3; ++n) {
        TMoxZoomBitBtn* button = form.Buttons()[static_cast<std::size_t>(n)];
        EXPECT_EQ(button->text(), QString::fromLatin1(rows[n].caption));
        EXPECT_EQ(button->Resource(), rows[n].glyph);
        // Buttons are 89 wide and 25 tall, in a row starting 2 pixels in, so OK, Copy and Print
        // start at x 2, 91 and 180.
        EXPECT_EQ(button->geometry(), QRect(n * 89 + 2, 2, 89, 25));
        EXPECT_EQ(button->BaseFontSize(), 10);
        EXPECT_EQ(button->font().family(), QStringLiteral("Arial"));
    }
}

TEST(Popup, ButtonPositionsWithAndWithoutPrint)
{
    TMoxPopupDialog popup;
    QList<int> withPrint;
    QList<int> withoutPrint;
    {
        PopupAnswer answer([&](TForm_Popup& form) { withPrint = VisibleButtonLefts(form); });
        popup.ShowText(QStringLiteral("Hello"), true, QStringLiteral("Title"), -1);
    }
    {
        PopupAnswer answer([&](TForm_Popup& form) {
            withoutPrint = VisibleButtonLefts(form);
            // Without Print, its button is hidden and the other two keep their places.
            EXPECT_TRUE(form.Button_Print()->isHidden());
        });
        popup.ShowText(QStringLiteral("Hello"), false, QStringLiteral("Title"), -1);
    }
    EXPECT_EQ(withPrint, (QList<int>{2, 91, 180}));
    EXPECT_EQ(withoutPrint, (QList<int>{2, 91}));
}

TEST(Popup, AtZoom150EverythingGrows)
{
    TMoxPopupDialog popup;
    QList<int> lefts;
    PopupAnswer answer([&](TForm_Popup& form) {
        lefts = VisibleButtonLefts(form);
        for (TMoxZoomBitBtn* button : form.Buttons()) {
            // 89 x 25 at 150 percent is 133.5 x 37.5, rounded half to even to 134 x 38, so the
            // lefts become 2, 136 and 270.
            EXPECT_EQ(button->size(), QSize(134, 38));
            EXPECT_EQ(button->Zoom(), 150);
            EXPECT_EQ(button->font().pointSize(), 15);
        }
        // The header is the button height plus 4 (38 + 4 = 42), and the memo starts right below
        // it. The status bar's 20 scales to 30, and the 12- and 10-point fonts become 18 and 15.
        EXPECT_EQ(form.Panel_Header()->height(), 42);
        EXPECT_EQ(form.StatusBar()->height(), 30);
        EXPECT_EQ(form.Memo_Text()->font().pointSize(), 18);
        EXPECT_EQ(form.Memo_Text()->y(), 42);
    });
    popup.ShowText(QStringLiteral("Hello"), true, QString(), 150);
    EXPECT_EQ(popup.Zoom(), 150);
    EXPECT_EQ(lefts, (QList<int>{2, 136, 270}));
}

TEST(Popup, ShowTextSetsTheTitleTheCaptionAndTheText)
{
    TMoxPopupDialog popup;
    QString caption;
    QString shownText;
    bool okHasFocus = false;
    PopupAnswer answer([&](TForm_Popup& form) {
        caption = form.windowTitle();
        shownText = form.Memo_Text()->toPlainText();
        okHasFocus = form.focusWidget() == form.Button_OK();
        EXPECT_TRUE(form.Memo_Text()->isVisible());
    });
    popup.ShowText(QStringLiteral("line one\nline two"), true, QStringLiteral("Current Icon Status"), -1);
    // The caption is always "Show Message"; the title argument is kept as PrintTitle instead.
    EXPECT_EQ(caption, QStringLiteral("Show Message"));
    EXPECT_EQ(shownText, QStringLiteral("line one\nline two"));
    EXPECT_TRUE(okHasFocus);
    EXPECT_EQ(popup.Form().PrintTitle(), QStringLiteral("Current Icon Status"));
    // OK emptied and hid the text area and closed with the result OK.
    EXPECT_EQ(popup.Form().Memo_Text()->toPlainText(), QString());
    EXPECT_TRUE(popup.Form().Memo_Text()->isHidden());
    EXPECT_EQ(popup.Form().result(), QDialog::Accepted);
}

TEST(Popup, CopyWithoutASelectionCopiesEverythingAndLeavesTheCaret)
{
    TMoxPopupDialog popup;
    QString copied;
    int caretAfter = -1;
    PopupAnswer answer([&](TForm_Popup& form) {
        QTextCursor cursor = form.Memo_Text()->textCursor();
        cursor.setPosition(5);
        form.Memo_Text()->setTextCursor(cursor);
        // The clipboard is cleared so that the copied text can only have come from the Copy
        // button.
        QGuiApplication::clipboard()->clear();
        form.Button_Copy()->click();
        copied = QGuiApplication::clipboard()->text();
        caretAfter = form.Memo_Text()->textCursor().position();
        EXPECT_FALSE(form.Memo_Text()->textCursor().hasSelection());
        EXPECT_TRUE(form.isVisible()) << "Copy leaves the popup open";
    });
    popup.ShowText(QStringLiteral("first line\nsecond line"), true, QString(), -1);
    EXPECT_EQ(copied, QStringLiteral("first line\nsecond line"));
    // With no selection, the whole text is copied and the caret stays at 5 without a selection
    // appearing.
    EXPECT_EQ(caretAfter, 5);
}

TEST(Popup, CopyWithASelectionCopiesOnlyItAndKeepsIt)
{
    TMoxPopupDialog popup;
    QString copied;
    PopupAnswer answer([&](TForm_Popup& form) {
        QTextCursor cursor = form.Memo_Text()->textCursor();
        cursor.setPosition(17); // backwards over a line end: "line\nsecond"
        cursor.setPosition(6, QTextCursor::KeepAnchor);
        form.Memo_Text()->setTextCursor(cursor);
        form.Button_Copy()->click();
        copied = QGuiApplication::clipboard()->text();
        // The selection keeps its direction: the anchor stays at 17, after "second", and the
        // position at 6, the start of "line".
        EXPECT_EQ(form.Memo_Text()->textCursor().anchor(), 17);
        EXPECT_EQ(form.Memo_Text()->textCursor().position(), 6);
    });
    popup.ShowText(QStringLiteral("first line\nsecond line"), true, QString(), -1);
    EXPECT_EQ(copied, QStringLiteral("line\nsecond"));
}

TEST(Popup, PrintIsEnabledOnlyWithAPrinter)
{
    TMoxPopupDialog popup;
    {
        testutil::FakePrinter none;
        // The substitute printer list applies only inside this block; with no printer installed,
        // Print is visible but disabled.
        const ScopedApplicationPrinter substitute(none);
        PopupAnswer answer([](TForm_Popup& form) {
            EXPECT_TRUE(form.Button_Print()->isVisible()) << "shown, disabled";
            EXPECT_FALSE(form.Button_Print()->isEnabled());
        });
        popup.ShowText(QStringLiteral("x"), true, QString(), -1);
    }
    // A printer installed while the program runs is offered with the next message.
    testutil::FakePrinter one({QStringLiteral("Office")});
    const ScopedApplicationPrinter substitute(one);
    PopupAnswer answer([](TForm_Popup& form) { EXPECT_TRUE(form.Button_Print()->isEnabled()); });
    popup.ShowText(QStringLiteral("x"), true, QString(), -1);
    // This counts only the second answer; the first PopupAnswer ended with its block.
    EXPECT_EQ(answer.shown, 1);
}

TEST(Popup, EnterClosesItAsOKDoes)
{
    TMoxPopupDialog popup;
    int result = -1;
    const ScopedModalHandler handler([&result](QDialog& dialog) {
        auto& form = static_cast<TForm_Popup&>(dialog);
        form.Memo_Text()->setFocus();
        // Return with the focus in the memo still closes the popup as OK, which empties the text.
        QTest::keyClick(&form, Qt::Key_Return);
        result = form.result();
        EXPECT_TRUE(form.Memo_Text()->toPlainText().isEmpty()) << "OK empties the text";
        return result;
    });
    popup.ShowText(QStringLiteral("x"), true, QString(), -1);
    EXPECT_EQ(result, QDialog::Accepted);
}

// What the user does to the popup while a message is shown, and the size the next message
// opens at: always in the normal state and centred on the monitor.
enum class UserAction
{
    Nothing,
    Resize,             // drags the border to 500 x 350
    Maximise,           // the window is maximised by its state alone
    MaximiseAsAManager, // a window manager grows the frame first, then reports the state
    ResizeThenClose,    // drags the border, then closes with the close box
};

// One row per user action, with the expected size of the next message.
struct NextMessageCase
{
    const char* name;
    UserAction action;
    QSize next; // empty: the size the popup had before
    // Lets gtest print a row by its name in failure messages.
    friend void PrintTo(const NextMessageCase& row, std::ostream* out) { *out << row.name; }
};

// The names are used as test names by the instantiation, so they must stay valid gtest
// identifiers.
const NextMessageCase NextMessageCases[] = {
    {"AfterNothingTheSameSize", UserAction::Nothing, {}},
    {"AfterAResizeTheUsersSize", UserAction::Resize, {500, 350}},
    {"AfterAResizeClosedByTheCloseBoxTheUsersSize", UserAction::ResizeThenClose, {500, 350}},
    {"AfterMaximisingTheSizeBefore", UserAction::Maximise, {}},
    {"AfterAWindowManagersMaximisingTheSizeBefore", UserAction::MaximiseAsAManager, {}},
};

class PopupNextMessage : public ::testing::TestWithParam<NextMessageCase>
{
};

TEST_P(PopupNextMessage, OpensNormalAndCentred)
{
    TMoxPopupDialog popup;
    // SizeToHalf sets the starting size that an untouched or maximised window returns to.
    popup.SizeToHalf();
    const QSize before = popup.Form().size();
    const QRect monitor = QGuiApplication::primaryScreen()->geometry();
    {
        const ScopedModalHandler handler([](QDialog& dialog) {
            // GetParam is static in gtest's parameter interface, so the capture-less lambda can
            // still read the row.
            switch (GetParam().action) {
            case UserAction::Nothing:
                break;
            case UserAction::Resize:
            case UserAction::ResizeThenClose:
                dialog.resize(500, 350);
                break;
            case UserAction::Maximise:
                dialog.setWindowState(Qt::WindowMaximized);
                break;
            case UserAction::MaximiseAsAManager:
                // The geometry changes before the state does, yet the popup must not keep this
                // grown size as the user's own.
                dialog.setGeometry(dialog.screen()->availableGeometry());
                dialog.setWindowState(Qt::WindowMaximized);
                break;
            }
            // Closing with the close box gives Rejected, yet the resized size is still kept for
            // the next message.
            if (GetParam().action == UserAction::ResizeThenClose) {
                dialog.close();
                return static_cast<int>(QDialog::Rejected);
            }
            static_cast<TForm_Popup&>(dialog).Button_OK()->click();
            return static_cast<int>(QDialog::Accepted);
        });
        popup.ShowText(QStringLiteral("first"), true, QString(), -1);
    }
    Qt::WindowStates state;
    QRect shown;
    PopupAnswer answer([&](TForm_Popup& form) {
        state = form.windowState();
        shown = QRect(form.pos(), form.size()); // the frame's place, the client's size
    });
    popup.ShowText(QStringLiteral("second"), true, QString(), -1);
    // An empty expected size means the size before; a maximised window is not remembered at its
    // maximised size.
    const QSize expected = GetParam().next.isEmpty() ? before : GetParam().next;
    EXPECT_EQ(state, Qt::WindowNoState);
    EXPECT_EQ(shown.size(), expected);
    // The window is back in the normal state, centred on the whole screen geometry using integer
    // halves.
    EXPECT_EQ(shown.topLeft(), QPoint((monitor.width() - expected.width()) / 2, (monitor.height() - expected.height()) / 2));
}

INSTANTIATE_TEST_SUITE_P(Popup, PopupNextMessage, ::testing::ValuesIn(NextMessageCases),
                         [](const ::testing::TestParamInfo<NextMessageCase>& info) { return info.param.name; });

TEST(Popup, FontsFollowSetFontAndTheZoom)
{
    TMoxPopupDialog popup;
    popup.SetZoom(150);
    popup.SetFont(QStringLiteral("Courier New"), 11, FontStyle::Bold | FontStyle::Italic, MakeColor(0, 0, 128),
                  MakeColor(255, 255, 224));
    const QPlainTextEdit* text = popup.Form().Memo_Text();
    EXPECT_EQ(text->font().family(), QStringLiteral("Courier New"));
    // 11 points at 150 percent is 16.5, which becomes 16, matching 11 * 150 div 100.
    EXPECT_EQ(text->font().pointSize(), 16) << "11 * 150 div 100";
    EXPECT_TRUE(text->font().bold());
    EXPECT_TRUE(text->font().italic());
    EXPECT_FALSE(text->font().underline());
    EXPECT_EQ(text->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(255, 255, 224));
    popup.SetZoom(200);
    // A later zoom rescales from the stored base size of 11, not from the current 16: 11 * 2 = 22.
    EXPECT_EQ(text->font().pointSize(), 22) << "the zoom rounds BaseFontSize 11 * 2";
}

TEST(Popup, SizesFollowTheMonitor)
{
    TMoxPopupDialog popup;
    const QSize monitor = QGuiApplication::primaryScreen()->geometry().size();
    popup.SizeToHalf();
    // Half the monitor, but not below the 320 x 200 minimum; SizeToLarge takes seven-eighths and
    // centres the form horizontally.
    EXPECT_EQ(popup.Form().size(), QSize(std::max(320, monitor.width() / 2), std::max(200, monitor.height() / 2)));
    popup.SizeToLarge();
    EXPECT_EQ(popup.Form().size(), QSize(monitor.width() * 7 / 8, monitor.height() * 7 / 8));
    EXPECT_EQ(popup.Form().x(), (monitor.width() - monitor.width() * 7 / 8) / 2);
}

TEST(SharedPopup, MessageFunctionsWorkOnTheSharedPopupAndDoNothingWithoutIt)
{
    // The shared popup must not exist yet; this test deletes it at the end so the same holds for
    // later tests.
    ASSERT_FALSE(PopupAvailable());
    // With no shared popup, ShowPopupMessage and SetupSharedPopup return without showing anything.
    ShowPopupMessage(QStringLiteral("nobody sees this"), true, QString(), -1); // no dialog, no failure
    SetupSharedPopup(100, true);

    CreateSharedPopup();
    ASSERT_TRUE(PopupAvailable());
    TMoxPopupDialog* popup = SharedPopup();
    // A second CreateSharedPopup keeps the first instance.
    CreateSharedPopup();
    EXPECT_EQ(SharedPopup(), popup) << "made once";

    SetupSharedPopup(100, true);
    // After SetupSharedPopup(100, true), the text font is 12-point bold Courier New.
    const QFont font = popup->Form().Memo_Text()->font();
    EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold());

    SetPopupZoom(150);
    PopupAnswer answer;
    ShowPopupMessage(QStringLiteral("message"), true, QStringLiteral("ERROR WRITING GRAPHICS FILE"), -1);
    EXPECT_EQ(answer.shown, 1);
    // Passing -1 keeps the zoom set by SetPopupZoom. Passing 50 is taken as 100, and an empty
    // title clears PrintTitle.
    EXPECT_EQ(popup->Zoom(), 150) << "zoom -1 keeps the zoom";
    ShowPopupMessage(QStringLiteral("message"), true, QString(), 50);
    EXPECT_EQ(popup->Zoom(), 100);
    EXPECT_EQ(popup->Form().PrintTitle(), QString());

    // Deleting the popup directly is noticed: PopupAvailable turns false and the next message
    // shows nothing, so shown stays at 2.
    delete popup;
    EXPECT_FALSE(PopupAvailable());
    ShowPopupMessage(QStringLiteral("nobody sees this"), true, QString(), -1);
    EXPECT_EQ(answer.shown, 2);
}
