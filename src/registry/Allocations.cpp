/*
 * Keeps the counts in one function-local static table that every call shares, filled from the
 * front. Each lookup scans it and moves the found record one place forward, so a position is only
 * good until the next lookup.
 */
#include "registry/Allocations.h"

#include <array>
#include <utility>

namespace {

struct Registry
{
    std::array<Allocation_Record, AllocationCapacity> records;
    int used = 0;
    std::uint16_t lastId = 0;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

void ResetAllocations()
{
    registry() = Registry{};
}

std::uint16_t RegisterAllocation(const QString& name)
{
    Registry& r = registry();
    for (int i = 0; i < r.used; ++i)
        if (r.records[i].Name == name)
            return r.records[i].Id;
    if (r.used == AllocationCapacity)
        return 0;
    // Identifiers come from a running counter, not from the slot, so they stay the same when
    // records move.
    r.records[r.used++] = Allocation_Record{name, ++r.lastId, 0, 0};
    return r.lastId;
}

int FindAllocation(std::uint16_t id)
{
    Registry& r = registry();
    for (int i = 0; i < r.used; ++i) {
        if (r.records[i].Id != id)
            continue;
        // Move-one-forward: a record that is counted often drifts to the front.
        if (i == 0)
            return 1;
        std::swap(r.records[i], r.records[i - 1]);
        // After the swap the record sits at index i - 1, which is position i.
        return i;
    }
    return 0;
}

void CountCreated(std::uint16_t id)
{
    if (const int position = FindAllocation(id); position > 0)
        ++registry().records[position - 1].Created;
}

void CountDestroyed(std::uint16_t id)
{
    if (const int position = FindAllocation(id); position > 0)
        ++registry().records[position - 1].Destroyed;
}

int AllocationCount()
{
    return registry().used;
}

const Allocation_Record& AllocationAt(int position)
{
    return registry().records.at(position - 1);
}
