/*
 * Implements the zoomable panel base: the setters clamp the zoom, bar thickness and font size to
 * their minimums, and the colour setter repaints the background through SetPanelColor. Qt's resize
 * event runs the virtual ResizeHandling, which fires OnResize and then calls the virtual Repaint,
 * so a subclass overriding either one receives resizes through this path.
 */
#include "widgets/MoxZoomScrollBase.h"

#include "widgets/detail/WidgetMath.h"

#include "common/Numbers.h"
#include "registry/Allocations.h"
#include "widgets/WidgetAllocations.h"

#include <QPalette>

void SetPanelColor(QWidget* panel, TColor color)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

TMoxZoomScrollBase::TMoxZoomScrollBase(QWidget* parent)
    : QWidget(parent)
    , color_(SystemColor::ButtonFace)
{
    CountCreated(WidgetAllocations().TMoxZoomScrollBase);
    SetPanelColor(this, color_);
}

TMoxZoomScrollBase::~TMoxZoomScrollBase()
{
    CountDestroyed(WidgetAllocations().TMoxZoomScrollBase);
}

void TMoxZoomScrollBase::SetZoom(int value)
{
    // Any value below 100 becomes 100 (a request for 50 stores 100), so the zoom can only enlarge.
    zoom_ = MaxOf(100, value);
}

void TMoxZoomScrollBase::SetBaseSize(int value)
{
    baseSize_ = MaxOf(20, value);
    // Calls this class's SetZoom by name, not the override, so the stored zoom is clamped again
    // (an initial -1 becomes 100) but no subclass rescales its parts here.
    TMoxZoomScrollBase::SetZoom(zoom_);
}

void TMoxZoomScrollBase::SetBaseFontSize(int value)
{
    baseFontSize_ = MaxOf(10, value);
    TMoxZoomScrollBase::SetZoom(zoom_);
}

void TMoxZoomScrollBase::SetEnabled(bool value)
{
    setEnabled(value);
    Repaint();
}

void TMoxZoomScrollBase::SetColor(TColor value)
{
    color_ = value;
    SetPanelColor(this, value);
    Repaint();
}

int TMoxZoomScrollBase::ScaleByZoom(int x) const
{
    // For example, x 25 at zoom 150 gives 37.5, which rounds half to even to 38.
    return widgetmath::ScaleByPercent(x, zoom_);
}

void TMoxZoomScrollBase::Repaint()
{
    update();
}

void TMoxZoomScrollBase::ResizeHandling()
{
    Fire(OnResize);
    Repaint();
}

void TMoxZoomScrollBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeHandling();
}
