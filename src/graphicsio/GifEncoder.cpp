#include "graphicsio/GifEncoder.h"

#include "graphicsio/ByteOutput.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Bits per colour-table index: the smallest b from 1 to 8 with 2^b >= colours.
int TableBitsFor(int colors)
{
    int bits = 1;
    while ((1 << bits) < colors)
        ++bits;
    return bits;
}

// The LZW coder of one image: variable-width codes from minimum code size + 1 bits up to
// 12, a dictionary of (prefix code, index) pairs in an 8192-slot open-addressing table with
// linear probing, and a clear code as soon as code 4096 would be needed. Codes are
// packed least significant bit first into sub-blocks of up to 255 bytes.
class TLzwCoder
{
public:
    TLzwCoder(int minimumCodeSize, TByteOutput& out)
        : minimumCodeSize_(minimumCodeSize)
        , clearCode_(1 << minimumCodeSize)
        , endCode_(clearCode_ + 1)
        , out_(out)
    {
        ResetDictionary();
        Emit(clearCode_, width_, accumulator_, bitCount_);
    }

    void Begin(int index)
    {
        prefix_ = index;
        begun_ = true;
    }

    // Codes the indices after those given before. Where the strings of the indices given
    // last were long, the coder looks four indices ahead (fourAhead_) as well; where they
    // were short, that look would nearly always miss and only cost time.
    void Add(const std::uint8_t* indices, int count)
    {
        const int codes = lookAhead_ ? AddIndices<true>(indices, count) : AddIndices<false>(indices, count);
        lookAhead_ = codes * 8 < count;
    }

    // An image without pixels is a clear code and the end code.
    void Finish()
    {
        if (begun_)
            Emit(prefix_, width_, accumulator_, bitCount_);
        Emit(endCode_, width_, accumulator_, bitCount_);
        if (bitCount_ > 0)
            PutByte(std::uint8_t(accumulator_));
        if (blockFill_ > 0)
            WriteBlock();
    }

private:
    // Returns the number of codes put out. The coder's state lives in locals here, so that
    // the chain from one lookup to the next stays in registers.
    template <bool LookAhead>
    int AddIndices(const std::uint8_t* indices, int count)
    {
        int codes = 0;
        int prefix = prefix_, next = nextCode_, width = width_, bits = bitCount_;
        std::uint64_t accumulator = accumulator_;
        // Extensions in a row since the string coded as runFrom, counted within this call so
        // that the four indices behind them are at hand.
        int runFrom = prefix, run = 0;
        int i = 0;
        while (i < count) {
            if (LookAhead && count - i >= 4) {
                const std::uint64_t four = FourAt(indices + i);
                const std::uint64_t skip = fourAhead_[prefix];
                if (std::uint32_t(skip) != 0 && (skip >> 32) == four) {
                    prefix = int(std::uint32_t(skip));
                    runFrom = prefix;
                    run = 0;
                    i += 4;
                    continue;
                }
            }
            const int index = indices[i++];
            const std::uint32_t child = lastChild_[prefix];
            if ((child >> 16) == std::uint32_t(index) + 1) {
                prefix = int(child & 0xFFFF);
                if (LookAhead)
                    CountExtension(indices + i, prefix, runFrom, run);
                continue;
            }
            const std::uint32_t pair = (std::uint32_t(index) << 24) | (std::uint32_t(prefix) << 12);
            std::uint32_t slot = HomeSlot(pair);
            std::uint32_t entry = slots_[slot];
            while (entry != 0 && (entry & ~CodeMask) != pair) {
                slot = (slot + 1) & (Slots - 1);
                entry = slots_[slot];
            }
            if (entry != 0) {
                prefix = int(entry & CodeMask);
                if (LookAhead)
                    CountExtension(indices + i, prefix, runFrom, run);
                continue;
            }
            // Code 4096 is followed at once by a clear code; nothing can look it up.
            if (next < 4096) {
                slots_[slot] = pair | std::uint32_t(next);
                lastChild_[prefix] = ((std::uint32_t(index) + 1) << 16) | std::uint32_t(next);
            }
            Emit(prefix, width, accumulator, bits);
            ++codes;
            prefix = index;
            runFrom = prefix;
            run = 0;
            if (++next > (1 << width)) {
                if (width == 12) {
                    Emit(clearCode_, width, accumulator, bits);
                    ResetDictionary();
                    next = nextCode_;
                    width = width_;
                } else {
                    ++width;
                }
            }
        }
        prefix_ = prefix;
        nextCode_ = next;
        width_ = width;
        accumulator_ = accumulator;
        bitCount_ = bits;
        return codes;
    }


    // At most 4096 entries: the table is never more than half full, so a probe rarely
    // goes past its first slot or two.
    static constexpr std::uint32_t Slots = 8192;
    static constexpr std::uint32_t CodeMask = 0xFFF;

    // The pair's home slot: its 20 bits scattered over the table's 13 by a multiplication.
    static std::uint32_t HomeSlot(std::uint32_t pair) { return ((pair >> 12) * 2654435761u) >> 19; }

    void ResetDictionary()
    {
        width_ = minimumCodeSize_ + 1;
        nextCode_ = clearCode_ + 2;
        slots_.fill(0);
        lastChild_.fill(0);
        fourAhead_.fill(0);
    }

    // The string has grown by the index before end to the code prefix; after four such
    // steps from runFrom, the way is kept in fourAhead_.
    void CountExtension(const std::uint8_t* end, int prefix, int& runFrom, int& run)
    {
        if (++run < 4)
            return;
        fourAhead_[runFrom] = (FourAt(end - 4) << 32) | std::uint32_t(prefix);
        runFrom = prefix;
        run = 0;
    }

    static std::uint64_t FourAt(const std::uint8_t* indices)
    {
        std::uint32_t four;
        std::memcpy(&four, indices, sizeof four);
        return four;
    }

    // Appends the code's width bits above the bits waiting in the accumulator and puts out
    // every whole byte.
    void Emit(int code, int width, std::uint64_t& accumulator, int& bits)
    {
        accumulator |= std::uint64_t(code) << bits;
        bits += width;
        while (bits >= 8) {
            PutByte(std::uint8_t(accumulator));
            accumulator >>= 8;
            bits -= 8;
        }
    }

    void PutByte(std::uint8_t byte)
    {
        if (blockFill_ == 255)
            WriteBlock();
        block_[++blockFill_] = byte;
    }

    // The length byte and the bytes behind it.
    void WriteBlock()
    {
        block_[0] = std::uint8_t(blockFill_);
        out_.append(block_.data(), 1 + blockFill_);
        blockFill_ = 0;
    }

    const int minimumCodeSize_;
    const int clearCode_;
    const int endCode_;
    TByteOutput& out_;
    int width_ = 0;
    int nextCode_ = 0;
    int prefix_ = 0;
    bool begun_ = false;
    std::uint64_t accumulator_ = 0;
    int bitCount_ = 0;
    bool lookAhead_ = false;
    std::size_t blockFill_ = 0;
    std::array<std::uint8_t, 256> block_{};
    // Each slot: index << 24 | prefix << 12 | code, 0 when empty (codes start at 4).
    std::array<std::uint32_t, Slots> slots_{};
    // In front of the table, by prefix code: the entry added last with that prefix, as
    // (index + 1) << 16 | code, 0 for none. Runs of one colour look up just that entry next,
    // and find it here without probing. Every entry found here is also in the table, so the
    // codes are the table's.
    std::array<std::uint32_t, 4096> lastChild_{};
    // By code: the code reached from it through the next four indices, as
    // indices << 32 | code, 0 for none. Filled when four lookups in a row extended the string,
    // so a string that comes back with the same four indices behind it skips them in one
    // lookup. Codes stand until the dictionary is cleared, and this table with them.
    std::array<std::uint64_t, 4096> fourAhead_{};
};

} // namespace

void EncodeGIF(const TIndexImage& image, const TPaletteArray& palette, int colorCount, const GifOptions& options,
               int transparentIndex, const ProgressEvent& progressEvent, TByteOutput& out)
{
    const int width = image.Width;
    const int height = image.Height;
    const int colors = ClampTo(2, 256, colorCount);
    const int bits = TableBitsFor(colors);

    out.append(options.Transparent ? "GIF89a" : "GIF87a", 6);
    out.appendLE16(std::uint32_t(width));
    out.appendLE16(std::uint32_t(height));
    out.append(std::uint8_t(0x80 + 16 * (bits - 1) + (bits - 1)));
    out.append(std::uint8_t(0)); // background colour index
    out.append(std::uint8_t(0)); // pixel aspect ratio
    for (int i = 0; i < (1 << bits); ++i) {
        std::uint8_t rgb[3] = {};
        SplitRGB(i < colors ? palette[i] : 0, rgb[0], rgb[1], rgb[2]);
        out.append(rgb, 3);
    }

    if (options.Transparent) {
        const std::uint8_t extension[8] = {0x21, 0xF9, 0x04, 0x01, 0, 0, std::uint8_t(transparentIndex), 0};
        out.append(extension, 8);
    }

    const int minimumCodeSize = std::max(bits, 2);
    out.append(std::uint8_t(0x2C));
    out.appendLE16(0);
    out.appendLE16(0);
    out.appendLE16(std::uint32_t(width));
    out.appendLE16(std::uint32_t(height));
    out.append(std::uint8_t(options.Interlaced ? 0x40 : 0x00));
    out.append(std::uint8_t(minimumCodeSize));

    TLzwCoder coder(minimumCodeSize, out);
    struct Pass
    {
        int first, step;
    };
    static constexpr Pass progressive[] = {{0, 1}};
    static constexpr Pass interlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
    const Pass* passes = options.Interlaced ? interlaced : progressive;
    const int passCount = options.Interlaced ? 4 : 1;
    bool first = true;
    int rowsBegun = 0;
    for (int p = 0; p < passCount; ++p) {
        for (int y = passes[p].first; y < height; y += passes[p].step) {
            ++rowsBegun;
            if (progressEvent)
                progressEvent(static_cast<int>(std::int64_t(rowsBegun) * 100 / height));
            if (width == 0)
                continue;
            const std::uint8_t* row = image.Row(y);
            if (first) {
                coder.Begin(row[0]);
                coder.Add(row + 1, width - 1);
                first = false;
            } else {
                coder.Add(row, width);
            }
        }
    }
    coder.Finish();
    out.append(std::uint8_t(0x00)); // block terminator
    out.append(std::uint8_t(0x3B)); // trailer
}
