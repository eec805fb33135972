#pragma once

#include "common/Palettes.h"

#include <QImage>
#include <QString>

// The extension of a file name, dot included, in upper case: ".GIF" for "picture.Gif",
// empty for a name without a dot. Dots in folder names do not count.
QString UpperCaseExtension(const QString& path);

// The report for an export file name whose extension is neither .BMP nor .GIF.
QString IllegalExtensionText(const QString& extension);

// Writes the bitmap as the editor's export commands do: a BMP or GIF file by the extension
// of the path, in any letter case, with the first colorCount palette entries; no error
// diffusion, no transparency, no interlacing. Returns IllegalExtensionText for any other
// extension, without writing; an empty text otherwise. File-system failures raise
// EInOutError and leave an earlier file of that name as it was.
QString ExportBitmap(const QImage& bitmap, const QString& path, const TPaletteArray& palette, int colorCount);
