#pragma once

#include <cstdint>

// The registry identifiers under which the scroll box, its bars and the colour picker count
// their constructions and destructions: 0 (nothing counted) until RegisterWidgetAllocations.
// Each class level counts under its own name, so one vertical bar counts as a
// TMoxZoomScrollBarV, a TMoxZoomScrollBarBase and a TMoxZoomScrollBase.
struct WidgetAllocationIds
{
    std::uint16_t TMoxZoomScrollBase = 0;
    std::uint16_t TMoxZoomScrollBarBase = 0;
    std::uint16_t TMoxZoomScrollBarV = 0;
    std::uint16_t TMoxZoomScrollBarH = 0;
    std::uint16_t TMoxZoomScrollBox = 0;
    std::uint16_t TMoxZoomColorPicker = 0;
};

// Registers the six class names in the order of the members above.
void RegisterWidgetAllocations();
const WidgetAllocationIds& WidgetAllocations();
