/*
 * Checks the four one-pixel shifts with wrap-around on random pictures. RotationCases pairs each
 * shift with its inverse and with the place where pixel (0, 0) lands, and that offset holds for
 * every pixel. The tests check the offset, that the inverse restores the picture and that IconSize
 * shifts make a full cycle. They also check that a pixel whose entry repeats an earlier entry's
 * colour comes back on that earlier entry with its transparency kept.
 */
#include "editing/PixelOperations.h"

#include "TestPictures.h"
#include "TestUtilities.h"

#include <random>

namespace {

using testpictures::RandomPicture;

template <class L>
class RotationsTest : public ::testing::Test
{
};
TYPED_TEST_SUITE(RotationsTest, testutil::AllLayouts, testutil::LayoutName);

// Fits the RotateLeft, RotateRight, RotateUp and RotateDown instances for layout L.
template <class L>
using Rotation = void (*)(Icon_Record<L>&);

template <class L>
struct RotationCase
{
    const char* name;
    Rotation<L> rotate;
    Rotation<L> inverse;
    // Every pixel moves by this same offset, taken modulo IconSize.
    PixelAt cornerGoesTo; // where the pixel at (0, 0) lands
};

template <class L>
std::vector<RotationCase<L>> RotationCases()
{
    constexpr int N = L::IconSize;
    // With N = 16, left puts (0, 0) at column 15, one column back with wrap-around.
    return {
        {"left", &RotateLeft<L>, &RotateRight<L>, {0, N - 1}},
        {"right", &RotateRight<L>, &RotateLeft<L>, {0, 1}},
        {"up", &RotateUp<L>, &RotateDown<L>, {N - 1, 0}},
        {"down", &RotateDown<L>, &RotateUp<L>, {1, 0}},
    };
}

TYPED_TEST(RotationsTest, EachRotationShiftsByOnePixelWithWrapAround)
{
    using L = TypeParam;
    constexpr int N = L::IconSize;
    std::mt19937 random(N * 5 + L::IconColors);
    const Icon_Record<L> picture = RandomPicture<L>(random);
    for (const RotationCase<L>& tc : RotationCases<L>()) {
        Icon_Record<L> icon = picture;
        tc.rotate(icon);
        const auto [dr, dc] = tc.cornerGoesTo;
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c)
                ASSERT_EQ(GetPixelState(icon, (r + dr) % N, (c + dc) % N), GetPixelState(picture, r, c))
                    << tc.name << " " << r << ", " << c;
    }
}

TYPED_TEST(RotationsTest, RotationsRestoreThePictureWhenNoColourRepeats)
{
    using L = TypeParam;
    std::mt19937 random(L::IconSize * 9 + L::IconColors);
    const Icon_Record<L> picture = RandomPicture<L>(random);
    for (const RotationCase<L>& tc : RotationCases<L>()) {
        Icon_Record<L> icon = picture;
        tc.rotate(icon);
        // A one-pixel shift of a random picture is expected to differ from it.
        EXPECT_NE(icon, picture) << tc.name;
        tc.inverse(icon);
        EXPECT_EQ(icon, picture) << tc.name << " then back";
        // A full cycle in each direction of movement; the mirrored ones add nothing.
        if (tc.rotate != &RotateLeft<L> && tc.rotate != &RotateUp<L>)
            continue;
        // After IconSize shifts of one pixel, each pixel is back in its place.
        for (int k = 0; k < L::IconSize; ++k)
            tc.rotate(icon);
        EXPECT_EQ(icon, picture) << tc.name << " IconSize times";
    }
}

TYPED_TEST(RotationsTest, ARepeatedColourLandsOnItsFirstEntryAndTransparencyComesBack)
{
    using L = TypeParam;
    const int first = L::IconColors == 2 ? 0 : 2, second = L::IconColors == 2 ? 1 : 9;
    std::mt19937 random(L::IconSize * 13 + L::IconColors);
    Icon_Record<L> picture = RandomPicture<L>(random);
    // Entry `second` now repeats `first`'s colour.
    SetPaletteColor(picture, second, GetPaletteColor(picture, first));
    PaintPixel(picture, 0, 0, PixelState{second, true});
    for (const RotationCase<L>& tc : RotationCases<L>()) {
        Icon_Record<L> icon = picture;
        tc.rotate(icon);
        for (int r = 0; r < L::IconSize; ++r)
            for (int c = 0; c < L::IconSize; ++c)
                ASSERT_NE(GetPixelIndex(icon, r, c), second) << tc.name;
        const auto [r0, c0] = tc.cornerGoesTo;
        // The corner pixel was {second, true}; it lands on `first` with its transparency.
        EXPECT_EQ(GetPixelState(icon, r0, c0), (PixelState{first, true})) << tc.name;
        tc.inverse(icon);
        for (int r = 0; r < L::IconSize; ++r)
            for (int c = 0; c < L::IconSize; ++c) {
                // Colours and transparency are compared instead of whole icons, because pixels
                // that used `second` now use `first`.
                ASSERT_EQ(GetTransparent(icon, r, c), GetTransparent(picture, r, c)) << tc.name;
                ASSERT_EQ(GetPixelColor(icon, r, c), GetPixelColor(picture, r, c)) << tc.name;
            }
    }
}

} // namespace
