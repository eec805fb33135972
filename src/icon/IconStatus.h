#pragma once

#include "common/Texts.h"
#include "icon/IconRecord.h"

#include <QString>

// One line of the status report: the label, a blank, dashes up to 39 characters, a blank
// and the value, ended by CRLF. Labels are at most 37 characters, so every value starts at
// the 41st character.
QString StatusLine(const QString& label, const QString& value);
// Two upper-case hexadecimal digits per byte, nothing between them.
QString HexBytes(const std::uint8_t* bytes, int count);
// Eight binary digits per byte, most significant bit first.
QString BinaryBytes(const std::uint8_t* bytes, int count);

// Every byte of the icon image in readable form: the header fields with the values a
// correct icon of this layout has, the palette entries, and each raster row from the top.
template <class L>
QString IconStatusText(const Icon_Record<L>& icon)
{
    struct Field
    {
        const char* label;
        int offset;
        int width;
        int expected; // -1: no expected value in the label
    };
    const Field header[] = {
        {"Header   Word     Reserved", IconField::Reserved, 2, 0},
        {"Header   Word     Type", IconField::Type, 2, 1},
        {"Header   Word     Count", IconField::Count, 2, 1},
        {"Resource Byte     Width", IconField::Width, 1, L::IconSize},
        {"Resource Byte     Height", IconField::Height, 1, L::IconSize},
        {"Resource Byte     Color", IconField::Color, 1, L::IconColors},
        {"Resource Byte     Reserved 1", IconField::Reserved1, 1, -1},
        {"Resource Word     Reserved 2", IconField::Reserved2, 2, -1},
        {"Resource Word     Reserved 3", IconField::Reserved3, 2, -1},
        {"Resource LongWord DIBSize", IconField::DIBSize, 4, L::DIBSize},
        {"Resource LongWord DIBOffset", IconField::DIBOffset, 4, 22},
        {"Bitmap   LongWord biSize", IconField::biSize, 4, 40},
        {"Bitmap   LongWord biWidth", IconField::biWidth, 4, L::IconSize},
        {"Bitmap   LongWord biHeight", IconField::biHeight, 4, 2 * L::IconSize},
        {"Bitmap   Word     biPlanes", IconField::biPlanes, 2, 1},
        {"Bitmap   Word     biBitCount", IconField::biBitCount, 2, L::IconBitsPerPixel},
        {"Bitmap   LongWord biCompression", IconField::biCompression, 4, 0},
        {"Bitmap   LongWord biSizeImage", IconField::biSizeImage, 4, L::ImageBytes},
        {"Bitmap   LongWord biXPelsPerMeter", IconField::biXPelsPerMeter, 4, 0},
        {"Bitmap   LongWord biYPelsPerMeter", IconField::biYPelsPerMeter, 4, 0},
        {"Bitmap   LongWord biClrUsed", IconField::biClrUsed, 4, 0},
        {"Bitmap   LongWord biClrImportant", IconField::biClrImportant, 4, 0},
    };

    QString report = CRLF;
    for (const Field& f : header) {
        QString label = QString::fromLatin1(f.label);
        if (f.expected >= 0)
            label += QStringLiteral(" (%1)").arg(f.expected);
        const std::uint32_t stored = ReadLE(icon, f.offset, f.width);
        // 32-bit fields print as signed numbers, bytes and words as unsigned ones.
        const qint64 value = f.width == 4 ? qint64(static_cast<std::int32_t>(stored)) : qint64(stored);
        report += StatusLine(label, QString::number(value));
    }

    report += CRLF;
    for (int i = 0; i < L::IconColors; ++i) {
        const PaletteQuad q = GetPaletteQuad(icon, i);
        const std::uint8_t rgb[3] = {q[2], q[1], q[0]};
        report += StatusLine(QStringLiteral("Bitmap   TRGBQuad Palette[%1]").arg(i),
                             QStringLiteral("#") + HexBytes(rgb, 3));
    }

    report += CRLF;
    for (int r = 0; r < L::IconSize; ++r)
        report += StatusLine(QStringLiteral("XOR Raster[%1]").arg(r),
                             HexBytes(icon.Bytes.data() + XorRowOffset<L>(r), L::XorRowBytes));

    report += CRLF;
    for (int r = 0; r < L::IconSize; ++r)
        report += StatusLine(QStringLiteral("AND Raster[%1]").arg(r),
                             BinaryBytes(icon.Bytes.data() + AndRowOffset<L>(r), L::AndRowBytes));
    return report;
}
