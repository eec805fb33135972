#pragma once

#include "editor/NewDocument.h"
#include "icon/IconFile.h"
#include "icon/IconStatus.h"
#include "tool/ToolIo.h"

#include <QStringList>

#include <optional>

// The commands of glyphwright-tool for one layout. Each takes the arguments after its own
// name and returns the exit status, or nothing when the arguments do not fit (usage).

// status ICON.ico: the status report of the file, read as the editor's "Open..." reads it.
template <class L>
std::optional<int> RunStatus(const QStringList& args)
{
    if (args.size() != 1)
        return std::nullopt;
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
std::optional<int> RunNew(const QStringList& args)
{
    if (args.size() != 1)
        return std::nullopt;
    Icon_Record<L> icon;
    MakeNewDocumentIcon(icon, DefaultPaletteForColors(L::IconColors));
    const QString error = WriteIconFile(args[0], icon);
    if (!error.isEmpty()) {
        WriteText(stderr, error + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
    return ToolExit::Success;
}

template <class L>
std::optional<int> RunToolCommand(const QString& command, const QStringList& args)
{
    if (command == QStringLiteral("status"))
        return RunStatus<L>(args);
    if (command == QStringLiteral("new"))
        return RunNew<L>(args);
    return std::nullopt;
}
