// glyphwright-tool-commands: every command of glyphwright-tool, which starts it in its place
// with its own command line for all but the status report of a readable icon.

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
