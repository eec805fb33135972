#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

class QFontMetrics;
class QPainter;

// The line end of every text the programs show, print or report.
inline const QString CRLF = QStringLiteral("\r\n");

// Every `from` replaced by `to`. Hints are written with '|' between lines and turned into
// carriage returns with this.
QString ReplaceChar(const QString& text, QChar from, QChar to);

// The decimal value with blanks in front up to `width` characters. Widths above 255 count as
// 255; a number longer than the width is not cut.
QString PadLeftToWidth(std::int64_t value, std::int64_t width);

// Each tab becomes the blanks up to the next output column that is a multiple of 8.
QString ExpandTabs(const QString& text);

// The text unchanged when it fits maxWidth pixels (or when there is no canvas); otherwise the
// longest front part of it that fits with a trailing ellipsis (U+2026) added, down to the
// ellipsis alone. Characters are dropped whole, never half a surrogate pair.
QString FitTextWithEllipsis(const QPainter* canvas, const QString& text, int maxWidth);
QString FitTextWithEllipsis(const QFontMetrics& metrics, const QString& text, int maxWidth);
