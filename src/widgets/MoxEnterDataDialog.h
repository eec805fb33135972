#pragma once

#include "platform/KeyEvents.h"

#include <QDialog>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class TMoxZoomBitBtn;

// The help text of the data-entry window: fifteen lines, each ended by CR LF.
QString EnterDataHelpText();

// The data-entry window: a prompt at the top, a wide one-line edit box, and a row of four
// zoomable buttons, OK, Cancel, Copy and Insert. Built in code; it grows as a whole with
// Zoom, as far as the monitor allows.
//
// Keys seen before the edit box does: F1 help, Insert inserts, Ctrl+A selects all, Ctrl+C
// copies, whatever the button mask. Enter presses OK (the default button); Escape presses
// Cancel while it is enabled. Closing the window any other way is not OK.
class TForm_EnterData : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_EnterData(QWidget* parent = nullptr);

    // The requested zoom, at least 100. The window is made as large as the zoom asks, a
    // quarter of the monitor's width narrower than the monitor, unless its needed height
    // would reach the monitor's height less 75: then the effective zoom steps down by 5 until
    // it fits. Setting the stored value again changes nothing.
    int Zoom() const { return zoom_; }
    void SetZoom(int value);
    // The zoom the window is drawn at.
    int EffectiveZoom() const { return effectiveZoom_; }

    // Called by Insert with the whole text; does nothing until someone sets another.
    std::function<void(const QString& text)> InsertProc;

    QLabel* Panel_Prompt() const { return prompt_; }
    QFrame* Panel_Buttons() const { return buttonPanel_; }
    QLineEdit* Edit_Data() const { return edit_; }
    // OK, Cancel, Copy, Insert.
    const std::array<TMoxZoomBitBtn*, 4>& Buttons() const { return buttons_; }
    TMoxZoomBitBtn* BitBtn_OK() const { return buttons_[0]; }
    TMoxZoomBitBtn* BitBtn_Cancel() const { return buttons_[1]; }
    TMoxZoomBitBtn* BitBtn_Copy() const { return buttons_[2]; }
    TMoxZoomBitBtn* BitBtn_Insert() const { return buttons_[3]; }

    // The four buttons side by side from the left of the button panel, each a quarter of
    // it, the last one reaching to 2 pixels from its right edge. Also run whenever the
    // panel is resized.
    void LayoutButtons();

    // The whole text to the clipboard, whatever is selected.
    void CopyClick();
    // InsertProc with the whole text.
    void InsertClick();
    // Focuses the edit box and selects its whole text.
    void SelectAll();
    // Shows the help text in a popup of its own, at this window's zoom.
    void ShowHelp();

    // Acts on the window's short-cut keys; true when the key was one of them.
    bool FormShortCut(const KeyStroke& key);

    // Showing focuses the edit box with the caret after the last character and nothing
    // selected, and centres the window on the active monitor.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetEditFontSize(int points);
    void ArrangeParts();

    int zoom_ = 0;
    int effectiveZoom_ = 0;
    QLabel* prompt_;
    QFrame* buttonPanel_;
    QLineEdit* edit_;
    std::array<TMoxZoomBitBtn*, 4> buttons_{};
};

// The component that asks for one line of text: made with an owner that frees it, it makes
// its window without one and frees it itself.
class TMoxEnterDataDialog : public QObject
{
    Q_OBJECT

public:
    explicit TMoxEnterDataDialog(QObject* owner = nullptr);
    ~TMoxEnterDataDialog() override;

    // Shows the window modally (through the modal seam); true exactly when it closed with OK.
    // The text stays in the window afterwards, however it closed.
    bool Execute();
    QString GetText() const;
    void SetText(const QString& text);
    // The prompt above the edit box.
    void SetCaption(const QString& text);
    // Bit 0 enables Cancel, bit 1 Copy, bit 2 Insert; OK stays enabled.
    void SetButtonMask(int mask);

    int Zoom() const;
    void SetZoom(int value);

    TForm_EnterData& Form() const { return *form_; }

private:
    std::unique_ptr<TForm_EnterData> form_;
};
