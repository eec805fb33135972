/*
 * Paints one line of status text and limits new texts to one repaint per screen frame. setText
 * stores the text and then either updates at once or starts frameEnd_ to fire at the frame's end;
 * timerEvent then restarts the frame clock and updates. paintEvent fills the background and draws
 * the text from a cache of prepared QStaticText objects. changeEvent clears that cache on a font
 * change, because the shaping depends on the font.
 */
#include "widgets/StatusPanel.h"

#include <QEvent>
#include <QTimerEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
// Texts kept shaped before the cache starts afresh: a 64 x 64 picture's rows and columns
// and a 256-colour palette's entries fit.
constexpr qsizetype ShapedLimit = 512;
// A frame of a 60 Hz screen.
constexpr qint64 FrameMilliseconds = 16;
} // namespace

TStatusPanel::TStatusPanel(Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent)
    , alignment_(alignment)
{
    // The panel fills its whole rectangle itself, so nothing behind it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TStatusPanel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    // A pending frame end will paint text_, which now holds the newest text.
    if (frameEnd_.isActive())
        return;
    // Before the first paint the clock is invalid, so it counts as a whole frame and the first
    // text paints at once. For example, 5 ms after the last paint, the timer waits 11 ms.
    const qint64 elapsed = sincePaint_.isValid() ? sincePaint_.elapsed() : FrameMilliseconds;
    if (elapsed >= FrameMilliseconds) {
        sincePaint_.start();
        update();
    } else {
        frameEnd_.start(int(FrameMilliseconds - elapsed), Qt::PreciseTimer, this);
    }
}

void TStatusPanel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != frameEnd_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    frameEnd_.stop();
    sincePaint_.start();
    update();
}

QSize TStatusPanel::sizeHint() const
{
    return {minimumWidth(), fontMetrics().height()};
}

QSize TStatusPanel::minimumSizeHint() const
{
    return sizeHint();
}

const QStaticText& TStatusPanel::Shaped(const QString& text)
{
    auto found = shaped_.find(text);
    if (found != shaped_.end())
        return *found;
    // Clearing the whole cache at the limit keeps its size bounded without tracking which entries
    // are used.
    if (shaped_.size() >= ShapedLimit)
        shaped_.clear();
    QStaticText shaped(text);
    shaped.setTextFormat(Qt::PlainText);
    shaped.setPerformanceHint(QStaticText::AggressiveCaching);
    // Shaped with the identity transform and the widget's current font; a font change makes the
    // cached entries stale, which is why changeEvent clears them.
    shaped.prepare(QTransform(), font());
    return *shaped_.insert(text, shaped);
}

void TStatusPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The background is filled here because the opaque-paint attribute stops Qt from painting it
    // first.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (text_.isEmpty())
        return;
    const QStaticText& shaped = Shaped(text_);
    const QSizeF size = shaped.size();
    qreal x = 0;
    // Left alignment keeps x at 0. For example, a width of 100 and a text 40 wide, centred, give x
    // 30.
    if (alignment_ & Qt::AlignHCenter)
        x = (width() - size.width()) / 2;
    else if (alignment_ & Qt::AlignRight)
        x = width() - size.width();
    const qreal y = (height() - size.height()) / 2;
    painter.setClipRect(rect());
    painter.setPen(palette().color(QPalette::WindowText));
    // Rounding to whole pixels keeps the cached glyphs on the pixel grid.
    painter.drawStaticText(QPointF(qRound(x), qRound(y)), shaped);
}

void TStatusPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        shaped_.clear();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}
