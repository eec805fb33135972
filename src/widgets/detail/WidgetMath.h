#pragma once

#include "common/Numbers.h"

// The scaling rule of the zoomable controls.
namespace widgetmath {

// Round(value * zoom / 100): the scaling rule of every zoomable control.
inline int ScaleByPercent(int value, int zoom)
{
    return RoundHalfEven(static_cast<double>(value) * zoom / 100.0);
}

} // namespace widgetmath
