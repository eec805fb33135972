#include "editor/ProgramStart.h"

#include "editor/MainWindow.h"
#include "history/UnitRegistrations.h"
#include "platform/Application.h"
#include "platform/HintWindow.h"
#include "widgets/SharedPopup.h"

void InitialiseApplication(TApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("Orvel's Monoglyph Editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvel's Monoglyph Editor"));
    InstallHintWindow(application);
    CreateSharedPopup();
}

int RunEditorProgram(int argc, char** argv)
{
    RegisterUnitAllocations();
    TApplication application(argc, argv);
    InitialiseApplication(application);
    TForm_Main_Monoglyph window;
    window.showMaximized();
    return application.exec();
}
