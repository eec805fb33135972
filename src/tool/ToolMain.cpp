/*
 * Turns the command line into an exit status. RunTool collects the words after the program name,
 * passes them to Run, and turns the exceptions that Run or a command raises into messages on
 * standard error: a UsageError goes through ReportUsageError with status 2, and an EInOutError or
 * another std::exception is printed as its text with status 1. Run settles --help and --version
 * first. It then hands "layout" to the program's Layout, and everything else, which must begin
 * with --variant VARIANT, to VariantCommand.
 */
#include "tool/ToolMain.h"

#include "common/Version.h"
#include "icon/Variants.h"
#include "platform/FilePath.h"
#include "platform/FileSystemError.h"
#include "tool/ToolIo.h"
#include "tool/ToolUsage.h"

namespace {

// Printed only for --help, with PageCommandsUsage after it; error messages cite the one-line
// Synopsis instead.
const char* const Usage = R"(usage: glyphwright-tool --variant VARIANT COMMAND ARGUMENTS...
       glyphwright-tool --help | --version

VARIANT is one of 16x16_2 16x16_16 16x16_256 32x32_2 32x32_16 48x48_2 48x48_16
48x48_256 64x64_2 64x64_16 64x64_256.

commands:
  status ICON.ico   print the status report of the icon (as "Show Icon Status")
  new OUT.ico       write the icon that "New" makes
  edit IN.ico OUT.ico OP...
                    read IN as "Open..." does, apply the operations in order and
                    write OUT; rows R, columns C and indices I are decimal, a
                    transparency T is 0 or 1, a colour #RRGGBB; "replace" prints
                    its count; a malformed operation writes nothing.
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
                    --no-grid; after "--" every argument is a file name

Files are replaced only once the new one is complete, and only regular files are
replaced. File names are used byte for byte; messages show bytes that are not
UTF-8 as \xHH.

exit status: 0 done; 1 a file refused or a file-system error, or output that
could not be written; 2 a command line that does not fit (the message names the
argument).
)";

const char* const PageCommandsUsage = R"(
       glyphwright-tool layout --caps PW,PH,OX,OY,DPIX,DPIY [--skin N] [--font-size N]

  layout            lay a page out as the print dialog does on a printer with these
                    capabilities, in device pixels: the sheet's width PW and height
                    PH, the unprintable strips OX at the left and OY at the top (the
                    printable area is the sheet less each strip on both sides), and
                    the pixels per inch DPIX and DPIY (whole numbers, 0 to 1000000);
                    skin 1 to 9 (default 1), font size 6 to 144 points (default 12).
                    Prints MarginRect, BorderRect and TextRect (left top right
                    bottom), LineHeight, CharsPerLine and LinesPerPage, one a line;
                    a sheet or resolution of 0 prints "Invalid" and exits 1.
  print ICON.ico [--printer NAME] [--copies N] [--title TEXT] [--cell N]
                    (with --variant) print the enlarged, gridded image (cells of N
                    pixels, 1 to 128, default 15) as the editor's print command
                    does: the title (default: the icon's full path) in the upper
                    centre, the picture as large as the page allows; N copies (1 to
                    1000, default 1) on the named printer or the default one.
)";

const QString Synopsis = QStringLiteral("glyphwright-tool --variant VARIANT COMMAND ARGUMENTS...");

// The arguments as the system passed them: the bytes of a file name are kept whatever the
// locale (PathFromNative).
QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList args;
    // Starting at 1 drops argv[0], the program's own name, so args[0] is the first word typed
    // after it.
    for (int i = 1; i < argc; ++i)
        args << PathFromNative(QByteArray(argv[i]));
    return args;
}

QString VariantNames()
{
    QStringList names;
    for (const char* name : ProgramLayouts::Names())
        names << QLatin1String(name);
    return names.join(QLatin1Char(' '));
}

int Run(const QStringList& args, const ToolProgram& program)
{
    // --help, then --version, is looked for in every position and wins over all else: "--variant
    // bogus --help" prints the usage and exits 0 without checking the variant.
    if (args.contains(QStringLiteral("--help"))) {
        WriteText(stdout, QString::fromUtf8(Usage) + QString::fromUtf8(PageCommandsUsage));
        return ToolExit::Success;
    }
    if (args.contains(QStringLiteral("--version"))) {
        WriteText(stdout, QStringLiteral("glyphwright-tool ") + QLatin1String(GlyphwrightVersion) + QLatin1Char('\n'));
        return ToolExit::Success;
    }
    // layout counts only as the first word and needs no --variant; the words after it go to Layout
    // without being checked here.
    if (!args.isEmpty() && args[0] == QStringLiteral("layout"))
        return program.Layout(args.mid(1));
    if (args.isEmpty())
        throw UsageError(QStringLiteral("missing --variant VARIANT (usage: %1)").arg(Synopsis));
    // A wrong first word gets one of two messages: a leading dash makes it an unknown option, and
    // anything else is a command given without its variant.
    if (args[0] != QStringLiteral("--variant")) {
        if (args[0].startsWith(QLatin1Char('-')))
            throw UsageError(QStringLiteral("unknown option %1 (options: --variant VARIANT, --help, --version)").arg(Quoted(args[0])));
        throw UsageError(QStringLiteral("missing --variant VARIANT before %1 (usage: %2)").arg(Quoted(args[0]), Synopsis));
    }
    if (args.size() < 2)
        throw UsageError(QStringLiteral("--variant needs a value, one of %1").arg(VariantNames()));
    // An empty optional means no variant has that name and becomes a usage error listing the
    // accepted names; a status the command does return, failure included, is passed on unchanged.
    const std::optional<int> status = program.VariantCommand(args[1].toStdString(), args.mid(2));
    if (!status)
        throw UsageError(QStringLiteral("unknown variant %1 (variants: %2)").arg(Quoted(args[1]), VariantNames()));
    return *status;
}

} // namespace

int RunTool(int argc, char* argv[], const ToolProgram& program)
{
    // Starts at Failure so the catch blocks that only print leave the run with status 1.
    int status = ToolExit::Failure;
    try {
        status = Run(ArgumentsOf(argc, argv), program);
    } catch (const UsageError& error) {
        status = ReportUsageError(error);
    } catch (const EInOutError& error) {
        // TryWriteText does not throw, so a standard error that cannot be written raises no second
        // exception from inside a handler; the status stays 1 either way.
        TryWriteText(stderr, error.description() + QStringLiteral("\n"));
    } catch (const std::exception& error) {
        TryWriteText(stderr, QString::fromLocal8Bit(error.what()) + QStringLiteral("\n"));
    }
    // Every path, thrown or not, ends here, and FinishStandardOutput's result is the exit status
    // returned.
    return FinishStandardOutput(status);
}
