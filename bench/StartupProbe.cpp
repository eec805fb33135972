// Starts either the 64 x 64, 16-colour editor as its program does, or an empty main window
// with a menu bar and a status bar, and quits as soon as the window has been shown. The
// editor benchmark times whole runs of it.   usage: startup_probe editor|empty

#include "editor/MainWindow.h"
#include "editor/ProgramStart.h"
#include "platform/Application.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <cstring>
#include <cstdlib>

int main(int argc, char** argv)
{
    const bool editor = argc > 1 && std::strcmp(argv[1], "editor") == 0;
    RegisterStartupAllocations();
    TApplication application(argc, argv);
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    if (!editor) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.statusBar()->showMessage(QStringLiteral("Ready"));
        window.showMaximized();
        if (argc > 2) std::_Exit(0);
        return application.exec();
    }
    InitialiseApplication(application);
    TForm_Main_Monoglyph window;
    window.showMaximized();
    if (argc > 2) std::_Exit(0);
    return application.exec();
}
