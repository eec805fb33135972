#include "editor/ProgramStart.h"

#include "editor/MainWindow.h"
#include "history/HistoryAllocations.h"
#include "platform/Application.h"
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

int RunEditorProgram(int argc, char** argv)
{
    RegisterStartupAllocations();
    TApplication application(argc, argv);
    InitialiseApplication(application);
    TForm_Main_Monoglyph window;
    window.showMaximized();
    return application.exec();
}
