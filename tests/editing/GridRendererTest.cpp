#include "editing/GridRenderer.h"

#include "TestUtilities.h"

#include <random>

namespace {

using L = IconLayout<16, 16>;
using Icon = Icon_Record<L>;

using testutil::ColorAt;

// A new icon with every pixel opaque palette entry 2 (green), and one pixel given
// separately.
Icon IconWith(int row, int column, int index, bool transparent)
{
    Icon icon;
    NewIcon(icon);
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c)
            SetPixelIndex(icon, r, c, 2);
    SetPixelIndex(icon, row, column, index);
    SetTransparent(icon, row, column, transparent);
    return icon;
}

const TColor Green = MakeColor(0, 128, 0);
const TColor Red = MakeColor(255, 0, 0); // entry 12
const TColor Black = StandardColor::Black;
const TColor White = StandardColor::White;

QImage Draw(const Icon& icon, int cellSize, bool grid)
{
    QImage image;
    DrawEnlargedImage(image, icon, cellSize, grid);
    return image;
}

TEST(GridRendererTest, EdgeIsCellsPlusOneForTheLastGridLine)
{
    using Big = IconLayout<64, 16>;
    EXPECT_EQ(GridSizeFor<Big>(6, true), 385);
    EXPECT_EQ(GridSizeFor<Big>(6, false), 384);
    EXPECT_EQ(GridSizeFor<L>(0, true), 1);
    EXPECT_EQ(GridSizeFor<L>(0, false), 0);
    const QImage image = Draw(IconWith(0, 0, 2, false), 5, true);
    EXPECT_EQ(image.size(), QSize(81, 81));
    EXPECT_EQ(image.format(), QImage::Format_BGR888);
}

// With the grid, every multiple of the cell size is a black line, down to the last one; in
// between, each cell shows its colour.
TEST(GridRendererTest, GridLinesAreBlackAndCellsTheirColour)
{
    const QImage image = Draw(IconWith(3, 5, 12, false), 4, true);
    for (int y = 0; y <= 64; ++y)
        for (int x = 0; x <= 64; ++x) {
            TColor expected = Black;
            if (x % 4 != 0 && y % 4 != 0)
                expected = (x / 4 == 5 && y / 4 == 3) ? Red : Green;
            ASSERT_EQ(ColorAt(image, x, y), expected) << x << "," << y;
        }
}

// Without the grid, every cell shows cellSize x cellSize pixels of its colour.
TEST(GridRendererTest, WithoutGridCellsFillTheirSquares)
{
    const QImage image = Draw(IconWith(15, 0, 12, false), 3, false);
    ASSERT_EQ(image.size(), QSize(48, 48));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            ASSERT_EQ(ColorAt(image, x, y), (x / 3 == 0 && y / 3 == 15) ? Red : Green) << x << "," << y;
}

// A transparent pixel is white with a square of its colour outlined in black, of half-width
// max(1, (c + 1) / 6), centred (c + 1) / 2 from the cell's corner.
struct MarkerCase
{
    int cellSize;
    bool grid;
    int centre, halfWidth;
};
const MarkerCase markerCases[] = {
    {6, true, 3, 1}, {12, true, 6, 2}, {12, false, 6, 2}, {17, true, 9, 3}, {2, false, 1, 1},
};

TEST(GridRendererTest, TransparentPixelShowsAMarkerOfItsColour)
{
    for (const MarkerCase& m : markerCases) {
        SCOPED_TRACE(testing::Message() << "cell " << m.cellSize << (m.grid ? " with grid" : " without grid"));
        const int c = m.cellSize, x0 = 7 * c, y0 = 4 * c;
        const QImage image = Draw(IconWith(4, 7, 12, true), c, m.grid);
        for (int y = y0; y <= y0 + c; ++y)
            for (int x = x0; x <= x0 + c; ++x) {
                const int dx = std::abs(x - x0 - m.centre), dy = std::abs(y - y0 - m.centre);
                TColor expected = White;
                if (x == x0 + c || y == y0 + c)
                    expected = m.grid ? Black : Green; // the next cells, painted later
                else if (dx <= m.halfWidth && dy <= m.halfWidth)
                    expected = (dx == m.halfWidth || dy == m.halfWidth) ? Black : Red;
                else if (x == x0 || y == y0)
                    expected = m.grid ? Black : White;
                ASSERT_EQ(ColorAt(image, x, y), expected) << x << "," << y;
            }
    }
}

// At cell size 1 the marker is 3 x 3 and reaches into the cells before it; the last cell's
// marker is cut at the image's edge.
TEST(GridRendererTest, MarkerOfTinyCellsSpillsIntoNeighbours)
{
    const QImage image = Draw(IconWith(15, 15, 12, true), 1, true);
    ASSERT_EQ(image.size(), QSize(17, 17));
    EXPECT_EQ(ColorAt(image, 16, 16), Red) << "the centre, (x0 + 1, y0 + 1)";
    for (const auto& [x, y] : {std::pair{15, 15}, {16, 15}, {15, 16}, {14, 14}, {16, 14}, {14, 16}})
        EXPECT_EQ(ColorAt(image, x, y), Black) << x << "," << y;
    EXPECT_EQ(ColorAt(image, 13, 13), Black) << "a grid line";
}

TEST(GridRendererTest, CellSizeZeroGivesOnePixelWithTheGridAndNothingWithout)
{
    EXPECT_EQ(ColorAt(Draw(IconWith(15, 15, 12, false), 0, true), 0, 0), Black);
    EXPECT_EQ(ColorAt(Draw(IconWith(15, 15, 12, true), 0, true), 0, 0), Red) << "inside the last cell's marker";
    EXPECT_TRUE(Draw(IconWith(0, 0, 2, false), 0, false).isNull());
}

} // namespace

// A cell painted alone (the pen, a refresh of the changed cells) leaves the pixels that
// painting the whole image gives, at every cell size, with and without the grid: also where
// a small cell's marker spills over the next cells, and on the last row and column.
TEST(GridRendererTest, ACellPaintedAloneGivesTheWholeImagesPixels)
{
    struct Change
    {
        int row, column, index;
        bool transparent;
    };
    const Change changes[] = {{0, 0, 12, true}, {7, 8, 12, false}, {7, 8, 12, true}, {15, 15, 12, true},
                              {15, 0, 0, false}, {0, 15, 12, true}};
    for (const int cell : {0, 1, 2, 3, 6, 13})
        for (const bool grid : {true, false})
            for (const Change& change : changes) {
                SCOPED_TRACE(testing::Message() << "cell " << cell << (grid ? " with grid" : " without grid") << ", pixel "
                                                << change.row << "," << change.column
                                                << (change.transparent ? " transparent" : " opaque"));
                // Its neighbours transparent too, so that markers meet markers.
                Icon before = IconWith(change.row, change.column, 2, true);
                for (int r = 0; r < L::IconSize; ++r)
                    SetTransparent(before, r, (change.column + 1) % L::IconSize, true);
                Icon after = before;
                SetPixelIndex(after, change.row, change.column, change.index);
                SetTransparent(after, change.row, change.column, change.transparent);
                QImage image = Draw(before, cell, grid);
                DrawCell(image, after, cell, grid, change.row, change.column);
                ASSERT_EQ(image, Draw(after, cell, grid));
            }
}

// The screen's 32-bit image has the same pixels as the 24-bit one.
TEST(GridRendererTest, ThirtyTwoBitImageHasTheSamePixels)
{
    for (const bool grid : {true, false}) {
        const Icon icon = IconWith(5, 9, 12, true);
        QImage wide;
        DrawEnlargedImage(wide, icon, 7, grid, QImage::Format_RGB32);
        ASSERT_EQ(wide.format(), QImage::Format_RGB32);
        EXPECT_EQ(wide.convertToFormat(QImage::Format_BGR888), Draw(icon, 7, grid));
    }
}

// The whole image, painted a row of cells at a time with repeated pixel rows copied, has the
// pixels of its cells painted one by one, in every layout's size, at small cell sizes (where
// the marker's rows and the grid lines coincide) and large ones, with and without the grid.
// The icon's rows come in fours: a random row, two that repeat it (copied whole), and one that
// repeats it but for one pixel's colour, or in the next four one pixel's transparency; the last
// row repeats the one above, so the bottom grid line is a copied row too.
template <class Layout>
void ExpectWholeImageIsItsCells()
{
    Icon_Record<Layout> icon;
    NewIcon(icon);
    std::mt19937 random(Layout::IconSize * 1000 + Layout::IconColors);
    const auto repeatRowAbove = [&](int r) {
        for (int c = 0; c < Layout::IconSize; ++c) {
            SetPixelIndex(icon, r, c, GetPixelIndex(icon, r - 1, c));
            SetTransparent(icon, r, c, GetTransparent(icon, r - 1, c));
        }
    };
    for (int r = 0; r < Layout::IconSize; ++r) {
        if (r % 4 == 0) {
            for (int c = 0; c < Layout::IconSize; ++c) {
                SetPixelIndex(icon, r, c, int(random() % Layout::IconColors));
                SetTransparent(icon, r, c, random() % 3 == 0);
            }
            continue;
        }
        repeatRowAbove(r);
        if (r % 8 == 3)
            SetPixelIndex(icon, r, 2, (GetPixelIndex(icon, r, 2) + 1) % Layout::IconColors);
        if (r % 8 == 7)
            SetTransparent(icon, r, 1, !GetTransparent(icon, r, 1));
    }
    repeatRowAbove(Layout::IconSize - 1);
    for (int cell = 0; cell <= 24; ++cell)
        for (const bool grid : {true, false})
            for (const QImage::Format format : {QImage::Format_BGR888, QImage::Format_RGB32}) {
                SCOPED_TRACE(testing::Message() << Layout::IconSize << "x" << Layout::IconSize << ", " << Layout::IconColors
                                                << " colours, cell " << cell << (grid ? " with grid" : " without grid")
                                                << (format == QImage::Format_RGB32 ? ", 32 bits" : ", 24 bits"));
                QImage whole;
                DrawEnlargedImage(whole, icon, cell, grid, format);
                const int edge = GridSizeFor<Layout>(cell, grid);
                QImage cells(edge, edge, format);
                cells.fill(Qt::black);
                for (int r = 0; r < Layout::IconSize; ++r)
                    for (int c = 0; c < Layout::IconSize; ++c)
                        DrawCell(cells, icon, cell, grid, r, c);
                ASSERT_EQ(whole, cells);
            }
}

TEST(GridRendererTest, TheWholeImageIsItsCellsPaintedOneByOne)
{
    ExpectWholeImageIsItsCells<IconLayout<16, 2>>();
    ExpectWholeImageIsItsCells<IconLayout<32, 16>>();
    ExpectWholeImageIsItsCells<IconLayout<48, 256>>();
    ExpectWholeImageIsItsCells<IconLayout<64, 16>>();
}
