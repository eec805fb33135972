/*
 * Draws on a page canvas by the page layout's rules. BeginPageCanvas turns smoothing off, and
 * SelectCanvasFont and SetBrushColor set the font, pen and brush that the fill and text routines
 * then read back from the painter. TextOut and TCharacterPrinter paint the brush colour behind
 * each text before drawing it. TCharacterPrinter takes its metrics and face from the canvas font
 * when it is made, so the font must be selected before one is built.
 */
#include "printing/PageCanvas.h"

#include "common/Numbers.h"
#include "printing/PageUnits.h"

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
    // An empty or inverted rectangle draws nothing; the width right - left leaves the right and
    // bottom edges out, so (0, 0, 10, 5) fills 10 by 5 pixels.
    if (right > left && bottom > top)
        canvas.fillRect(QRect(left, top, right - left, bottom - top), canvas.brush().color());
}

void DrawOutlinedRectangle(QPainter& canvas, int left, int top, int right, int bottom, TColor pen, TColor brush)
{
    if (right <= left || bottom <= top)
        return;
    const QColor edge = ToQColor(pen);
    // The whole rectangle takes the pen colour first, then the inside takes the brush colour when
    // at least 3 pixels each way, leaving a one-pixel outline; anything narrower is all outline.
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
    // drawText places the baseline, so adding the ascent puts the text's top at y.
    canvas.drawText(QPoint(x, y + metrics.ascent()), text);
}

TCharacterPrinter::TCharacterPrinter(QPainter& canvas)
    : canvas_(canvas)
    , metrics_(canvas.fontMetrics())
    , height_(metrics_.ascent() + metrics_.descent())
    , face_(QRawFont::fromFont(canvas.font()))
{
}

TCharacterPrinter::~TCharacterPrinter() = default;

void TCharacterPrinter::TextOutAtPitch(int x0, int y, double pitch, const QString& text)
{
    const QColor background = canvas_.brush().color();
    const QList<uint> characters = text.toUcs4();
    for (qsizetype k = 0; k < characters.size(); ++k) {
        const char32_t c = characters[k];
        auto laid = laid_.find(c);
        if (laid == laid_.end()) {
            const QString one = QString::fromUcs4(&c, 1);
            // A prepared text sets its first line by the tallest face in it; a character from
            // another face than the font's own is drawn as TextOut draws it.
            std::optional<QStaticText> prepared;
            if (face_.supportsCharacter(c)) {
                prepared.emplace(one);
                prepared->setTextFormat(Qt::PlainText);
                prepared->prepare(QTransform(), canvas_.font());
            }
            laid = laid_.emplace(c, Character{one, std::move(prepared), metrics_.horizontalAdvance(one)}).first;
        }
        const Character& character = laid->second;
        // Each position comes from k times the pitch, rounded once, so rounding never accumulates:
        // pitch 7.4 gives offsets 0, 7, 15, 22.
        const int x = x0 + NearestInt(double(k) * pitch);
        if (!character.Prepared) {
            TextOut(canvas_, x, y, character.Text);
            continue;
        }
        // drawStaticText takes the top-left corner, so y needs no ascent here.
        canvas_.fillRect(QRect(x, y, character.Width, height_), background);
        canvas_.drawStaticText(QPoint(x, y), *character.Prepared);
    }
}
