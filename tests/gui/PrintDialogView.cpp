// Opens the print dialog (not modally) at one zoom, for looking at it under a real X server
// (screenshots): a text of 200 numbered lines, a gridded picture, or no document; "help" also
// opens its help popup. It prints to the system's printers as the programs do.
// Not a test and not a program of the product.
//   print_dialog_view [ZOOM [text|picture|none|help]]

#include "printing/MoxPrintDialog.h"

#include "platform/Application.h"
#include "widgets/WidgetAllocations.h"

#include <QPainter>
#include <QTimer>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    RegisterWidgetAllocations();
    InstallPopupPrinting();
    const int zoom = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100;
    const QString kind = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("text");

    QStringList lines;
    for (int n = 1; n <= 200; ++n)
        lines << QStringLiteral("Line %1 of the sample text,\tafter a tab.").arg(n);
    // 32 x 32 cells of 15 pixels with a one-pixel grid, a blue square in the middle.
    QImage picture(481, 481, QImage::Format_BGR888);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.fillRect(8 * 15, 8 * 15, 16 * 15, 16 * 15, Qt::blue);
        painter.setPen(Qt::gray);
        for (int i = 0; i <= 32; ++i) {
            painter.drawLine(i * 15, 0, i * 15, 480);
            painter.drawLine(0, i * 15, 480, i * 15);
        }
    }

    TMoxPrintDialog dialog;
    dialog.SetZoom(zoom);
    TForm_Print& form = dialog.Form();
    TPageTexts texts;
    if (kind == QLatin1String("picture")) {
        texts[HeaderCenter] = QStringLiteral("/home/user/icons/sample.ico");
        form.SetPictureDocument(&picture);
    } else if (kind != QLatin1String("none")) {
        texts[HeaderCenter] = QStringLiteral("Sample Text");
        texts[FooterLeft] = QStringLiteral("&D");
        texts[FooterRight] = QStringLiteral("Page &P of &#");
        form.SetTextDocument(&lines);
    }
    form.SetPageTexts(texts);
    QObject::connect(&form, &QDialog::finished, &application, &QApplication::quit);
    form.show();
    if (kind == QLatin1String("help"))
        QTimer::singleShot(300, &form, [&form] { form.ShowHelp(); });
    return application.exec();
}
