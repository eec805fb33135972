/*
 * Turns a glyph strip into a button icon. The strip's bottom-left colour is made transparent
 * across the whole strip; then the first frame becomes the normal image and the second the
 * disabled one.
 */
#include "widgets/MoxZoomGlyphButton.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

void ShowGlyphFrames(QAbstractButton& button, const QImage& strip, int frames)
{
    if (strip.isNull() || frames < 1) {
        button.setIcon(QIcon());
        return;
    }
    const int frameWidth = strip.width() / frames;
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    QImage framesImage = strip.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < framesImage.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(framesImage.scanLine(y));
        for (int x = 0; x < framesImage.width(); ++x)
            if (row[x] == transparent)
                row[x] = qRgba(0, 0, 0, 0);
    }
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(framesImage.copy(0, 0, frameWidth, strip.height())), QIcon::Normal);
    // A one-frame strip shows its only frame in both states; a 40-pixel, two-frame strip gives
    // 20-pixel frames, the disabled one starting at x = 20.
    const int disabledFrame = frames > 1 ? 1 : 0;
    icon.addPixmap(QPixmap::fromImage(framesImage.copy(disabledFrame * frameWidth, 0, frameWidth, strip.height())),
                   QIcon::Disabled);
    button.setIcon(icon);
    button.setIconSize(QSize(frameWidth, strip.height()));
}
