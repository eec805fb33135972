#pragma once

#include "widgets/NotifyEvent.h"

#include "platform/Color.h"

#include <QWidget>

// The panel that every part of the zoom scroll box derives from: a zoom percentage, the
// unzoomed bar thickness and font size, and the two operations subclasses extend,
// Repaint (bring every part to its place and redraw) and the resize handling.
// Every level of the class tree counts its constructions and destructions in the
// allocation registry under its own name.
class TMoxZoomScrollBase : public QWidget
{
    Q_OBJECT

public:
    explicit TMoxZoomScrollBase(QWidget* parent = nullptr);
    ~TMoxZoomScrollBase() override;

    // -1 until the first assignment; every assignment stores at least 100. This level only
    // stores; the bar and the box scale their parts in their own setters.
    int Zoom() const { return zoom_; }
    virtual void SetZoom(int value);

    // The unzoomed thickness of a scroll bar (at least 20) and font size (at least 10).
    // A new value reaches the parts at the next assignment to Zoom.
    int BaseSize() const { return baseSize_; }
    void SetBaseSize(int value);
    int BaseFontSize() const { return baseFontSize_; }
    void SetBaseFontSize(int value);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool value);

    TColor Color() const { return color_; }
    void SetColor(TColor value);

    // Round(x * Zoom / 100), halves to even.
    int ScaleByZoom(int x) const;

    // Places the parts and redraws; subclasses add their placing first.
    virtual void Repaint();

    // Fired by the resize handling.
    TNotifyEvent OnResize;

protected:
    // The panel's own handling: the resize event, then Repaint.
    virtual void ResizeHandling();

    void resizeEvent(QResizeEvent* event) override;

private:
    int zoom_ = -1;
    int baseSize_ = 25;
    int baseFontSize_ = 12;
    TColor color_;
};

// Gives a panel a solid background of the colour.
void SetPanelColor(QWidget* panel, TColor color);
