#pragma once

#include "widgets/MoxZoomScrollBase.h"

class TMoxMarkButton;
class TMoxZoomScrollBarH;
class TMoxZoomScrollBarV;

// A scrolling container whose bars are built from plain panels and buttons and grow with
// the zoom. Content goes on the Payload, an unaligned panel inside PayloadFrame (the
// viewport); the box places it from the two bars' positions. A bar shows only when the
// payload is larger than the whole box in its direction.
//
//   +-------------------------------+------+
//   | MainArea: PayloadFrame        | Right|
//   |   (Payload moves inside)      | Strip|
//   +-------------------------------+------+
//   | BottomStrip: HScrollBar       |Corner|
//   +-------------------------------+------+
class TMoxZoomScrollBox : public TMoxZoomScrollBase
{
    Q_OBJECT

public:
    explicit TMoxZoomScrollBox(QWidget* parent = nullptr);
    ~TMoxZoomScrollBox() override;

    // Bars ScaleByZoom(BaseSize) thick, fonts ScaleByZoom(BaseFontSize); then the resize handling.
    void SetZoom(int value) override;

    bool HVisible() const;
    bool VVisible() const;
    QWidget* PayloadFrame() const { return payloadFrame_; }
    QWidget* Payload() const { return payload_; }
    TMoxZoomScrollBarH* HScrollBar() const { return hScrollBar_; }
    TMoxZoomScrollBarV* VScrollBar() const { return vScrollBar_; }
    TMoxMarkButton* CornerButton() const { return cornerButton_; }

    bool ShowCorner() const;
    void SetShowCorner(bool value);

    int WidthWithVScroll() const;
    int HeightWithHScroll() const;

    // Resizes the payload and runs what a payload resize runs, whether or not the box is on
    // screen yet (Qt delays resize events of hidden widgets).
    void SetPayloadSize(int width, int height);

    // Shows each bar exactly when the payload is larger than the box in its direction.
    void UpdateScrollBars();

    // Places the payload from the bar positions.
    void Repaint() override;

    TNotifyEvent OnResizeFrame;
    TNotifyEvent OnResizePayload;

protected:
    void ResizeHandling() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PayloadResized();
    // Lays the strips, the frame and the bars out as their alignment says, and reports a
    // new frame size.
    void AlignParts();

    QWidget* bottomStrip_;
    QWidget* cornerPanel_;
    QWidget* mainArea_;
    QWidget* rightStrip_;
    QWidget* payloadFrame_;
    QWidget* payload_;
    TMoxMarkButton* cornerButton_;
    TMoxZoomScrollBarH* hScrollBar_;
    TMoxZoomScrollBarV* vScrollBar_;
    int stripSize_ = 25;
    bool constructed_ = false;
};
