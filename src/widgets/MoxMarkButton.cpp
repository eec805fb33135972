/*
 * Draws a mark on top of the face that QToolButton paints, in the button-text colour of the
 * enabled or disabled state; SetMark swaps the mark and repaints. paintEvent sizes every shape
 * from the font's pixel size and shifts it one pixel while the button is down.
 */
#include "widgets/MoxMarkButton.h"

#include "widgets/detail/WidgetMath.h"

#include "common/Numbers.h"

#include <QFontInfo>
#include <QPainter>

TMoxMarkButton::TMoxMarkButton(Mark mark, QWidget* parent)
    : QToolButton(parent)
    , mark_(mark)
{
    // The button never takes the keyboard focus, so clicking it leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void TMoxMarkButton::SetMark(Mark mark)
{
    mark_ = mark;
    update();
}

void TMoxMarkButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    // The symbol character's size follows the font: about half the em for an arrow.
    const int em = QFontInfo(font()).pixelSize();
    // At a 16-pixel font, half is 4: an up triangle gets five rows, 1, 3, 5, 7 and 9 pixels wide,
    // with its top row 2 pixels above the centre.
    const int half = MaxOf(2, RoundHalfEven(em * 0.25));
    const QPoint centre(width() / 2, height() / 2);
    // A pressed speed button shows its face one pixel down and right.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    const QPoint c = centre + shift;

    switch (mark_) {
    case Mark::Up:
    case Mark::Down:
        // Rows of 1, 3, 5, ... pixels: a crisp triangle at every size.
        for (int i = 0; i <= half; ++i) {
            const int row = mark_ == Mark::Up ? i : half - i;
            painter.fillRect(c.x() - i, c.y() - half / 2 + row, 2 * i + 1, 1, ink);
        }
        break;
    case Mark::Left:
    case Mark::Right:
        for (int i = 0; i <= half; ++i) {
            const int column = mark_ == Mark::Left ? i : half - i;
            painter.fillRect(c.x() - half / 2 + column, c.y() - i, 1, 2 * i + 1, ink);
        }
        break;
    case Mark::End: {
        // Always odd, so the block centres on a pixel: a 16-pixel font gives 2 × 2 + 1 = 5.
        const int side = 2 * RoundHalfEven(em * 0.15) + 1;
        painter.fillRect(c.x() - side / 2, c.y() - side / 2, side, side, ink);
        break;
    }
    case Mark::Corner: {
        const int radius = MaxOf(2, RoundHalfEven(em * 0.2));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawEllipse(QPointF(c) + QPointF(0.5, 0.5), radius, radius);
        break;
    }
    }
}
