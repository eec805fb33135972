#pragma once

#include <QFileDialog>
#include <QStringList>

// The name filters of a file dialog from the form "description|pattern|description|pattern".
QStringList NameFilters(const QString& descriptionPatternPairs);

// The editor's three file dialogs, kept for the window's life so that each proposes the
// folder and name it last had. Each runs through the modal seam.
class TFileDialogs
{
public:
    explicit TFileDialogs(QWidget* parent);

    QFileDialog OpenDialog1;
    QFileDialog SaveDialog1;
    QFileDialog SaveDialog_BMP_GIF;

    // The chosen file as a full path, or empty when the dialog was cancelled.
    static QString Run(QFileDialog& dialog);
};
