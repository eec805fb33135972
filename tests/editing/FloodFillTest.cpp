/*
 * Checks FloodFill, which repaints the 4-connected region of pixels that share the seed's state,
 * index and transparency together, with a brush state. Each typed test runs once for every layout
 * in testutil::AllLayouts. The main check compares FloodFill with ReferenceFill, a breadth-first
 * search, on random pictures, comparing whole records so that bytes outside the pixels must
 * survive. Hand-made pictures then fix rings, corners and walls, and further tests cover
 * transparency, a full picture, a long spiral, and indices beyond the palette.
 */
#include "editing/PixelOperations.h"

#include "TestPictures.h"
#include "TestUtilities.h"

#include <deque>
#include <random>

namespace {

using testpictures::Paint;
using testpictures::Read;
using Rows = std::vector<std::string>;

// An empty fixture, used only to carry the layout type into each typed test.
template <class L>
class FloodFillTest : public ::testing::Test
{
};
TYPED_TEST_SUITE(FloodFillTest, testutil::AllLayouts, testutil::LayoutName);

// The slow, obvious fill: a breadth-first search over 4-neighbours on a copy of the
// states, then every reached pixel painted.
template <class L>
Icon_Record<L> ReferenceFill(Icon_Record<L> icon, int row, int column, PixelState brush)
{
    constexpr int N = L::IconSize;
    // A seed outside the picture returns the icon unchanged. The random seeds below reach -1 and
    // IconSize, so FloodFill is held to the same rule.
    if (!InPicture<L>(row, column))
        return icon;
    const PixelState target = GetPixelState(icon, row, column);
    // Filling with the seed's own state has nothing to change, so the copy comes back as it is.
    if (target == brush)
        return icon;
    // A pixel is marked when it is queued, not when it is taken off, so no pixel enters the queue
    // twice. The index is row * N + column.
    std::vector<bool> reached(N * N, false);
    std::deque<PixelAt> queue{{row, column}};
    reached[row * N + column] = true;
    while (!queue.empty()) {
        const auto [r, c] = queue.front();
        queue.pop_front();
        const PixelAt neighbours[] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
        for (const auto& [nr, nc] : neighbours)
            if (InPicture<L>(nr, nc) && !reached[nr * N + nc] && GetPixelState(icon, nr, nc) == target) {
                reached[nr * N + nc] = true;
                queue.push_back({nr, nc});
            }
    }
    // Painting waits until the search is done, so every comparison above reads the unchanged
    // picture.
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (reached[r * N + c])
                PaintPixel(icon, r, c, brush);
    return icon;
}

TYPED_TEST(FloodFillTest, FillsTheSameRegionAsABreadthFirstSearchOnRandomPictures)
{
    using L = TypeParam;
    // The seed depends on the layout, so each layout gets its own repeatable sequence of pictures.
    std::mt19937 random(L::IconSize * 7 + L::IconColors);
    // Few states make large, ragged regions; a transparent state of an index in use shows
    // that transparency is part of what matches.
    const std::vector<PixelState> states = {{0, false}, {1, false}, {1, true}};
    // Coordinates run from -1 to IconSize, one step outside the picture on each side.
    std::uniform_int_distribution<int> coordinate(-1, L::IconSize);
    std::uniform_int_distribution<int> index(0, L::IconColors - 1);
    for (int round = 0; round < 60; ++round) {
        Icon_Record<L> icon;
        NewIcon(icon);
        testpictures::Scatter(icon, random, states);
        // Odd fill bytes at the ends of the rows must survive.
        icon.Bytes[L::IconFileSize - 1] ^= 0x5A;
        const int r = coordinate(random), c = coordinate(random);
        // Brushes are often the seed's own index with the other transparency.
        const PixelState brush =
            round % 3 == 0 ? PixelState{GetPixelIndex(icon, r, c) < 0 ? 0 : GetPixelIndex(icon, r, c), !GetTransparent(icon, r, c)}
                           : PixelState{index(random), bool(random() & 1)};
        // ReferenceFill works on its own copy taken before FloodFill changes icon in place.
        // Comparing whole records then catches any write outside the region, including to the
        // flipped last byte.
        const Icon_Record<L> expected = ReferenceFill(icon, r, c, brush);
        FloodFill(icon, r, c, brush.Index, brush.Transparent);
        ASSERT_EQ(icon, expected) << "round " << round << " seed (" << r << ", " << c << ")";
    }
}

TYPED_TEST(FloodFillTest, RingsAndCornersBoundTheRegion)
{
    using L = TypeParam;
    // Each picture is painted into the icon's top-left block, and only that block is read back.
    struct Case
    {
        const char* name;
        Rows picture;
        int row, column;
        PixelState brush;
        Rows expected;
    };
    // Around each picture the new icon's background, index 0 opaque ('0'); 'G' and 'H'
    // are indices 0 and 1 transparent.
    const Case cases[] = {
        {"inside a ring fills the inside only",
         {"111111", "100001", "100001", "111111"}, 1, 2, {1, true},
         {"111111", "1HHHH1", "1HHHH1", "111111"}},
        {"the ring itself, its inside untouched",
         {"0000000", "0111110", "0100010", "0111110"}, 1, 1, {0, true},
         {"0000000", "0GGGGG0", "0G000G0", "0GGGGG0"}},
        {"regions that touch only at a corner are separate",
         {"1100", "1100", "0011", "0011"}, 0, 0, {1, true},
         {"HH00", "HH00", "0011", "0011"}},
        {"diagonal neighbours are not connected",
         {"1000", "0100", "0010", "0001"}, 2, 2, {1, true},
         {"1000", "0100", "00H0", "0001"}},
        {"a transparent pixel of the same index is not part of the region",
         {"1111", "1H11", "1111", "1111"}, 0, 0, {0, true},
         {"GGGG", "GHGG", "GGGG", "GGGG"}},
        {"the region reaches round a wall",
         {"1011", "1011", "1111"}, 0, 0, {1, true},
         {"H0HH", "H0HH", "HHHH"}},
    };
    for (const Case& tc : cases) {
        Icon_Record<L> icon;
        NewIcon(icon);
        Paint(icon, tc.picture);
        // The expected block is painted over a copy of the same icon, so everything outside the
        // block must still equal the new icon's background.
        Icon_Record<L> expected = icon;
        Paint(expected, tc.expected);
        FloodFill(icon, tc.row, tc.column, tc.brush.Index, tc.brush.Transparent);
        EXPECT_EQ(Read(icon, int(tc.picture.size()), int(tc.picture[0].size())), tc.expected) << tc.name;
        EXPECT_EQ(icon, expected) << tc.name << ": nothing beyond the region changes";
    }
}

TYPED_TEST(FloodFillTest, TransparencyIsPartOfTheState)
{
    using L = TypeParam;
    // All one index opaque but one pixel of the same index transparent.
    const int target = L::IconColors == 2 ? 1 : 3, other = L::IconColors == 2 ? 0 : 5;
    Icon_Record<L> icon;
    NewIcon(icon);
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c)
            PaintPixel(icon, r, c, PixelState{target, false});
    // A fill from the bottom-left corner must go round this pixel and leave it alone, since it
    // differs from its neighbours only in transparency.
    const int tr = L::IconSize / 2, tc = L::IconSize / 3;
    SetTransparent(icon, tr, tc, true);
    FloodFill(icon, L::IconSize - 1, 0, other, false);
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c)
            ASSERT_EQ(GetPixelState(icon, r, c), (r == tr && c == tc ? PixelState{target, true} : PixelState{other, false}))
                << r << ", " << c;
}

TYPED_TEST(FloodFillTest, TheWholePictureAndALongSpiralAreFilledWithoutADeepCallStack)
{
    using L = TypeParam;
    Icon_Record<L> icon;
    NewIcon(icon);
    // A new icon is one state throughout, so a fill from the middle must reach every pixel.
    FloodFill(icon, L::IconSize / 2, L::IconSize / 2, 1, true);
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c)
            ASSERT_EQ(GetPixelState(icon, r, c), (PixelState{1, true}));

    const PixelState path{1, false}, wall{0, false}, brush{0, true};
    // PaintSpiral returns the path's length. The bound requires a long, narrow region: for a
    // 16-pixel icon, more than 112 pixels.
    const int length = testpictures::PaintSpiral(icon, path, wall);
    EXPECT_GT(length, L::IconSize * L::IconSize / 2 - L::IconSize);
    // The reference is taken before FloodFill changes icon.
    const Icon_Record<L> expected = ReferenceFill(icon, 0, 0, brush);
    FloodFill(icon, 0, 0, brush.Index, brush.Transparent);
    EXPECT_EQ(icon, expected);
    // No pixel was in the brush state {0, true} before the fill, so each one counted was painted
    // by it.
    int filled = 0;
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c)
            filled += GetPixelState(icon, r, c) == brush;
    EXPECT_EQ(filled, length) << "every pixel of the path, and only those";
}

TYPED_TEST(FloodFillTest, IndicesBeyondThePaletteAreTakenAsTheImageStoresThem)
{
    using L = TypeParam;
    // The image keeps only the low bits of an index: a fill with index IconColors + 1 on
    // a picture of index 1 has nothing to do, and must end.
    Icon_Record<L> icon;
    NewIcon(icon);
    // Every pixel now has palette colour 1, opaque.
    ClearIcon(icon, GetPaletteColor(icon, 1), false);
    const Icon_Record<L> before = icon;
    FloodFill(icon, 0, 0, L::IconColors + 1, false);
    // A span fill from index 1 to IconColors + 1 must also leave the icon as it was, and DrawPixel
    // with that index is expected to return false.
    FloodFillSpan(icon, 0, 0, PixelState{1, false}, PixelState{L::IconColors + 1, false});
    EXPECT_EQ(icon, before);
    EXPECT_FALSE(DrawPixel(icon, 0, 0, L::IconColors + 1, false));
}

} // namespace
