#include "editor/ProgramStart.h"

#include "editor/AboutBox.h"
#include "editor/MainWindow.h"
#include "history/UnitRegistrations.h"
#include "platform/Application.h"
#include "platform/HintWindow.h"
#include "widgets/SharedPopup.h"

int RunEditorProgram(int argc, char** argv)
{
    // The fixed start-up order: the registry first, then the application-wide pieces,
    // then the windows.
    RegisterUnitAllocations();
    TApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvel's Monoglyph Editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvel's Monoglyph Editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/editor/glyphwright-64.png")));
    InstallHintWindow(application);
    CreateSharedPopup();

    TForm_About about;
    TForm_Main_Monoglyph window(&about);
    window.showMaximized();
    return application.exec();
}
