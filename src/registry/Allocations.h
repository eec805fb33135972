#pragma once

#include <QString>

#include <cstdint>

// A registry of creation and destruction counts by name. A unit registers a name once at
// start-up and keeps the identifier; counted classes report under it from their
// constructors and destructors. The table has room for 100 names; a full table answers 0,
// and counting under 0 does nothing. Nothing in the program reads the counts back except
// tests. GUI thread only: there is no lock.

struct Allocation_Record
{
    QString Name;
    std::uint16_t Id = 0;
    std::int64_t Created = 0;
    std::int64_t Destroyed = 0;
};

constexpr int AllocationCapacity = 100;

// Empties the table and starts identifiers again from 1.
void ResetAllocations();
// The identifier of the name, registering it when it is new; 0 when the table is full.
std::uint16_t RegisterAllocation(const QString& name);
// The record's position from 1 after moving it one place towards the front; 0 when unknown.
int FindAllocation(std::uint16_t id);
void CountCreated(std::uint16_t id);
void CountDestroyed(std::uint16_t id);

// Read access for tests: the number of records in use and the record at a position from 1.
int AllocationCount();
const Allocation_Record& AllocationAt(int position);
