#include "platform/ModalSeam.h"

#include <QDialog>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QMessageBox>

#include <utility>

namespace {
ModalHandler& InstalledHandler()
{
    static ModalHandler handler;
    return handler;
}
} // namespace

int RunModal(QDialog& dialog)
{
    // A copy, so that a handler may install another one for a dialog it opens itself.
    const ModalHandler handler = InstalledHandler();
    if (!handler) {
        // The window the dialog came from gets the keyboard back when it closes, also
        // where no window manager hands the focus on (a dialog without a parent).
        const QPointer<QWidget> previous = QApplication::activeWindow();
        const int result = dialog.exec();
        if (previous && previous->isVisible())
            previous->activateWindow();
        return result;
    }
    dialog.show();
    const int result = handler(dialog);
    if (dialog.isVisible())
        dialog.hide();
    return result;
}

ScopedModalHandler::ScopedModalHandler(ModalHandler handler)
    : previous_(std::exchange(InstalledHandler(), std::move(handler)))
{
}

ScopedModalHandler::~ScopedModalHandler()
{
    InstalledHandler() = std::move(previous_);
}

void ShowMessageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    RunModal(box);
}
