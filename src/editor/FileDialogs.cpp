/*
 * Manages the editor's file dialogs and the last folder the user chose in any of them. NameFilters
 * turns "description|pattern" pairs into the filter strings QFileDialog reads. The last folder is
 * stored in QSettings as native path bytes and checked with stat before use. TFileDialogs builds
 * each dialog on first request with MakeDialog and then reuses it. Run executes any one of them
 * modally and records the chosen file's folder.
 */
#include "editor/FileDialogs.h"

#include "platform/FilePath.h"
#include "platform/ModalSeam.h"

#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>

QStringList NameFilters(const QString& descriptionPatternPairs)
{
    // Parts are taken in pairs, and an odd trailing part is dropped. "Icon (*.ico)|*.ico" gives
    // the single filter "Icon (*.ico) (*.ico)".
    const QStringList parts = descriptionPatternPairs.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return filters;
}

namespace {

// The folder is kept as the system's bytes, so that a name that is not UTF-8 survives.
const QString LastFolderKey = QStringLiteral("FileDialogs/LastFolder");

QSettings UserSettings()
{
    // Each call returns a fresh settings object; QSettings writes pending values back when it is
    // destroyed.
    return QSettings(QStringLiteral("Glyphwright"), QStringLiteral("Glyphwright"));
}

} // namespace

QString LastFolder()
{
    const QByteArray folder = UserSettings().value(LastFolderKey).toByteArray();
    struct stat status{};
    // The bytes go to stat unchanged. An empty value, a path that no longer exists or one that is
    // not a directory all give an empty result.
    if (folder.isEmpty() || ::stat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return QString();
    return PathFromNative(folder);
}

void RememberFolderOf(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    // Only the folder is stored, as the native byte form of the file's absolute directory.
    UserSettings().setValue(LastFolderKey, NativePath(folder));
}

namespace {

std::unique_ptr<QFileDialog> MakeDialog(QWidget* parent, const QString& title, const QString& filter, bool save)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setWindowTitle(title);
    // The descriptions name their patterns already ("Icon (*.ico)"); the dialog shows them
    // without the pattern part it reads, so no pattern appears twice.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilters(NameFilters(filter));
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog takes only a file that exists; a save dialog asks before it overwrites.
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setSizeGripEnabled(true);
    // The last folder is applied only when the dialog is built. After that, each dialog keeps the
    // directory it was last left in.
    if (const QString folder = LastFolder(); !folder.isEmpty())
        dialog->setDirectory(folder);
    return dialog;
}

} // namespace

TFileDialogs::TFileDialogs(QWidget* parent)
    : parent_(parent)
{
}

TFileDialogs::~TFileDialogs() = default;

QFileDialog& TFileDialogs::OpenDialog1()
{
    if (!open_) {
        open_ = MakeDialog(parent_, QStringLiteral("Load in an Icon"), QStringLiteral("Icon (*.ico)|*.ico"), false);
        // A name typed without an extension receives ".ico".
        open_->setDefaultSuffix(QStringLiteral("ico"));
    }
    return *open_;
}

QFileDialog& TFileDialogs::SaveDialog1()
{
    if (!save_) {
        save_ = MakeDialog(parent_, QStringLiteral("Save to Icon File"), QStringLiteral("Icon (*.ico)|*.ico"), true);
        save_->setDefaultSuffix(QStringLiteral("ico"));
    }
    return *save_;
}

QFileDialog& TFileDialogs::SaveDialog_BMP_GIF()
{
    if (!export_) {
        export_ = MakeDialog(parent_, QStringLiteral("Save Image as .BMP / .GIF"),
                             QStringLiteral("BItmaps (*.bmp)|*.bmp|CompuServe GIF (.gif)|*.gif"), true);
        // An export name typed without an extension becomes a BMP.
        export_->setDefaultSuffix(QStringLiteral("bmp"));
    }
    return *export_;
}

QString TFileDialogs::Run(QFileDialog& dialog)
{
    // Any result other than Accepted counts as cancelled, whatever the seam reports.
    if (RunModal(dialog) != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return QString();
    // The selection is made absolute, so callers and the stored folder never see a relative name.
    const QString path = QFileInfo(files.first()).absoluteFilePath();
    RememberFolderOf(path);
    return path;
}
