/*
 * Provides the page commands and the application object they need, creating a GUI application only
 * when layout or print is the command. RunLayout parses its options, builds a TLayoutPrinter with
 * the given capabilities and installs it as the application printer. A TPrinterPainter then
 * measures against it, and the page rectangles and text metrics are printed. ParsePrintArguments
 * collects the print options and exactly one icon path. PrintGriddedPicture selects a real printer
 * by name or by default and prints the picture with the title as its header.
 */
#include "tool/PrintCommands.h"

#include "platform/Printer.h"
#include "printing/PrinterPainter.h"
#include "tool/ExportArguments.h"
#include "tool/ToolUsage.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Upper bound accepted for each of the six --caps numbers.
constexpr int MaximumCapability = 1000000;


// A printer of fixed capabilities that lays pages out and prints nothing. The printable
// area is the sheet less the unprintable strip on both sides.
class TLayoutPrinter final : public TPrinterDevice
{
public:
    // Example: width 5000, offsetX 100, dpiX 600 gives HorzRes 4800 and WidthMM round(4800 * 25.4
    // / 600) = round(203.2) = 203. An offset over half the sheet clamps HorzRes to 0, and a dpi of
    // 0 gives 0 mm instead of dividing by zero.
    TLayoutPrinter(int width, int height, int offsetX, int offsetY, int dpiX, int dpiY)
    {
        caps_.PhysicalWidth = width;
        caps_.HorzRes = std::max(0, width - 2 * offsetX);
        caps_.PhysicalOffsetX = offsetX;
        caps_.LogPixelsX = dpiX;
        caps_.WidthMM = dpiX > 0 ? int(std::lround(caps_.HorzRes * 25.4 / dpiX)) : 0;
        caps_.PhysicalHeight = height;
        caps_.VertRes = std::max(0, height - 2 * offsetY);
        caps_.PhysicalOffsetY = offsetY;
        caps_.LogPixelsY = dpiY;
        caps_.HeightMM = dpiY > 0 ? int(std::lround(caps_.VertRes * 25.4 / dpiY)) : 0;
    }

    // One printer named "layout" at index 0; selecting a printer or orientation does nothing, so
    // the capabilities never change.
    QStringList printerNames() const override { return {QStringLiteral("layout")}; }
    int printerIndex() const override { return 0; }
    void setPrinterIndex(int) override {}
    QPageLayout::Orientation orientation() const override { return QPageLayout::Portrait; }
    void setOrientation(QPageLayout::Orientation) override {}
    bool canChangeOrientation() const override { return false; }
    PrinterCaps_Record deviceCapabilities() const override { return caps_; }
    // Starting, continuing or ending a document raises EPrinterError, so a caller that tries to
    // print through this device fails instead of producing output.
    void beginDocument(const QString&) override { throw EPrinterError("This printer only lays pages out."); }
    void newPage() override { throw EPrinterError("This printer only lays pages out."); }
    void endDocument() override { throw EPrinterError("This printer only lays pages out."); }
    QPainter* canvas() override { return nullptr; }

private:
    PrinterCaps_Record caps_;
};

// One output line of the name and the four edges separated by single spaces, for example "TextRect
// 10 20 300 400".
QString RectLine(const char* name, const TDeviceRect& r)
{
    return QStringLiteral("%1 %2 %3 %4 %5\n").arg(QLatin1String(name)).arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

} // namespace

std::unique_ptr<QCoreApplication> MakeToolApplication(int& argc, char** argv)
{
    // Page commands are recognised by position: layout as the first argument, or print as the
    // third, after the variant option and its value.
    const bool pages = (argc > 1 && std::strcmp(argv[1], "layout") == 0)
                    || (argc > 3 && std::strcmp(argv[3], "print") == 0);
    if (!pages)
        return nullptr;
    // A QT_QPA_PLATFORM that names a platform is kept; only an unset or empty one becomes
    // offscreen, set before the application object is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

int RunLayout(const QStringList& args)
{
    const QString command = QStringLiteral("layout");
    std::optional<QList<int>> caps;
    int skin = 1, fontSize = 12;
    // Options may repeat in any order and the last value wins; a repeated --caps starts from an
    // empty list, because emplace replaces the earlier one.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& option = args[i];
        if (option != QStringLiteral("--caps") && option != QStringLiteral("--skin")
            && option != QStringLiteral("--font-size"))
            throw UsageError(QStringLiteral("layout: unknown option %1 (options: --caps, --skin, --font-size)")
                                 .arg(Quoted(option)));
        // Each option consumes the next argument as its value, so the loop advances i twice for
        // each option.
        if (i + 1 == args.size())
            throw UsageError(QStringLiteral("layout: %1 needs a value").arg(option));
        const QString& value = args[++i];
        if (option == QStringLiteral("--caps")) {
            // Exactly six comma-separated whole numbers, each from 0 to MaximumCapability, for
            // example "5000,6600,100,100,600,600".
            const QStringList parts = value.split(QLatin1Char(','));
            if (parts.size() != 6)
                throw UsageError(QStringLiteral("layout: --caps %1 is not six whole numbers PW,PH,OX,OY,DPIX,DPIY")
                                     .arg(Quoted(value)));
            caps.emplace();
            for (const QString& part : parts)
                caps->append(WholeNumberArgument(command, option, part, 0, MaximumCapability));
        } else if (option == QStringLiteral("--skin")) {
            skin = WholeNumberArgument(command, option, value, 1, 9);
        } else {
            fontSize = WholeNumberArgument(command, option, value, 6, 144);
        }
    }
    // --caps is required; the skin defaults to 1 and the font size to 12.
    if (!caps)
        throw UsageError(QStringLiteral("layout: missing --caps PW,PH,OX,OY,DPIX,DPIY"));

    TLayoutPrinter printer((*caps)[0], (*caps)[1], (*caps)[2], (*caps)[3], (*caps)[4], (*caps)[5]);
    // Held until return, so the substitution covers the painter's creation, SetSkin and every
    // measurement read below.
    const ScopedApplicationPrinter substitute(printer);
    TPrinterPainter painter;
    // A skin and font size the painter rejects print "Invalid" on standard output and end with
    // Failure, with no rectangles.
    if (!painter.SetSkin(skin, fontSize)) {
        WriteText(stdout, QStringLiteral("Invalid\n"));
        return ToolExit::Failure;
    }
    WriteText(stdout, RectLine("MarginRect", painter.MarginRect()) + RectLine("BorderRect", painter.BorderRect())
                          + RectLine("TextRect", painter.TextRect())
                          + QStringLiteral("LineHeight %1\nCharsPerLine %2\nLinesPerPage %3\n")
                                .arg(painter.LineHeight())
                                .arg(painter.CharsPerLine())
                                .arg(painter.LinesPerPage()));
    return ToolExit::Success;
}

PrintArguments ParsePrintArguments(const QStringList& args)
{
    const QString command = QStringLiteral("print");
    PrintArguments result;
    std::optional<QString> title;
    QStringList paths;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Any argument without a leading "--" is a path, so paths and options may be interleaved.
        if (!arg.startsWith(QStringLiteral("--"))) {
            paths << arg;
            continue;
        }
        if (arg != QStringLiteral("--printer") && arg != QStringLiteral("--title") && arg != QStringLiteral("--copies")
            && arg != QStringLiteral("--cell"))
            throw UsageError(QStringLiteral("print: unknown option %1 (options: --printer, --copies, --title, --cell)")
                                 .arg(Quoted(arg)));
        if (i + 1 == args.size())
            throw UsageError(QStringLiteral("print: %1 needs a value").arg(arg));
        const QString& value = args[++i];
        if (arg == QStringLiteral("--printer")) {
            // An explicit empty name is refused, because an empty Printer stands for the default
            // printer.
            if (value.isEmpty())
                throw UsageError(QStringLiteral("print: --printer needs a printer's name"));
            result.Printer = value;
        } else if (arg == QStringLiteral("--title")) {
            title = value;
        } else if (arg == QStringLiteral("--copies")) {
            result.Copies = WholeNumberArgument(command, arg, value, 1, 1000);
        } else {
            result.CellSize = WholeNumberArgument(command, arg, value, 1, MaximumExportCellSize);
        }
    }
    // Exactly one path: none reports the missing icon, and more than one quotes the second.
    if (paths.size() != 1)
        throw UsageError(paths.isEmpty() ? QStringLiteral("print: missing ICON.ico")
                                         : QStringLiteral("print: one icon only, not also %1").arg(Quoted(paths[1])));
    result.IconPath = paths[0];
    // Without --title the title is the icon's absolute path; for example, "a.ico" given in /tmp
    // becomes "/tmp/a.ico".
    result.Title = title ? *title : QFileInfo(paths[0]).absoluteFilePath();
    return result;
}

int PrintGriddedPicture(const QImage& picture, const PrintArguments& arguments)
{
    try {
        TPrinterDevice& printer = ApplicationPrinter();
        const QStringList names = printer.printerNames();
        if (names.isEmpty()) {
            WriteText(stderr, QStringLiteral("No printer is installed; nothing was printed.\n"));
            return ToolExit::Failure;
        }
        // The name must equal an installed printer's name exactly; otherwise every installed name
        // is listed in the error.
        if (!arguments.Printer.isEmpty()) {
            const qsizetype index = names.indexOf(arguments.Printer);
            if (index < 0) {
                WriteText(stderr, QStringLiteral("There is no printer \"%1\"; the installed printers are: %2.\n")
                                      .arg(arguments.Printer, names.join(QStringLiteral(", "))));
                return ToolExit::Failure;
            }
            printer.setPrinterIndex(int(index));
        } else if (printer.printerIndex() < 0) {
            printer.setPrinterIndex(0);
        }
        TPrinterPainter painter;
        if (!painter.Recalculate()) {
            WriteText(stderr, QStringLiteral("The printer \"%1\" reports no page; nothing was printed.\n")
                                  .arg(printer.printerName()));
            return ToolExit::Failure;
        }
        painter.SetJobTitle(arguments.Title);
        TPageTexts texts;
        // Only the centre of the header is filled; every other page text stays empty.
        texts[HeaderCenter] = arguments.Title;
        painter.PrintPicture(picture, texts, QDateTime::currentDateTime(), arguments.Copies);
        return ToolExit::Success;
    } catch (const EPrinterError& error) {
        WriteText(stderr, QString::fromStdString(error.what()) + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
}
