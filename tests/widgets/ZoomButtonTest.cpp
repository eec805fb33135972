/*
 * Checks both zoomable button types through one typed GoogleTest suite, so each test body runs
 * once for each type. Each test builds its own default button, changes zoom, base font size or
 * glyph resource, then reads back font, glyph, icon size or click behaviour. Glyph and icon checks
 * read their results only after a resource is set.
 */
#include "widgets/MoxZoomBitBtn.h"
#include "widgets/MoxZoomSpeedButton.h"

#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

template <class Button>
class ZoomButton : public ::testing::Test
{
};

using ZoomButtons = ::testing::Types<TMoxZoomBitBtn, TMoxZoomSpeedButton>;
// Gives each typed instance a readable name suffix; the index argument is ignored.
struct ButtonName
{
    template <class Button>
    static std::string GetName(int)
    {
        return std::is_same_v<Button, TMoxZoomBitBtn> ? "BitBtn" : "SpeedButton";
    }
};
TYPED_TEST_SUITE(ZoomButton, ZoomButtons, ButtonName);

TYPED_TEST(ZoomButton, StartsAtZoom100WithNoGlyphAndTheFontItWasMadeWith)
{
    TypeParam button;
    EXPECT_EQ(button.Zoom(), 100);
    EXPECT_EQ(button.Resource(), BMP_None);
    EXPECT_EQ(button.BaseFontSize(), QApplication::font().pointSize());
    EXPECT_EQ(button.Glyph().size(), QSize(2, 2));
}

TYPED_TEST(ZoomButton, AtZoom150TheGlyphAndFontGrow)
{
    TypeParam button;
    button.SetBaseFontSize(10);
    button.SetResource(BMP_Check);
    // The glyph holds two 18 x 18 frames side by side, and the icon size matches one frame.
    EXPECT_EQ(button.Glyph().size(), QSize(36, 18));
    EXPECT_EQ(button.iconSize(), QSize(18, 18));
    button.SetZoom(150);
    EXPECT_EQ(button.font().pointSize(), 15);
    // At 150 percent, 36 x 18 scales to 54 x 27.
    EXPECT_EQ(button.Glyph().size(), QSize(54, 27));
    EXPECT_EQ(button.iconSize(), QSize(27, 27)) << "two frames of 27 x 27";
}

TYPED_TEST(ZoomButton, PropertiesKeepTheirFloors)
{
    TypeParam button;
    // A zoom of 50 is raised to 100.
    button.SetZoom(50);
    EXPECT_EQ(button.Zoom(), 100);
    button.SetBaseFontSize(3);
    EXPECT_EQ(button.BaseFontSize(), 5);
    EXPECT_EQ(button.font().pointSize(), 5);
    button.SetZoom(125);
    // 5 * 125 = 625, and integer division by 100 gives 6.
    EXPECT_EQ(button.font().pointSize(), 6) << "5 * 125 div 100";
}

TYPED_TEST(ZoomButton, ShowsTheNormalFrameEnabledAndTheOtherDisabledWithTransparentBackground)
{
    TypeParam button;
    button.SetResource(BMP_Cancel);
    const QImage normal = button.icon().pixmap(QSize(18, 18), QIcon::Normal).toImage();
    const QImage disabled = button.icon().pixmap(QSize(18, 18), QIcon::Disabled).toImage();
    ASSERT_EQ(normal.size(), QSize(18, 18));
    EXPECT_EQ(normal.pixelColor(8, 8), QColor(255, 0, 0));
    EXPECT_EQ(disabled.pixelColor(8, 8), QColor(128, 128, 128));
    // Corner pixels of both frames are expected to be fully transparent.
    EXPECT_EQ(normal.pixelColor(0, 17).alpha(), 0);
    EXPECT_EQ(disabled.pixelColor(0, 0).alpha(), 0);
}

TYPED_TEST(ZoomButton, AClickIsTheButtonsOwn)
{
    TypeParam button;
    button.setText(QStringLiteral("OK"));
    // mouseClick presses at the widget's centre, so the button needs a nonempty size.
    button.resize(89, 25);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}
