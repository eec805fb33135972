#include "graphicsio/PaletteSearch.h"

#include <algorithm>
#include <climits>

using borrowed::ColorTriple;

namespace {

int SquaredDistance(const ColorTriple& a, const ColorTriple& b)
{
    const int red = int(a.Red) - int(b.Red);
    const int green = int(a.Green) - int(b.Green);
    const int blue = int(a.Blue) - int(b.Blue);
    return red * red + green * green + blue * blue;
}

std::uint32_t MemoKey(const ColorTriple& c)
{
    return (std::uint32_t(c.Red) | (std::uint32_t(c.Green) << 8) | (std::uint32_t(c.Blue) << 16)) + 1;
}

} // namespace

TPaletteSearch::TPaletteSearch(const TPaletteArray& palette, int count)
    : palette_(palette)
    , count_(borrowed::ClampTo(2, 256, count))
{
    for (int i = 0; i < 256; ++i)
        triples_[i] = borrowed::ColorToTriple(palette_[i]);
    for (int i = 0; i < count_; ++i) {
        entries_[i] = {palette_[i], triples_[i], static_cast<std::uint8_t>(i)};
        position_[i] = static_cast<std::uint8_t>(i);
    }
}

TPaletteSearch::~TPaletteSearch()
{
    count_ = 0;
    palette_.fill(0);
    entries_.fill(Entry{});
    triples_.fill(ColorTriple{});
    ForgetAll();
}

void TPaletteSearch::ForgetAll()
{
    memo_.fill(Candidates{});
    remembered_ = 0;
    tiesUsed_ = 0;
    last_ = nullptr;
}

const TPaletteSearch::Candidates& TPaletteSearch::CandidatesFor(const ColorTriple& target)
{
    const std::uint32_t key = MemoKey(target);
    if (last_ && last_->Key == key)
        return *last_;

    std::uint32_t slot = (key * 2654435761u) >> 20; // 12 bits: MemoSlots
    while (memo_[slot].Key != 0 && memo_[slot].Key != key)
        slot = (slot + 1) & (MemoSlots - 1);
    if (memo_[slot].Key == key)
        return *(last_ = &memo_[slot]);

    // A colour not seen before: the lowest-index entry of every colour at the smallest
    // distance, found in index order.
    std::array<std::uint8_t, 256> found;
    int foundCount = 0;
    int best = INT_MAX;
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

    if (remembered_ >= MemoLimit || (foundCount > 1 && tiesUsed_ + foundCount > TieCapacity)) {
        ForgetAll();
        slot = (key * 2654435761u) >> 20;
    }
    Candidates& c = memo_[slot];
    c.Key = key;
    c.Count = static_cast<std::uint16_t>(foundCount);
    if (foundCount == 1) {
        c.First = found[0];
    } else {
        c.First = static_cast<std::uint16_t>(tiesUsed_);
        std::copy_n(found.begin(), foundCount, ties_.begin() + tiesUsed_);
        tiesUsed_ += foundCount;
    }
    ++remembered_;
    return *(last_ = &c);
}

int TPaletteSearch::NearestIndex(const ColorTriple& target)
{
    const Candidates& c = CandidatesFor(target);
    int index = c.First;
    if (c.Count > 1) {
        const std::uint8_t* tie = ties_.data() + c.First;
        index = tie[0];
        for (int k = 1; k < c.Count; ++k)
            if (position_[tie[k]] < position_[index])
                index = tie[k];
    }
    const int at = position_[index];
    if (at > 0) {
        std::swap(entries_[at - 1], entries_[at]);
        position_[entries_[at].Index] = static_cast<std::uint8_t>(at);
        position_[index] = static_cast<std::uint8_t>(at - 1);
    }
    return index;
}

int TPaletteSearch::NearestIndexOfColor(TColor color)
{
    return NearestIndex(borrowed::ColorToTriple(color));
}

ColorTriple TPaletteSearch::NearestTriple(const ColorTriple& target)
{
    return triples_[NearestIndex(target)];
}

void AddClampedByte(std::uint8_t& byte, int delta)
{
    byte = borrowed::ClampByte(int(byte) + delta);
}

void AddToTriple(ColorTriple& triple, int deltaRed, int deltaGreen, int deltaBlue)
{
    AddClampedByte(triple.Red, deltaRed);
    AddClampedByte(triple.Green, deltaGreen);
    AddClampedByte(triple.Blue, deltaBlue);
}

namespace {

// Adds error * numerator / 16 per channel (truncated towards zero) to the pixel.
void Diffuse(uchar* pixel, const int error[3], int numerator)
{
    ColorTriple t = ReadTriple(pixel);
    AddToTriple(t, error[0] * numerator / 16, error[1] * numerator / 16, error[2] * numerator / 16);
    WriteTriple(pixel, t);
}

} // namespace

void MapBitmapToPalette(QImage& bitmap, int left, int top, int right, int bottom, const TPaletteArray& palette,
                        int count, bool dither, const ProgressEvent& progressEvent, ProgressProc progressProc)
{
    if (borrowed::ClipRectToBitmap(bitmap, left, top, right, bottom))
        return;
    if (bitmap.format() != QImage::Format_BGR888)
        bitmap.convertTo(QImage::Format_BGR888);
    if (count > 256)
        return;

    const auto report = [&](int percent) {
        if (progressEvent)
            progressEvent(percent);
        if (progressProc)
            progressProc(percent);
    };
    TPaletteSearch search(palette, count);
    report(-1);
    const qint64 rows = qint64(bottom) - top + 1;
    for (int y = top; y <= bottom; ++y) {
        report(static_cast<int>((qint64(y) - top + 1) * 100 / rows));
        uchar* row = bitmap.scanLine(y);
        uchar* below = y < bottom ? bitmap.scanLine(y + 1) : nullptr;
        for (int x = left; x <= right; ++x) {
            uchar* pixel = row + 3 * x;
            const ColorTriple old = ReadTriple(pixel);
            const ColorTriple now = search.NearestTriple(old);
            WriteTriple(pixel, now);
            if (!dither)
                continue;
            const int error[3] = {int(old.Red) - now.Red, int(old.Green) - now.Green, int(old.Blue) - now.Blue};
            if (x < right)
                Diffuse(pixel + 3, error, 7);
            if (below) {
                if (x > left)
                    Diffuse(below + 3 * (x - 1), error, 1);
                Diffuse(below + 3 * x, error, 5);
                if (x < right)
                    Diffuse(below + 3 * (x + 1), error, 3);
            }
        }
    }
    report(100);
}
