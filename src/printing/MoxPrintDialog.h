#pragma once

#include "printing/PageMacros.h"
#include "widgets/FormShortCuts.h"

#include <QDialog>
#include <QImage>
#include <QObject>
#include <QStringList>

#include <array>
#include <memory>

class QComboBox;
class TImageControl;
class TMoxSuperSpin;
class TMoxZoomBitBtn;
class TMoxZoomCheckBox;
class TMoxZoomSpeedButton;
class TPanel;
class TPrinterPainter;

// What the print dialog shows and prints.
enum TDocumentKind { dkNone = 0, dkText = 1, dkPicture = 2 };

// The names of the six page texts as the text editor's prompt names them, by the tag of
// their button (1 to 6); entry 0 is unused.
extern const std::array<const char*, 7> SlotNames;

// The help text of the print dialog: 51 lines, each ended by CR LF.
QString PrintDialogHelpText();

// The print dialog's window: a printer row at the top, the options (copies, font size, skin,
// page, collation, line numbers) on the left, the page preview between its orientation and
// header buttons above and its footer buttons below on the right, and the row of print
// buttons at the bottom. Built in code; it grows as a whole with Zoom, as far as the monitor
// allows. It has no close box: Print All, Print Page and Cancel are the way out.
//
// The document is not the form's: the caller keeps the lines or the bitmap alive while the
// dialog runs. The printer settings the dialog changes (printer, orientation, what the
// setup dialog sets) are the application printer's and stay changed.
class TForm_Print : public QDialog
{
    Q_OBJECT

public:
    TForm_Print();
    ~TForm_Print() override;

    // The requested zoom, at least 100; writing the stored value again changes nothing. The
    // layout uses the first zoom, from the request down in steps of 5, at which the window
    // stays 50 pixels narrower and 75 lower than the monitor of the active window (never
    // searched below the first step at or under 100).
    int Zoom() const { return zoom_; }
    void SetZoom(int value);
    // The zoom the window is laid out at.
    int LayoutZoom() const { return layoutZoom_; }

    TDocumentKind DocumentKind() const { return documentKind_; }
    void ClearDocument();
    void SetTextDocument(const QStringList* lines);
    void SetPictureDocument(const QImage* bitmap);

    // The six page texts, unexpanded.
    TPageTexts PageTexts() const { return texts_; }
    void SetPageTexts(const TPageTexts& texts) { texts_ = texts; }

    TPrinterPainter& Painter() const { return *painter_; }

    // The behaviour once shown.
    void FormShow();
    void UpdatePageState();
    void RefreshDialog();
    void DrawPreview();
    void LayoutChange();
    void GoPreviousPage();
    void GoNextPage();
    void GoFirstPage();
    void GoLastPage();
    // True when the key was acted on.
    bool FormShortCut(const KeyStroke& key);
    void ComboBox_PrinterChange();
    void OrientationClick(TMoxZoomSpeedButton* sender);
    void EditTextClick(TMoxZoomSpeedButton* sender);
    void BitBtn_SetupClick();
    void BitBtn_PrintAllClick();
    void BitBtn_PrintPageClick();
    void BitBtn_CancelClick();
    void BitBtn_CopyClick();
    void ShowHelp();

    // The layout handlers.
    void LayoutButtons();
    void LayoutPrinterRow();
    void LayoutSpins();
    void LayoutOrientation();
    void LayoutHeaderButtons();
    void LayoutFooterButtons();
    void PreviewPanelResize();

    int NonClientWidth() const { return nonClientWidth_; }
    int NonClientHeight() const { return nonClientHeight_; }

    TPanel* Panel_Printer() const { return panelPrinter_; }
    TPanel* Panel_Options() const { return panelOptions_; }
    TPanel* Panel_Preview() const { return panelPreview_; }
    TPanel* Panel_Orientation() const { return panelOrientation_; }
    TPanel* Panel_Header() const { return panelHeader_; }
    TPanel* Panel_Footer() const { return panelFooter_; }
    TPanel* Panel_Buttons() const { return panelButtons_; }
    TPanel* Panel_Spins() const { return panelSpins_; }
    TImageControl* Image_Preview() const { return imagePreview_; }
    QComboBox* ComboBox_Printer() const { return comboPrinter_; }
    TMoxZoomBitBtn* BitBtn_PrintAll() const { return bitBtnPrintAll_; }
    TMoxZoomBitBtn* BitBtn_PrintPage() const { return bitBtnPrintPage_; }
    TMoxZoomBitBtn* BitBtn_Cancel() const { return bitBtnCancel_; }
    TMoxZoomBitBtn* BitBtn_Copy() const { return bitBtnCopy_; }
    TMoxZoomBitBtn* BitBtn_Setup() const { return bitBtnSetup_; }
    TMoxZoomSpeedButton* SpeedButton_Portrait() const { return speedPortrait_; }
    TMoxZoomSpeedButton* SpeedButton_Landscape() const { return speedLandscape_; }
    // Tags 1 to 6: upper left, centre, right, lower left, centre, right.
    TMoxZoomSpeedButton* TextButton(int tag) const;
    TMoxSuperSpin* Spin_Copies() const { return spinCopies_; }
    TMoxSuperSpin* Spin_FontSize() const { return spinFontSize_; }
    TMoxSuperSpin* Spin_Skin() const { return spinSkin_; }
    TMoxSuperSpin* Spin_Page() const { return spinPage_; }
    TMoxZoomCheckBox* CheckBox_Collate() const { return checkCollate_; }
    TMoxZoomCheckBox* CheckBox_LineNumbers() const { return checkLineNumbers_; }

    // Escape and the window system's close request: as Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildPanels();
    void BuildSpins();
    void BuildCheckBoxes();
    void BuildButtons();
    void BuildSpeedButtons();
    // Places every panel as its alignment asks (top, bottom, right, the rest) and runs the
    // layout handlers; Qt's resize events of hidden panels come too late for that.
    void AlignControls();
    // The options panel: the spins' panel, then the visible check boxes below it.
    void AlignOptions();
    // A print click: prints, then clears the document and closes with OK. A failure is
    // reported; the dialog stays open with its document.
    template <class Print>
    void PrintAndClose(Print print);
    int PageValue() const;

    int zoom_ = 0;
    int layoutZoom_ = 0;
    int nonClientHeight_ = 0;
    int nonClientWidth_ = 0;
    TPanel* panelPrinter_ = nullptr;
    TPanel* panelOptions_ = nullptr;
    TPanel* panelPreview_ = nullptr;
    TPanel* panelOrientation_ = nullptr;
    TPanel* panelHeader_ = nullptr;
    TPanel* panelFooter_ = nullptr;
    TPanel* panelButtons_ = nullptr;
    TPanel* panelSpins_ = nullptr;
    TImageControl* imagePreview_ = nullptr;
    QComboBox* comboPrinter_ = nullptr;
    TMoxZoomBitBtn* bitBtnPrintAll_ = nullptr;
    TMoxZoomBitBtn* bitBtnPrintPage_ = nullptr;
    TMoxZoomBitBtn* bitBtnCancel_ = nullptr;
    TMoxZoomBitBtn* bitBtnCopy_ = nullptr;
    TMoxZoomBitBtn* bitBtnSetup_ = nullptr;
    TMoxZoomSpeedButton* speedPortrait_ = nullptr;
    TMoxZoomSpeedButton* speedLandscape_ = nullptr;
    std::array<TMoxZoomSpeedButton*, 6> textButtons_{};
    TMoxSuperSpin* spinCopies_ = nullptr;
    TMoxSuperSpin* spinSkin_ = nullptr;
    TMoxSuperSpin* spinPage_ = nullptr;
    TMoxSuperSpin* spinFontSize_ = nullptr;
    TMoxZoomCheckBox* checkCollate_ = nullptr;
    TMoxZoomCheckBox* checkLineNumbers_ = nullptr;
    bool ready_ = false;
    TDocumentKind documentKind_ = dkNone;
    const QStringList* lines_ = nullptr;
    const QImage* picture_ = nullptr;
    TPageTexts texts_;
    std::unique_ptr<TPrinterPainter> painter_;
};

// The print dialog for callers: made with an owner that frees it, it makes its window and
// frees it itself. One object serves one ExecutePicture or ExecuteText.
class TMoxPrintDialog : public QObject
{
    Q_OBJECT

public:
    explicit TMoxPrintDialog(QObject* owner = nullptr);
    ~TMoxPrintDialog() override;

    int Zoom() const;
    void SetZoom(int value);

    // Runs the window modally (through the modal seam) with the six texts, and hands them
    // back as the user left them, also after Cancel. True when a print closed it.
    bool RunDialog(TPageTexts& texts);
    bool ExecutePicture(const QImage& bitmap, TPageTexts& texts);
    bool ExecuteText(const QStringList& lines, TPageTexts& texts);
    // The title in the upper centre, the date at the lower left and "Page &P of &#" at the
    // lower right; the texts the user edits are not kept.
    bool ExecuteText(const QStringList& lines, const QString& title);

    TForm_Print& Form() const { return *form_; }

private:
    std::unique_ptr<TForm_Print> form_;
};

// Runs the print dialog for the bitmap at the zoom, with the six texts in and out. Nothing
// without a bitmap. With freeBitmap the bitmap is the call's, and it is deleted when the
// dialog has closed, also when the run raised an error (which then goes on to the caller).
void ShowPrintDialogTexts(const QImage* bitmap, TPageTexts& texts, bool freeBitmap, int zoom);
// The same with the title in the upper centre and the other five texts empty.
void ShowPrintDialog(const QImage* bitmap, const QString& title, bool freeBitmap, int zoom);

// Makes the Print button of every message window print its text through a print dialog at
// the window's zoom, titled with the window's print title. The program start calls it once.
void InstallPopupPrinting();
