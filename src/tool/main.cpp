// glyphwright-tool: the editor's file work without a window, for scripts and tests.

#include "icon/Variants.h"
#include "platform/FileSystemError.h"
#include "tool/PrintCommands.h"
#include "tool/ToolCommands.h"

#include <QCoreApplication>

namespace {

const char* const Usage = R"(usage: glyphwright-tool --variant VARIANT COMMAND ARGUMENTS...

VARIANT is one of 16x16_2 16x16_16 16x16_256 32x32_2 32x32_16 48x48_2 48x48_16
48x48_256 64x64_2 64x64_16 64x64_256.

commands:
  status ICON.ico   print the status report of the icon (as "Show Icon Status")
  new OUT.ico       write the icon that "New" makes
  edit IN.ico OUT.ico OP...
                    read IN as "Open..." does, apply the operations in order and
                    write OUT; rows R, columns C and indices I are decimal, a
                    transparency T is 0 or 1, a colour #RRGGBB; "replace" prints
                    its count; a malformed operation writes nothing and exits 2.
                    OP is one of:
                      draw R C I T      hflood R C I T    hline R I T
                      flood R C I T     vflood R C I T    vline C I T
                      clear #RRGGBB T   replace #RRGGBB I
                      rotate-left  rotate-right  rotate-up  rotate-down
  export ICON.ico OUT.bmp|OUT.gif [--cell N] [--no-grid] [--background #RRGGBB]
                    write the icon as the editor exports it, with its palette and
                    colour count, as a BMP or GIF file by the extension (any case):
                    the actual-size image, transparent pixels over the background
                    (default #F0F0F0, the button face); or with --cell N (1 to 128)
                    the enlarged image with cells of N pixels, with the grid unless
                    --no-grid
)";

int UsageError()
{
    WriteText(stderr, QString::fromUtf8(Usage) + QString::fromUtf8(PrintCommandsUsage));
    return ToolExit::Usage;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QCoreApplication> application = MakeToolApplication(argc, argv);
    QStringList args = ToolArguments(argc, argv);
    if (!args.isEmpty() && args[0] == QStringLiteral("layout")) {
        const std::optional<int> status = RunLayout(args.mid(1));
        return status ? *status : UsageError();
    }
    if (args.size() < 3 || args[0] != QStringLiteral("--variant"))
        return UsageError();
    const QString variant = args[1];
    const QString command = args[2];
    args = args.mid(3);

    std::optional<int> status;
    try {
        const bool known = ProgramLayouts::Dispatch(variant.toStdString(), [&](auto layout) {
            status = RunToolCommand<decltype(layout)>(command, args);
        });
        if (!known)
            return UsageError();
    } catch (const EInOutError& error) {
        WriteText(stderr, error.description() + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
    return status ? *status : UsageError();
}
