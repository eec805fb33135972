/*
 * Finds a monitor rectangle by falling through four answers: a valid index, then the focus
 * window's screen, then the primary screen's size placed at (0, 0), then an empty rectangle.
 */
#include "platform/Screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

QRect MonitorRect(int monitor)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (monitor >= 0 && monitor < screens.size())
        return screens.at(monitor)->geometry();
    if (const QWindow* active = QGuiApplication::focusWindow())
        if (const QScreen* screen = active->screen())
            return screen->geometry();
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        return QRect(QPoint(0, 0), primary->geometry().size());
    return {};
}
