#pragma once

#include <QFont>

// The set of font styles (bold, italic, underline, strike-out) the popup's SetFont takes.
// Kept here until the widget kit and the shared font helpers meet in one tree; then the
// callers switch to the shared font record's style set.
namespace fontstyle {

enum Style : unsigned { Bold = 1u, Italic = 2u, Underline = 4u, StrikeOut = 8u };
using Styles = unsigned;

inline void ApplyStyles(QFont& font, Styles styles)
{
    font.setBold((styles & Bold) != 0);
    font.setItalic((styles & Italic) != 0);
    font.setUnderline((styles & Underline) != 0);
    font.setStrikeOut((styles & StrikeOut) != 0);
}

} // namespace fontstyle
