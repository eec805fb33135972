#include "platform/ModalSeam.h"

#include <QDialog>
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QMessageBox>

#include <utility>

namespace {
ModalHandler& InstalledHandler()
{
    static ModalHandler handler;
    return handler;
}
// The window the dialog came from gets the keyboard back when the dialog closes, also
// where no window manager hands the focus on. That is the window active before it, or when
// that one is gone or hidden (a dialog opened right after another closed), the dialog's
// parent window, or else the program's main window.
void ReturnKeyboardFocus(QWidget* previous, const QDialog& dialog)
{
    QWidget* target = previous && previous->isVisible() ? previous : nullptr;
    if (!target && dialog.parentWidget() && dialog.parentWidget()->window()->isVisible())
        target = dialog.parentWidget()->window();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!target && window->isVisible() && qobject_cast<QMainWindow*>(window))
            target = window;
    if (target)
        target->activateWindow();
}

} // namespace

int RunModal(QDialog& dialog)
{
    // A copy, so that a handler may install another one for a dialog it opens itself.
    const ModalHandler handler = InstalledHandler();
    if (!handler) {
        const QPointer<QWidget> previous = QApplication::activeWindow();
        const int result = dialog.exec();
        ReturnKeyboardFocus(previous, dialog);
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
