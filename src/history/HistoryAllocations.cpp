/*
 * Registers the two history counters' names and keeps their identifiers, which are 0 until
 * registration runs.
 */
#include "history/HistoryAllocations.h"

#include "registry/Allocations.h"

namespace {
HistoryAllocationIds ids;
}

void RegisterHistoryAllocations()
{
    ids.Stacks = RegisterAllocation(QStringLiteral("Stacks"));
    ids.IconSingleStack = RegisterAllocation(QStringLiteral("Icon-Single Stack"));
}

const HistoryAllocationIds& HistoryAllocations()
{
    return ids;
}
