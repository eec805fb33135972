/*
 * Splits its area into two auto-repeating arrow buttons and turns their clicks into OnUpClick and
 * OnDownClick; SetBounds and every resize event split the area again.
 */
#include "widgets/MoxSpinButton.h"

#include "widgets/MoxMarkButton.h"

TMoxSpinButton::TMoxSpinButton(QWidget* parent)
    : QWidget(parent)
    , up_(new TMoxMarkButton(TMoxMarkButton::Mark::Up, this))
    , down_(new TMoxMarkButton(TMoxMarkButton::Mark::Down, this))
{
    for (TMoxMarkButton* arrow : {up_, down_})
        arrow->setAutoRepeat(true);
    connect(up_, &QToolButton::clicked, this, [this] { Fire(OnUpClick); });
    connect(down_, &QToolButton::clicked, this, [this] { Fire(OnDownClick); });
    PlaceArrows();
}

void TMoxSpinButton::SetBounds(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
    PlaceArrows();
}

void TMoxSpinButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceArrows();
}

void TMoxSpinButton::PlaceArrows()
{
    // With an odd height the lower arrow gets the spare pixel: a height of 21 gives the up arrow
    // 10 rows and the down arrow 11.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}
