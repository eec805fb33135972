#pragma once

#include <QString>

#include <functional>

class QDialog;

// Every modal dialog of the system runs through RunModal. A program runs the dialog's own
// nested loop (exec()). A test installs a handler instead: it is given the dialog while it
// is shown (not modally), reads what the dialog shows, sets an answer and returns the
// result RunModal passes back; the dialog is hidden again afterwards. So no test blocks on
// a modal loop and none needs a timer to answer one.
using ModalHandler = std::function<int(QDialog& dialog)>;

int RunModal(QDialog& dialog);

// Installs a handler for its lifetime and puts the previous one (or none) back after.
class ScopedModalHandler
{
public:
    explicit ScopedModalHandler(ModalHandler handler);
    ~ScopedModalHandler();
    ScopedModalHandler(const ScopedModalHandler&) = delete;
    ScopedModalHandler& operator=(const ScopedModalHandler&) = delete;

private:
    ModalHandler previous_;
};

// The plain message box: the text with an OK button, captioned with the application's
// name, run through RunModal.
void ShowMessageBox(const QString& text);
