// The main of the test binaries that make widgets: the program's own application object (so
// its top-level error handler is in place), a modal handler that fails any test which opens
// a dialog it does not answer itself, and the user's settings kept in a temporary folder, so
// that no test reads or writes the settings of the user who runs it.

#include "platform/Application.h"
#include "platform/ModalSeam.h"

#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // CTest sets the offscreen platform for the tests, but not for listing them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir settings;
    if (!settings.isValid())
        return 1;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    TApplication application(argc, argv);
    const ScopedModalHandler unanswered([](QDialog& dialog) {
        ADD_FAILURE() << "a modal dialog opened that the test does not answer: "
                      << dialog.windowTitle().toStdString();
        return static_cast<int>(QDialog::Rejected);
    });
    return RUN_ALL_TESTS();
}
