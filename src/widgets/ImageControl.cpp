#include "widgets/ImageControl.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TImageControl::TImageControl(QWidget* parent)
    : QWidget(parent)
{
    // Moves are reported with no button held too, so status panels can follow the pointer.
    setMouseTracking(true);
    // Without a key colour the control paints every pixel itself: the bitmap, and the
    // window's colour where the control is larger. Nothing behind it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void TImageControl::SetBitmap(const QImage& bitmap)
{
    bitmap_ = bitmap;
    resize(bitmap_.size());
    update();
}

void TImageControl::SetTransparentColor(QColor key)
{
    transparentColor_ = key;
    setAttribute(Qt::WA_OpaquePaintEvent, !transparentColor_.isValid());
    update();
}

void TImageControl::SetHint(const QString& hint)
{
    hint_ = hint;
    setToolTip(showHint_ ? hint_ : QString());
}

void TImageControl::SetShowHint(bool value)
{
    showHint_ = value;
    setToolTip(showHint_ ? hint_ : QString());
}

void TImageControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!transparentColor_.isValid()) {
        // Only the rectangle asked for: a pen move repaints one cell of a large bitmap.
        const QRect asked = event->rect();
        const QRect shown = asked & bitmap_.rect();
        if (!shown.isEmpty())
            painter.drawImage(shown.topLeft(), bitmap_, shown);
        const QRegion rest = QRegion(asked) - shown;
        for (const QRect& r : rest)
            painter.fillRect(r, palette().color(QPalette::Window));
        return;
    }
    QPixmap shown = QPixmap::fromImage(bitmap_);
    shown.setMask(shown.createMaskFromColor(transparentColor_, Qt::MaskInColor));
    painter.drawPixmap(0, 0, shown);
}

void TImageControl::mousePressEvent(QMouseEvent* event)
{
    pressedInside_ = true;
    const QPoint p = event->position().toPoint();
    emit pressed(event->button(), p.x(), p.y());
}

void TImageControl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit moved(p.x(), p.y());
}

void TImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit released(event->button(), p.x(), p.y());
    // A click is a left press and release on the control, as the platform's click event.
    if (pressedInside_ && event->button() == Qt::LeftButton && rect().contains(p))
        emit clicked();
    pressedInside_ = false;
}
