/*
 * Checks the Icon_Record accessors for every layout in testutil::AllLayouts. This covers the
 * header NewIcon writes, the packing of palette indices and transparency flags into bottom-up XOR
 * and AND rasters, and palette reads, writes and nearest-colour lookup. Expected header bytes are
 * spelled out field by field. A slow, string-based model packs the rasters on its own, so a
 * randomized run of setters can be compared byte for byte. Further tests expect out-of-range
 * pixels and palette entries to be ignored, indices to be kept modulo the colour count, and ties
 * in colour lookup to go to the lowest index.
 */
#include "icon/IconRecord.h"

#include "TestUtilities.h"

#include <random>
#include <string>
#include <vector>

namespace {

template <class L>
class IconRecordTest : public ::testing::Test
{
};
TYPED_TEST_SUITE(IconRecordTest, testutil::AllLayouts, testutil::LayoutName);

// The 62 header bytes of a new icon, written out field by field from the layout table.
template <class L>
std::vector<int> ExpectedNewHeader()
{
    std::vector<int> bytes;
    // Appends value little-endian in width bytes; put(40, 4) adds 40, 0, 0, 0.
    auto put = [&](long long value, int width) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(int((value >> (8 * i)) & 0xFF));
    };
    // Six directory bytes, a 16-byte entry and a 40-byte bitmap header make the 62.
    put(0, 2), put(1, 2), put(1, 2);                                      // directory
    // IconColors % 256 stores 0 for a 256-colour layout, since the field is one byte wide.
    put(L::IconSize, 1), put(L::IconSize, 1), put(L::IconColors % 256, 1); // entry
    put(0, 1), put(0, 2), put(0, 2), put(L::DIBSize, 4), put(22, 4);
    // The height field is twice IconSize because, in the icon format, it covers the XOR and AND
    // rasters together.
    put(40, 4), put(L::IconSize, 4), put(2 * L::IconSize, 4), put(1, 2); // bitmap header
    put(L::IconBitsPerPixel, 2), put(0, 4), put(L::ImageBytes, 4);
    put(0, 4), put(0, 4), put(0, 4), put(0, 4);
    return bytes;
}

TYPED_TEST(IconRecordTest, NewIconHasTheLayoutsHeaderAndBlankRasters)
{
    using L = TypeParam;
    Icon_Record<L> icon;
    // Filling with 0xA5 makes any byte that NewIcon fails to write show up.
    icon.Bytes.fill(0xA5);
    NewIcon(icon);

    const std::vector<int> header = ExpectedNewHeader<L>();
    ASSERT_EQ(header.size(), 62u);
    for (int i = 0; i < 62; ++i)
        EXPECT_EQ(icon.Bytes[i], header[i]) << "header byte " << i;
    for (int i = L::XorOffset; i < L::IconFileSize; ++i)
        ASSERT_EQ(icon.Bytes[i], 0) << "raster byte " << i;
    EXPECT_EQ(GetPaletteColor(icon, 0), StandardColor::Black);
}

// A slow, obvious model of the rasters: one index and one flag per pixel, packed by
// spelling every stored row out as a string of binary digits.
template <class L>
struct ReferencePicture
{
    std::vector<int> index = std::vector<int>(L::IconSize * L::IconSize, 0);
    std::vector<bool> transparent = std::vector<bool>(L::IconSize * L::IconSize, false);

    // Builds each row's bits most significant first, then writes row r into stored row IconSize -
    // 1 - r; for 16 colours, indices 0xF and 0x3 give 11110011, the byte 0xF3.
    void pack(Icon_Record<L>& icon) const
    {
        for (int r = 0; r < L::IconSize; ++r) {
            std::string xorBits, andBits;
            for (int c = 0; c < L::IconSize; ++c) {
                for (int b = L::IconBitsPerPixel - 1; b >= 0; --b)
                    xorBits += ((index[r * L::IconSize + c] >> b) & 1) ? '1' : '0';
                andBits += transparent[r * L::IconSize + c] ? '1' : '0';
            }
            const int stored = L::IconSize - 1 - r;
            // Only XorRowBytes bytes of each row are written, so the fill bytes up to XorStride
            // keep whatever the record already held.
            for (int k = 0; k < L::XorRowBytes; ++k)
                icon.Bytes[L::XorOffset + stored * L::XorStride + k] =
                    std::uint8_t(std::stoi(xorBits.substr(8 * k, 8), nullptr, 2));
            for (int k = 0; k < L::AndRowBytes; ++k)
                icon.Bytes[L::AndOffset + stored * L::AndStride + k] =
                    std::uint8_t(std::stoi(andBits.substr(8 * k, 8), nullptr, 2));
        }
    }
};

TYPED_TEST(IconRecordTest, PixelWritesMatchASlowReferenceAndKeepFillBytes)
{
    using L = TypeParam;
    std::mt19937 random(L::IconSize * 1000 + L::IconColors);
    Icon_Record<L> icon;
    NewIcon(icon);
    // Odd bytes everywhere in the rasters, fill bytes included: the accessors must
    // change only the bits of the pixels they are given.
    for (int i = L::XorOffset; i < L::IconFileSize; ++i)
        icon.Bytes[i] = std::uint8_t(random());
    // Expected is copied before any setter runs, so its fill bytes are the random ones that the
    // setters must leave alone.
    Icon_Record<L> expected = icon;
    ReferencePicture<L> model;
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c) {
            // The model starts from what the getters read out of the random rasters.
            model.index[r * L::IconSize + c] = GetPixelIndex(icon, r, c);
            model.transparent[r * L::IconSize + c] = GetTransparent(icon, r, c);
        }

    // Coordinates run two past each edge so that out-of-range writes are mixed in; indices run
    // well past both ends of any colour count.
    std::uniform_int_distribution<int> coordinate(-2, L::IconSize + 1);
    std::uniform_int_distribution<int> anyIndex(-300, 600);
    for (int n = 0; n < 4 * L::IconSize * L::IconSize; ++n) {
        const int r = coordinate(random), c = coordinate(random), i = anyIndex(random);
        const bool t = random() & 1;
        SetPixelIndex(icon, r, c, i);
        SetTransparent(icon, r, c, t);
        // Setters outside the picture are expected to change nothing, so the model is updated only
        // inside it.
        if (r >= 0 && r < L::IconSize && c >= 0 && c < L::IconSize) {
            // Only the low IconBitsPerPixel bits of the index are stored.
            model.index[r * L::IconSize + c] = i & (L::IconColors - 1);
            model.transparent[r * L::IconSize + c] = t;
        }
    }
    model.pack(expected);
    ASSERT_EQ(icon, expected);
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c) {
            ASSERT_EQ(GetPixelIndex(icon, r, c), model.index[r * L::IconSize + c]);
            ASSERT_EQ(GetTransparent(icon, r, c), model.transparent[r * L::IconSize + c]);
        }
}

TYPED_TEST(IconRecordTest, OutsideThePictureGettersAnswerNothingAndSettersWriteNothing)
{
    using L = TypeParam;
    Icon_Record<L> icon;
    NewIcon(icon);
    SetPixelIndex(icon, 0, 0, 1);
    SetTransparent(icon, 0, 0, true);
    const Icon_Record<L> before = icon;
    const int n = L::IconSize;
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {n, 0}, {0, n}, {n + 40, n + 40}, {-1000, 3}};
    for (const auto& [r, c] : outside) {
        EXPECT_EQ(GetPixelIndex(icon, r, c), -1);
        EXPECT_EQ(GetPixelColor(icon, r, c), 0u);
        EXPECT_FALSE(GetTransparent(icon, r, c));
        SetPixelIndex(icon, r, c, 1);
        SetTransparent(icon, r, c, true);
        SetPixelColor(icon, r, c, StandardColor::White);
    }
    EXPECT_EQ(icon, before);
}

TYPED_TEST(IconRecordTest, IndicesAreStoredModuloTheColourCount)
{
    using L = TypeParam;
    Icon_Record<L> icon;
    NewIcon(icon);
    SetPixelIndex(icon, 2, 1, L::IconColors + 1);
    EXPECT_EQ(GetPixelIndex(icon, 2, 1), 1);
    // For 16 colours, -1 & 15 is 15, so a negative index wraps to the last entry.
    SetPixelIndex(icon, 2, 1, -1);
    EXPECT_EQ(GetPixelIndex(icon, 2, 1), L::IconColors - 1);
}

TYPED_TEST(IconRecordTest, PaletteIndicesOutsideTheColourCountAreIgnored)
{
    using L = TypeParam;
    Icon_Record<L> icon;
    NewIcon(icon);
    const Icon_Record<L> before = icon;
    // Indices -1, IconColors and 1000 all lie outside the palette, so writes are dropped and reads
    // answer 0.
    for (int i : {-1, L::IconColors, 1000}) {
        SetPaletteColor(icon, i, StandardColor::Red);
        EXPECT_EQ(GetPaletteColor(icon, i), 0u) << i;
    }
    EXPECT_EQ(icon, before);

    SetPaletteColor(icon, L::IconColors - 1, MakeColor(1, 2, 3) | 0xFF000000u);
    EXPECT_EQ(GetPaletteColor(icon, L::IconColors - 1), MakeColor(1, 2, 3)) << "the top byte is dropped";
    // Entry IconColors - 1 starts 4 × (IconColors - 1) bytes past PaletteOffset.
    const int at = L::PaletteOffset + 4 * (L::IconColors - 1);
    EXPECT_EQ(icon.Bytes[at], 3); // blue, green, red, reserved
    EXPECT_EQ(icon.Bytes[at + 2], 1);
    EXPECT_EQ(icon.Bytes[at + 3], 0);
}

TYPED_TEST(IconRecordTest, DuplicateColoursResolveToTheFirstEntry)
{
    using L = TypeParam;
    Icon_Record<L> icon;
    NewIcon(icon);
    const TColor odd = MakeColor(7, 99, 201);
    SetPaletteColor(icon, L::IconColors - 1, odd);
    // The same colour now sits at entry 1 and at the last entry. Lookup is expected to pick the
    // lower index, and SetPixelColor to store that index.
    SetPaletteColor(icon, 1, odd);
    EXPECT_EQ(NearestPaletteIndex(icon, odd), 1);
    SetPixelColor(icon, 0, 0, odd);
    EXPECT_EQ(GetPixelIndex(icon, 0, 0), 1);
}

TEST(IconRecordLayouts, SixteenColourNibblesTwoColourBitsAndBottomUpRows)
{
    using L16 = IconLayout<32, 16>;
    Icon_Record<L16> icon16;
    NewIcon(icon16);
    SetPixelIndex(icon16, 0, 0, 0xF);
    SetPixelIndex(icon16, 0, 1, 0x3);
    // Row 0 is the last stored row of the raster.
    EXPECT_EQ(icon16.Bytes[L16::XorOffset + (L16::IconSize - 1) * L16::XorStride], 0xF3);

    using L2 = IconLayout<16, 2>;
    Icon_Record<L2> icon2;
    NewIcon(icon2);
    SetPixelIndex(icon2, 0, 0, 1);
    const int row0 = L2::XorOffset + (L2::IconSize - 1) * L2::XorStride;
    // With two colours each pixel is one bit, with column 0 in the high bit: column 0 gives 0x80
    // and column 7 gives 0x01.
    EXPECT_EQ(icon2.Bytes[row0], 0x80);
    SetPixelIndex(icon2, 0, 0, 0);
    SetPixelIndex(icon2, 0, 7, 1);
    EXPECT_EQ(icon2.Bytes[row0], 0x01);
    SetTransparent(icon2, 0, 7, true);
    EXPECT_EQ(icon2.Bytes[L2::AndOffset + (L2::IconSize - 1) * L2::AndStride], 0x01);
}

TEST(IconRecordLayouts, NearestEntriesOfTheColourCube)
{
    using L = IconLayout<64, 256>;
    Icon_Record<L> icon;
    NewIcon(icon);
    // Entries 216 and above are expected to be zero in a new 256-colour icon, and entry 215 white.
    EXPECT_EQ(GetPaletteColor(icon, 216), 0u);
    EXPECT_EQ(GetPaletteColor(icon, 255), 0u);
    EXPECT_EQ(NearestPaletteIndex(icon, StandardColor::Black), 0);
    EXPECT_EQ(NearestPaletteIndex(icon, MakeColor(51, 102, 153)), 51);
    // A colour near (51, 102, 153) is expected to resolve to the same entry.
    EXPECT_EQ(NearestPaletteIndex(icon, MakeColor(60, 95, 150)), 51);
    EXPECT_EQ(GetPaletteColor(icon, 215), StandardColor::White);
}

TEST(IconRecordLayouts, QuadConversionsSwapTheColourBytes)
{
    // The 0x7F top byte of the colour is dropped, and the red and blue bytes trade places.
    const PaletteQuad q = ColorToQuad(MakeColor(0x11, 0x22, 0x33) | 0x7F000000u);
    EXPECT_EQ(q, (PaletteQuad{0x33, 0x22, 0x11, 0}));
    EXPECT_EQ(QuadToColor({0x33, 0x22, 0x11, 0xEE}), MakeColor(0x11, 0x22, 0x33));
    // The expected 25 is 3 × 3 + 4 × 4, with the fourth bytes ignored, so the distance is a
    // squared sum over the first three bytes.
    EXPECT_EQ(ColorDistance({0, 0, 0, 9}, {3, 4, 0, 200}), 25.0);
}

} // namespace
