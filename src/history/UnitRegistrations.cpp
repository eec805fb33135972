/*
 * Registers the eleven counted kinds in one fixed sequence and keeps their identifiers for
 * AllocationIds. The identifiers depend on the registration order, so changing the order or
 * inserting a name shifts every identifier after it.
 */
#include "history/UnitRegistrations.h"

#include "history/Allocations.h"

namespace {
UnitAllocationIds ids;
}

void RegisterUnitAllocations()
{
    // Emptying the registry first means a repeated call hands out the same identifiers again.
    ResetAllocations();
    ids.Stacks = RegisterAllocation(QStringLiteral("Stacks"));
    ids.IconSingleStack = RegisterAllocation(QStringLiteral("Icon-Single Stack"));
    ids.ComplexStrings = RegisterAllocation(QStringLiteral("Complex Strings"));
    ids.TIconList = RegisterAllocation(QStringLiteral("TIconList"));
    ids.TIconData = RegisterAllocation(QStringLiteral("TIconData"));
    ids.TMoxZoomScrollBase = RegisterAllocation(QStringLiteral("TMoxZoomScrollBase"));
    ids.TMoxZoomScrollBarBase = RegisterAllocation(QStringLiteral("TMoxZoomScrollBarBase"));
    ids.TMoxZoomScrollBarV = RegisterAllocation(QStringLiteral("TMoxZoomScrollBarV"));
    ids.TMoxZoomScrollBarH = RegisterAllocation(QStringLiteral("TMoxZoomScrollBarH"));
    ids.TMoxZoomScrollBox = RegisterAllocation(QStringLiteral("TMoxZoomScrollBox"));
    ids.TMoxZoomColorPicker = RegisterAllocation(QStringLiteral("TMoxZoomColorPicker"));
}

const UnitAllocationIds& AllocationIds()
{
    return ids;
}
