#pragma once

#include "widgets/NotifyEvent.h"

#include "platform/Color.h"

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QToolButton;
class TMoxSpinButton;
class TMoxSpinEdit;

// Every integer in a free text, in order: anything but "-" and the digits 0-9 separates
// numbers, "-" negates the digits right after it (a lone "-" reads as 0), "+" is dropped
// like any other separator. A number too large for int is held at its end.
std::vector<int> ReadValueList(const QString& text);

// A numeric entry in one row: value buttons that set the value to their number, spinners
// (up/down pairs, repeating while held) that add or subtract their step, a spin edit that
// shows the value with its own arrows, and a caption. The value lists are free text
// (ReadValueList); up to MaxSlots buttons and spinners each.
//
// OnChange fires when the spin edit's text changes, and again right after a value button
// or spinner has set the value: a click that changes the text fires it twice, one that
// leaves the text as it was once. OnClick fires on a click into the spin edit.
//
// The control's font (10 points, bold, at first) is its parts' font. Setting a value list,
// the caption or a width, or changing the font, runs the layout pass: the parts side by side
// in that order from the left, all as high as the spin edit, and the control sized to them.
class TMoxSuperSpin : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxSlots = 20;

    explicit TMoxSuperSpin(QWidget* parent = nullptr);

    // The spin edit's value and range (see TMoxSpinEdit); no layout pass, and the range does
    // not re-clamp the value.
    int Value() const;
    void SetValue(int value);
    int MinValue() const;
    void SetMinValue(int value);
    int MaxValue() const;
    void SetMaxValue(int value);
    // The spin edit's background, white at first.
    TColor Color() const;
    void SetColor(TColor color);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& text);
    QString Values_Buttons() const { return valuesButtons_; }
    void SetValues_Buttons(const QString& text);
    QString Values_Spinners() const { return valuesSpinners_; }
    void SetValues_Spinners(const QString& text);
    // In pixels, at least 5; 25, 75 and 20 at first.
    int Width_Buttons() const { return widthButtons_; }
    void SetWidth_Buttons(int value);
    int Width_SpinEdit() const { return widthSpinEdit_; }
    void SetWidth_SpinEdit(int value);
    int Width_Spinners() const { return widthSpinners_; }
    void SetWidth_Spinners(int value);

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;

    TMoxSpinEdit* SpinEdit() const { return spinEdit_; }
    QLabel* CaptionLabel() const { return captionLabel_; }
    // Slots 1 to MaxSlots; null for an empty slot.
    QToolButton* ValueButton(int slot) const;
    TMoxSpinButton* Spinner(int slot) const;
    int ValueButtonCount() const;
    int SpinnerCount() const;
    // The number of a value button and the step of a spinner (0 for an empty slot).
    int ButtonNumber(int slot) const;
    int SpinnerStep(int slot) const;

    // Places every part and sizes the control.
    void LayoutParts();

protected:
    void changeEvent(QEvent* event) override;

private:
    template <class Part>
    struct Slot
    {
        Part* part = nullptr;
        int number = 0;
    };

    void MakeValueButtons();
    void MakeSpinners();
    void ValueButtonClick(int index);
    void SpinnerClick(int index, int sign);

    TMoxSpinEdit* spinEdit_ = nullptr;
    QLabel* captionLabel_ = nullptr;
    std::array<Slot<QToolButton>, MaxSlots> buttons_{};
    std::array<Slot<TMoxSpinButton>, MaxSlots> spinners_{};
    QString caption_;
    QString valuesButtons_;
    QString valuesSpinners_;
    int widthButtons_ = 25;
    int widthSpinEdit_ = 75;
    int widthSpinners_ = 20;
};
