/*
 * Turns colours into "#RRGGBB" labels and back, and writes the n×n size label.
 */
#include "common/Colors.h"

QString ColorHexLabel(TColor c)
{
    return QStringLiteral("#%1%2%3")
        .arg(RedOf(c), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(c), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<TColor> ParseColorHexLabel(const QString& text)
{
    // Checking the length first keeps text[0] and text[1..6] in range, so "" and "#ABC" give
    // nothing.
    if (text.size() != 7 || text[0] != QLatin1Char('#'))
        return std::nullopt;
    unsigned rgb = 0;
    for (qsizetype i = 1; i < 7; ++i) {
        const char16_t ch = text[i].unicode();
        const int digit = ch >= u'0' && ch <= u'9'   ? ch - u'0'
                        : ch >= u'a' && ch <= u'f' ? ch - u'a' + 10
                        : ch >= u'A' && ch <= u'F' ? ch - u'A' + 10
                                                   : -1;
        if (digit < 0)
            return std::nullopt;
        // Six digits build 24 bits with red on top: "#12AB0F" gives 0x12AB0F, which is split below
        // into 0x12, 0xAB and 0x0F.
        rgb = rgb * 16 + unsigned(digit);
    }
    return MakeColor(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF);
}

QString SizeLabel(int n)
{
    const QString number = QString::number(n);
    return number + QChar(0x00D7) + number;
}
