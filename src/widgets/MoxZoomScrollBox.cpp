/*
 * Builds the zoomable scroll box from plain panels: a bottom strip holds the corner panel and the
 * horizontal bar, and a main area holds the right strip with the vertical bar plus the payload
 * frame that clips the moving payload. SetZoom scales the strip thickness and the fonts, hands the
 * base sizes and the zoom to both bars, then lays the parts out with AlignParts and runs
 * ResizeHandling. Size changes of the box or the payload go through UpdateScrollBars, which shows
 * or hides the strips, realigns and repaints. Repaint moves the payload by the bars' positions,
 * and a change of either bar's position runs Repaint again.
 */
#include "widgets/MoxZoomScrollBox.h"

#include "widgets/detail/WidgetMath.h"
#include "widgets/MoxMarkButton.h"
#include "widgets/MoxZoomScrollBar.h"

#include "registry/Allocations.h"
#include "widgets/WidgetAllocations.h"

#include <QEvent>
#include <QResizeEvent>

namespace {

QWidget* MakePanel(QWidget* parent, TColor color)
{
    auto* panel = new QWidget(parent);
    SetPanelColor(panel, color);
    return panel;
}

// Runs a function when the watched widget is resized.
class ResizeWatcher : public QObject
{
public:
    // The watcher is parented to the watched widget, so Qt deletes it together with that widget.
    ResizeWatcher(QWidget* watched, std::function<void()> onResize)
        : QObject(watched)
        , onResize_(std::move(onResize))
    {
        watched->installEventFilter(this);
    }

protected:
    // Returns false so the resize still reaches the payload; the watcher only observes it.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            onResize_();
        return false;
    }

private:
    std::function<void()> onResize_;
};

} // namespace

TMoxZoomScrollBox::TMoxZoomScrollBox(QWidget* parent)
    : TMoxZoomScrollBase(parent)
    , bottomStrip_(MakePanel(this, SystemColor::ButtonFace))
    , cornerPanel_(MakePanel(bottomStrip_, SystemColor::ButtonFace))
    , mainArea_(MakePanel(this, SystemColor::ButtonFace))
    , rightStrip_(MakePanel(mainArea_, SystemColor::ButtonFace))
    , payloadFrame_(MakePanel(mainArea_, SystemColor::ButtonFace))
    , payload_(MakePanel(payloadFrame_, MakeColor(128, 128, 128)))
    , cornerButton_(new TMoxMarkButton(TMoxMarkButton::Mark::Corner, cornerPanel_))
    , hScrollBar_(new TMoxZoomScrollBarH(bottomStrip_))
    , vScrollBar_(new TMoxZoomScrollBarV(rightStrip_))
{
    CountCreated(WidgetAllocations().TMoxZoomScrollBox);
    // Starting at zero size means any non-empty size given later counts as a change in
    // SetPayloadSize.
    payload_->setGeometry(0, 0, 0, 0);
    // The watcher calls PayloadResized for each resize event the payload receives.
    new ResizeWatcher(payload_, [this] { PayloadResized(); });

    // Position 0 on both bars makes Repaint place the payload at the frame's top left.
    connect(cornerButton_, &QToolButton::clicked, this, [this] {
        hScrollBar_->SetPosition(0.0);
        vScrollBar_->SetPosition(0.0);
    });
    hScrollBar_->OnPositionChange = [this] { Repaint(); };
    vScrollBar_->OnPositionChange = [this] { Repaint(); };

    QFont boxFont(QStringLiteral("Arial"));
    setFont(boxFont);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    // AlignParts does nothing until this flag is set; the SetZoom below is the first full layout.
    constructed_ = true;
    // With the default base size 25 and base font size 12, zoom 100 gives strips 25 pixels thick
    // and 12-point fonts.
    SetZoom(100);
}

TMoxZoomScrollBox::~TMoxZoomScrollBox()
{
    CountDestroyed(WidgetAllocations().TMoxZoomScrollBox);
}

void TMoxZoomScrollBox::SetZoom(int value)
{
    TMoxZoomScrollBase::SetZoom(value);
    const int fontSize = ScaleByZoom(BaseFontSize());
    stripSize_ = ScaleByZoom(BaseSize());
    QFont cornerFont = cornerButton_->font();
    cornerFont.setPointSize(fontSize);
    cornerButton_->setFont(cornerFont);
    QFont ownFont = font();
    ownFont.setPointSize(fontSize);
    setFont(ownFont);
    // The bars take the box's base sizes, so that their parts fit the strips they fill.
    for (TMoxZoomScrollBarBase* bar : {static_cast<TMoxZoomScrollBarBase*>(hScrollBar_),
                                       static_cast<TMoxZoomScrollBarBase*>(vScrollBar_)}) {
        // Base sizes go in before the zoom, because at the base level a new base size reaches the
        // parts only at the next zoom assignment.
        bar->SetBaseSize(BaseSize());
        bar->SetBaseFontSize(BaseFontSize());
        bar->SetZoom(value);
    }
    AlignParts();
    ResizeHandling();
}

bool TMoxZoomScrollBox::HVisible() const
{
    return !bottomStrip_->isHidden();
}

bool TMoxZoomScrollBox::VVisible() const
{
    return !rightStrip_->isHidden();
}

bool TMoxZoomScrollBox::ShowCorner() const
{
    return !cornerButton_->isHidden();
}

void TMoxZoomScrollBox::SetShowCorner(bool value)
{
    cornerButton_->setVisible(value);
}

int TMoxZoomScrollBox::WidthWithVScroll() const
{
    return width() - vScrollBar_->width();
}

int TMoxZoomScrollBox::HeightWithHScroll() const
{
    return height() - hScrollBar_->height();
}

void TMoxZoomScrollBox::SetPayloadSize(int width, int height)
{
    const bool delivered = payload_->isVisible();
    const QSize before = payload_->size();
    payload_->resize(width, height);
    // A hidden payload gets no resize event from Qt, so the watcher would stay silent; the call is
    // made directly, and only when the size really changed. A visible payload is handled by the
    // watcher alone, so the work does not run twice.
    if (!delivered && payload_->size() != before)
        PayloadResized();
}

void TMoxZoomScrollBox::PayloadResized()
{
    UpdateScrollBars();
    Fire(OnResizePayload);
}

void TMoxZoomScrollBox::UpdateScrollBars()
{
    // The whole box is compared, not the frame: a bar does not appear because the other took room.
    bottomStrip_->setVisible(width() < payload_->width());
    // For example, a box 300 high with a payload 400 high shows the right strip, and the corner
    // panel shows with it.
    const bool vertical = height() < payload_->height();
    rightStrip_->setVisible(vertical);
    cornerPanel_->setVisible(vertical);
    // The layout is redone after the visibility changes, because the strip sizes depend on which
    // strips are hidden.
    AlignParts();
    Repaint();
}

void TMoxZoomScrollBox::Repaint()
{
    TMoxZoomScrollBase::Repaint();
    int left = 0;
    // The offset is the negative overflow times the bar position: a frame 200 wide, a payload 500
    // wide and position 0.5 give (200 - 500) * 0.5 = -150. A payload that fits stays at 0.
    if (payloadFrame_->width() < payload_->width())
        left = RoundHalfEven((payloadFrame_->width() - payload_->width()) * hScrollBar_->Position());
    int top = 0;
    if (payloadFrame_->height() < payload_->height())
        top = RoundHalfEven((payloadFrame_->height() - payload_->height()) * vScrollBar_->Position());
    payload_->move(left, top);
}

void TMoxZoomScrollBox::ResizeHandling()
{
    // The base fires OnResize and repaints; this override then updates the bars, so OnResize fires
    // both before and after the bars settle.
    TMoxZoomScrollBase::ResizeHandling();
    UpdateScrollBars();
    Fire(OnResize);
}

void TMoxZoomScrollBox::resizeEvent(QResizeEvent* event)
{
    // Parts are aligned first, so the resize handling that follows sees strips sized for the new
    // box.
    AlignParts();
    TMoxZoomScrollBase::resizeEvent(event);
}

void TMoxZoomScrollBox::AlignParts()
{
    // Skips layout until the constructor has set up every part and the fonts.
    if (!constructed_)
        return;
    const int w = width();
    const int h = height();
    const int s = stripSize_;
    // A hidden strip takes no room. For example, with s at 25 in a 300 by 200 box and only the
    // horizontal bar showing, the main area and the frame are 300 by 175.
    const int bottom = bottomStrip_->isHidden() ? 0 : s;
    const int right = rightStrip_->isHidden() ? 0 : s;
    const int corner = cornerPanel_->isHidden() ? 0 : s;

    // Hidden strips keep their thickness, so the bars always report it.
    bottomStrip_->setGeometry(0, h - s, w, s);
    cornerPanel_->setGeometry(w - s, 0, s, s);
    cornerButton_->setGeometry(0, 0, s, s);
    // The horizontal bar stops short of the corner only while the corner panel, and so the
    // vertical bar, is showing.
    hScrollBar_->setGeometry(0, 0, w - corner, s);
    mainArea_->setGeometry(0, 0, w, h - bottom);
    rightStrip_->setGeometry(w - s, 0, s, h - bottom);
    vScrollBar_->setGeometry(0, 0, s, h - bottom);

    const QSize frameBefore = payloadFrame_->size();
    payloadFrame_->setGeometry(0, 0, w - right, h - bottom);
    // Qt delays the bars' resize events while they are hidden; they are placed now anyway.
    hScrollBar_->Repaint();
    vScrollBar_->Repaint();
    // OnResizeFrame fires only on a real change of the frame's size.
    if (payloadFrame_->size() != frameBefore)
        Fire(OnResizeFrame);
}
