#pragma once

#include "widgets/MoxZoomGlyphButton.h"

#include <QToolButton>

// A speed button (a tool button showing glyph and caption side by side) whose glyph and
// caption grow with Zoom. Checking, grouping and click are the tool button's own.
class TMoxZoomSpeedButton : public TMoxZoomGlyphButton<QToolButton>
{
    Q_OBJECT

public:
    explicit TMoxZoomSpeedButton(QWidget* parent = nullptr);
};
