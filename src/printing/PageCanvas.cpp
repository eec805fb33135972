#include "printing/PageCanvas.h"

#include "common/Numbers.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

void BeginPageCanvas(QPainter& canvas, QImage& bitmap)
{
    canvas.begin(&bitmap);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setRenderHint(QPainter::TextAntialiasing, false);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void SelectCanvasFont(QPainter& canvas, const TColoredFont& font, int pixels)
{
    QFont selected = font.Font;
    selected.setPixelSize(MaxOf(1, pixels));
    selected.setStyleStrategy(QFont::NoAntialias);
    canvas.setFont(selected);
    canvas.setPen(ToQColor(font.Color));
}

void SetBrushColor(QPainter& canvas, TColor color)
{
    canvas.setBrush(ToQColor(color));
}

void FillRectangle(QPainter& canvas, int left, int top, int right, int bottom)
{
    if (right > left && bottom > top)
        canvas.fillRect(QRect(left, top, right - left, bottom - top), canvas.brush().color());
}

void DrawOutlinedRectangle(QPainter& canvas, int left, int top, int right, int bottom, TColor pen, TColor brush)
{
    if (right <= left || bottom <= top)
        return;
    const QColor edge = ToQColor(pen);
    canvas.fillRect(QRect(left, top, right - left, bottom - top), edge);
    if (right - left > 2 && bottom - top > 2)
        canvas.fillRect(QRect(left + 1, top + 1, right - left - 2, bottom - top - 2), ToQColor(brush));
}

int TextWidth(const QPainter& canvas, const QString& text)
{
    return canvas.fontMetrics().horizontalAdvance(text);
}

void TextOut(QPainter& canvas, int x, int y, const QString& text)
{
    const QFontMetrics metrics = canvas.fontMetrics();
    canvas.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()),
                    canvas.brush().color());
    canvas.drawText(QPoint(x, y + metrics.ascent()), text);
}
