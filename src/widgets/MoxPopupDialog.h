#pragma once

#include "platform/Color.h"
#include "platform/Fonts.h"

#include <QDialog>
#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QPlainTextEdit;
class QStatusBar;
class TMoxZoomBitBtn;

// What the Print button of every message window does with the text it shows: its lines,
// the window's print title and its zoom. The print dialog stands above the widget kit, so
// the printing layer sets it (InstallPopupPrinting); until then Print does nothing.
using TPopupPrintProc = std::function<void(const QStringList& lines, const QString& title, int zoom)>;
void SetPopupPrintProc(TPopupPrintProc proc);

// The message window: a row of zoomable buttons (OK, Copy, Print) over a read-only,
// scrollable text area, and a status bar. Built in code; it grows as a whole with Zoom.
class TForm_Popup : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_Popup(QWidget* parent = nullptr);

    // At least 100. Text font Round(f * BaseFontSize), status bar Round(f * 20), header
    // Round(f * 25) + 4, buttons Round(f * 89) x Round(f * 25) at the same zoom (f = Zoom / 100).
    // The buttons are placed again by the next ShowText.
    int Zoom() const { return zoom_; }
    void SetZoom(int value);

    int BaseFontSize() const { return baseFontSize_; }
    QString PrintTitle() const { return printTitle_; }

    // Places the visible buttons side by side from the left, in list order, without gaps.
    void LayOutButtons();

    // Shows the text modally (through the modal seam) and returns when the window closes.
    void ShowText(const QString& text, bool showPrint, const QString& title, int zoom);

    void SetFontName(const QString& name);
    // BaseFontSize := points; the text's size points * Zoom div 100.
    void SetFontSize(int points);
    void SetFontStyle(FontStyles styles);
    void SetFontColor(TColor color);
    void SetBackColor(TColor color);

    // Normal state, seven eighths (or half) of the active monitor, centred on it.
    void SizeToLarge();
    void SizeToHalf();

    // The buttons in list order, and by name.
    const std::array<TMoxZoomBitBtn*, 3>& Buttons() const { return buttons_; }
    TMoxZoomBitBtn* Button_OK() const { return buttons_[0]; }
    TMoxZoomBitBtn* Button_Copy() const { return buttons_[1]; }
    TMoxZoomBitBtn* Button_Print() const { return buttons_[2]; }
    QFrame* Panel_Header() const { return header_; }
    QPlainTextEdit* Memo_Text() const { return text_; }
    QStatusBar* StatusBar() const { return status_; }

    // Empties and hides the text area and closes with the result Accepted.
    void OKClick();
    // Copies the selection, or the whole text when nothing is selected, to the clipboard as
    // plain text with "\n" line ends; the selection and caret stay as they were.
    void CopyClick();
    // Prints the shown text, line by line, as a text document titled PrintTitle, through
    // the print proc. A failure is reported and the window stays open.
    void PrintClick();
    // The text area's lines: a line end after the last line starts no further line.
    QStringList TextLines() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SizeTo(int width, int height);
    void ArrangeParts();

    int zoom_ = 100;
    int baseFontSize_ = 12;
    QString printTitle_;
    QFrame* header_;
    QStatusBar* status_;
    QPlainTextEdit* text_;
    std::array<TMoxZoomBitBtn*, 3> buttons_{};
};

// The component that owns one message window: made with an owner that frees it, it makes
// its window without one and frees it itself.
class TMoxPopupDialog : public QObject
{
    Q_OBJECT

public:
    explicit TMoxPopupDialog(QObject* owner = nullptr);
    ~TMoxPopupDialog() override;

    int Zoom() const;
    void SetZoom(int value);

    // See TForm_Popup::ShowText. The modal result is not passed back.
    void ShowText(const QString& text, bool showPrint, const QString& title, int zoom);
    // SetFontName, SetFontSize, SetFontStyle, SetFontColor and SetBackColor, in that order.
    void SetFont(const QString& name, int size, FontStyles styles, TColor fontColor, TColor backColor);
    void SizeToLarge();
    void SizeToHalf();
    void RestoreNormal();

    TForm_Popup& Form() const { return *form_; }

private:
    std::unique_ptr<TForm_Popup> form_;
};
