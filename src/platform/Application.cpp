#include "platform/Application.h"

#include "platform/FileSystemError.h"
#include "platform/ModalSeam.h"

#include <exception>

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , components_(new QObject(this))
{
}

TApplication::~TApplication()
{
    // Left to ~QObject, the components would be freed after ~QApplication has taken the
    // window system down, and a widget freed that late touches what is gone.
    delete components_;
}

QObject* ApplicationComponentOwner()
{
    if (auto* application = qobject_cast<TApplication*>(QCoreApplication::instance()))
        return application->Components();
    return QCoreApplication::instance();
}

void ReportUnhandledError(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const EInOutError& error) {
        ShowMessageBox(error.description());
    } catch (const std::exception& error) {
        ShowMessageBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowMessageBox(QStringLiteral("An unexpected error stopped the last action."));
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportUnhandledError(std::current_exception());
    }
    return false;
}
