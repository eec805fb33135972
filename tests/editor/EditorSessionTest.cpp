// A seeded random session of one editor window: presses, moves and releases on and off the
// grid, the tool buttons, palette clicks, "Transparent", Undo, Redo, the clears, the
// rotations and Replace, as a user makes them (mouse events, clicks, menu actions). After
// every event the window's icon, its undo and redo depths and its modified mark are compared
// with a model: the editing operations applied to a copy of the icon, with undo and redo
// lists of its own. A failure names the seed and the event; the session is replayed with
//   GLYPHWRIGHT_SESSION_SEED=<seed> [GLYPHWRIGHT_SESSION_EVENTS=<count>] editor_session_tests_<layout>
// (20000 events by default; the seed is new for every run unless given).

#include "TestUtilities.h"

#include "common/Palettes.h"
#include "editing/CellLine.h"
#include "editing/NewDocument.h"
#include "editing/PixelOperations.h"
#include "editor/MainWindow.h"
#include "platform/ModalSeam.h"
#include "widgets/ImageControl.h"
#include "widgets/MoxPopupDialog.h"
#include "widgets/MoxZoomColorPicker.h"
#include "widgets/SharedPopup.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QTest>
#include <QToolButton>

#include <deque>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

namespace {

using L = ProgramLayout;
using Icon = Icon_Record<L>;

// What the window should be after each event, from the editing operations alone.
struct Model
{
    Icon icon;
    std::vector<Icon> undo, redo;
    bool modified = false;
    bool drawing = false;
    DrawingTool tool = DrawingTool::Draw;
    int index = 0;
    bool transparent = false;
    // Undo and Redo are enabled by the history status, which the full refresh and the end
    // of a pen stroke show; a press alone leaves the menu as it was.
    bool undoEnabled = false, redoEnabled = false;
    TPaletteArray palette = DefaultPaletteForColors(L::IconColors);

    void ShowHistory()
    {
        undoEnabled = !undo.empty();
        redoEnabled = !redo.empty();
    }
    void Refresh() // the window's full refresh
    {
        ShowHistory();
        modified = !undo.empty();
    }
    void Snapshot()
    {
        undo.push_back(icon);
        redo.clear();
    }
    // A stroke writes the line of cells from its last position to this one.
    PixelAt strokeCell{0, 0};
    void Pen(int cellSize, int x, int y)
    {
        if (!drawing)
            return;
        const PixelAt here{y / cellSize, x / cellSize};
        ForEachCellOnLine(strokeCell, here, [&](int row, int column) {
            if (DrawPixel(icon, row, column, index, transparent))
                modified = true;
        });
        strokeCell = here;
    }
    void Press(int cellSize, int x, int y)
    {
        if (drawing || cellSize <= 0)
            return;
        Snapshot();
        const int row = y / cellSize, column = x / cellSize;
        switch (tool) {
        case DrawingTool::Draw:
            drawing = true;
            strokeCell = {row, column};
            Pen(cellSize, x, y);
            return;
        case DrawingTool::Flood:
            FloodFill(icon, row, column, index, transparent);
            break;
        case DrawingTool::HLine:
            DrawRow(icon, row, index, transparent);
            break;
        case DrawingTool::VLine:
            DrawColumn(icon, column, index, transparent);
            break;
        case DrawingTool::HFlood:
            FloodRow(icon, row, column, index, transparent);
            break;
        case DrawingTool::VFlood:
            FloodColumn(icon, row, column, index, transparent);
            break;
        }
        Refresh();
    }
    void Release()
    {
        if (!drawing)
            return;
        drawing = false;
        ShowHistory();
    }
    void Move(std::vector<Icon>& from, std::vector<Icon>& to, bool enabled)
    {
        if (!enabled)
            return;
        if (!from.empty()) {
            to.push_back(icon);
            icon = from.back();
            from.pop_back();
        }
        Refresh();
    }
    template <class Operation>
    void Action(Operation operation, bool marks)
    {
        Snapshot();
        operation(icon);
        if (marks)
            modified = true;
        Refresh();
    }
};

class EditorSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PopupAvailable())
            CreateSharedPopup();
        window = std::make_unique<TForm_Main_Monoglyph>();
        window->show();
        for (int attempt = 0; attempt < 3; ++attempt) {
            QWidget* client = window->centralWidget();
            window->resize(window->width() + 630 - client->width(), window->height() + 600 - client->height());
            QCoreApplication::processEvents();
        }
        model.icon = window->Document().Icon; // the fresh icon of "New"
    }

    void TearDown() override
    {
        window->Document().Modified = false;
        window.reset();
    }

    template <class T>
    T* Part(const char* name) const
    {
        T* part = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }

    std::unique_ptr<TForm_Main_Monoglyph> window;
    Model model;
};

std::uint32_t SessionSeed()
{
    if (const QByteArray given = qgetenv("GLYPHWRIGHT_SESSION_SEED"); !given.isEmpty())
        return given.toUInt();
    return std::random_device{}();
}

int SessionEvents()
{
    const QByteArray given = qgetenv("GLYPHWRIGHT_SESSION_EVENTS");
    return given.isEmpty() ? 20000 : given.toInt();
}

TEST_F(EditorSession, RandomEventsKeepTheWindowAsTheModelSays)
{
    const std::uint32_t seed = SessionSeed();
    const int events = SessionEvents();
    std::mt19937 random(seed);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };

    // Replace shows its count in the popup; any other dialog fails the test.
    int popups = 0;
    const ScopedModalHandler answers([&popups](QDialog& dialog) {
        auto* popup = qobject_cast<TForm_Popup*>(&dialog);
        if (!popup || popup->PrintTitle() != QStringLiteral("Color Replacements"))
            ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString();
        ++popups;
        return static_cast<int>(QDialog::Accepted);
    });

    auto* grid = Part<TImageControl>("Image_Main");
    auto* picker = Part<TMoxZoomColorPicker>("ColorPicker");
    auto* transparent = Part<QCheckBox>("CheckBox_Transparent");
    const std::pair<QToolButton*, DrawingTool> tools[] = {
        {Part<QToolButton>("SpeedButton_Draw"), DrawingTool::Draw},
        {Part<QToolButton>("SpeedButton_Flood"), DrawingTool::Flood},
        {Part<QToolButton>("SpeedButton_HLine"), DrawingTool::HLine},
        {Part<QToolButton>("SpeedButton_VLine"), DrawingTool::VLine},
        {Part<QToolButton>("SpeedButton_HFlood"), DrawingTool::HFlood},
        {Part<QToolButton>("SpeedButton_VFlood"), DrawingTool::VFlood},
    };
    QAction* undo = Part<QAction>("Undo1");
    QAction* redo = Part<QAction>("Redo1");
    QAction* clearToColor = Part<QAction>("CleartoCurrentColor1");
    QAction* clearToTransparent = Part<QAction>("CleartoTransparent1");
    QAction* replace = Part<QAction>("ReplaceIdenticalColorswithSelected1");
    const struct
    {
        QAction* action;
        void (*rotate)(Icon&);
    } rotations[] = {{Part<QAction>("RotateLeft1"), RotateLeft<L>},
                     {Part<QAction>("RotateRight1"), RotateRight<L>},
                     {Part<QAction>("RotateUp1"), RotateUp<L>},
                     {Part<QAction>("RotateDown1"), RotateDown<L>}};
    const int cell = window->CellSize();
    const int gridSize = window->GridSize();
    ASSERT_GT(cell, 0);

    std::deque<std::string> recent; // the last events, shown with a failure
    // Points on the grid most of the time, some on its edges and around it.
    const auto point = [&] { return QPoint(below(gridSize + 4 * cell) - 2 * cell, below(gridSize + 4 * cell) - 2 * cell); };
    const auto otherButton = [&] { return below(2) ? Qt::RightButton : Qt::MiddleButton; };
    const auto buttonName = [](Qt::MouseButton button) {
        return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
    };

    // A click on a control needs the mouse: buttons held on the grid are released there first,
    // as a hand would have to. (The menu commands stand for their short-cut keys, which work
    // in the middle of a pen stroke.)
    Qt::MouseButtons held;
    const auto releaseHeld = [&](std::ostringstream& what) {
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (!(held & button))
                continue;
            const QPoint at = point();
            what << "release " << buttonName(button) << " at " << at.x() << "," << at.y() << ", then ";
            QTest::mouseRelease(grid, button, Qt::NoModifier, at);
            held &= ~Qt::MouseButtons(button);
            model.Release();
        }
    };

    for (int event = 0; event < events; ++event) {
        std::ostringstream what;
        const int kind = below(100);
        if (kind < 15) {
            const QPoint at = point();
            const Qt::MouseButton button = kind < 13 ? Qt::LeftButton : otherButton();
            what << "press " << buttonName(button) << " at " << at.x() << "," << at.y();
            QTest::mousePress(grid, button, Qt::NoModifier, at);
            held |= button;
            if (button == Qt::LeftButton)
                model.Press(cell, at.x(), at.y());
        } else if (kind < 54) {
            const QPoint at = point();
            what << "move to " << at.x() << "," << at.y();
            QTest::mouseMove(grid, at);
            model.Pen(cell, at.x(), at.y());
        } else if (kind < 67) {
            const QPoint at = point();
            const Qt::MouseButton button = kind < 66 ? Qt::LeftButton : otherButton();
            what << "release " << buttonName(button) << " at " << at.x() << "," << at.y();
            QTest::mouseRelease(grid, button, Qt::NoModifier, at);
            held &= ~Qt::MouseButtons(button);
            model.Release();
        } else if (kind < 72) {
            const auto& [button, tool] = tools[below(6)];
            releaseHeld(what);
            what << "tool " << button->objectName().toStdString();
            button->click();
            model.tool = tool;
        } else if (kind < 78) {
            const int index = below(L::IconColors);
            const int size = picker->ButtonSize(), perRow = picker->ColorsPerRow();
            releaseHeld(what);
            what << "palette entry " << index;
            QTest::mouseClick(picker->SwatchImage(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(index % perRow * size + size / 2, index / perRow * size + size / 2));
            model.index = index;
        } else if (kind < 81) {
            releaseHeld(what);
            what << "Transparent";
            transparent->click();
            model.transparent = !model.transparent;
            if (model.transparent)
                model.index = 0;
        } else if (kind < 88) {
            what << "Undo";
            undo->trigger();
            model.Move(model.undo, model.redo, model.undoEnabled);
        } else if (kind < 93) {
            what << "Redo";
            redo->trigger();
            model.Move(model.redo, model.undo, model.redoEnabled);
        } else if (kind < 94) {
            what << "Clear to Current Color";
            clearToColor->trigger();
            const TColor color = model.palette[model.index];
            model.Action([color](Icon& icon) { ClearIcon(icon, color, false); }, true);
        } else if (kind < 95) {
            what << "Clear to Transparent";
            clearToTransparent->trigger();
            model.Action([](Icon& icon) { ClearIcon(icon, StandardColor::Black, true); }, true);
        } else if (kind < 99) {
            const auto& rotation = rotations[below(4)];
            what << rotation.action->objectName().toStdString();
            rotation.action->trigger();
            model.Action(rotation.rotate, false);
        } else {
            what << "Replace";
            replace->trigger();
            const TColor color = model.palette[model.index];
            const int index = model.index;
            model.Action([color, index](Icon& icon) { ReplaceIdenticalColors(icon, color, index); }, false);
        }

        recent.push_back(what.str());
        if (recent.size() > 12)
            recent.pop_front();
        TEditorDocument& document = window->Document();
        const bool same = document.Icon == model.icon && document.UndoStack.Count() == int(model.undo.size())
                       && document.RedoStack.Count() == int(model.redo.size())
                       && window->StatusText(1) == (model.modified ? QStringLiteral("MODIFIED") : QString())
                       && document.Modified == model.modified;
        if (!same) {
            std::ostringstream trail;
            for (const std::string& line : recent)
                trail << "\n  " << line;
            FAIL() << "the window left the model at event " << event << " of the session with seed " << seed
                   << " (replay: GLYPHWRIGHT_SESSION_SEED=" << seed << ")\n"
                   << "icon " << (document.Icon == model.icon ? "same" : "differs") << ", undo "
                   << document.UndoStack.Count() << " (model " << model.undo.size() << "), redo "
                   << document.RedoStack.Count() << " (model " << model.redo.size() << "), mark \""
                   << window->StatusText(1).toStdString() << "\" (model " << (model.modified ? "MODIFIED" : "none")
                   << ")\nlast events:" << trail.str();
        }
    }

    // The histories hold the very pictures the model holds: undo to the start.
    std::ostringstream last;
    releaseHeld(last);
    while (!model.undo.empty()) {
        undo->trigger();
        model.Move(model.undo, model.redo, model.undoEnabled);
        ASSERT_EQ(window->Document().Icon, model.icon) << "seed " << seed << ", " << model.undo.size() << " left";
    }
    std::cout << "[ session  ] " << events << " events, seed " << seed << ", " << popups << " replacements\n";
}

} // namespace
