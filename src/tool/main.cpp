// glyphwright-tool: the editor's file work without a window, for scripts and tests.

#include "tool/PageProgram.h"
#include "tool/ToolCommands.h"
#include "tool/ToolIo.h"
#include "tool/ToolMain.h"

int main(int argc, char* argv[])
{
    ReserveStandardStreams();
    TPageProgramStart::Arguments = argv;
    return RunTool(argc, argv, {TPageProgramStart::Layout, RunVariantCommand<TPageProgramStart>});
}
