/*
 * Checks a zoomable check box built from a box part and a label part: its defaults, how zoom sets
 * its height and fonts, which shape each check style draws, how mouse clicks toggle it and fire
 * OnClick, and how it looks and reacts when disabled. Drawing is checked by counting exact pixel
 * colours in a grab of each part.
 */
#include "widgets/MoxZoomCheckBox.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The box must be shown and wide enough for its caption so that grabs of its parts paint real
// content and test clicks reach them.
std::unique_ptr<TMoxZoomCheckBox> ShownCheckBox()
{
    auto box = std::make_unique<TMoxZoomCheckBox>();
    box->SetCaption(QStringLiteral("Transparent"));
    box->resize(200, box->height());
    box->show();
    return box;
}

// Only exact colour matches count, so anti-aliased edges in nearby shades are left out; the tests
// compare these counts rather than pixel positions.
int PixelsOfColour(QWidget* widget, const QColor& colour)
{
    const QImage picture = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == colour;
    return count;
}

} // namespace

TEST(CheckBox, ConstructionValues)
{
    TMoxZoomCheckBox box;
    EXPECT_EQ(box.Zoom(), 100);
    EXPECT_EQ(box.CheckType(), ctSquareX);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(box.BaseHeight(), 33);
    EXPECT_EQ(box.BaseFontSize(), 10);
    EXPECT_EQ(box.DisabledColor(), MakeColor(192, 192, 192));
    EXPECT_FALSE(box.ClickBoxOnly());
    EXPECT_EQ(box.height(), 33);
    EXPECT_EQ(box.font().family(), QStringLiteral("Arial"));
}

TEST(CheckBox, HeightsAndFontsFollowTheZoom)
{
    // Values round halves to even: at zoom 125 a height of 32.5 becomes 32 and a label font of
    // 12.5 becomes 12, while 18.75 becomes 19. A zoom below 100 acts as 100, and small bases are
    // lifted to a height of 15 and a label font of 5.
    const struct
    {
        const char* name;
        int baseHeight, baseFont, zoom;
        int height, boxFont, labelFont;
    } cases[] = {
        {"unzoomed", 26, 10, 100, 26, 15, 10},
        {"125: 32.5, 18.75 and 12.5 round halves to even", 26, 10, 125, 32, 19, 12},
        {"150", 26, 10, 150, 39, 22, 15}, // 22.5 -> 22
        {"below 100 counts as 100", 26, 10, 50, 26, 15, 10},
        {"floors of 15 pixels and 5 points", 3, 3, 100, 15, 8, 5}, // 7.5 -> 8
    };
    for (const auto& c : cases) {
        TMoxZoomCheckBox box;
        box.SetBaseHeight(c.baseHeight);
        box.SetBaseFontSize(c.baseFont);
        box.SetZoom(c.zoom);
        EXPECT_EQ(box.height(), c.height) << c.name;
        EXPECT_EQ(box.BoxPart()->font().pointSize(), c.boxFont) << c.name;
        EXPECT_EQ(box.LabelPart()->font().pointSize(), c.labelFont) << c.name;
        // The widget's own font follows the label part's size.
        EXPECT_EQ(box.font().pointSize(), c.labelFont) << c.name;
        EXPECT_EQ(box.BoxPart()->size(), QSize(c.height, c.height)) << c.name << ": the box part is square";
    }
}

TEST(CheckBox, EveryStyleShowsItsShapes)
{
    // The value 42 matches no style and is expected to fall back to the square-X shapes of the
    // default style.
    const struct
    {
        CheckBox_Type type;
        CheckBoxShape checked, unchecked;
    } cases[] = {
        {ctSquareX, CheckBoxShape::SquareX, CheckBoxShape::EmptySquare},
        {ctSquareCheck, CheckBoxShape::SquareCheck, CheckBoxShape::EmptySquare},
        {ctPlainX, CheckBoxShape::XMark, CheckBoxShape::None},
        {ctPlainCheck, CheckBoxShape::CheckMark, CheckBoxShape::None},
        {ctRadio, CheckBoxShape::DottedCircle, CheckBoxShape::EmptyCircle},
        {ctBulletRound, CheckBoxShape::FilledCircle, CheckBoxShape::None},
        {ctBulletCircle, CheckBoxShape::ShadowedCircle, CheckBoxShape::None},
        {ctBulletSquare, CheckBoxShape::FilledSquare, CheckBoxShape::None},
        {ctBulletDiamond, CheckBoxShape::FilledDiamond, CheckBoxShape::None},
        {ctBulletStar, CheckBoxShape::FilledStar, CheckBoxShape::None},
        {static_cast<CheckBox_Type>(42), CheckBoxShape::SquareX, CheckBoxShape::EmptySquare},
    };
    // One widget serves every case, so each SetCheckType and SetChecked must redraw from whatever
    // the previous style left.
    auto box = ShownCheckBox();
    for (const auto& c : cases) {
        box->SetCheckType(c.type);
        box->SetChecked(true);
        EXPECT_EQ(box->BoxPart()->Shape(), c.checked) << c.type;
        const int inkChecked = PixelsOfColour(box->BoxPart(), Qt::black);
        box->SetChecked(false);
        EXPECT_EQ(box->BoxPart()->Shape(), c.unchecked) << c.type;
        const int inkUnchecked = PixelsOfColour(box->BoxPart(), Qt::black);
        EXPECT_GT(inkChecked, inkUnchecked) << c.type << ": the checked shape shows more ink";
        // A style with no unchecked shape must leave the box part free of black entirely.
        if (c.unchecked == CheckBoxShape::None) {
            EXPECT_EQ(inkUnchecked, 0) << c.type;
        }
    }
}

TEST(CheckBox, AClickOnTheLabelOfARadioChecksItAndFiresOnce)
{
    auto box = ShownCheckBox();
    box->SetCheckType(ctRadio);
    EXPECT_EQ(box->BoxPart()->Shape(), CheckBoxShape::EmptyCircle);
    int clicks = 0;
    box->OnClick = [&] { ++clicks; };
    QTest::mouseClick(box->LabelPart(), Qt::LeftButton);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(box->BoxPart()->Shape(), CheckBoxShape::DottedCircle);
    EXPECT_EQ(clicks, 1);
    // A click on the box part turns the radio back off, so a radio here toggles like a check box
    // rather than staying set.
    QTest::mouseClick(box->BoxPart(), Qt::LeftButton);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
    QTest::mouseClick(box->BoxPart(), Qt::RightButton);
    EXPECT_EQ(clicks, 2) << "only the left button clicks";
}

TEST(CheckBox, WithClickBoxOnlyTheLabelDoesNothing)
{
    auto box = ShownCheckBox();
    box->SetClickBoxOnly(true);
    int clicks = 0;
    box->OnClick = [&] { ++clicks; };
    QTest::mouseClick(box->LabelPart(), Qt::LeftButton);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(box->BoxPart(), Qt::LeftButton);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 1);
}

TEST(CheckBox, DisabledItDrawsInTheDisabledColourAndIgnoresClicks)
{
    auto box = ShownCheckBox();
    box->SetChecked(true);
    // Silver matches the default DisabledColor. Before disabling none of it is drawn, and
    // afterwards no black is left in either part.
    const QColor silver(192, 192, 192);
    EXPECT_EQ(PixelsOfColour(box->BoxPart(), silver), 0);
    box->SetEnabled(false);
    EXPECT_GT(PixelsOfColour(box->BoxPart(), silver), 0);
    EXPECT_GT(PixelsOfColour(box->LabelPart(), silver), 0);
    EXPECT_EQ(PixelsOfColour(box->BoxPart(), Qt::black), 0);
    EXPECT_EQ(PixelsOfColour(box->LabelPart(), Qt::black), 0);
    int clicks = 0;
    box->OnClick = [&] { ++clicks; };
    QTest::mouseClick(box->BoxPart(), Qt::LeftButton);
    // A disabled box keeps its checked state and fires no OnClick.
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 0);
}
