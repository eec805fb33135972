#include "editor/ProgramStart.h"

#include "editor/MainWindow.h"
#include "editor/ProgramLayout.h"
#include "history/HistoryAllocations.h"
#include "platform/Application.h"
#include "platform/FilePath.h"
#include "platform/HintWindow.h"
#include "printing/MoxPrintDialog.h"
#include "registry/Allocations.h"
#include "widgets/SharedPopup.h"
#include "widgets/WidgetAllocations.h"

void RegisterStartupAllocations()
{
    ResetAllocations();
    RegisterHistoryAllocations();
    // Nothing is counted under these three; they keep the widget kit's identifiers at 6 to 11.
    RegisterAllocation(QStringLiteral("Complex Strings"));
    RegisterAllocation(QStringLiteral("TIconList"));
    RegisterAllocation(QStringLiteral("TIconData"));
    RegisterWidgetAllocations();
}

void InitialiseApplication(TApplication& application)
{
    // The application's title is its name. It gets no display name of its own: the window
    // system would append a display name to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Orvel's Monoglyph Editor"));
    InstallHintWindow(application);
    AllowSharedPopup();
    // The message windows' Print button prints through the print dialog.
    InstallPopupPrinting();
}

QString EditorProgramName()
{
    return QStringLiteral("Glyphwright_") + QLatin1String(ProgramLayout::Name());
}

QString EditorUsage()
{
    return QStringLiteral(
               "usage: %1 [FILE]\n"
               "       %1 --help | --version\n"
               "\n"
               "Edits one icon of %2 pixels and %3 colours in a window. FILE, an .ico file of\n"
               "that layout, opens as \"Open...\" opens a chosen file; a file of another size is\n"
               "refused with a message that names its likely layout. The launcher, glyphwright,\n"
               "starts the program that fits a file.\n"
               "\n"
               "  --help      print this text and exit\n"
               "  --version   print the version and exit\n"
               "  --          take the next argument as the file, even if it starts with \"-\"\n"
               "\n"
               "exit status: 0 when the window is closed; 2 for a command line that does not fit.\n")
        .arg(EditorProgramName(), SizeLabel(ProgramLayout::IconSize), QString::number(ProgramLayout::IconColors));
}

std::unique_ptr<TForm_Main_Monoglyph> StartEditorWindow(const CommandLine& commandLine)
{
    auto window = std::make_unique<TForm_Main_Monoglyph>();
    window->showMaximized();
    if (commandLine.File)
        window->OpenFile(AbsolutePath(*commandLine.File));
    return window;
}

int RunEditorProgram(int argc, char** argv)
{
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    if (const std::optional<int> status = AnswerCommandLine(commandLine, EditorProgramName(), EditorUsage()))
        return *status;
    RegisterStartupAllocations();
    // Qt is given the program's name alone: the file is ours, and Qt would take a file
    // named like one of its own options ("-style") for that option.
    int qtArgc = 1;
    TApplication application(qtArgc, argv);
    InitialiseApplication(application);
    const std::unique_ptr<TForm_Main_Monoglyph> window = StartEditorWindow(commandLine);
    return application.exec();
}
