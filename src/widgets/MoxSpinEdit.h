#pragma once

#include "widgets/NotifyEvent.h"

#include "platform/Color.h"

#include <QLineEdit>

#include <cstdint>

class TMoxSpinButton;

// A numeric spin edit: a one-line box that shows the value, with its own up/down arrows at
// its right end that step by 1. The text cannot be typed into; the arrows, the Up and Down
// keys (once the box has the focus from a click) and SetValue change it. Its height follows
// its font.
class TMoxSpinEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TMoxSpinEdit(QWidget* parent = nullptr);

    // The text read as a decimal integer; text that is not one reads as MinValue.
    int Value() const;
    // Stores CheckValue(value) as the text.
    void SetValue(int value);
    // Value + step, held at the ends of int, then stored as SetValue stores it.
    void StepBy(std::int64_t step);
    // The value clamped to [MinValue, MaxValue] (below the minimum gives the minimum, else above
    // the maximum the maximum, so a range given upside down ends at one of its two ends), or
    // any value unchanged while the two are equal.
    int CheckValue(int value) const;

    // Stored without checks; neither re-clamps the value.
    int MinValue() const { return minValue_; }
    void SetMinValue(int value) { minValue_ = value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value) { maxValue_ = value; }

    // The box's background.
    TColor Color() const;
    void SetColor(TColor color);

    // Left and top, a width, and the height the font asks for; the arrows placed at once.
    void SetBounds(int x, int y, int width);
    // The height of the box for its font.
    int AutoHeight() const;

    TMoxSpinButton* Arrows() const { return arrows_; }

    // Fired whenever the text changes (not when a value leaves it as it was).
    TNotifyEvent OnChange;
    // Fired by a left click (press and release) on the box, not on its arrows.
    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceArrows();

    TMoxSpinButton* arrows_;
    int minValue_ = 0;
    int maxValue_ = 0;
    bool pressed_ = false;
};
