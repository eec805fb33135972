#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QString>

class QWidget;
class TMoxZoomColorPicker;

// The text of status panel 1 while the icon has unsaved changes.
inline QString ModifiedMarkText()
{
    return QStringLiteral("MODIFIED");
}

// What the menu commands need of the editor window, and nothing more. The window
// implements it; the commands never see the window itself.
class TEditorView
{
public:
    virtual ~TEditorView() = default;

    // The full refresh: grid, preview, history status and the modified mark from the undo depth.
    virtual void Update_All() = 0;
    virtual void ClearPointerStatus() = 0;

    // Status panel 1: "MODIFIED" or empty.
    virtual QString ModifiedMark() const = 0;
    virtual void SetModifiedMark(const QString& mark) = 0;
    // Status panel 7: the full path of the current file, or empty.
    virtual QString FilePath() const = 0;
    virtual void SetFilePath(const QString& path) = 0;

    virtual TMoxZoomColorPicker& Picker() = 0;
    virtual void SetCurrentColor() = 0;
    virtual void SetTransparentChecked(bool checked) = 0;

    // The bitmaps as shown: the actual-size preview and the enlarged grid.
    virtual const QImage& ActualSizeBitmap() const = 0;
    virtual const QImage& EnlargedBitmap() const = 0;

    // The window that owns the dialogs the commands open.
    virtual QWidget* DialogParent() = 0;
};
