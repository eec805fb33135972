/*
 * Checks TStack, a last-in-first-out store of byte blocks whose size is fixed at construction. The
 * tests expect Push and Pop to copy whole blocks in and out. Pop and Drop of an empty stack must
 * raise EStackError with fixed messages and change nothing. Clear must leave a usable empty stack,
 * and a failed allocation must raise std::bad_alloc with the count unchanged. A randomized test
 * checks the stack against a vector of vectors for several block sizes, and the last test reads
 * the Stacks allocation record.
 */
#include "history/HistoryAllocations.h"
#include "history/Stack.h"
#include "registry/Allocations.h"

#include "TestUtilities.h"

#include <algorithm>
#include <array>
#include <new>
#include <random>
#include <vector>

namespace {

using Block = std::array<std::uint8_t, 5>;

// Looks the record up by name among indices 1 to AllocationCount. When the name is absent it
// throws std::logic_error, so the calling test fails on that name instead of reading a wrong
// record.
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
    void SetUp() override
    {
        ResetAllocations();
        RegisterHistoryAllocations();
    }
};

// Expects fn to raise EStackError with exactly the message.
template <class F>
void ExpectStackError(F fn, const char* message)
{
    // Exceptions of any other type are not caught here; they reach the test framework, which
    // reports them as failures.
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
    // Out is filled with ones, so a failed Pop that wrote into it would show.
    Block out{1, 1, 1, 1, 1};
    ExpectStackError([&] { stack.Pop(out.data()); }, "POP OF EMPTY STACK");
    EXPECT_EQ(out, (Block{1, 1, 1, 1, 1}));
    ExpectStackError([&] { stack.Drop(); }, "DROP OF EMPTY STACK");
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);

    const Block a{5, 4, 3, 2, 1};
    stack.Push(a.data());
    // Out still holds ones, so this gives Drop a block different from a to discard.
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

TEST_F(StackTest, RandomPushesPopsAndDropsMatchAPlainListForEveryBlockSize)
{
    // Block sizes around the 64-byte slot rounding, the icon sizes, and one larger than a
    // page, so that every page boundary and the kept spare page are crossed many times.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{65},
                                   std::size_t{198}, std::size_t{5694}, std::size_t{70000}}) {
        SCOPED_TRACE(size);
        // Seeding with the block size makes each size's sequence of operations repeatable.
        std::mt19937 random(static_cast<unsigned>(size));
        TStack stack(size);
        std::vector<std::vector<std::uint8_t>> model;
        // Sources at every offset modulo 8 of a buffer, as images at any address are.
        std::vector<std::uint8_t> buffer(size + 8), out(size + 8);
        for (int step = 0; step < 3000; ++step) {
            // Rolls 0 to 54 push, 55 to 89 pop and 90 to 98 drop. A roll of 99, or a pop or drop
            // roll while the model is empty, clears instead, so this loop never pops an empty
            // stack.
            const unsigned roll = random() % 100;
            // Offset moves both the source and the destination 0 to 7 bytes past the buffer start,
            // which is why both buffers are size + 8 long.
            const std::size_t offset = random() % 8;
            if (roll < 55) {
                for (std::size_t k = 0; k < size; ++k)
                    buffer[offset + k] = std::uint8_t(random());
                stack.Push(buffer.data() + offset);
                model.emplace_back(buffer.begin() + offset, buffer.begin() + offset + size);
            } else if (roll < 90 && !model.empty()) {
                stack.Pop(out.data() + offset);
                ASSERT_TRUE(std::equal(model.back().begin(), model.back().end(), out.begin() + offset)) << step;
                model.pop_back();
            } else if (roll < 99 && !model.empty()) {
                stack.Drop();
                model.pop_back();
            } else {
                stack.Clear();
                model.clear();
            }
            ASSERT_EQ(stack.Count(), std::int64_t(model.size()));
        }
        // Draining what is left checks every remaining block, not only those popped during the
        // loop.
        while (!model.empty()) {
            stack.Pop(out.data());
            ASSERT_TRUE(std::equal(model.back().begin(), model.back().end(), out.begin()));
            model.pop_back();
        }
        ExpectStackError([&] { stack.Pop(out.data()); }, "POP OF EMPTY STACK");
    }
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
    // This block size is three below the largest size_t value, and Push is likewise expected to
    // throw std::bad_alloc and keep Count at 0.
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
    // A plain TStack counts only under Stacks; the Icon-Single Stack record stays at zero.
    EXPECT_EQ(RecordNamed("Icon-Single Stack").Created, 0);
}

} // namespace
