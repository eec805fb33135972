#pragma once

#include "editor/EditorCommands.h"
#include "editor/EditorDocument.h"
#include "editor/EditorView.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QToolButton;
class TForm_About;
class TImageControl;
class TMoxZoomColorPicker;
class TPanel;
class TStatusPanel;

// The program's one main window: the icon as an enlarged grid of cells beside a column of
// controls (current colour, "Transparent", the six tools, the actual-size preview and the
// palette picker), the menu and an eight-panel status bar. It owns the document and the
// commands, and is the view the commands talk to. Its controls are its own: each carries its
// component name as its object name, which is how tests and tools find them.
class TForm_Main_Monoglyph : public QMainWindow, public TEditorView
{
    Q_OBJECT

public:
    TForm_Main_Monoglyph();
    ~TForm_Main_Monoglyph() override;

    // ---- TEditorView
    void Update_All() override;
    void ClearPointerStatus() override;
    void ShowDocumentState() override;
    int SelectedIndex() const override;
    TColor SelectedColor() const override;
    void SelectIndex(int index) override;
    TPaletteArray Palette() const override;
    void LoadPalette(const TPaletteArray& palette) override;
    void SetTransparent(bool transparent) override;
    const QImage& ActualSizeBitmap() const override;
    const QImage& EnlargedBitmap() const override;
    QWidget* DialogParent() override { return this; }

    // ---- pointer handling on the enlarged image, in its pixel coordinates
    void Image_MainMouseDown(Qt::MouseButton button, int x, int y);
    void Image_MainMouseMove(int x, int y);
    void Image_MainMouseUp(Qt::MouseButton button, int x, int y);

    // Opens the file as "Open..." opens a chosen one, after the same question when there are
    // unsaved changes; a file-system failure is reported like any other event's.
    void OpenFile(const QString& path);

    // The text of a status panel, 0 to 7.
    QString StatusText(int panel) const;
    // The edge of one cell of the enlarged image and of the whole image, as the last full
    // refresh computed them from the image panel.
    int CellSize() const { return cellSize_; }
    int GridSize() const { return gridSize_; }
    TEditorDocument& Document() { return document_; }
    TEditorCommands& Commands() { return *commands_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // One .ico file dragged from a file manager is taken; it opens once the drop is over.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildPanels();
    void BuildToolButtons();
    void BuildMenu();
    void BuildStatusBar();
    void FormResize();

    // Paints one cell of the enlarged image from the icon (the pen repaints only its cell).
    void DrawCell(int row, int column);
    // Brings the enlarged image up to the icon: all of it when the cell size or the grid
    // changed, otherwise only the cells that look different; the window repaints only the
    // rectangle around what was drawn.
    void RefreshEnlargedImage();
    // The rectangle of the enlarged image that a cell's drawing touches.
    QRect CellRect(int row, int column) const;
    void UpdatePreview();
    void UpdateHistoryStatus();
    void ShowPointerStatus(int row, int column);
    // The current colour display follows the picker's left selection.
    void SetCurrentColor();
    void CheckBox_TransparentClick(bool checked);
    void ShowGrid1Click(bool checked);
    void ShowHints1Click(bool checked);
    void About1Click();

    // Runs a command; a failure it raises is reported like any other event's and the window goes on.
    template <class Handler>
    void Guarded(Handler handler);
    // The cell under a point of the enlarged image; outside the picture when there are no cells.
    QPoint CellAt(int x, int y) const;

    TEditorDocument document_;
    std::unique_ptr<TEditorCommands> commands_;
    int cellSize_ = -1;
    int gridSize_ = -1;
    bool showGrid_ = true;
    // What the enlarged image shows: the icon as it was drawn, with the cell size and grid
    // it was drawn with; shownCell_ is -1 before the first drawing.
    Icon_Record<ProgramLayout> shownIcon_{};
    int shownCell_ = -1;
    bool shownGrid_ = true;
    // The icon the actual-size preview shows, once it shows one.
    std::optional<Icon_Record<ProgramLayout>> previewedIcon_;
    // A pen stroke is in progress: from a left press with the "Draw" tool to its release.
    bool drawing_ = false;
    // The cell (row, column) of the stroke's last pointer position; the next is joined to it.
    PixelAt strokeCell_{};

    TPanel* central_ = nullptr;
    TPanel* Panel_Image = nullptr;
    TImageControl* Image_Main = nullptr;
    TPanel* Panel_Right = nullptr;
    TPanel* Panel_Controls = nullptr;
    TPanel* Panel_Color = nullptr;
    TPanel* Panel_Transparent = nullptr;
    QCheckBox* CheckBox_Transparent = nullptr;
    TPanel* Panel_Tools = nullptr;
    TPanel* Panel_Icon = nullptr;
    TImageControl* Image_Icon = nullptr;
    TMoxZoomColorPicker* ColorPicker = nullptr;
    std::array<TStatusPanel*, 8> StatusPanels{};
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    // Made on the first "About...", so that it costs the start of the program nothing, and
    // kept hidden between showings.
    std::unique_ptr<TForm_About> about_;
};
