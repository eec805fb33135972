#pragma once

#include "widgets/NotifyEvent.h"

#include <QWidget>

class TMoxMarkButton;

// An up/down arrow pair: the up arrow on the upper half, the down arrow on the lower one.
// Each arrow fires its event on a click and again and again while it is held, with the
// platform's repeat delay and rate (Qt's auto-repeat).
class TMoxSpinButton : public QWidget
{
    Q_OBJECT

public:
    explicit TMoxSpinButton(QWidget* parent = nullptr);

    // Sets the pair's bounds and places both arrows at once, also while the pair is hidden
    // (Qt holds back the resize events of hidden widgets).
    void SetBounds(int x, int y, int width, int height);

    TMoxMarkButton* UpButton() const { return up_; }
    TMoxMarkButton* DownButton() const { return down_; }

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceArrows();

    TMoxMarkButton* up_;
    TMoxMarkButton* down_;
};
