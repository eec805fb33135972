/*
 * Pixel-level tests of the printer painter, run on the fake A4 printer that PainterFixture
 * provides. PreviewBandsTest combines two preview sizes with four skins and checks each to the
 * pixel: the sheet edge, the band lines, the interior, and the header and footer bands. Other
 * tests measure where header, footer and body text lands. They also cover picture fitting into the
 * text area, the "Invalid Printer" image for broken printers, and calls made with a null canvas.
 * painter() builds the painter lazily, so a test that alters the fake printer first gets a painter
 * that reads the altered printer.
 */
#include "printing/PageCanvas.h"
#include "printing/PrinterPainter.h"

#include "PainterFixture.h"

#include <QPainter>

namespace {

using testutil::AllPixels;
using testutil::InkBox;
using testutil::PainterTest;
using testutil::PixelAt;

// These constants are compared with PixelAt results. The two built with MakeColor are given by
// their red, green and blue components.
constexpr TColor Black = StandardColor::Black;
constexpr TColor White = StandardColor::White;
constexpr TColor Silver = StandardColor::Silver;
constexpr TColor Red = StandardColor::Red;
constexpr TColor Yellow = MakeColor(255, 255, 0);
constexpr TColor Blue = MakeColor(0, 0, 255);

// Where a preview of the fake A4 page in portrait puts the sheet, the bands along the inside of
// the 1-inch margins and the header and footer bands, in preview pixels.
struct PreviewPlaces
{
    // Used both as the printed parameter and as the first part of each generated test name.
    const char* name;
    // The box is what PreviewTextPage is given; the sheet is the image size it must return. For
    // "reduced", a 400 x 520 box yields 367 x 520, because 520 * 595 / 842 = 367.5 keeps the
    // page's aspect ratio.
    int boxWidth, boxHeight;
    int sheetWidth, sheetHeight;
    int leftBand, rightBand, topBand, bottomBand; // the one column or row of each band
    int headerTop12, headerTop16; // the header band's first row, for a header font of 12 and of 16 points
    int footerEnd;                // the row after the footer band
};

// The look of a skin, as seen in a preview.
struct SkinColours
{
    // Passed to SetSkin and appended to the test name.
    int skin;
    bool largeHeader; // a header font of 16 points
    // When false, the left and top band lines show the interior colour and the right band line
    // shows white.
    bool bands;
    // The expected colours of the band lines, the area inside them, the header band and the footer
    // band.
    TColor border, interior, header, footer;
};

// These PrintTo overloads let gtest print the parameters readably in failure messages.
void PrintTo(const PreviewPlaces& p, std::ostream* os)
{
    *os << p.name;
}
void PrintTo(const SkinColours& s, std::ostream* os)
{
    *os << "skin " << s.skin;
}

// Combine pairs each place with each look, giving 2 x 4 = 8 cases.
class PreviewBandsTest : public PainterTest, public ::testing::WithParamInterface<std::tuple<PreviewPlaces, SkinColours>>
{
};

// An empty text: the sheet, the bands and the header and footer bands, no lines.
TEST_P(PreviewBandsTest, SheetBandsAndInteriorToThePixel)
{
    const auto& [at, look] = GetParam();
    // An assert, because if the skin is rejected none of the colour checks below would mean
    // anything.
    ASSERT_TRUE(painter().SetSkin(look.skin, 12));
    QImage preview;
    painter().PreviewTextPage(preview, at.boxWidth, at.boxHeight, {}, {}, QDateTime(), false, 1);
    // Every coordinate read below assumes this exact size, so a mismatch stops the test here.
    ASSERT_EQ(preview.size(), QSize(at.sheetWidth, at.sheetHeight));

    // A white sheet with a black edge.
    EXPECT_EQ(PixelAt(preview, 0, 0), Black);
    EXPECT_EQ(PixelAt(preview, at.sheetWidth - 1, at.sheetHeight - 1), Black);
    EXPECT_EQ(PixelAt(preview, at.sheetWidth - 1, 0), Black);
    // One pixel in from the corner is already white, so the black edge is exactly one pixel wide.
    EXPECT_EQ(PixelAt(preview, 1, 1), White);
    EXPECT_EQ(PixelAt(preview, at.sheetWidth - 2, at.sheetHeight - 2), White);

    // Full size gives midX = (60 + 511) / 2 = 285 and midY = (60 + 758) / 2 = 409. Reduced gives
    // 176 and 252.
    const int midX = (at.leftBand + at.rightBand) / 2, midY = (at.topBand + at.bottomBand) / 2;
    // Example: full size with skin 4 uses row 39, so the header band covers rows 39..59.
    const int headerTop = look.largeHeader ? at.headerTop16 : at.headerTop12;
    // Skin 1 has no bands, so its left and top band lines are expected in its interior colour,
    // white.
    const TColor band = look.bands ? look.border : look.interior;
    EXPECT_EQ(PixelAt(preview, at.leftBand - 1, midY), White);
    EXPECT_EQ(PixelAt(preview, at.leftBand, midY), band);
    EXPECT_EQ(PixelAt(preview, at.rightBand, midY), look.bands ? look.border : White)
        << "the interior stops before the right margin line; only a band covers it";
    EXPECT_EQ(PixelAt(preview, at.rightBand + 1, midY), White);
    EXPECT_EQ(PixelAt(preview, midX, at.topBand), band);
    // Without bands the bottom line takes the footer colour, joining the footer band that starts
    // one row below.
    EXPECT_EQ(PixelAt(preview, midX, at.bottomBand), look.bands ? look.border : look.footer);
    // Nothing but the interior inside the bands.
    EXPECT_TRUE(AllPixels(preview, QRect(QPoint(at.leftBand + 1, at.topBand + 1), QPoint(at.rightBand - 1, at.bottomBand - 1)),
                          look.interior));

    // The header band directly above the margin line, the footer band from it down.
    EXPECT_EQ(PixelAt(preview, midX, headerTop - 1), White);
    // The header band runs from headerTop down to the row just above the top band line, between
    // the left and right band columns.
    EXPECT_TRUE(AllPixels(preview, QRect(QPoint(at.leftBand, headerTop), QPoint(at.rightBand, at.topBand - 1)), look.header));
    // The columns just outside the band lines stay white, so the header band is no wider than the
    // bands.
    EXPECT_EQ(PixelAt(preview, at.leftBand - 1, headerTop), White);
    EXPECT_EQ(PixelAt(preview, at.rightBand + 1, headerTop), White);
    // Full size: the footer band covers rows 759..774, ending one row before footerEnd (775).
    EXPECT_TRUE(AllPixels(preview, QRect(QPoint(at.leftBand, at.bottomBand + 1), QPoint(at.rightBand, at.footerEnd - 1)),
                          look.footer));
    EXPECT_EQ(PixelAt(preview, midX, at.footerEnd), White);
}

// Test names take the form "full_size_skin_4" or "reduced_skin_7".
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewBandsTest,
    ::testing::Combine(::testing::Values(PreviewPlaces{"full_size", 595, 842, 595, 842, 60, 511, 60, 758, 43, 39, 775},
                                         PreviewPlaces{"reduced", 400, 520, 367, 520, 37, 316, 37, 468, 26, 24, 479}),
                       ::testing::Values(SkinColours{1, false, false, Black, White, White, White},
                                         SkinColours{4, true, true, Black, White, Silver, Silver},
                                         SkinColours{5, true, true, Black, Silver, White, White},
                                         SkinColours{7, true, true, Red, Yellow, Red, Red})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_skin_" + std::to_string(std::get<1>(info.param).skin);
    });

// The header and footer texts on a full-size preview of skin 1: the bands are 60..511 wide, the
// indent 3 pixels; the header band's rows are 43..59, the footer band's 758..774, and the
// texts start 2 pixels below their tops.
TEST_F(PainterTest, HeaderAndFooterTextsStandLeftCentreAndRight)
{
    QImage preview;
    painter().PreviewTextPage(preview, 595, 842, {}, testutil::Texts("MM", "MM", "MM", "MM", "MM", "MM"), QDateTime(),
                              false, 1);
    // Each pass checks one band: first the header rows, then the footer rows.
    for (const auto& [top, bottom] : {std::pair{43, 59}, std::pair{758, 774}}) {
        // The band from 60 to 511 is split into three search windows, and each window's text is
        // found as its non-white ink box.
        const QRect left = InkBox(preview, QRect(QPoint(60, top), QPoint(200, bottom)), White);
        const QRect centre = InkBox(preview, QRect(QPoint(201, top), QPoint(370, bottom)), White);
        const QRect right = InkBox(preview, QRect(QPoint(371, top), QPoint(511, bottom)), White);
        // A missing text would make the position checks below meaningless, so the test stops here
        // and names the band.
        ASSERT_FALSE(left.isEmpty() || centre.isEmpty() || right.isEmpty()) << "band at " << top;
        // The band starts at 60 with a 3-pixel indent, so the left text begins at 63. Up to 3 more
        // pixels are allowed for the glyph's side bearing.
        EXPECT_GE(left.left(), 63);
        EXPECT_LE(left.left(), 66);
        // The midpoint of the band is (60 + 511) / 2 = 285.5, and the centre text's ink must be
        // centred on it within 2.5 pixels.
        EXPECT_NEAR((centre.left() + centre.right()) / 2.0, 286, 2.5);
        // The right text mirrors the left one: it ends 3 to 7 pixels before the band's last
        // column, 511.
        EXPECT_LE(right.right(), 508);
        EXPECT_GE(right.right(), 504);
        EXPECT_GE(left.top(), top + 2) << "the text starts 2 points below the band's top";
        // The left and centre texts share the same baseline row.
        EXPECT_EQ(centre.top(), left.top());
    }
    // Rows 1..42 (inside the black edge) stay white.
    EXPECT_TRUE(AllPixels(preview, QRect(QPoint(1, 1), QPoint(593, 42)), White)) << "nothing above the header band";
}

TEST_F(PainterTest, ACentreTextTooWideStartsAtTheLeftAndIsCutToTheBand)
{
    QImage preview;
    // 200 wide letters are far wider than the 452-pixel band.
    const QString wide(200, QLatin1Char('M'));
    // Only the second slot, the header centre, is set.
    painter().PreviewTextPage(preview, 595, 842, {}, {QString(), wide}, QDateTime(), false, 1);
    const QRect ink = InkBox(preview, QRect(QPoint(1, 43), QPoint(593, 59)), White);
    // The text is not centred; it starts at the band's left edge, 60, with up to two pixels of
    // bearing allowed.
    EXPECT_GE(ink.left(), 60);
    EXPECT_LE(ink.left(), 62);
    EXPECT_LE(ink.right(), 512);
    EXPECT_GE(ink.right(), 490) << "cut with an ellipsis near the band's end";
}

// Lines stand LineHeight (16) apart from the text area's top (63) and 2 points lower; only the
// page's own lines are shown.
TEST_F(PainterTest, TheLinesOfThePageStandOneLineHeightApart)
{
    QImage preview;
    painter().PreviewTextPage(preview, 595, 842, testutil::NumberedLines(50), {}, QDateTime(), true, 2);
    ASSERT_EQ(painter().LinesPerPage(), 43);
    for (int k = 0; k < 7; ++k) { // lines 44 to 50
        // k = 0 gives 65, which is the text area's top (63) plus 2. Each later line is 16 rows
        // lower.
        const int top = 65 + 16 * k;
        const QRect ink = InkBox(preview, QRect(QPoint(61, top), QPoint(509, top + 15)), White);
        ASSERT_FALSE(ink.isEmpty()) << "line " << 44 + k;
        EXPECT_GE(ink.left(), 63);
        // Each line's ink stays within its own 16-row slot.
        EXPECT_LE(ink.bottom(), top + 15);
    }
    EXPECT_TRUE(AllPixels(preview, QRect(QPoint(61, 65 + 16 * 7), QPoint(509, 756)), White));
}

// In a preview every character stands at the page's pitch: 64 characters across 275 pixels
// from x = 39, whatever the width of the small screen font.
TEST_F(PainterTest, PreviewsPlaceEveryCharacterAtThePagesPitch)
{
    QImage preview;
    // Sixty-four characters: an M at each end with spaces between them.
    const QString line = QLatin1Char('M') + QString(62, QLatin1Char(' ')) + QLatin1Char('M');
    painter().PreviewTextPage(preview, 400, 520, {line}, {}, QDateTime(), false, 1);
    // The line fits exactly within the character limit, so it is not cut.
    ASSERT_EQ(painter().CharsPerLine(), 64);
    const QRect first = InkBox(preview, QRect(QPoint(38, 38), QPoint(100, 52)), White);
    const QRect last = InkBox(preview, QRect(QPoint(101, 38), QPoint(315, 52)), White);
    // The first M must start at x = 39, the text area's left at this reduced scale, with one extra
    // pixel allowed for bearing.
    EXPECT_GE(first.left(), 39);
    EXPECT_LE(first.left(), 40);
    EXPECT_GE(last.left(), 39 + 271); // nearest(63 * 275 / 64)
    EXPECT_LE(last.left(), 39 + 272);
}

// Narrow letters of the proportional skin, so that the line fits the text area's pixels and
// only the character limit cuts it.
TEST_F(PainterTest, ALineOverTheCharacterLimitEndsInAnEllipsis)
{
    // Skin 3 is the proportional one named in the comment above.
    ASSERT_TRUE(painter().SetSkin(3, 12));
    const auto previewOf = [this](const QString& line) {
        QImage preview;
        painter().PreviewTextPage(preview, 595, 842, {line}, {}, QDateTime(), false, 1);
        return preview;
    };
    ASSERT_EQ(painter().CharsPerLine(), 64);
    // The reference image: 63 letters followed by U+2026, which is what a cut line must look like.
    const QImage cut = previewOf(QString(63, QLatin1Char('i')) + QChar(0x2026));
    // One character over the limit already produces the same image as the reference.
    EXPECT_EQ(previewOf(QString(65, QLatin1Char('i'))), cut);
    EXPECT_EQ(previewOf(QString(300, QLatin1Char('i'))), cut);
    // Exactly 64 letters is within the limit, so the line is not cut.
    EXPECT_NE(previewOf(QString(64, QLatin1Char('i'))), cut);
}

struct PictureCase
{
    const char* name;
    int width, height;
    // The text area is 446 x 693 pixels: 508 - 63 + 1 by 755 - 63 + 1.
    QRect placed; // in the text area (63, 63)-(508, 755) of the fake A4 page at scale 1

    friend void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
};

// The bool chooses whether PaintPicturePage goes through a bitmap or stretches the picture
// directly.
class PicturePageTest : public PainterTest, public ::testing::WithParamInterface<std::tuple<PictureCase, bool>>
{
};

TEST_P(PicturePageTest, AsLargeAsTheTextAreaAllowsAndCentred)
{
    const auto& [c, throughBitmap] = GetParam();
    TPrinterPainter& p = painter();
    // Sets a 595 x 842 target at 72 dpi, which is the scale-1 geometry the placed rectangles are
    // given in.
    p.FitPageToTarget(595, 842, 72, 72);
    QImage picture(c.width, c.height, QImage::Format_BGR888);
    // A solid blue picture, so the ink box on white is exactly the picture's footprint.
    picture.fill(ToQColor(Blue));
    QImage page(571, 818, QImage::Format_BGR888);
    page.fill(Qt::white);
    QPainter canvas;
    BeginPageCanvas(canvas, page);
    p.PaintPicturePage(&canvas, picture, throughBitmap, {});
    // The painting is ended before any pixel is read.
    canvas.end();
    EXPECT_EQ(InkBox(page, QRect(QPoint(0, 0), QPoint(570, 817)), White), c.placed);
    // The whole placed rectangle is blue, so the picture has neither a border nor gaps.
    EXPECT_TRUE(AllPixels(page, c.placed, Blue));
}

// Worked example: 200 x 100 widened to 446 gives a height of 223, and y = 63 + (693 - 223) / 2 =
// 298. 100 x 400 raised to 693 high is 173 wide, and x = 63 + (446 - 173) / 2, which is 199 with
// the half pixel dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, PicturePageTest,
    ::testing::Combine(::testing::Values(PictureCase{"twice_as_wide_as_high", 200, 100, QRect(63, 298, 446, 223)},
                                         PictureCase{"four_times_as_high_as_wide", 100, 400, QRect(199, 63, 173, 693)},
                                         PictureCase{"small_square_enlarged", 10, 10, QRect(63, 186, 446, 446)},
                                         PictureCase{"large_and_wide_reduced", 4000, 1000, QRect(63, 353, 446, 112)}),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_through_a_bitmap" : "_stretched");
    });

TEST_F(PainterTest, APreviewOfAPictureWithoutPixelsShowsThePageWithoutIt)
{
    ASSERT_TRUE(painter().SetSkin(7, 12));
    // Three pictures with no pixels: a null image, one with zero width and one with zero height.
    for (const QImage& empty : {QImage(), QImage(0, 10, QImage::Format_BGR888), QImage(10, 0, QImage::Format_BGR888)}) {
        QImage preview;
        // The header centre is "Title".
        painter().PreviewPicture(preview, 595, 842, empty, {QString(), QStringLiteral("Title")}, QDateTime());
        ASSERT_EQ(preview.size(), QSize(595, 842));
        // The whole interior stays yellow, so nothing of the picture is drawn.
        EXPECT_TRUE(AllPixels(preview, QRect(QPoint(61, 61), QPoint(510, 757)), Yellow));
        EXPECT_EQ(PixelAt(preview, 60, 300), Red);
        // Some non-red pixels appear in the red header band, which means the title was drawn.
        EXPECT_FALSE(AllPixels(preview, QRect(QPoint(200, 41), QPoint(370, 58)), Red)) << "the title is shown";
    }
}

TEST_F(PainterTest, APicturePreviewPutsThePictureInTheTextAreaAtTheReducedScale)
{
    // A square picture tests fitting: the text area's width, 275, is its smaller side here.
    QImage picture(961, 961, QImage::Format_BGR888);
    picture.fill(ToQColor(Blue));
    QImage preview;
    painter().PreviewPicture(preview, 400, 520, picture, {}, QDateTime());
    ASSERT_EQ(preview.size(), QSize(367, 520));
    // The text area is 446 x 693 printer pixels from (63, 63): 275 x 428 from (39, 39).
    EXPECT_EQ(InkBox(preview, QRect(QPoint(2, 2), QPoint(364, 517)), White), QRect(39, 39 + 76, 275, 275));
}

struct InvalidCase
{
    const char* name;
    // Changes the fake printer before the painter is first built.
    std::function<void(testutil::FakePrinter&)> breakPrinter;

    friend void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }
};

class InvalidPrinterTest : public PainterTest, public ::testing::WithParamInterface<InvalidCase>
{
};

TEST_P(InvalidPrinterTest, PreviewsShowInvalidPrinterAndPrintingDoesNothing)
{
    // This must run before painter() is first called, because painter() builds the painter from
    // the printer's state at that moment.
    GetParam().breakPrinter(printer);
    TPrinterPainter& p = painter();
    EXPECT_FALSE(p.Recalculate());
    // Both rectangles come back empty, and the measures below fall back to 1.
    EXPECT_EQ(p.MarginRect(), TDeviceRect());
    EXPECT_EQ(p.TextRect(), TDeviceRect());
    EXPECT_EQ(p.LineHeight(), 1);
    EXPECT_EQ(p.CharsPerLine(), 1);
    EXPECT_EQ(p.LinesPerPage(), 1);
    // With one line a page, three lines make three pages.
    EXPECT_EQ(p.PageCount(3), 3) << "one line to the page";

    QImage text, picture(10, 10, QImage::Format_BGR888);
    picture.fill(Qt::blue);
    // Both previews are made at 200 x 150, so they have a one-pixel black edge around a red field.
    p.PreviewTextPage(text, 200, 150, testutil::NumberedLines(3), {}, QDateTime(), false, 1);
    QImage shown;
    p.PreviewPicture(shown, 200, 150, picture, {}, QDateTime());
    for (const QImage& preview : {text, shown}) {
        ASSERT_EQ(preview.size(), QSize(200, 150));
        EXPECT_EQ(PixelAt(preview, 0, 0), Black);
        EXPECT_EQ(PixelAt(preview, 199, 149), Black);
        EXPECT_EQ(PixelAt(preview, 1, 1), Red);
        EXPECT_EQ(PixelAt(preview, 198, 148), Red);
        // The ink is whatever is not red, which is the "Invalid Printer" text drawn well inside
        // the field.
        const QRect ink = InkBox(preview, QRect(QPoint(1, 1), QPoint(198, 148)), Red);
        EXPECT_GE(ink.left(), 10);
        EXPECT_GE(ink.top(), 10);
        EXPECT_LE(ink.bottom(), 40) << "\"Invalid Printer\" in 14-point Arial";
        EXPECT_GT(ink.width(), 80);
    }

    // None of the three print paths throws, and none of them starts a document or a page.
    EXPECT_NO_THROW(p.PrintAllTextPages(testutil::NumberedLines(3), {}, QDateTime(), 1, true, false));
    EXPECT_NO_THROW(p.PrintTextPages(testutil::NumberedLines(3), {}, QDateTime(), 1, true, false, 1, 1));
    EXPECT_NO_THROW(p.PrintPicture(picture, {}, QDateTime(), 1));
    EXPECT_EQ(printer.documentsEnded, 0);
    EXPECT_TRUE(printer.pages.empty());
}

// Five ways to break the printer: no printer names with index -1, failing queries, a zero sheet
// width, a zero sheet height, and a zero vertical resolution.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidPrinterTest,
    ::testing::Values(InvalidCase{"no_printer_installed", [](testutil::FakePrinter& p) { p.names.clear(); p.index = -1; }},
                      InvalidCase{"printer_does_not_answer", [](testutil::FakePrinter& p) { p.failQueries = true; }},
                      InvalidCase{"no_sheet_width", [](testutil::FakePrinter& p) { p.caps.PhysicalWidth = 0; }},
                      InvalidCase{"no_sheet_height", [](testutil::FakePrinter& p) { p.caps.PhysicalHeight = 0; }},
                      InvalidCase{"no_resolution", [](testutil::FakePrinter& p) { p.caps.LogPixelsY = 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterTest, TheInvalidPrinterPictureNeedsASize)
{
    QImage bitmap(3, 4, QImage::Format_BGR888);
    bitmap.fill(Qt::green);
    // before shares the bitmap's pixels through Qt's implicit sharing, so any painting would
    // detach the bitmap and make the two differ.
    const QImage before = bitmap;
    // A zero width and a negative height are each refused, and the bitmap is left untouched.
    PaintInvalidPrinter(bitmap, 0, 50);
    PaintInvalidPrinter(bitmap, 50, -1);
    EXPECT_EQ(bitmap, before);
}

TEST_F(PainterTest, PaintingWithoutACanvasDoesNothing)
{
    TPrinterPainter& p = painter();
    // Each painting entry point accepts a null canvas without throwing.
    EXPECT_NO_THROW(p.PaintTextPage(nullptr, {QStringLiteral("a")}, true, true, 1, {}));
    EXPECT_NO_THROW(p.PaintPicturePage(nullptr, QImage(2, 2, QImage::Format_BGR888), false, {}));
    EXPECT_NO_THROW(p.PaintHeaderFooter(nullptr, {}));
    EXPECT_NO_THROW(p.PaintBorders(nullptr));
    EXPECT_NO_THROW(p.SelectFont(nullptr, p.TextFont()));
}

} // namespace
