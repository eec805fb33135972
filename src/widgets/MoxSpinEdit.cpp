/*
 * Keeps an integer as the text of a read-only line edit and changes it in steps from its embedded
 * arrow pair or the Up and Down keys. Every write goes through SetValue, which clamps and sets
 * only text that differs, so OnChange, tied to textChanged, fires only on a real change. The
 * arrows sit inside the right edge of the frame, and they are placed again whenever the size or
 * the font changes.
 */
#include "widgets/MoxSpinEdit.h"

#include "widgets/MoxSpinButton.h"

#include "common/Numbers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <limits>

TMoxSpinEdit::TMoxSpinEdit(QWidget* parent)
    : QLineEdit(parent)
    , arrows_(new TMoxSpinButton(this))
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setText(QStringLiteral("0"));
    SetColor(StandardColor::White);
    arrows_->OnUpClick = [this] { StepBy(1); };
    arrows_->OnDownClick = [this] { StepBy(-1); };
    connect(this, &QLineEdit::textChanged, this, [this] { Fire(OnChange); });
    // The height follows the font's size hint from the start, so the box and its arrows are laid
    // out before any SetBounds call.
    resize(width(), AutoHeight());
    PlaceArrows();
}

int TMoxSpinEdit::Value() const
{
    bool isNumber = false;
    const int value = text().toInt(&isNumber, 10);
    // For example, text "abc" with MinValue 5 reads as 5.
    return isNumber ? value : minValue_;
}

void TMoxSpinEdit::SetValue(int value)
{
    const QString shown = QString::number(CheckValue(value));
    if (shown != text())
        setText(shown);
}

void TMoxSpinEdit::StepBy(std::int64_t step)
{
    // The sum is taken in 64 bits so that a value near the end of int does not wrap: INT_MAX plus
    // 1 is clamped back to INT_MAX before CheckValue sees it.
    const std::int64_t sum = Value() + step;
    SetValue(static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max())));
}

int TMoxSpinEdit::CheckValue(int value) const
{
    // The equal-bounds case lets the initial 0..0 range accept every value unclamped.
    return minValue_ == maxValue_ ? value : ClampTo(minValue_, maxValue_, value);
}

TColor TMoxSpinEdit::Color() const
{
    return FromQColor(palette().color(QPalette::Base));
}

void TMoxSpinEdit::SetColor(TColor color)
{
    QPalette shades = palette();
    shades.setColor(QPalette::Base, ToQColor(color));
    setPalette(shades);
}

void TMoxSpinEdit::SetBounds(int x, int y, int width)
{
    setGeometry(x, y, width, AutoHeight());
    PlaceArrows();
}

int TMoxSpinEdit::AutoHeight() const
{
    return sizeHint().height();
}

void TMoxSpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        StepBy(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TMoxSpinEdit::mousePressEvent(QMouseEvent* event)
{
    // Only a left press is remembered, so the release can tell whether it ends a full left click.
    pressed_ = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void TMoxSpinEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged outside the box and released there does not count as a click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLineEdit::mouseReleaseEvent(event);
    if (click)
        Fire(OnClick);
}

void TMoxSpinEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PlaceArrows();
}

void TMoxSpinEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // A font change alters the size hint, so the height and the arrows are worked out again.
    if (event->type() == QEvent::FontChange) {
        resize(width(), AutoHeight());
        PlaceArrows();
    }
}

void TMoxSpinEdit::PlaceArrows()
{
    // Inside the frame at the right end, as wide as a line of the font, and the text kept
    // clear of them.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int inner = MaxOf(0, width() - 2 * frame);
    // The arrows are at least 13 pixels wide, or a line of the font if that is more, but never
    // wider than the inside of the frame: a width of 10 with a frame of 2 leaves 6, so the arrows
    // are 6 wide.
    const int arrowsWidth = MinOf(inner, MaxOf(13, fontMetrics().height()));
    arrows_->SetBounds(width() - frame - arrowsWidth, frame, arrowsWidth, MaxOf(0, height() - 2 * frame));
    setTextMargins(0, 0, arrowsWidth, 0);
}
