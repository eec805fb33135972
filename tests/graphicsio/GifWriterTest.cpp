/*
 * Tests the GIF writer by parsing its files back: Parse splits a file into header, global table,
 * optional extension, image descriptor and joined sub-block data, and ReadCodes decodes that data
 * as LZW, recording each code with the width it was read at and the indices it yields. Tests
 * compare exact bytes, table sizes and flags, interlaced row order, transparency, dictionary
 * clears and progress reports. GreedyCodes, a plain map-based LZW coder, gives the code stream the
 * writer must match for varied pictures. The fixture writes each file to out.gif in a temporary
 * folder.
 */
#include "graphicsio/GifWriter.h"

#include "graphicsio/ByteOutput.h"
#include "platform/FileSystemError.h"

#include "TestUtilities.h"
#include "WriterTestUtilities.h"

#include <functional>
#include <map>
#include <random>
#include <vector>

namespace {

using namespace writertest;
using testutil::ReadBytes;

struct Code
{
    int value;
    int width;
    // Codes compare by both value and width, so a code read at the wrong width fails a comparison.
    friend bool operator==(const Code&, const Code&) = default;
};
// Lets gtest print a Code as value@width in failure messages.
void PrintTo(const Code& c, std::ostream* os)
{
    *os << c.value << "@" << c.width;
}

// The parts of a GIF file as we write it, and its LZW codes read back with the code widths
// a decoder uses (missing bits after the end read as 0).
struct ParsedGif
{
    QByteArray header; // signature and screen descriptor
    QByteArray table;
    QByteArray extension;
    QByteArray descriptor; // image descriptor with the minimum code size
    QByteArray data;       // the sub-blocks' bytes, joined
    std::vector<Code> codes;
    std::vector<int> indices; // decoded, in the order written
};

std::vector<Code> ReadCodes(const QByteArray& data, int minimumCodeSize, std::vector<int>& indices)
{
    // With minimum code size n, code 2^n clears and 2^n + 1 ends; n = 2 gives clear 4, end 5 and
    // first free code 6.
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    std::vector<Code> codes;
    std::vector<std::vector<int>> dictionary;
    int width = 0, next = 0, previous = -1;
    // reset restores the starting width n + 1, forgets the previous code and leaves only the 2^n
    // single-index strings.
    const auto reset = [&] {
        width = minimumCodeSize + 1;
        next = clear + 2;
        previous = -1;
        dictionary.assign(4096, {});
        for (int i = 0; i < clear; ++i)
            dictionary[i] = {i};
    };
    reset();
    qint64 bit = 0;
    while (true) {
        int code = 0;
        // Bits are taken least significant first, so bit k of the code is the stream's next bit.
        for (int k = 0; k < width; ++k, ++bit)
            if (bit / 8 < data.size() && (std::uint8_t(data[bit / 8]) >> (bit % 8)) & 1)
                code |= 1 << k;
        codes.push_back({code, width});
        if (code == clear) {
            reset();
            continue;
        }
        // A code that ran past the last byte stops decoding; one that ends exactly at the last bit
        // is still decoded.
        if (code == end || bit > 8 * data.size())
            break;
        std::vector<int> sequence;
        if (code < next && !dictionary[code].empty())
            sequence = dictionary[code];
        else if (code == next && previous >= 0) {
            // A code equal to the next free one is a string the encoder had just made: the
            // previous string plus its own first index.
            sequence = dictionary[previous];
            sequence.push_back(sequence.front());
        } else {
            ADD_FAILURE() << "code " << code << " is not in the dictionary";
            break;
        }
        indices.insert(indices.end(), sequence.begin(), sequence.end());
        // Each code after the first of a run adds the previous string plus this string's first
        // index; nothing is added past 4095.
        if (previous >= 0 && next < 4096) {
            dictionary[next] = dictionary[previous];
            dictionary[next].push_back(sequence.front());
            ++next;
        }
        previous = code;
        // Width grows once the next free code no longer fits: with n = 2, after codes 6 and 7 are
        // added next is 8 and codes are read at 4 bits.
        if (next == (1 << width) && width < 12)
            ++width;
    }
    return codes;
}

ParsedGif Parse(const QByteArray& file)
{
    ParsedGif gif;
    gif.header = file.left(13);
    // The low three bits of the screen flags give the table size as 2^bits entries of 3 bytes;
    // flags 0x80 give 2 entries, 6 bytes.
    const int bits = (std::uint8_t(file[10]) & 7) + 1;
    int at = 13;
    gif.table = file.mid(at, 3 << bits);
    at += 3 << bits;
    // The introducer 0x21 marks the 8-byte graphic control extension that a transparent file
    // carries.
    if (file[at] == char(0x21)) {
        gif.extension = file.mid(at, 8);
        at += 8;
    }
    gif.descriptor = file.mid(at, 11);
    at += 11;
    // Sub-blocks are a length byte followed by that many bytes, up to a zero length.
    while (at < file.size() && file[at] != 0) {
        const int length = std::uint8_t(file[at]);
        gif.data += file.mid(at + 1, length);
        at += 1 + length;
    }
    EXPECT_EQ(file.mid(at), Bytes({0x00, 0x3B})) << "block terminator and trailer end the file";
    // Byte 10 of the descriptor is the minimum code size.
    gif.codes = ReadCodes(gif.data, std::uint8_t(gif.descriptor[10]), gif.indices);
    return gif;
}

class GifWriterTest : public ::testing::Test
{
protected:
    QByteArray Write(const QImage& bitmap, const TPaletteArray& palette, int count, const GifOptions& options = {})
    {
        const QString path = dir.file(QStringLiteral("out.gif"));
        SaveBitmapAsGIF(bitmap, path, palette, count, false, options);
        return ReadBytes(path);
    }
    testutil::TempDir dir;
};

TEST_F(GifWriterTest, TwoByTwoImageOfOneColour)
{
    TPaletteArray palette{};
    palette[0] = MakeColor(0x11, 0x22, 0x33);
    palette[1] = MakeColor(0x44, 0x55, 0x66);
    // Codes clear 4, 0, 6, 0, end 5, three bits each: one sub-block of two bytes.
    const QByteArray expected = QByteArray("GIF87a")
                              + Bytes({2, 0, 2, 0, 0x80, 0, 0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66,
                                       0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0x00, 2,
                                       0x02, 0x84, 0x51, 0x00, 0x3B});
    // Packed three bits at a time from the low end, codes 4, 0, 6, 0, 5 fill 15 bits and give
    // bytes 0x84 and 0x51, with the sixteenth bit as padding.
    EXPECT_EQ(Write(Filled(2, 2, palette[0]), palette, 2), expected);
}

TEST_F(GifWriterTest, CodeWidthGrowsRightAfterCode8IsAssigned)
{
    TPaletteArray palette{};
    palette[1] = StandardColor::White;
    const ParsedGif gif = Parse(Write(FromIndices(8, 1, palette, [](int x, int) { return x % 2; }), palette, 2));
    // 0 and 1 go out as roots, then 6 = [0, 1], which assigns 8 and raises the width to 4; the
    // decoder meets 8 before defining it and reads it as [0, 1] plus 0.
    EXPECT_EQ(gif.codes, (std::vector<Code>{{4, 3}, {0, 3}, {1, 3}, {6, 3}, {8, 4}, {1, 4}, {5, 4}}));
    EXPECT_EQ(gif.indices, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1}));
}

// The screen descriptor and the table for colour counts that fill a power of two and for
// counts between them; the file of an export from the editor: GIF87a, no extension, not
// interlaced.
struct TableCase
{
    int count;
    // screenFlags holds the global-table bit 0x80, the colour resolution minus one in bits 4 to 6
    // and the table size as 2^(k+1) in bits 0 to 2; colours is how many palette entries the table
    // must hold.
    int screenFlags, tableEntries, minimumCodeSize, colours;
};
// Counts between powers round up (5 to 8, 3 to 4, 17 to 32), 0 still gets a 2-entry table of two
// palette colours, 300 is cut to 256, and the minimum code size is never below 2.
const TableCase tableCases[] = {
    {2, 0x80, 2, 2, 2},    {16, 0xB3, 16, 4, 16},  {256, 0xF7, 256, 8, 256}, {5, 0xA2, 8, 3, 5},
    {0, 0x80, 2, 2, 2},    {3, 0x91, 4, 2, 3},     {17, 0xC4, 32, 5, 17},    {300, 0xF7, 256, 8, 256},
};

TEST_F(GifWriterTest, ScreenTableAndImageFieldsForEachColourCount)
{
    const TPaletteArray palette = DistinctPalette();
    for (const TableCase& c : tableCases) {
        SCOPED_TRACE(c.count);
        const QImage bitmap = FromIndices(7, 3, palette, [&](int x, int y) { return (x * 3 + y) % c.colours; });
        const ParsedGif gif = Parse(Write(bitmap, palette, c.count));
        EXPECT_EQ(gif.header, QByteArray("GIF87a") + Bytes({7, 0, 3, 0, c.screenFlags, 0, 0}));
        ASSERT_EQ(gif.table.size(), 3 * c.tableEntries);
        for (int i = 0; i < c.tableEntries; ++i) {
            // Entries past the colours in use are zero.
            const TColor p = i < c.colours ? palette[i] : 0;
            ASSERT_EQ(gif.table.mid(3 * i, 3), Bytes({RedOf(p), GreenOf(p), BlueOf(p)})) << "entry " << i;
        }
        EXPECT_TRUE(gif.extension.isEmpty());
        // Flags byte 0x00 means no local table and no interlacing.
        EXPECT_EQ(gif.descriptor, Bytes({0x2C, 0, 0, 0, 0, 7, 0, 3, 0, 0x00, c.minimumCodeSize}));
        std::vector<int> expected;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x)
                expected.push_back((x * 3 + y) % c.colours);
        EXPECT_EQ(gif.indices, expected);
    }
}

// Rows go in four passes: 0, 8, 16...; 4, 12...; 2, 6...; 1, 3.... A column of distinct
// colours shows the order in which the rows were written.
TEST_F(GifWriterTest, InterlacedRowsGoInFourPasses)
{
    const TPaletteArray palette = DistinctPalette();
    const struct
    {
        int height;
        std::vector<int> order;
    } cases[] = {
        {1, {0}},
        {3, {0, 2, 1}},
        {10, {0, 8, 4, 2, 6, 1, 3, 5, 7, 9}},
        {17, {0, 8, 16, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15}},
    };
    for (const auto& c : cases) {
        // Each row is one pixel of index y, so the decoded indices list the rows in the order
        // written.
        const QByteArray file = Write(FromIndices(1, c.height, palette, [](int, int y) { return y; }), palette, 256,
                                      {.Interlaced = true});
        const ParsedGif gif = Parse(file);
        // 0x40 in the descriptor's flags marks interlacing.
        EXPECT_EQ(gif.descriptor.at(9), char(0x40));
        EXPECT_EQ(gif.indices, c.order) << "height " << c.height;
    }
}

TEST_F(GifWriterTest, TransparentColourMakesGif89aWithTheNearestIndex)
{
    TPaletteArray palette{};
    palette[0] = MakeColor(0, 0, 0);
    palette[1] = MakeColor(200, 10, 10);
    palette[2] = MakeColor(10, 200, 10);
    palette[3] = MakeColor(10, 10, 200);
    // (20, 180, 40) is nearest palette[2], so index 2 goes into the extension while every pixel
    // stays index 1.
    const QByteArray file = Write(Filled(4, 2, palette[1]), palette, 4,
                                  {.Transparent = true, .TransparentColor = MakeColor(20, 180, 40)});
    const ParsedGif gif = Parse(file);
    EXPECT_EQ(file.left(6), QByteArray("GIF89a"));
    // The packed byte 0x01 sets the transparency flag, and the two delay bytes are zero.
    EXPECT_EQ(gif.extension, Bytes({0x21, 0xF9, 0x04, 0x01, 0, 0, 2, 0}));
    EXPECT_EQ(gif.indices, std::vector<int>(8, 1));
}

// Random indices of 256 colours fill the dictionary: the emission that assigns code 4096
// is followed at once by a clear code at width 12, after which codes are 9 bits wide again;
// so between two clears there are exactly 4096 - 258 + 1 codes.
TEST_F(GifWriterTest, DictionaryIsClearedWhenCode4096IsAssigned)
{
    const TPaletteArray palette = DistinctPalette();
    std::mt19937 random(4096);
    std::vector<int> pixels(300 * 100);
    for (int& p : pixels)
        p = int(random() % 256);
    const QImage bitmap = FromIndices(300, 100, palette, [&](int x, int y) { return pixels[y * 300 + x]; });
    const ParsedGif gif = Parse(Write(bitmap, palette, 256));
    ASSERT_EQ(gif.indices, pixels);

    std::vector<std::size_t> clears;
    for (std::size_t i = 0; i < gif.codes.size(); ++i)
        if (gif.codes[i].value == 256)
            clears.push_back(i);
    ASSERT_GE(clears.size(), 3u) << "the first clear and at least two more";
    EXPECT_EQ(clears[0], 0u);
    for (std::size_t k = 1; k < clears.size(); ++k) {
        // With minimum size 8, codes 258 to 4095 are assigned plus the one emission that would
        // assign 4096, so 3839 codes lie between clears.
        EXPECT_EQ(clears[k] - clears[k - 1] - 1, 3839u);
        EXPECT_EQ(gif.codes[clears[k]].width, 12);
        EXPECT_EQ(gif.codes[clears[k] - 1].width, 12);
        EXPECT_EQ(gif.codes[clears[k] + 1].width, 9);
    }
}

// The codes of a plain greedy coder: the longest string in the dictionary, a map of
// (prefix, index) pairs, then the pair added; cleared when code 4096 would be needed.
std::vector<Code> GreedyCodes(const std::vector<int>& indices, int minimumCodeSize)
{
    const int clear = 1 << minimumCodeSize;
    std::map<std::pair<int, int>, int> dictionary;
    int width = minimumCodeSize + 1, next = clear + 2;
    std::vector<Code> codes{{clear, width}};
    int prefix = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        // The prefix grows while (prefix, next index) is in the map; otherwise its code goes out
        // and the index starts a new prefix.
        const auto found = dictionary.find({prefix, indices[i]});
        if (found != dictionary.end()) {
            prefix = found->second;
            continue;
        }
        codes.push_back({prefix, width});
        // Once next reaches 4096 nothing is added, but next still counts up so that the check
        // below emits the clear.
        if (next < 4096)
            dictionary[{prefix, indices[i]}] = next;
        prefix = indices[i];
        // The width grows after code 2^width is assigned: at width 9, next going from 512 to 513
        // raises it to 10; at width 12 the same step clears instead.
        if (++next > (1 << width)) {
            if (width == 12) {
                codes.push_back({clear, width});
                dictionary.clear();
                next = clear + 2;
                width = minimumCodeSize + 1;
            } else {
                ++width;
            }
        }
    }
    // The last prefix and the end code go out at the width then in force.
    codes.push_back({prefix, width});
    codes.push_back({clear + 1, width});
    return codes;
}

// Long strings, where the coder also looks four indices ahead, and short ones, where it
// does not, in one picture and across the dictionary's clears: the codes are those of the
// plain greedy coder, every one.
struct StringCase
{
    const char* name;
    int width, height;
    // indexOf gives the palette index of pixel (x, y), used both to build the picture and as the
    // expected decode.
    std::function<int(int x, int y)> indexOf;
};
void PrintTo(const StringCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds parameter access to the fixture so each picture case uses the same Write.
class GifStringTest : public GifWriterTest, public ::testing::WithParamInterface<StringCase>
{
};

TEST_P(GifStringTest, CodesAreThoseOfAPlainGreedyCoder)
{
    const StringCase& c = GetParam();
    const TPaletteArray palette = DistinctPalette();
    std::vector<int> pixels;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            pixels.push_back(c.indexOf(x, y));
    const ParsedGif gif = Parse(Write(FromIndices(c.width, c.height, palette, c.indexOf), palette, 256));
    ASSERT_EQ(gif.indices, pixels);
    // Indices are checked first, so a code mismatch here cannot be a decoding error.
    EXPECT_EQ(gif.codes, GreedyCodes(pixels, 8));
}

int Noise(int x, int y)
{
    // A fixed integer mix of x and y cut to 0..255, so the same arguments always give the same
    // index.
    return int((std::uint32_t(x) * 2654435761u ^ std::uint32_t(y) * 40503u) >> 13) % 256;
}

// The cases are cells with one-index grid lines, a 997-pixel noisy row repeated on all 60 rows,
// ten-row blocks of a 4-index pattern between noisy rows, and 900 rows of 3 pixels in one index.
INSTANTIATE_TEST_SUITE_P(
    Pictures, GifStringTest,
    ::testing::Values(
        StringCase{"cells_of_16_with_a_grid", 1025, 200,
                   [](int x, int y) { return x % 16 == 0 || y % 16 == 0 ? 0 : 1 + (x / 16 * 7 + y / 16 * 3) % 12; }},
        StringCase{"one_noisy_row_repeated_across_clears", 997, 60, [](int x, int) { return Noise(x, 0); }},
        StringCase{"blocks_of_repeated_rows_between_noisy_rows", 640, 120,
                   [](int x, int y) { return y % 10 == 0 ? Noise(x, y) : (x / 5 + y / 10) % 4; }},
        StringCase{"one_colour_in_short_rows", 3, 900, [](int, int) { return 9; }}),
    [](const ::testing::TestParamInfo<StringCase>& info) { return std::string(info.param.name); });

TEST_F(GifWriterTest, ProgressAroundMappingAndEncoding)
{
    std::vector<int> reports;
    SaveBitmapAsGIF(Filled(2, 3, MakeColor(9, 9, 9)), dir.file(QStringLiteral("p.gif")), DistinctPalette(), 16, false,
                    {}, [&](int p) { reports.push_back(p); });
    // Two -1 reports come first, then two runs over the three rows in thirds, each closed by a
    // repeated 100.
    EXPECT_EQ(reports, (std::vector<int>{-1, -1, 33, 66, 100, 100, 33, 66, 100, 100}));
}

TEST_F(GifWriterTest, ImageLargerThanAGifCanDescribeIsRefused)
{
    const QString path = dir.file(QStringLiteral("wide.gif"));
    testutil::WriteBytes(path, "earlier");
    // Width 65536 does not fit the two-byte width field, so the write is refused and the earlier
    // file and the folder listing stay as they were.
    EXPECT_THROW(SaveBitmapAsGIF(Filled(65536, 1, 0), path, DistinctPalette(), 2), EInOutError);
    EXPECT_EQ(ReadBytes(path), QByteArray("earlier"));
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("wide.gif")});
}

// No caller encodes an image without pixels; if one did, it would get a clear code and
// the end code.
TEST_F(GifWriterTest, EncodingAnImageWithoutPixelsGivesClearAndEnd)
{
    const TPaletteArray palette = DistinctPalette();
    for (const QImage& image : {QImage(0, 3, QImage::Format_BGR888), QImage(4, 0, QImage::Format_BGR888)}) {
        TPaletteSearch search(palette, 2);
        TByteOutput out;
        EncodeGIF(image, search, palette, {}, {}, out);
        // Clear 4 in bits 0 to 2 and end 5 in bits 3 to 5 make 0x2C, a one-byte sub-block followed
        // by the terminator and trailer.
        EXPECT_EQ(QByteArray::fromStdString(out.bytes()).right(4), Bytes({0x01, 0x2C, 0x00, 0x3B})) << "codes 4 and 5, three bits each";
    }
}

// EncodeGIF into memory gives the bytes of the file.
TEST_F(GifWriterTest, EncodingIntoMemoryGivesTheFileBytes)
{
    const TPaletteArray palette = DistinctPalette();
    const QImage bitmap = FromIndices(40, 30, palette, [](int x, int y) { return (x / 3 + y / 4) % 16; });
    TPaletteSearch search(palette, 16);
    TByteOutput out;
    // With a search over 16 colours and default arguments, the bytes must equal the file saved
    // with count 16 and default options.
    EncodeGIF(bitmap, search, palette, {}, {}, out);
    EXPECT_EQ(QByteArray::fromStdString(out.bytes()), Write(bitmap, palette, 16));
}

} // namespace
