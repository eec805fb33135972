#pragma once

#include "icon/Variants.h"

#include <cstdint>

// What one layout's file looks like from outside: the edge, the colour count and bits per
// pixel, and the size of its file. A one-icon file of our layouts has a size of its own, so
// the size names the layout (the wrong-size message and the launcher both go by it).
struct LayoutFacts
{
    int Edge;
    int Colors;
    int BitsPerPixel;
    std::int64_t FileSize;
    // "32x32_16": the name of the layout on command lines and in program names.
    const char* Name;
    // Whether a program edits the layout (there is no 32x32, 256-colour program).
    bool HasProgram;
};

template <class L>
constexpr LayoutFacts FactsOf()
{
    return {L::IconSize, L::IconColors, L::IconBitsPerPixel, L::IconFileSize, L::Name(),
            ProgramLayouts::Contains<L>};
}

// The eleven program layouts in their list's order, and the 32x32, 256-colour layout, which
// no program edits but whose size the messages name.
inline constexpr LayoutFacts KnownLayouts[] = {
    FactsOf<IconLayout<16, 2>>(),  FactsOf<IconLayout<16, 16>>(), FactsOf<IconLayout<16, 256>>(),
    FactsOf<IconLayout<32, 2>>(),  FactsOf<IconLayout<32, 16>>(), FactsOf<IconLayout<32, 256>>(),
    FactsOf<IconLayout<48, 2>>(),  FactsOf<IconLayout<48, 16>>(), FactsOf<IconLayout<48, 256>>(),
    FactsOf<IconLayout<64, 2>>(),  FactsOf<IconLayout<64, 16>>(), FactsOf<IconLayout<64, 256>>(),
};

// The layout whose file has exactly this many bytes; null when there is none.
constexpr const LayoutFacts* LayoutOfFileSize(std::int64_t size)
{
    for (const LayoutFacts& layout : KnownLayouts)
        if (layout.FileSize == size)
            return &layout;
    return nullptr;
}

// The layout of this edge and bit count; null when there is none.
constexpr const LayoutFacts* LayoutOfShape(int edge, int bitsPerPixel)
{
    for (const LayoutFacts& layout : KnownLayouts)
        if (layout.Edge == edge && layout.BitsPerPixel == bitsPerPixel)
            return &layout;
    return nullptr;
}

namespace layout_table_check {

constexpr bool FileSizesDiffer()
{
    for (const LayoutFacts& a : KnownLayouts)
        if (LayoutOfFileSize(a.FileSize) != &a)
            return false;
    return true;
}
// The size alone decides; were two sizes equal, the header would have to.
static_assert(FileSizesDiffer(), "two layouts have files of the same size");

constexpr int ProgramCount()
{
    int count = 0;
    for (const LayoutFacts& layout : KnownLayouts)
        count += layout.HasProgram;
    return count;
}
static_assert(ProgramCount() == 11, "every program layout is in the table");

} // namespace layout_table_check
