#include "history/Allocations.h"
#include "history/Stack.h"
#include "history/UnitRegistrations.h"

#include "TestUtilities.h"

#include <array>
#include <new>

namespace {

using Block = std::array<std::uint8_t, 5>;

const Allocation_Record& RecordNamed(const char* name)
{
    for (int p = 1; p <= AllocationCount(); ++p)
        if (AllocationAt(p).Name == QLatin1String(name))
            return AllocationAt(p);
    throw std::logic_error(name);
}

class StackTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterUnitAllocations(); }
};

// Expects fn to raise EStackError with exactly the message.
template <class F>
void ExpectStackError(F fn, const char* message)
{
    try {
        fn();
        ADD_FAILURE() << "no EStackError, expected " << message;
    } catch (const EStackError& error) {
        EXPECT_STREQ(error.what(), message);
    }
}

TEST_F(StackTest, BlocksComeBackLastInFirstOutAsCopies)
{
    TStack stack(sizeof(Block));
    Block a{1, 2, 3, 4, 5}, b{9, 8, 7, 6, 5};
    stack.Push(a.data());
    stack.Push(b.data());
    EXPECT_EQ(stack.Count(), 2);
    b.fill(0); // the stack holds its own copy
    Block out{};
    stack.Pop(out.data());
    EXPECT_EQ(out, (Block{9, 8, 7, 6, 5}));
    out.fill(0xEE); // and hands out a copy
    stack.Pop(out.data());
    EXPECT_EQ(out, a);
    EXPECT_EQ(stack.Count(), 0);
}

TEST_F(StackTest, PopAndDropOfAnEmptyStackRaiseAndChangeNothing)
{
    TStack stack(sizeof(Block));
    Block out{1, 1, 1, 1, 1};
    ExpectStackError([&] { stack.Pop(out.data()); }, "POP OF EMPTY STACK");
    EXPECT_EQ(out, (Block{1, 1, 1, 1, 1}));
    ExpectStackError([&] { stack.Drop(); }, "DROP OF EMPTY STACK");
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);

    const Block a{5, 4, 3, 2, 1};
    stack.Push(a.data());
    stack.Push(out.data());
    stack.Drop();
    EXPECT_EQ(stack.Count(), 1);
    stack.Pop(out.data());
    EXPECT_EQ(out, a) << "Drop discards only the top block";
    ExpectStackError([&] { stack.Pop(out.data()); }, "POP OF EMPTY STACK");
    EXPECT_EQ(out, a);
}

TEST_F(StackTest, ClearEmptiesAndTheStackIsUsableAfter)
{
    TStack stack(sizeof(Block));
    const Block a{1, 2, 3, 4, 5};
    for (int i = 0; i < 100; ++i)
        stack.Push(a.data());
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
    ExpectStackError([&] { stack.Drop(); }, "DROP OF EMPTY STACK");
    stack.Push(a.data());
    EXPECT_EQ(stack.Count(), 1);
}

TEST_F(StackTest, ADeepStackIsFreedWithoutADeepCallStack)
{
    // A million blocks: freeing them must not take one nested call per node.
    TStack stack(1);
    const std::uint8_t byte = 7;
    for (int i = 0; i < 1000000; ++i)
        stack.Push(&byte);
    EXPECT_EQ(stack.Count(), 1000000);
}

TEST_F(StackTest, OutOfMemoryLeavesTheStackAsItWas)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reports an impossible allocation instead of failing it";
#else
    // No machine has this much memory, so the allocation fails before the source is read.
    TStack huge(std::size_t{1} << 50);
    const std::uint8_t byte = 0;
    EXPECT_THROW(huge.Push(&byte), std::bad_alloc);
    EXPECT_EQ(huge.Count(), 0);
    TStack overflowing(~std::size_t{0} - 3);
    EXPECT_THROW(overflowing.Push(&byte), std::bad_alloc);
    EXPECT_EQ(overflowing.Count(), 0);
#endif
}

TEST_F(StackTest, ConstructionAndDestructionAreCountedUnderStacks)
{
    {
        TStack a(4), b(4);
        const std::uint32_t word = 1;
        a.Push(&word);
        EXPECT_EQ(RecordNamed("Stacks").Created, 2);
        EXPECT_EQ(RecordNamed("Stacks").Destroyed, 0);
    }
    EXPECT_EQ(RecordNamed("Stacks").Created, 2);
    EXPECT_EQ(RecordNamed("Stacks").Destroyed, 2);
    EXPECT_EQ(RecordNamed("Icon-Single Stack").Created, 0);
}

} // namespace
