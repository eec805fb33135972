/*
 * Fills 256-entry palettes: each generator writes one fixed run of entries. StandardPalette and
 * BlackWhitePalette start from a zeroed array and lay the runs over it.
 */
#include "common/Palettes.h"

void StandardColors16(TPaletteArray& palette)
{
    static constexpr TColor colors[16] = {
        MakeColor(0, 0, 0),       MakeColor(0, 0, 128),   MakeColor(0, 128, 0),   MakeColor(0, 128, 128),
        MakeColor(128, 0, 0),     MakeColor(128, 0, 128), MakeColor(128, 128, 0), MakeColor(192, 192, 192),
        MakeColor(128, 128, 128), MakeColor(0, 0, 255),   MakeColor(0, 255, 0),   MakeColor(0, 255, 255),
        MakeColor(255, 0, 0),     MakeColor(255, 0, 255), MakeColor(255, 255, 0), MakeColor(255, 255, 255)};
    for (int i = 0; i < 16; ++i)
        palette[i] = colors[i];
}

void GreyRamp16(TPaletteArray& palette, int first)
{
    // Steps of 17 take the ramp from 0 at i = 0 to 255 at i = 15, since 17 × 15 = 255.
    for (int i = 0; i < 16; ++i)
        palette[first + i] = MakeColor(17 * i, 17 * i, 17 * i);
}

void ColorCube216(TPaletteArray& palette, int first, CubeOrder order)
{
    // 51 × 5 = 255, so six levels span 0..255. With blue slowest and first = 32, entry 32 + 36×1 +
    // 6×2 + 3 = 83 is (153, 102, 51). The value of first must be at most 40 to stay within 256
    // entries.
    for (int slow = 0; slow < 6; ++slow)
        for (int g = 0; g < 6; ++g)
            for (int fast = 0; fast < 6; ++fast)
                palette[first + 36 * slow + 6 * g + fast] = order == CubeOrder::BlueSlowest
                                                                 ? MakeColor(51 * fast, 51 * g, 51 * slow)
                                                                 : MakeColor(51 * slow, 51 * g, 51 * fast);
}

void BlackWhiteColors(TPaletteArray& palette)
{
    palette[0] = StandardColor::Black;
    palette[1] = StandardColor::White;
}

TPaletteArray StandardPalette()
{
    TPaletteArray palette{};
    StandardColors16(palette);
    GreyRamp16(palette, 16);
    ColorCube216(palette, 32);
    return palette; // 248..255 stay black
}

TPaletteArray BlackWhitePalette()
{
    TPaletteArray palette{};
    BlackWhiteColors(palette);
    return palette;
}

TPaletteArray DefaultPaletteForColors(int colors)
{
    // Any count other than 2, 16 or 256 among them, gets the standard palette.
    return colors == 2 ? BlackWhitePalette() : StandardPalette();
}
