/*
 * Tests program start-up in two ways: startup registration must give eleven allocation kinds the
 * ids 1 to 11 in a fixed order, and a file named on the command line must open in the main window
 * as the open command opens it. StartIn follows the real start path: it initialises the
 * application, builds argv, parses the command line and makes the window inside the given folder.
 * A DialogScript is created before each start so that popups shown during start-up can be checked
 * or answered. The tests compare the window's enlarged image with one drawn directly from the
 * expected icon.
 */
#include "EditorTestSupport.h"
#include "TestUtilities.h"

#include "editing/GridRenderer.h"
#include "editing/NewDocument.h"
#include "editor/MainWindow.h"
#include "editor/ProgramStart.h"
#include "history/HistoryAllocations.h"
#include "icon/IconFile.h"
#include "platform/Application.h"
#include "registry/Allocations.h"
#include "widgets/MoxZoomColorPicker.h"
#include "widgets/WidgetAllocations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <utility>

namespace {

TEST(ProgramStart, RegistersTheElevenCountedKindsInOrder)
{
    // Ids are read only after registration. The literals 3, 4 and 5 fill the gaps between the
    // history and widget ids, and the loop requires each entry's id to equal its position plus
    // one; for example, widgets.TMoxZoomScrollBase must be 6.
    RegisterStartupAllocations();
    const HistoryAllocationIds& history = HistoryAllocations();
    const WidgetAllocationIds& widgets = WidgetAllocations();
    const std::pair<std::uint16_t, const char*> expected[] = {
        {history.Stacks, "Stacks"},
        {history.IconSingleStack, "Icon-Single Stack"},
        {3, "Complex Strings"},
        {4, "TIconList"},
        {5, "TIconData"},
        {widgets.TMoxZoomScrollBase, "TMoxZoomScrollBase"},
        {widgets.TMoxZoomScrollBarBase, "TMoxZoomScrollBarBase"},
        {widgets.TMoxZoomScrollBarV, "TMoxZoomScrollBarV"},
        {widgets.TMoxZoomScrollBarH, "TMoxZoomScrollBarH"},
        {widgets.TMoxZoomScrollBox, "TMoxZoomScrollBox"},
        {widgets.TMoxZoomColorPicker, "TMoxZoomColorPicker"},
    };
    // ASSERT ends the test here, so the loop never asks AllocationAt for positions past the count.
    ASSERT_EQ(AllocationCount(), 11);
    for (int i = 0; i < 11; ++i) {
        // The streamed name shows which entry failed.
        EXPECT_EQ(expected[i].first, i + 1) << expected[i].second;
        EXPECT_EQ(AllocationAt(i + 1).Name, QString::fromLatin1(expected[i].second));
    }
}

// ---- a program started with a file --------------------------------------------------------

using L = ProgramLayout;

// The program started with the arguments, in `folder` as its current folder, up to its event
// loop: the command line read, the window made, shown and given the file.
std::unique_ptr<TForm_Main_Monoglyph> StartIn(const QString& folder, std::vector<std::string> arguments)
{
    InitialiseApplication(*static_cast<TApplication*>(QCoreApplication::instance()));
    std::vector<char*> argv;
    std::string name = EditorProgramName().toStdString();
    // The program name goes in argv[0], so the arguments start at index 1. The pointers stay valid
    // through the parse because name and the by-value arguments outlive it.
    argv.push_back(name.data());
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    const CommandLine line = ParseCommandLine(int(argv.size()), argv.data());
    EXPECT_EQ(line.Error, QString());
    // getcwd with a null buffer allocates the path, and std::free releases it. A relative name
    // resolves against folder only while the window is made; changing back afterwards leaves later
    // tests in the old working folder.
    const std::unique_ptr<char, decltype(&std::free)> here(::getcwd(nullptr, 0), &std::free);
    EXPECT_EQ(::chdir(folder.toUtf8().constData()), 0);
    auto window = StartEditorWindow(line);
    EXPECT_EQ(::chdir(here.get()), 0);
    return window;
}

// The enlarged image as the window shows it, and as it shows the icon.
QImage ShownGrid(const TForm_Main_Monoglyph& window)
{
    return window.EnlargedBitmap().convertToFormat(QImage::Format_BGR888);
}
QImage GridOf(const TForm_Main_Monoglyph& window, const Icon_Record<L>& icon)
{
    QImage grid;
    // The cell size comes from the window, so the expected grid uses the same scale as the shown
    // one.
    DrawEnlargedImage(grid, icon, window.CellSize(), true);
    return grid;
}

// The file named relative to the current folder opens as "Open..." opens it: its picture
// and palette shown, its full path in the file panel, nothing modified.
TEST(ProgramStart, AFileOnTheCommandLineIsShown)
{
    const testutil::TempDir dir;
    Icon_Record<L> icon;
    MakeNewDocumentIcon(icon, DefaultPaletteForColors(L::IconColors));
    // The two pixels and palette entry 1 differ from a new icon, so a window showing a fresh icon
    // would fail the checks below.
    SetPixelIndex(icon, 0, 0, 1);
    SetPixelIndex(icon, L::IconSize - 1, 3, 1);
    SetPaletteColor(icon, 1, MakeColor(10, 20, 30));
    // An empty string means the write succeeded.
    ASSERT_EQ(WriteIconFile(dir.file(QStringLiteral("-start.ico")), icon), QString());

    // The script has no steps, and the test ends by checking that nothing popped up.
    const editortest::DialogScript script; // nothing is asked
    // The name starts with a dash, so it comes after "--" to be read as a file and not an option.
    const auto window = StartIn(dir.path(), {"--", "-start.ico"});
    EXPECT_TRUE(window->isVisible());
    // Panel 7 holds the full path even though only the relative name was given.
    EXPECT_EQ(window->StatusText(7), dir.file(QStringLiteral("-start.ico")));
    EXPECT_EQ(window->StatusText(1), QString());
    EXPECT_EQ(window->Document().Icon, icon);
    EXPECT_EQ(ShownGrid(*window), GridOf(*window, icon));
    EXPECT_EQ(window->findChild<TMoxZoomColorPicker*>(QStringLiteral("ColorPicker"))->GetPalette()[1],
              MakeColor(10, 20, 30));
    EXPECT_TRUE(script.Popups().empty());
}

// A file of another size gives the wrong-size report of "Open..." and the fresh icon; a file
// that cannot be read the top-level report and the reader's blank icon.
TEST(ProgramStart, ARefusedFileOnTheCommandLineIsReportedOverTheBlankIcon)
{
    const testutil::TempDir dir;
    // The file needs any size other than the layout's: 766 when the layout is 318 bytes, otherwise
    // 318.
    const qint64 otherSize = L::IconFileSize == 318 ? 766 : 318;
    testutil::WriteBytes(dir.file(QStringLiteral("other.ico")), QByteArray(otherSize, '\0'));
    {
        editortest::DialogScript script;
        const auto window = StartIn(dir.path(), {"other.ico"});
        ASSERT_EQ(script.Popups().size(), 1u);
        EXPECT_EQ(script.Popups()[0].title, QStringLiteral("File-Open"));
        const QStringList lines = script.Popups()[0].text.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.first(), QStringLiteral("ERROR OPENING \"other.ico\""));
        // The report's third and sixth lines give the resolved path and the size actually found.
        EXPECT_EQ(lines.value(2), dir.file(QStringLiteral("other.ico")));
        EXPECT_EQ(lines.value(5), QStringLiteral("Actual Size = %1").arg(otherSize));
        EXPECT_EQ(lines.last(), QStringLiteral("This program can only edit ") + ProgramLayoutText());
        Icon_Record<L> fresh;
        MakeNewDocumentIcon(fresh, DefaultPaletteForColors(L::IconColors));
        EXPECT_EQ(window->Document().Icon, fresh);
        EXPECT_EQ(ShownGrid(*window), GridOf(*window, fresh));
        EXPECT_EQ(window->StatusText(7), QString());
    }
    {
        editortest::DialogScript script;
        QString report;
        // The step records the message box text and answers Ok. Finished confirms that the step
        // was used.
        script.Then([&report](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                report = box->text();
            return static_cast<int>(QMessageBox::Ok);
        });
        const auto window = StartIn(dir.path(), {"missing.ico"});
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(report, QStringLiteral("Cannot open \"%1\": No such file or directory").arg(dir.file(QStringLiteral("missing.ico"))));
        Icon_Record<L> blank;
        // A missing file leaves NewIcon's blank icon, not the default-palette new-document icon
        // expected in the first case.
        NewIcon(blank);
        EXPECT_EQ(window->Document().Icon, blank);
        EXPECT_EQ(ShownGrid(*window), GridOf(*window, blank));
    }
}

} // namespace
