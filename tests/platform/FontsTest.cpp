/*
 * Tests the font helpers. MakeFont builds a font together with its colour, and ApplyFontRecord
 * overwrites every field of one. InstalledFace picks the face name a QFont is made from, and it
 * must never change the face Qt finally draws with.
 */
#include "platform/Fonts.h"

#include "TestApplication.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

class FontsTest : public ::testing::Test
{
protected:
    // Font calls need a GUI application, so one is asked for before each test.
    void SetUp() override { testutil::TestApplication<QGuiApplication>(); }
};

TEST_F(FontsTest, MakeFontSetsNameSizeStyleAndColour)
{
    const TColoredFont font = MakeFont(QStringLiteral("Courier New"), FontStyle::Bold, 12, StandardColor::Red);
    EXPECT_EQ(font.Font.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(font.Font.pointSize(), 12);
    EXPECT_TRUE(font.Font.bold());
    EXPECT_FALSE(font.Font.italic());
    EXPECT_EQ(font.Color, StandardColor::Red);
}

TEST_F(FontsTest, ApplyFontRecordReplacesEveryField)
{
    TColoredFont font = MakeFont(QStringLiteral("Courier New"), FontStyle::Bold, 12, StandardColor::Black);
    // The record's style has no Bold, so bold turning false shows that the style is replaced
    // rather than added to the earlier one.
    ApplyFontRecord(&font, TFontRecord{QStringLiteral("Arial"), 9, MakeColor(1, 2, 3),
                                       FontStyle::Italic | FontStyle::Underline | FontStyle::StrikeOut});
    EXPECT_EQ(font.Font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.Font.pointSize(), 9);
    EXPECT_EQ(font.Color, MakeColor(1, 2, 3));
    EXPECT_FALSE(font.Font.bold());
    EXPECT_TRUE(font.Font.italic());
    EXPECT_TRUE(font.Font.underline());
    EXPECT_TRUE(font.Font.strikeOut());
}

TEST_F(FontsTest, NoFontAndNoSizeAreHarmless)
{
    // A null font pointer must be ignored, and a size of 0 must still yield a usable, positive
    // point size.
    ApplyFontRecord(nullptr, TFontRecord{QStringLiteral("Arial"), 9, StandardColor::Black, {}});
    const TColoredFont font = MakeFont(QStringLiteral("Arial"), {}, 0, StandardColor::Black);
    EXPECT_GT(font.Font.pointSizeF(), 0);
}

// The face asked for draws with the face Qt's own fallback would have chosen for it: the
// shortcut changes the time a window takes to build, never the look of its text.
TEST_F(FontsTest, InstalledFaceDrawsWithTheFaceQtWouldChoose)
{
    for (const char* face : {"MS Sans Serif", "Courier New", "Arial", "Times New Roman", "DejaVu Sans", "No Such Face"}) {
        SCOPED_TRACE(face);
        const QString named = QString::fromLatin1(face);
        for (const bool bold : {false, true}) {
            // QFontInfo reports the face that was actually matched. Comparing it for the
            // shortcut's name and for the plain name, in both weights, checks that the two resolve
            // alike; the unknown face covers the fallback.
            QFont asked(InstalledFace(named));
            QFont plain(named);
            asked.setBold(bold);
            plain.setBold(bold);
            EXPECT_EQ(QFontInfo(asked).family(), QFontInfo(plain).family());
        }
    }
}

TEST_F(FontsTest, InstalledFaceKeepsAnInstalledOrUnknownFace)
{
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty()) << "no font is installed";
    EXPECT_EQ(InstalledFace(installed), installed);
    EXPECT_EQ(InstalledFace(QStringLiteral("No Such Face")), QStringLiteral("No Such Face"));
}

} // namespace
