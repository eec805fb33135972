#pragma once

#include "icon/IconRecord.h"

#include <cstdint>
#include <string>

// The status report as plain bytes (ASCII, CRLF line ends). It needs no Qt, so the companion
// tool's "status" can print it from a program that loads no Qt library; IconStatusText
// (icon/IconStatus.h) is the same report as a QString.

// One line of the status report: the label, a blank, dashes up to 39 characters, a blank
// and the value, ended by CRLF. Labels are at most 37 characters, so every value starts at
// the 41st character.
inline std::string StatusLine(const std::string& label, const std::string& value)
{
    std::string line = label + ' ';
    if (line.size() < 39)
        line.append(39 - line.size(), '-');
    return line + ' ' + value + "\r\n";
}

// Two upper-case hexadecimal digits per byte, nothing between them.
inline std::string HexBytes(const std::uint8_t* bytes, int count)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(std::size_t(2 * count));
    for (int i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

// Eight binary digits per byte, most significant bit first.
inline std::string BinaryBytes(const std::uint8_t* bytes, int count)
{
    std::string text;
    text.reserve(std::size_t(8 * count));
    for (int i = 0; i < count; ++i)
        for (int bit = 7; bit >= 0; --bit)
            text += ((bytes[i] >> bit) & 1) ? '1' : '0';
    return text;
}

// Every byte of the icon image in readable form: the header fields with the values a
// correct icon of this layout has, the palette entries, and each raster row from the top.
template <class L>
std::string IconStatusReport(const Icon_Record<L>& icon)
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

    std::string report = "\r\n";
    for (const Field& f : header) {
        std::string label = f.label;
        if (f.expected >= 0)
            label += " (" + std::to_string(f.expected) + ")";
        const std::uint32_t stored = ReadLE(icon, f.offset, f.width);
        // 32-bit fields print as signed numbers, bytes and words as unsigned ones.
        const std::int64_t value = f.width == 4 ? std::int64_t(static_cast<std::int32_t>(stored)) : std::int64_t(stored);
        report += StatusLine(label, std::to_string(value));
    }

    report += "\r\n";
    for (int i = 0; i < L::IconColors; ++i) {
        const PaletteQuad q = GetPaletteQuad(icon, i);
        const std::uint8_t rgb[3] = {q[2], q[1], q[0]};
        report += StatusLine("Bitmap   TRGBQuad Palette[" + std::to_string(i) + "]", "#" + HexBytes(rgb, 3));
    }

    report += "\r\n";
    for (int r = 0; r < L::IconSize; ++r)
        report += StatusLine("XOR Raster[" + std::to_string(r) + "]",
                             HexBytes(icon.Bytes.data() + XorRowOffset<L>(r), L::XorRowBytes));

    report += "\r\n";
    for (int r = 0; r < L::IconSize; ++r)
        report += StatusLine("AND Raster[" + std::to_string(r) + "]",
                             BinaryBytes(icon.Bytes.data() + AndRowOffset<L>(r), L::AndRowBytes));
    return report;
}
