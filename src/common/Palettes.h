#pragma once

#include "platform/ColorValue.h"

#include <array>

// The palette exchanged between the colour picker, new and opened icons and the export
// writers: 256 colour values, passed by value. A palette of n colours uses entries 0 to n-1;
// the rest are carried along.
using TPaletteArray = std::array<TColor, 256>;

// The four generators each fill their entries of a palette and leave the others alone.
void StandardColors16(TPaletteArray& palette); // entries 0..15, the sixteen standard colours
// Entries first..first+15: black to white in steps of 17.
void GreyRamp16(TPaletteArray& palette, int first = 0);
// Which colour component the cube's entries step through slowest: blue for the picker's
// standard palette, red for the default palette of a new 256-colour icon.
enum class CubeOrder
{
    BlueSlowest,
    RedSlowest,
};
// Entries first..first+215: every colour whose components are multiples of 51. With blue
// slowest, entry first + 36b + 6g + r is (51r, 51g, 51b); with red slowest, first + 36r + 6g + b.
void ColorCube216(TPaletteArray& palette, int first = 0, CubeOrder order = CubeOrder::BlueSlowest);
void BlackWhiteColors(TPaletteArray& palette); // entries 0 and 1, black then white

// 0..15 standard colours, 16..31 greys, 32..247 the colour cube, 248..255 black.
TPaletteArray StandardPalette();
// Black, white, then black in every other entry.
TPaletteArray BlackWhitePalette();
// The palette a new icon takes with the given colour count: black and white for 2, else standard.
TPaletteArray DefaultPaletteForColors(int colors);
