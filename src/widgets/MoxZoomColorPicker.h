#pragma once

#include "widgets/ImageControl.h"
#include "widgets/MoxZoomScrollBox.h"

#include "common/Palettes.h"

#include <QImage>

// A palette of 2 to 256 colours shown as a grid of square swatches, with two independent
// selections made by left and right clicks: the left marked with a circle, the right with
// an X. It also holds the palette itself. A palette too tall for the control scrolls.
//
// OnClick is a TNotifyEvent (one std::function handler, set by the owner): it fires after
// every selection change, on every assignment to a selection (also one that changes
// nothing), and when Colors is set.
class TMoxZoomColorPicker : public TMoxZoomScrollBox
{
    Q_OBJECT

public:
    explicit TMoxZoomColorPicker(QWidget* parent = nullptr);
    ~TMoxZoomColorPicker() override;

    TNotifyEvent OnClick;

    QString Hint() const;
    void SetHint(const QString& value);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value);

    // 2 to 256; clamps both selections and ColorsPerRow into the new range, then fires OnClick.
    int Colors() const { return colors_; }
    void SetColors(int value);
    // 1 to Colors; then the layout runs.
    int ColorsPerRow() const { return colorsPerRow_; }
    void SetColorsPerRow(int value);

    // Whether clicks with that button select and its mark is drawn. The selection stays.
    bool AllowLeftClick() const { return allowLeftClick_; }
    void SetAllowLeftClick(bool value);
    bool AllowRightClick() const { return allowRightClick_; }
    void SetAllowRightClick(bool value);

    // -1 (none) to Colors - 1; repaints and fires OnClick.
    int SelectedLeftIndex() const { return selectedLeftIndex_; }
    void SetSelectedLeftIndex(int value);
    int SelectedRightIndex() const { return selectedRightIndex_; }
    void SetSelectedRightIndex(int value);
    // The palette entry of the selection, black when there is none.
    TColor SelectedLeftColor() const;
    TColor SelectedRightColor() const;

    // The edge of one swatch in pixels, and the number of grid rows.
    int ButtonSize() const { return buttonSize_; }
    int Rows() const { return rows_; }

    // All 256 entries in or out; neither repaints nor fires OnClick.
    void SetPalette(const TPaletteArray& palette) { palette_ = palette; }
    TPaletteArray GetPalette() const { return palette_; }
    void LoadStandardPalette() { palette_ = StandardPalette(); }
    void LoadBlackWhitePalette() { palette_ = BlackWhitePalette(); }

    // A press on the swatch image, in image coordinates. A point on an edge shared by two
    // swatches belongs to the earlier one.
    void SwatchMouseDown(Qt::MouseButton button, int x, int y);

    // The swatch image, its drawing brought up to date.
    TImageControl* SwatchImage() const;

    // Swatch size and payload size from the control's size; run on every resize.
    void Layout();
    // Places the payload, then draws the swatches and the selection marks. While the picker
    // is hidden the drawing waits until it is shown or its image is asked for: a window
    // being built changes the picker many times before anyone sees it.
    void Repaint() override;

protected:
    void ResizeHandling() override;
    void showEvent(QShowEvent* event) override;

private:
    TColor EntryOrBlack(int index) const;
    void DrawSwatches() const;

    TPaletteArray palette_;
    int colors_ = 16;
    int colorsPerRow_ = 4;
    bool allowLeftClick_ = true;
    bool allowRightClick_ = true;
    int selectedLeftIndex_ = -1;
    int selectedRightIndex_ = -1;
    int buttonSize_ = 1;
    int rows_ = 1;
    bool showHint_ = true;
    TImageControl* image_ = nullptr;
    // The swatch image does not show the picker's state yet.
    mutable bool swatchesStale_ = false;
};
