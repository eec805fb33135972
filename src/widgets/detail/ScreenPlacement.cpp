/*
 * Reports monitor geometry from Qt's screen list and places windows on a monitor. Each of the four
 * extent functions looks the geometry up again. An index outside the screen list falls back to the
 * active window's screen; with neither, the position is 0 and the size is that of the primary
 * screen's virtual desktop. PlaceLeft and PlaceTop combine one start and one extent with the mode
 * rule in Place.
 */
#include "widgets/detail/ScreenPlacement.h"

#include "widgets/detail/WidgetMath.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace screenplacement {
namespace {

// Writes the monitor's geometry; false when the active window's monitor is asked for and
// there is no active window.
bool MonitorGeometry(int monitor, QRect& geometry)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (monitor >= 0 && monitor < screens.size()) {
        geometry = screens.at(monitor)->geometry();
        return true;
    }
    // Reached for any index outside the list, for example -1.
    if (const QWidget* active = QApplication::activeWindow()) {
        if (const QScreen* screen = active->screen()) {
            geometry = screen->geometry();
            return true;
        }
    }
    return false;
}

QRect WholeDesktop()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    // With no primary screen the rectangle is empty, so the width and height come out as 0.
    return primary ? primary->virtualGeometry() : QRect();
}

} // namespace

int MonitorLeft(int monitor)
{
    QRect geometry;
    return MonitorGeometry(monitor, geometry) ? geometry.left() : 0;
}

int MonitorTop(int monitor)
{
    QRect geometry;
    return MonitorGeometry(monitor, geometry) ? geometry.top() : 0;
}

int MonitorWidth(int monitor)
{
    QRect geometry;
    return MonitorGeometry(monitor, geometry) ? geometry.width() : WholeDesktop().width();
}

int MonitorHeight(int monitor)
{
    QRect geometry;
    return MonitorGeometry(monitor, geometry) ? geometry.height() : WholeDesktop().height();
}

namespace {

int Place(int start, int extent, int size, int mode)
{
    if (mode == 0)
        return start;
    if (mode == 2)
        return start + widgetmath::MaxOf(0, extent - size);
    // An extent of 1920 and a size of 800 centre the window at start + 560. A window 2000 wide
    // goes to start, because the negative gap is clamped to 0.
    return start + widgetmath::MaxOf(0, (extent - size) / 2);
}

} // namespace

int PlaceLeft(int width, int mode, int monitor)
{
    return Place(MonitorLeft(monitor), MonitorWidth(monitor), width, mode);
}

int PlaceTop(int height, int mode, int monitor)
{
    return Place(MonitorTop(monitor), MonitorHeight(monitor), height, mode);
}

} // namespace screenplacement
