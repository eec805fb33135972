/*
 * Checks IconToBitmap for every layout in testutil::AllLayouts. The result must be IconSize square
 * in Format_BGR888. Each pixel follows an AND/XOR rule: an opaque pixel shows its palette colour,
 * and a transparent one combines its colour with the given background.
 */
#include "icon/IconBitmap.h"

#include "TestUtilities.h"

namespace {

using testutil::ColorAt;

template <class L>
class IconBitmapTest : public ::testing::Test
{
};
TYPED_TEST_SUITE(IconBitmapTest, testutil::AllLayouts, testutil::LayoutName);

TYPED_TEST(IconBitmapTest, NewIconIsBlackOverAnyBackground)
{
    using L = TypeParam;
    Icon_Record<L> icon;
    NewIcon(icon);
    const QImage bitmap = IconToBitmap(icon, MakeColor(10, 200, 30));
    ASSERT_EQ(bitmap.size(), QSize(L::IconSize, L::IconSize));
    EXPECT_EQ(bitmap.format(), QImage::Format_BGR888);
    for (int y = 0; y < L::IconSize; ++y)
        for (int x = 0; x < L::IconSize; ++x)
            ASSERT_EQ(ColorAt(bitmap, x, y), StandardColor::Black);
}

// The setters take row then column, while ColorAt takes x then y, so row 0 column 1 is read at (1,
// 0). Transparent black gives the background, transparent white gives it inverted, opaque white
// gives white, and the untouched pixel stays black.
TYPED_TEST(IconBitmapTest, AndXorRuleForOpaqueAndTransparentPixels)
{
    using L = TypeParam;
    const TColor background = MakeColor(0x12, 0x34, 0x56);
    Icon_Record<L> icon;
    NewIcon(icon);
    const int white = NearestPaletteIndex(icon, StandardColor::White);
    SetTransparent(icon, 0, 0, true); // transparent black: the background itself
    SetPixelIndex(icon, 0, 1, white); // opaque white
    SetPixelIndex(icon, 1, 0, white); // transparent white: the background inverted
    SetTransparent(icon, 1, 0, true);

    const QImage bitmap = IconToBitmap(icon, background);
    EXPECT_EQ(ColorAt(bitmap, 0, 0), background);
    EXPECT_EQ(ColorAt(bitmap, 1, 0), StandardColor::White);
    EXPECT_EQ(ColorAt(bitmap, 0, 1), background ^ 0xFFFFFFu);
    EXPECT_EQ(ColorAt(bitmap, 1, 1), StandardColor::Black);
}

} // namespace
