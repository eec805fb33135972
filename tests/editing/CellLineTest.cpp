/*
 * Checks ForEachCellOnLine, which calls back with each (row, column) cell on the line between two
 * cells, both ends included. A hand-made table fixes the order of cells and how ties are broken.
 * An exhaustive sweep compares every line of up to 12 steps with rounded arithmetic, and a last
 * test runs a line near the ends of int. LineCells gathers the callbacks into a vector so whole
 * lines compare with ==.
 */
#include "editing/CellLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Cells = std::vector<PixelAt>;

// Cells are kept in callback order, so the comparisons check the order as well as the set of
// cells.
Cells LineCells(PixelAt from, PixelAt to)
{
    Cells cells;
    ForEachCellOnLine(from, to, [&cells](int row, int column) { cells.emplace_back(row, column); });
    return cells;
}

struct LineCase
{
    const char* name;
    PixelAt from;
    PixelAt to;
    Cells expected;

    friend void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }
};

// In the tie case from (0, 0) to (1, 2), the middle step's exact row is 0.5 and the table expects
// 1, away from the start. Run from the other end, the same half gives row 0, again away from that
// start.
const LineCase LineCases[] = {
    {"one cell", {3, 4}, {3, 4}, {{3, 4}}},
    {"along a row to the right", {2, 1}, {2, 5}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
    {"along a row to the left", {2, 5}, {2, 2}, {{2, 5}, {2, 4}, {2, 3}, {2, 2}}},
    {"down a column", {0, 7}, {3, 7}, {{0, 7}, {1, 7}, {2, 7}, {3, 7}}},
    {"up a column", {3, 7}, {1, 7}, {{3, 7}, {2, 7}, {1, 7}}},
    {"the diagonal down and right", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    {"the diagonal up and left", {3, 3}, {1, 1}, {{3, 3}, {2, 2}, {1, 1}}},
    {"the diagonal down and left", {0, 4}, {2, 2}, {{0, 4}, {1, 3}, {2, 2}}},
    {"a shallow slope", {0, 0}, {2, 6}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}},
    {"a steep slope", {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
    {"a tie goes to the cell further from the start", {0, 0}, {1, 2}, {{0, 0}, {1, 1}, {1, 2}}},
    {"the same tie from the other end", {1, 2}, {0, 0}, {{1, 2}, {0, 1}, {0, 0}}},
    {"from outside the picture across it", {-2, -1}, {2, 1}, {{-2, -1}, {-1, 0}, {0, 0}, {1, 1}, {2, 1}}},
};

class CellLineCases : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(CellLineCases, VisitsTheCellsInOrder)
{
    EXPECT_EQ(LineCells(GetParam().from, GetParam().to), GetParam().expected);
}

// Test names allow only letters, digits and underscores, so the spaces in the case names become
// underscores.
INSTANTIATE_TEST_SUITE_P(CellLine, CellLineCases, ::testing::ValuesIn(LineCases),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Every line between cells up to 12 apart against the line as arithmetic gives it: along the
// longer axis one cell per step, across it the nearest cell to the exact line, halves taken
// away from the start. Consecutive cells always touch.
TEST(CellLine, AgreesWithTheNearestCellsOfTheExactLine)
{
    // A negative start column puts part of every line outside the picture.
    const PixelAt from{5, -3};
    for (int dRow = -12; dRow <= 12; ++dRow)
        for (int dColumn = -12; dColumn <= 12; ++dColumn) {
            const PixelAt to{from.first + dRow, from.second + dColumn};
            // The longer axis sets the step count, so t moves exactly one cell per step along it.
            const int steps = std::max(std::abs(dRow), std::abs(dColumn));
            Cells expected;
            for (int t = 0; t <= steps; ++t) {
                const auto nearest = [&](int span) {
                    // A zero-length line is just its start cell, and this return also avoids
                    // dividing by zero.
                    if (steps == 0)
                        return 0;
                    // This is t times |span| over steps plus one half, rounded down, in integers.
                    // Applying the sign afterwards makes halves round away from the start in every
                    // direction. For example, steps 2, span 1 and t 1 give (2 + 2) / 4 = 1.
                    const int magnitude = (2 * t * std::abs(span) + steps) / (2 * steps);
                    return span < 0 ? -magnitude : magnitude;
                };
                expected.emplace_back(from.first + nearest(dRow), from.second + nearest(dColumn));
            }
            const Cells cells = LineCells(from, to);
            ASSERT_EQ(cells, expected) << "to (" << to.first << ", " << to.second << ")";
            // Neighbouring cells differ by at most one in both row and column, so the line has no
            // gaps.
            for (std::size_t i = 1; i < cells.size(); ++i) {
                ASSERT_LE(std::abs(cells[i].first - cells[i - 1].first), 1);
                ASSERT_LE(std::abs(cells[i].second - cells[i - 1].second), 1);
            }
        }
}

TEST(CellLine, CellsNearTheEndsOfIntDoNotOverflow)
{
    // Only the ends and the count are looked at: a line across all of int is long.
    long long count = 0;
    PixelAt last{0, 0};
    // The column span of 1000 is longer than the row span of 3, so the line has 1001 cells and
    // must end exactly on the end cell.
    ForEachCellOnLine(PixelAt{INT_MAX, INT_MIN}, PixelAt{INT_MAX - 3, INT_MIN + 1000}, [&](int row, int column) {
        ++count;
        last = {row, column};
    });
    EXPECT_EQ(count, 1001);
    EXPECT_EQ(last, (PixelAt{INT_MAX - 3, INT_MIN + 1000}));
}

} // namespace
