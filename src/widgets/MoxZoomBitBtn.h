#pragma once

#include "widgets/MoxZoomGlyphButton.h"

#include <QPushButton>

// A push button with a built-in glyph whose glyph and caption grow with Zoom. Caption,
// click, default and focus are the push button's own.
class TMoxZoomBitBtn : public TMoxZoomGlyphButton<QPushButton>
{
    Q_OBJECT

public:
    explicit TMoxZoomBitBtn(QWidget* parent = nullptr);
};
