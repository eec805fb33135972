/*
 * Implements the editor's main window and the TEditorView interface that TEditorCommands uses. It
 * owns the TEditorDocument and builds the panels, tool buttons, menu and status bar before
 * creating the commands object, which then resets the document to a new icon. Update_All is the
 * full refresh: it derives the cell size from the image panel, redraws the enlarged grid
 * incrementally against the cached shownIcon_, refreshes the preview and history status, and
 * recomputes Modified from the undo depth. Pointer events on the enlarged image either draw
 * strokes cell by cell, with one undo snapshot per press, or apply a fill tool and refresh. Menu
 * handlers run through Guarded, so exceptions end in the application's error report.
 */
#include "editor/MainWindow.h"

#include "common/Colors.h"
#include "common/Numbers.h"
#include "common/Texts.h"
#include "editing/CellLine.h"
#include "editing/GridRenderer.h"
#include "editing/PixelState.h"
#include "editor/AboutBox.h"
#include "icon/IconBitmap.h"
#include "platform/Application.h"
#include "platform/HintWindow.h"
#include "platform/FilePath.h"
#include "platform/Fonts.h"
#include "platform/ModalSeam.h"
#include "widgets/ImageControl.h"
#include "widgets/MoxZoomColorPicker.h"
#include "widgets/MoxZoomGlyphButton.h"
#include "widgets/Panel.h"
#include "widgets/SharedPopup.h"
#include "widgets/StatusPanel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <vector>

// The resources of a static library must be registered by hand before their first use.
static void RegisterEditorResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this wrapper sits at file
    // scope outside the anonymous namespace.
    Q_INIT_RESOURCE(editor);
}

namespace {

using L = ProgramLayout;

// Hints are written with "|" between lines and shown with the platform's line break, so
// every hint starts with an empty line.
QString Hint(const char* text)
{
    // For example, "|Left-Click to set|current Drawing Color|" becomes three line breaks around
    // the two text lines.
    return ReplaceChar(QString::fromLatin1(text), QLatin1Char('|'), QLatin1Char('\n'));
}

QFont PixelFont(const QString& face, int pixels, bool bold)
{
    QFont font(InstalledFace(face));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

TPanel* MakePanel(QWidget* parent, const char* name, bool lowered)
{
    auto* panel = new TPanel(parent);
    panel->setObjectName(QLatin1String(name));
    panel->SetLoweredBevel(lowered);
    return panel;
}

// The text of status panel 1 while the icon has unsaved changes.
const QString ModifiedMarkText = QStringLiteral("MODIFIED");

// The file a drag carries when it carries exactly one, on this machine, named *.ico in any
// letter case. The name's bytes are taken from the URL as they are, UTF-8 or not.
std::optional<QString> DraggedIconFile(const QMimeData* data)
{
    // A null payload, a drag without URLs, one with two or more URLs, or a URL that is not a local
    // file is refused.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return std::nullopt;
    // The fully encoded path is plain ASCII, and decoding the percent escapes yields the raw
    // file-name bytes. For example, "a%20b.ico" decodes to "a b.ico".
    const QByteArray encoded = data->urls().first().path(QUrl::FullyEncoded).toLatin1();
    const QString path = PathFromNative(QByteArray::fromPercentEncoding(encoded));
    // The extension is compared after upper-casing, so "x.ico", "x.Ico" and "x.ICO" are all
    // accepted.
    if (!UpperCasePath(path).endsWith(QStringLiteral(".ICO")))
        return std::nullopt;
    return path;
}

} // namespace

TForm_Main_Monoglyph::TForm_Main_Monoglyph()
{
    RegisterEditorResources();
    setWindowTitle(QStringLiteral("Orvel's Program to Edit ") + ProgramLayoutText());
    setWindowIcon(QIcon(QStringLiteral(":/editor/glyphwright-64.png")));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    resize(613, 428);
    setAcceptDrops(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, ToQColor(SystemColor::ButtonFace));
    face.setColor(QPalette::Button, ToQColor(SystemColor::ButtonFace));
    setPalette(face);

    // The build order matters: the tool panel must exist before its buttons, and the status bar
    // before the minimum size below reads its size hint.
    BuildPanels();
    BuildToolButtons();
    BuildMenu();
    BuildStatusBar();
    // At least 320 x 128, and wide enough for the status panels side by side: they keep their
    // widths, and a narrower window would draw them over one another.
    setMinimumSize(MaxOf(320, statusBar()->minimumSizeHint().width()), 128);

    // The commands object is created only after every widget exists, because its constructor asks
    // for the dialog parent and New1Click at the end of this constructor drives the picker and the
    // status panels.
    commands_ = std::make_unique<TEditorCommands>(*this, document_);

    // The picker: colour count and rows of the layout, left clicks only, and the current
    // colour display follows every change of its selection from here on.
    ColorPicker->SetColors(L::IconColors);
    // The picker shows at most eight colours per row. For example, sixteen colours make two rows
    // of eight, and two colours make one row of two.
    ColorPicker->SetColorsPerRow(MinOf(L::IconColors, 8));
    ColorPicker->SetAllowRightClick(false);
    ColorPicker->OnClick = [this] { SetCurrentColor(); };
    ColorPicker->SetSelectedLeftIndex(0);
    ColorPicker->SetHint(Hint("|Left-Click to set|current Drawing Color|"));
    ColorPicker->SetShowHint(true);
    ColorPicker->Layout();

    SetupSharedPopup(100, true);
    // The document starts unmodified here, so New1Click asks nothing and simply installs the
    // default palette and a blank icon. Its refresh runs while the window is still hidden.
    commands_->New1Click();
}

TForm_Main_Monoglyph::~TForm_Main_Monoglyph() = default;

// ---- construction -------------------------------------------------------------------

void TForm_Main_Monoglyph::BuildPanels()
{
    central_ = MakePanel(this, "Panel_Main", false);
    setCentralWidget(central_);
    // The row holds the image panel on the left and the controls area on the right, with no gaps
    // between them.
    auto* row = new QHBoxLayout(central_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    Panel_Image = MakePanel(central_, "Panel_Image", true);
    // The 220-pixel width is only the starting value; FormResize resets it on every resize of the
    // central panel.
    Panel_Image->setFixedWidth(220);
    Image_Main = new TImageControl(Panel_Image);
    Image_Main->setObjectName(QStringLiteral("Image_Main"));
    Image_Main->move(2, 2);
    row->addWidget(Panel_Image);

    Panel_Right = MakePanel(central_, "Panel_Right", false);
    // The right panel takes all the extra width. Inside it, the controls column keeps 206 pixels
    // and the stretch fills the rest.
    row->addWidget(Panel_Right, 1);
    auto* right = new QHBoxLayout(Panel_Right);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    Panel_Controls = MakePanel(Panel_Right, "Panel_Controls", true);
    Panel_Controls->setFixedWidth(206);
    right->addWidget(Panel_Controls);
    right->addStretch(1);

    auto* column = new QVBoxLayout(Panel_Controls);
    const int bevel = Panel_Controls->frameWidth();
    // Margins equal to the frame width keep the stacked panels inside the lowered bevel.
    column->setContentsMargins(bevel, bevel, bevel, bevel);
    column->setSpacing(0);

    Panel_Color = MakePanel(Panel_Controls, "Panel_Color", false);
    Panel_Color->setFixedHeight(40);
    Panel_Color->SetCaption(QStringLiteral("Current Color"));
    Panel_Color->setFont(PixelFont(QStringLiteral("Courier New"), 19, true));
    Panel_Color->setToolTip(QStringLiteral("Currently Selected Color"));
    Panel_Color->SetColor(Qt::black);
    column->addWidget(Panel_Color);

    Panel_Transparent = MakePanel(Panel_Controls, "Panel_Transparent", false);
    Panel_Transparent->setFixedHeight(40);
    CheckBox_Transparent = new QCheckBox(QStringLiteral("Transparent"), Panel_Transparent);
    CheckBox_Transparent->setObjectName(QStringLiteral("CheckBox_Transparent"));
    CheckBox_Transparent->setGeometry(4, 4, 173, 29);
    CheckBox_Transparent->setToolTip(Hint("|Unchecked for Normal Pixels|Checked for Background Transparent|"));
    connect(CheckBox_Transparent, &QCheckBox::toggled, this, &TForm_Main_Monoglyph::CheckBox_TransparentClick);
    column->addWidget(Panel_Transparent);

    Panel_Tools = MakePanel(Panel_Controls, "Panel_Tools", false);
    Panel_Tools->setFixedHeight(92);
    Panel_Tools->SetColor(ToQColor(StandardColor::Silver));
    column->addWidget(Panel_Tools);

    Panel_Icon = MakePanel(Panel_Controls, "Panel_Icon", true);
    // The icon panel is 8 pixels taller than the icon, which together with the image placed at (4,
    // 4) leaves a 4-pixel border above and below it.
    Panel_Icon->setFixedHeight(L::IconSize + 8);
    Panel_Icon->SetCaption(QStringLiteral("<-- Actual Size "));
    Panel_Icon->SetCaptionAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Image_Icon = new TImageControl(Panel_Icon);
    Image_Icon->setObjectName(QStringLiteral("Image_Icon"));
    Image_Icon->move(4, 4);
    // A white placeholder of icon size fills the preview until UpdatePreview first runs at show
    // time.
    QImage white(L::IconSize, L::IconSize, QImage::Format_BGR888);
    white.fill(Qt::white);
    Image_Icon->SetBitmap(white);
    Image_Icon->setToolTip(Hint("|Actual Image Size|Left-Click to Copy|"));
    connect(Image_Icon, &TImageControl::clicked, this, [this] { commands_->CopyImage(ActualSizeBitmap()); });
    column->addWidget(Panel_Icon);

    ColorPicker = new TMoxZoomColorPicker(Panel_Controls);
    ColorPicker->setObjectName(QStringLiteral("ColorPicker"));
    column->addWidget(ColorPicker, 1);

    // The grid is double-buffered by Qt's backing store; repaints of it never flicker.
    Panel_Image->OnResize = [this] { Update_All(); };
    central_->OnResize = [this] { FormResize(); };
    connect(Image_Main, &TImageControl::pressed, this, &TForm_Main_Monoglyph::Image_MainMouseDown);
    connect(Image_Main, &TImageControl::moved, this, &TForm_Main_Monoglyph::Image_MainMouseMove);
    connect(Image_Main, &TImageControl::released, this, &TForm_Main_Monoglyph::Image_MainMouseUp);
}

void TForm_Main_Monoglyph::BuildToolButtons()
{
    struct Tool
    {
        DrawingTool tool;
        const char* name;
        int x, y;
        const char* caption;
        const char* glyph;
        const char* hint;
    };
    // The buttons form two columns at x 2 and 102 and three rows at y 2, 32 and 62. At 100 x 30
    // each, the last row ends at 92, the tool panel's fixed height.
    const Tool tools[] = {
        {DrawingTool::Draw, "SpeedButton_Draw", 2, 2, "Draw", "ToolDraw", "|Draw Individual Pixels|with Left-Click-Drag|"},
        {DrawingTool::Flood, "SpeedButton_Flood", 102, 2, "Flood", "ToolFlood",
         "|Flood-Fill Region which|is color-connected to|Left-Clicked Pixel|"},
        {DrawingTool::HLine, "SpeedButton_HLine", 2, 32, "H. Line", "ToolHLine",
         "|Draw a Horizontal Line from|left edge to right edge in|Left-Clicked Row|"},
        {DrawingTool::VLine, "SpeedButton_VLine", 2, 62, "V. Line", "ToolVLine",
         "|Draw a Vertical Line from|top edge to bottom edge in|Left-Clicked Column|"},
        {DrawingTool::HFlood, "SpeedButton_HFlood", 102, 32, "H. Flood", "ToolHFlood",
         "|Flood-Fill Left-Right in|Left-Clicked Row|"},
        {DrawingTool::VFlood, "SpeedButton_VFlood", 102, 62, "V. Flood", "ToolVFlood",
         "|Flood-Fill Up-Down in|Left-Clicked Column|"},
    };
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (const Tool& tool : tools) {
        auto* button = new QToolButton(Panel_Tools);
        button->setObjectName(QLatin1String(tool.name));
        button->setGeometry(tool.x, tool.y, 100, 30);
        button->setText(QString::fromLatin1(tool.caption));
        button->setCheckable(true);
        // Only the button of the document's current tool starts pressed, and the exclusive group
        // keeps it that way.
        button->setChecked(tool.tool == document_.Tool);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setToolTip(Hint(tool.hint));
        ShowGlyphFrames(*button, QImage(QStringLiteral(":/editor/%1.bmp").arg(QLatin1String(tool.glyph))), 2);
        // Each button's id is its DrawingTool value, so the toggle handler can cast the id
        // straight back to a tool.
        group->addButton(button, static_cast<int>(tool.tool));
    }
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool down) {
        // idToggled fires both for the button released and for the one pressed, and only the
        // pressed one sets the tool.
        if (down)
            document_.Tool = static_cast<DrawingTool>(id);
    });
}

void TForm_Main_Monoglyph::BuildMenu()
{
    QMenuBar* bar = menuBar();
    const auto item = [this](QMenu* menu, const char* name, const char* caption, QKeySequence shortcut) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        return action;
    };
    const auto add = [this, item](QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                                  auto handler) {
        QAction* action = item(menu, name, caption, shortcut);
        // Wrapping in Guarded sends exceptions from a command, such as a file-system error
        // rethrown by ReadFile, to the error report instead of out of a Qt slot.
        connect(action, &QAction::triggered, this, [this, handler] { Guarded(handler); });
        return action;
    };
    const auto toggle = [this, item](QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                                     void (TForm_Main_Monoglyph::*handler)(bool)) {
        QAction* action = item(menu, name, caption, shortcut);
        action->setCheckable(true);
        // The action is checked before it is connected, so the initial state does not call the
        // handler.
        action->setChecked(true);
        connect(action, &QAction::toggled, this, handler);
    };
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    add(file, "New1", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { commands_->New1Click(); });
    add(file, "Open1", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { commands_->Open1Click(); });
    add(file, "SaveAsIcon1", "&Save As Icon...", QKeySequence(Qt::CTRL | Qt::Key_S),
        [this] { commands_->SaveAsIcon1Click(); });
    file->addSeparator();
    add(file, "SaveActualSizeImageasBMPGIF1", "Save Actual Size Image as BMP/GIF", QKeySequence(),
        [this] { commands_->ExportImage(ActualSizeBitmap()); });
    add(file, "SaveExpandedGriddedImageasBMPGIF1", "Save Expanded (Gridded) Image as BMP/GIF", QKeySequence(),
        [this] { commands_->ExportImage(EnlargedBitmap()); });
    file->addSeparator();
    add(file, "PrintExpandedGriddedImage1", "Print Expanded (Gridded) Image...", QKeySequence(Qt::CTRL | Qt::Key_P),
        [this] { commands_->PrintExpandedGriddedImage1Click(); });
    file->addSeparator();
    // Exit goes through close() and therefore through closeEvent's save question.
    add(file, "Exit1", "E&xit", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    // Undo and Redo are kept as members so that UpdateHistoryStatus can enable or disable them by
    // history depth.
    Undo1 = add(edit, "Undo1", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { commands_->Undo1Click(); });
    Redo1 = add(edit, "Redo1", "&Redo", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z),
                [this] { commands_->Redo1Click(); });
    edit->addSeparator();
    add(edit, "CopyActualSizeImage1", "Copy Actual Size Image", QKeySequence(Qt::CTRL | Qt::Key_C),
        [this] { commands_->CopyImage(ActualSizeBitmap()); });
    add(edit, "CopyExpandedGriddedImage1", "Copy Expanded (Gridded) Image", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_C),
        [this] { commands_->CopyImage(EnlargedBitmap()); });

    QMenu* actions = bar->addMenu(QStringLiteral("&Actions"));
    add(actions, "CleartoCurrentColor1", "Clear to Current Color", QKeySequence(),
        [this] { commands_->CleartoCurrentColor1Click(); });
    add(actions, "CleartoTransparent1", "Clear to Transparent", QKeySequence(),
        [this] { commands_->CleartoTransparent1Click(); });
    actions->addSeparator();
    add(actions, "RotateLeft1", "Rotate Left", QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { commands_->RotateLeft1Click(); });
    add(actions, "RotateRight1", "Rotate Right", QKeySequence(Qt::CTRL | Qt::Key_Right),
        [this] { commands_->RotateRight1Click(); });
    add(actions, "RotateUp1", "Rotate Up", QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { commands_->RotateUp1Click(); });
    add(actions, "RotateDown1", "Rotate Down", QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { commands_->RotateDown1Click(); });
    actions->addSeparator();
    add(actions, "ReplaceIdenticalColorswithSelected1", "Replace Identical Colors with Selected", QKeySequence(),
        [this] { commands_->ReplaceIdenticalColorswithSelected1Click(); });

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    toggle(options, "ShowGrid1", "Show Grid", QKeySequence(Qt::CTRL | Qt::Key_G), &TForm_Main_Monoglyph::ShowGrid1Click);
    toggle(options, "ShowHints1", "Show Hints", QKeySequence(), &TForm_Main_Monoglyph::ShowHints1Click);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    add(help, "About1", "&About...", QKeySequence(Qt::Key_F1), [this] { About1Click(); });
    add(help, "ShowStatusofCurrentIcon1", "Show Icon Status", QKeySequence(),
        [this] { commands_->ShowStatusofCurrentIcon1Click(); });
}

void TForm_Main_Monoglyph::BuildStatusBar()
{
    // The panels hold grid size, MODIFIED, row, column, pixel colour, undo depth, redo depth and
    // file path. The seven fixed panels and the minimum of the last one add up to 775 pixels.
    static constexpr int widths[8] = {120, 100, 65, 65, 175, 100, 100, 50};
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 8; ++i) {
        auto* label = new TStatusPanel(i == 7 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, bar);
        label->setMinimumWidth(widths[i]);
        // Panels 0 to 6 keep a fixed width. Panel 7 has only a minimum and takes the remaining
        // width with stretch 1.
        if (i < 7)
            label->setFixedWidth(widths[i]);
        bar->addWidget(label, i == 7 ? 1 : 0);
        StatusPanels[i] = label;
    }
}

template <class Handler>
void TForm_Main_Monoglyph::Guarded(Handler handler)
{
    try {
        handler();
    } catch (...) {
        // Every exception, of any type, is handed on as an exception_ptr, and the handler's
        // remaining work is skipped.
        ReportUnhandledError(std::current_exception());
    }
}

// ---- what the commands see ------------------------------------------------------------

QString TForm_Main_Monoglyph::StatusText(int panel) const
{
    return StatusPanels[panel]->text();
}

void TForm_Main_Monoglyph::ShowDocumentState()
{
    StatusPanels[1]->setText(document_.Modified ? ModifiedMarkText : QString());
    StatusPanels[7]->setText(document_.FilePath);
}

int TForm_Main_Monoglyph::SelectedIndex() const
{
    return ColorPicker->SelectedLeftIndex();
}

TColor TForm_Main_Monoglyph::SelectedColor() const
{
    return ColorPicker->SelectedLeftColor();
}

void TForm_Main_Monoglyph::SelectIndex(int index)
{
    ColorPicker->SetSelectedLeftIndex(index);
}

TPaletteArray TForm_Main_Monoglyph::Palette() const
{
    return ColorPicker->GetPalette();
}

void TForm_Main_Monoglyph::LoadPalette(const TPaletteArray& palette)
{
    // The new palette can change the colour under the current selection without a click, so the
    // colour display is refreshed explicitly.
    ColorPicker->SetPalette(palette);
    ColorPicker->Repaint();
    SetCurrentColor();
}

void TForm_Main_Monoglyph::SetTransparent(bool transparent)
{
    // setChecked emits toggled only when the state actually changes, and through
    // CheckBox_TransparentClick that updates the document's brush transparency.
    CheckBox_Transparent->setChecked(transparent);
}

const QImage& TForm_Main_Monoglyph::ActualSizeBitmap() const
{
    return Image_Icon->Bitmap();
}

const QImage& TForm_Main_Monoglyph::EnlargedBitmap() const
{
    return Image_Main->Bitmap();
}

// ---- window events ----------------------------------------------------------------------

void TForm_Main_Monoglyph::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The base event runs first, so the panels have their laid-out sizes before the first complete
    // draw of both pictures.
    Update_All();
}

void TForm_Main_Monoglyph::FormResize()
{
    // Keeps the image panel square while room allows, leaving 200 pixels for the controls.
    Panel_Image->setFixedWidth(MaxOf(0, MinOf(Panel_Image->height(), central_->width() - 200)));
}

void TForm_Main_Monoglyph::OpenFile(const QString& path)
{
    // A dropped or command-line file goes through Guarded, the same as a menu command.
    Guarded([&] { commands_->OpenFile(path); });
}

void TForm_Main_Monoglyph::dragEnterEvent(QDragEnterEvent* event)
{
    if (DraggedIconFile(event->mimeData()))
        event->acceptProposedAction();
}

void TForm_Main_Monoglyph::dropEvent(QDropEvent* event)
{
    const std::optional<QString> path = DraggedIconFile(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    // The file manager waits until the drop is over; the question and the messages of the
    // open come after it, from the event loop.
    QMetaObject::invokeMethod(this, [this, file = *path] { OpenFile(file); }, Qt::QueuedConnection);
}

void TForm_Main_Monoglyph::closeEvent(QCloseEvent* event)
{
    bool allowed = false;
    // If the close query throws, allowed stays false and the window stays open.
    Guarded([&] { allowed = commands_->FormCloseQuery(); });
    if (allowed)
        event->accept();
    else
        event->ignore();
}

// ---- rendering ----------------------------------------------------------------------

void TForm_Main_Monoglyph::Update_All()
{
    // For example, a 220 x 220 panel with an IconSize of 32 gives (220 - 5) / 32 = 6 pixels per
    // cell, truncated toward zero.
    cellSize_ = (MinOf(Panel_Image->width(), Panel_Image->height()) - 5) / L::IconSize;
    gridSize_ = GridSizeFor<L>(cellSize_, showGrid_);
    StatusPanels[0]->setText(QStringLiteral("Grid: ") + SizeLabel(gridSize_));
    // Before the first show the panels have not been laid out and the grid has no room; the
    // show draws both pictures (showEvent).
    if (isVisible()) {
        RefreshEnlargedImage();
        UpdatePreview();
    }
    UpdateHistoryStatus();
    // Modified is derived here rather than remembered. A cleared history means unmodified, and any
    // snapshot means modified.
    document_.Modified = document_.UndoStack.Count() > 0;
    ShowDocumentState();
}

void TForm_Main_Monoglyph::RefreshEnlargedImage()
{
    QImage& bitmap = Image_Main->Bitmap();
    const Icon_Record<L>& icon = document_.Icon;
    // A change of cell size or grid, or a bitmap whose width does not match the grid, forces a
    // full redraw at the new size. The empty bitmap before the first draw has width 0 and so takes
    // this branch.
    if (shownCell_ != cellSize_ || shownGrid_ != showGrid_ || bitmap.width() != gridSize_) {
        // 32 bits per pixel: the screen takes the pixels without converting them.
        DrawEnlargedImage(bitmap, icon, cellSize_, showGrid_, QImage::Format_RGB32);
        Image_Main->resize(bitmap.size());
        Image_Main->update();
    } else if (icon.Bytes != shownIcon_.Bytes) {
        std::vector<PixelAt> cells;
        for (int row = 0; row < L::IconSize; ++row)
            for (int column = 0; column < L::IconSize; ++column)
                if (GetPixelColor(icon, row, column) != GetPixelColor(shownIcon_, row, column)
                    || GetTransparent(icon, row, column) != GetTransparent(shownIcon_, row, column))
                    cells.push_back({row, column});
        // More than a quarter of the cells changed triggers a full redraw. With 32 x 32 cells,
        // that means more than 256 of the 1024.
        if (4 * cells.size() > std::size_t(L::IconSize * L::IconSize)) {
            // The whole image, drawn a row of cells at a time, costs less than many cells
            // drawn one by one, and gives the same pixels.
            DrawEnlargedImage(bitmap, icon, cellSize_, showGrid_, QImage::Format_RGB32);
            Image_Main->update();
        } else {
            QRect changed;
            for (const auto& [row, column] : cells) {
                ::DrawCell(bitmap, icon, cellSize_, showGrid_, row, column);
                // The update area starts as a null rect, and each union grows it to cover every
                // redrawn cell.
                changed |= CellRect(row, column);
            }
            if (!changed.isEmpty())
                Image_Main->update(changed);
        }
    }
    // The drawn state is recorded, so the next refresh compares against what is actually on
    // screen.
    shownIcon_ = icon;
    shownCell_ = cellSize_;
    shownGrid_ = showGrid_;
}

QRect TForm_Main_Monoglyph::CellRect(int row, int column) const
{
    // The pixels the cell writes (DrawCellOn): its square without the right column and the
    // bottom row, which the next cells keep, except in the last column and row. Rectangles
    // of neighbouring cells do not overlap, so on X the backing store need not wait for the
    // server to finish reading one cell's pixels before the pen paints the next cell.
    const int c = MaxOf(cellSize_, 0);
    // With cells of 6 pixels, row 2 and column 3 give (18, 12, 6, 6). A cell in the last column is
    // one pixel wider to include the grid's closing edge.
    return QRect(column * c, row * c, c + (column == L::IconSize - 1 ? 1 : 0), c + (row == L::IconSize - 1 ? 1 : 0));
}

void TForm_Main_Monoglyph::DrawCell(int row, int column)
{
    ::DrawCell(Image_Main->Bitmap(), document_.Icon, cellSize_, showGrid_, row, column);
    // The cached icon takes this cell's new state, so the next Update_All does not redraw what the
    // stroke already drew.
    PaintPixel(shownIcon_, row, column, GetPixelState(document_.Icon, row, column));
    Image_Main->update(CellRect(row, column));
}

void TForm_Main_Monoglyph::UpdatePreview()
{
    // The preview changes only with the icon, not with the window's size or the grid.
    if (previewedIcon_ && previewedIcon_->Bytes == document_.Icon.Bytes)
        return;
    // The preview is rebuilt from the icon, with the button-face colour passed as the second
    // argument.
    Image_Icon->Bitmap() = IconToBitmap(document_.Icon, SystemColor::ButtonFace);
    Image_Icon->update();
    previewedIcon_ = document_.Icon;
}

void TForm_Main_Monoglyph::UpdateHistoryStatus()
{
    const int undo = document_.UndoStack.Count(), redo = document_.RedoStack.Count();
    Undo1->setEnabled(undo > 0);
    Redo1->setEnabled(redo > 0);
    // A zero depth leaves the panel blank instead of showing "Undo: 0".
    StatusPanels[5]->setText(undo > 0 ? QStringLiteral("Undo: %1").arg(undo) : QString());
    StatusPanels[6]->setText(redo > 0 ? QStringLiteral("Redo: %1").arg(redo) : QString());
}

void TForm_Main_Monoglyph::ShowPointerStatus(int row, int column)
{
    // A point outside the picture, including the (-1, -1) that CellAt gives when there are no
    // cells, clears the three pointer panels.
    if (!InPicture<L>(row, column)) {
        ClearPointerStatus();
        return;
    }
    StatusPanels[2]->setText(QStringLiteral("Row:%1").arg(row));
    StatusPanels[3]->setText(QStringLiteral("Col:%1").arg(column));
    // The panel shows the pixel's palette index followed by its colour label.
    StatusPanels[4]->setText(QStringLiteral("Color[%1] = ").arg(GetPixelIndex(document_.Icon, row, column))
                             + ColorHexLabel(GetPixelColor(document_.Icon, row, column)));
}

void TForm_Main_Monoglyph::ClearPointerStatus()
{
    for (int i : {2, 3, 4})
        StatusPanels[i]->clear();
}

// ---- pointer handling ---------------------------------------------------------------

QPoint TForm_Main_Monoglyph::CellAt(int x, int y) const
{
    // Without cells there is nothing to hit: the point lies outside the picture.
    if (cellSize_ <= 0)
        return QPoint(-1, -1);
    // A point past the right or bottom edge gives a column or row of IconSize or more, which
    // InPicture rejects.
    return QPoint(x / cellSize_, y / cellSize_); // (column, row), truncating toward zero
}

void TForm_Main_Monoglyph::Image_MainMouseDown(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    ClearPointerStatus();
    // A second press during a stroke is ignored, and with no cells there is nothing to draw on.
    if (drawing_ || cellSize_ <= 0)
        return;
    // One snapshot per press makes a whole drag a single undo step.
    document_.SaveBeforeChange();
    const QPoint cell = CellAt(x, y);
    if (document_.Tool == DrawingTool::Draw) {
        drawing_ = true;
        // The stroke starts at the pressed cell, so the move call below draws a line from that
        // cell to itself and writes just that one cell.
        strokeCell_ = {cell.y(), cell.x()};
        Image_MainMouseMove(x, y);
        return;
    }
    ApplyTool(document_.Icon, document_.Tool, cell.y(), cell.x(), SelectedIndex(), document_.Transparent);
    // A fill tool changes the icon in one step, and the full refresh both draws the result and
    // marks the icon modified through the new undo depth.
    Update_All();
}

void TForm_Main_Monoglyph::Image_MainMouseMove(int x, int y)
{
    const QPoint cell = CellAt(x, y);
    // The pointer panels follow every move, whether a stroke is in progress or not.
    ShowPointerStatus(cell.y(), cell.x());
    if (!drawing_ || cellSize_ <= 0)
        return;
    // The pointer reports positions, not its path, and a fast stroke moves several cells
    // between two reports. The pen writes the line of cells from the stroke's last position
    // to this one, each cell as a pen write of its own, so the stroke has no gaps.
    const PixelAt here{cell.y(), cell.x()};
    bool wrote = false;
    ForEachCellOnLine(strokeCell_, here, [&](int row, int column) {
        // DrawPixel reports whether it changed the cell, and only changed cells are redrawn and
        // counted as a write.
        if (DrawPixel(document_.Icon, row, column, SelectedIndex(), document_.Transparent)) {
            DrawCell(row, column);
            wrote = true;
        }
    });
    // The next move draws its line from this position.
    strokeCell_ = here;
    if (wrote) {
        // Modified is set directly here because the full refresh does not run until the stroke is
        // over.
        document_.Modified = true;
        ShowDocumentState();
    }
}

void TForm_Main_Monoglyph::Image_MainMouseUp(Qt::MouseButton, int, int)
{
    // A release of any button ends the stroke, but only if a left press started one.
    if (!drawing_)
        return;
    drawing_ = false;
    // The preview and the undo status are brought up to date once per stroke, not on every move,
    // while the grid was already drawn cell by cell.
    UpdatePreview();
    UpdateHistoryStatus();
    ClearPointerStatus();
}

void TForm_Main_Monoglyph::CheckBox_TransparentClick(bool checked)
{
    document_.Transparent = checked;
    // Switching transparency on also moves the picker's left selection to index 0.
    if (checked)
        ColorPicker->SetSelectedLeftIndex(0);
}

void TForm_Main_Monoglyph::SetCurrentColor()
{
    const TColor color = ColorPicker->SelectedLeftColor();
    std::uint8_t red = 0, green = 0, blue = 0;
    SplitRGB(color, red, green, blue);
    Panel_Color->SetColor(ToQColor(color));
    // A colour whose grey level is above 128 gets black caption text; 128 or below gets white.
    Panel_Color->SetFontColor(GreyLevel(color) > 128 ? Qt::black : Qt::white);
    Panel_Color->SetCaption(ColorHexLabel(color));
    // The tooltip lists the three channels in decimal, for example "Red = 255" on its own line,
    // using the same '|' to line-break rule as the hints.
    Panel_Color->setToolTip(ReplaceChar(QStringLiteral("|Current Color||Red = %1|Green = %2|Blue = %3|")
                                            .arg(red)
                                            .arg(green)
                                            .arg(blue),
                                        QLatin1Char('|'), QLatin1Char('\n')));
}

// ---- options and help -----------------------------------------------------------------

void TForm_Main_Monoglyph::ShowGrid1Click(bool checked)
{
    showGrid_ = checked;
    // A change of grid changes the grid size, so the refresh redraws the whole enlarged image.
    Update_All();
}

void TForm_Main_Monoglyph::ShowHints1Click(bool checked)
{
    InstallHintWindow(*qApp).setHintsShown(checked);
}

void TForm_Main_Monoglyph::About1Click()
{
    // The About dialog is built on first use and kept afterwards, so later openings reuse it.
    if (!about_)
        about_ = std::make_unique<TForm_About>();
    RunModal(*about_);
}
