#pragma once

#include "platform/Color.h"
#include "platform/Fonts.h"

#include <QString>

#include <array>

// The look of a printed page: margins, coloured border bands along the inside of the
// margins, the colours of the header band, footer band and page interior, and three fonts.
struct Skin_Record
{
    QString Name; // as shown to the user
    bool BandLeft = false;
    bool BandRight = false;
    bool BandTop = false;
    bool BandBottom = false;
    double MarginLeft = 0; // inches from the edge of the paper
    double MarginRight = 0;
    double MarginTop = 0;
    double MarginBottom = 0;
    double BorderWidth = 0; // points of 1/72.27 inch: the width of each band
    double BorderGap = 0;   // points: between the bands' inner edge and the text area
    TColor BorderColor = StandardColor::Black;
    TColor InteriorColor = StandardColor::White; // inside the margins, and behind the text lines
    TColor HeaderColor = StandardColor::White;
    TColor FooterColor = StandardColor::White;
    TFontRecord HeaderFont;
    TFontRecord FooterFont;
    TFontRecord TextFont; // its size is replaced by the requested font size
};

constexpr int SkinCount = 9;

// The nine skins; the user numbers them 1 to 9, entry n - 1 is skin n.
extern const std::array<Skin_Record, SkinCount> SkinTable;

// Skin n, with n held to 1..9.
const Skin_Record& SkinByNumber(int number);
