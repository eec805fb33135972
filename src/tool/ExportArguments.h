#pragma once

#include "common/Colors.h"
#include "platform/Color.h"

#include <QStringList>

#include <optional>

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

// Options may stand anywhere after the command; nothing when the arguments do not fit.
inline std::optional<ExportArguments> ParseExportArguments(const QStringList& args)
{
    ExportArguments result;
    QStringList paths;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QStringLiteral("--no-grid")) {
            result.ShowGrid = false;
        } else if (arg == QStringLiteral("--cell") && i + 1 < args.size()) {
            bool ok = false;
            const int cell = args[++i].toInt(&ok);
            if (!ok || cell < 1 || cell > MaximumExportCellSize)
                return std::nullopt;
            result.CellSize = cell;
        } else if (arg == QStringLiteral("--background") && i + 1 < args.size()) {
            const std::optional<TColor> color = ParseColorHexLabel(args[++i]);
            if (!color)
                return std::nullopt;
            result.Background = *color;
        } else if (arg.startsWith(QStringLiteral("--"))) {
            return std::nullopt;
        } else {
            paths << arg;
        }
    }
    if (paths.size() != 2)
        return std::nullopt;
    result.IconPath = paths[0];
    result.OutputPath = paths[1];
    return result;
}
