// The editor window of one program, driven through its pointer events, menu actions and
// dialogs. Built once per tested layout (see CMakeLists.txt).

#include "EditorTestSupport.h"
#include "TestUtilities.h"

#include "common/Colors.h"
#include "editing/GridRenderer.h"
#include "editing/NewDocument.h"
#include "editing/PixelOperations.h"
#include "editor/MainWindow.h"
#include "icon/IconBitmap.h"
#include "icon/IconFile.h"
#include "icon/IconStatus.h"
#include "widgets/ImageControl.h"
#include "widgets/MoxZoomColorPicker.h"
#include "widgets/Panel.h"
#include "widgets/SharedPopup.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <sys/stat.h>
#include <memory>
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
        if (!PopupAvailable())
            CreateSharedPopup(); // as at program start
        window = std::make_unique<TForm_Main_Monoglyph>();
        window->show();
        SetClientSize(630, 600);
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
    EXPECT_FALSE(Action("PrintExpandedGriddedImage1")->isEnabled());
    EXPECT_TRUE(Part<QToolButton>("SpeedButton_Draw")->isChecked());
    EXPECT_FALSE(Part<QCheckBox>("CheckBox_Transparent")->isChecked());
    EXPECT_EQ(Picker()->SelectedLeftIndex(), 0);
    EXPECT_EQ(Picker()->Colors(), L::IconColors);
    EXPECT_EQ(Part<TPanel>("Panel_Color")->Caption(), QStringLiteral("#000000"));
    EXPECT_EQ(Part<TImageControl>("Image_Icon")->Bitmap(), IconToBitmap(Icon(), SystemColor::ButtonFace));
}

TEST_F(EditorWindowTest, CellAndGridSizesFollowTheImagePanel)
{
    // The client is 630 x 600: the image panel takes 630 - 200 = 430 of it, 600 high.
    EXPECT_EQ(Part<TPanel>("Panel_Image")->size(), QSize(430, 600));
    const int cell = (430 - 5) / L::IconSize;
    EXPECT_EQ(window->CellSize(), cell);
    EXPECT_EQ(window->GridSize(), cell * L::IconSize + 1);
    EXPECT_EQ(Panel(0), QStringLiteral("Grid: %1×%1").arg(cell * L::IconSize + 1));
    EXPECT_EQ(Part<TImageControl>("Image_Main")->size(), QSize(window->GridSize(), window->GridSize()));

    Action("ShowGrid1")->trigger();
    EXPECT_EQ(window->GridSize(), cell * L::IconSize);
    EXPECT_EQ(window->EnlargedBitmap().size(), QSize(cell * L::IconSize, cell * L::IconSize));
    Action("ShowGrid1")->trigger();

    // A client narrower than it is high squeezes the panel to width - 200.
    SetClientSize(400, 600);
    EXPECT_EQ(Part<TPanel>("Panel_Image")->width(), 200);
    EXPECT_EQ(window->CellSize(), (200 - 5) / L::IconSize);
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
    EXPECT_EQ(window->EnlargedBitmap(), expected);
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
    EXPECT_EQ(window->EnlargedBitmap(), shown);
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
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_BGR888), window->EnlargedBitmap());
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

} // namespace
