/*
 * QString forms of the plain status-report helpers: dash padding to 39 characters, two upper-case
 * hex digits per byte, eight binary digits per byte.
 */
#include "icon/IconStatus.h"

QString StatusLine(const QString& label, const QString& value)
{
    QString line = label + QLatin1Char(' ');
    // "XOR Raster[0] " has 14 characters, so 25 dashes follow; longer lines get none.
    if (line.size() < 39)
        line += QString(39 - line.size(), QLatin1Char('-'));
    return line + QLatin1Char(' ') + value + CRLF;
}

QString HexBytes(const std::uint8_t* bytes, int count)
{
    QString text;
    text.reserve(2 * count);
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QString BinaryBytes(const std::uint8_t* bytes, int count)
{
    QString text;
    text.reserve(8 * count);
    for (int i = 0; i < count; ++i)
        for (int bit = 7; bit >= 0; --bit)
            text += QLatin1Char(((bytes[i] >> bit) & 1) ? '1' : '0');
    return text;
}
