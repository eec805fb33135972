#pragma once

#include <cstdint>

// The registry identifiers under which the block stack and the icon histories count their
// constructions and destructions: 0 (nothing counted) until RegisterHistoryAllocations.
struct HistoryAllocationIds
{
    std::uint16_t Stacks = 0;
    std::uint16_t IconSingleStack = 0;
};

// Registers "Stacks" and "Icon-Single Stack", in that order.
void RegisterHistoryAllocations();
const HistoryAllocationIds& HistoryAllocations();
