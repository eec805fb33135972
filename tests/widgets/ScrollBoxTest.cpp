/*
 * Exercises the zoomable scroll box and its two scroll bars through public setters, synthesized
 * mouse input and the allocation registry. The box holds a vertical bar, a horizontal bar and a
 * corner button, and its zoom sets the bars' thickness, the size of their parts and the fonts.
 * Each bar maps a position in 0..1 onto a thumb that moves in a track bounded by the step buttons.
 * Box tests show the box first so that resizes arrive at once, while bare bars get an explicit
 * resize and, where needed, Repaint before their geometry is read. The last test compares registry
 * counts as differences from a snapshot taken first.
 */
#include "widgets/MoxMarkButton.h"
#include "widgets/MoxZoomScrollBar.h"
#include "widgets/MoxZoomScrollBox.h"

#include "registry/Allocations.h"
#include "widgets/WidgetAllocations.h"

#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// Created and destroyed totals for one allocation id, copied out so that a later reading can be
// subtracted from an earlier one.
struct Counts
{
    std::int64_t created;
    std::int64_t destroyed;
};

// Finds the record's index with FindAllocation and reads it through AllocationAt; the returned
// pair is a copy, so objects built afterwards do not change it.
Counts CountsOf(std::uint16_t id)
{
    const Allocation_Record& record = AllocationAt(FindAllocation(id));
    return {record.Created, record.Destroyed};
}

// A box on screen (offscreen platform), so that resizes are delivered as they happen.
std::unique_ptr<TMoxZoomScrollBox> ShownBox(int width, int height)
{
    auto box = std::make_unique<TMoxZoomScrollBox>();
    box->resize(width, height);
    box->show();
    return box;
}

} // namespace

// The zoom starts at 100 and a smaller request is raised to 100 rather than refused; the box
// passes the stored value on to its vertical bar.
TEST(ScrollBox, ZoomBelowOneHundredIsStoredAsOneHundred)
{
    TMoxZoomScrollBox box;
    EXPECT_EQ(box.Zoom(), 100);
    box.SetZoom(50);
    EXPECT_EQ(box.Zoom(), 100);
    EXPECT_EQ(box.VScrollBar()->Zoom(), 100);
}

// The new base of 10 reads back as 20 and the font of 4 as 10, so these setters raise small
// values; the bar keeps its 25-pixel width until SetZoom runs again and applies the base of 20.
TEST(ScrollBox, NewBaseSizesReachThePartsAtTheNextZoom)
{
    auto box = ShownBox(300, 300);
    box->SetPayloadSize(600, 600);
    box->SetBaseSize(10);
    box->SetBaseFontSize(4);
    EXPECT_EQ(box->BaseSize(), 20);
    EXPECT_EQ(box->BaseFontSize(), 10);
    EXPECT_EQ(box->VScrollBar()->width(), 25) << "not yet";
    box->SetZoom(100);
    EXPECT_EQ(box->VScrollBar()->width(), 20);
    EXPECT_EQ(box->VScrollBar()->Thumb()->width(), 16) << "the bars' parts fit the thinner strips";
    EXPECT_EQ(box->font().pointSize(), 10);

    // A bare bar with no box, to show what the bar's own setters do.
    TMoxZoomScrollBarV bar;
    EXPECT_EQ(bar.Zoom(), -1) << "a bar has no zoom until one is set";
    bar.SetBaseSize(30);
    EXPECT_EQ(bar.Zoom(), 100) << "the base setter stores the zoom again, at least 100";
    EXPECT_EQ(bar.Thumb()->width(), 21) << "but only the bar's own setter scales the parts";
}

// At zoom 150 the thickness is 25 × 1.5 = 37.5, which comes out as 38; each part is the thickness
// less a 2-pixel margin on both sides, 38 − 4 = 34, just as 25 − 4 = 21 at zoom 100.
TEST(ScrollBox, AtZoom150BarsAre38ThickWith34PixelButtonsAnd18PointFonts)
{
    auto box = ShownBox(300, 300);
    box->SetPayloadSize(600, 600);
    box->SetZoom(150);
    ASSERT_TRUE(box->HVisible());
    ASSERT_TRUE(box->VVisible());
    EXPECT_EQ(box->VScrollBar()->width(), 38);
    EXPECT_EQ(box->HScrollBar()->height(), 38);
    EXPECT_EQ(box->CornerButton()->size(), QSize(38, 38));
    EXPECT_EQ(box->font().pointSize(), 18);
    // Both bars are shown, so the frame loses one bar's thickness in each direction.
    EXPECT_EQ(box->PayloadFrame()->size(), QSize(300 - 38, 300 - 38));
    for (TMoxZoomScrollBarBase* bar : {static_cast<TMoxZoomScrollBarBase*>(box->VScrollBar()),
                                       static_cast<TMoxZoomScrollBarBase*>(box->HScrollBar())}) {
        for (QWidget* part : {static_cast<QWidget*>(bar->LowEndButton()), static_cast<QWidget*>(bar->LowStepButton()),
                              static_cast<QWidget*>(bar->HighStepButton()), static_cast<QWidget*>(bar->HighEndButton()),
                              static_cast<QWidget*>(bar->Thumb())})
            EXPECT_EQ(part->size(), QSize(34, 34));
        EXPECT_EQ(bar->LowEndButton()->font().pointSize(), 18);
        EXPECT_EQ(bar->Thumb()->lineWidth(), 3);
    }
}

// Values above 1 and below 0 are clamped, and NaN is stored as 0. OnPositionChange is raised on
// every SetPosition, including the one that repeats the stored value.
TEST(ScrollBox, PositionIsClampedAndEveryAssignmentFiresTheEvent)
{
    TMoxZoomScrollBarV bar;
    int fired = 0;
    bar.OnPositionChange = [&] { ++fired; };
    const struct
    {
        const char* name;
        double value;
        double stored;
    } cases[] = {
        {"above one", 1.5, 1.0}, {"the same again", 1.0, 1.0}, {"below zero", -0.2, 0.0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0.0}, {"inside", 0.25, 0.25},
    };
    // Counts the assignments made so far; fired must match it after each case.
    int expected = 0;
    for (const auto& c : cases) {
        bar.SetPosition(c.value);
        EXPECT_EQ(bar.Position(), c.stored) << c.name;
        EXPECT_EQ(fired, ++expected) << c.name;
    }
}

// Bar 25 wide, parts 21 wide at x 2. The low end button is at 0, the low step button at 21, the
// high step button at 200 − 42 and the high end button at 200 − 21, so the thumb's top can run
// from 42 to 137, which is 95 pixels.
TEST(ScrollBox, BarPartsStackWithEndButtonsOutermost)
{
    TMoxZoomScrollBarV bar;
    bar.SetZoom(100);
    bar.resize(25, 200);
    // The bar is never shown, so Repaint is called before any geometry is read.
    bar.Repaint();
    EXPECT_EQ(bar.LowEndButton()->geometry(), QRect(2, 0, 21, 21));
    EXPECT_EQ(bar.LowStepButton()->geometry(), QRect(2, 21, 21, 21));
    EXPECT_EQ(bar.HighStepButton()->geometry(), QRect(2, 200 - 42, 21, 21));
    EXPECT_EQ(bar.HighEndButton()->geometry(), QRect(2, 200 - 21, 21, 21));
    // Track from 42 to 200 - 42 - 21 = 137: one step is one pixel of thumb travel.
    EXPECT_DOUBLE_EQ(bar.StepSize(), 1.0 / 95);
    bar.SetPosition(0.5);
    EXPECT_EQ(bar.Thumb()->geometry(), QRect(2, 90, 21, 21)); // Round(47.5 + 42) = 90 (halves to even)

    // The horizontal bar uses the same layout along x, with the 2-pixel margin now on y; at
    // position 1.0 the thumb sits at the track's far end, 137.
    TMoxZoomScrollBarH horizontal;
    horizontal.SetZoom(100);
    horizontal.resize(200, 25);
    horizontal.SetPosition(1.0);
    EXPECT_EQ(horizontal.LowStepButton()->geometry(), QRect(21, 2, 21, 21));
    EXPECT_EQ(horizontal.Thumb()->geometry(), QRect(137, 2, 21, 21));
}

// Five 21-pixel parts need 105. At 104 both end buttons hide and the step buttons move to the
// bar's two ends.
TEST(ScrollBox, AShortBarHidesBothEndButtonsAndKeepsTheRest)
{
    TMoxZoomScrollBarV bar;
    bar.SetZoom(100);
    bar.resize(25, 104); // five parts need 105
    bar.Repaint();
    EXPECT_TRUE(bar.LowEndButton()->isHidden());
    EXPECT_TRUE(bar.HighEndButton()->isHidden());
    EXPECT_FALSE(bar.LowStepButton()->isHidden());
    EXPECT_FALSE(bar.Thumb()->isHidden());
    EXPECT_EQ(bar.LowStepButton()->y(), 0);
    EXPECT_EQ(bar.HighStepButton()->y(), 104 - 21);

    // One more pixel fits all five parts, and the end buttons come back at the outer ends.
    bar.resize(25, 105);
    bar.Repaint();
    EXPECT_FALSE(bar.LowEndButton()->isHidden());
    EXPECT_EQ(bar.LowEndButton()->y(), 0);
    EXPECT_EQ(bar.LowStepButton()->y(), 21);
}

// 63 = 3 × 21 leaves a track of zero length. StepSize is then 1.0, not a division by zero, so one
// step click goes from end to end.
TEST(ScrollBox, ATrackOfLengthZeroStepsFromEndToEnd)
{
    TMoxZoomScrollBarV bar;
    bar.SetZoom(100);
    bar.resize(25, 63); // step buttons and thumb only: the thumb fills the track
    bar.Repaint();
    EXPECT_DOUBLE_EQ(bar.StepSize(), 1.0);
    QTest::mouseClick(bar.HighStepButton(), Qt::LeftButton);
    EXPECT_EQ(bar.Position(), 1.0);
    QTest::mouseClick(bar.LowStepButton(), Qt::LeftButton);
    EXPECT_EQ(bar.Position(), 0.0);
}

// A page is 16 steps. At position 1.0 the thumb sits at 137, so y 50 lies above it. At 0.0 the
// thumb spans 42..63, so y 150 lies below it.
TEST(ScrollBox, ButtonsStepAndJumpAndTheTrackJumpsAPage)
{
    TMoxZoomScrollBarV bar;
    bar.SetZoom(100);
    bar.resize(25, 200);
    bar.show();
    const double step = bar.StepSize();
    QTest::mouseClick(bar.HighStepButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(bar.Position(), step);
    QTest::mouseClick(bar.HighEndButton(), Qt::LeftButton);
    EXPECT_EQ(bar.Position(), 1.0);
    // A press on the track above the thumb jumps back 16 steps.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(12, 50));
    EXPECT_DOUBLE_EQ(bar.Position(), 1.0 - 16 * step);
    QTest::mouseClick(bar.LowEndButton(), Qt::LeftButton);
    EXPECT_EQ(bar.Position(), 0.0);
    // Below the thumb, any button, forward a page.
    QTest::mouseClick(&bar, Qt::RightButton, {}, QPoint(12, 150));
    EXPECT_DOUBLE_EQ(bar.Position(), 16 * step);
}

// The press at y 5 inside the thumb is the grab point. Moving the pointer 19 pixels lower moves
// the thumb from 42 to 61, and the position becomes 19/95 of the track.
TEST(ScrollBox, DraggingTheThumbSetsThePositionAndKeepsTheThumbUnderThePointer)
{
    TMoxZoomScrollBarV bar;
    bar.SetZoom(100);
    bar.resize(25, 200); // track 42..137
    bar.show();
    TMoxScrollThumb* thumb = bar.Thumb();
    ASSERT_EQ(thumb->y(), 42);
    QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(bar.Dragging());
    // The move is built as a QMouseEvent so that it carries the held left button in its buttons
    // state.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 5 + 19), thumb->mapToGlobal(QPointF(10, 24)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(thumb, &move);
    EXPECT_EQ(thumb->y(), 61);
    EXPECT_DOUBLE_EQ(bar.Position(), 19.0 / 95);
    // Far past the end: held at the track's end.
    QMouseEvent far(QEvent::MouseMove, QPointF(10, 500), thumb->mapToGlobal(QPointF(10, 500)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(thumb, &far);
    EXPECT_EQ(thumb->y(), 137);
    EXPECT_EQ(bar.Position(), 1.0);
    QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_FALSE(bar.Dragging());
}

// A payload 500 wide in a 300-wide frame overflows by 200, so position p puts its left edge at
// −200 × p: 0.5 gives −100 and 1.0 gives −200. A height of 100 fits, so no vertical bar takes
// width from the frame.
TEST(ScrollBox, PayloadOffsetsFollowThePositions)
{
    auto box = ShownBox(300, 300);
    box->SetPayloadSize(500, 100);
    ASSERT_TRUE(box->HVisible());
    ASSERT_FALSE(box->VVisible());
    ASSERT_EQ(box->PayloadFrame()->width(), 300);
    const struct
    {
        double position;
        int left;
    } cases[] = {{0.0, 0}, {0.5, -100}, {1.0, -200}};
    for (const auto& c : cases) {
        box->HScrollBar()->SetPosition(c.position);
        EXPECT_EQ(box->Payload()->x(), c.left) << "position " << c.position;
    }
    // At position 1.0 the payload's right edge lines up with the frame's right edge.
    EXPECT_EQ(box->Payload()->x() + box->Payload()->width(), box->PayloadFrame()->width());
}

// The payload fits both ways, so no bar shows and bar positions do not move it.
TEST(ScrollBox, APayloadNoLargerThanTheFrameStaysAtTheOrigin)
{
    auto box = ShownBox(300, 300);
    box->SetPayloadSize(200, 250);
    EXPECT_FALSE(box->HVisible());
    EXPECT_FALSE(box->VVisible());
    box->HScrollBar()->SetPosition(1.0);
    box->VScrollBar()->SetPosition(0.7);
    EXPECT_EQ(box->Payload()->pos(), QPoint(0, 0));
}

// With both bars at zoom 100 the frame is 275 × 175. Full positions therefore put the payload at
// 275 − 600 and 175 − 400, and the corner button resets both offsets to 0.
TEST(ScrollBox, BarsShowByTheWholeBoxSizeAndTheCornerButtonGoesHome)
{
    auto box = ShownBox(300, 200);
    box->SetPayloadSize(290, 400);
    // Only the vertical bar: the payload is narrower than the box, though wider than the frame.
    EXPECT_TRUE(box->VVisible());
    EXPECT_FALSE(box->HVisible());
    // The box width less the vertical bar's 25 pixels.
    EXPECT_EQ(box->WidthWithVScroll(), 275);
    EXPECT_EQ(box->PayloadFrame()->size(), QSize(275, 200));

    box->SetPayloadSize(600, 400);
    ASSERT_TRUE(box->HVisible());
    box->HScrollBar()->SetPosition(1.0);
    box->VScrollBar()->SetPosition(1.0);
    EXPECT_EQ(box->Payload()->pos(), QPoint(275 - 600, 175 - 400));
    ASSERT_TRUE(box->ShowCorner());
    QTest::mouseClick(box->CornerButton(), Qt::LeftButton);
    EXPECT_EQ(box->Payload()->pos(), QPoint(0, 0));
    box->SetShowCorner(false);
    EXPECT_FALSE(box->ShowCorner());
}

// One SetPayloadSize raises each handler exactly once: the payload changed size, and the newly
// shown vertical bar narrowed the frame.
TEST(ScrollBox, ResizeEventsReachTheirHandlers)
{
    auto box = ShownBox(300, 200);
    int frameResized = 0;
    int payloadResized = 0;
    box->OnResizeFrame = [&] { ++frameResized; };
    box->OnResizePayload = [&] { ++payloadResized; };
    box->SetPayloadSize(100, 500);
    EXPECT_EQ(payloadResized, 1);
    EXPECT_EQ(frameResized, 1) << "the vertical bar took room from the frame";
}

TEST(ScrollBox, EveryClassLevelCountsItsObjects)
{
    // Registers the widget ids before any of them is looked up.
    RegisterWidgetAllocations();
    const WidgetAllocationIds& ids = WidgetAllocations();
    const std::uint16_t levels[] = {ids.TMoxZoomScrollBase, ids.TMoxZoomScrollBarBase, ids.TMoxZoomScrollBarV,
                                    ids.TMoxZoomScrollBarH, ids.TMoxZoomScrollBox};
    Counts before[5];
    for (int i = 0; i < 5; ++i)
        before[i] = CountsOf(levels[i]);
    {
        TMoxZoomScrollBox box;
        // One box with its two bars: three at the base level, two bars, one of each direction.
        const int created[] = {3, 2, 1, 1, 1};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(CountsOf(levels[i]).created - before[i].created, created[i]) << i;
        // A second bar built alone adds one more vertical bar, so that level's count reaches 2.
        TMoxZoomScrollBarV bar;
        EXPECT_EQ(CountsOf(ids.TMoxZoomScrollBarV).created - before[2].created, 2);
    }
    // Leaving the scope destroys the box, its two bars and the lone bar: four objects at the base
    // level, three bars, two of them vertical.
    const int destroyed[] = {4, 3, 2, 1, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(CountsOf(levels[i]).destroyed - before[i].destroyed, destroyed[i]) << i;
}
