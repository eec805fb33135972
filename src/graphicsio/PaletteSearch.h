#pragma once

#include "common/Palettes.h"
#include "graphicsio/BorrowedHelpers.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <functional>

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
    // Zeroes the palette copy and the list, which may hold a user's colours.
    ~TPaletteSearch();
    TPaletteSearch(const TPaletteSearch&) = delete;
    TPaletteSearch& operator=(const TPaletteSearch&) = delete;

    int Count() const { return count_; }

    int NearestIndex(const borrowed::ColorTriple& target);
    int NearestIndexOfColor(TColor color);
    // The palette colour at NearestIndex(target).
    borrowed::ColorTriple NearestTriple(const borrowed::ColorTriple& target);

    // The palette index at a list position (0 to Count - 1): the list order, for tests.
    int IndexAtPosition(int position) const { return entries_[position].Index; }

private:
    struct Entry
    {
        TColor Color = 0;
        borrowed::ColorTriple Triple;
        std::uint8_t Index = 0;
    };

    // What a remembered colour can give: one palette index, or Count indices stored from
    // First on in ties_.
    struct Candidates
    {
        std::uint32_t Key = 0; // the colour's 24 bits + 1; 0 marks an empty slot
        std::uint16_t First = 0;
        std::uint16_t Count = 0;
    };
    static constexpr int MemoSlots = 4096;              // a power of two
    static constexpr int MemoLimit = MemoSlots / 2;     // colours remembered before starting afresh
    static constexpr int TieCapacity = 4096;

    const Candidates& CandidatesFor(const borrowed::ColorTriple& target);
    void ForgetAll();

    TPaletteArray palette_{};
    std::array<Entry, 256> entries_{};
    int count_ = 0;
    std::array<std::uint8_t, 256> position_{};     // list position of each palette index
    std::array<borrowed::ColorTriple, 256> triples_{}; // by palette index

    std::array<Candidates, MemoSlots> memo_{};
    int remembered_ = 0;
    std::array<std::uint8_t, TieCapacity> ties_{};
    int tiesUsed_ = 0;
    const Candidates* last_ = nullptr; // the slot of the previous search: runs of one colour are common
};

// byte <- ClampByte(byte + delta)
void AddClampedByte(std::uint8_t& byte, int delta);
// AddClampedByte on the red, the green and the blue byte, in that order.
void AddToTriple(borrowed::ColorTriple& triple, int deltaRed, int deltaGreen, int deltaBlue);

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

// Direct row access: the pixel at byte offset 3x of a Format_BGR888 row.
inline borrowed::ColorTriple ReadTriple(const uchar* pixel)
{
    return {pixel[0], pixel[1], pixel[2]};
}
inline void WriteTriple(uchar* pixel, const borrowed::ColorTriple& triple)
{
    pixel[0] = triple.Blue;
    pixel[1] = triple.Green;
    pixel[2] = triple.Red;
}
