/*
 * Computes window positions on a monitor: PlaceLeft and PlaceTop take the monitor's rectangle and
 * hand one axis of it to PlaceInSpan.
 */
#include "common/Placement.h"

#include "common/Numbers.h"
#include "platform/Screens.h"

#include <QRect>

int PlaceInSpan(int start, int extent, int size, int mode)
{
    switch (mode) {
    case PlaceAtStart:
        return start;
    case PlaceAtEnd:
        return start + MaxOf(0, extent - size);
    default:
        // Centring with extent 1920 and size 800 gives start + 560; a size over the extent clamps
        // to start.
        return start + MaxOf(0, (extent - size) / 2);
    }
}

int PlaceLeft(int width, int mode, int monitor)
{
    const QRect area = MonitorRect(monitor);
    return PlaceInSpan(area.left(), area.width(), width, mode);
}

int PlaceTop(int height, int mode, int monitor)
{
    const QRect area = MonitorRect(monitor);
    return PlaceInSpan(area.top(), area.height(), height, mode);
}
