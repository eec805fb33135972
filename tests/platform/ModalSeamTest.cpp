/*
 * Tests the seam that modal dialogs run through, and the top-level error handler. RunModal shows a
 * dialog, hands it to the innermost ScopedModalHandler and returns that handler's answer, so tests
 * can answer dialogs without a user. The error tests throw from inside event handling and expect
 * one message box with the error's text, after which events are delivered as usual.
 */
#include "platform/Application.h"
#include "platform/FileSystemError.h"
#include "platform/ModalSeam.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Answers every message box by recording its text and pressing OK.
struct MessageBoxRecorder
{
    QStringList texts;
    // The handler is installed for the recorder's lifetime. Anything but a message box fails the
    // test and is rejected; otherwise the value returned is the box's result after OK has been
    // clicked.
    ScopedModalHandler handler{[this](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        EXPECT_NE(box, nullptr) << "expected a message box";
        if (!box)
            return static_cast<int>(QDialog::Rejected);
        EXPECT_TRUE(box->isVisible());
        texts << box->text();
        box->button(QMessageBox::Ok)->click();
        return box->result();
    }};
};

// An object whose handling of one event type raises what the test gives it.
class Thrower : public QObject
{
public:
    std::function<void()> raise;

protected:
    bool event(QEvent* event) override
    {
        // Only User events raise, so the events Qt sends on its own pass through untouched.
        if (event->type() == QEvent::User)
            raise();
        return QObject::event(event);
    }
};

class ThrowingButton : public QPushButton
{
protected:
    void mousePressEvent(QMouseEvent*) override { throw EInOutError(QStringLiteral("Cannot write \"/x\": Disk full")); }
};

} // namespace

TEST(ModalSeam, TheHandlerSeesTheShownDialogAndItsAnswerIsTheResult)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Question"));
    auto* label = new QLabel(QStringLiteral("Really?"), &dialog);
    QString seen;
    const ScopedModalHandler handler([&](QDialog& shown) {
        EXPECT_EQ(&shown, &dialog);
        EXPECT_TRUE(shown.isVisible());
        seen = label->text();
        return 42;
    });
    // The handler's 42 comes back unchanged, showing that RunModal returns the handler's value
    // rather than a result of the dialog's own.
    EXPECT_EQ(RunModal(dialog), 42);
    EXPECT_EQ(seen, QStringLiteral("Really?"));
    EXPECT_FALSE(dialog.isVisible()) << "the dialog is hidden again after the handler";
}

TEST(ModalSeam, AScopedHandlerPutsThePreviousOneBack)
{
    QDialog dialog;
    const ScopedModalHandler outer([](QDialog&) { return 1; });
    {
        const ScopedModalHandler inner([](QDialog&) { return 2; });
        EXPECT_EQ(RunModal(dialog), 2);
    }
    // Destroying the inner handler must bring the outer one back, not leave no handler at all.
    EXPECT_EQ(RunModal(dialog), 1);
}

TEST(ModalSeam, ThePlainMessageBoxShowsItsTextWithTheApplicationName)
{
    QCoreApplication::setApplicationName(QStringLiteral("Glyphwright test"));
    QString caption;
    const ScopedModalHandler handler([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        EXPECT_EQ(qobject_cast<QMessageBox*>(&dialog)->text(), QStringLiteral("Hello"));
        return static_cast<int>(QMessageBox::Ok);
    });
    ShowMessageBox(QStringLiteral("Hello"));
    // No display name was set, so Qt falls back to the application name set above.
    EXPECT_EQ(caption, QGuiApplication::applicationDisplayName());
}

TEST(TopLevelErrorHandler, ShowsTheDescriptionOfAFileErrorAndGoesOn)
{
    MessageBoxRecorder recorder;
    Thrower thrower;
    thrower.raise = [] { throw EInOutError::forPath(QStringLiteral("Cannot open"), QStringLiteral("/nowhere/a.ico"), QStringLiteral("No such file or directory")); };
    QEvent event(QEvent::User);
    // sendEvent returns false instead of letting the exception out. The message is built from the
    // prefix, the quoted path, a colon and the reason.
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
    ASSERT_EQ(recorder.texts.size(), 1);
    EXPECT_EQ(recorder.texts.first(), QStringLiteral("Cannot open \"/nowhere/a.ico\": No such file or directory"));

    // The program goes on: the next event is delivered as usual.
    int delivered = 0;
    thrower.raise = [&] { ++delivered; };
    QCoreApplication::sendEvent(&thrower, &event);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(recorder.texts.size(), 1);
}

TEST(TopLevelErrorHandler, ShowsOtherErrorsByTheirText)
{
    MessageBoxRecorder recorder;
    Thrower thrower;
    thrower.raise = [] { throw std::runtime_error("EStackError: STACK UNDERFLOW"); };
    QEvent event(QEvent::User);
    // An exception that is not a file error is shown by its what() text, unchanged.
    QCoreApplication::sendEvent(&thrower, &event);
    EXPECT_EQ(recorder.texts, QStringList{QStringLiteral("EStackError: STACK UNDERFLOW")});
}

TEST(TopLevelErrorHandler, CatchesWhatAPointerHandlerRaises)
{
    MessageBoxRecorder recorder;
    ThrowingButton button;
    button.resize(60, 20);
    button.show();
    // The exception leaves mousePressEvent during real mouse delivery, so it must be caught there
    // too, not only around sendEvent.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(recorder.texts, QStringList{QStringLiteral("Cannot write \"/x\": Disk full")});
}
