// The main of the test binaries that make widgets: the program's own application object (so
// its top-level error handler is in place) and a modal handler that fails any test which opens
// a dialog it does not answer itself.

#include "platform/Application.h"
#include "platform/ModalSeam.h"

#include <QDialog>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // CTest sets the offscreen platform for the tests, but not for listing them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    const ScopedModalHandler unanswered([](QDialog& dialog) {
        ADD_FAILURE() << "a modal dialog opened that the test does not answer: "
                      << dialog.windowTitle().toStdString();
        return static_cast<int>(QDialog::Rejected);
    });
    return RUN_ALL_TESTS();
}
