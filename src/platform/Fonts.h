#pragma once

#include "platform/Color.h"

#include <QFlags>
#include <QFont>
#include <QString>

enum class FontStyle : unsigned { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// A font description; the page layouts carry three (header, footer, text).
struct TFontRecord
{
    QString Name;
    int Size = 0; // points
    TColor Color = StandardColor::Black;
    FontStyles Style;

    friend bool operator==(const TFontRecord&, const TFontRecord&) = default;
};

// A font with its colour. A QFont has no colour (QPainter draws text with its pen), so the
// colour travels beside it; whoever selects the font into a painter sets the pen from it.
struct TColoredFont
{
    QFont Font;
    TColor Color = StandardColor::Black;
};

// A new font with that name, style, size in points and colour. Qt fonts have no character
// set: every font covers what its face covers. A size below 1 keeps Qt's default size.
TColoredFont MakeFont(const QString& name, FontStyles style, int size, TColor color);

// Makes the font bold, italic, underlined and struck out exactly as the set says.
void ApplyFontStyles(QFont& font, FontStyles styles);

// Sets the font's name, size, colour and style from the record; nothing when font is null.
void ApplyFontRecord(TColoredFont* font, const TFontRecord& record);

// The family to ask for a face named after the system the windows were designed on: the face
// itself where it is installed, else the face that the font configuration of a Debian system
// substitutes for it where that one is installed (the package recommends them), else the face
// again, left to Qt's own fallback. Qt finds that fallback by asking fontconfig to sort every
// installed face, once per face: about half a millisecond each while a window is built.
QString InstalledFace(const QString& face);
