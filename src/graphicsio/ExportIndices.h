#pragma once

#include "common/Palettes.h"

#include <cstdint>
#include <optional>
#include <vector>

// The file formats of the exports, chosen by the extension in any letter case.
enum class ExportFormat
{
    None, // neither .BMP nor .GIF
    Bmp,
    Gif,
};

// The entries each writer maps with: the BMP file's table of 2, 16 or 256 entries (those
// past the count black), the GIF file's of the count. Returns the number of entries searched.
int ExportSearchPalette(ExportFormat format, const TPaletteArray& palette, int colorCount, TPaletteArray& searched);

// The palette index each colour becomes in an export of the format with these palette
// entries: the writer's own table and search. Nothing when the answer for one of them would
// depend on the order of the picture's pixels (entries of different colours equally near
// it), for a colour count above 256 or no format. A picture drawn in these colours can then
// be drawn straight into indices (ExportIndexImage) and gives the file ExportBitmap gives.
std::optional<std::vector<std::uint8_t>> ExportIndicesFor(ExportFormat format, const TPaletteArray& palette,
                                                          int colorCount, const std::vector<TColor>& colors);
