/*
 * Checks the embedded glyph resources: the name table, the format and size of every loaded bitmap,
 * scaling by percent, AssignGlyph and sample pixel colours. Each glyph is an indexed 16-colour
 * strip holding two frames side by side, the normal picture on the left half and a disabled
 * version on the right. FramePixel reads either frame by offsetting x by half the strip width.
 */
#include "widgets/EmbeddedResources.h"

#include "platform/Color.h"

#include "TestUtilities.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

QSize StoredSize(Defined_Resource value)
{
    return LoadGlyph(value).size();
}

// The frame's pixel as (red, green, blue).
TColor FramePixel(const QImage& strip, int frame, int x, int y)
{
    // Frame 1 starts at half the width: in the 36-wide check strip, frame 1's x 6 is strip x 24.
    return testutil::ColorAt(strip, frame * strip.width() / 2 + x, y);
}

} // namespace

TEST(Glyphs, TheTableHasOneRowPerValueWithItsName)
{
    std::set<std::string> names;
    for (const Resource_Record& row : Resource_Table) {
        EXPECT_STREQ(row.Type, "BMP");
        names.insert(row.Name);
    }
    // The names are collected in a set, so 186 means 186 distinct names across the table.
    EXPECT_EQ(names.size(), 186u);
    const struct
    {
        Defined_Resource value;
        const char* name;
    } cases[] = {
        {BMP_None, "None"}, {BMP_Arrow_Tiny_UL, "Arrow_Tiny_UL"}, {BMP_Tiny_EDITCOPY, "Tiny_EDITCOPY"},
        {BMP_Help_About, "HelpAbou"}, {BMP_Help_Help, "HelpHelp"}, {BMP_Help_Index, "HelpIndx"},
        {BMP_Help_Question, "HelpQues"}, {BMP_Edit_Copy, "EditCopy"}, {BMP_Edit_Paste, "EditPast"},
        {BMP_Edit_Undo, "EditUndo"}, {BMP_Open_Disk, "OpenDisk"}, {BMP_Printer_Setup, "Pr_Setup"},
        {BMP_Save_As, "SaveAs"}, {BMP_Save_Disk, "SaveDisk"}, {BMP_Edit_Cut, "Edit_Cut"}, {BMP_Tiny_Text, "Tiny_Text"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Resource_Table[c.value].Name, c.name);
}

TEST(Glyphs, EveryValueLoadsASixteenColourStripOfTwoEqualFrames)
{
    const std::set<std::pair<int, int>> usual = {{24, 12}, {32, 16}, {36, 18}, {40, 20}};
    for (int value = 0; value < DefinedResourceCount; ++value) {
        const auto resource = static_cast<Defined_Resource>(value);
        const QImage glyph = LoadGlyph(resource);
        const char* name = Resource_Table[value].Name;
        ASSERT_FALSE(glyph.isNull()) << name;
        EXPECT_EQ(glyph.format(), QImage::Format_Indexed8) << name;
        EXPECT_EQ(glyph.colorCount(), 16) << name;
        EXPECT_EQ(glyph.width() % 2, 0) << name;
        // These five have sizes outside the usual list; their exact sizes are pinned in
        // StatedSizes.
        const std::set<std::string> exceptions = {"None", "Arrow_D_Short", "Arrow_U_Short", "Font_Underln", "WideMulti"};
        if (!exceptions.count(name)) {
            // Each usual size is twice as wide as it is high, which makes two square frames.
            EXPECT_TRUE(usual.count({glyph.width(), glyph.height()})) << name;
        }
    }
}

TEST(Glyphs, StatedSizes)
{
    const struct
    {
        Defined_Resource value;
        QSize size;
    } cases[] = {
        {BMP_None, {2, 2}}, {BMP_Arrow_D_Short, {32, 6}}, {BMP_Arrow_U_Short, {32, 6}}, {BMP_Font_Underln, {36, 19}},
        {BMP_WideMulti, {64, 16}}, {BMP_Cancel, {36, 18}}, {BMP_Check, {36, 18}}, {BMP_Insert, {36, 18}},
        {BMP_Edit_Copy, {40, 20}}, {BMP_Printer, {40, 20}}, {BMP_Printer_Setup, {40, 20}},
        {BMP_Print_Portrait, {36, 18}}, {BMP_Print_Landscape, {36, 18}}, {BMP_Arrow_UL, {32, 16}},
        {BMP_Arrow_U, {32, 16}}, {BMP_Arrow_UR, {32, 16}}, {BMP_Arrow_DL, {32, 16}}, {BMP_Arrow_D, {32, 16}},
        {BMP_Arrow_DR, {32, 16}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredSize(c.value), c.size) << Resource_Table[c.value].Name;
}

TEST(Glyphs, ScaledSizesRoundHalvesToEvenAndNeverGoBelowTwo)
{
    const struct
    {
        Defined_Resource value;
        int percent;
        QSize size;
    } cases[] = {
        {BMP_Check, 150, {54, 27}}, {BMP_Check, 125, {45, 22}}, // 22.5 -> 22
        {BMP_Edit_Copy, 125, {50, 25}}, {BMP_Arrow_U, 150, {48, 24}}, {BMP_None, 10, {2, 2}},
        {BMP_Arrow_D_Short, 125, {40, 8}}, // 7.5 -> 8
    };
    // Both sides scale by the percent and round halves to even. The 36 x 18 check at 125 gives 45
    // x 22.5 → 22, and the 32 x 6 short arrow gives 40 x 7.5 → 8. A 2 x 2 glyph at 10 percent is
    // held at 2 x 2.
    for (const auto& c : cases) {
        const QImage scaled = LoadGlyphScaled(c.value, c.percent);
        EXPECT_EQ(scaled.size(), c.size) << Resource_Table[c.value].Name << " at " << c.percent;
        EXPECT_EQ(scaled.format(), QImage::Format_Indexed8) << "the stored pixel format is kept";
    }
}

TEST(Glyphs, AssignGlyphCopiesUnscaledAtOnePercentAndIgnoresNoTarget)
{
    QImage target;
    // A percent of 1 leaves the glyph at its stored 40 x 20. A percent of 150 gives 60 x 30, and
    // 100 matches LoadGlyph exactly.
    AssignGlyph(&target, BMP_Printer, 1);
    EXPECT_EQ(target.size(), QSize(40, 20));
    AssignGlyph(&target, BMP_Printer, 150);
    EXPECT_EQ(target.size(), QSize(60, 30));
    AssignGlyph(&target, BMP_Printer, 100);
    EXPECT_EQ(target, LoadGlyph(BMP_Printer));
    // A null target is passed to show that it is ignored; the test only needs this call to return.
    AssignGlyph(nullptr, BMP_Printer, 150);
}

TEST(Glyphs, DrawnPicturesHaveTheirColoursAndADisabledFrame)
{
    const TColor background = MakeColor(255, 0, 255);
    const TColor grey = MakeColor(128, 128, 128);
    const QImage check = LoadGlyph(BMP_Check);
    // The check's bottom-left pixel holds the background colour that marks transparency.
    EXPECT_EQ(FramePixel(check, 0, 0, 17), background) << "the bottom-left pixel is the transparent colour";
    EXPECT_EQ(FramePixel(check, 0, 6, 13), MakeColor(0, 128, 0)) << "the tip of the tick";
    EXPECT_EQ(FramePixel(check, 0, 4, 10), MakeColor(0, 255, 0));
    // The disabled frame draws the tick in grey, with a white pixel one step down and to the
    // right.
    EXPECT_EQ(FramePixel(check, 1, 6, 13), grey) << "disabled: grey";
    EXPECT_EQ(FramePixel(check, 1, 7, 14), MakeColor(255, 255, 255)) << "with a white edge below";

    const QImage cancel = LoadGlyph(BMP_Cancel);
    EXPECT_EQ(FramePixel(cancel, 0, 8, 8), MakeColor(255, 0, 0)) << "the crossing of the X";
    EXPECT_EQ(FramePixel(cancel, 1, 8, 8), grey);

    const QImage up = LoadGlyph(BMP_Arrow_U);
    const QImage down = LoadGlyph(BMP_Arrow_D);
    // Frame 0 of the up arrow is the down arrow flipped top to bottom across its 16 x 16 frame.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(FramePixel(up, 0, x, y), FramePixel(down, 0, x, 15 - y)) << x << "," << y;
    // The centre check rules out both frames being plain background, which would pass the mirror
    // test trivially.
    EXPECT_NE(FramePixel(up, 0, 8, 8), background);
}
