/*
 * Checks PageCanvas's drawing helpers pixel by pixel. Each case paints a small white BGR888 image
 * through a painter opened by BeginPageCanvas, then ends the painter so everything drawn is in the
 * image. It reads the image back with PixelAt and with InkBox, which, as used here, gives the box
 * of pixels in a region that differ from one colour, empty when none do. The parameterised suite
 * compares TCharacterPrinter's pitched text with the same characters drawn one at a time.
 */
#include "printing/PageCanvas.h"
#include "printing/PageUnits.h"

#include "PainterFixture.h"

#include <QPainter>

namespace {

using testutil::InkBox;
using testutil::PixelAt;

constexpr TColor Black = StandardColor::Black;
constexpr TColor White = StandardColor::White;
constexpr TColor Red = StandardColor::Red;
constexpr TColor Green = MakeColor(0, 128, 0);

class PageCanvasTest : public ::testing::Test
{
protected:
    PageCanvasTest()
        : bitmap(60, 40, QImage::Format_BGR888)
    {
        testutil::TestApplication<QGuiApplication>();
        bitmap.fill(Qt::white);
        // The painter is open from construction on, so every test calls canvas.end() before
        // reading the bitmap.
        BeginPageCanvas(canvas, bitmap);
    }

    QImage bitmap;
    QPainter canvas;
};

TEST_F(PageCanvasTest, AFillCoversItsLeftAndTopEdgesButNotItsRightAndBottom)
{
    SetBrushColor(canvas, Red);
    // The arguments are left, top, right and bottom, with right and bottom excluded, so this fill
    // covers x 10 to 19 and y 5 to 7. Equal left and right give nothing, and a bottom above the
    // top gives nothing rather than a flipped rectangle.
    FillRectangle(canvas, 10, 5, 20, 8);
    FillRectangle(canvas, 30, 5, 30, 9); // empty
    FillRectangle(canvas, 40, 9, 35, 5); // upside down: empty
    canvas.end();
    EXPECT_EQ(InkBox(bitmap, bitmap.rect(), White), QRect(QPoint(10, 5), QPoint(19, 7)));
}

TEST_F(PageCanvasTest, AnOutlinedRectangleOutlinesThePixelsInsideItsEdges)
{
    // Draws a black outline with a red interior over x 5 to 14 and y 5 to 11. The black pixels at
    // 5, 14 and 11 show that the outline lies on the pixels just inside the right and bottom
    // edges, and nothing inside it differs from red.
    DrawOutlinedRectangle(canvas, 5, 5, 15, 12, Black, Red);
    canvas.end();
    EXPECT_EQ(InkBox(bitmap, bitmap.rect(), White), QRect(QPoint(5, 5), QPoint(14, 11)));
    EXPECT_EQ(PixelAt(bitmap, 5, 8), Black);
    EXPECT_EQ(PixelAt(bitmap, 14, 8), Black);
    EXPECT_EQ(PixelAt(bitmap, 9, 11), Black);
    EXPECT_EQ(InkBox(bitmap, QRect(QPoint(6, 6), QPoint(13, 10)), Red), QRect());
}

TEST_F(PageCanvasTest, TextStandsOnAnOpaqueBackgroundInTheBrushColourFromItsTopLeftCorner)
{
    SelectCanvasFont(canvas, MakeFont(QStringLiteral("Courier New"), FontStyle::Bold, 12, Green), 16);
    SetBrushColor(canvas, Red);
    const QFontMetrics metrics = canvas.fontMetrics();
    EXPECT_EQ(canvas.font().pixelSize(), 16);
    TextOut(canvas, 4, 6, QStringLiteral("Hi"));
    // The background cell runs from the top-left point (4, 6), TextWidth wide and ascent plus
    // descent high. The ink box matching it exactly means the opaque background fills the cell and
    // the text hangs from its top, not from a baseline at y 6.
    const QRect cell(4, 6, TextWidth(canvas, QStringLiteral("Hi")), metrics.ascent() + metrics.descent());
    canvas.end();
    EXPECT_EQ(InkBox(bitmap, bitmap.rect(), White), cell);
    const QRect ink = InkBox(bitmap, cell, Red);
    EXPECT_FALSE(ink.isEmpty());
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            EXPECT_TRUE(PixelAt(bitmap, x, y) == Red || PixelAt(bitmap, x, y) == Green)
                << "no antialiasing: " << std::hex << PixelAt(bitmap, x, y) << " at " << std::dec << x << ", " << y;
}

struct PitchCase
{
    const char* name;
    const char* family;
    FontStyles style;
    // pixels is the font's pixel size. pitch is the distance between character starts in pixels
    // and may be fractional.
    int pixels;
    double pitch;
    QString text;

    friend void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.name; }
};

class CharacterPitchTest : public ::testing::TestWithParam<PitchCase>
{
};

// Characters drawn at a pitch look exactly as if each were drawn alone, in turn: where a glyph
// reaches into the next character's place, that character's background covers it.
TEST_P(CharacterPitchTest, SameAsEachCharacterDrawnInTurn)
{
    testutil::TestApplication<QGuiApplication>();
    const PitchCase& c = GetParam();
    const auto draw = [&](bool oneByOne) {
        QImage bitmap(400, 40, QImage::Format_BGR888);
        bitmap.fill(Qt::white);
        QPainter canvas;
        BeginPageCanvas(canvas, bitmap);
        SelectCanvasFont(canvas, MakeFont(QString::fromLatin1(c.family), c.style, 12, Black), c.pixels);
        SetBrushColor(canvas, MakeColor(255, 255, 0));
        if (oneByOne) {
            // toUcs4 splits by code point, so a character outside the basic plane takes one place
            // in the pitch.
            const QList<uint> characters = c.text.toUcs4();
            for (qsizetype k = 0; k < characters.size(); ++k) {
                const char32_t ch = characters[k];
                // Character k starts at 5 plus k times the pitch, rounded: with pitch 7.25, the
                // fourth character (k = 3) starts at 5 + 22 = 27.
                TextOut(canvas, 5 + NearestInt(double(k) * c.pitch), 8, QString::fromUcs4(&ch, 1));
            }
        } else {
            TCharacterPrinter(canvas).TextOutAtPitch(5, 8, c.pitch, c.text);
        }
        return bitmap;
    };
    const QImage alone = draw(true);
    EXPECT_EQ(draw(false), alone);
    // Without any ink, the equality above would hold between two blank images and prove nothing.
    EXPECT_FALSE(InkBox(alone, alone.rect(), White).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterPitchTest,
    ::testing::Values(
        PitchCase{"mono_at_its_own_width", "Courier New", FontStyle::Bold, 12, 7.25, "Hello, World! 0123"},
        PitchCase{"tiny_mono_glyphs_overlapping", "Courier New", FontStyle::Bold, 4, 1.5, "WWMM@@##mmww"},
        PitchCase{"proportional_italic_squeezed", "Arial", FontStyle::Bold | FontStyle::Italic, 14, 5.0,
                  "Wavy fjord jumps"},
        PitchCase{"characters_from_other_faces", "Courier New", FontStyle::Bold, 12, 12.0,
                  QString::fromUtf8("a\xE2\x86\x92\xE2\x96\xA0\xF0\x9F\x98\x80z")},
        PitchCase{"blanks_and_a_repeated_character", "Arial", FontStyle::Bold, 10, 6.0, "a  a  a  a"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
