#pragma once

#include "common/Bitmaps.h"
#include "common/Colors.h"
#include "common/Numbers.h"
#include "common/Palettes.h"
#include "graphicsio/BgrImage.h"
#include "graphicsio/IndexImage.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Progress of a mapping or a file write, in percent; -1 announces the start.
using ProgressEvent = std::function<void(int percent)>;
using ProgressProc = void (*)(int percent);

// Nearest-colour search over the first Count entries of a palette (2 to 256).
//
// The entries form a list that every search reorders: the entry found moves one place
// towards the front, so the colours an image uses often soon stand first. A search returns
// the first entry in list order at the smallest squared RGB distance. Two consequences
// matter to the files we write:
// - among entries of one colour the lowest palette index always wins (one can pass another
//   only by being found while standing directly behind it, which an entry of the same
//   colour in front of it prevents), so an exact colour always gives its lowest index;
// - between different colours at the same distance, the one further forward wins, which
//   depends on the searches made before.
//
// Scanning the list for every pixel costs up to 256 distances. Instead, the search
// remembers for each colour it has seen the entries that can win for it: the lowest-index
// entry of every colour at the smallest distance (almost always one). The winner is the one
// of those that stands furthest forward now; the list is kept exactly as the scan would
// leave it. Results and list order are those of the plain scan, search after search.
class TPaletteSearch
{
public:
    TPaletteSearch(const TPaletteArray& palette, int count);
    // Zeroes the palette copy and the list.
    ~TPaletteSearch();
    TPaletteSearch(const TPaletteSearch&) = delete;
    TPaletteSearch& operator=(const TPaletteSearch&) = delete;

    int Count() const { return count_; }

    // Every pixel of an export is looked up here, so the common case (a colour met before
    // with one possible answer) is inline.
    int NearestIndex(const ColorTriple& target)
    {
        const int index = Answer(target);
        if (position_[index] > 0)
            MoveForward(index);
        return index;
    }
    int NearestIndexOfColor(TColor color);
    // NearestIndex of each of count pixels of a 24-bit row (blue, green, red), in order; a
    // run of one colour is looked up once and the list moved as the searches would move it.
    void NearestIndices(const uchar* pixels, int count, std::uint8_t* indices);
    // The palette colour at NearestIndex(target).
    ColorTriple NearestTriple(const ColorTriple& target) { return triples_[NearestIndex(target)]; }
    // The palette's colour at an index.
    ColorTriple TripleOf(int index) const { return triples_[index]; }

    // The answer for the colour when it cannot depend on the searches made before: when the
    // nearest entries all have one colour, the lowest index among them. Nothing when entries
    // of different colours are equally near. The list does not move.
    std::optional<int> OrderFreeIndexOfColor(TColor color);

    // The palette index at a list position (0 to Count - 1): the list order, for tests.
    int IndexAtPosition(int position) const { return order_[position]; }

private:
    // What a remembered colour can give: one palette index, or Count indices stored from
    // First on in ties_.
    struct Candidates
    {
        std::uint32_t Key = 0; // the colour's 24 bits + 1; 0 marks an empty slot
        std::uint16_t First = 0;
        std::uint16_t Count = 0;
    };
    static constexpr int MemoSlots = 4096;          // a power of two
    static constexpr int MemoLimit = MemoSlots / 2; // colours remembered before starting afresh
    static constexpr int TieCapacity = 4096;

    // The answer of a search, before the entry found moves.
    int Answer(const ColorTriple& target)
    {
        const std::uint32_t key = MemoKey(target);
        // The answer of the previous search holds for the same colour again: it moved
        // forward, and so stays the frontmost of its candidates.
        if (key != lastKey_) {
            const Candidates* c = Find(key, target);
            lastIndex_ = c->Count == 1 ? c->First : FrontmostOfTies(*c);
            lastKey_ = key;
        }
        return lastIndex_;
    }
    static std::uint32_t MemoKey(const ColorTriple& c)
    {
        return (std::uint32_t(c.Red) | (std::uint32_t(c.Green) << 8) | (std::uint32_t(c.Blue) << 16)) + 1;
    }
    static std::uint32_t HomeSlot(std::uint32_t key) { return (key * 2654435761u) >> 20; } // 12 bits

    const Candidates* Find(std::uint32_t key, const ColorTriple& target)
    {
        std::uint32_t slot = HomeSlot(key);
        while (memo_[slot].Key != key) {
            if (memo_[slot].Key == 0)
                return &Remember(slot, target);
            slot = (slot + 1) & (MemoSlots - 1);
        }
        return &memo_[slot];
    }
    Candidates& Remember(std::uint32_t slot, const ColorTriple& target);
    int FrontmostOfTies(const Candidates& c) const;
    void MoveForward(int index)
    {
        const int at = position_[index];
        const int passed = order_[at - 1];
        order_[at - 1] = static_cast<std::uint8_t>(index);
        order_[at] = static_cast<std::uint8_t>(passed);
        position_[index] = static_cast<std::uint8_t>(at - 1);
        position_[passed] = static_cast<std::uint8_t>(at);
    }
    void ForgetAll();

    int count_ = 0;
    // The list: the palette index at each position, and the position of each index.
    std::array<std::uint8_t, 256> order_{};
    std::array<std::uint8_t, 256> position_{};
    std::array<ColorTriple, 256> triples_{}; // a copy of the palette, by index

    std::array<Candidates, MemoSlots> memo_{};
    int remembered_ = 0;
    std::array<std::uint8_t, TieCapacity> ties_{};
    int tiesUsed_ = 0;
    // The previous search: runs of one colour are common.
    std::uint32_t lastKey_ = 0;
    int lastIndex_ = 0;
};

// byte <- ClampByte(byte + delta)
void AddClampedByte(std::uint8_t& byte, int delta);
// AddClampedByte on the red, the green and the blue byte, in that order.
void AddToTriple(ColorTriple& triple, int deltaRed, int deltaGreen, int deltaBlue);

// The indices of a 24-bit picture mapped without dither: each pixel's answer of one search
// in row order, which is the lowest index of the colour the mapping gives it. Progress: -1,
// before each row (rows begun) * 100 / rows, then 100.
TIndexImage MapRowsToIndices(const TBgrRows& rows, const TPaletteArray& palette, int count,
                             const ProgressEvent& progressEvent = {});

// The two mappings of a QImage below are defined in BitmapExport.cpp, apart from the search,
// so that a program without the GUI library links the search.

// Replaces every pixel of the rectangle (both corners included; put in order and clipped to
// the bitmap) with its nearest colour among the first count palette entries, row by row,
// left to right, optionally diffusing the error (7/16 right, 1/16 down-left, 5/16 down,
// 3/16 down-right, each share truncated towards zero and saturated as it is added, never
// outside the rectangle). The bitmap becomes 24 bits per pixel (Format_BGR888) unless the
// rectangle misses it. A count above 256 maps nothing. Progress: -1, then before each row
// (rows begun) * 100 / rows, then 100; each to the event, then to the procedure.
void MapBitmapToPalette(QImage& bitmap, int left, int top, int right, int bottom, const TPaletteArray& palette,
                        int count, bool dither, const ProgressEvent& progressEvent = {},
                        ProgressProc progressProc = nullptr);

// The indices of MapBitmapToPalette's mapping of the whole bitmap: without dither,
// MapRowsToIndices of its 24-bit rows; with dither, the mapped copy's colours looked up
// again. The same progress.
TIndexImage MapBitmapToIndices(const QImage& bitmap, const TPaletteArray& palette, int count, bool dither,
                               const ProgressEvent& progressEvent = {});

// The bitmap in the 24-bit row layout (Format_BGR888); the same bitmap when it has it.
inline QImage As24Bit(const QImage& bitmap)
{
    return bitmap.format() == QImage::Format_BGR888 ? bitmap : bitmap.convertToFormat(QImage::Format_BGR888);
}
