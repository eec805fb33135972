/*
 * Checks a registry that gives each distinct name an identifier and keeps created and destroyed
 * counts per record. Records sit at positions 1 to AllocationCount, and counting moves a record
 * toward position 1 while its identifier stays fixed. FindAllocation maps an identifier back to
 * its current position, or to 0 when there is none.
 */
#include "registry/Allocations.h"

#include "TestUtilities.h"

namespace {

class AllocationsTest : public ::testing::Test
{
protected:
    // The registry is shared across tests, so each test starts from an empty one and the
    // identifiers 1, 2, 3 expected below hold.
    void SetUp() override { ResetAllocations(); }

    QStringList order() const
    {
        QStringList names;
        for (int p = 1; p <= AllocationCount(); ++p)
            names << AllocationAt(p).Name;
        return names;
    }
};

TEST_F(AllocationsTest, ANameIsRegisteredOnce)
{
    EXPECT_EQ(RegisterAllocation(QStringLiteral("Stacks")), 1);
    EXPECT_EQ(RegisterAllocation(QStringLiteral("stacks")), 2) << "names are case-sensitive";
    EXPECT_EQ(RegisterAllocation(QStringLiteral("Stacks")), 1);
    EXPECT_EQ(AllocationCount(), 2);
}

TEST_F(AllocationsTest, FullRegistryAnswersZeroAndZeroCountsNothing)
{
    for (int i = 1; i <= AllocationCapacity; ++i)
        ASSERT_EQ(RegisterAllocation(QStringLiteral("kind %1").arg(i)), i);
    EXPECT_EQ(RegisterAllocation(QStringLiteral("one too many")), 0);
    // Identifiers 0 and 4000 name no record, so these calls change no count and move nothing.
    CountCreated(0);
    CountDestroyed(0);
    CountDestroyed(4000);
    for (int p = 1; p <= AllocationCount(); ++p) {
        EXPECT_EQ(AllocationAt(p).Created, 0);
        EXPECT_EQ(AllocationAt(p).Destroyed, 0);
    }
    EXPECT_EQ(AllocationAt(1).Name, QStringLiteral("kind 1")) << "unknown identifiers move nothing";
}

TEST_F(AllocationsTest, CountingMovesARecordOneStepForward)
{
    RegisterAllocation(QStringLiteral("A"));
    RegisterAllocation(QStringLiteral("B"));
    const auto c = RegisterAllocation(QStringLiteral("C"));
    // A, B and C start at positions 1 to 3. Each CountCreated swaps C with the record just ahead
    // of it, and once C is at position 1, CountDestroyed has nowhere further to move it.
    CountCreated(c);
    EXPECT_EQ(order(), (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    CountCreated(c);
    EXPECT_EQ(order(), (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    CountDestroyed(c);
    EXPECT_EQ(order(), (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(AllocationAt(1).Created, 2);
    EXPECT_EQ(AllocationAt(1).Destroyed, 1);
    EXPECT_EQ(AllocationAt(1).Id, c) << "identifiers do not move with their records";
    EXPECT_EQ(FindAllocation(77), 0);
}

} // namespace
