#pragma once

#include <QFileDialog>
#include <QStringList>

#include <memory>

// The name filters of a file dialog from the form "description|pattern|description|pattern":
// each is "description (pattern)", the form from which the dialog takes the pattern. The
// dialogs hide that pattern part again, so the type list shows each description as written.
QStringList NameFilters(const QString& descriptionPatternPairs);

// The folder of the file last chosen in a file dialog or opened, kept between runs in the
// user's settings (organisation and application "Glyphwright", shared by every program).
// Empty when none was kept, or the folder is gone.
QString LastFolder();
void RememberFolderOf(const QString& file);

// The editor's three file dialogs. Each is made on its first use (a file dialog is costly to
// build, and the window should open at once) in the last folder, and then kept for the
// window's life, so that it proposes the folder and name it last had. Each runs through the
// modal seam.
class TFileDialogs
{
public:
    explicit TFileDialogs(QWidget* parent);
    ~TFileDialogs();

    QFileDialog& OpenDialog1();
    QFileDialog& SaveDialog1();
    QFileDialog& SaveDialog_BMP_GIF();

    // The chosen file as a full path, or empty when the dialog was cancelled. The file's
    // folder becomes the last folder.
    static QString Run(QFileDialog& dialog);

private:
    QWidget* parent_;
    std::unique_ptr<QFileDialog> open_, save_, export_;
};
