#pragma once

#include "platform/Color.h"
#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QRawFont>
#include <QStaticText>
#include <QString>

#include <optional>
#include <unordered_map>

class QImage;
class QPainter;

// Drawing on a page's canvas (the printer's, or a preview bitmap's) by the rules the page
// layout is written for: no antialiasing; a fill covers its left and top edges but not its
// right and bottom ones; text is drawn from its top-left corner over an opaque background
// in the brush colour, in the font's colour. The canvas's font, pen and brush are its state,
// as the page painter sets them; the pen carries the font's colour.

// Starts painting on a bitmap with those rules.
void BeginPageCanvas(QPainter& canvas, QImage& bitmap);

// The canvas font becomes this font with a character height (em) of `pixels`, at least 1,
// and the pen takes the font's colour.
void SelectCanvasFont(QPainter& canvas, const TColoredFont& font, int pixels);

void SetBrushColor(QPainter& canvas, TColor color);

// Fills the pixels from (left, top) up to but not including (right, bottom) with the brush
// colour; nothing when the rectangle is empty.
void FillRectangle(QPainter& canvas, int left, int top, int right, int bottom);

// The outline of the rectangle (left, top)-(right, bottom) one pixel wide in `pen`, on the
// pixels inside those edges, and its inside filled with `brush`.
void DrawOutlinedRectangle(QPainter& canvas, int left, int top, int right, int bottom, TColor pen, TColor brush);

// The text's width in pixels in the canvas font.
int TextWidth(const QPainter& canvas, const QString& text);

// The text with its top-left corner at (x, y), over a background of the brush colour as wide
// as the text and as high as the font (ascent and descent).
void TextOut(QPainter& canvas, int x, int y, const QString& text);

// Draws texts one character at a time at a fixed pitch in the canvas font as it is when this
// is made, over the current brush colour. Each character is laid out once, which makes a
// preview page of 60 full lines several times faster than drawing each character afresh.
class TCharacterPrinter
{
public:
    explicit TCharacterPrinter(QPainter& canvas);
    ~TCharacterPrinter();
    TCharacterPrinter(const TCharacterPrinter&) = delete;
    TCharacterPrinter& operator=(const TCharacterPrinter&) = delete;

    // Character k (from 0) of the text with its top-left corner at (x0 + nearest(k * pitch), y):
    // exactly what TextOut of each character in turn draws, each over its own background.
    void TextOutAtPitch(int x0, int y, double pitch, const QString& text);

private:
    struct Character
    {
        QString Text;
        std::optional<QStaticText> Prepared; // none for a character of another face
        int Width;
    };
    QPainter& canvas_;
    QFontMetrics metrics_;
    int height_;
    QRawFont face_; // the font's own face, without the faces that stand in for it
    std::unordered_map<char32_t, Character> laid_;
};
