/*
 * Checks how a box of a given size is placed along a span: first PlaceInSpan on a fixed 1280-wide
 * table, then PlaceLeft and PlaceTop against the offscreen platform's primary screen. In the
 * table, PlaceAtStart puts the box at the span's start, PlaceAtEnd puts it flush with the end, and
 * any other mode value centres it. A box larger than the span goes to the span's start.
 */
#include "common/Placement.h"

#include "platform/Screens.h"

#include "TestApplication.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// The fields follow PlaceInSpan's argument order, then the expected position.
struct PlaceCase
{
    const char* name;
    int start, extent, size, mode, expected;

    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class PlaceInSpanTest : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(PlaceInSpanTest, PlacesOnAMonitor1280Wide)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(PlaceInSpan(c.start, c.extent, c.size, c.mode), c.expected);
}

// Centring gives start + (extent - size) / 2, so 0 + (1280 - 280) / 2 = 500. With size 279 the
// room is 1001, which truncates to 500. The second monitor gives 1280 + (1024 - 24) / 2 = 1780.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceInSpanTest,
    ::testing::Values(PlaceCase{"centred", 0, 1280, 280, PlaceCentred, 500},
                      PlaceCase{"flush_right", 0, 1280, 280, PlaceAtEnd, 1000},
                      PlaceCase{"left_edge", 0, 1280, 280, PlaceAtStart, 0},
                      PlaceCase{"too_wide_centred", 0, 1280, 2000, PlaceCentred, 0},
                      PlaceCase{"too_wide_flush_right", 0, 1280, 2000, PlaceAtEnd, 0},
                      PlaceCase{"other_modes_centre", 0, 1280, 280, 7, 500},
                      PlaceCase{"negative_mode_centres", 0, 1280, 280, -1, 500},
                      PlaceCase{"odd_room_truncates", 0, 1280, 279, PlaceCentred, 500},
                      PlaceCase{"second_monitor", 1280, 1024, 24, PlaceCentred, 1780},
                      PlaceCase{"monitor_left_of_primary", -1024, 1024, 2000, PlaceAtEnd, -1024}),
    [](const auto& info) { return std::string(info.param.name); });

// The offscreen platform has one screen at (0, 0); its size is the platform's.
TEST(PlacementTest, PlacesOnTheOffscreenMonitor)
{
    // Screens are only known through a GUI application, so one is set up before primaryScreen is
    // asked for.
    testutil::TestApplication<QGuiApplication>();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The expectations below subtract 200 from the width, so a narrower screen stops the test
    // here.
    ASSERT_GT(screen.width(), 200);
    EXPECT_EQ(PlaceLeft(200, PlaceCentred, 0), (screen.width() - 200) / 2);
    EXPECT_EQ(PlaceTop(100, PlaceAtEnd, 0), screen.height() - 100);
    // no active window: the whole screen
    EXPECT_EQ(PlaceLeft(200, PlaceAtEnd, -1), screen.width() - 200);
    // The height is one more than the screen's, so the box goes to the top, 0, whatever the third
    // argument says.
    EXPECT_EQ(PlaceTop(screen.height() + 1, PlaceCentred, 99), 0);
}

} // namespace
