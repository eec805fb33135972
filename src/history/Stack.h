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
// Storage: blocks live in pages, each page one allocation that holds several blocks at a
// stride of the block size rounded up to 64 bytes, and the pages are linked top to bottom.
// A page's slots start at the same address modulo 64 as the block that opened the page.
// The editor always pushes and pops its one icon image, so every copy runs between
// addresses of equal alignment, which is what makes a large copy fast (a copy between
// addresses 4 bytes apart modulo 8 is several times slower). A page of blocks needs no
// per-block header or allocator bookkeeping, so a block costs its size plus at most 63
// bytes of rounding plus its share of one page header.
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
    // Frees every block; nothing happens on an empty stack. Afterwards the stack holds no
    // memory at all.
    void Clear();

    std::int64_t Count() const { return count_; }
    std::size_t BlockSize() const { return blockSize_; }

private:
    struct Page;
    struct PageDeleter
    {
        void operator()(Page* page) const noexcept;
    };
    using PagePtr = std::unique_ptr<Page, PageDeleter>;

    // The header of one allocation; the slots follow it, from firstSlot on.
    struct Page
    {
        PagePtr below;
        std::size_t firstSlot = 0; // offset from the page's address
    };

    std::byte* Slot(Page& page, std::size_t index) const;
    // A page whose slots are aligned like `source`; the spare page when there is one.
    PagePtr TakePage(const void* source);
    // Forgets the top block; an emptied top page is kept as the spare or freed.
    void RemoveTop();

    PagePtr top_;
    // The last page that became empty, kept so that pushing and popping across a page
    // boundary does not allocate and free a page each time.
    PagePtr spare_;
    std::size_t topUsed_ = 0; // blocks in the top page, 1 to slotsPerPage_ while not empty
    std::int64_t count_ = 0;
    std::size_t blockSize_;
    std::size_t stride_;
    std::size_t slotsPerPage_;
};
