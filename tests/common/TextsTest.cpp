/*
 * Checks the text helpers: ReplaceChar, PadLeftToWidth and ExpandTabs on tables of strings, then
 * FitTextWithEllipsis measured with a real 12-point font. The fitting tests share a fixture whose
 * SetUp creates the GUI application and the font. Their expectations are written in terms of
 * QFontMetrics widths rather than fixed pixel counts, so they hold whatever face the system
 * substitutes.
 */
#include "common/Texts.h"

#include "TestApplication.h"
#include "TestUtilities.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

// U+2026 is the single-character horizontal ellipsis, which the fitting tests expect at the end of
// any cut text.
const QChar Ellipsis(0x2026);

TEST(TextsTest, ReplaceCharTurnsHintSeparatorsIntoLineBreaks)
{
    // Separators at both ends are replaced too, and an empty string comes back empty.
    EXPECT_EQ(ReplaceChar(QStringLiteral("|Draw|Pixels|"), QLatin1Char('|'), QLatin1Char('\r')),
              QStringLiteral("\rDraw\rPixels\r"));
    EXPECT_EQ(ReplaceChar(QString(), QLatin1Char('|'), QLatin1Char('\r')), QString());
}

struct PadCase
{
    const char* name;
    // These are 64-bit so the table can reach the int64 minimum and a width of 2 to the 40th.
    std::int64_t value, width;
    const char* expected; // null: checked by length below
    int length;

    friend void PrintTo(const PadCase& c, std::ostream* os) { *os << c.name; }
};

class PadLeftTest : public ::testing::TestWithParam<PadCase>
{
};

TEST_P(PadLeftTest, PadsWithBlanksToTheWidth)
{
    const PadCase& c = GetParam();
    const QString padded = PadLeftToWidth(c.value, c.width);
    // The length is always checked. The padded text itself is compared when expected is given, and
    // only its trimmed number when it is not.
    EXPECT_EQ(padded.size(), c.length);
    if (c.expected != nullptr)
        EXPECT_EQ(padded, QString::fromLatin1(c.expected));
    else
        EXPECT_EQ(padded.trimmed(), QString::number(c.value));
}

// 42 at width 5 gets three leading blanks. A number longer than the width is kept whole. Widths of
// zero or below add nothing. Widths above 255 are held to 255 characters, as both 1000 and 2 to
// the 40th show. The int64 minimum is 20 characters including its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, PadLeftTest,
    ::testing::Values(PadCase{"pads", 42, 5, "   42", 5}, PadCase{"longer_number_not_cut", 123456, 3, "123456", 6},
                      PadCase{"exact", 12345, 5, "12345", 5}, PadCase{"negative", -7, 4, "  -7", 4},
                      PadCase{"zero_width", 9, 0, "9", 1}, PadCase{"negative_width", 9, -3, "9", 1},
                      PadCase{"wide_counts_as_255", 1, 1000, nullptr, 255},
                      PadCase{"huge_width", 1, std::int64_t(1) << 40, nullptr, 255},
                      PadCase{"int64_min", std::numeric_limits<std::int64_t>::min(), 5, "-9223372036854775808", 20}),
    [](const auto& info) { return std::string(info.param.name); });

struct TabCase
{
    const char* name;
    const char* text;
    const char* expected;

    friend void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }
};

class ExpandTabsTest : public ::testing::TestWithParam<TabCase>
{
};

// Each tab fills to the next multiple of 8. Seven letters leave one blank, eight letters need a
// full eight, and in "a\tb\tc" the b lands at column 8 and the c at column 16.
TEST_P(ExpandTabsTest, StopsAtEveryEighthColumn)
{
    EXPECT_EQ(ExpandTabs(QString::fromLatin1(GetParam().text)), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpandTabsTest,
                         ::testing::Values(TabCase{"tab_alone", "\t", "        "},
                                           TabCase{"seven_letters", "abcdefg\t", "abcdefg "},
                                           TabCase{"eight_letters", "abcdefgh\t", "abcdefgh        "},
                                           TabCase{"two_tabs", "a\tb\tc", "a       b       c"},
                                           TabCase{"no_tab", "plain", "plain"}, TabCase{"empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fitting is measured with a real font: Arial (Liberation Sans here) at 12 points.
class FitTextTest : public ::testing::Test
{
protected:
    // The application must exist before a QFont or QFontMetrics is made.
    void SetUp() override
    {
        testutil::TestApplication<QGuiApplication>();
        font_ = QFont(QStringLiteral("Arial"), 12);
    }
    // Fresh metrics from font_ on each call, so every measurement in a test uses the font the text
    // is fitted against.
    QFontMetrics metrics() const { return QFontMetrics(font_); }

    QFont font_;
};

TEST_F(FitTextTest, TextThatFitsIsUnchanged)
{
    const QString text = QStringLiteral("Page 1 of 3");
    const int width = metrics().horizontalAdvance(text);
    // The width is exactly the text's own advance, so the fit must keep text that is equal to the
    // bound, not only text under it.
    EXPECT_EQ(FitTextWithEllipsis(metrics(), text, width), text);
    EXPECT_EQ(FitTextWithEllipsis(metrics(), QString(), 0), QString());
}

TEST_F(FitTextTest, LongTextIsCutToTheLongestFrontThatFits)
{
    const QString text = QStringLiteral("A header text that is far too long for its box");
    // Half the full width makes some cut certain.
    const int maxWidth = metrics().horizontalAdvance(text) / 2;
    const QString fitted = FitTextWithEllipsis(metrics(), text, maxWidth);
    ASSERT_TRUE(fitted.endsWith(Ellipsis));
    const QString front = fitted.chopped(1);
    EXPECT_TRUE(text.startsWith(front));
    // Together with the check below, this proves the front is the longest one that fits with the
    // ellipsis.
    EXPECT_LE(metrics().horizontalAdvance(fitted), maxWidth);
    // one more character would not fit
    EXPECT_GT(metrics().horizontalAdvance(text.left(front.size() + 1) + Ellipsis), maxWidth);
}

TEST_F(FitTextTest, NoRoomLeavesTheEllipsisAlone)
{
    // Both one pixel less than the ellipsis and a negative width give the bare ellipsis, even
    // though that is wider than the bound.
    const int ellipsisWidth = metrics().horizontalAdvance(Ellipsis);
    EXPECT_EQ(FitTextWithEllipsis(metrics(), QStringLiteral("Anything"), ellipsisWidth - 1), QString(Ellipsis));
    EXPECT_EQ(FitTextWithEllipsis(metrics(), QStringLiteral("Anything"), -5), QString(Ellipsis));
}

TEST_F(FitTextTest, SurrogatePairsAreDroppedWhole)
{
    // U+1F600 lies outside the Basic Multilingual Plane, so each smile takes two UTF-16 units. The
    // width allows "ab", one smile and one pixel, so the cut falls among surrogate pairs.
    const QString smile = QString::fromUtf8("\U0001F600");
    const QString text = QStringLiteral("ab") + smile + smile + smile;
    const QString fitted = FitTextWithEllipsis(metrics(), text, metrics().horizontalAdvance(QStringLiteral("ab") + smile) + 1);
    // A high surrogate not followed by its low half means the cut split a pair.
    for (qsizetype i = 0; i < fitted.size(); ++i) {
        if (fitted.at(i).isHighSurrogate()) {
            EXPECT_TRUE(i + 1 < fitted.size() && fitted.at(i + 1).isLowSurrogate()) << "half a pair at " << i;
        }
    }
}

TEST_F(FitTextTest, CanvasMeasuresWithItsOwnFontAndNoCanvasChangesNothing)
{
    const QString text = QStringLiteral("Footer text on a small canvas");
    // With no painter the text comes back unchanged, even at width 1.
    EXPECT_EQ(FitTextWithEllipsis(nullptr, text, 1), text);

    QImage page(200, 50, QImage::Format_RGB32);
    QPainter canvas(&page);
    canvas.setFont(font_);
    // One pixel under the text's width forces a cut. The painter overload must then give the same
    // text as the font-metrics overload with the painter's own metrics.
    const int maxWidth = canvas.fontMetrics().horizontalAdvance(text) - 1;
    EXPECT_EQ(FitTextWithEllipsis(&canvas, text, maxWidth), FitTextWithEllipsis(canvas.fontMetrics(), text, maxWidth));
    EXPECT_TRUE(FitTextWithEllipsis(&canvas, text, maxWidth).endsWith(Ellipsis));
}

} // namespace
