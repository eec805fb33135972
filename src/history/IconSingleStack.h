#pragma once

#include "history/HistoryAllocations.h"
#include "history/Stack.h"
#include "icon/IconRecord.h"
#include "registry/Allocations.h"

#include <cstdint>
#include <memory>

// One edit history of whole icon images of layout L: a TStack whose blocks are exactly
// IconFileSize bytes. Popping an empty history never raises: it yields a blank new icon.
// Every construction and destruction is counted under "Icon-Single Stack".
template <class L>
class TIconSingleStack
{
public:
    TIconSingleStack()
    {
        CountCreated(HistoryAllocations().IconSingleStack);
        stack_ = std::make_unique<TStack>(L::IconFileSize);
    }

    ~TIconSingleStack()
    {
        CountDestroyed(HistoryAllocations().IconSingleStack);
        stack_.reset();
    }

    TIconSingleStack(const TIconSingleStack&) = delete;
    TIconSingleStack& operator=(const TIconSingleStack&) = delete;

    // The number of saved images: the low 32 bits of the stack's count.
    int Count() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(stack_->Count())); }

    void Clear() { stack_->Clear(); }

    void Push(const Icon_Record<L>& icon) { stack_->Push(icon.Bytes.data()); }

    // The last saved image, or NewIcon when nothing is saved.
    void Pop(Icon_Record<L>& icon)
    {
        if (stack_->Count() > 0)
            stack_->Pop(icon.Bytes.data());
        else
            NewIcon(icon);
    }

private:
    std::unique_ptr<TStack> stack_;
};
