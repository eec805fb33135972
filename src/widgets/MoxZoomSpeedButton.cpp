/*
 * Sets the tool button to draw its glyph and caption side by side.
 */
#include "widgets/MoxZoomSpeedButton.h"

TMoxZoomSpeedButton::TMoxZoomSpeedButton(QWidget* parent)
    : TMoxZoomGlyphButton<QToolButton>(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}
