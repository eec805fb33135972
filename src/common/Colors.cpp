#include "common/Colors.h"

QString ColorHexLabel(TColor c)
{
    return QStringLiteral("#%1%2%3")
        .arg(RedOf(c), 2, 16, QLatin1Char('0'))
        .arg(GreenOf(c), 2, 16, QLatin1Char('0'))
        .arg(BlueOf(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString SizeLabel(int n)
{
    const QString number = QString::number(n);
    return number + QChar(0x00D7) + number;
}
