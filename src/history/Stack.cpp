#include "history/Stack.h"

#include "history/Allocations.h"
#include "history/UnitRegistrations.h"

#include <cstring>
#include <limits>
#include <new>

void TStack::NodeDeleter::operator()(Node* node) const noexcept
{
    node->~Node();
    ::operator delete(node);
}

TStack::TStack(std::size_t blockSize) : blockSize_(blockSize)
{
    CountCreated(AllocationIds().Stacks);
}

TStack::~TStack()
{
    CountDestroyed(AllocationIds().Stacks);
    Clear();
}

void TStack::Push(const void* source)
{
    if (blockSize_ > std::numeric_limits<std::size_t>::max() - sizeof(Node))
        throw std::bad_alloc();
    // The node is owned from the moment it exists and linked only after its block is
    // filled, so a failed allocation leaves the stack unchanged.
    void* memory = ::operator new(sizeof(Node) + blockSize_);
    NodePtr node(new (memory) Node{});
    if (blockSize_ > 0)
        std::memcpy(node->block(), source, blockSize_);
    node->below = std::move(top_);
    top_ = std::move(node);
    ++count_;
}

TStack::NodePtr TStack::Unlink()
{
    NodePtr node = std::move(top_);
    top_ = std::move(node->below);
    --count_;
    return node;
}

void TStack::Pop(void* destination)
{
    if (!top_)
        throw EStackError("POP OF EMPTY STACK");
    const NodePtr node = Unlink();
    if (blockSize_ > 0)
        std::memcpy(destination, node->block(), blockSize_);
}

void TStack::Drop()
{
    if (!top_)
        throw EStackError("DROP OF EMPTY STACK");
    Unlink();
}

void TStack::Clear()
{
    // One node at a time: letting the chain go at once would free it recursively, one
    // call per node, however deep the history is.
    while (top_)
        Unlink();
    count_ = 0;
}
