#pragma once

#include "editing/DrawingTool.h"
#include "editing/GridRenderer.h"
#include "editing/IconPalette.h"
#include "editing/NewDocument.h"
#include "editing/PixelOperations.h"
#include "graphicsio/ExportFile.h"
#include "icon/IconBitmap.h"
#include "icon/Variants.h"
#include "icon/IconFile.h"
#include "icon/IconStatus.h"
#include "tool/EditScript.h"
#include "tool/EnlargedIndices.h"
#include "tool/ExportArguments.h"
#include "tool/ToolIo.h"
#include "tool/ToolUsage.h"

#include <QStringList>

#include <optional>
#include <string>

// The commands of glyphwright-tool for one layout. Each takes the arguments after its own
// name and returns the exit status; arguments that do not fit raise UsageError. The file
// commands draw into plain memory (no QImage), so the tool links no GUI library.

// status ICON.ico: the status report of the file, read as the editor's "Open..." reads it.
template <class L>
int RunStatus(const QStringList& args)
{
    ExpectArgumentCount(args, QStringLiteral("status ICON.ico"));
    Icon_Record<L> icon;
    const QString error = ReadIconFile(args[0], icon);
    if (!error.isEmpty()) {
        WriteText(stderr, error + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
    WriteText(stdout, IconStatusText(icon));
    return ToolExit::Success;
}

// new OUT.ico: the icon that the editor's "New" leaves.
template <class L>
int RunNew(const QStringList& args)
{
    ExpectArgumentCount(args, QStringLiteral("new OUT.ico"));
    Icon_Record<L> icon;
    MakeNewDocumentIcon(icon, DefaultPaletteForColors(L::IconColors));
    const QString error = WriteIconFile(args[0], icon);
    if (!error.isEmpty()) {
        WriteText(stderr, error + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
    return ToolExit::Success;
}

// One operation of `edit` on the icon, as the editor's tool or Actions command calls it.
template <class L>
void ApplyEditOperation(Icon_Record<L>& icon, const EditOperation& op)
{
    switch (op.Kind) {
    case EditKind::Tool:
        ApplyTool(icon, op.Tool, op.Row, op.Column, op.Index, op.Transparent);
        break;
    case EditKind::Clear:
        ClearIcon(icon, op.Color, op.Transparent);
        break;
    case EditKind::RotateLeft:
        RotateLeft(icon);
        break;
    case EditKind::RotateRight:
        RotateRight(icon);
        break;
    case EditKind::RotateUp:
        RotateUp(icon);
        break;
    case EditKind::RotateDown:
        RotateDown(icon);
        break;
    case EditKind::Replace:
        WriteText(stdout, QString::number(ReplaceIdenticalColors(icon, op.Color, op.Index)) + QStringLiteral("\n"));
        break;
    }
}

// edit IN.ico OUT.ico OP...: reads IN as "Open..." would, applies the operations in order
// and writes OUT. Every operation is parsed before any is applied, so a malformed one
// (exit 2) leaves OUT unwritten.
template <class L>
int RunEdit(const QStringList& args)
{
    ExpectArgumentCount(args, QStringLiteral("edit IN.ico OUT.ico OP..."));
    const EditScript script = ParseEditScript(args.mid(2), L::IconColors);
    if (!script.Error.isEmpty())
        throw UsageError(QStringLiteral("edit: ") + script.Error);
    Icon_Record<L> icon;
    if (const QString error = ReadIconFile(args[0], icon); !error.isEmpty()) {
        WriteText(stderr, error + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
    for (const EditOperation& op : script.Operations)
        ApplyEditOperation(icon, op);
    if (const QString error = WriteIconFile(args[1], icon); !error.isEmpty()) {
        WriteText(stderr, error + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
    return ToolExit::Success;
}

// The picture an export stores, drawn in colours and mapped as the writer maps a bitmap:
// the actual-size image over the background, or the enlarged image.
template <class L>
TIndexImage MappedExportPicture(const Icon_Record<L>& icon, const ExportArguments& arguments)
{
    const int edge = arguments.CellSize ? GridSizeFor<L>(*arguments.CellSize, arguments.ShowGrid) : L::IconSize;
    TBgrImage picture(edge, edge);
    if (arguments.CellSize) {
        const PixelPlane<ColorTriple> plane{picture.Bytes.data(), picture.BytesPerLine(), edge, edge};
        DrawEnlargedColorsOn(plane, icon, *arguments.CellSize, arguments.ShowGrid);
    } else {
        DrawIconPixels(icon, arguments.Background, picture.Bytes.data(), picture.BytesPerLine());
    }
    return ExportIndicesOfRows(picture.Rows(), arguments.OutputPath, PaletteOfIcon(icon), L::IconColors);
}

// export ICON.ico OUT.bmp|OUT.gif [--cell N] [--no-grid] [--background #RRGGBB]: the
// actual-size image over the background, or the enlarged image with cells of N pixels, as
// the editor's export commands write it: with the icon's palette and colour count. The
// format is chosen before the icon is read, so a name no writer takes costs no drawing.
template <class L>
int RunExport(const QStringList& args)
{
    const ExportArguments arguments = ParseExportArguments(args);
    if (ExportFormatOf(arguments.OutputPath) == ExportFormat::None) {
        WriteText(stderr, IllegalExtensionText(UpperCaseExtension(arguments.OutputPath)) + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
    Icon_Record<L> icon;
    const QString error = ReadIconFile(arguments.IconPath, icon);
    if (!error.isEmpty()) {
        WriteText(stderr, error + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
    // The enlarged image is drawn straight into the palette indices the file stores where
    // each of its colours has one answer; otherwise, and for the actual-size image, its
    // colours are mapped in pixel order as the writer maps them.
    std::optional<TIndexImage> image;
    if (arguments.CellSize)
        image = DrawEnlargedIndices(icon, *arguments.CellSize, arguments.ShowGrid, ExportFormatOf(arguments.OutputPath));
    if (!image)
        image = MappedExportPicture(icon, arguments);
    if (const QString refusal = ExportIndexImage(*image, arguments.OutputPath, PaletteOfIcon(icon), L::IconColors);
        !refusal.isEmpty()) {
        WriteText(stderr, refusal + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
    return ToolExit::Success;
}

// One command: its name and what runs it.
struct ToolCommand
{
    const char* name;
    int (*run)(const QStringList& args);
};

// The commands that work on an icon of the variant's layout, in the order the usage lists them.
// Pages runs the page command: template <class L> static int Print(const QStringList&).
template <class L, class Pages>
inline constexpr ToolCommand ToolCommands[] = {
    {"status", RunStatus<L>},
    {"new", RunNew<L>},
    {"edit", RunEdit<L>},
    {"export", RunExport<L>},
    {"print", Pages::template Print<L>},
};

// Runs the command that words names with the arguments that follow its name; raises
// UsageError when there is no command or no command of that name.
template <class L, class Pages>
int RunToolCommand(const QStringList& words)
{
    QStringList names;
    for (const ToolCommand& entry : ToolCommands<L, Pages>) {
        if (!words.isEmpty() && words[0] == QLatin1String(entry.name))
            return entry.run(words.mid(1));
        names << QLatin1String(entry.name);
    }
    const QString known = names.join(QStringLiteral(", "));
    if (words.isEmpty())
        throw UsageError(QStringLiteral("missing COMMAND after the variant (commands: %1)").arg(known));
    throw UsageError(QStringLiteral("unknown command %1 (commands: %2)").arg(Quoted(words[0]), known));
}

// ToolProgram::VariantCommand over the commands above.
template <class Pages>
std::optional<int> RunVariantCommand(const std::string& variant, const QStringList& words)
{
    std::optional<int> status;
    ProgramLayouts::Dispatch(variant, [&](auto layout) { status = RunToolCommand<decltype(layout), Pages>(words); });
    return status;
}
