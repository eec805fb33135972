/*
 * Answers nearest-palette-colour queries for whole rows and single colours while keeping the
 * move-to-front list exactly as a plain scan would leave it. Find looks a colour up in an
 * open-addressed memo, and Remember scans the palette once for a colour not yet in it. Answer
 * picks whichever remembered candidate stands frontmost now, and NearestIndex or NearestIndices
 * then moves that entry forward. MapRowsToIndices drives one search over every row with progress
 * reports.
 */
#include "graphicsio/PaletteSearch.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>


namespace {

int SquaredDistance(const ColorTriple& a, const ColorTriple& b)
{
    // The largest result is 3 * 255 * 255 = 195075, so int cannot overflow.
    const int red = int(a.Red) - int(b.Red);
    const int green = int(a.Green) - int(b.Green);
    const int blue = int(a.Blue) - int(b.Blue);
    return red * red + green * green + blue * blue;
}

} // namespace

TPaletteSearch::TPaletteSearch(const TPaletteArray& palette, int count)
    : count_(ClampTo(2, 256, count))
{
    for (int i = 0; i < 256; ++i)
        triples_[i] = ColorToTriple(palette[i]);
    // Only the first count_ entries join the list, although all 256 colours are copied.
    for (int i = 0; i < count_; ++i) {
        order_[i] = static_cast<std::uint8_t>(i);
        position_[i] = static_cast<std::uint8_t>(i);
    }
}

TPaletteSearch::~TPaletteSearch()
{
    count_ = 0;
    order_.fill(0);
    triples_.fill(ColorTriple{});
    ForgetAll();
}

void TPaletteSearch::ForgetAll()
{
    memo_.fill(Candidates{});
    remembered_ = 0;
    tiesUsed_ = 0;
}

// A colour not seen before: the lowest-index entry of every colour at the smallest distance,
// found in index order, remembered in the empty slot the probe ended at.
TPaletteSearch::Candidates& TPaletteSearch::Remember(std::uint32_t slot, const ColorTriple& target)
{
    std::array<std::uint8_t, 256> found;
    int foundCount = 0;
    int best = INT_MAX;
    // Scanning in index order means an entry of a colour already found is never added, so each
    // colour keeps its lowest index. For example, with indices 3 and 7 both at distance 12 and of
    // one colour, only 3 is kept.
    for (int i = 0; i < count_; ++i) {
        const int d = SquaredDistance(triples_[i], target);
        if (d < best) {
            best = d;
            found[0] = static_cast<std::uint8_t>(i);
            foundCount = 1;
        } else if (d == best
                   && std::none_of(found.begin(), found.begin() + foundCount,
                                   [&](std::uint8_t j) { return triples_[j] == triples_[i]; })) {
            found[foundCount++] = static_cast<std::uint8_t>(i);
        }
    }

    const std::uint32_t key = MemoKey(target);
    // The memo is cleared at half its slots, which keeps probes short, or when a tie no longer
    // fits in ties_. Single answers need no tie space.
    if (remembered_ >= MemoLimit || (foundCount > 1 && tiesUsed_ + foundCount > TieCapacity)) {
        ForgetAll();
        // After clearing, the probe's slot may no longer be where this key belongs, while its home
        // slot is now certainly empty.
        slot = HomeSlot(key);
    }
    Candidates& c = memo_[slot];
    c.Key = key;
    c.Count = static_cast<std::uint16_t>(foundCount);
    if (foundCount == 1) {
        c.First = found[0];
    } else {
        // For a tie, First holds the offset into ties_ where Count indices start.
        c.First = static_cast<std::uint16_t>(tiesUsed_);
        std::copy_n(found.begin(), foundCount, ties_.begin() + tiesUsed_);
        tiesUsed_ += foundCount;
    }
    ++remembered_;
    return c;
}

int TPaletteSearch::FrontmostOfTies(const Candidates& c) const
{
    const std::uint8_t* tie = ties_.data() + c.First;
    // The frontmost candidate is the one with the smallest list position.
    int index = tie[0];
    for (int k = 1; k < c.Count; ++k)
        if (position_[tie[k]] < position_[index])
            index = tie[k];
    return index;
}

int TPaletteSearch::NearestIndexOfColor(TColor color)
{
    return NearestIndex(ColorToTriple(color));
}

void TPaletteSearch::NearestIndices(const uchar* pixels, int count, std::uint8_t* indices)
{
    int x = 0;
    while (x < count) {
        const uchar* first = pixels + 3 * x;
        const int index = Answer(ReadTriple(first));
        // The run of the colour: once two pixels agree, four pixels at a time against the
        // colour repeated four times, then one at a time.
        const auto same = [&](int at) { return std::memcmp(pixels + 3 * at, first, 3) == 0; };
        int end = x + 1;
        if (end < count && same(end)) {
            ++end;
            uchar four[12];
            for (int k = 0; k < 12; k += 3)
                std::memcpy(four + k, first, 3);
            while (end + 4 <= count && std::memcmp(pixels + 3 * end, four, 12) == 0)
                end += 4;
            while (end < count && same(end))
                ++end;
        }
        // Each of the run's searches moves the entry one place forward, until it is in
        // front: together, the entries it passes each move one place back.
        const int at = position_[index];
        // A run of n pixels moves the entry min(n, at) places forward. For example, at 5 with a
        // run of 3 gives to = 2, and the entries at 2, 3 and 4 each move one place back.
        const int to = at - std::min(end - x, at);
        if (to < at) {
            for (int p = at; p > to; --p) {
                const std::uint8_t passed = order_[p - 1];
                order_[p] = passed;
                position_[passed] = static_cast<std::uint8_t>(p);
            }
            order_[to] = static_cast<std::uint8_t>(index);
            position_[index] = static_cast<std::uint8_t>(to);
        }
        // Every pixel of the run gets the one answer looked up at its start.
        for (; x < end; ++x)
            indices[x] = static_cast<std::uint8_t>(index);
    }
}

void AddClampedByte(std::uint8_t& byte, int delta)
{
    // The sum is clamped into a byte, so 250 + 10 does not wrap around.
    byte = ClampByte(int(byte) + delta);
}

void AddToTriple(ColorTriple& triple, int deltaRed, int deltaGreen, int deltaBlue)
{
    AddClampedByte(triple.Red, deltaRed);
    AddClampedByte(triple.Green, deltaGreen);
    AddClampedByte(triple.Blue, deltaBlue);
}

std::optional<int> TPaletteSearch::OrderFreeIndexOfColor(TColor color)
{
    const ColorTriple target = ColorToTriple(color);
    // Find may add the colour to the memo, but neither the list nor the previous-search cache
    // changes.
    const Candidates* c = Find(MemoKey(target), target);
    if (c->Count != 1)
        return std::nullopt;
    return c->First;
}

TIndexImage MapRowsToIndices(const TBgrRows& rows, const TPaletteArray& palette, int count,
                             const ProgressEvent& progressEvent)
{
    // An empty size returns a default image before anything is reported, so no progress is sent.
    TIndexImage indices(rows.Width, rows.Height);
    if (indices.IsEmpty())
        return {};
    TPaletteSearch search(palette, count);
    if (progressEvent)
        progressEvent(-1);
    for (int y = 0; y < rows.Height; ++y) {
        if (progressEvent)
            progressEvent(static_cast<int>((qint64(y) + 1) * 100 / rows.Height));
        search.NearestIndices(rows.Row(y), rows.Width, indices.Row(y));
    }
    if (progressEvent)
        progressEvent(100);
    return indices;
}
