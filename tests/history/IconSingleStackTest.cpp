/*
 * Checks TIconSingleStack, a last-in-first-out history of whole Icon_Record snapshots, for every
 * layout in testutil::AllLayouts. The tests push copies and pop them back in reverse order. They
 * expect a pop of an empty history to leave a new icon rather than raise. They also drive the
 * SaveBeforeChange, UndoChange and RedoChange helpers over an undo history and a redo history
 * together. The last test reads the allocation records and expects each history and its inner
 * stack to be counted once when created and once when destroyed.
 */
#include "history/EditHistory.h"
#include "history/HistoryAllocations.h"
#include "history/IconSingleStack.h"
#include "registry/Allocations.h"
#include "registry/Allocations.h"

#include "TestUtilities.h"

#include <random>
#include <vector>

namespace {

template <class L>
class IconSingleStackTest : public ::testing::Test
{
protected:
    // Each test starts from reset allocation records, and the exact counts in
    // EveryHistoryAndItsStackAreCounted depend on that.
    void SetUp() override
    {
        ResetAllocations();
        RegisterHistoryAllocations();
    }
};
TYPED_TEST_SUITE(IconSingleStackTest, testutil::AllLayouts, testutil::LayoutName);

// An icon whose bytes are all different from a new icon's and from other seeds'.
template <class L>
Icon_Record<L> RandomIcon(unsigned seed)
{
    // A fixed seed makes each icon the same on every run; each byte keeps the low 8 bits of one
    // 32-bit draw.
    std::mt19937 random(seed);
    Icon_Record<L> icon;
    for (auto& byte : icon.Bytes)
        byte = std::uint8_t(random());
    return icon;
}

// Builds the icon that an empty history is expected to produce, so EXPECT_EQ can compare against
// it.
template <class L>
Icon_Record<L> NewIconRecord()
{
    Icon_Record<L> icon;
    NewIcon(icon);
    return icon;
}

TYPED_TEST(IconSingleStackTest, PushPopAndAnEmptyPopThatYieldsANewIcon)
{
    using L = TypeParam;
    TIconSingleStack<L> history;
    Icon_Record<L> a = RandomIcon<L>(1), b = RandomIcon<L>(2);
    const Icon_Record<L> savedA = a;
    history.Push(a);
    history.Push(b);
    a.Bytes.fill(0); // changing the source after Push does not change the snapshot
    EXPECT_EQ(history.Count(), 2);

    // Current starts with random bytes, so a Pop that left it untouched would fail the comparison.
    Icon_Record<L> current = RandomIcon<L>(3);
    history.Pop(current);
    EXPECT_EQ(current, b);
    current.Bytes.fill(0x11); // nor does changing the destination after Pop
    history.Pop(current);
    EXPECT_EQ(current, savedA);
    EXPECT_EQ(history.Count(), 0);
    history.Pop(current);
    EXPECT_EQ(current, NewIconRecord<L>()) << "an empty history yields a new icon and never raises";
    EXPECT_EQ(history.Count(), 0);
}

TYPED_TEST(IconSingleStackTest, ClearForgetsEverythingAndIsHarmlessWhenEmpty)
{
    using L = TypeParam;
    TIconSingleStack<L> history;
    history.Clear();
    history.Push(RandomIcon<L>(4));
    history.Push(RandomIcon<L>(5));
    history.Clear();
    EXPECT_EQ(history.Count(), 0);
    Icon_Record<L> current = RandomIcon<L>(6);
    history.Pop(current);
    EXPECT_EQ(current, NewIconRecord<L>());
}

TYPED_TEST(IconSingleStackTest, TenThousandSnapshotsComeBackInReverseOrder)
{
    using L = TypeParam;
    constexpr int Snapshots = 10000;
    TIconSingleStack<L> history;
    // Each snapshot differs from its neighbours in a few bytes spread over the image, so a
    // snapshot that came back in the wrong place would show.
    Icon_Record<L> icon = RandomIcon<L>(7);
    // Writes the four bytes of n, low byte first, at four spots a quarter of the file apart, each
    // shifted by k; for n = 258 the spots get 2, 1, 0 and 0.
    auto stamp = [](Icon_Record<L>& image, int n) {
        for (int k = 0; k < 4; ++k)
            image.Bytes[(k * L::IconFileSize) / 4 + k] = std::uint8_t(n >> (8 * k));
    };
    for (int n = 0; n < Snapshots; ++n) {
        stamp(icon, n);
        history.Push(icon);
    }
    EXPECT_EQ(history.Count(), Snapshots);
    // Expected starts as the last pushed image; snapshots differ only in the stamp, so stamping
    // each earlier n into it rebuilds that snapshot.
    Icon_Record<L> expected = icon;
    for (int n = Snapshots - 1; n >= 0; --n) {
        stamp(expected, n);
        history.Pop(icon);
        ASSERT_EQ(icon, expected) << "snapshot " << n;
    }
    EXPECT_EQ(history.Count(), 0);
}

TYPED_TEST(IconSingleStackTest, UndoThenRedoRestoresTheImageByteForByte)
{
    using L = TypeParam;
    TIconSingleStack<L> undo, redo;
    Icon_Record<L> current = RandomIcon<L>(8);
    std::vector<Icon_Record<L>> states{current};
    for (unsigned n = 0; n < 5; ++n) {
        // SaveBeforeChange runs before each change, so the undo history holds states[n], the state
        // that the change replaces.
        SaveBeforeChange(undo, redo, current);
        current = RandomIcon<L>(20 + n); // the change
        states.push_back(current);
    }
    EXPECT_EQ(undo.Count(), 5);
    for (int n = 4; n >= 0; --n) {
        ASSERT_TRUE(UndoChange(undo, redo, current));
        ASSERT_EQ(current, states[n]);
    }
    EXPECT_FALSE(UndoChange(undo, redo, current)) << "nothing left to undo";
    // A failed undo leaves current as it was.
    EXPECT_EQ(current, states[0]);
    EXPECT_EQ(redo.Count(), 5);
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(RedoChange(undo, redo, current));
        ASSERT_EQ(current, states[n]);
    }
    EXPECT_FALSE(RedoChange(undo, redo, current));
    EXPECT_EQ(current, states[5]);

    // A new change after an undo empties the redo history.
    UndoChange(undo, redo, current);
    // After two undos from states[5], current is states[3] and redo holds 2. A new save then
    // empties redo and brings undo from 3 back to 4, so the next undo returns states[3].
    UndoChange(undo, redo, current);
    EXPECT_EQ(redo.Count(), 2);
    SaveBeforeChange(undo, redo, current);
    current = RandomIcon<L>(99);
    EXPECT_EQ(redo.Count(), 0);
    EXPECT_EQ(undo.Count(), 4);
    UndoChange(undo, redo, current);
    EXPECT_EQ(current, states[3]);
}

TYPED_TEST(IconSingleStackTest, EveryHistoryAndItsStackAreCounted)
{
    using L = TypeParam;
    {
        TIconSingleStack<L> undo, redo;
        // Both histories are destroyed at the closing brace, before the records are read.
        undo.Push(RandomIcon<L>(1));
    }
    for (const char* name : {"Stacks", "Icon-Single Stack"}) {
        int p = 1;
        // Allocation records are numbered from 1 to AllocationCount; p runs past the end when no
        // record has the name, and the ASSERT_LE below reports that.
        while (p <= AllocationCount() && AllocationAt(p).Name != QLatin1String(name))
            ++p;
        ASSERT_LE(p, AllocationCount()) << name;
        EXPECT_EQ(AllocationAt(p).Created, 2) << name;
        EXPECT_EQ(AllocationAt(p).Destroyed, 2) << name;
    }
}

} // namespace
