#pragma once

#include <QApplication>

#include <exception>

// The application object of every program. It is the top-level error handler: an exception
// raised by an event handler never crosses Qt's event loop; notify() catches it, shows its
// text in the plain message box (through the modal seam) and the program goes on.
// It also owns the application-wide components (the shared message popup) and frees them
// first when it goes, while the window system is still up.
class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // The owner to give an application-wide component.
    QObject* Components() const { return components_; }

private:
    QObject* components_;
};

// The owner of application-wide components: the running TApplication's, or the plain
// application object when a program runs without one.
QObject* ApplicationComponentOwner();

// The top-level error report: shows the failure's text in the plain message box, so that
// the program can go on. notify() uses it for what an event handler raised; a handler that
// runs inside Qt's own signal code (a menu command) catches and reports with it itself,
// so that no exception has to unwind through Qt.
void ReportUnhandledError(std::exception_ptr failure);
