#pragma once

#include <cstdint>

// The registry identifiers of the counted kinds. C++ gives no order to static
// initialisers across files, so the names are registered by one routine, in one fixed
// order, which every program and the companion tool run first: the identifiers are then
// 1 to 11 in the order of the members below.
struct UnitAllocationIds
{
    std::uint16_t Stacks = 0;
    std::uint16_t IconSingleStack = 0;
    std::uint16_t ComplexStrings = 0;
    std::uint16_t TIconList = 0;
    std::uint16_t TIconData = 0;
    std::uint16_t TMoxZoomScrollBase = 0;
    std::uint16_t TMoxZoomScrollBarBase = 0;
    std::uint16_t TMoxZoomScrollBarV = 0;
    std::uint16_t TMoxZoomScrollBarH = 0;
    std::uint16_t TMoxZoomScrollBox = 0;
    std::uint16_t TMoxZoomColorPicker = 0;
};

// Empties the registry and registers the eleven names in start-up order.
void RegisterUnitAllocations();
// The identifiers handed out by the last RegisterUnitAllocations.
const UnitAllocationIds& AllocationIds();
