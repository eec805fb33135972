/*
 * Text helpers for labels and printed lines: character replacement, padded numbers, tab expansion,
 * and ellipsis fitting measured with font metrics.
 */
#include "common/Texts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QString ReplaceChar(const QString& text, QChar from, QChar to)
{
    QString result = text;
    result.replace(from, to);
    return result;
}

QString PadLeftToWidth(std::int64_t value, std::int64_t width)
{
    // Clamping before the cast keeps a huge width from wrapping in int; a negative width counts as
    // 0.
    const auto fieldWidth = static_cast<int>(std::clamp<std::int64_t>(width, 0, 255));
    return QString::number(value).rightJustified(fieldWidth, QLatin1Char(' '));
}

QString ExpandTabs(const QString& text)
{
    constexpr int TabWidth = 8;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\t'))
            result.append(QString(TabWidth - result.size() % TabWidth, QLatin1Char(' ')));
        else
            result.append(c);
    }
    return result;
}

QString FitTextWithEllipsis(const QPainter* canvas, const QString& text, int maxWidth)
{
    if (canvas == nullptr)
        return text;
    return FitTextWithEllipsis(canvas->fontMetrics(), text, maxWidth);
}

QString FitTextWithEllipsis(const QFontMetrics& metrics, const QString& text, int maxWidth)
{
    if (metrics.horizontalAdvance(text) <= maxWidth)
        return text;
    const QChar ellipsis(0x2026);
    QString front = text;
    // The loop stops when the front with the ellipsis fits or the front is empty, so the ellipsis
    // alone is returned even when it is wider than maxWidth.
    while (!front.isEmpty()) {
        const bool pair = front.size() >= 2 && front.back().isLowSurrogate() && front.at(front.size() - 2).isHighSurrogate();
        front.chop(pair ? 2 : 1);
        if (metrics.horizontalAdvance(front + ellipsis) <= maxWidth)
            break;
    }
    return front + ellipsis;
}
