#pragma once

#include "editing/GridRenderer.h"
#include "icon/IconFile.h"
#include "tool/ToolIo.h"

#include <QCoreApplication>
#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>

// The tool's commands that lay out and print pages with the page painter: `layout` without a
// variant, `print` for a variant's icon. The page program runs them (PagesMain.cpp); their
// lines of the usage text are in ToolMain.cpp with the rest.

// The application object for the command line. Pages need fonts and printers and so a GUI
// application; the tool never shows a window, so it runs on the offscreen platform unless
// QT_QPA_PLATFORM names another. Every other command starts as a plain program: no
// application object (null), so no plugins, fonts or settings are loaded.
std::unique_ptr<QCoreApplication> MakeToolApplication(int& argc, char** argv);

// layout --caps PW,PH,OX,OY,DPIX,DPIY [--skin N] [--font-size N]: the page layout on a
// printer with those capabilities. Raises UsageError when the arguments do not fit.
int RunLayout(const QStringList& args);

// The arguments of "print ICON.ico [--printer NAME] [--copies N] [--title TEXT] [--cell N]".
struct PrintArguments
{
    QString IconPath;
    QString Printer; // empty: the system's default printer
    int Copies = 1;
    QString Title;   // by default the icon's full path, as the editor's file panel shows it
    int CellSize = 15;
};

// Raises UsageError, naming the argument, when the arguments do not fit.
PrintArguments ParsePrintArguments(const QStringList& args);

// Prints the picture as the editor's print command does: with the title in the upper centre
// of the first skin, as large as the text area allows. Returns the exit status.
int PrintGriddedPicture(const QImage& picture, const PrintArguments& arguments);

// print ICON.ico ...: the enlarged, gridded image of the icon (as `export --cell` draws it)
// on the printer.
template <class L>
int RunPrint(const QStringList& args)
{
    const PrintArguments arguments = ParsePrintArguments(args);
    Icon_Record<L> icon;
    if (const QString error = ReadIconFile(arguments.IconPath, icon); !error.isEmpty()) {
        WriteText(stderr, error + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
    QImage picture;
    DrawEnlargedImage(picture, icon, arguments.CellSize, true);
    return PrintGriddedPicture(picture, arguments);
}
