/*
 * Checks FloodRow and FloodColumn against a table of one-line cases, and DrawRow and DrawColumn on
 * a new icon. Each flood case is painted along a fixed row of a new icon, flooded, read back and
 * compared, then repeated down a fixed column. The Paint and Read text notation from the test
 * pictures carries both the input and the expected line. After each flood the whole icon is
 * compared with a copy where only that line is repainted, so a write outside the line fails.
 */
#include "editing/PixelOperations.h"

#include "TestPictures.h"
#include "TestUtilities.h"

namespace {

using testpictures::Paint;
using testpictures::Read;

// The line floods are shown with indices up to 4, so they run on the layouts with at
// least 16 colours; the line drawings run on all.

template <class L>
class LineFloodTest : public ::testing::Test
{
};
// Each typed test runs once per layout in the list, named by LayoutName.
TYPED_TEST_SUITE(LineFloodTest, testutil::ManyColourLayouts, testutil::LayoutName);

template <class L>
class LineDrawTest : public ::testing::Test
{
};
// The draw test uses only indices 0 and 1, which every layout has.
TYPED_TEST_SUITE(LineDrawTest, testutil::AllLayouts, testutil::LayoutName);

// One line of the picture, written from its start; the rest of the line is the new icon's
// background (index 0, opaque) and must come out as `rest`.
struct LineCase
{
    const char* name;
    // Start of the line in the Paint notation; pixels beyond its length keep the new icon's
    // background.
    std::string line;
    // Position of the seed along the line: a column for FloodRow, a row for FloodColumn.
    int seed;
    PixelState brush;
    // Expected start of the line after the flood, in the same notation as `line`.
    std::string expected;
    char rest = '0';
};

// Worked case: in "11221" with the seed at 2, the run of index 1... rather the run of 2s covers
// positions 2 and 3, so brush 4 gives "11441". In the last case the empty line leaves every pixel
// 0, so seed 5 floods the whole line to 4.
const LineCase LineCases[] = {
    {"seeded on the first 2", "11221", 2, {4, false}, "11441"},
    {"seeded on the second 2", "11221", 3, {4, false}, "11441"},
    {"seeded on the first pixel", "11221", 0, {4, false}, "44221"},
    {"matching pixels beyond a different one keep their state", "10101", 2, {4, false}, "10401"},
    {"a transparent pixel of the same index ends the run", "11H11", 0, {4, false}, "44H11"},
    {"the same index made transparent", "1111", 1, {1, true}, "HHHH"},
    {"a seed that holds the brush changes nothing", "11441", 2, {4, false}, "11441"},
    {"a run over the whole line reaches both edges", "", 5, {4, false}, "", '4'},
};

TYPED_TEST(LineFloodTest, FloodRowAndFloodColumnPaintTheRunThroughTheSeed)
{
    using L = TypeParam;
    // Neither is 0, so lines exist on both sides of the tested one and stray writes there are
    // caught.
    const int fixedRow = 2, fixedColumn = 3;
    for (const LineCase& tc : LineCases) {
        // Pads to the full line; with IconSize 16, "11441" gets 11 copies of `rest`.
        std::string expected = tc.expected + std::string(L::IconSize - tc.expected.size(), tc.rest);
        // One-character rows make Paint write the line downwards, one pixel per row.
        std::vector<std::string> column(tc.line.size()), expectedColumn(L::IconSize);
        for (std::size_t k = 0; k < tc.line.size(); ++k)
            column[k] = std::string(1, tc.line[k]);
        for (int k = 0; k < L::IconSize; ++k)
            expectedColumn[k] = std::string(1, expected[k]);

        Icon_Record<L> icon;
        NewIcon(icon);
        Paint(icon, {tc.line}, fixedRow, 0);
        // Taken after painting, so repainting only the expected line on this copy gives the whole
        // expected icon.
        Icon_Record<L> untouched = icon;
        FloodRow(icon, fixedRow, tc.seed, tc.brush.Index, tc.brush.Transparent);
        EXPECT_EQ(Read(icon, 1, L::IconSize, fixedRow, 0), std::vector<std::string>{expected}) << "row: " << tc.name;
        Paint(untouched, {expected}, fixedRow, 0);
        EXPECT_EQ(icon, untouched) << "row: " << tc.name << ": other rows changed";

        NewIcon(icon);
        Paint(icon, column, 0, fixedColumn);
        untouched = icon;
        // Here the seed is the row and the column is fixed, the reverse of the FloodRow call.
        FloodColumn(icon, tc.seed, fixedColumn, tc.brush.Index, tc.brush.Transparent);
        EXPECT_EQ(Read(icon, L::IconSize, 1, 0, fixedColumn), expectedColumn) << "column: " << tc.name;
        Paint(untouched, expectedColumn, 0, fixedColumn);
        EXPECT_EQ(icon, untouched) << "column: " << tc.name << ": other columns changed";
    }
}

TYPED_TEST(LineDrawTest, DrawRowAndDrawColumnPaintTheWholeLine)
{
    using L = TypeParam;
    // Differs from the new icon's opaque index 0 in both index and transparency.
    const PixelState brush{1, true};
    Icon_Record<L> icon;
    NewIcon(icon);
    // A pixel already holding the brush must not stop DrawRow from painting the rest of the row.
    PaintPixel(icon, 3, 0, brush); // already holding the brush
    DrawRow(icon, 3, brush.Index, brush.Transparent);
    // The last column checks that the far edge is reached.
    DrawColumn(icon, L::IconSize - 1, brush.Index, brush.Transparent);
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c)
            ASSERT_EQ(GetPixelState(icon, r, c), (r == 3 || c == L::IconSize - 1 ? brush : PixelState{0, false}))
                << r << ", " << c;
}

} // namespace
