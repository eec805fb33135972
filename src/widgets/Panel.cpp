/*
 * Implements the plain panel: the setters store the caption and its alignment or change the
 * palette. paintEvent draws the frame, then the caption in the window-text colour inside the
 * contents rectangle. resizeEvent calls OnResize after Qt's own handling, when a handler is set.
 */
#include "widgets/Panel.h"

#include "widgets/MoxZoomScrollBase.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent)
    : QFrame(parent)
{
    setAutoFillBackground(true);
}

void TPanel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void TPanel::SetCaptionAlignment(Qt::Alignment alignment)
{
    captionAlignment_ = alignment;
    update();
}

void TPanel::SetColor(const QColor& color)
{
    // Uses the shared helper, which converts the colour and turns on background filling.
    SetPanelColor(this, FromQColor(color));
}

void TPanel::SetFontColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor TPanel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TPanel::SetLoweredBevel(bool lowered)
{
    setFrameStyle(lowered ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    // The line width is set in both cases; with NoFrame no line is drawn.
    setLineWidth(1);
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(FontColor());
    // The 2-pixel inset on each side keeps left- or right-aligned captions off the bevel.
    painter.drawText(contentsRect().adjusted(2, 0, -2, 0), int(captionAlignment_), caption_);
}

void TPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (OnResize)
        OnResize();
}
