// Prints a text through the page painter on a real printer, for the check that reads back
// what the print queue made of it (tests/oracle/check_printing.py).
//
//   printing_sample caps PRINTER
//       the printer's sheet width and height, unprintable strips at the left and top and
//       pixels per inch across and down, in device pixels, on one line
//   printing_sample text PRINTER TITLE PAGES COPIES COLLATE SKIN [FIRST LAST]
//       a text of PAGES full pages (line i of page p is 8p "#"), with line numbers, TITLE in
//       the upper centre, the date at the lower left and "Page &P of &#" at the lower right,
//       COPIES times, collated when COLLATE is 1; pages FIRST to LAST (default all)
//   printing_sample preview PRINTER OUT.png SKIN
//       page 1 of a two-page text with tabs, line numbers and all six page texts, previewed
//       into a box of 400 x 520 as the print dialog shows it, written to OUT.png to look at

#include "platform/Printer.h"
#include "printing/PrinterPainter.h"

#include <QDateTime>
#include <QGuiApplication>

#include <cstdio>

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2)
        return Fail(QStringLiteral("usage: printing_sample caps|text|preview PRINTER ..."));
    try {
        TPrinterDevice& printer = ApplicationPrinter();
        const qsizetype index = printer.printerNames().indexOf(args[1]);
        if (index < 0)
            return Fail(QStringLiteral("no printer ") + args[1]);
        printer.setPrinterIndex(int(index));
        const PrinterCaps_Record caps = PrinterCapabilities();
        if (args[0] == QStringLiteral("caps") && args.size() == 2) {
            std::printf("%d %d %d %d %d %d\n", caps.PhysicalWidth, caps.PhysicalHeight, caps.PhysicalOffsetX,
                        caps.PhysicalOffsetY, caps.LogPixelsX, caps.LogPixelsY);
            return 0;
        }
        if (args[0] == QStringLiteral("preview") && args.size() == 4) {
            TPrinterPainter painter;
            painter.SetSkin(args[3].toInt(), 12);
            QStringList lines;
            for (int i = 0; i < 2 * painter.LinesPerPage(); ++i)
                lines << QStringLiteral("Line\t%1 of the text, with a tab and words to fill it out").arg(i + 1);
            const TPageTexts texts = {QStringLiteral("Left"), QStringLiteral("The title"), QStringLiteral("Right"),
                                      QStringLiteral("&D"), QStringLiteral("&T"), QStringLiteral("Page &P of &#")};
            QImage preview;
            painter.PreviewTextPage(preview, 400, 520, lines, texts, QDateTime::currentDateTime(), true, 1);
            return preview.save(args[2]) ? 0 : Fail(QStringLiteral("cannot write ") + args[2]);
        }
        if (args[0] != QStringLiteral("text") || (args.size() != 7 && args.size() != 9))
            return Fail(QStringLiteral("usage: printing_sample text PRINTER TITLE PAGES COPIES COLLATE SKIN [FIRST LAST]"));
        TPrinterPainter painter;
        if (!painter.SetSkin(args[6].toInt(), 12))
            return Fail(QStringLiteral("the printer reports no page"));
        const int pages = args[3].toInt();
        QStringList lines;
        for (int page = 1; page <= pages; ++page)
            for (int i = 0; i < painter.LinesPerPage(); ++i)
                lines << QString(8 * page, QLatin1Char('#'));
        TPageTexts texts;
        texts[HeaderCenter] = args[2];
        texts[FooterLeft] = QStringLiteral("&D");
        texts[FooterRight] = QStringLiteral("Page &P of &#");
        painter.SetJobTitle(args[2]);
        const int first = args.size() == 9 ? args[7].toInt() : 1;
        const int last = args.size() == 9 ? args[8].toInt() : pages;
        painter.PrintTextPages(lines, texts, QDateTime::currentDateTime(), args[4].toInt(), args[5] == QStringLiteral("1"),
                               true, first, last);
        std::printf("LinesPerPage %d\n", painter.LinesPerPage());
        return 0;
    } catch (const EPrinterError& error) {
        return Fail(QString::fromStdString(error.what()));
    }
}
