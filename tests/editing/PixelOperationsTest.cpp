/*
 * Checks the single-pixel and whole-picture editing operations on every layout. DrawPixel must
 * report whether it changed anything, and every operation given a point or line outside the
 * picture must leave all bytes as they were. Fills seeded on a pixel that already holds the brush
 * must change nothing. Clearing must pick the first nearest palette entry, and
 * ReplaceIdenticalColors must count every pixel whose entry shows the colour. Most tests start
 * from RandomPicture, whose rasters and fill bytes are random.
 */
#include "editing/PixelOperations.h"

#include "TestPictures.h"
#include "TestUtilities.h"

#include <functional>
#include <random>

namespace {

using testpictures::RandomPicture;

template <class L>
class PixelOperationsTest : public ::testing::Test
{
};
TYPED_TEST_SUITE(PixelOperationsTest, testutil::AllLayouts, testutil::LayoutName);

// DrawPixel returns true only when the index or the transparency differs from the brush.
TYPED_TEST(PixelOperationsTest, DrawPixelWritesOnlyWhatDiffers)
{
    using L = TypeParam;
    Icon_Record<L> icon;
    NewIcon(icon);
    EXPECT_TRUE(DrawPixel(icon, 1, 2, 1, false));
    EXPECT_EQ(GetPixelState(icon, 1, 2), (PixelState{1, false}));
    EXPECT_FALSE(DrawPixel(icon, 1, 2, 1, false)) << "the pixel holds the brush already";
    EXPECT_TRUE(DrawPixel(icon, 1, 2, 1, true)) << "transparency alone is a change";
    EXPECT_EQ(GetPixelState(icon, 1, 2), (PixelState{1, true})) << "the transparency leaves the index alone";
    EXPECT_TRUE(DrawPixel(icon, 1, 2, 0, true));
    EXPECT_EQ(GetPixelState(icon, 1, 2), (PixelState{0, true}));
}

TYPED_TEST(PixelOperationsTest, SeedsAndLinesOutsideThePictureChangeNoByte)
{
    using L = TypeParam;
    constexpr int N = L::IconSize;
    // The seed comes from the layout, so each layout gets its own fixed picture and a failure
    // repeats.
    std::mt19937 random(N + L::IconColors);
    Icon_Record<L> icon = RandomPicture<L>(random);
    const Icon_Record<L> before = icon;
    // Includes points far outside and at the int extremes; each must be rejected before any byte
    // is written.
    const PixelAt outside[] = {{-1, 0}, {0, -1}, {N, 0}, {0, N}, {-1, -1}, {N, N}, {3, N + 7}, {-100000, 2}, {2, 2147483647}};
    // The last value is the int minimum, written this way so the literal itself does not overflow.
    const int outsideLines[] = {-1, N, N + 1, -2147483647 - 1};
    for (const auto& [r, c] : outside) {
        EXPECT_FALSE(DrawPixel(icon, r, c, 1, true)) << r << ", " << c;
        FloodFill(icon, r, c, 1, true);
        FloodRow(icon, r, c, 1, true);
        FloodColumn(icon, r, c, 1, true);
        FloodFill(icon, r, c, 0, false);
        FloodRow(icon, r, c, 0, false);
        FloodColumn(icon, r, c, 0, false);
        // Compares the whole record byte for byte, random fill bytes included.
        ASSERT_EQ(icon, before) << r << ", " << c;
    }
    for (const int line : outsideLines) {
        DrawRow(icon, line, 1, true);
        DrawColumn(icon, line, 1, true);
        ASSERT_EQ(icon, before) << line;
    }
}

TYPED_TEST(PixelOperationsTest, FillsSeededOnTheBrushChangeNothing)
{
    using L = TypeParam;
    std::mt19937 random(L::IconSize * 3 + L::IconColors);
    Icon_Record<L> icon = RandomPicture<L>(random);
    const Icon_Record<L> before = icon;
    // Samples every fifth row and third column instead of every pixel.
    for (int r = 0; r < L::IconSize; r += 5)
        for (int c = 0; c < L::IconSize; c += 3) {
            const PixelState s = GetPixelState(icon, r, c);
            // The brush is the seed pixel's own state, so each fill finds nothing to change.
            FloodFill(icon, r, c, s.Index, s.Transparent);
            FloodRow(icon, r, c, s.Index, s.Transparent);
            FloodColumn(icon, r, c, s.Index, s.Transparent);
            EXPECT_FALSE(DrawPixel(icon, r, c, s.Index, s.Transparent));
        }
    EXPECT_EQ(icon, before);
}

TYPED_TEST(PixelOperationsTest, ClearingStoresTheFirstNearestEntryAndTheGivenTransparency)
{
    using L = TypeParam;
    Icon_Record<L> icon;
    NewIcon(icon);
    const int last = L::IconColors - 1;
    // "Clear to Current Color" when a later entry repeats an earlier one's colour, with
    // the transparency switch on: the caller passes false, the picture is opaque.
    const TColor odd = MakeColor(13, 200, 77);
    // With two colours, last is 1 and the next call sets entry 0, so both entries hold the colour.
    SetPaletteColor(icon, last, odd);
    SetPaletteColor(icon, last - 1 > 0 ? last - 1 : 0, odd);
    // One transparent pixel makes the opaque clear prove it resets the mask.
    SetTransparent(icon, 0, 0, true);
    ClearIcon(icon, odd, false);
    // The expected entry is max(last - 1, 0), the lower of the two entries holding the colour.
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c)
            ASSERT_EQ(GetPixelState(icon, r, c), (PixelState{std::max(last - 1, 0), false}));

    // "Clear to Transparent" on an icon whose entry 0 is not black: the entry nearest to
    // black, every mask bit set.
    SetPaletteColor(icon, 0, StandardColor::White);
    // Entry 0 is white now, so an entry close to black must win instead.
    SetPaletteColor(icon, last, MakeColor(10, 0, 0));
    ClearIcon(icon, StandardColor::Black, true);
    // Taken from the icon, so the check holds whatever the default palette's other entries are.
    const int nearest = NearestPaletteIndex(icon, StandardColor::Black);
    EXPECT_NE(nearest, 0);
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c)
            ASSERT_EQ(GetPixelState(icon, r, c), (PixelState{nearest, true}));
}

TYPED_TEST(PixelOperationsTest, ReplaceReindexesEveryPixelShowingTheColourAndCountsThem)
{
    using L = TypeParam;
    // Two-colour layouts have only entries 0 and 1, so `other` falls on `second` there.
    const int first = L::IconColors == 2 ? 0 : 2, second = L::IconColors == 2 ? 1 : 9,
              other = L::IconColors == 2 ? 1 : 5;
    std::mt19937 random(L::IconSize * 11 + L::IconColors);
    Icon_Record<L> icon = RandomPicture<L>(random);
    const TColor shared = GetPaletteColor(icon, first);
    // Pixels of either `first` or `second` now show the same colour.
    SetPaletteColor(icon, second, shared);
    // These pixels guarantee each index occurs, with mixed transparency that the replacement must
    // keep.
    PaintPixel(icon, 0, 0, PixelState{first, true});
    PaintPixel(icon, 1, 1, PixelState{second, false});
    PaintPixel(icon, 2, 2, PixelState{other, true});
    Icon_Record<L> expected = icon;
    // A pixel counts when its entry holds the colour, also when it uses `other` already
    // (with two colours `other` is `second`).
    int showing = 0;
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c) {
            const int index = GetPixelIndex(icon, r, c);
            // A pixel on `other` counts only when `other`'s entry holds the colour, as when
            // `other` is `second`.
            if (index == first || index == second || (index == other && GetPaletteColor(icon, other) == shared)) {
                ++showing;
                SetPixelIndex(expected, r, c, other);
            }
        }
    EXPECT_EQ(ReplaceIdenticalColors(icon, shared, other), showing);
    EXPECT_EQ(icon, expected) << "transparency and every other pixel stay";
    // Bit 24 lies above the 24 colour bits, so the value matches no entry and nothing is replaced.
    EXPECT_EQ(ReplaceIdenticalColors(icon, shared | 0x01000000u, other), 0) << "colours compare exactly";
}

TEST(PixelOperations, ReplacingSilverOnANewSixteenColourIconCountsEveryPixel)
{
    using L = IconLayout<32, 16>;
    Icon_Record<L> icon;
    NewIcon(icon);
    ClearIcon(icon, StandardColor::Silver, false);
    // After the clear, entry 7 holds Silver in the new icon's palette.
    ASSERT_EQ(GetPixelIndex(icon, 5, 5), 7);
    const Icon_Record<L> before = icon;
    // Every pixel counts even though each already uses entry 7, so the icon stays as it was.
    EXPECT_EQ(ReplaceIdenticalColors(icon, StandardColor::Silver, 7), L::IconSize * L::IconSize);
    EXPECT_EQ(icon, before);
}

} // namespace
