/*
 * Builds a scroll bar from four mark buttons and a raised thumb panel, all children of the bar,
 * and keeps Position, from 0 to 1, in step with where the thumb sits. The thumb hands its pointer
 * events to the bar, and the vertical and horizontal bars route those events and their Repaint
 * into shared helpers that take the axis as a flag. Each repaint first lays the parts out along
 * the axis and then runs the scroll base's own repaint. Between ThumbPress and ThumbRelease the
 * thumb follows the pointer, and Position is derived from the thumb rather than the other way
 * round.
 */
#include "widgets/MoxZoomScrollBar.h"

#include "widgets/detail/WidgetMath.h"
#include "widgets/MoxMarkButton.h"

#include "common/Numbers.h"
#include "registry/Allocations.h"
#include "widgets/WidgetAllocations.h"

#include <QMouseEvent>

namespace {

// The coordinate of a part's leading edge along the bar's axis, and the part's length on that
// axis.
int Along(const QWidget* part, bool vertical) { return vertical ? part->y() : part->x(); }
int Extent(const QWidget* part, bool vertical) { return vertical ? part->height() : part->width(); }

// Moves a part to a place along the bar, two pixels in from the bar's side.
void PlaceAlong(QWidget* part, bool vertical, int along)
{
    constexpr int side = 2;
    part->move(vertical ? QPoint(side, along) : QPoint(along, side));
}

void SetFontSize(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

} // namespace

TMoxScrollThumb::TMoxScrollThumb(TMoxZoomScrollBarBase* bar)
    : QFrame(bar)
    , bar_(bar)
{
    // A raised 2-pixel panel; SetZoom later scales this line width with the zoom.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setMidLineWidth(0);
    SetPanelColor(this, SystemColor::ButtonFace);
}

void TMoxScrollThumb::mousePressEvent(QMouseEvent* event)
{
    // Qt keeps sending the pointer to the thumb until the button is released.
    const QPoint at = event->position().toPoint();
    // The press point stays in thumb coordinates; each later move is measured against it.
    bar_->ThumbPress(at.x(), at.y());
}

void TMoxScrollThumb::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    bar_->ThumbMove(at.x(), at.y());
}

void TMoxScrollThumb::mouseReleaseEvent(QMouseEvent*)
{
    bar_->ThumbRelease();
}

TMoxZoomScrollBarBase::TMoxZoomScrollBarBase(QWidget* parent)
    : TMoxZoomScrollBase(parent)
    , lowEndButton_(new TMoxMarkButton(TMoxMarkButton::Mark::End, this))
    , lowStepButton_(new TMoxMarkButton(TMoxMarkButton::Mark::End, this))
    , highEndButton_(new TMoxMarkButton(TMoxMarkButton::Mark::End, this))
    , highStepButton_(new TMoxMarkButton(TMoxMarkButton::Mark::End, this))
    , thumb_(new TMoxScrollThumb(this))
{
    CountCreated(WidgetAllocations().TMoxZoomScrollBarBase);
    SetColor(MakeColor(216, 216, 255));

    // The end buttons jump straight to 0 or 1, and the step buttons move by StepSize; SetPosition
    // clamps a step past either end.
    connect(lowEndButton_, &QToolButton::clicked, this, [this] { SetPosition(0.0); });
    connect(lowStepButton_, &QToolButton::clicked, this, [this] { SetPosition(position_ - StepSize()); });
    connect(highEndButton_, &QToolButton::clicked, this, [this] { SetPosition(1.0); });
    connect(highStepButton_, &QToolButton::clicked, this, [this] { SetPosition(position_ + StepSize()); });

    // Until a zoom is set, the buttons take the thumb's size.
    const int side = BaseSize() - 4;
    int place = 0;
    for (TMoxMarkButton* button : {lowEndButton_, lowStepButton_, highEndButton_, highStepButton_}) {
        // Each button starts one pixel further along than the last; ArrangeAlong moves them to
        // their real places.
        button->setGeometry(place, place, side, side);
        ++place;
    }
    thumb_->setGeometry(4, 4, side, side);
}

TMoxZoomScrollBarBase::~TMoxZoomScrollBarBase()
{
    CountDestroyed(WidgetAllocations().TMoxZoomScrollBarBase);
}

void TMoxZoomScrollBarBase::SetZoom(int value)
{
    TMoxZoomScrollBase::SetZoom(value);
    // Every part's extent changes here, so the Repaint at the end is what fits them to the bar
    // again.
    const int fontSize = ScaleByZoom(BaseFontSize());
    const int side = ScaleByZoom(BaseSize()) - 4;
    for (TMoxMarkButton* button : {lowEndButton_, lowStepButton_, highEndButton_, highStepButton_}) {
        button->resize(side, side);
        SetFontSize(button, fontSize);
    }
    thumb_->resize(side, side);
    thumb_->setLineWidth(ScaleByZoom(2));
    SetFontSize(this, fontSize);
    Repaint();
}

void TMoxZoomScrollBarBase::SetPosition(double value)
{
    // Written so that a value that is not a number also becomes 0.
    if (!(value >= 0.0))
        value = 0.0;
    else if (value > 1.0)
        value = 1.0;
    position_ = value;
    // During a drag this repaint re-lays out the buttons but leaves the thumb where ThumbMoveAlong
    // put it.
    Repaint();
    Fire(OnPositionChange);
}

void TMoxZoomScrollBarBase::SetShowLowEnd(bool value)
{
    showLowEnd_ = value;
    Repaint();
}

void TMoxZoomScrollBarBase::SetShowHighEnd(bool value)
{
    showHighEnd_ = value;
    Repaint();
}

// The base bar does nothing with track presses or thumb moves; the vertical and horizontal bars
// override both to supply their axis.
void TMoxZoomScrollBarBase::TrackPress(int, int)
{
}

// Starts a drag: the press point is the reference for each ThumbMove until ThumbRelease clears the
// flag.
void TMoxZoomScrollBarBase::ThumbPress(int x, int y)
{
    pressX_ = x;
    pressY_ = y;
    dragging_ = true;
}

void TMoxZoomScrollBarBase::ThumbMove(int, int)
{
}

void TMoxZoomScrollBarBase::ThumbRelease()
{
    dragging_ = false;
}

// The vertical and horizontal bars override this with one pixel of track; this fixed hundredth
// applies only to a bar that doesn't.
double TMoxZoomScrollBarBase::StepSize() const
{
    return 0.01;
}

// Presses on the buttons and the thumb go to those child widgets, so a press that reaches the bar
// itself is treated as a press on the track.
void TMoxZoomScrollBarBase::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    TrackPress(at.x(), at.y());
}

// The track begins where the low step button ends.
int TMoxZoomScrollBarBase::TrackStart(bool vertical) const
{
    return Along(lowStepButton_, vertical) + Extent(lowStepButton_, vertical);
}

// The last place for the thumb's leading edge, where the thumb ends exactly at the high step
// button.
int TMoxZoomScrollBarBase::TrackEnd(bool vertical) const
{
    return Along(highStepButton_, vertical) - Extent(thumb_, vertical);
}

double TMoxZoomScrollBarBase::StepSizeAlong(bool vertical) const
{
    // One step moves the thumb one pixel: with a track from 23 to 177, a step is 1/154, and
    // PageSize at the default LargeJump of 16 is 16/154. MaxOf keeps a track with no room from
    // dividing by zero.
    return 1.0 / MaxOf(TrackEnd(vertical) - TrackStart(vertical), 1);
}

void TMoxZoomScrollBarBase::ArrangeAlong(bool vertical)
{
    const int length = vertical ? height() : width();
    // The room all five parts would take; on a shorter bar neither end button shows, leaving the
    // step buttons and the thumb.
    const int need = (showLowEnd_ ? Extent(lowEndButton_, vertical) : 0) + Extent(lowStepButton_, vertical)
                   + Extent(thumb_, vertical) + Extent(highStepButton_, vertical)
                   + (showHighEnd_ ? Extent(highEndButton_, vertical) : 0);
    lowEndButton_->setVisible(showLowEnd_ && need <= length);
    highEndButton_->setVisible(showHighEnd_ && need <= length);

    // Each end button outermost, its step button inside it.
    int low = 0;
    // isHidden reads the flag just set, while isVisible would also be false before the bar itself
    // is shown and would skip the button.
    if (!lowEndButton_->isHidden()) {
        PlaceAlong(lowEndButton_, vertical, 0);
        low = Extent(lowEndButton_, vertical);
    }
    PlaceAlong(lowStepButton_, vertical, low);
    // The high parts are laid out from the far end inward, so the step button sits just inside the
    // end button, or against the end.
    int high = length;
    if (!highEndButton_->isHidden()) {
        high -= Extent(highEndButton_, vertical);
        PlaceAlong(highEndButton_, vertical, high);
    }
    PlaceAlong(highStepButton_, vertical, high - Extent(highStepButton_, vertical));

    // While dragged, the thumb stays where the pointer put it.
    if (dragging_)
        return;
    const int start = TrackStart(vertical);
    const int end = TrackEnd(vertical);
    // Position maps linearly onto the track: with start 23, end 177 and Position 0.5, the edge
    // goes to 23 + 77 = 100. The clamp keeps the thumb on the track.
    const int at = RoundHalfEven((end - start) * position_ + start);
    PlaceAlong(thumb_, vertical, MaxOf(start, MinOf(at, end)));
}

void TMoxZoomScrollBarBase::TrackPressAlong(bool vertical, int x, int y)
{
    // A press before the thumb's leading edge pages back and any other press pages forward;
    // SetPosition clamps the result.
    const int pressed = vertical ? y : x;
    if (Along(thumb_, vertical) > pressed)
        SetPosition(position_ - PageSize());
    else
        SetPosition(position_ + PageSize());
}

void TMoxZoomScrollBarBase::ThumbMoveAlong(bool vertical, int x, int y)
{
    if (!dragging_)
        return;
    const int start = TrackStart(vertical);
    const int end = TrackEnd(vertical);
    // The pointer is in thumb coordinates and the thumb moves with it, so this is the motion since
    // the last event: a press at y 5 followed by an event at y 8 moves the thumb 3 down, putting
    // the pointer back at 5 within it.
    const int moved = vertical ? y - pressY_ : x - pressX_;
    const int at = MaxOf(start, MinOf(moved + Along(thumb_, vertical), end));
    // The thumb is placed before SetPosition, whose repaint leaves it alone while dragging;
    // Position is the inverse of ArrangeAlong's mapping.
    PlaceAlong(thumb_, vertical, at);
    SetPosition(static_cast<double>(at - start) / MaxOf(1, end - start));
}

TMoxZoomScrollBarV::TMoxZoomScrollBarV(QWidget* parent)
    : TMoxZoomScrollBarBase(parent)
{
    CountCreated(WidgetAllocations().TMoxZoomScrollBarV);
    LowStepButton()->SetMark(TMoxMarkButton::Mark::Up);
    HighStepButton()->SetMark(TMoxMarkButton::Mark::Down);
    // Only the thickness is set here; ArrangeAlong fits the parts to whatever length the bar is
    // given.
    resize(25, height());
}

TMoxZoomScrollBarV::~TMoxZoomScrollBarV()
{
    CountDestroyed(WidgetAllocations().TMoxZoomScrollBarV);
}

void TMoxZoomScrollBarV::Repaint()
{
    // The parts are arranged before the scroll base's own repaint runs.
    ArrangeAlong(true);
    TMoxZoomScrollBarBase::Repaint();
}

double TMoxZoomScrollBarV::StepSize() const
{
    return StepSizeAlong(true);
}

void TMoxZoomScrollBarV::TrackPress(int x, int y)
{
    TrackPressAlong(true, x, y);
}

void TMoxZoomScrollBarV::ThumbMove(int x, int y)
{
    ThumbMoveAlong(true, x, y);
}

TMoxZoomScrollBarH::TMoxZoomScrollBarH(QWidget* parent)
    : TMoxZoomScrollBarBase(parent)
{
    CountCreated(WidgetAllocations().TMoxZoomScrollBarH);
    LowStepButton()->SetMark(TMoxMarkButton::Mark::Left);
    HighStepButton()->SetMark(TMoxMarkButton::Mark::Right);
    resize(width(), 25);
}

TMoxZoomScrollBarH::~TMoxZoomScrollBarH()
{
    CountDestroyed(WidgetAllocations().TMoxZoomScrollBarH);
}

void TMoxZoomScrollBarH::Repaint()
{
    ArrangeAlong(false);
    TMoxZoomScrollBarBase::Repaint();
}

double TMoxZoomScrollBarH::StepSize() const
{
    return StepSizeAlong(false);
}

void TMoxZoomScrollBarH::TrackPress(int x, int y)
{
    TrackPressAlong(false, x, y);
}

void TMoxZoomScrollBarH::ThumbMove(int x, int y)
{
    ThumbMoveAlong(false, x, y);
}
