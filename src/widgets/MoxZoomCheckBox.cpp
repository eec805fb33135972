/*
 * Builds a check box from two label parts: a square box on the left that paints a vector symbol
 * for the current type and state, and a caption part that fills the rest. Both parts report left
 * clicks; a click on the box always toggles, while a click on the caption toggles only when
 * clickBoxOnly_ is false, and each toggle fires OnClick. Zoom scales the box font, the caption
 * font and the height from base values. Every setter ends in Repaint, which sets the palettes,
 * splits the geometry again into box and caption, and picks the box's shape through ShapeFor.
 */
#include "widgets/MoxZoomCheckBox.h"

#include "widgets/detail/WidgetMath.h"
#include "widgets/MoxZoomScrollBase.h"

#include "common/Numbers.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>


CheckBoxShape ShapeFor(CheckBox_Type type, bool checked)
{
    switch (type) {
    case ctSquareCheck:
        return checked ? CheckBoxShape::SquareCheck : CheckBoxShape::EmptySquare;
    case ctPlainX:
        return checked ? CheckBoxShape::XMark : CheckBoxShape::None;
    case ctPlainCheck:
        return checked ? CheckBoxShape::CheckMark : CheckBoxShape::None;
    case ctRadio:
        return checked ? CheckBoxShape::DottedCircle : CheckBoxShape::EmptyCircle;
    case ctBulletRound:
        return checked ? CheckBoxShape::FilledCircle : CheckBoxShape::None;
    case ctBulletCircle:
        return checked ? CheckBoxShape::ShadowedCircle : CheckBoxShape::None;
    case ctBulletSquare:
        return checked ? CheckBoxShape::FilledSquare : CheckBoxShape::None;
    case ctBulletDiamond:
        return checked ? CheckBoxShape::FilledDiamond : CheckBoxShape::None;
    case ctBulletStar:
        return checked ? CheckBoxShape::FilledStar : CheckBoxShape::None;
    case ctSquareX:
        break;
    }
    // ctSquareX and any value not listed above end here; unchecked, it shows the same empty square
    // as ctSquareCheck.
    return checked ? CheckBoxShape::SquareX : CheckBoxShape::EmptySquare;
}

TMoxCheckBoxPart::TMoxCheckBoxPart(QWidget* parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::NoFrame);
    // Background filling makes the Window colour that Repaint sets show behind both parts.
    setAutoFillBackground(true);
}

void TMoxCheckBoxPart::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void TMoxCheckBoxPart::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press and a release inside the part; dragging out before the release
    // cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        Fire(OnClick);
}

TMoxCheckBoxBox::TMoxCheckBoxBox(QWidget* parent)
    : TMoxCheckBoxPart(parent)
{
}

void TMoxCheckBoxBox::SetShape(CheckBoxShape shape)
{
    shape_ = shape;
    update();
}

namespace {

QPolygonF Star(QPointF centre, double outer)
{
    QPolygonF star;
    // Ten points, 36 degrees apart and starting straight up at -pi/2, alternate between the outer
    // radius and 0.42 of it, which gives a five-pointed star.
    const double inner = outer * 0.42;
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double radius = i % 2 == 0 ? outer : inner;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}

} // namespace

void TMoxCheckBoxBox::paintEvent(QPaintEvent* event)
{
    // The label paints its background first, and the symbol is drawn over it.
    QLabel::paintEvent(event);
    if (shape_ == CheckBoxShape::None)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink = palette().color(QPalette::WindowText);
    // The symbol characters fill about three quarters of the em, boxes a little less.
    const double em = QFontInfo(font()).pixelSize();
    // The pen is about a twelfth of the em and never thinner than 1: an em of 24 gives 2, and an
    // em of 5 gives 0.42, which rounds to 0 and is raised to 1.
    const double line = MaxOf(1, RoundHalfEven(em / 12.0));
    // half is a third of the em, rounded: an em of 24 gives 7.92, which rounds to 8, so the square
    // is 16 pixels wide and centred.
    const double half = std::round(em * 0.33);
    const QPointF c(width() / 2.0, height() / 2.0);
    const QRectF square(c.x() - half, c.y() - half, 2 * half, 2 * half);
    QPen pen(ink, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const auto cross = [&](double inset, double width) {
        QPen crossPen(ink, width, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(crossPen);
        const QRectF r = square.adjusted(inset, inset, -inset, -inset);
        painter.drawLine(r.topLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomLeft());
    };
    // The tick runs from the middle of the left edge down to the bottom at 38% of the width, then
    // up to the top right corner of the inset square.
    const auto tick = [&](double inset, double width) {
        QPen tickPen(ink, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.setPen(tickPen);
        const QRectF r = square.adjusted(inset, inset, -inset, -inset);
        const QPointF points[] = {{r.left(), r.center().y()},
                                  {r.left() + r.width() * 0.38, r.bottom()},
                                  {r.right(), r.top()}};
        painter.drawPolyline(points, 3);
    };

    switch (shape_) {
    case CheckBoxShape::None:
        break;
    case CheckBoxShape::EmptySquare:
    case CheckBoxShape::SquareX:
    case CheckBoxShape::SquareCheck:
        painter.setPen(pen);
        painter.drawRect(square);
        if (shape_ == CheckBoxShape::SquareX)
            cross(half * 0.5, line);
        else if (shape_ == CheckBoxShape::SquareCheck)
            tick(half * 0.45, line);
        break;
    case CheckBoxShape::XMark:
        // The free-standing marks use a pen 1.5 times as thick and a small inset, so they fill
        // most of the square.
        cross(half * 0.15, line * 1.5);
        break;
    case CheckBoxShape::CheckMark:
        tick(half * 0.1, line * 1.5);
        break;
    case CheckBoxShape::EmptyCircle:
    case CheckBoxShape::DottedCircle:
        painter.setPen(pen);
        painter.drawEllipse(square);
        if (shape_ == CheckBoxShape::DottedCircle) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawEllipse(c, half * 0.45, half * 0.45);
        }
        break;
    case CheckBoxShape::FilledCircle:
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(c, half * 0.8, half * 0.8);
        break;
    case CheckBoxShape::ShadowedCircle: {
        // An ink disc offset down and to the right sits under a circle filled with the Window
        // colour and outlined in ink, which leaves a crescent of shadow.
        const double shadow = MaxOf(1, RoundHalfEven(line * 1.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(c + QPointF(shadow, shadow), half * 0.8, half * 0.8);
        painter.setPen(pen);
        painter.setBrush(palette().color(QPalette::Window));
        painter.drawEllipse(c, half * 0.8, half * 0.8);
        break;
    }
    case CheckBoxShape::FilledSquare:
        painter.fillRect(square.adjusted(half * 0.25, half * 0.25, -half * 0.25, -half * 0.25), ink);
        break;
    case CheckBoxShape::FilledDiamond: {
        const double r = half * 0.9;
        const QPointF diamond[] = {{c.x(), c.y() - r}, {c.x() + r, c.y()}, {c.x(), c.y() + r}, {c.x() - r, c.y()}};
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(diamond, 4);
        break;
    }
    case CheckBoxShape::FilledStar:
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(Star(c + QPointF(0, half * 0.1), half * 1.05));
        break;
    }
}

TMoxZoomCheckBox::TMoxZoomCheckBox(QWidget* parent)
    : QFrame(parent)
    , box_(new TMoxCheckBoxBox(this))
    , label_(new TMoxCheckBoxPart(this))
    , color_(SystemColor::ButtonFace)
{
    setFrameStyle(QFrame::NoFrame);
    // Arial at the base size is the starting font; SetZoom then rescales it.
    QFont ownFont(QStringLiteral("Arial"));
    ownFont.setPointSize(baseFontSize_);
    setFont(ownFont);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box_->setAlignment(Qt::AlignCenter);
    box_->OnClick = [this] { Toggle(); };
    label_->OnClick = [this] {
        if (!clickBoxOnly_)
            Toggle();
    };
    // The width is set before SetZoom because SetZoom changes only the height.
    resize(185, height());
    SetZoom(100);
}

void TMoxZoomCheckBox::SetZoom(int value)
{
    // Values below 100 become 100, so zooming can only enlarge the control.
    zoom_ = MaxOf(100, value);
    QFont boxFont = box_->font();
    // The box font is 1.5 times the caption size: a base of 10 at zoom 120 gives 18 points for the
    // box and 12 for the caption.
    boxFont.setPointSize(RoundHalfEven(zoom_ * baseFontSize_ / 100.0 * 1.5));
    box_->setFont(boxFont);
    const int captionSize = RoundHalfEven(baseFontSize_ * zoom_ / 100.0);
    QFont ownFont = font();
    ownFont.setPointSize(captionSize);
    setFont(ownFont);
    QFont labelFont = label_->font();
    labelFont.setPointSize(captionSize);
    label_->setFont(labelFont);
    // If the height changes, the resize event already runs Repaint; the explicit call below also
    // covers a resize to the same size, which sends no event.
    resize(width(), RoundHalfEven(baseHeight_ * zoom_ / 100.0));
    Repaint();
}

void TMoxZoomCheckBox::SetCheckType(CheckBox_Type value)
{
    checkType_ = value;
    Repaint();
}

void TMoxZoomCheckBox::SetChecked(bool value)
{
    checked_ = value;
    Repaint();
}

void TMoxZoomCheckBox::SetBaseHeight(int value)
{
    baseHeight_ = MaxOf(15, value);
    // Running SetZoom again with the current zoom derives the fonts and the height from the new
    // base.
    SetZoom(zoom_);
}

void TMoxZoomCheckBox::SetBaseFontSize(int value)
{
    baseFontSize_ = MaxOf(5, value);
    SetZoom(zoom_);
}

void TMoxZoomCheckBox::SetDisabledColor(TColor value)
{
    disabledColor_ = value;
    Repaint();
}

void TMoxZoomCheckBox::SetEnabled(bool value)
{
    setEnabled(value);
    Repaint();
}

void TMoxZoomCheckBox::SetCaption(const QString& value)
{
    caption_ = value;
    Repaint();
}

void TMoxZoomCheckBox::SetColor(TColor value)
{
    color_ = value;
    Repaint();
}

void TMoxZoomCheckBox::SetFontColor(TColor value)
{
    fontColor_ = value;
    Repaint();
}

void TMoxZoomCheckBox::Toggle()
{
    checked_ = !checked_;
    Repaint();
    Fire(OnClick);
}

void TMoxZoomCheckBox::Repaint()
{
    // The same ink serves enabled and disabled states: fontColor_ while enabled, disabledColor_
    // otherwise.
    const QColor ink = ToQColor(isEnabled() ? fontColor_ : disabledColor_);
    for (QLabel* part : {static_cast<QLabel*>(box_), static_cast<QLabel*>(label_)}) {
        QPalette palette = part->palette();
        palette.setColor(QPalette::Window, ToQColor(color_));
        // Disabled widgets draw with the disabled palette group; both groups get the ink.
        palette.setColor(QPalette::Active, QPalette::WindowText, ink);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, ink);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, ink);
        part->setPalette(palette);
    }
    // The box is a square as wide as the control is high, and the caption takes the rest, or
    // nothing if the control is narrower than it is high: 185 by 20 gives a 20-by-20 box and a
    // caption 165 wide at x 20.
    box_->setGeometry(0, 0, height(), height());
    label_->setGeometry(height(), 0, MaxOf(0, width() - height()), height());
    QFont labelFont = label_->font();
    // The caption copies the control font's family and style but keeps its own point size, which
    // SetZoom sets.
    labelFont.setFamily(font().family());
    labelFont.setBold(font().bold());
    labelFont.setItalic(font().italic());
    labelFont.setUnderline(font().underline());
    labelFont.setStrikeOut(font().strikeOut());
    label_->setFont(labelFont);
    label_->setText(caption_);
    box_->SetShape(ShapeFor(checkType_, checked_));
    update();
}

void TMoxZoomCheckBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Each resize splits the box and the caption again to fit the new height.
    Repaint();
}
