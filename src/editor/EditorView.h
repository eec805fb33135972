#pragma once

#include "common/Palettes.h"
#include "platform/Color.h"

#include <QImage>

class QWidget;

// What the menu commands need of the editor window, and nothing more. The window
// implements it; the commands never see the window itself nor any of its controls.
class TEditorView
{
public:
    virtual ~TEditorView() = default;

    // The full refresh: grid, preview, history status, and the modified state recomputed
    // from the undo depth and shown.
    virtual void Update_All() = 0;
    virtual void ClearPointerStatus() = 0;
    // Shows the document's modified state and file path in their status panels.
    virtual void ShowDocumentState() = 0;

    // The palette picker: its left selection is the drawing colour.
    virtual int SelectedIndex() const = 0;
    virtual TColor SelectedColor() const = 0;
    virtual void SelectIndex(int index) = 0;
    virtual TPaletteArray Palette() const = 0;
    // The picker takes the palette and shows it, with the current colour it now selects.
    virtual void LoadPalette(const TPaletteArray& palette) = 0;
    // The "Transparent" switch, and with it the document's brush transparency.
    virtual void SetTransparent(bool transparent) = 0;

    // The bitmaps as shown: the actual-size preview and the enlarged grid.
    virtual const QImage& ActualSizeBitmap() const = 0;
    virtual const QImage& EnlargedBitmap() const = 0;

    // The window that owns the dialogs the commands open.
    virtual QWidget* DialogParent() = 0;
};
