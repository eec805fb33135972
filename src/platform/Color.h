#pragma once

#include "platform/ColorValue.h"

#include <QColor>
#include <QRgb>

// The conversions where a colour value crosses into Qt.
inline QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline QRgb ToQRgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
inline TColor FromQColor(const QColor& c) { return MakeColor(c.red(), c.green(), c.blue()); }
inline TColor FromQRgb(QRgb c) { return MakeColor(qRed(c), qGreen(c), qBlue(c)); }
