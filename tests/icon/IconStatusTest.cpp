/*
 * Checks the text report that IconStatusText makes of an icon record. The report is CRLF-ended
 * lines in four blocks, each after an empty line: 22 header fields, one line per palette entry,
 * the XOR raster rows, then the AND raster rows. Every non-empty line is a label padded with
 * dashes up to "- " at indexes 38 and 39, followed by the value. The typed test checks that shape
 * for each layout of testutil::AllLayouts. The other tests pin exact text for chosen layouts: a
 * new icon, and icons after changing a pixel, stored header fields or a palette entry.
 */
#include "icon/IconStatus.h"

#include "TestUtilities.h"

#include <QRegularExpression>

namespace {

using testutil::CrlfLines;

// The value of a labelled line: everything after the 40th character.
QString ValueOf(const QString& line)
{
    return line.mid(40);
}

template <class L>
class IconStatusTest : public ::testing::Test
{
};
// Each TYPED_TEST below runs once per type in testutil::AllLayouts, and each run is named by
// testutil::LayoutName.
TYPED_TEST_SUITE(IconStatusTest, testutil::AllLayouts, testutil::LayoutName);

TYPED_TEST(IconStatusTest, EveryLineIsEmptyOrHasItsValueAtColumn41)
{
    using L = TypeParam;
    Icon_Record<L> icon;
    NewIcon(icon);
    const QString report = IconStatusText(icon);
    ASSERT_TRUE(report.endsWith(QStringLiteral("\r\n")));
    // Matches any \n without a \r before it and any \r without a \n after it, so every break must
    // be CRLF.
    EXPECT_FALSE(report.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))));

    const QStringList lines = CrlfLines(report);
    // One empty line comes before each of the four blocks; for 64x64 at 16 colours this gives 1 +
    // 22 + 1 + 16 + 1 + 64 + 1 + 64 = 170 lines.
    ASSERT_EQ(lines.size(), 1 + 22 + 1 + L::IconColors + 1 + L::IconSize + 1 + L::IconSize);
    // These are the empty lines before the header, palette, XOR and AND blocks, at 0, 23, 40 and
    // 105 for 64x64 at 16 colours.
    for (int i : {0, 23, 24 + L::IconColors, 25 + L::IconColors + L::IconSize})
        EXPECT_EQ(lines[i], QString()) << "line " << i;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        EXPECT_EQ(lines[i].mid(38, 2), QStringLiteral("- ")) << lines[i].toStdString();
        EXPECT_NE(lines[i][40], QLatin1Char(' ')) << lines[i].toStdString();
    }
    const QString lastPalette = lines[23 + L::IconColors];
    EXPECT_TRUE(lastPalette.startsWith(QStringLiteral("Bitmap   TRGBQuad Palette[%1] ").arg(L::IconColors - 1)));
    // The first XOR row shows two hex digits per row byte, all of them zero in a new icon, whereas
    // AND rows show one digit per pixel.
    EXPECT_EQ(ValueOf(lines[25 + L::IconColors]), QString(2 * L::XorRowBytes, QLatin1Char('0')));
    EXPECT_EQ(ValueOf(lines.last()), QString(L::IconSize, QLatin1Char('0')));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("AND Raster[%1] ").arg(L::IconSize - 1)));
}

TEST(IconStatusReport, NewSixtyFourSixteenHeaderBlock)
{
    using L = IconLayout<64, 16>;
    Icon_Record<L> icon;
    NewIcon(icon);
    const QStringList lines = CrlfLines(IconStatusText(icon));
    const QStringList header = lines.mid(1, 22);
    // Each label holds in brackets the value the layout implies, then the stored value follows.
    // DIBSize 2664 = 40 + 16·4 + 2560, and biSizeImage 2560 = 64·64·4/8 XOR bytes + 64·64/8 AND
    // bytes.
    const QStringList expected = {
        QStringLiteral("Header   Word     Reserved (0) -------- 0"),
        QStringLiteral("Header   Word     Type (1) ------------ 1"),
        QStringLiteral("Header   Word     Count (1) ----------- 1"),
        QStringLiteral("Resource Byte     Width (64) ---------- 64"),
        QStringLiteral("Resource Byte     Height (64) --------- 64"),
        QStringLiteral("Resource Byte     Color (16) ---------- 16"),
        QStringLiteral("Resource Byte     Reserved 1 ---------- 0"),
        QStringLiteral("Resource Word     Reserved 2 ---------- 0"),
        QStringLiteral("Resource Word     Reserved 3 ---------- 0"),
        QStringLiteral("Resource LongWord DIBSize (2664) ------ 2664"),
        QStringLiteral("Resource LongWord DIBOffset (22) ------ 22"),
        QStringLiteral("Bitmap   LongWord biSize (40) --------- 40"),
        QStringLiteral("Bitmap   LongWord biWidth (64) -------- 64"),
        QStringLiteral("Bitmap   LongWord biHeight (128) ------ 128"),
        QStringLiteral("Bitmap   Word     biPlanes (1) -------- 1"),
        QStringLiteral("Bitmap   Word     biBitCount (4) ------ 4"),
        QStringLiteral("Bitmap   LongWord biCompression (0) --- 0"),
        QStringLiteral("Bitmap   LongWord biSizeImage (2560) -- 2560"),
        QStringLiteral("Bitmap   LongWord biXPelsPerMeter (0) - 0"),
        QStringLiteral("Bitmap   LongWord biYPelsPerMeter (0) - 0"),
        QStringLiteral("Bitmap   LongWord biClrUsed (0) ------- 0"),
        QStringLiteral("Bitmap   LongWord biClrImportant (0) -- 0"),
    };
    EXPECT_EQ(header, expected);
    EXPECT_EQ(lines[24 + 12], QStringLiteral("Bitmap   TRGBQuad Palette[12] --------- #FF0000"));
    EXPECT_EQ(lines.size(), 170);
}

TEST(IconStatusReport, OnePixelChangesOnlyItsRasterLines)
{
    using L = IconLayout<64, 16>;
    Icon_Record<L> icon;
    NewIcon(icon);
    const QStringList before = CrlfLines(IconStatusText(icon));
    SetPixelIndex(icon, 0, 0, 15);
    SetTransparent(icon, 0, 0, true);
    const QStringList after = CrlfLines(IconStatusText(icon));
    // Row 0 of the XOR block is at index 1 + 22 + 1 + 16 + 1 = 41; row 0 of the AND block follows
    // the 64 XOR rows and an empty line, at 106.
    const int xorRow0 = 1 + 22 + 1 + 16 + 1, andRow0 = xorRow0 + 64 + 1;
    for (int i = 0; i < after.size(); ++i) {
        // Index 15 in the first 4-bit pixel shows as the high digit of the first byte, "F0"; the
        // transparency bit shows as the first AND digit.
        if (i == xorRow0)
            EXPECT_EQ(ValueOf(after[i]), QStringLiteral("F0") + QString(62, QLatin1Char('0')));
        else if (i == andRow0)
            EXPECT_EQ(ValueOf(after[i]), QStringLiteral("1") + QString(63, QLatin1Char('0')));
        else
            EXPECT_EQ(after[i], before[i]) << "line " << i;
    }
}

TEST(IconStatusReport, OddHeaderValuesAndShortRows)
{
    using L = IconLayout<16, 2>;
    Icon_Record<L> icon;
    NewIcon(icon);
    WriteLE(icon, IconField::DIBOffset, 4, 0xFFFFFFFFu);
    WriteLE(icon, IconField::Reserved2, 2, 0xFFFF);
    // The fill bytes of the stored rows are never shown.
    icon.Bytes[L::XorOffset + (L::IconSize - 1) * L::XorStride + 3] = 0xAB;
    const QStringList lines = CrlfLines(IconStatusText(icon));
    // The bracket keeps the layout's 22, while the value shows the stored LongWord 0xFFFFFFFF as
    // -1; the Word 0xFFFF below shows as 65535.
    EXPECT_EQ(lines[11], QStringLiteral("Resource LongWord DIBOffset (22) ------ -1"));
    EXPECT_EQ(lines[8], QStringLiteral("Resource Word     Reserved 2 ---------- 65535"));
    EXPECT_EQ(lines[6], QStringLiteral("Resource Byte     Color (2) ----------- 2"));
    // A 16-pixel row at 1 bit per pixel shows 2 bytes as four digits, and byte 3 of the stored row
    // set above lies past them.
    EXPECT_EQ(lines[27], QStringLiteral("XOR Raster[0] ------------------------- 0000"));
    EXPECT_EQ(lines[44], QStringLiteral("AND Raster[0] ------------------------- 0000000000000000"));
}

TEST(IconStatusReport, TwoHundredFiftySixColoursShowZeroUnderTheColourLabel)
{
    using L = IconLayout<48, 256>;
    Icon_Record<L> icon;
    NewIcon(icon);
    SetPaletteColor(icon, 255, MakeColor(0xAB, 0x0C, 0xEF));
    const QStringList lines = CrlfLines(IconStatusText(icon));
    // A byte cannot hold 256, so the Color field stores 0 while its label still names 256.
    EXPECT_EQ(lines[6], QStringLiteral("Resource Byte     Color (256) --------- 0"));
    // Palette entry 255 is at index 24 + 255 and shows the colour set above as #RRGGBB.
    EXPECT_EQ(lines[24 + 255], QStringLiteral("Bitmap   TRGBQuad Palette[255] -------- #AB0CEF"));
}

} // namespace
