// The editor window of one program, driven through its pointer events, menu actions and
// dialogs. Built once per tested layout (see CMakeLists.txt).

#include "EditorTestSupport.h"
#include "FakePrinter.h"
#include "TestUtilities.h"

#include "common/Colors.h"
#include "editing/GridRenderer.h"
#include "editing/NewDocument.h"
#include "editing/PixelOperations.h"
#include "editor/FileDialogs.h"
#include "editor/MainWindow.h"
#include "editor/ProgramStart.h"
#include "icon/IconBitmap.h"
#include "icon/IconFile.h"
#include "icon/IconStatus.h"
#include "platform/Application.h"
#include "platform/DialogBorder.h"
#include "platform/FilePath.h"
#include "printing/MoxPrintDialog.h"
#include "printing/PrinterPainter.h"
#include "widgets/MoxEnterDataDialog.h"
#include "widgets/ImageControl.h"
#include "widgets/MoxZoomBitBtn.h"
#include "widgets/MoxZoomColorPicker.h"
#include "widgets/Panel.h"
#include "widgets/SharedPopup.h"
#include "widgets/StatusPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFileSystemModel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <sys/stat.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

using L = ProgramLayout;
using editortest::CancelDialog;
using editortest::ChooseFile;
using editortest::DialogScript;
using editortest::SaveQuestion;

const QString OpenTitle = QStringLiteral("Load in an Icon");
const QString SaveTitle = QStringLiteral("Save to Icon File");
const QString ExportTitle = QStringLiteral("Save Image as .BMP / .GIF");

// A palette entry other than the fresh picture's: entry 1, or 0 where entry 1 is the background.
int Ink()
{
    return L::IconColors == 2 ? 0 : 1;
}

Icon_Record<L> FreshIcon()
{
    Icon_Record<L> icon;
    MakeNewDocumentIcon(icon, DefaultPaletteForColors(L::IconColors));
    return icon;
}

class EditorWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application as the program start leaves it: its name, hints, the shared popup.
        InitialiseApplication(*static_cast<TApplication*>(QCoreApplication::instance()));
        window = std::make_unique<TForm_Main_Monoglyph>();
        window->show();
        SetClientSize(830, 600); // the window is at least as wide as its status panels
    }

    void TearDown() override
    {
        // Closing asks nothing once nothing is left unsaved.
        window->Document().Modified = false;
        window.reset();
    }

    // Sizes the window so that its client area (between menu and status bar) is w x h.
    void SetClientSize(int w, int h)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            QWidget* client = window->centralWidget();
            window->resize(window->width() + w - client->width(), window->height() + h - client->height());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(window->centralWidget()->size(), QSize(w, h));
    }

    // The enlarged image as the window shows it (32 bits), in the 24 bits the drawing gives.
    QImage ShownGrid() const { return window->EnlargedBitmap().convertToFormat(QImage::Format_BGR888); }

    QPoint CellCentre(int row, int column) const
    {
        return QPoint(column * window->CellSize() + window->CellSize() / 2, row * window->CellSize() + window->CellSize() / 2);
    }

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(Part<TImageControl>("Image_Main"), button, Qt::NoModifier, at);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(Part<TImageControl>("Image_Main"), button, Qt::NoModifier, at);
    }
    void Click(QPoint at)
    {
        Press(at);
        Release(at);
    }

    QString Panel(int i) const { return window->StatusText(i); }

    // The window's parts by their component names.
    template <class T>
    T* Part(const char* name) const
    {
        T* part = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
    QAction* Action(const char* name) const { return Part<QAction>(name); }
    TMoxZoomColorPicker* Picker() const { return Part<TMoxZoomColorPicker>("ColorPicker"); }
    const Icon_Record<L>& Icon() const { return window->Document().Icon; }

    // Makes an unsaved change: a flood of the whole fresh picture with Ink().
    void MakeAChange()
    {
        Picker()->SetSelectedLeftIndex(Ink());
        Part<QToolButton>("SpeedButton_Flood")->click();
        Click(CellCentre(0, 0));
        ASSERT_EQ(Panel(1), QStringLiteral("MODIFIED"));
    }

    std::unique_ptr<TForm_Main_Monoglyph> window;
    testutil::TempDir dir;
};

TEST_F(EditorWindowTest, StartsFreshWithTheLayoutsCaptionAndDefaults)
{
    const QString label = QStringLiteral("%1×%1, %2 Color Icons").arg(L::IconSize).arg(L::IconColors);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvel's Program to Edit ") + label);
    EXPECT_EQ(Icon(), FreshIcon());
    for (int i : {1, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(Panel(i), QString()) << "panel " << i;
    EXPECT_EQ(Panel(0), QStringLiteral("Grid: %1×%1").arg(window->GridSize()));
    EXPECT_FALSE(Action("Undo1")->isEnabled());
    EXPECT_FALSE(Action("Redo1")->isEnabled());
    EXPECT_TRUE(Action("PrintExpandedGriddedImage1")->isEnabled());
    EXPECT_TRUE(Part<QToolButton>("SpeedButton_Draw")->isChecked());
    EXPECT_FALSE(Part<QCheckBox>("CheckBox_Transparent")->isChecked());
    EXPECT_EQ(Picker()->SelectedLeftIndex(), 0);
    EXPECT_EQ(Picker()->Colors(), L::IconColors);
    EXPECT_EQ(Part<TPanel>("Panel_Color")->Caption(), QStringLiteral("#000000"));
    EXPECT_EQ(Part<TImageControl>("Image_Icon")->Bitmap(), IconToBitmap(Icon(), SystemColor::ButtonFace));
}

TEST_F(EditorWindowTest, CellAndGridSizesFollowTheImagePanel)
{
    // The client is 830 x 600: the image panel is as wide as it is high, 600, which leaves
    // more than 200 for the controls.
    EXPECT_EQ(Part<TPanel>("Panel_Image")->size(), QSize(600, 600));
    const int cell = (600 - 5) / L::IconSize;
    EXPECT_EQ(window->CellSize(), cell);
    EXPECT_EQ(window->GridSize(), cell * L::IconSize + 1);
    EXPECT_EQ(Panel(0), QStringLiteral("Grid: %1×%1").arg(cell * L::IconSize + 1));
    EXPECT_EQ(Part<TImageControl>("Image_Main")->size(), QSize(window->GridSize(), window->GridSize()));

    Action("ShowGrid1")->trigger();
    EXPECT_EQ(window->GridSize(), cell * L::IconSize);
    EXPECT_EQ(window->EnlargedBitmap().size(), QSize(cell * L::IconSize, cell * L::IconSize));
    Action("ShowGrid1")->trigger();

    // A client narrower than it is high squeezes the panel to width - 200.
    SetClientSize(830, 900);
    EXPECT_EQ(Part<TPanel>("Panel_Image")->size(), QSize(630, 900));
    EXPECT_EQ(window->CellSize(), (630 - 5) / L::IconSize);
}

TEST_F(EditorWindowTest, TinyPanelHasNoCellsAndPressesChangeNothing)
{
    Part<TPanel>("Panel_Image")->setFixedWidth(L::IconSize + 4); // (IconSize + 4 - 5) div IconSize = 0
    QCoreApplication::processEvents();
    ASSERT_EQ(window->CellSize(), 0);
    EXPECT_EQ(window->GridSize(), 1);
    Click(QPoint(0, 0));
    EXPECT_EQ(Icon(), FreshIcon());
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(EditorWindowTest, FloodPressIsOneUndoStepAndUndoRedoRestoreBytes)
{
    MakeAChange();
    Icon_Record<L> flooded = FreshIcon();
    for (int r = 0; r < L::IconSize; ++r)
        for (int c = 0; c < L::IconSize; ++c)
            SetPixelIndex(flooded, r, c, Ink());
    EXPECT_EQ(Icon(), flooded);
    EXPECT_EQ(Panel(5), QStringLiteral("Undo: 1"));
    EXPECT_TRUE(Action("Undo1")->isEnabled());

    Action("Undo1")->trigger();
    EXPECT_EQ(Icon(), FreshIcon());
    EXPECT_EQ(Panel(1), QString()) << "undoing every step returns to the fresh state";
    EXPECT_EQ(Panel(6), QStringLiteral("Redo: 1"));
    Action("Redo1")->trigger();
    EXPECT_EQ(Icon(), flooded);
    EXPECT_EQ(Panel(1), QStringLiteral("MODIFIED"));

    Action("Undo1")->trigger();
    Action("RotateLeft1")->trigger(); // a new change forgets what could be redone
    EXPECT_FALSE(Action("Redo1")->isEnabled());
    EXPECT_EQ(Panel(6), QString());
}

TEST_F(EditorWindowTest, FloodOnItsOwnColourStillTakesASnapshot)
{
    Part<QToolButton>("SpeedButton_Flood")->click();
    Picker()->SetSelectedLeftIndex(NearestPaletteIndex(Icon(), NewDocumentBackground<L>()));
    Click(CellCentre(1, 1));
    EXPECT_EQ(Icon(), FreshIcon());
    EXPECT_EQ(Panel(5), QStringLiteral("Undo: 1"));
    EXPECT_EQ(Panel(1), QStringLiteral("MODIFIED"));
    Action("Undo1")->trigger();
    EXPECT_EQ(Icon(), FreshIcon());
}

TEST_F(EditorWindowTest, RightAndMiddlePressesDoNothing)
{
    MakeAChange();
    Action("Undo1")->trigger();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        Press(CellCentre(2, 2), button);
        Release(CellCentre(2, 2), button);
    }
    EXPECT_EQ(Panel(6), QStringLiteral("Redo: 1")) << "no snapshot, so the redo history survives";
    EXPECT_EQ(Icon(), FreshIcon());
}

TEST_F(EditorWindowTest, EachToolButtonPressesItsOwnOperation)
{
    using Operation = void (*)(Icon_Record<L>&, int row, int column);
    const std::pair<const char*, Operation> tools[] = {
        {"SpeedButton_Draw", [](Icon_Record<L>& icon, int r, int c) { DrawPixel(icon, r, c, 0, true); }},
        {"SpeedButton_Flood", [](Icon_Record<L>& icon, int r, int c) { FloodFill(icon, r, c, 0, true); }},
        {"SpeedButton_HLine", [](Icon_Record<L>& icon, int r, int) { DrawRow(icon, r, 0, true); }},
        {"SpeedButton_VLine", [](Icon_Record<L>& icon, int, int c) { DrawColumn(icon, c, 0, true); }},
        {"SpeedButton_HFlood", [](Icon_Record<L>& icon, int r, int c) { FloodRow(icon, r, c, 0, true); }},
        {"SpeedButton_VFlood", [](Icon_Record<L>& icon, int r, int c) { FloodColumn(icon, r, c, 0, true); }},
    };
    // A picture on which the six differ when pressed at (2, 1): a bar down column 3 and a
    // stub along row 5 to its left.
    Icon_Record<L> start = FreshIcon();
    for (int r = 0; r < L::IconSize; ++r)
        SetPixelIndex(start, r, 3, Ink());
    for (int c = 0; c < 3; ++c)
        SetPixelIndex(start, 5, c, Ink());
    Part<QCheckBox>("CheckBox_Transparent")->click(); // the brush: entry 0, transparent
    std::vector<Icon_Record<L>> results;
    for (const auto& [button, operation] : tools) {
        SCOPED_TRACE(button);
        window->Document().Icon = start;
        Part<QToolButton>(button)->click();
        Click(CellCentre(2, 1));
        Icon_Record<L> expected = start;
        operation(expected, 2, 1);
        EXPECT_EQ(Icon(), expected);
        EXPECT_EQ(std::count(results.begin(), results.end(), expected), 0) << "the picture tells the tools apart";
        results.push_back(expected);
    }
}

TEST_F(EditorWindowTest, PenStrokeIsOneUndoStepAndRepaintsItsCells)
{
    Picker()->SetSelectedLeftIndex(Ink());
    Press(CellCentre(1, 1));
    QTest::mouseMove(Part<TImageControl>("Image_Main"), CellCentre(1, 2));
    QTest::mouseMove(Part<TImageControl>("Image_Main"), CellCentre(2, 2));
    EXPECT_EQ(Panel(1), QStringLiteral("MODIFIED")) << "a pen write marks the icon at once";
    EXPECT_EQ(Panel(5), QString()) << "the history status follows at the end of the stroke";
    Release(CellCentre(2, 2));

    for (auto [r, c] : {std::pair{1, 1}, {1, 2}, {2, 2}})
        EXPECT_EQ(GetPixelIndex(Icon(), r, c), Ink()) << r << "," << c;
    EXPECT_EQ(Panel(5), QStringLiteral("Undo: 1"));
    QImage expected;
    DrawEnlargedImage(expected, Icon(), window->CellSize(), true);
    EXPECT_EQ(ShownGrid(), expected);
    EXPECT_EQ(Part<TImageControl>("Image_Icon")->Bitmap(), IconToBitmap(Icon(), SystemColor::ButtonFace));

    Action("Undo1")->trigger();
    EXPECT_EQ(Icon(), FreshIcon());
}

TEST_F(EditorWindowTest, PenOutsideThePictureWritesNothing)
{
    Picker()->SetSelectedLeftIndex(Ink());
    Press(CellCentre(0, 0));
    // Up to a cell less one pixel left of the image still is column 0; further is outside.
    QTest::mouseMove(Part<TImageControl>("Image_Main"), QPoint(-(window->CellSize() - 1), window->CellSize() + 1));
    EXPECT_EQ(GetPixelIndex(Icon(), 1, 0), Ink());
    QTest::mouseMove(Part<TImageControl>("Image_Main"), QPoint(-3 * window->CellSize(), 2 * window->CellSize() + 1));
    EXPECT_EQ(Panel(2), QString());
    EXPECT_EQ(Panel(3), QString());
    Release(QPoint(-3 * window->CellSize(), 0));
    Icon_Record<L> expected = FreshIcon();
    SetPixelIndex(expected, 0, 0, Ink());
    SetPixelIndex(expected, 1, 0, Ink());
    EXPECT_EQ(Icon(), expected);
}

TEST_F(EditorWindowTest, PressOnTheLastGridLineLiesOutsideThePicture)
{
    Picker()->SetSelectedLeftIndex(Ink());
    const QPoint lastLine(L::IconSize * window->CellSize(), 3 * window->CellSize() + 1);
    Part<QToolButton>("SpeedButton_VLine")->click();
    Click(lastLine);
    EXPECT_EQ(Icon(), FreshIcon()) << "column IconSize: no column to draw";
    EXPECT_EQ(Panel(5), QStringLiteral("Undo: 1"));
    Part<QToolButton>("SpeedButton_HLine")->click();
    Click(lastLine);
    for (int c = 0; c < L::IconSize; ++c)
        ASSERT_EQ(GetPixelIndex(Icon(), 3, c), Ink());
}

TEST_F(EditorWindowTest, PointerStatusFollowsThePointer)
{
    QTest::mouseMove(Part<TImageControl>("Image_Main"), CellCentre(2, 3));
    EXPECT_EQ(Panel(2), QStringLiteral("Row:2"));
    EXPECT_EQ(Panel(3), QStringLiteral("Col:3"));
    const int index = GetPixelIndex(Icon(), 2, 3);
    EXPECT_EQ(Panel(4), QStringLiteral("Color[%1] = #%2").arg(index).arg(L::IconColors == 2 ? "FFFFFF" : "C0C0C0"));
}

TEST_F(EditorWindowTest, TransparentSwitchSelectsEntryZeroAndCurrentColourFollows)
{
    Picker()->SetSelectedLeftIndex(Ink());
    EXPECT_EQ(Part<TPanel>("Panel_Color")->Caption(), ColorHexLabel(Picker()->SelectedLeftColor()));
    Part<QCheckBox>("CheckBox_Transparent")->click();
    EXPECT_EQ(Picker()->SelectedLeftIndex(), 0);
    EXPECT_EQ(Part<TPanel>("Panel_Color")->Caption(), QStringLiteral("#000000"));
    EXPECT_EQ(Part<TPanel>("Panel_Color")->FontColor(), QColor(Qt::white));
    Part<QCheckBox>("CheckBox_Transparent")->click();
    EXPECT_EQ(Picker()->SelectedLeftIndex(), 0);

    Part<QCheckBox>("CheckBox_Transparent")->click();
    Click(CellCentre(0, 1));
    EXPECT_TRUE(GetTransparent(Icon(), 0, 1));
    EXPECT_EQ(GetPixelIndex(Icon(), 0, 1), 0);
}

TEST_F(EditorWindowTest, ClearCommandsAndRotations)
{
    Part<QCheckBox>("CheckBox_Transparent")->setChecked(true);
    Action("CleartoCurrentColor1")->trigger();
    EXPECT_FALSE(GetTransparent(Icon(), 5, 5)) << "clearing to the current colour is always opaque";
    Action("CleartoTransparent1")->trigger();
    EXPECT_TRUE(GetTransparent(Icon(), 5, 5));
    EXPECT_EQ(Panel(5), QStringLiteral("Undo: 2"));

    Action("Undo1")->trigger();
    Action("Undo1")->trigger();
    SetPixelIndex(window->Document().Icon, 0, 0, Ink());
    const Icon_Record<L> before = Icon();
    Action("RotateRight1")->trigger();
    EXPECT_EQ(GetPixelIndex(Icon(), 0, 1), Ink());
    Action("RotateLeft1")->trigger();
    EXPECT_EQ(Icon(), before);
}

// A command that changes every cell redraws the whole grid, one that changes a few cells only
// those; either way the grid and the actual-size preview show the icon as it now is, also
// after an undo and after a refresh that changes nothing.
TEST_F(EditorWindowTest, TheGridAndThePreviewFollowEveryCommand)
{
    const auto expectShown = [&](const char* after) {
        SCOPED_TRACE(after);
        QImage grid;
        DrawEnlargedImage(grid, Icon(), window->CellSize(), true);
        EXPECT_EQ(ShownGrid(), grid);
        EXPECT_EQ(Part<TImageControl>("Image_Icon")->Bitmap(), IconToBitmap(Icon(), SystemColor::ButtonFace));
    };
    Picker()->SetSelectedLeftIndex(Ink());
    Action("CleartoCurrentColor1")->trigger();
    expectShown("a clear to the current colour");
    Action("CleartoTransparent1")->trigger();
    expectShown("a clear to transparent");
    SetPixelIndex(window->Document().Icon, 2, 3, Ink());
    window->Update_All();
    expectShown("one changed pixel");
    Action("RotateDown1")->trigger();
    expectShown("a rotation");
    Action("Undo1")->trigger();
    expectShown("an undo");
    window->Update_All();
    expectShown("a refresh that changes nothing");
}

TEST_F(EditorWindowTest, ReplaceReportsItsCount)
{
    const int background = NearestPaletteIndex(Icon(), NewDocumentBackground<L>());
    Picker()->SetSelectedLeftIndex(background);
    DialogScript script;
    Action("ReplaceIdenticalColorswithSelected1")->trigger();
    ASSERT_EQ(script.Popups().size(), 1u);
    EXPECT_EQ(script.Popups()[0].title, QStringLiteral("Color Replacements"));
    EXPECT_EQ(script.Popups()[0].text,
              QStringLiteral("Replacing all colors identical to %1\nwith Palette Entry[%2]\n\n%3 Total Replacements Made\n")
                  .arg(ColorHexLabel(NewDocumentBackground<L>()))
                  .arg(background)
                  .arg(L::IconSize * L::IconSize));
}

TEST_F(EditorWindowTest, IconStatusShowsTheReport)
{
    DialogScript script;
    Action("ShowStatusofCurrentIcon1")->trigger();
    ASSERT_EQ(script.Popups().size(), 1u);
    EXPECT_EQ(script.Popups()[0].title, QStringLiteral("Current Icon Status"));
    QString expected = IconStatusText(Icon()) + QStringLiteral("\r\n");
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(script.Popups()[0].text, expected);
}

// ---- printing -------------------------------------------------------------------------

TEST_F(EditorWindowTest, PrintsTheGriddedImageTitledWithTheFilePath)
{
    testutil::FakePrinter printer({QStringLiteral("GlyphwrightPDF")});
    const ScopedApplicationPrinter substitute(printer);
    const QString path = dir.file(QStringLiteral("printed.ico"));
    ASSERT_EQ(WriteIconFile(path, FreshIcon()), QString());
    DialogScript script;
    script.Then(ChooseFile(OpenTitle, path));
    Action("Open1")->trigger();
    ASSERT_EQ(Panel(7), path);

    script.Then([this](QDialog& dialog) {
        auto& form = dynamic_cast<TForm_Print&>(dialog);
        EXPECT_EQ(form.Zoom(), 100);
        EXPECT_EQ(form.DocumentKind(), dkPicture);
        EXPECT_EQ(form.PageTexts()[HeaderCenter], Panel(7));
        EXPECT_TRUE(form.BitBtn_PrintPage()->isEnabled());
        form.BitBtn_PrintPageClick();
        return form.result();
    });
    Action("PrintExpandedGriddedImage1")->trigger();
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.title, path);
    // The picture in the middle of the page is the grid as shown.
    TPrinterPainter painter;
    const TDeviceRect text = painter.TextRect();
    const QImage& grid = Part<TImageControl>("Image_Main")->Bitmap();
    ASSERT_FALSE(grid.isNull());
    // The middle of the cell in the middle of the grid, and where the picture, as large as
    // the text area allows and centred in it, puts that pixel on the page.
    const int centre = window->CellSize() * (L::IconSize / 2) + window->CellSize() / 2;
    const double scale = std::min(double(text.Right - text.Left) / grid.width(), double(text.Bottom - text.Top) / grid.height());
    const auto onPage = [scale](int low, int high, int size, int at) {
        return int(low + ((high - low) - size * scale) / 2 + (at + 0.5) * scale);
    };
    const QPoint printed(onPage(text.Left, text.Right, grid.width(), centre),
                         onPage(text.Top, text.Bottom, grid.height(), centre));
    EXPECT_EQ(QColor(printer.pages[0].pixel(printed)), grid.pixelColor(centre, centre));
    EXPECT_FALSE(grid.isNull()) << "the window keeps its bitmap";
}

TEST_F(EditorWindowTest, TheStatusReportPrintsFromItsPopup)
{
    testutil::FakePrinter printer({QStringLiteral("GlyphwrightPDF")});
    const ScopedApplicationPrinter substitute(printer);
    InstallPopupPrinting();
    int dialogs = 0;
    const ScopedModalHandler handler([&dialogs](QDialog& dialog) {
        if (auto* popup = qobject_cast<TForm_Popup*>(&dialog)) {
            EXPECT_TRUE(popup->Button_Print()->isEnabled());
            popup->Button_Print()->click();
            popup->Button_OK()->click();
            return popup->result();
        }
        auto& form = dynamic_cast<TForm_Print&>(dialog);
        ++dialogs;
        EXPECT_EQ(form.DocumentKind(), dkText);
        EXPECT_EQ(form.PageTexts()[HeaderCenter].toStdString(), "Current Icon Status");
        EXPECT_EQ(form.PageTexts()[FooterRight].toStdString(), "Page &P of &#");
        form.BitBtn_PrintAllClick();
        return form.result();
    });
    Action("ShowStatusofCurrentIcon1")->trigger();
    SetPopupPrintProc({});
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(printer.title.toStdString(), "Current Icon Status");
    TPrinterPainter painter;
    const int lines = static_cast<int>(IconStatusText(Icon()).split(QStringLiteral("\r\n")).size());
    EXPECT_EQ(static_cast<int>(printer.pages.size()), painter.PageCount(lines));
}

// The popup costs the start nothing: it is made by the first message, with the settings the
// window gave it at its start.
TEST_F(EditorWindowTest, TheSharedPopupIsMadeByTheFirstMessage)
{
    // CTest runs every test in a process of its own; a run of the whole binary has made the
    // popup in an earlier test.
    if (ApplicationComponentOwner()->findChild<TMoxPopupDialog*>() != nullptr)
        GTEST_SKIP() << "an earlier test of this process made the popup";
    EXPECT_TRUE(PopupAvailable());
    DialogScript script;
    Action("ShowStatusofCurrentIcon1")->trigger();
    ASSERT_EQ(script.Popups().size(), 1u);
    TMoxPopupDialog* popup = ApplicationComponentOwner()->findChild<TMoxPopupDialog*>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SharedPopup(), popup);
    const QFont font = popup->Form().Memo_Text()->font();
    EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(popup->Zoom(), 100);
    const QSize monitor = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(popup->Form().size(), QSize(std::max(320, monitor.width() / 2), std::max(200, monitor.height() / 2)));
}

// ---- the document workflow ------------------------------------------------------------

TEST_F(EditorWindowTest, NewWithUnsavedChangesAnsweredCancelNoAndYes)
{
    MakeAChange();
    Action("Undo1")->trigger();
    Action("Redo1")->trigger();
    const Icon_Record<L> edited = Icon();
    {
        DialogScript script;
        script.Then(SaveQuestion(QMessageBox::Cancel));
        Action("New1")->trigger();
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ(Icon(), edited);
    EXPECT_EQ(Panel(5), QStringLiteral("Undo: 1"));
    {
        DialogScript script; // Yes, then the save dialog cancelled: nothing changes
        script.Then(SaveQuestion(QMessageBox::Yes));
        script.Then(CancelDialog(SaveTitle));
        Action("New1")->trigger();
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ(Icon(), edited);
    EXPECT_EQ(Panel(1), QStringLiteral("MODIFIED"));
    {
        DialogScript script;
        script.Then(SaveQuestion(QMessageBox::No));
        Action("New1")->trigger();
    }
    EXPECT_EQ(Icon(), FreshIcon());
    for (int i : {1, 5, 6, 7})
        EXPECT_EQ(Panel(i), QString());
}

TEST_F(EditorWindowTest, NewAnsweredYesSavesThenResets)
{
    MakeAChange();
    const Icon_Record<L> edited = Icon();
    const QString path = dir.file(QStringLiteral("saved.ico"));
    DialogScript script;
    script.Then(SaveQuestion(QMessageBox::Yes));
    script.Then(ChooseFile(SaveTitle, path));
    Action("New1")->trigger();
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(script.Popups().size(), 1u);
    EXPECT_EQ(script.Popups()[0].title, QStringLiteral("Save-As-Icon"));
    EXPECT_EQ(script.Popups()[0].text, QStringLiteral("Icon Saved to ") + path);
    EXPECT_EQ(testutil::ReadBytes(path), QByteArray(reinterpret_cast<const char*>(edited.Bytes.data()), L::IconFileSize));
    EXPECT_EQ(Icon(), FreshIcon());
    EXPECT_EQ(Panel(7), QString());
}

TEST_F(EditorWindowTest, SaveThenOpenGivesTheStoredState)
{
    Picker()->SetSelectedLeftIndex(Ink());
    Click(CellCentre(0, 0));
    const Icon_Record<L> drawn = Icon();
    const QString path = dir.file(QStringLiteral("drawn.ico"));
    {
        DialogScript script;
        script.Then(ChooseFile(SaveTitle, path));
        Action("SaveAsIcon1")->trigger();
    }
    EXPECT_EQ(Panel(7), path);
    EXPECT_EQ(Panel(1), QString());
    EXPECT_FALSE(Action("Undo1")->isEnabled());
    EXPECT_FALSE(Action("Redo1")->isEnabled());

    // A file whose palette differs from the default: the picker takes it.
    Icon_Record<L> other = drawn;
    SetPaletteColor(other, Ink(), MakeColor(1, 2, 3));
    const QString otherPath = dir.file(QStringLiteral("other palette.ico"));
    ASSERT_EQ(WriteIconFile(otherPath, other), QString());
    {
        DialogScript script;
        script.Then(ChooseFile(OpenTitle, otherPath));
        Action("Open1")->trigger();
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ(Icon(), other);
    EXPECT_EQ(Panel(7), otherPath);
    EXPECT_EQ(Panel(1), QString());
    EXPECT_EQ(Picker()->GetPalette()[Ink()], MakeColor(1, 2, 3));
    EXPECT_EQ(window->Commands().Dialogs().SaveDialog1().selectedFiles().value(0), otherPath)
        << "Save As proposes the opened file";
}

TEST_F(EditorWindowTest, OpeningAFileOfAnotherSizeReportsTheLikelyLayout)
{
    MakeAChange();
    const qint64 size = L::IconFileSize == 1406 ? 318 : 1406;
    const QString path = dir.file(QStringLiteral("other.ico"));
    testutil::WriteBytes(path, QByteArray(size, '\0'));
    DialogScript script;
    script.Then(SaveQuestion(QMessageBox::No));
    script.Then(ChooseFile(OpenTitle, path));
    Action("Open1")->trigger();
    ASSERT_EQ(script.Popups().size(), 1u);
    EXPECT_EQ(script.Popups()[0].title, QStringLiteral("File-Open"));
    const QString likely = size == 1406 ? QStringLiteral("16×16, 256 color.") : QStringLiteral("16×16, 16 color.");
    EXPECT_EQ(script.Popups()[0].text,
              QStringLiteral("ERROR OPENING \"other.ico\"\n") + QString(46, QLatin1Char('-')) + QStringLiteral("\n") + path
                  + QStringLiteral("\nIcon file has wrong size.\nExpected Size = %1\nActual Size = %2\n"
                                   "It is likely that the file is %3\n\nThis program can only edit %4×%4, %5 Color Icons")
                        .arg(L::IconFileSize)
                        .arg(size)
                        .arg(likely)
                        .arg(L::IconSize)
                        .arg(L::IconColors));
    EXPECT_EQ(Icon(), FreshIcon());
    EXPECT_EQ(Panel(7), QString());
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(EditorWindowTest, AFileThatCannotBeReadIsReportedAndTheBlankIconShown)
{
    MakeAChange();
    const QString folder = dir.file(QStringLiteral("folder.ico"));
    ASSERT_TRUE(QDir().mkdir(folder));
    DialogScript script;
    QString report;
    script.Then(SaveQuestion(QMessageBox::No));
    script.Then(ChooseFile(OpenTitle, folder));
    script.Then([&report](QDialog& dialog) { // the top-level error report
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            report = box->text();
        return static_cast<int>(QMessageBox::Ok);
    });
    Action("Open1")->trigger();
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(report.contains(folder)) << report.toStdString();
    Icon_Record<L> blank;
    NewIcon(blank);
    EXPECT_EQ(Icon(), blank);
    QImage shown;
    DrawEnlargedImage(shown, blank, window->CellSize(), true);
    EXPECT_EQ(ShownGrid(), shown);
}

// ---- files dropped on the window ----------------------------------------------------------

// An icon with a picture of its own, to tell it from a fresh one: pixel (1, 2) in Ink().
Icon_Record<L> DrawnIcon()
{
    Icon_Record<L> icon = FreshIcon();
    SetPixelIndex(icon, 1, 2, Ink());
    return icon;
}

// What a file manager's drag carries: the URLs, their names percent-encoded byte for byte.
std::unique_ptr<QMimeData> DraggedFiles(const QList<QByteArray>& paths, const QByteArray& scheme = "file://")
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QByteArray& path : paths)
        urls << QUrl::fromEncoded(scheme + path.toPercentEncoding("/"));
    data->setUrls(urls);
    return data;
}

// Drags the data onto the window and drops it where the window takes it; returns whether the
// window took the drag. The open runs from the event loop, once the drop is over.
bool DragAndDrop(QWidget& window, const QMimeData& data)
{
    const QPoint at(window.width() / 2, window.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QCoreApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QCoreApplication::sendEvent(&window, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

TEST_F(EditorWindowTest, ADroppedIconOpensAsOpenWouldOpenIt)
{
    // A name that is not UTF-8, written by the system's calls (Qt's cannot name it).
    const QByteArray name = NativePath(dir.path()) + "/dropped \xe9.ICO";
    const Icon_Record<L> drawn = DrawnIcon();
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, drawn.Bytes.data(), drawn.Bytes.size()), ssize_t(drawn.Bytes.size()));
    ::close(fd);
    const DialogScript script; // nothing to ask without unsaved changes
    ASSERT_TRUE(DragAndDrop(*window, *DraggedFiles({name})));
    EXPECT_EQ(Icon(), drawn);
    EXPECT_EQ(Panel(7), PathFromNative(name));
    EXPECT_EQ(Panel(1), QString());
    QImage shown;
    DrawEnlargedImage(shown, drawn, window->CellSize(), true);
    EXPECT_EQ(ShownGrid(), shown);
}

// The question "Open..." asks about unsaved changes, answered each way.
TEST_F(EditorWindowTest, ADropWithUnsavedChangesAsksFirst)
{
    const QString dropped = dir.file(QStringLiteral("dropped.ico"));
    ASSERT_EQ(WriteIconFile(dropped, DrawnIcon()), QString());
    const QString saved = dir.file(QStringLiteral("saved.ico"));
    const struct
    {
        const char* name;
        QMessageBox::StandardButton answer;
        bool opens;
    } answers[] = {{"Cancel", QMessageBox::Cancel, false}, {"No", QMessageBox::No, true}, {"Yes", QMessageBox::Yes, true}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        MakeAChange();
        const Icon_Record<L> edited = Icon();
        DialogScript script;
        script.Then(SaveQuestion(a.answer));
        if (a.answer == QMessageBox::Yes)
            script.Then(ChooseFile(SaveTitle, saved));
        ASSERT_TRUE(DragAndDrop(*window, *DraggedFiles({NativePath(dropped)})));
        EXPECT_TRUE(script.Finished());
        if (!a.opens) {
            EXPECT_EQ(Icon(), edited);
            EXPECT_EQ(Panel(1), QStringLiteral("MODIFIED"));
            EXPECT_EQ(Panel(7), QString());
            continue;
        }
        EXPECT_EQ(Icon(), DrawnIcon());
        EXPECT_EQ(Panel(7), dropped);
        EXPECT_EQ(Panel(1), QString());
        if (a.answer == QMessageBox::Yes) {
            EXPECT_EQ(testutil::ReadBytes(saved),
                      QByteArray(reinterpret_cast<const char*>(edited.Bytes.data()), L::IconFileSize));
        }
        // Back to a fresh icon for the next answer.
        Action("New1")->trigger();
    }
}

// A refused file dropped is reported as "Open..." reports it; a drag of anything but one
// .ico file on this machine is not taken.
TEST_F(EditorWindowTest, OnlyOneIcoFileIsTakenFromADrag)
{
    const QString wrongSize = dir.file(QStringLiteral("small.ico"));
    testutil::WriteBytes(wrongSize, QByteArray(7, 'x'));
    {
        DialogScript script;
        ASSERT_TRUE(DragAndDrop(*window, *DraggedFiles({NativePath(wrongSize)})));
        ASSERT_EQ(script.Popups().size(), 1u);
        EXPECT_EQ(script.Popups()[0].title, QStringLiteral("File-Open"));
        EXPECT_TRUE(script.Popups()[0].text.startsWith(QStringLiteral("ERROR OPENING \"small.ico\"")));
        EXPECT_EQ(Icon(), FreshIcon());
    }
    const QString picture = dir.file(QStringLiteral("picture.png"));
    testutil::WriteBytes(picture, QByteArray(7, 'x'));
    const DialogScript script; // no question, no message
    EXPECT_FALSE(DragAndDrop(*window, *DraggedFiles({NativePath(picture)})));
    EXPECT_FALSE(DragAndDrop(*window, *DraggedFiles({NativePath(wrongSize), NativePath(wrongSize)})));
    EXPECT_FALSE(DragAndDrop(*window, *DraggedFiles({"/icons/remote.ico"}, "https://example.org")));
    auto text = std::make_unique<QMimeData>();
    text->setText(wrongSize);
    EXPECT_FALSE(DragAndDrop(*window, *text));
    EXPECT_EQ(Panel(7), QString());
}

// ---- the folder the file dialogs start in ----------------------------------------------

// The folder of the last file opened or chosen is kept in the user's settings (here the
// test's own): the dialogs of a window made afterwards, as in the next run, start there.
TEST_F(EditorWindowTest, FileDialogsStartInTheFolderLastUsed)
{
    const QString opened = dir.file(QStringLiteral("opened"));
    const QString saved = dir.file(QStringLiteral("saved"));
    ASSERT_TRUE(QDir().mkdir(opened));
    ASSERT_TRUE(QDir().mkdir(saved));
    ASSERT_EQ(WriteIconFile(opened + QStringLiteral("/a.ico"), DrawnIcon()), QString());
    window->OpenFile(opened + QStringLiteral("/a.ico"));
    ASSERT_EQ(Panel(7), opened + QStringLiteral("/a.ico"));
    EXPECT_EQ(LastFolder(), opened);
    {
        TForm_Main_Monoglyph next;
        EXPECT_EQ(next.Commands().Dialogs().OpenDialog1().directory().absolutePath(), opened);
        EXPECT_EQ(next.Commands().Dialogs().SaveDialog_BMP_GIF().directory().absolutePath(), opened);
    }
    {
        DialogScript script;
        script.Then(ChooseFile(SaveTitle, saved + QStringLiteral("/b.ico")));
        Action("SaveAsIcon1")->trigger();
    }
    EXPECT_EQ(LastFolder(), saved);
    {
        TForm_Main_Monoglyph next;
        EXPECT_EQ(next.Commands().Dialogs().OpenDialog1().directory().absolutePath(), saved);
    }
    // A folder that is gone is forgotten: the dialogs start where Qt starts them.
    ASSERT_TRUE(QDir(saved).removeRecursively());
    EXPECT_EQ(LastFolder(), QString());
}

// A failed save names the file and the system's reason below its first line, and changes
// nothing: the mark, the history and the file panel stay.
TEST_F(EditorWindowTest, FailedSaveNamesTheFileAndTheReasonAndChangesNothing)
{
    MakeAChange();
    for (const testutil::RefusedWrite& how : testutil::RefusedWrites) {
        SCOPED_TRACE(how.name);
        testutil::ExpectRefusedWriteKeepsTheEarlierFile(how, [&](const QString& target) {
            DialogScript script;
            script.Then(ChooseFile(SaveTitle, target));
            Action("SaveAsIcon1")->trigger();
            ASSERT_EQ(script.Popups().size(), 1u);
            EXPECT_EQ(script.Popups()[0].title, QStringLiteral("Save-As-Icon Error"));
            // The dialog adds the default suffix to a name without one.
            EXPECT_EQ(script.Popups()[0].text, QStringLiteral("Error Writing File\n%1.ico\n%2")
                                                   .arg(target, QString::fromUtf8(how.reason)));
        });
        EXPECT_EQ(Panel(1), QStringLiteral("MODIFIED"));
        EXPECT_EQ(Panel(5), QStringLiteral("Undo: 1"));
        EXPECT_EQ(Panel(7), QString());
    }
}

// Save and export refuse a FIFO at the target, and leave it as it was.
TEST_F(EditorWindowTest, SaveAndExportReplaceOnlyRegularFiles)
{
    const QString fifo = dir.file(QStringLiteral("pipe.bmp"));
    ASSERT_EQ(::mkfifo(fifo.toUtf8().constData(), 0644), 0);
    {
        DialogScript script;
        script.Then(ChooseFile(SaveTitle, fifo));
        Action("SaveAsIcon1")->trigger();
        ASSERT_EQ(script.Popups().size(), 1u);
        EXPECT_EQ(script.Popups()[0].text,
                  QStringLiteral("Error Writing File\n%1\nNot a regular file (a pipe, socket or device)").arg(fifo));
    }
    {
        DialogScript script;
        QString report;
        script.Then(ChooseFile(ExportTitle, fifo));
        script.Then([&report](QDialog& dialog) { // the top-level error report
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                report = box->text();
            return static_cast<int>(QMessageBox::Ok);
        });
        Action("SaveExpandedGriddedImageasBMPGIF1")->trigger();
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(report, QStringLiteral("Cannot replace \"%1\": Not a regular file (a pipe, socket or device)").arg(fifo));
    }
    struct stat status{};
    ASSERT_EQ(::lstat(fifo.toUtf8().constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(dir.entries(), QStringList{QStringLiteral("pipe.bmp")});
}

TEST_F(EditorWindowTest, ExportChoosesTheWriterByExtensionInAnyCase)
{
    {
        DialogScript script;
        script.Then(ChooseFile(ExportTitle, dir.file(QStringLiteral("grid.Gif"))));
        Action("SaveExpandedGriddedImageasBMPGIF1")->trigger();
        EXPECT_TRUE(script.Popups().empty());
    }
    EXPECT_TRUE(testutil::ReadBytes(dir.file(QStringLiteral("grid.Gif"))).startsWith("GIF8"));
    {
        DialogScript script;
        script.Then(ChooseFile(ExportTitle, dir.file(QStringLiteral("actual.BMP"))));
        Action("SaveActualSizeImageasBMPGIF1")->trigger();
    }
    const QByteArray bmp = testutil::ReadBytes(dir.file(QStringLiteral("actual.BMP")));
    EXPECT_TRUE(bmp.startsWith("BM"));
    {
        DialogScript script;
        script.Then(ChooseFile(ExportTitle, dir.file(QStringLiteral("picture.png"))));
        Action("SaveActualSizeImageasBMPGIF1")->trigger();
        ASSERT_EQ(script.Popups().size(), 1u);
        EXPECT_EQ(script.Popups()[0].title, QStringLiteral("ERROR WRITING GRAPHICS FILE"));
        EXPECT_EQ(script.Popups()[0].text, QStringLiteral("ERROR WRITING GRAPHICS FILE\nILLEGAL EXTENSION: .PNG\n"
                                                          "Graphics output files can be only\n.BMP or .GIF type files."));
    }
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("picture.png"))));
}

TEST_F(EditorWindowTest, CopiesPutTheBitmapsOnTheClipboard)
{
    Action("CopyExpandedGriddedImage1")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_BGR888), ShownGrid());
    Action("CopyActualSizeImage1")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_BGR888), window->ActualSizeBitmap());
}

TEST_F(EditorWindowTest, AboutShowsTheAboutBoxModally)
{
    DialogScript script;
    QString shown;
    script.Then([&shown](QDialog& dialog) {
        shown = dialog.windowTitle();
        return static_cast<int>(QDialog::Accepted);
    });
    Action("About1")->trigger();
    EXPECT_EQ(shown, QStringLiteral("About Orvel's Monoglyph Editor"));
}

TEST_F(EditorWindowTest, ClosingAsksOnlyWithUnsavedChanges)
{
    {
        DialogScript script; // nothing unsaved: no question
        EXPECT_TRUE(window->close());
    }
    window->show();
    MakeAChange();
    {
        DialogScript script;
        script.Then(SaveQuestion(QMessageBox::Cancel));
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Panel(1), QStringLiteral("MODIFIED"));
    }
    {
        DialogScript script;
        script.Then(SaveQuestion(QMessageBox::No));
        EXPECT_TRUE(window->close());
    }
}

// ---- captions, dialogs, status panels and strokes as a user meets them ---------------------

// Opens one of the program's windows as a user does; every dialog it opens is answered by
// the test that runs it.
class EditorWindowsTest : public EditorWindowTest
{
public:
    void Trigger(const char* action) { Action(action)->trigger(); }
    void MakeUnsavedChange() { MakeAChange(); }
};

using Opener = void (*)(EditorWindowsTest&);

const Opener OpenNothing = [](EditorWindowsTest&) {};
const Opener OpenWithUnsavedChange = [](EditorWindowsTest& t) {
    t.MakeUnsavedChange();
    t.Trigger("Open1");
};
const Opener Open = [](EditorWindowsTest& t) { t.Trigger("Open1"); };
const Opener SaveAs = [](EditorWindowsTest& t) { t.Trigger("SaveAsIcon1"); };
const Opener Export = [](EditorWindowsTest& t) { t.Trigger("SaveActualSizeImageasBMPGIF1"); };
const Opener IconStatus = [](EditorWindowsTest& t) { t.Trigger("ShowStatusofCurrentIcon1"); };
const Opener About = [](EditorWindowsTest& t) { t.Trigger("About1"); };
// The data-entry dialog, as the print dialog runs it.
const Opener EnterData = [](EditorWindowsTest&) { TMoxEnterDataDialog().Execute(); };
// The print dialog of the gridded image, on a printer that is there.
const Opener PrintGrid = [](EditorWindowsTest& t) {
    testutil::FakePrinter printer({QStringLiteral("GlyphwrightPDF")});
    const ScopedApplicationPrinter substitute(printer);
    t.Trigger("PrintExpandedGriddedImage1");
};

// Answers whatever opens: a question with No, a message box with OK, a file dialog with the
// chosen file or Cancel, any other dialog by closing it. Records each dialog as it was shown.
class AnswerEverything
{
public:
    explicit AnswerEverything(QString chosen = QString())
        : handler_([this, chosen](QDialog& dialog) {
            captions.push_back(editortest::ShownCaption::Of(dialog));
            flags.push_back(dialog.windowFlags());
            fixedSize.push_back(dialog.minimumSize() == dialog.maximumSize());
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                return static_cast<int>(box->standardButtons() & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok);
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                if (chosen.isEmpty())
                    return static_cast<int>(QDialog::Rejected);
                files->selectFile(chosen);
                return static_cast<int>(QDialog::Accepted);
            }
            return static_cast<int>(QDialog::Rejected);
        })
    {
    }

    std::vector<QString> captions;
    std::vector<Qt::WindowFlags> flags;
    std::vector<bool> fixedSize;

private:
    ScopedModalHandler handler_;
};

struct CaptionCase
{
    const char* name;
    Opener open;
    // A folder of this name is made and chosen in the file dialog; none cancels it.
    const char* chosenFolder;
    // Every caption shown, main window first; "%1" stands for the program's layout.
    std::vector<const char*> captions;

    friend void PrintTo(const CaptionCase& row, std::ostream* out) { *out << row.name; }
};

const CaptionCase CaptionCases[] = {
    {"MainWindow", OpenNothing, nullptr, {}},
    {"SaveQuestionThenOpenDialog", OpenWithUnsavedChange, nullptr, {"Confirm", "Load in an Icon"}},
    {"SaveDialog", SaveAs, nullptr, {"Save to Icon File"}},
    {"ExportDialog", Export, nullptr, {"Save Image as .BMP / .GIF"}},
    {"MessagePopup", IconStatus, nullptr, {"Show Message"}},
    {"AboutBox", About, nullptr, {"About Orvel's Monoglyph Editor"}},
    {"ErrorReport", Open, "folder.ico", {"Load in an Icon", "Orvel's Monoglyph Editor"}},
    {"DataEntryDialog", EnterData, nullptr, {"Enter Data"}},
    {"PrintDialog", PrintGrid, nullptr, {"Embedded Print"}},
};

class WindowCaptions : public EditorWindowsTest, public ::testing::WithParamInterface<CaptionCase>
{
};

TEST_P(WindowCaptions, AreExactlyTheirOwnTexts)
{
    QString chosen;
    if (GetParam().chosenFolder) {
        chosen = dir.file(QString::fromLatin1(GetParam().chosenFolder));
        ASSERT_TRUE(QDir().mkdir(chosen));
    }
    std::vector<QString> shown{editortest::ShownCaption::Of(*window)};
    {
        AnswerEverything answers(chosen);
        GetParam().open(*this);
        shown.insert(shown.end(), answers.captions.begin(), answers.captions.end());
    }
    std::vector<QString> expected{QStringLiteral("Orvel's Program to Edit ") + ProgramLayoutText()};
    for (const char* caption : GetParam().captions)
        expected.push_back(QString::fromUtf8(caption));
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(EditorWindow, WindowCaptions, ::testing::ValuesIn(CaptionCases),
                         [](const ::testing::TestParamInfo<CaptionCase>& info) { return info.param.name; });

// The border each dialog has: which icons, and whether it can be resized.
struct BorderCase
{
    const char* name;
    Opener open;
    BorderIcons icons;
    bool fixedSize;

    friend void PrintTo(const BorderCase& row, std::ostream* out) { *out << row.name; }
};

const BorderCase BorderCases[] = {
    {"AboutBoxHasNone", About, {}, true},
    {"MessagePopupHasSystemMenuAndMaximise", IconStatus, BorderIcon::SystemMenu | BorderIcon::Maximize, false},
    {"DataEntryDialogHasOnlySystemMenu", EnterData, BorderIcon::SystemMenu, true},
    {"PrintDialogHasNone", PrintGrid, {}, true},
};

class DialogBorders : public EditorWindowsTest, public ::testing::WithParamInterface<BorderCase>
{
};

TEST_P(DialogBorders, OfferOnlyTheirIcons)
{
    AnswerEverything answers;
    GetParam().open(*this);
    ASSERT_EQ(answers.flags.size(), 1u);
    EXPECT_EQ(answers.flags[0], DialogBorderFlags(GetParam().icons));
    EXPECT_EQ(answers.fixedSize[0], GetParam().fixedSize);
}

INSTANTIATE_TEST_SUITE_P(EditorWindow, DialogBorders, ::testing::ValuesIn(BorderCases),
                         [](const ::testing::TestParamInfo<BorderCase>& info) { return info.param.name; });

// Each type of the file dialogs shows its description once, as written, and lists the files
// of its pattern.
struct FilterCase
{
    const char* name;
    Opener open;
    std::vector<const char*> types;
    std::vector<const char*> patterns;

    friend void PrintTo(const FilterCase& row, std::ostream* out) { *out << row.name; }
};

const FilterCase FilterCases[] = {
    {"OpenDialog", Open, {"Icon (*.ico)"}, {"*.ico"}},
    {"SaveDialog", SaveAs, {"Icon (*.ico)"}, {"*.ico"}},
    {"ExportDialog", Export, {"BItmaps (*.bmp)", "CompuServe GIF (.gif)"}, {"*.bmp", "*.gif"}},
};

class FileTypes : public EditorWindowsTest, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(FileTypes, ShowEachDescriptionOnce)
{
    QStringList shown, listed;
    const ScopedModalHandler handler([&](QDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* files = dialog.findChild<QFileSystemModel*>();
        EXPECT_NE(types, nullptr);
        EXPECT_NE(files, nullptr);
        for (int i = 0; types && files && i < types->count(); ++i) {
            shown << types->itemText(i);
            types->setCurrentIndex(i); // as the user picks the type
            emit types->activated(i);
            listed << files->nameFilters();
        }
        return static_cast<int>(QDialog::Rejected);
    });
    GetParam().open(*this);
    QStringList types, patterns;
    for (const char* type : GetParam().types)
        types << QString::fromUtf8(type);
    for (const char* pattern : GetParam().patterns)
        patterns << QString::fromUtf8(pattern);
    EXPECT_EQ(shown, types);
    EXPECT_EQ(listed, patterns);
}

INSTANTIATE_TEST_SUITE_P(EditorWindow, FileTypes, ::testing::ValuesIn(FilterCases),
                         [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

TEST_F(EditorWindowsTest, AtTheMinimumSizeTheStatusPanelsStandApart)
{
    window->resize(1, 1); // held at the minimum size
    QCoreApplication::processEvents();
    ASSERT_EQ(window->size(), window->minimumSize());
    EXPECT_GE(window->minimumWidth(), 320);
    EXPECT_EQ(window->minimumHeight(), 128);
    const QList<TStatusPanel*> panels = window->statusBar()->findChildren<TStatusPanel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 8);
    const int widths[] = {120, 100, 65, 65, 175, 100, 100};
    QList<TStatusPanel*> byPosition = panels;
    std::sort(byPosition.begin(), byPosition.end(), [](TStatusPanel* a, TStatusPanel* b) { return a->x() < b->x(); });
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const QRect panel = byPosition[i]->geometry();
        if (i < 7) {
            EXPECT_EQ(panel.width(), widths[i]);
        } else {
            EXPECT_GE(panel.width(), 50);
        }
        if (i > 0) {
            EXPECT_GT(panel.left(), byPosition[i - 1]->geometry().right()) << "no panel is drawn over the one before";
        }
        EXPECT_LE(panel.right(), window->statusBar()->width() - 1);
    }
    EXPECT_EQ(byPosition[0]->text(), Panel(0));
}

// A stroke of the pen as the pointer reports it: the press, then moves of any length, then
// the release, in cells of the enlarged image. The cells the stroke writes are those of a
// stroke drawn cell by cell along the same path: lines from one reported cell to the next.
struct StrokeCase
{
    const char* name;
    // Cells (row, column) in units of the icon's last row and column, IconSize - 1, so that
    // each case spans every layout's picture; -1 and 2 lie outside it.
    std::vector<std::pair<double, double>> path;

    friend void PrintTo(const StrokeCase& row, std::ostream* out) { *out << row.name; }
};

const StrokeCase StrokeCases[] = {
    {"AcrossARow", {{0.5, 0}, {0.5, 1}}},
    {"BackAlongARow", {{0.25, 1}, {0.25, 0.1}}},
    {"DownAColumn", {{0, 0.5}, {1, 0.5}}},
    {"TheDiagonal", {{0, 0}, {1, 1}}},
    {"TheOtherDiagonalUpwards", {{1, 0}, {0, 1}}},
    {"AShallowSlope", {{0.1, 0}, {0.4, 1}}},
    {"ASteepZigZag", {{0, 0.2}, {1, 0.4}, {0, 0.6}, {1, 0.8}}},
    {"OutAndBackIn", {{0.2, 0.5}, {0.2, 2}, {0.8, 2}, {0.8, 0.5}}},
    {"FromOutsideAcrossThePictureToOutside", {{-0.25, 0.75}, {0.75, -0.25}}},
};

class PenStrokes : public EditorWindowsTest, public ::testing::WithParamInterface<StrokeCase>
{
};

TEST_P(PenStrokes, JoinThePositionsWithLinesOfCells)
{
    const int last = L::IconSize - 1;
    std::vector<std::pair<int, int>> cells;
    for (auto [row, column] : GetParam().path)
        cells.emplace_back(static_cast<int>(row * last), static_cast<int>(column * last));

    // The stroke drawn cell by cell: every cell of each line, found by stepping along it.
    Icon_Record<L> expected = FreshIcon();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto [r0, c0] = cells[i == 0 ? 0 : i - 1];
        const auto [r1, c1] = cells[i];
        const int steps = std::max(std::abs(r1 - r0), std::abs(c1 - c0));
        for (int t = 0; t <= steps; ++t) {
            // Nearest cell to the exact line, halves away from the start.
            const auto along = [&](int from, int to) {
                if (steps == 0)
                    return from;
                const int magnitude = (2 * t * std::abs(to - from) + steps) / (2 * steps);
                return from + (to < from ? -magnitude : magnitude);
            };
            DrawPixel(expected, along(r0, r1), along(c0, c1), Ink(), false);
        }
    }

    Picker()->SetSelectedLeftIndex(Ink());
    auto* image = Part<TImageControl>("Image_Main");
    // The middle of a cell; left of and above the image the division truncates towards zero,
    // so there the cell k holds the pixels from k - 1 cells (exclusive) to k cells.
    const auto at = [this](std::pair<int, int> cell) {
        const int size = window->CellSize();
        const auto middle = [size](int k) { return k >= 0 ? k * size + size / 2 : k * size - size / 2; };
        return QPoint(middle(cell.second), middle(cell.first));
    };
    Press(at(cells.front()));
    for (std::size_t i = 1; i < cells.size(); ++i)
        QTest::mouseMove(image, at(cells[i]));
    EXPECT_EQ(Panel(1), QStringLiteral("MODIFIED"));
    Release(at(cells.back()));

    EXPECT_EQ(Icon(), expected);
    QImage repainted;
    DrawEnlargedImage(repainted, Icon(), window->CellSize(), true);
    EXPECT_EQ(ShownGrid(), repainted) << "every written cell is repainted";
    EXPECT_EQ(Panel(5), QStringLiteral("Undo: 1")) << "one snapshot for the stroke";
    Action("Undo1")->trigger();
    EXPECT_EQ(Icon(), FreshIcon());
}

INSTANTIATE_TEST_SUITE_P(EditorWindow, PenStrokes, ::testing::ValuesIn(StrokeCases),
                         [](const ::testing::TestParamInfo<StrokeCase>& info) { return info.param.name; });

// Without the grid a cell shares its edge lines with the next cells, which paint them: a pen
// write, transparent or not, leaves the picture the whole drawing gives.
TEST_F(EditorWindowsTest, PenWithoutTheGridLeavesTheNeighboursAsTheyAre)
{
    Action("ShowGrid1")->trigger();
    for (const bool transparent : {false, true}) {
        Part<QCheckBox>("CheckBox_Transparent")->setChecked(transparent);
        Picker()->SetSelectedLeftIndex(Ink());
        Press(CellCentre(3, 3));
        QTest::mouseMove(Part<TImageControl>("Image_Main"), CellCentre(3, 4));
        Release(CellCentre(3, 4));
        QImage whole;
        DrawEnlargedImage(whole, Icon(), window->CellSize(), false);
        EXPECT_EQ(ShownGrid(), whole) << (transparent ? "transparent" : "opaque");
        Action("Undo1")->trigger();
        QImage fresh;
        DrawEnlargedImage(fresh, FreshIcon(), window->CellSize(), false);
        EXPECT_EQ(ShownGrid(), fresh) << "undone";
    }
}

TEST_F(EditorWindowsTest, AStrokeThatWritesNothingChangesNothing)
{
    // The brush is the background: a long fast stroke across the fresh picture writes no cell.
    Picker()->SetSelectedLeftIndex(NearestPaletteIndex(Icon(), NewDocumentBackground<L>()));
    Press(CellCentre(0, 0));
    QTest::mouseMove(Part<TImageControl>("Image_Main"), CellCentre(L::IconSize - 1, L::IconSize - 1));
    QTest::mouseMove(Part<TImageControl>("Image_Main"), CellCentre(0, L::IconSize - 1));
    EXPECT_EQ(Panel(1), QString());
    Release(CellCentre(0, L::IconSize - 1));
    EXPECT_EQ(Icon(), FreshIcon());
    EXPECT_EQ(Panel(5), QStringLiteral("Undo: 1")) << "the press took its snapshot all the same";
}

} // namespace
