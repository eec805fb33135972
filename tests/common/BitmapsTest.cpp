/*
 * Checks ClipRectToBitmap, which puts a rectangle's corners in order, clips them in place to a
 * bitmap's pixels and returns true when nothing of the rectangle is left. A table of cases runs
 * against a 100 by 80 bitmap, whose last column is 99 and last row 79, and one plain test covers a
 * null and an empty bitmap.
 */
#include "common/Bitmaps.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct ClipCase
{
    const char* name;
    int x1, y1, x2, y2;
    // The expected return is true when nothing is left; the corners are still compared then,
    // because a call can change some of them before it stops.
    bool nothing;
    int ex1, ey1, ex2, ey2; // the rectangle afterwards

    friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};

class ClipRectTest : public ::testing::TestWithParam<ClipCase>
{
};

TEST_P(ClipRectTest, OrdersAndClipsToA100By80Bitmap)
{
    const ClipCase& c = GetParam();
    const QImage bitmap(100, 80, QImage::Format_BGR888);
    int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    EXPECT_EQ(ClipRectToBitmap(&bitmap, x1, y1, x2, y2), c.nothing);
    EXPECT_EQ(x1, c.ex1);
    EXPECT_EQ(y1, c.ey1);
    EXPECT_EQ(x2, c.ex2);
    EXPECT_EQ(y2, c.ey2);
}

// Rows come first: in "rows_swapped_and_clipped" 10 and -5 are swapped and -5 is raised to 0. In
// "wholly_below" 95 drops to 79, which leaves 90 past it, so the columns 30 and 10 stay unsorted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipRectTest,
    ::testing::Values(ClipCase{"inside", 10, 20, 30, 40, false, 10, 20, 30, 40},
                      ClipCase{"rows_swapped_and_clipped", 5, 10, 6, -5, false, 5, 0, 6, 10},
                      ClipCase{"columns_swapped", 30, 1, 10, 2, false, 10, 1, 30, 2},
                      ClipCase{"larger_than_bitmap", -10, -10, 500, 500, false, 0, 0, 99, 79},
                      ClipCase{"single_pixel_corner", 99, 79, 99, 79, false, 99, 79, 99, 79},
                      ClipCase{"wholly_right", 150, 10, 200, 20, true, 150, 10, 99, 20},
                      ClipCase{"wholly_left", -20, 10, -1, 20, true, 0, 10, -1, 20},
                      // rows that leave nothing stop before the columns are touched
                      ClipCase{"wholly_below", 30, 90, 10, 95, true, 30, 90, 10, 79},
                      ClipCase{"wholly_above", 30, -9, 10, -2, true, 30, 0, 10, -2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipRectTest, NoBitmapMeansNothingToDo)
{
    int x1 = 1, y1 = 2, x2 = 3, y2 = 4;
    EXPECT_TRUE(ClipRectToBitmap(nullptr, x1, y1, x2, y2));
    // The corners keep their values when there is no bitmap.
    EXPECT_EQ(y1, 2);
    const QImage empty;
    EXPECT_TRUE(ClipRectToBitmap(&empty, x1, y1, x2, y2));
}

} // namespace
