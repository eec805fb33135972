#pragma once

#include "widgets/NotifyEvent.h"

#include "platform/Color.h"

#include <QFrame>
#include <QLabel>

// The box styles of TMoxZoomCheckBox. Each shows one shape when checked and one (or
// nothing) when unchecked; the shapes stand for the characters of a symbol font.
enum CheckBox_Type {
    ctSquareX,       // ballot box with X / empty square
    ctSquareCheck,   // ballot box with check mark / empty square
    ctPlainX,        // X mark / nothing
    ctPlainCheck,    // check mark / nothing
    ctRadio,         // circle with a dot / empty circle
    ctBulletRound,   // filled circle / nothing
    ctBulletCircle,  // shadowed circle / nothing
    ctBulletSquare,  // filled square / nothing
    ctBulletDiamond, // filled diamond / nothing
    ctBulletStar,    // filled star / nothing
};

// The shapes the box part can show.
enum class CheckBoxShape {
    None, EmptySquare, SquareX, SquareCheck, XMark, CheckMark, EmptyCircle, DottedCircle,
    FilledCircle, ShadowedCircle, FilledSquare, FilledDiamond, FilledStar,
};

// The shape for a style and state; a value outside the styles is drawn like ctSquareX.
CheckBoxShape ShapeFor(CheckBox_Type type, bool checked);

// A borderless part of the check box that reports a left click (press and release on it).
class TMoxCheckBoxPart : public QLabel
{
    Q_OBJECT

public:
    explicit TMoxCheckBoxPart(QWidget* parent);

    TNotifyEvent OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// The box part: draws its shape centred, sized from its font like the symbol character.
class TMoxCheckBoxBox : public TMoxCheckBoxPart
{
    Q_OBJECT

public:
    explicit TMoxCheckBoxBox(QWidget* parent);

    CheckBoxShape Shape() const { return shape_; }
    void SetShape(CheckBoxShape shape);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CheckBoxShape shape_ = CheckBoxShape::EmptySquare;
};

// A check box that grows with Zoom: a square box part on the left and the caption beside it.
// A click on the box (or on the caption, unless ClickBoxOnly) toggles Checked and fires
// OnClick (a TNotifyEvent). It has no keyboard handling of its own.
class TMoxZoomCheckBox : public QFrame
{
    Q_OBJECT

public:
    explicit TMoxZoomCheckBox(QWidget* parent = nullptr);

    // At least 100. Box font Round(Zoom * BaseFontSize / 100 * 1.5), caption font
    // Round(BaseFontSize * Zoom / 100), height Round(BaseHeight * Zoom / 100).
    int Zoom() const { return zoom_; }
    void SetZoom(int value);

    CheckBox_Type CheckType() const { return checkType_; }
    void SetCheckType(CheckBox_Type value);
    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    // At least 15 and at least 5; each reapplies the zoom.
    int BaseHeight() const { return baseHeight_; }
    void SetBaseHeight(int value);
    int BaseFontSize() const { return baseFontSize_; }
    void SetBaseFontSize(int value);
    // The colour of box and caption while disabled; silver at first.
    TColor DisabledColor() const { return disabledColor_; }
    void SetDisabledColor(TColor value);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool value);
    bool ClickBoxOnly() const { return clickBoxOnly_; }
    void SetClickBoxOnly(bool value) { clickBoxOnly_ = value; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);

    TNotifyEvent OnClick;

    TMoxCheckBoxBox* BoxPart() const { return box_; }
    TMoxCheckBoxPart* LabelPart() const { return label_; }

    // Brings both parts up to date: colours, fonts, caption, the box's shape and square size.
    void Repaint();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Toggle();

    TMoxCheckBoxBox* box_;
    TMoxCheckBoxPart* label_;
    int zoom_ = 100;
    CheckBox_Type checkType_ = ctSquareX;
    bool checked_ = false;
    int baseHeight_ = 33;
    int baseFontSize_ = 10;
    TColor disabledColor_ = StandardColor::Silver;
    bool clickBoxOnly_ = false;
    QString caption_;
    TColor color_;
    TColor fontColor_ = StandardColor::Black;
};
