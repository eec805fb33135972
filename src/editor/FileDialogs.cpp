#include "editor/FileDialogs.h"

#include "platform/ModalSeam.h"

#include <QFileInfo>

QStringList NameFilters(const QString& descriptionPatternPairs)
{
    const QStringList parts = descriptionPatternPairs.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return filters;
}

namespace {

void Configure(QFileDialog& dialog, const QString& title, const QString& filter, const QString& suffix, bool save)
{
    dialog.setWindowTitle(title);
    dialog.setNameFilters(NameFilters(filter));
    dialog.setDefaultSuffix(suffix);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog takes only a file that exists; a save dialog asks before it overwrites.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setSizeGripEnabled(true);
}

} // namespace

TFileDialogs::TFileDialogs(QWidget* parent)
    : OpenDialog1(parent)
    , SaveDialog1(parent)
    , SaveDialog_BMP_GIF(parent)
{
    Configure(OpenDialog1, QStringLiteral("Load in an Icon"), QStringLiteral("Icon (*.ico)|*.ico"), QStringLiteral("ico"),
              false);
    Configure(SaveDialog1, QStringLiteral("Save to Icon File"), QStringLiteral("Icon (*.ico)|*.ico"), QStringLiteral("ico"),
              true);
    Configure(SaveDialog_BMP_GIF, QStringLiteral("Save Image as .BMP / .GIF"),
              QStringLiteral("BItmaps (*.bmp)|*.bmp|CompuServe GIF (.gif)|*.gif"), QStringLiteral("bmp"), true);
}

QString TFileDialogs::Run(QFileDialog& dialog)
{
    if (RunModal(dialog) != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return QString();
    return QFileInfo(files.first()).absoluteFilePath();
}
