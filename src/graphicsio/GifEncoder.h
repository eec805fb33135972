#pragma once

#include "common/Palettes.h"
#include "graphicsio/IndexImage.h"
#include "graphicsio/PaletteSearch.h"

class TByteOutput;

// What a GIF file carries besides the picture.
struct GifOptions
{
    // Makes the file GIF89a with a graphic control extension naming the palette index
    // nearest to TransparentColor as transparent.
    bool Transparent = false;
    TColor TransparentColor = 0;
    // Rows in four passes: 0, 8, 16...; 4, 12...; 2, 6...; 1, 3....
    bool Interlaced = false;
};

// Everything from the signature to the trailer, from palette indices. The colour table has
// the first colorCount entries (2 to 256), padded; transparentIndex is written when the
// options ask for transparency. Progress: one report before each row.
void EncodeGIF(const TIndexImage& image, const TPaletteArray& palette, int colorCount, const GifOptions& options,
               int transparentIndex, const ProgressEvent& progressEvent, TByteOutput& out);
