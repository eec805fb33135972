// Runs on an offscreen platform with two monitors side by side (TwoScreens.json): 1024 x 768
// at (0, 0), the primary one, and 1280 x 1024 at (1024, 0).

#include "common/Placement.h"
#include "platform/Screens.h"

#include "TestApplication.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class ScreensTest : public ::testing::Test
{
protected:
    // Runs once before the suite. The platform variable is set first because Qt reads
    // QT_QPA_PLATFORM when the application object is created, and the config file named by
    // GLYPHWRIGHT_TWO_SCREENS supplies the two monitors.
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + GLYPHWRIGHT_TWO_SCREENS);
        testutil::TestApplication<QGuiApplication>();
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
    }

    // Shows a window on the right monitor and makes it the active one.
    static std::unique_ptr<QWindow> ActiveWindowOnTheRight()
    {
        // The window sits at x 1100, inside the right monitor, which starts at 1024. processEvents
        // lets the show and the activation take effect before the tests look at focusWindow.
        auto window = std::make_unique<QWindow>(QGuiApplication::screens().at(1));
        window->setGeometry(1100, 10, 100, 100);
        window->show();
        window->requestActivate();
        QGuiApplication::processEvents();
        return window;
    }
};

TEST_F(ScreensTest, MonitorsInRangeAnswerForThemselves)
{
    EXPECT_EQ(MonitorRect(0), QRect(0, 0, 1024, 768));
    EXPECT_EQ(MonitorLeft(1), 1024);
    EXPECT_EQ(MonitorTop(1), 0);
    EXPECT_EQ(MonitorWidth(1), 1280);
    EXPECT_EQ(MonitorHeight(1), 1024);
}

TEST_F(ScreensTest, WithoutAnActiveWindowOtherNumbersGiveTheWholeScreen)
{
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
    // With no focus window, numbers outside 0 and 1 fall back to the primary monitor.
    for (const int n : {-1, 2, 1000})
        EXPECT_EQ(MonitorRect(n), QRect(0, 0, 1024, 768)) << "monitor " << n;
}

TEST_F(ScreensTest, OtherNumbersFollowTheActiveWindow)
{
    const auto window = ActiveWindowOnTheRight();
    ASSERT_EQ(QGuiApplication::focusWindow(), window.get());
    EXPECT_EQ(MonitorRect(-1), QRect(1024, 0, 1280, 1024));
    EXPECT_EQ(MonitorRect(0), QRect(0, 0, 1024, 768));
    // Centring 280 in the right monitor's 1280 gives 1024 + (1280 - 280) / 2 = 1524. Placing 24 at
    // the end of its 1024 height gives 1000. A width of 2000, wider than the monitor, lands on its
    // left edge, 1024, rather than going negative.
    EXPECT_EQ(PlaceLeft(280, PlaceCentred, -1), 1024 + 500);
    EXPECT_EQ(PlaceTop(24, PlaceAtEnd, -1), 1000);
    EXPECT_EQ(PlaceLeft(2000, PlaceAtEnd, -1), 1024);
}

} // namespace
