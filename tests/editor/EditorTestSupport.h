#pragma once

// Drives the editor window in tests: a script of answers for the dialogs it opens (through
// the modal seam), and the popups it showed.

#include "platform/ModalSeam.h"
#include "widgets/MoxPopupDialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <qpa/qplatformwindow.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace editortest {

struct ShownPopup
{
    QString title;
    QString text; // line ends as "\n"
};

using Answer = std::function<int(QDialog&)>;

// Answers the dialogs in order; popups are recorded and closed with OK. A dialog with no
// answer left fails the test.
class DialogScript
{
public:
    DialogScript()
        : handler_([this](QDialog& dialog) { return Answer(dialog); })
    {
    }

    void Then(Answer answer) { answers_.push_back(std::move(answer)); }
    const std::vector<ShownPopup>& Popups() const { return popups_; }
    bool Finished() const { return answers_.empty(); }

private:
    int Answer(QDialog& dialog)
    {
        if (auto* popup = qobject_cast<TForm_Popup*>(&dialog)) {
            QString text = popup->Memo_Text()->toPlainText();
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            popups_.push_back({popup->PrintTitle(), text});
            return QDialog::Accepted;
        }
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << dialog.windowTitle().toStdString();
            return QDialog::Rejected;
        }
        const editortest::Answer next = answers_.front();
        answers_.pop_front();
        return next(dialog);
    }

    std::deque<editortest::Answer> answers_;
    std::vector<ShownPopup> popups_;
    ScopedModalHandler handler_;
};

// The caption the window system shows for a window: the X11 platform formats the title
// with this function, which appends the application's display name when one is set.
class ShownCaption : QPlatformWindow
{
public:
    static QString Of(const QWidget& window)
    {
        return formatWindowTitle(window.windowTitle(), QString::fromUtf8(" \u2014 "));
    }
};

// "Save Current Icon?" answered with the button.
inline Answer SaveQuestion(QMessageBox::StandardButton button)
{
    return [button](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        EXPECT_NE(box, nullptr) << "expected the question, got " << dialog.windowTitle().toStdString();
        if (box) {
            EXPECT_EQ(box->text().toStdString(), "Save Current Icon?");
        }
        return static_cast<int>(button);
    };
}

// A file dialog with the title, answered with the file.
inline Answer ChooseFile(const QString& title, const QString& path)
{
    return [title, path](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        EXPECT_NE(files, nullptr);
        EXPECT_EQ(dialog.windowTitle().toStdString(), title.toStdString());
        if (files)
            files->selectFile(path);
        return static_cast<int>(QDialog::Accepted);
    };
}

inline Answer CancelDialog(const QString& title)
{
    return [title](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), title.toStdString());
        return static_cast<int>(QDialog::Rejected);
    };
}

} // namespace editortest
