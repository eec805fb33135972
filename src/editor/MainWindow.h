#pragma once

#include "editor/EditorCommands.h"
#include "editor/EditorDocument.h"
#include "editor/EditorView.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QToolButton;
class TForm_About;
class TImageControl;
class TMoxZoomColorPicker;
class TPanel;

// The program's one main window: the icon as an enlarged grid of cells beside a column of
// controls (current colour, "Transparent", the six tools, the actual-size preview and the
// palette picker), the menu and an eight-panel status bar. It owns the document and the
// commands, and is the view the commands talk to.
class TForm_Main_Monoglyph : public QMainWindow, public TEditorView
{
    Q_OBJECT

public:
    TForm_Main_Monoglyph();
    ~TForm_Main_Monoglyph() override;

    // ---- TEditorView
    void Update_All() override;
    void ClearPointerStatus() override;
    QString ModifiedMark() const override;
    void SetModifiedMark(const QString& mark) override;
    QString FilePath() const override;
    void SetFilePath(const QString& path) override;
    TMoxZoomColorPicker& Picker() override { return *ColorPicker; }
    void SetCurrentColor() override;
    void SetTransparentChecked(bool checked) override;
    const QImage& ActualSizeBitmap() const override;
    const QImage& EnlargedBitmap() const override;
    QWidget* DialogParent() override { return this; }

    // ---- rendering
    // Paints one cell of the enlarged image from the icon (the pen repaints only its cell).
    void DrawCell(int row, int column);
    void UpdatePreview();
    void UpdateHistoryStatus();
    void ShowPointerStatus(int row, int column);

    // ---- pointer handling on the enlarged image, in its pixel coordinates
    void Image_MainMouseDown(Qt::MouseButton button, int x, int y);
    void Image_MainMouseMove(int x, int y);
    void Image_MainMouseUp(Qt::MouseButton button, int x, int y);
    void CheckBox_TransparentClick();

    void ShowGrid1Click();
    void ShowHints1Click();
    void About1Click();

    QString StatusText(int panel) const;
    TEditorDocument& Document() { return document_; }
    TEditorCommands& Commands() { return *commands_; }

    // Components, named as the rest of the system refers to them.
    TPanel* Panel_Image = nullptr;
    TImageControl* Image_Main = nullptr;
    TPanel* Panel_Right = nullptr;
    TPanel* Panel_Controls = nullptr;
    TPanel* Panel_Color = nullptr;
    TPanel* Panel_Transparent = nullptr;
    QCheckBox* CheckBox_Transparent = nullptr;
    TPanel* Panel_Tools = nullptr;
    QToolButton* SpeedButton_Draw = nullptr;
    QToolButton* SpeedButton_Flood = nullptr;
    QToolButton* SpeedButton_HLine = nullptr;
    QToolButton* SpeedButton_VLine = nullptr;
    QToolButton* SpeedButton_HFlood = nullptr;
    QToolButton* SpeedButton_VFlood = nullptr;
    TPanel* Panel_Icon = nullptr;
    TImageControl* Image_Icon = nullptr;
    TMoxZoomColorPicker* ColorPicker = nullptr;
    std::array<QLabel*, 8> StatusPanels{};

    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* SaveAsIcon1 = nullptr;
    QAction* SaveActualSizeImageasBMPGIF1 = nullptr;
    QAction* SaveExpandedGriddedImageasBMPGIF1 = nullptr;
    QAction* PrintExpandedGriddedImage1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QAction* CopyActualSizeImage1 = nullptr;
    QAction* CopyExpandedGriddedImage1 = nullptr;
    QAction* CleartoCurrentColor1 = nullptr;
    QAction* CleartoTransparent1 = nullptr;
    QAction* RotateLeft1 = nullptr;
    QAction* RotateRight1 = nullptr;
    QAction* RotateUp1 = nullptr;
    QAction* RotateDown1 = nullptr;
    QAction* ReplaceIdenticalColorswithSelected1 = nullptr;
    QAction* ShowGrid1 = nullptr;
    QAction* ShowHints1 = nullptr;
    QAction* About1 = nullptr;
    QAction* ShowStatusofCurrentIcon1 = nullptr;

    int CellSize = -1;
    int GridSize = -1;
    bool Drawing = false;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPanels();
    void BuildToolButtons();
    void BuildMenu();
    void BuildStatusBar();
    void FormResize();
    // Runs a command; a failure it raises is reported like any other event's and the window goes on.
    template <class Handler>
    void Guarded(Handler handler);
    // The cell under a point of the enlarged image; outside the picture when there are no cells.
    QPoint CellAt(int x, int y) const;
    int CurrentIndex() const;
    bool CurrentTransparency() const;

    TEditorDocument document_;
    std::unique_ptr<TEditorCommands> commands_;
    TPanel* central_ = nullptr;
    // Made on the first "About...", so that it costs the start of the program nothing, and
    // kept hidden between showings.
    std::unique_ptr<TForm_About> about_;
};
