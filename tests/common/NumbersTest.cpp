/*
 * Checks the small number helpers against fixed expectations: ClampTo through a parameterised
 * table, then the min and max helpers, byte clamping, swapping, and the three typed choosers in
 * plain tests. The ClampTo table includes reversed ranges, where lo is above hi, so the order of
 * its two comparisons is pinned down as well as its result.
 */
#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One row of the ClampTo table. PrintTo shows only the name, so a failing case is reported by its
// label rather than by its five fields.
struct ClampCase
{
    const char* name;
    int lo, hi, x, expected;

    friend void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }
};

class ClampToTest : public ::testing::TestWithParam<ClampCase>
{
};

// The expected values are those of a clamp that checks x below lo before x above hi. With lo 10,
// hi 5 and x 12, 12 is not below 10 but is above 5, so 5 comes back.
TEST_P(ClampToTest, FollowsTheOrderOfItsTests)
{
    const ClampCase& c = GetParam();
    EXPECT_EQ(ClampTo(c.lo, c.hi, c.x), c.expected);
}

// The last argument makes each case's name its test suffix, so the names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ClampToTest,
                         ::testing::Values(ClampCase{"below", 1, 9, 0, 1}, ClampCase{"above", 1, 9, 12, 9},
                                           ClampCase{"inside", 1, 9, 5, 5}, ClampCase{"at_lo", 1, 9, 1, 1},
                                           ClampCase{"at_hi", 1, 9, 9, 9},
                                           // lo above hi: lo below lo, hi otherwise
                                           ClampCase{"reversed_between", 10, 5, 7, 10},
                                           ClampCase{"reversed_above", 10, 5, 12, 5},
                                           ClampCase{"reversed_below", 10, 5, 2, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumbersTest, MinAndMax)
{
    EXPECT_EQ(MinOf(3, 7), 3);
    EXPECT_EQ(MinOf(7, 3), 3);
    EXPECT_EQ(MaxOf(3, 7), 7);
    EXPECT_EQ(MaxOf(7, 3), 7);
    EXPECT_EQ(MaxOf(-2, -2), -2);
    EXPECT_EQ(MaxOfReal(1.5, 2.5), 2.5);
    EXPECT_EQ(MaxOfReal(2.5, 1.0), 2.5);
    // The page painter divides by MaxOfReal(x, 1.0): a NaN must not come back as the larger.
    EXPECT_EQ(MaxOfReal(1.0, std::numeric_limits<double>::quiet_NaN()), 1.0);
}

TEST(NumbersTest, ClampByteKeepsTheByteRange)
{
    EXPECT_EQ(ClampByte(-1), 0);
    // The extremes of int check that values far outside the range still land on the nearest end, 0
    // or 255.
    EXPECT_EQ(ClampByte(std::numeric_limits<int>::min()), 0);
    EXPECT_EQ(ClampByte(0), 0);
    EXPECT_EQ(ClampByte(128), 128);
    EXPECT_EQ(ClampByte(255), 255);
    EXPECT_EQ(ClampByte(256), 255);
    EXPECT_EQ(ClampByte(std::numeric_limits<int>::max()), 255);
}

TEST(NumbersTest, SwapAndChoose)
{
    int a = 1, b = 2;
    SwapInts(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    // Each chooser is expected to return its second argument when the flag is true and its third
    // otherwise.
    EXPECT_EQ(ChooseText(true, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
    EXPECT_EQ(ChooseText(false, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(ChooseInt(true, 1, 2), 1);
    EXPECT_EQ(ChooseInt(false, 1, 2), 2);
    EXPECT_EQ(ChooseColor(true, StandardColor::Red, StandardColor::Black), StandardColor::Red);
    EXPECT_EQ(ChooseColor(false, StandardColor::Red, StandardColor::Black), StandardColor::Black);
}

} // namespace
