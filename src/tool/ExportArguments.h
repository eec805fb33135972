#pragma once

#include "common/Colors.h"
#include "platform/Color.h"
#include "tool/ToolUsage.h"

#include <QStringList>

#include <optional>

inline const QString ExportSynopsis =
    QStringLiteral("export ICON.ico OUT.bmp|OUT.gif [--cell N] [--no-grid] [--background #RRGGBB]");

// The arguments of "export ICON.ico OUT [--cell N] [--no-grid] [--background #RRGGBB]".
struct ExportArguments
{
    QString IconPath;
    QString OutputPath;
    // The cell size of the enlarged image; none for the actual-size image.
    std::optional<int> CellSize;
    bool ShowGrid = true;
    // What transparent pixels of the actual-size image are drawn over.
    TColor Background = SystemColor::ButtonFace;
};

// The largest cell size the tool draws: an enlarged 64x64 image is then 8193 pixels wide.
constexpr int MaximumExportCellSize = 128;

// Options may stand anywhere after the command; after "--", every argument is a file name.
// Raises the UsageError that names the argument that does not fit.
inline ExportArguments ParseExportArguments(const QStringList& args)
{
    const QString command = QStringLiteral("export");
    ExportArguments result;
    QStringList paths;
    bool options = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const auto value = [&](const char* form) {
            if (i + 1 == args.size())
                throw UsageError(QStringLiteral("export: %1 needs a value, %2").arg(arg, QLatin1String(form)));
            return args[++i];
        };
        if (!options || !arg.startsWith(QStringLiteral("--"))) {
            paths << arg;
        } else if (arg == QStringLiteral("--")) {
            options = false;
        } else if (arg == QStringLiteral("--no-grid")) {
            result.ShowGrid = false;
        } else if (arg == QStringLiteral("--cell")) {
            result.CellSize = WholeNumberArgument(command, arg, value("a whole number from 1 to 128"), 1,
                                                  MaximumExportCellSize);
        } else if (arg == QStringLiteral("--background")) {
            const QString color = value("a colour #RRGGBB");
            const std::optional<TColor> parsed = ParseColorHexLabel(color);
            if (!parsed)
                throw UsageError(QStringLiteral("export: --background %1 is not a colour #RRGGBB").arg(Quoted(color)));
            result.Background = *parsed;
        } else {
            throw UsageError(QStringLiteral("export: unknown option %1 (options: --cell N, --no-grid, "
                                            "--background #RRGGBB)")
                                 .arg(Quoted(arg)));
        }
    }
    ExpectArgumentCount(paths, ExportSynopsis);
    result.IconPath = paths[0];
    result.OutputPath = paths[1];
    return result;
}
