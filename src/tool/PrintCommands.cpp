#include "tool/PrintCommands.h"

#include "platform/Printer.h"
#include "printing/PrinterPainter.h"
#include "tool/ExportArguments.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstring>

const char* const PrintCommandsUsage = R"(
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

namespace {

constexpr int MaximumCapability = 1000000;

// A whole number in lo..hi; nothing for any other text.
std::optional<int> ParseWhole(const QString& text, int lo, int hi)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// A printer of fixed capabilities that lays pages out and prints nothing. The printable
// area is the sheet less the unprintable strip on both sides.
class TLayoutPrinter final : public TPrinterDevice
{
public:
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

    QStringList printerNames() const override { return {QStringLiteral("layout")}; }
    int printerIndex() const override { return 0; }
    void setPrinterIndex(int) override {}
    QPageLayout::Orientation orientation() const override { return QPageLayout::Portrait; }
    void setOrientation(QPageLayout::Orientation) override {}
    bool canChangeOrientation() const override { return false; }
    PrinterCaps_Record deviceCapabilities() const override { return caps_; }
    void beginDocument(const QString&) override { throw EPrinterError("This printer only lays pages out."); }
    void newPage() override { throw EPrinterError("This printer only lays pages out."); }
    void endDocument() override { throw EPrinterError("This printer only lays pages out."); }
    QPainter* canvas() override { return nullptr; }

private:
    PrinterCaps_Record caps_;
};

QString RectLine(const char* name, const TDeviceRect& r)
{
    return QStringLiteral("%1 %2 %3 %4 %5\n").arg(QLatin1String(name)).arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

} // namespace

std::unique_ptr<QCoreApplication> MakeToolApplication(int& argc, char** argv)
{
    const bool pages = (argc > 1 && std::strcmp(argv[1], "layout") == 0)
                    || (argc > 3 && std::strcmp(argv[3], "print") == 0);
    if (!pages)
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

QStringList ToolArguments(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

std::optional<int> RunLayout(const QStringList& args)
{
    std::optional<QList<int>> caps;
    int skin = 1, fontSize = 12;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (i + 1 == args.size())
            return std::nullopt;
        const QString& option = args[i];
        const QString& value = args[++i];
        if (option == QStringLiteral("--caps")) {
            const QStringList parts = value.split(QLatin1Char(','));
            if (parts.size() != 6)
                return std::nullopt;
            caps.emplace();
            for (const QString& part : parts) {
                const std::optional<int> number = ParseWhole(part, 0, MaximumCapability);
                if (!number)
                    return std::nullopt;
                caps->append(*number);
            }
        } else if (option == QStringLiteral("--skin")) {
            const std::optional<int> number = ParseWhole(value, 1, 9);
            if (!number)
                return std::nullopt;
            skin = *number;
        } else if (option == QStringLiteral("--font-size")) {
            const std::optional<int> number = ParseWhole(value, 6, 144);
            if (!number)
                return std::nullopt;
            fontSize = *number;
        } else {
            return std::nullopt;
        }
    }
    if (!caps)
        return std::nullopt;

    TLayoutPrinter printer((*caps)[0], (*caps)[1], (*caps)[2], (*caps)[3], (*caps)[4], (*caps)[5]);
    const ScopedApplicationPrinter substitute(printer);
    TPrinterPainter painter;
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

std::optional<PrintArguments> ParsePrintArguments(const QStringList& args)
{
    PrintArguments result;
    std::optional<QString> title;
    QStringList paths;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(QStringLiteral("--"))) {
            paths << arg;
            continue;
        }
        if (i + 1 == args.size())
            return std::nullopt;
        const QString& value = args[++i];
        if (arg == QStringLiteral("--printer") && !value.isEmpty()) {
            result.Printer = value;
        } else if (arg == QStringLiteral("--title")) {
            title = value;
        } else if (arg == QStringLiteral("--copies")) {
            const std::optional<int> copies = ParseWhole(value, 1, 1000);
            if (!copies)
                return std::nullopt;
            result.Copies = *copies;
        } else if (arg == QStringLiteral("--cell")) {
            const std::optional<int> cell = ParseWhole(value, 1, MaximumExportCellSize);
            if (!cell)
                return std::nullopt;
            result.CellSize = *cell;
        } else {
            return std::nullopt;
        }
    }
    if (paths.size() != 1)
        return std::nullopt;
    result.IconPath = paths[0];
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
        texts[HeaderCenter] = arguments.Title;
        painter.PrintPicture(picture, texts, QDateTime::currentDateTime(), arguments.Copies);
        return ToolExit::Success;
    } catch (const EPrinterError& error) {
        WriteText(stderr, QString::fromStdString(error.what()) + QStringLiteral("\n"));
        return ToolExit::Failure;
    }
}
