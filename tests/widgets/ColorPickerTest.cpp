/*
 * Checks a colour picker that lays a grid of palette swatches out in a payload inside a frame with
 * scroll bars, draws the swatches into a bitmap, and sets a left and a right selected index with
 * the matching mouse buttons. The cases cover the layout arithmetic, scrolling, clamping setters
 * and when OnClick fires, which swatch owns a shared edge pixel, the drawn outlines and marks,
 * palette loading, and the allocation counts kept for the picker and its parts.
 */
#include "widgets/MoxZoomColorPicker.h"
#include "widgets/MoxZoomScrollBar.h"

#include "common/Colors.h"
#include "registry/Allocations.h"
#include "widgets/WidgetAllocations.h"

#include <QTest>

#include "TestUtilities.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns a shown picker so that its swatch bitmap is drawn and test clicks on it are delivered.
std::unique_ptr<TMoxZoomColorPicker> ShownPicker(int width, int height, int colors, int perRow)
{
    auto picker = std::make_unique<TMoxZoomColorPicker>();
    picker->resize(width, height);
    picker->show();
    picker->SetColors(colors);
    picker->SetColorsPerRow(perRow);
    return picker;
}

TColor PixelAt(const TMoxZoomColorPicker& picker, int x, int y)
{
    return testutil::ColorAt(picker.SwatchImage()->Bitmap(), x, y);
}

} // namespace

TEST(ColorPicker, LayoutIn202WideControls)
{
    const struct
    {
        const char* name;
        int height, colors, perRow;
        int swatch, rows;
        QSize payload;
        bool vertical;
    } cases[] = {
        {"16 colours in two rows of 8 fit the full width", 100, 16, 8, 24, 2, {193, 49}, false},
        {"16 colours in a control just 49 high leave room for a bar", 49, 16, 8, 21, 2, {169, 43}, false},
        {"256 colours scroll vertically with 21-pixel swatches", 400, 256, 8, 21, 32, {169, 673}, true},
        {"2 colours in one row take half the width each", 120, 2, 2, 98, 1, {197, 99}, false},
        {"a last row that is not full still counts", 200, 10, 4, 49, 3, {197, 148}, false},
    };
    // The payload is one pixel wider and taller than the swatches, perRow * s + 1 by rows * s + 1,
    // while the bitmap is exactly perRow * s by rows * s. For example, 8 swatches of 24 give 193
    // by 49, and 10 colours at 4 a row need 3 rows of 49, giving 197 by 148. 256 colours in 32
    // rows of 21 are 673 high and need the vertical bar.
    for (const auto& c : cases) {
        auto picker = ShownPicker(202, c.height, c.colors, c.perRow);
        EXPECT_EQ(picker->ButtonSize(), c.swatch) << c.name;
        EXPECT_EQ(picker->Rows(), c.rows) << c.name;
        EXPECT_EQ(picker->Payload()->size(), c.payload) << c.name;
        EXPECT_EQ(picker->VVisible(), c.vertical) << c.name;
        EXPECT_FALSE(picker->HVisible()) << c.name;
        EXPECT_EQ(picker->SwatchImage()->Bitmap().size(), QSize(c.swatch * c.perRow, c.swatch * c.rows)) << c.name;
    }
}

TEST(ColorPicker, APickerThatScrollsMovesItsSwatches)
{
    auto picker = ShownPicker(202, 400, 256, 8);
    ASSERT_TRUE(picker->VVisible());
    ASSERT_EQ(picker->PayloadFrame()->height(), 400);
    // The frame is 400 high and the payload 673, so the scroll range is 273 and position 1.0 puts
    // the payload's top at -273.
    picker->VScrollBar()->SetPosition(1.0);
    EXPECT_EQ(picker->Payload()->y(), 400 - 673);
    picker->VScrollBar()->SetPosition(0.5);
    EXPECT_EQ(picker->Payload()->y(), -136); // Round(-273 * 0.5) = -136 (halves to even)
    EXPECT_EQ(picker->Payload()->x(), 0);
    // Scrolled to the end, the last swatch is in view; a click on it selects it.
    picker->VScrollBar()->SetPosition(1.0);
    // This is column 7 and row 31 of 21-pixel swatches, 10 pixels in: the middle of swatch 255,
    // the last of 256.
    const QPoint last(7 * 21 + 10, 31 * 21 + 10);
    EXPECT_TRUE(picker->PayloadFrame()->rect().contains(picker->SwatchImage()->mapTo(picker->PayloadFrame(), last)));
    QTest::mouseClick(picker->SwatchImage(), Qt::LeftButton, {}, last);
    EXPECT_EQ(picker->SelectedLeftIndex(), 255);
}

TEST(ColorPicker, SettersClampAndFireOnClick)
{
    TMoxZoomColorPicker picker;
    picker.resize(202, 100);
    int clicks = 0;
    picker.OnClick = [&] { ++clicks; };

    // The colour count clamps to the range 2 to 256, and each SetColors fires OnClick, here twice.
    picker.SetColors(300);
    EXPECT_EQ(picker.Colors(), 256);
    picker.SetColors(1);
    EXPECT_EQ(picker.Colors(), 2);
    EXPECT_EQ(clicks, 2);

    picker.SetColors(256);
    picker.SetSelectedLeftIndex(20);
    picker.SetSelectedRightIndex(200);
    picker.SetColorsPerRow(64);
    clicks = 0;
    // Cutting to 16 colours pulls both selections and the row length of 64 down to fit, at 15 and
    // 16, with a single OnClick.
    picker.SetColors(16);
    EXPECT_EQ(picker.SelectedLeftIndex(), 15);
    EXPECT_EQ(picker.SelectedRightIndex(), 15);
    EXPECT_EQ(picker.ColorsPerRow(), 16);
    EXPECT_EQ(clicks, 1);

    picker.SetSelectedLeftIndex(-5);
    EXPECT_EQ(picker.SelectedLeftIndex(), -1);
    // No selection reads back as colour 0.
    EXPECT_EQ(picker.SelectedLeftColor(), 0u);
    picker.SetSelectedLeftIndex(-1);
    EXPECT_EQ(clicks, 3) << "every assignment fires, also one that changes nothing";
    picker.SetSelectedRightIndex(99);
    EXPECT_EQ(picker.SelectedRightIndex(), 15);
    // Index 15 in the standard palette is white.
    EXPECT_EQ(picker.SelectedRightColor(), MakeColor(255, 255, 255));

    picker.SetColorsPerRow(0);
    EXPECT_EQ(picker.ColorsPerRow(), 1);
    picker.SetHint(QStringLiteral("Palette"));
    EXPECT_EQ(picker.Hint(), QStringLiteral("Palette"));
}

TEST(ColorPicker, ClicksOnSharedEdgesBelongToTheEarlierSwatch)
{
    auto picker = ShownPicker(202, 100, 10, 8); // 24-pixel swatches; the second row holds 2
    int clicks = 0;
    picker->OnClick = [&] { ++clicks; };
    const struct
    {
        const char* name;
        Qt::MouseButton button;
        QPoint at;
        int left, right;
    } cases[] = {
        {"on the line between swatches 0 and 1", Qt::LeftButton, {24, 10}, 0, -1},
        {"just right of it", Qt::LeftButton, {25, 10}, 1, -1},
        {"on the line between rows", Qt::RightButton, {30, 24}, 1, 1},
        {"on the corner of four swatches", Qt::RightButton, {48, 24}, 1, 1},
        {"below the corner", Qt::RightButton, {48, 25}, 1, 9},
        {"beside the short last row clears the left", Qt::LeftButton, {100, 30}, -1, 9},
        {"a middle press selects neither", Qt::MiddleButton, {5, 5}, -1, 9},
    };
    // With s = 24, x = 24 is the line shared by columns 0 and 1 and goes to column 0; likewise y =
    // 24 goes to row 0 and x = 48 to column 1. So (48, 25) is row 1, column 1, swatch 9, while
    // (100, 30) falls in the empty cell 12 of a 10-colour grid and clears the left choice. Every
    // press fires OnClick, even one that selects nothing.
    int expectedClicks = 0;
    for (const auto& c : cases) {
        QTest::mouseClick(picker->SwatchImage(), c.button, {}, c.at);
        EXPECT_EQ(picker->SelectedLeftIndex(), c.left) << c.name;
        EXPECT_EQ(picker->SelectedRightIndex(), c.right) << c.name;
        EXPECT_EQ(clicks, ++expectedClicks) << c.name;
    }
}

TEST(ColorPicker, SwitchedOffClicksAreIgnoredAndTheirMarkIsNotDrawn)
{
    auto picker = ShownPicker(202, 100, 16, 8);
    picker->SetSelectedRightIndex(3);
    int clicks = 0;
    picker->OnClick = [&] { ++clicks; };
    // Switching off right clicks also hides the right mark, though index 3 stays selected.
    picker->SetAllowRightClick(false);
    QTest::mouseClick(picker->SwatchImage(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(picker->SelectedRightIndex(), 3);
    EXPECT_EQ(clicks, 0);
    // Swatch 3 is (0, 128, 128): without the mark its centre row is the plain colour.
    for (int x = 3 * 24 + 1; x < 4 * 24; ++x)
        EXPECT_EQ(PixelAt(*picker, x, 12), MakeColor(0, 128, 128)) << x;
}

TEST(ColorPicker, DrawsOutlinedSwatchesAndBothMarks)
{
    auto picker = ShownPicker(202, 100, 16, 8); // 24-pixel swatches: r = 9, x = 3
    picker->SetSelectedLeftIndex(15);             // white: black marks
    picker->SetSelectedRightIndex(1);             // (0, 0, 128): white marks
    const TColor black = MakeColor(0, 0, 0);
    const TColor white = MakeColor(255, 255, 255);
    const TColor navy = MakeColor(0, 0, 128);
    // Swatch 1 spans 24..48 with its outline shared with swatch 0 at x = 24.
    EXPECT_EQ(PixelAt(*picker, 24, 5), black);
    // Row 0 is swatch 1's top outline; one row in, the swatch colour shows.
    EXPECT_EQ(PixelAt(*picker, 30, 0), black);
    EXPECT_EQ(PixelAt(*picker, 30, 5), navy);
    EXPECT_EQ(PixelAt(*picker, 23, 5), MakeColor(0, 0, 0)) << "swatch 0 is black";
    // The X on swatch 1, centre (36, 12): its diagonals pass through the centre, in white.
    EXPECT_EQ(PixelAt(*picker, 36, 12), white);
    EXPECT_EQ(PixelAt(*picker, 34, 10), white);
    EXPECT_EQ(PixelAt(*picker, 38, 10), white);
    EXPECT_EQ(PixelAt(*picker, 36, 5), navy) << "between the arms";
    // The circle on swatch 15 (row 1, column 7), centre (180, 36), radius 9: a black ring
    // around the swatch's own colour.
    EXPECT_EQ(PixelAt(*picker, 180, 36), white);
    // 171 and 27 are 9 pixels left of and above the centre, so both lie on the ring.
    EXPECT_EQ(PixelAt(*picker, 171, 36), black);
    EXPECT_EQ(PixelAt(*picker, 180, 27), black);
    EXPECT_EQ(PixelAt(*picker, 170, 28), white) << "outside the ring";
    // The bitmap ends at 8 * 24; the payload's last column, past it, closes the grid.
    EXPECT_EQ(picker->SwatchImage()->Bitmap().width(), 192);
}

// Without marks, every pixel of the swatch bitmap is the obvious one: the outlines, which
// neighbours share, black; a swatch's inside its colour; the place of a missing swatch in a
// last row that is not full the picker's own colour, where no outline closes it.
TEST(ColorPicker, EverySwatchIsItsColourInsideABlackOutline)
{
    const struct
    {
        const char* name;
        int width, height, colors, perRow;
    } cases[] = {
        {"16 colours, 8 to a row", 202, 100, 16, 8},
        {"256 colours that scroll", 202, 400, 256, 8},
        {"2 colours, 2 to a row", 202, 120, 2, 2},
        {"10 colours, 4 to a row: a last row of two", 202, 200, 10, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto picker = ShownPicker(c.width, c.height, c.colors, c.perRow);
        // With both buttons off no mark is drawn, so every pixel is outline, swatch colour or
        // background.
        picker->SetAllowLeftClick(false);
        picker->SetAllowRightClick(false);
        const QImage& bitmap = picker->SwatchImage()->Bitmap();
        const int s = picker->ButtonSize();
        const TPaletteArray palette = picker->GetPalette();
        int wrong = 0;
        // Swatch k's outline is the square from (x0, y0) to (x0 + s, y0 + s), both ends in.
        const auto onOutlineOf = [&](int k, int x, int y) {
            const int x0 = k % c.perRow * s, y0 = k / c.perRow * s;
            return k < c.colors && x >= x0 && x <= x0 + s && y >= y0 && y <= y0 + s
                && (x == x0 || x == x0 + s || y == y0 || y == y0 + s);
        };
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) {
                const int k = y / s * c.perRow + x / s;
                bool outline = false;
                // k is the cell the pixel lies in. A pixel on a cell's left column or top row is
                // also the right or bottom outline of the neighbour before it, so the loops also
                // test the cells to the left, above and up-left. With s = 24, pixel (24, 5) is in
                // cell 1 yet lies on swatch 0's right edge.
                for (const int left : {0, 1})
                    for (const int up : {0, 1})
                        if (x / s >= left && y / s >= up)
                            outline = outline || onOutlineOf(k - left - up * c.perRow, x, y);
                // A cell past the last colour has no outline of its own, so only an existing
                // neighbour's edge makes it black; otherwise it shows the picker's Color.
                const TColor expected = outline ? MakeColor(0, 0, 0)
                                        : k < c.colors ? palette[std::size_t(k)]
                                                       : picker->Color();
                // All wrong pixels are counted, but only the first three are reported, which keeps
                // the output short.
                if (PixelAt(*picker, x, y) != expected && ++wrong <= 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") of swatch " << k;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The circle of the selected swatch, at small and large swatches, on a light and a dark
// colour: where it crosses the lines through its centre it is two pixels wide, at r - 1 and r
// from the centre on each side, in the mark colour, with the swatch's own colour inside and
// outside it.
TEST(ColorPicker, TheSelectedCircleIsTwoPixelsWideAtEverySize)
{
    const struct
    {
        const char* name;
        int width, colors, perRow;
    } cases[] = {
        {"16 colours, 8 to a row", 202, 16, 8},
        {"2 colours, 2 to a row", 202, 2, 2},
        {"2 colours in a wide picker", 420, 2, 2},
        {"256 colours, 16 to a row", 202, 256, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto picker = ShownPicker(c.width, 400, c.colors, c.perRow);
        ASSERT_FALSE(picker->VVisible()); // the swatches start at the bitmap's top
        const int k = c.colors - 1;
        picker->SetSelectedLeftIndex(k);
        const int s = picker->ButtonSize(), r = s / 2 - 3;
        ASSERT_GT(r, 1);
        const int cx = (k % c.perRow) * s + s / 2, cy = (k / c.perRow) * s + s / 2;
        const TColor color = picker->GetPalette()[std::size_t(k)];
        // The mark is black on a swatch whose grey level exceeds 128 and white otherwise.
        const TColor mark = GreyLevel(color) > 128 ? MakeColor(0, 0, 0) : MakeColor(255, 255, 255);
        EXPECT_EQ(PixelAt(*picker, cx, cy), color);
        // The centre pixel begins the right half of the swatch, so side 1 counts offsets 0, 1, ...
        // and side -1 counts -1, -2, .... For s = 24 and r = 9, the ring lies at +8 and +9 and at
        // -9 and -10.
        for (const int side : {-1, 1}) {
            // x and y of the pixels at d from the centre on this side (d counted from 0).
            const auto at = [&](int d) { return side < 0 ? -d - 1 : d; };
            for (const bool across : {true, false}) {
                const auto pixel = [&](int d) {
                    return across ? PixelAt(*picker, cx + at(d), cy) : PixelAt(*picker, cx, cy + at(d));
                };
                EXPECT_EQ(pixel(r - 2), color) << "inside, side " << side << (across ? " across" : " down");
                EXPECT_EQ(pixel(r - 1), mark) << "side " << side << (across ? " across" : " down");
                EXPECT_EQ(pixel(r), mark) << "side " << side << (across ? " across" : " down");
                EXPECT_EQ(pixel(r + 1), color) << "outside, side " << side << (across ? " across" : " down");
            }
        }
    }
}

TEST(ColorPicker, PaletteInAndOut)
{
    TMoxZoomColorPicker picker;
    EXPECT_EQ(picker.GetPalette(), StandardPalette());
    const TPaletteArray standard = picker.GetPalette();
    EXPECT_EQ(standard[16], MakeColor(0, 0, 0));
    EXPECT_EQ(standard[31], MakeColor(255, 255, 255));
    EXPECT_EQ(standard[33], MakeColor(51, 0, 0));
    EXPECT_EQ(standard[38], MakeColor(0, 51, 0));
    EXPECT_EQ(standard[68], MakeColor(0, 0, 51));
    EXPECT_EQ(standard[247], MakeColor(255, 255, 255));
    EXPECT_EQ(standard[255], MakeColor(0, 0, 0));

    TPaletteArray mine{};
    for (std::size_t i = 0; i < mine.size(); ++i)
        mine[i] = MakeColor(static_cast<int>(i), 255 - static_cast<int>(i), 7);
    int clicks = 0;
    picker.OnClick = [&] { ++clicks; };
    picker.SetPalette(mine);
    EXPECT_EQ(picker.GetPalette(), mine);
    // Setting a whole palette fires no OnClick, unlike SetColors.
    EXPECT_EQ(clicks, 0);
    picker.LoadBlackWhitePalette();
    EXPECT_EQ(picker.GetPalette(), BlackWhitePalette());
    picker.LoadStandardPalette();
    EXPECT_EQ(picker.GetPalette(), StandardPalette());
}

TEST(ColorPicker, NewSwatchColoursShowAtTheNextRepaint)
{
    auto picker = ShownPicker(202, 100, 16, 8);
    TPaletteArray palette = picker->GetPalette();
    palette[0] = MakeColor(10, 20, 30);
    picker->SetPalette(palette);
    // SetPalette alone leaves the bitmap as it was drawn, so swatch 0 still shows its old black
    // until Repaint.
    EXPECT_EQ(PixelAt(*picker, 5, 5), MakeColor(0, 0, 0));
    picker->Repaint();
    EXPECT_EQ(PixelAt(*picker, 5, 5), MakeColor(10, 20, 30));
}

TEST(ColorPicker, CountsItselfAndItsBoxAndBars)
{
    RegisterWidgetAllocations();
    const WidgetAllocationIds& ids = WidgetAllocations();
    // Records move as they are counted, so each read finds the identifier's current position
    // again.
    const auto created = [](std::uint16_t id) { return AllocationAt(FindAllocation(id)).Created; };
    const auto destroyed = [](std::uint16_t id) { return AllocationAt(FindAllocation(id)).Destroyed; };
    // Counts are read as differences, since the registry is shared with other widgets made in this
    // process.
    const auto pickers = created(ids.TMoxZoomColorPicker);
    const auto boxes = created(ids.TMoxZoomScrollBox);
    const auto bases = created(ids.TMoxZoomScrollBase);
    const auto gone = destroyed(ids.TMoxZoomColorPicker);
    {
        TMoxZoomColorPicker picker;
        EXPECT_EQ(created(ids.TMoxZoomColorPicker) - pickers, 1);
        EXPECT_EQ(created(ids.TMoxZoomScrollBox) - boxes, 1);
        // One picker accounts for one scroll box and three scroll bases.
        EXPECT_EQ(created(ids.TMoxZoomScrollBase) - bases, 3);
    }
    EXPECT_EQ(destroyed(ids.TMoxZoomColorPicker) - gone, 1);
}
