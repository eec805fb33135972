// Starts either the 64 x 64, 16-colour editor as its program does, or an empty main window
// with a menu bar and a status bar, and quits as soon as the window has been shown. The
// editor benchmark times whole runs of it. With "shown" it ends at once when show() returns,
// before the first paint: the work that precedes the X server's MapNotify, for profiling
// (valgrind --tool=callgrind build/bench/startup_probe editor shown).
//   usage: startup_probe editor|empty [shown]

#include "editor/MainWindow.h"
#include "editor/ProgramStart.h"
#include "platform/Application.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const bool editor = argc > 1 && std::strcmp(argv[1], "editor") == 0;
    const bool untilShown = argc > 2 && std::strcmp(argv[2], "shown") == 0;
    // Ends the process where the window has asked to be mapped, without the event loop.
    const auto shown = [untilShown] {
        if (untilShown)
            std::_Exit(0);
    };
    RegisterStartupAllocations();
    TApplication application(argc, argv);
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    if (!editor) {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.statusBar()->showMessage(QStringLiteral("Ready"));
        window.showMaximized();
        shown();
        return application.exec();
    }
    InitialiseApplication(application);
    TForm_Main_Monoglyph window;
    window.showMaximized();
    shown();
    return application.exec();
}
