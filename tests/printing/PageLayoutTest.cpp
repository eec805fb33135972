/*
 * Tests TPrinterPainter's arithmetic against a FakePrinter. It covers the margin, border and text
 * rectangles, the line height, characters per line and lines per page derived from the printer's
 * sheet and a skin, and the fonts and colours each skin loads. It also covers page counting, unit
 * conversion with halves rounded to even, fitting the whole page into a preview box, and the text
 * of one page line. PainterTest supplies printer and the painter() built on it; tests change
 * printer.caps before first calling painter(), or call Recalculate after a change.
 */
#include "printing/PrinterPainter.h"
#include "printing/Skins.h"

#include "PainterFixture.h"

#include <QFontInfo>

namespace {

using testutil::FakePrinter;
using testutil::PainterTest;

// What a printer reports, in portrait; the fake printer swaps the pairs for landscape.
struct Sheet
{
    int width, height, offsetX, offsetY, dpiX, dpiY;
};

// A4 at 72 dpi: 595 by 842 dots, with 12 unprintable dots at the left and the top.
constexpr Sheet A4At72 = {595, 842, 12, 12, 72, 72};

void UseSheet(FakePrinter& printer, const Sheet& s)
{
    printer.caps.PhysicalWidth = s.width;
    printer.caps.PhysicalHeight = s.height;
    printer.caps.PhysicalOffsetX = s.offsetX;
    printer.caps.PhysicalOffsetY = s.offsetY;
    printer.caps.LogPixelsX = s.dpiX;
    printer.caps.LogPixelsY = s.dpiY;
}

struct LayoutCase
{
    const char* name;
    Sheet sheet;
    QPageLayout::Orientation orientation;
    int skin, fontSize;
    TDeviceRect margin, border, text;
    int lineHeight, charsPerLine, linesPerPage;

    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutTest : public PainterTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(LayoutTest, RectanglesAndTextLayoutFromThePrintersPage)
{
    const LayoutCase& c = GetParam();
    // The sheet is set before painter() is first called, so the layout is computed from this
    // sheet.
    UseSheet(printer, c.sheet);
    printer.setOrientation(c.orientation);
    TPrinterPainter& p = painter();
    ASSERT_TRUE(p.SetSkin(c.skin, c.fontSize));
    EXPECT_EQ(p.MarginRect(), c.margin);
    EXPECT_EQ(p.BorderRect(), c.border);
    EXPECT_EQ(p.TextRect(), c.text);
    EXPECT_EQ(p.LineHeight(), c.lineHeight);
    EXPECT_EQ(p.CharsPerLine(), c.charsPerLine);
    EXPECT_EQ(p.LinesPerPage(), c.linesPerPage);
}

constexpr auto Portrait = QPageLayout::Portrait;
constexpr auto Landscape = QPageLayout::Landscape;

// With one-inch margins at 72 dpi, the margin lies 72 dots in from the sheet edge, less the 12-dot
// offset: left 60, right 595 - 12 - 72 = 511, bottom 758. Lines per page count whole lines only: a
// text height of 755 - 63 = 692 at 16 dots a line is 43.25, giving 43, and in landscape 445 / 16
// is 27.8, giving 27. When the unprintable strip is wider than the margin, the margin rectangle
// becomes the printable area, 595 - 200 by 842 - 180.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    ::testing::Values(
        LayoutCase{"inch_margins_at_72_dpi", A4At72, Portrait, 1, 12, {60, 60, 511, 758}, {60, 60, 511, 758},
                   {63, 63, 508, 755}, 16, 64, 43},
        LayoutCase{"landscape", A4At72, Landscape, 1, 12, {60, 60, 758, 511}, {60, 60, 758, 511}, {63, 63, 755, 508},
                   16, 99, 27},
        LayoutCase{"half_inch_margins_no_band_width_no_gap", A4At72, Portrait, 9, 12, {24, 24, 547, 794},
                   {23, 23, 548, 795}, {24, 24, 547, 794}, 16, 75, 48},
        LayoutCase{"font_of_20_points", A4At72, Portrait, 4, 20, {60, 60, 511, 758}, {60, 60, 511, 758},
                   {63, 63, 508, 755}, 24, 37, 28},
        LayoutCase{"unprintable_strip_wider_than_the_margin", {595, 842, 100, 90, 72, 72}, Portrait, 1, 12,
                   {0, 0, 395, 662}, {0, 0, 395, 662}, {3, 3, 392, 659}, 16, 56, 41},
        LayoutCase{"300_dpi_landscape", {2480, 3508, 50, 60, 300, 300}, Landscape, 4, 12, {240, 250, 3148, 2130},
                   {245, 255, 3143, 2125}, {254, 264, 3134, 2116}, 66, 96, 28},
        // 889 pixels at 14 to the character: 63.5 characters, rounded to the even 64
        LayoutCase{"different_resolutions_across_and_down", {1190, 842, 24, 12, 144, 72}, Portrait, 2, 12,
                   {120, 60, 1022, 758}, {122, 60, 1020, 758}, {127, 63, 1015, 755}, 16, 64, 43},
        LayoutCase{"sheet_smaller_than_the_margins_keeps_one_character_and_line", {10, 10, 0, 0, 72, 72}, Portrait,
                   1, 12, {72, 72, -62, -62}, {72, 72, -62, -62}, {75, 75, -65, -65}, 16, 1, 1},
        // A character cell of a quarter pixel counts as one pixel instead of dividing by zero.
        LayoutCase{"coarse_printer_with_cells_under_half_a_pixel", {40, 40, 0, 0, 5, 5}, Portrait, 1, 6,
                   {5, 5, 35, 35}, {4, 4, 36, 36}, {5, 5, 35, 35}, 1, 31, 30}),
    [](const auto& info) { return std::string(info.param.name); });

struct SkinCase
{
    const char* name;
    int skin, fontSize;
    int headerSize, footerSize, textSize;
    double margin;
    const char* family;

    friend void PrintTo(const SkinCase& c, std::ostream* os) { *os << c.name; }
};

class SetSkinTest : public PainterTest, public ::testing::WithParamInterface<SkinCase>
{
};

TEST_P(SetSkinTest, LoadsTheSkinAndTheFontSizes)
{
    const SkinCase& c = GetParam();
    TPrinterPainter& p = painter();
    ASSERT_TRUE(p.SetSkin(c.skin, c.fontSize));
    EXPECT_EQ(p.HeaderFont().Font.pointSize(), c.headerSize);
    EXPECT_EQ(p.FooterFont().Font.pointSize(), c.footerSize);
    EXPECT_EQ(p.TextFont().Font.pointSize(), c.textSize);
    EXPECT_EQ(p.MarginLeft(), c.margin);
    EXPECT_EQ(p.MarginBottom(), c.margin);
    EXPECT_EQ(p.TextFont().Font.family(), QString::fromLatin1(c.family));
    EXPECT_TRUE(p.TextFont().Font.bold());
    EXPECT_FALSE(p.TextFont().Font.italic());
}

// Text takes the requested size but never less than 6 points. Header and footer take the larger of
// the request and the skin's own size, so skin 4 keeps a 16-point header under a 12-point request.
// Skin numbers outside 1 to 9 are held at the nearest end, as skin 9's half-inch margin shows for
// number 12.
INSTANTIATE_TEST_SUITE_P(Cases, SetSkinTest,
                         ::testing::Values(SkinCase{"larger_than_every_skin_font", 4, 20, 20, 20, 20, 1, "Courier New"},
                                           SkinCase{"header_keeps_the_skins_16", 4, 12, 16, 12, 12, 1, "Courier New"},
                                           SkinCase{"text_never_under_6_points", 1, 4, 12, 12, 6, 1, "Courier New"},
                                           SkinCase{"number_0_loads_skin_1", 0, 12, 12, 12, 12, 1, "Courier New"},
                                           SkinCase{"number_12_loads_skin_9", 12, 12, 12, 12, 12, 0.5, "Courier New"},
                                           SkinCase{"arial_skin", 3, 14, 14, 14, 14, 1, "Arial"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterTest, ASkinSetsBandsColoursAndFontStyles)
{
    TPrinterPainter& p = painter();
    ASSERT_TRUE(p.SetSkin(6, 12));
    EXPECT_TRUE(p.BandLeft() && p.BandRight() && p.BandTop() && p.BandBottom());
    EXPECT_EQ(p.HeaderColor(), StandardColor::Black);
    EXPECT_EQ(p.HeaderFont().Color, StandardColor::White);
    EXPECT_EQ(p.FooterFont().Color, StandardColor::White);
    EXPECT_EQ(p.TextFont().Color, StandardColor::Black);

    ASSERT_TRUE(p.SetSkin(3, 12));
    EXPECT_FALSE(p.BandLeft() || p.BandRight());
    EXPECT_TRUE(p.BandTop() && p.BandBottom());
    EXPECT_TRUE(p.HeaderFont().Font.italic() && p.HeaderFont().Font.bold());
    EXPECT_FALSE(p.TextFont().Font.italic());
}

TEST(SkinTableTest, NineSkinsByName)
{
    QStringList names;
    for (const Skin_Record& skin : SkinTable)
        names << skin.Name;
    EXPECT_EQ(names, (QStringList{"No Borders", "Borders and Courier", "Borders and Arial", "Silver Band",
                                  "Silver Interior", "Black Band White Interior", "Red Band Yellow Interior",
                                  "Blue Band Aqua Interior", "Fit to Page"}));
    // SkinByNumber returns references into SkinTable, compared here by address, and holds -5 at
    // the first skin and 99 at the last.
    EXPECT_EQ(&SkinByNumber(-5), &SkinTable.front());
    EXPECT_EQ(&SkinByNumber(99), &SkinTable.back());
}

// The faces the skins name are found on this system by metric-compatible stand-ins.
TEST_F(PainterTest, SkinFontsResolveToInstalledFaces)
{
    // QFontInfo reports the face the font database actually matched, not the requested family, so
    // these expectations depend on those substitutes being installed.
    TPrinterPainter& p = painter();
    p.SetSkin(3, 12);
    EXPECT_EQ(QFontInfo(p.HeaderFont().Font).family(), QStringLiteral("Liberation Sans"));
    p.SetSkin(1, 12);
    EXPECT_EQ(QFontInfo(p.TextFont().Font).family(), QStringLiteral("Liberation Mono"));
}

struct PageCountCase
{
    int lines, pages;
};

// A sheet 950 dots high at 72 dpi holds 50 lines of 12 points.
TEST_F(PainterTest, PageCountsAndLinesAtThePageBoundaries)
{
    printer.caps.PhysicalHeight = 950;
    TPrinterPainter& p = painter();
    ASSERT_EQ(p.LinesPerPage(), 50);
    for (const auto [lines, pages] : {PageCountCase{0, 0}, PageCountCase{1, 1}, PageCountCase{50, 1},
                                      PageCountCase{51, 2}, PageCountCase{100, 2}, PageCountCase{101, 3}})
        EXPECT_EQ(p.PageCount(lines), pages) << lines << " lines";
    EXPECT_EQ(p.FirstLineOfPage(1), 1);
    EXPECT_EQ(p.LastLineOfPage(1), 50);
    EXPECT_EQ(p.FirstLineOfPage(2), 51);
    EXPECT_EQ(p.LastLineOfPage(2), 100);
    EXPECT_EQ(p.FirstLineOfPage(0), 0);
    EXPECT_EQ(p.LastLineOfPage(0), 0);
    EXPECT_EQ(p.FirstLineOfPage(-3), 0);
    EXPECT_EQ(p.LastLineOfPage(-3), 0);
    EXPECT_EQ(p.LastLineOfPage(1 << 30), INT_MAX) << "held at the end of the range, not wrapped";
}

// At 5 dots per inch across and 7 down, half an inch is 2.5 and 3.5 dots, which round to the even
// 2 and 4. Points convert at 72.27 to the inch, so 36.135 points is also half an inch. A distance
// beyond the int range saturates at INT_MAX.
TEST_F(PainterTest, UnitsRoundHalvesToEvenWith72Point27PointsToTheInch)
{
    UseSheet(printer, {40, 80, 0, 0, 5, 7});
    TPrinterPainter& p = painter();
    EXPECT_EQ(p.PixelsPerInchX(), 5);
    EXPECT_EQ(p.PixelsPerInchY(), 7);
    EXPECT_DOUBLE_EQ(p.PageWidthInches(), 8.0);
    EXPECT_DOUBLE_EQ(p.PageHeightInches(), 80.0 / 7);
    EXPECT_EQ(p.InchesToDeviceX(0.5), 2);    // 2.5
    EXPECT_EQ(p.InchesToDeviceX(1.5), 8);    // 7.5
    EXPECT_EQ(p.InchesToDeviceY(0.5), 4);    // 3.5
    EXPECT_EQ(p.PointsToDeviceX(72.27 / 2), 2); // 2.5
    EXPECT_EQ(p.PointsToDeviceY(72.27 / 2), 4); // 3.5
    EXPECT_EQ(p.PointsToDeviceX(72.27), 5);
    EXPECT_EQ(p.InchesToDeviceX(1e12), INT_MAX);

    UseSheet(printer, {9917, 14033, 0, 0, 1200, 1200});
    // Changing the caps after painter() was built needs Recalculate. At 1200 dpi, 72 points are 72
    // × 1200 / 72.27 ≈ 1195.52 dots, which rounds to 1196.
    ASSERT_TRUE(p.Recalculate());
    EXPECT_EQ(p.PointsToDeviceX(72), 1196) << "72 points are a little less than an inch";
    EXPECT_EQ(p.PointsToDeviceX(72.27), 1200);

    // A square sheet in a box half its size: both factors 1/2.
    UseSheet(printer, {40, 40, 0, 0, 5, 5});
    ASSERT_TRUE(p.Recalculate());
    p.FitPageToTarget(20, 20, 72, 72);
    EXPECT_DOUBLE_EQ(p.FactorY(), 0.5);
    EXPECT_EQ(p.ScaleY(5), 2); // 2.5
    EXPECT_EQ(p.ScaleY(7), 4); // 3.5
}

struct FitCase
{
    const char* name;
    QPageLayout::Orientation orientation;
    int boxWidth, boxHeight;
    int sheetWidth, sheetHeight; // of the preview

    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class FitPageTest : public PainterTest, public ::testing::WithParamInterface<FitCase>
{
};

TEST_P(FitPageTest, ThePreviewIsTheWholePageAsLargeAsTheBoxAllows)
{
    const FitCase& c = GetParam();
    printer.setOrientation(c.orientation);
    QImage preview;
    painter().PreviewTextPage(preview, c.boxWidth, c.boxHeight, {}, {}, QDateTime(), false, 1);
    EXPECT_EQ(preview.size(), QSize(c.sheetWidth, c.sheetHeight));
    EXPECT_EQ(preview.format(), QImage::Format_BGR888);
}

// The preview is the whole 595 by 842 sheet scaled to fit the box. In the 400 by 520 box the
// height limits, and 595 × 520 / 842 ≈ 367.46 rounds to 367. In the 300 by 600 box the width
// limits, and 842 × 300 / 595 ≈ 424.54 rounds to 425.
INSTANTIATE_TEST_SUITE_P(Cases, FitPageTest,
                         ::testing::Values(FitCase{"fills_the_height", Portrait, 400, 520, 367, 520},
                                           FitCase{"fills_the_width", Portrait, 300, 600, 300, 425},
                                           FitCase{"landscape_fills_the_width", Landscape, 400, 520, 400, 283},
                                           FitCase{"box_under_an_inch_high", Landscape, 50, 30, 42, 30},
                                           FitCase{"box_under_an_inch_wide", Portrait, 30, 50, 30, 42},
                                           FitCase{"full_size", Portrait, 595, 842, 595, 842}),
                         [](const auto& info) { return std::string(info.param.name); });

// For box sides around one inch and beyond, rounding the free side must never push the preview
// past the box, and the limiting side must be met exactly.
TEST_F(PainterTest, ThePreviewNeverExceedsTheBoxAndTouchesOneSide)
{
    TPrinterPainter& p = painter();
    for (const auto orientation : {Portrait, Landscape}) {
        printer.setOrientation(orientation);
        for (const int w : {1, 7, 50, 71, 72, 73, 367, 1000})
            for (const int h : {1, 9, 30, 71, 72, 520, 1400}) {
                QImage preview;
                p.PreviewTextPage(preview, w, h, {}, {}, QDateTime(), false, 1);
                EXPECT_LE(preview.width(), w) << w << " x " << h;
                EXPECT_LE(preview.height(), h) << w << " x " << h;
                EXPECT_TRUE(preview.width() == w || preview.height() == h) << w << " x " << h;
            }
    }
}

TEST_F(PainterTest, PrintingFitsThePageAtScaleOneAndAnEmptyTargetAtZero)
{
    TPrinterPainter& p = painter();
    for (const auto orientation : {Portrait, Landscape}) {
        printer.setOrientation(orientation);
        ASSERT_TRUE(p.Recalculate());
        const PrinterCaps_Record& caps = p.Caps();
        // Fitting to the printer's own sheet at its own resolution gives a factor of 1 in both
        // orientations, so ScaleX leaves values as they are.
        p.FitPageToTarget(caps.PhysicalWidth, caps.PhysicalHeight, caps.LogPixelsX, caps.LogPixelsY);
        EXPECT_NEAR(p.FactorX(), 1.0, 1e-12);
        EXPECT_NEAR(p.FactorY(), 1.0, 1e-12);
        EXPECT_EQ(p.ScaleX(511), 511);
    }
    // A 0 by 0 target gives factors of 0, and an empty box replaces the 5 by 5 image passed in
    // with a null one.
    p.FitPageToTarget(0, 0, 72, 72);
    EXPECT_EQ(p.FactorX(), 0.0);
    EXPECT_EQ(p.FactorY(), 0.0);
    QImage preview(5, 5, QImage::Format_BGR888);
    p.PreviewTextPage(preview, 0, 0, {QStringLiteral("text")}, {}, QDateTime(), false, 1);
    EXPECT_TRUE(preview.isNull()) << "a box without pixels holds no page";
}

struct LineCase
{
    const char* name;
    QString line;
    int number;
    bool lineNumbers;
    // charsPerLine counts the line-number prefix and the ellipsis as well as the text.
    int charsPerLine;
    QString shown;

    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class PageLineTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(PageLineTest, TabsNumbersAndTheCharacterLimit)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(PageLineText(c.line, c.number, c.lineNumbers, c.charsPerLine), c.shown);
}

const QString Ellipsis(QChar(0x2026));

// 65 characters at a limit of 64 keep 63 plus the one-character ellipsis. With numbers, the prefix
// is the number right-aligned in five columns plus a colon, six characters, so 60 characters leave
// room for 57 and the ellipsis: 6 + 57 + 1 = 64. A tab after ab moves to column 8 of the text, six
// blanks on, whatever the prefix. Each four-byte UTF-8 sequence is one code point held as a
// surrogate pair and counts once.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageLineTest,
    ::testing::Values(
        LineCase{"exactly_the_limit_stays_whole", QString(64, 'a'), 1, false, 64, QString(64, 'a')},
        LineCase{"one_more_keeps_one_less_and_an_ellipsis", QString(65, 'a'), 1, false, 64, QString(63, 'a') + Ellipsis},
        LineCase{"number_right_aligned_in_five_columns", "x", 7, true, 64, "    7:x"},
        LineCase{"tab_expands_as_if_the_line_started_at_column_0", "ab\tc", 7, true, 64, "    7:ab      c"},
        LineCase{"the_number_counts_towards_the_limit", QString(60, 'a'), 12, true, 64,
                 "   12:" + QString(57, 'a') + Ellipsis},
        LineCase{"a_longer_number_is_not_cut", "x", 123456, true, 64, "123456:x"},
        LineCase{"one_character_per_line_leaves_the_ellipsis", "abc", 1, false, 1, Ellipsis},
        LineCase{"a_surrogate_pair_is_one_character", QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"),
                 1, false, 2, QString::fromUtf8("\xF0\x9F\x98\x80") + Ellipsis},
        LineCase{"empty_line", "", 3, false, 64, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
