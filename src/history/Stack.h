#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

// Misuse of a TStack: popping or dropping when it is empty. Carries only its message.
class EStackError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A last-in, first-out stack of memory blocks of one size, fixed at construction. Push
// copies a block in and Pop copies it out, so the caller's memory is never shared with the
// stack. There is no limit on the depth other than memory.
//
// Each block lives in one allocation together with its node: a small header (the link to
// the node below) followed by the block bytes, so a snapshot costs the block size plus
// one pointer and the allocator's own bookkeeping.
//
// Every construction and destruction is counted under the registry name "Stacks".
class TStack
{
public:
    explicit TStack(std::size_t blockSize);
    ~TStack();
    TStack(const TStack&) = delete;
    TStack& operator=(const TStack&) = delete;

    // Copies BlockSize() bytes from source onto the top. Running out of memory raises
    // std::bad_alloc and leaves the stack as it was.
    void Push(const void* source);
    // Copies the top block into destination (BlockSize() bytes) and frees it. Raises
    // EStackError("POP OF EMPTY STACK") when empty, changing nothing.
    void Pop(void* destination);
    // Frees the top block without copying. Raises EStackError("DROP OF EMPTY STACK") when
    // empty, changing nothing.
    void Drop();
    // Frees every block; nothing happens on an empty stack.
    void Clear();

    std::int64_t Count() const { return count_; }
    std::size_t BlockSize() const { return blockSize_; }

private:
    struct Node;
    struct NodeDeleter
    {
        void operator()(Node* node) const noexcept;
    };
    using NodePtr = std::unique_ptr<Node, NodeDeleter>;

    // The header of one allocation; the block bytes follow it directly.
    struct Node
    {
        NodePtr below;
        std::byte* block() { return reinterpret_cast<std::byte*>(this + 1); }
    };

    // Unlinks the top node; the caller frees it by letting the result go.
    NodePtr Unlink();

    NodePtr top_;
    std::int64_t count_ = 0;
    std::size_t blockSize_;
};
