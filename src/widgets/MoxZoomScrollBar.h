#pragma once

#include "widgets/MoxZoomScrollBase.h"

#include <QFrame>

class TMoxMarkButton;
class TMoxZoomScrollBarBase;

// The draggable thumb of a scroll bar: a raised panel that hands its pointer events to its bar.
class TMoxScrollThumb : public QFrame
{
    Q_OBJECT

public:
    explicit TMoxScrollThumb(TMoxZoomScrollBarBase* bar);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TMoxZoomScrollBarBase* bar_;
};

// A scroll bar built from plain parts: at each end a jump-to-end button outermost and a
// one-step button inside it, and a draggable thumb on the track between the step buttons.
// Position runs from 0 to 1. The thumb travels one pixel per step; a press on the track
// beside the thumb jumps LargeJump steps.
class TMoxZoomScrollBarBase : public TMoxZoomScrollBase
{
    Q_OBJECT

public:
    ~TMoxZoomScrollBarBase() override;

    // Buttons and thumb become ScaleByZoom(BaseSize) - 4 square with font ScaleByZoom(BaseFontSize).
    void SetZoom(int value) override;

    // Below 0 (or not a number) stores 0, above 1 stores 1; every assignment repaints and
    // fires OnPositionChange, also one that changes nothing.
    double Position() const { return position_; }
    void SetPosition(double value);

    double LargeJump() const { return largeJump_; }
    void SetLargeJump(double value) { largeJump_ = value; }

    // Whether the jump-to-end buttons may be shown; a bar too short for all five parts
    // hides both of them.
    bool ShowLowEnd() const { return showLowEnd_; }
    void SetShowLowEnd(bool value);
    bool ShowHighEnd() const { return showHighEnd_; }
    void SetShowHighEnd(bool value);

    TNotifyEvent OnPositionChange;

    TMoxMarkButton* LowEndButton() const { return lowEndButton_; }
    TMoxMarkButton* LowStepButton() const { return lowStepButton_; }
    TMoxMarkButton* HighEndButton() const { return highEndButton_; }
    TMoxMarkButton* HighStepButton() const { return highStepButton_; }
    TMoxScrollThumb* Thumb() const { return thumb_; }
    bool Dragging() const { return dragging_; }

    // The pointer operations, in the bar's and the thumb's own coordinates.
    virtual void TrackPress(int x, int y);
    virtual void ThumbPress(int x, int y);
    virtual void ThumbMove(int x, int y);
    virtual void ThumbRelease();
    // The change of Position for one step.
    virtual double StepSize() const;

    // The size of a page jump: LargeJump steps.
    double PageSize() const { return largeJump_ * StepSize(); }

protected:
    explicit TMoxZoomScrollBarBase(QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;

    // The work of the vertical (true) and horizontal (false) bars, which differ only in axis.
    int TrackStart(bool vertical) const;
    int TrackEnd(bool vertical) const;
    double StepSizeAlong(bool vertical) const;
    void ArrangeAlong(bool vertical);
    void TrackPressAlong(bool vertical, int x, int y);
    void ThumbMoveAlong(bool vertical, int x, int y);

private:
    double position_ = 0.0;
    double largeJump_ = 16.0;
    bool showLowEnd_ = true;
    bool showHighEnd_ = true;
    bool dragging_ = false;
    int pressX_ = 0;
    int pressY_ = 0;
    TMoxMarkButton* lowEndButton_;
    TMoxMarkButton* lowStepButton_;
    TMoxMarkButton* highEndButton_;
    TMoxMarkButton* highStepButton_;
    TMoxScrollThumb* thumb_;
};

class TMoxZoomScrollBarV : public TMoxZoomScrollBarBase
{
    Q_OBJECT

public:
    explicit TMoxZoomScrollBarV(QWidget* parent = nullptr);
    ~TMoxZoomScrollBarV() override;

    void Repaint() override;
    double StepSize() const override;
    void TrackPress(int x, int y) override;
    void ThumbMove(int x, int y) override;
};

class TMoxZoomScrollBarH : public TMoxZoomScrollBarBase
{
    Q_OBJECT

public:
    explicit TMoxZoomScrollBarH(QWidget* parent = nullptr);
    ~TMoxZoomScrollBarH() override;

    void Repaint() override;
    double StepSize() const override;
    void TrackPress(int x, int y) override;
    void ThumbMove(int x, int y) override;
};
