/*
 * Checks the BMP writer by saving pictures into a temporary folder and reading the bytes back:
 * header fields, the colour table, row padding, pixel packing and row order, rounding of odd
 * colour counts up to a table size, progress reports and the 24-bit path above 256 colours.
 * Pictures are built from palette indices with FromIndices, so each pixel's expected index is
 * known. LE reads a little-endian field at a byte offset of the file. Every Write call saves to
 * the same out.bmp, so each call replaces the file of the one before.
 */
#include "graphicsio/BmpWriter.h"

#include "TestUtilities.h"
#include "WriterTestUtilities.h"

#include <vector>

namespace {

using namespace writertest;
using testutil::ReadBytes;

class BmpWriterTest : public ::testing::Test
{
protected:
    QByteArray Write(const QImage& bitmap, const TPaletteArray& palette, int count)
    {
        const QString path = dir.file(QStringLiteral("out.bmp"));
        SaveBitmapAsBMP(bitmap, path, palette, count);
        return ReadBytes(path);
    }
    testutil::TempDir dir;
};

// The actual-size images of the three colour counts, and the field values they must carry.
struct SizeCase
{
    // bits is the depth for count, stride the padded bytes of one 64-pixel row, offset 14 + 40 + 4
    // * count and fileSize offset plus 64 rows; for 16 colours stride is 64 * 4 / 8 = 32, offset
    // 118 and size 118 + 64 * 32 = 2166.
    int count, bits, stride, offset, fileSize;
};
const SizeCase sizeCases[] = {
    {2, 1, 8, 62, 574},
    {16, 4, 32, 118, 2166},
    {256, 8, 64, 1078, 5174},
};

TEST_F(BmpWriterTest, HeaderOf64x64ImagesOfEachColourCount)
{
    const TPaletteArray palette = DistinctPalette();
    for (const SizeCase& c : sizeCases) {
        SCOPED_TRACE(c.count);
        const QByteArray file = Write(FromIndices(64, 64, palette, [&](int x, int y) { return (x + y) % c.count; }),
                                      palette, c.count);
        // The 14-byte file header holds the signature, file size, a zero reserved word and the
        // pixel offset; the 40-byte info header starts at byte 14.
        ASSERT_EQ(file.size(), c.fileSize);
        EXPECT_EQ(file.left(2), QByteArray("BM"));
        EXPECT_EQ(LE(file, 2, 4), std::uint32_t(c.fileSize));
        EXPECT_EQ(LE(file, 6, 4), 0u);
        EXPECT_EQ(LE(file, 10, 4), std::uint32_t(c.offset));
        EXPECT_EQ(LE(file, 14, 4), 40u);
        EXPECT_EQ(LE(file, 18, 4), 64u);
        EXPECT_EQ(LE(file, 22, 4), 64u);
        EXPECT_EQ(LE(file, 26, 2), 1u);
        EXPECT_EQ(LE(file, 28, 2), std::uint32_t(c.bits));
        EXPECT_EQ(LE(file, 30, 4), 0u);
        // The image size is the padded size, 64 rows times stride; bytes 38 to 45 hold the two
        // resolutions, left zero.
        EXPECT_EQ(LE(file, 34, 4), std::uint32_t(64 * c.stride));
        EXPECT_EQ(LE(file, 38, 8), 0u);
        // Colours used and colours important both equal the count, because each count here fills
        // its table exactly.
        EXPECT_EQ(LE(file, 46, 4), std::uint32_t(c.count));
        EXPECT_EQ(LE(file, 50, 4), std::uint32_t(c.count));
        for (int i = 0; i < c.count; ++i) {
            const TColor p = palette[i];
            // Table entries are four bytes in blue, green, red order with a zero fourth byte,
            // starting right after the 54 header bytes.
            ASSERT_EQ(file.mid(54 + 4 * i, 4), Bytes({BlueOf(p), GreenOf(p), RedOf(p), 0})) << "entry " << i;
        }
    }
}

// Rows are whole 32-bit words; the padding is zero. Width 1 and 33 at one bit per pixel
// need 4 and 8 bytes; every width up to 33 at each depth is checked.
TEST_F(BmpWriterTest, RowsArePaddedWithZerosToWholeWords)
{
    const TPaletteArray palette = DistinctPalette();
    for (int count : {2, 16, 256}) {
        const int bits = count == 2 ? 1 : count == 16 ? 4 : 8;
        for (int width = 1; width <= 33; ++width) {
            // The row's bits are rounded up to a multiple of 32; width 33 at 4 bits is 132 bits,
            // so (132 + 31) / 32 * 4 = 20 bytes, of which used = 17 carry pixels.
            const int stride = (width * bits + 31) / 32 * 4;
            const int used = (width * bits + 7) / 8;
            // Every pixel takes the last index, whose bits are all ones, so only the bytes from
            // used to stride can be zero.
            const QByteArray file = Write(FromIndices(width, 3, palette, [&](int, int) { return count - 1; }),
                                          palette, count);
            // The pixel data follows the 54 header bytes and the count table entries.
            const int offset = 54 + 4 * count;
            ASSERT_EQ(file.size(), offset + 3 * stride) << count << " colours, width " << width;
            for (int row = 0; row < 3; ++row)
                for (int b = used; b < stride; ++b)
                    ASSERT_EQ(file[offset + row * stride + b], '\0') << count << " colours, width " << width;
        }
        if (count == 2) {
            EXPECT_EQ((1 * bits + 31) / 32 * 4, 4);
            EXPECT_EQ((33 * bits + 31) / 32 * 4, 8);
        }
    }
}

// Pixels are packed left to right, most significant bits first, and the bottom row is
// stored first.
TEST_F(BmpWriterTest, PixelPackingAndRowOrder)
{
    const TPaletteArray palette = DistinctPalette();
    // Row 0 (top): indices 1 0 1 1 0 0 0 1 1; row 1: all 0.
    const int top[9] = {1, 0, 1, 1, 0, 0, 0, 1, 1};
    const QImage twoColours = FromIndices(9, 2, palette, [&](int x, int y) { return y == 0 ? top[x] : 0; });
    const QByteArray one = Write(twoColours, palette, 2);
    // Row 1 is the bottom row, so its zero bits come first at offset 62; the top row's first eight
    // pixels pack to 0xB1 and its ninth fills the high bit of 0x80.
    EXPECT_EQ(one.mid(62, 4), Bytes({0, 0, 0, 0})) << "bottom row first";
    EXPECT_EQ(one.mid(66, 4), Bytes({0xB1, 0x80, 0, 0}));

    const QImage sixteen = FromIndices(3, 2, palette, [](int x, int y) { return y == 0 ? 13 + x : 1 + x; });
    const QByteArray four = Write(sixteen, palette, 16);
    // At 4 bits the left pixel takes the high nibble: the bottom row 1 2 3 gives 0x12 0x30 and the
    // top row 13 14 15 gives 0xDE 0xF0.
    EXPECT_EQ(four.mid(118, 4), Bytes({0x12, 0x30, 0, 0}));
    EXPECT_EQ(four.mid(122, 4), Bytes({0xDE, 0xF0, 0, 0}));

    const QImage many = FromIndices(3, 2, palette, [](int x, int y) { return y == 0 ? 200 + x : 17 * x; });
    const QByteArray eight = Write(many, palette, 256);
    // At 8 bits each pixel is one byte, and the three-byte rows are padded to four.
    EXPECT_EQ(eight.mid(1078, 4), Bytes({0, 17, 34, 0}));
    EXPECT_EQ(eight.mid(1082, 4), Bytes({200, 201, 202, 0}));
}

// Counts between the table sizes: the table is rounded up and its added entries are black
// and take part in the mapping.
TEST_F(BmpWriterTest, AddedTableEntriesAreBlackAndTakePart)
{
    TPaletteArray palette{};
    // Red runs from 100 to 199 with green and blue 200, so no entry is black and (10, 10, 10) lies
    // nearer black than any entry.
    for (int i = 0; i < 256; ++i)
        palette[i] = MakeColor(100 + i % 100, 200, 200); // no black anywhere
    // Five colours need 4 bits, so the table is rounded up to 16 entries.
    const QByteArray five = Write(Filled(2, 1, MakeColor(10, 10, 10)), palette, 5);
    EXPECT_EQ(LE(five, 28, 2), 4u);
    EXPECT_EQ(LE(five, 46, 4), 16u);
    for (int i = 5; i < 16; ++i)
        EXPECT_EQ(LE(five, 54 + 4 * i, 4), 0u) << "entry " << i;
    EXPECT_EQ(LE(five, 54 + 4 * 4, 4), 0x68C8C8u) << "entry 4 is the palette's";
    // Both pixels of the 2-pixel row take index 5, the lowest black entry, two nibbles of 5 in one
    // byte.
    EXPECT_EQ(five.at(118), char(0x55)) << "a dark pixel takes the first black entry, 5";

    // Counts 0 and 1 still give a 1-bit table of two entries; with 1, entry 0 is the palette's
    // (100, 200, 200), stored as 0x64C8C8, and with 0 it is black.
    for (int count : {0, 1}) {
        const QByteArray file = Write(Filled(1, 1, MakeColor(1, 1, 1)), palette, count);
        EXPECT_EQ(LE(file, 46, 4), 2u);
        EXPECT_EQ(LE(file, 54 + 4, 4), 0u) << "entry 1 is black";
        EXPECT_EQ(LE(file, 54, 4), count == 0 ? 0u : 0x64C8C8u);
    }
}

TEST_F(BmpWriterTest, ProgressComesFromTheMapping)
{
    std::vector<int> reports;
    SaveBitmapAsBMP(Filled(3, 4, MakeColor(1, 2, 3)), dir.file(QStringLiteral("p.bmp")), DistinctPalette(), 16, false,
                    [&](int p) { reports.push_back(p); });
    // A -1 report comes first, then one report per row of the four rows in quarters, then a
    // closing 100.
    EXPECT_EQ(reports, (std::vector<int>{-1, 25, 50, 75, 100, 100}));
}

// Counts above 256: the pixels as they are, 24 bits per pixel, no table.
TEST_F(BmpWriterTest, CountAbove256WritesTrueColour)
{
    QImage bitmap = Filled(2, 2, MakeColor(1, 2, 3));
    Put(bitmap, 1, 1, MakeColor(250, 251, 252));
    const QByteArray file = Write(bitmap, DistinctPalette(), 1000);
    // At 24 bits a 2-pixel row is 6 bytes padded to 8, and the pixels start right after the 54
    // header bytes since there is no table.
    ASSERT_EQ(file.size(), 54 + 2 * 8);
    EXPECT_EQ(LE(file, 10, 4), 54u);
    EXPECT_EQ(LE(file, 28, 2), 24u);
    EXPECT_EQ(LE(file, 46, 4), 0u);
    // The bottom row, with the changed pixel at x = 1, is stored first, each pixel in blue, green,
    // red order.
    EXPECT_EQ(file.mid(54, 8), Bytes({3, 2, 1, 252, 251, 250, 0, 0}));
    EXPECT_EQ(file.mid(62, 8), Bytes({3, 2, 1, 3, 2, 1, 0, 0}));
}

} // namespace
