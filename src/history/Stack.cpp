#include "history/Stack.h"

#include "history/HistoryAllocations.h"
#include "registry/Allocations.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr std::size_t SlotAlignment = 64; // a cache line
constexpr std::size_t PageTarget = 64 * 1024; // bytes of slots a page aims at

constexpr std::size_t Max = std::numeric_limits<std::size_t>::max();

// The block size rounded up to the slot alignment; Max (which no multiple of 64 equals)
// when it cannot be rounded, and then no page can be allocated.
std::size_t SlotStride(std::size_t blockSize)
{
    if (blockSize > Max - (SlotAlignment - 1))
        return Max;
    return (blockSize + SlotAlignment - 1) / SlotAlignment * SlotAlignment;
}

} // namespace

void TStack::PageDeleter::operator()(Page* page) const noexcept
{
    page->~Page();
    ::operator delete(page);
}

TStack::TStack(std::size_t blockSize)
    : blockSize_(blockSize), stride_(SlotStride(blockSize)),
      slotsPerPage_(stride_ == 0 || stride_ >= PageTarget ? 1 : PageTarget / stride_)
{
    CountCreated(HistoryAllocations().Stacks);
}

TStack::~TStack()
{
    CountDestroyed(HistoryAllocations().Stacks);
    Clear();
}

std::byte* TStack::Slot(Page& page, std::size_t index) const
{
    return reinterpret_cast<std::byte*>(&page) + page.firstSlot + index * stride_;
}

TStack::PagePtr TStack::TakePage(const void* source)
{
    if (spare_)
        return std::move(spare_);
    const std::size_t header = sizeof(Page);
    if (stride_ > (Max - header - SlotAlignment) / slotsPerPage_)
        throw std::bad_alloc();
    void* memory = ::operator new(header + SlotAlignment - 1 + slotsPerPage_ * stride_);
    PagePtr page(new (memory) Page{});
    // The first slot is the first address after the header with the source's alignment.
    const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(memory) + header;
    const std::uintptr_t wanted = reinterpret_cast<std::uintptr_t>(source) % SlotAlignment;
    page->firstSlot = header + (wanted + SlotAlignment - base % SlotAlignment) % SlotAlignment;
    return page;
}

void TStack::Push(const void* source)
{
    // A new page is made, filled and only then linked, so a failed allocation leaves the
    // stack unchanged.
    if (!top_ || topUsed_ == slotsPerPage_) {
        PagePtr page = TakePage(source);
        if (blockSize_ > 0)
            std::memcpy(Slot(*page, 0), source, blockSize_);
        page->below = std::move(top_);
        top_ = std::move(page);
        topUsed_ = 1;
    } else {
        if (blockSize_ > 0)
            std::memcpy(Slot(*top_, topUsed_), source, blockSize_);
        ++topUsed_;
    }
    ++count_;
}

void TStack::RemoveTop()
{
    --count_;
    if (--topUsed_ > 0)
        return;
    PagePtr emptied = std::move(top_);
    top_ = std::move(emptied->below);
    topUsed_ = top_ ? slotsPerPage_ : 0;
    if (!spare_)
        spare_ = std::move(emptied);
}

void TStack::Pop(void* destination)
{
    if (count_ == 0)
        throw EStackError("POP OF EMPTY STACK");
    if (blockSize_ > 0)
        std::memcpy(destination, Slot(*top_, topUsed_ - 1), blockSize_);
    RemoveTop();
}

void TStack::Drop()
{
    if (count_ == 0)
        throw EStackError("DROP OF EMPTY STACK");
    RemoveTop();
}

void TStack::Clear()
{
    // One page at a time: letting the chain go at once would free it recursively, one
    // call per page, however deep the history is.
    while (top_) {
        PagePtr page = std::move(top_);
        top_ = std::move(page->below);
    }
    spare_.reset();
    topUsed_ = 0;
    count_ = 0;
}
