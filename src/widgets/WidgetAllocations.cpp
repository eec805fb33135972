/*
 * Keeps the registry ids of the widget classes in one file-level record; RegisterWidgetAllocations
 * fills it and WidgetAllocations hands it out, so any count made before registration uses id 0.
 */
#include "widgets/WidgetAllocations.h"

#include "registry/Allocations.h"

namespace {
WidgetAllocationIds ids;
}

void RegisterWidgetAllocations()
{
    ids.TMoxZoomScrollBase = RegisterAllocation(QStringLiteral("TMoxZoomScrollBase"));
    ids.TMoxZoomScrollBarBase = RegisterAllocation(QStringLiteral("TMoxZoomScrollBarBase"));
    ids.TMoxZoomScrollBarV = RegisterAllocation(QStringLiteral("TMoxZoomScrollBarV"));
    ids.TMoxZoomScrollBarH = RegisterAllocation(QStringLiteral("TMoxZoomScrollBarH"));
    ids.TMoxZoomScrollBox = RegisterAllocation(QStringLiteral("TMoxZoomScrollBox"));
    ids.TMoxZoomColorPicker = RegisterAllocation(QStringLiteral("TMoxZoomColorPicker"));
}

const WidgetAllocationIds& WidgetAllocations()
{
    // Callers get a reference to the same record, so a reference kept from before registration
    // still sees the ids.
    return ids;
}
