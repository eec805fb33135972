#pragma once

#include "widgets/EmbeddedResources.h"

#include <QFont>
#include <QImage>

class QAbstractButton;

// Gives the button the strip's frames as its normal and disabled icon, the colour of the
// strip's bottom-left pixel made transparent.
void ShowGlyphFrames(QAbstractButton& button, const QImage& strip, int frames);

// What the two zoomable buttons share: a built-in glyph, a caption size and a zoom. The
// glyph is a strip of two frames (normal, disabled); the colour of its bottom-left pixel is
// transparent. Changing any of the three refreshes glyph and font:
// glyph = the strip scaled to Zoom percent, font size = BaseFontSize * Zoom div 100.
template <class Button>
class TMoxZoomGlyphButton : public Button
{
public:
    explicit TMoxZoomGlyphButton(QWidget* parent)
        : Button(parent)
        , baseFontSize_(ValidFontSize(Button::font().pointSize()))
    {
        RefreshZoom();
    }

    Defined_Resource Resource() const { return resource_; }
    void SetResource(Defined_Resource value)
    {
        AssignGlyph(&glyph_, value, 1);
        resource_ = value;
        RefreshZoom();
    }

    // The unzoomed caption size in points, at least 5.
    int BaseFontSize() const { return baseFontSize_; }
    void SetBaseFontSize(int value)
    {
        baseFontSize_ = ValidFontSize(value);
        RefreshZoom();
    }

    // Percent, at least 100.
    int Zoom() const { return zoom_; }
    void SetZoom(int value)
    {
        zoom_ = value < 100 ? 100 : value;
        RefreshZoom();
    }

    // The glyph strip as it is shown (both frames), and the number of frames in it.
    const QImage& Glyph() const { return glyph_; }
    static constexpr int NumGlyphs = 2;

    void RefreshZoom()
    {
        AssignGlyph(&glyph_, resource_, zoom_);
        ShowGlyphFrames(*this, glyph_, NumGlyphs);
        QFont font = Button::font();
        font.setPointSize(baseFontSize_ * zoom_ / 100);
        Button::setFont(font);
    }

private:
    static int ValidFontSize(int points) { return points < 5 ? 5 : points; }

    Defined_Resource resource_ = BMP_None;
    int baseFontSize_;
    int zoom_ = 100;
    QImage glyph_;
};
