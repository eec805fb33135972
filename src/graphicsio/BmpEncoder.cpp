/*
 * Builds an uncompressed palette BMP in a TByteOutput. AppendBmpHeader computes the total size in
 * 64-bit arithmetic and refuses, having appended nothing, any file over the 32-bit size field.
 * Otherwise it writes both headers, after which EncodeIndexedBMP writes the colour table and the
 * rows bottom-up. EncodeIndexImageAsBMP blacks out the palette past the count and picks the table
 * size with BmpTableEntriesFor, and BitsPerPixelFor turns that size into 1, 4 or 8 bits. BmpStride
 * sizes both the header's image size and each row buffer.
 */
#include "graphicsio/BmpEncoder.h"

#include "common/Colors.h"
#include "graphicsio/ByteOutput.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The 14-byte file header plus the 40-byte information header; the colour table starts right after
// them.
constexpr int HeaderBytes = 54;

int BitsPerPixelFor(int tableEntries)
{
    // Any count other than 2 or 16 gets 8 bits, so the table size and bit depth agree only for 2,
    // 16 or 256.
    return tableEntries == 2 ? 1 : tableEntries == 16 ? 4 : 8;
}

} // namespace

bool AppendBmpHeader(TByteOutput& out, int width, int height, int bitsPerPixel, int tableEntries)
{
    // With 256 entries the offset is 54 + 1024 = 1078; the 64-bit product keeps large width times
    // height from wrapping before the check.
    const std::int64_t offset = HeaderBytes + 4 * std::int64_t(tableEntries);
    const std::int64_t imageSize = BmpStride(width, bitsPerPixel) * height;
    // Checked before anything is appended, so a refusal leaves the output untouched.
    if (offset + imageSize > std::numeric_limits<std::uint32_t>::max())
        return false;
    out.append("BM", 2);
    out.appendLE32(std::uint32_t(offset + imageSize));
    out.appendLE16(0);
    out.appendLE16(0);
    out.appendLE32(std::uint32_t(offset));
    out.appendLE32(40);
    out.appendLE32(std::uint32_t(width));
    out.appendLE32(std::uint32_t(height));
    out.appendLE16(1);
    out.appendLE16(std::uint32_t(bitsPerPixel));
    out.appendLE32(0); // no compression
    out.appendLE32(std::uint32_t(imageSize));
    out.appendLE32(0);
    out.appendLE32(0);
    out.appendLE32(std::uint32_t(tableEntries));
    out.appendLE32(std::uint32_t(tableEntries));
    return true;
}

std::int64_t BmpStride(int width, int bitsPerPixel)
{
    // Bits rounded up to whole 32-bit words: width 10 at 4 bits gives (40 + 31) / 32 = 2 words, 8
    // bytes; width 3 at 24 bits gives 3 words, 12 bytes.
    return (std::int64_t(width) * bitsPerPixel + 31) / 32 * 4;
}

bool EncodeIndexedBMP(const TIndexImage& image, const TPaletteArray& palette, int n, TByteOutput& out)
{
    const int width = image.Width;
    const int height = image.Height;
    const int bits = BitsPerPixelFor(n);
    // Zero-initialised, so in 8-bit rows the padding past width stays zero, since only width bytes
    // are ever copied in.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(BmpStride(width, bits)));
    if (!AppendBmpHeader(out, width, height, bits, n))
        return false;
    for (int i = 0; i < n; ++i) {
        std::uint8_t entry[4] = {}; // blue, green, red, reserved
        WriteTriple(entry, ColorToTriple(palette[i]));
        out.append(entry, 4);
    }
    // Positive height in the header means the bottom row is stored first.
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* indices = image.Row(y);
        if (bits == 8) {
            std::copy(indices, indices + width, row.begin());
        } else {
            // Cleared for every row because pixels are ORed in.
            std::fill(row.begin(), row.end(), std::uint8_t{0});
            for (int x = 0; x < width; ++x) {
                const int index = indices[x];
                // Leftmost pixel in the highest bits: at 1 bit x = 9 lands in byte 1 shifted by 6;
                // at 4 bits even x takes the high nibble.
                if (bits == 1)
                    row[x / 8] |= std::uint8_t(index << (7 - x % 8));
                else
                    row[x / 2] |= std::uint8_t(x % 2 == 0 ? index << 4 : index);
            }
        }
        out.append(row.data(), row.size());
    }
    return true;
}

bool EncodeIndexImageAsBMP(const TIndexImage& image, TPaletteArray palette, int colorCount, TByteOutput& out)
{
    // The palette is a copy, so the caller's stays unchanged; a negative count blacks out every
    // entry.
    for (int i = std::max(colorCount, 0); i < 256; ++i)
        palette[i] = 0;
    return EncodeIndexedBMP(image, palette, BmpTableEntriesFor(std::min(colorCount, 256)), out);
}

int BmpTableEntriesFor(int colorCount)
{
    // 0 or less gives 2, 3 gives 16, 17 gives 256.
    return colorCount <= 2 ? 2 : colorCount <= 16 ? 16 : 256;
}
