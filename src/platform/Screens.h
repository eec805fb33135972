#pragma once

#include <QRect>

// The monitors. Monitor n (0 <= n < count, in QGuiApplication::screens() order) answers with
// its own geometry; any other number means the monitor that shows the active window. When
// there is no active window, the answer is the whole screen at (0, 0): the primary screen's
// size, or an empty rectangle when there is no screen at all.
QRect MonitorRect(int monitor);

inline int MonitorLeft(int monitor) { return MonitorRect(monitor).left(); }
inline int MonitorTop(int monitor) { return MonitorRect(monitor).top(); }
inline int MonitorWidth(int monitor) { return MonitorRect(monitor).width(); }
inline int MonitorHeight(int monitor) { return MonitorRect(monitor).height(); }
