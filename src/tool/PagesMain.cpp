// glyphwright-tool-pages: the page commands of glyphwright-tool (layout, print), which the
// tool starts in its place with its own command line.

#include "tool/PrintCommands.h"
#include "tool/ToolCommands.h"
#include "tool/ToolIo.h"
#include "tool/ToolMain.h"

namespace {

struct TPageCommands
{
    template <class L>
    static int Print(const QStringList& args)
    {
        return RunPrint<L>(args);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    ReserveStandardStreams();
    const std::unique_ptr<QCoreApplication> application = MakeToolApplication(argc, argv);
    return RunTool(argc, argv, {RunLayout, RunVariantCommand<TPageCommands>});
}
