/*
 * Only passes the parent on to the zooming glyph-button base built over a push button.
 */
#include "widgets/MoxZoomBitBtn.h"

TMoxZoomBitBtn::TMoxZoomBitBtn(QWidget* parent)
    : TMoxZoomGlyphButton<QPushButton>(parent)
{
}
