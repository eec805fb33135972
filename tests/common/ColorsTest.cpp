/*
 * Checks the colour helpers against fixed values. Each colour in the table has its grey level and
 * its "#RRGGBB" label checked, and the label must parse back in either case. Other tests check the
 * bytes SplitRGB takes from a packed value, the byte layout of ColorTriple against a 24-bit bitmap
 * row, and the size label.
 */
#include "common/Colors.h"

#include "TestUtilities.h"

#include <QImage>

#include <cstring>

namespace {

struct ColorCase
{
    const char* name;
    TColor color;
    // Pure red and blue give 84 but green gives 85, so the level is not the plain mean of the
    // channels, which for 255 would be 85.
    int grey;
    const char* hex;

    friend void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }
};

class ColorTest : public ::testing::TestWithParam<ColorCase>
{
};

TEST_P(ColorTest, GreyLevelAndHexLabel)
{
    const ColorCase& c = GetParam();
    EXPECT_EQ(GreyLevel(c.color), c.grey);
    EXPECT_EQ(ColorHexLabel(c.color), QString::fromLatin1(c.hex));
    EXPECT_EQ(ParseColorHexLabel(QString::fromLatin1(c.hex)), c.color) << "the label reads back as its colour";
    EXPECT_EQ(ParseColorHexLabel(QString::fromLatin1(c.hex).toLower()), c.color) << "in lower case too";
}

TEST(ColorHexLabel, OtherTextsAreNoColour)
{
    // Only "#" followed by exactly six hex digits is read. A missing hash, five or seven digits, a
    // non-hex letter, a sign, a leading space or a "0x" prefix all give nullopt.
    for (const char* text : {"", "#", "12ABCD", "#12ABC", "#12ABCDE", "#12ABCG", "#-12ABC", " #12ABCD", "0x12ABCD"})
        EXPECT_EQ(ParseColorHexLabel(QString::fromLatin1(text)), std::nullopt) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorTest,
                         ::testing::Values(ColorCase{"black", MakeColor(0, 0, 0), 0, "#000000"},
                                           ColorCase{"white", MakeColor(255, 255, 255), 255, "#FFFFFF"},
                                           ColorCase{"red", MakeColor(255, 0, 0), 84, "#FF0000"},
                                           ColorCase{"green", MakeColor(0, 255, 0), 85, "#00FF00"},
                                           ColorCase{"blue", MakeColor(0, 0, 255), 84, "#0000FF"},
                                           ColorCase{"mixed", MakeColor(0x12, 0xAB, 0xCD), 131, "#12ABCD"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColorsTest, SplitRGBGivesTheThreeLowBytes)
{
    std::uint8_t r = 0, g = 0, b = 0;
    // Red comes from the lowest byte and blue from the third.
    SplitRGB(0x00332211, r, g, b);
    EXPECT_EQ(r, 0x11);
    EXPECT_EQ(g, 0x22);
    EXPECT_EQ(b, 0x33);
}

TEST(ColorsTest, TripleHasTheByteOrderOfA24BitRow)
{
    QImage row(1, 1, QImage::Format_BGR888);
    row.setPixelColor(0, 0, QColor(0x12, 0x34, 0x56));
    ColorTriple fromRow;
    // A Format_BGR888 pixel copied straight into a ColorTriple must equal ColorToTriple of the
    // same colour, so rows of that format can be read as triples.
    std::memcpy(&fromRow, row.constScanLine(0), sizeof fromRow);
    EXPECT_EQ(fromRow, ColorToTriple(MakeColor(0x12, 0x34, 0x56)));
    EXPECT_EQ(fromRow.Red, 0x12);
    EXPECT_EQ(fromRow.Blue, 0x56);
}

TEST(ColorsTest, SizeLabelUsesTheMultiplicationSign)
{
    EXPECT_EQ(SizeLabel(16), QString::fromUtf8("16\u00D716"));
    EXPECT_EQ(SizeLabel(64), QString::fromUtf8("64\u00D764"));
}

} // namespace
