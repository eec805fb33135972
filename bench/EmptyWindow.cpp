// The yardstick of the start-up timings: a Qt program whose whole window is an empty main
// window with a menu bar and a status bar, shown maximized as the editors show theirs.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.showMaximized();
    return application.exec();
}
