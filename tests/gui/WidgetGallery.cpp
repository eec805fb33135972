// A window that shows every control of the widget kit at one zoom, for looking at them
// under a real X server (screenshots); the message popup opens in the screen's corner, not modally.
// "Edit Text..." runs the data-entry dialog as the print dialog does; with "enterdata" it
// opens at once instead of the popup, with "help" its help opens over it as well.
// Not a test and not a program of the product.
//   widget_gallery [ZOOM [enterdata|help]]

#include "widgets/MoxEnterDataDialog.h"
#include "widgets/MoxPopupDialog.h"
#include "widgets/MoxSuperSpin.h"
#include "widgets/MoxZoomBitBtn.h"
#include "widgets/MoxZoomCheckBox.h"
#include "widgets/MoxZoomColorPicker.h"
#include "widgets/MoxZoomScrollBar.h"
#include "widgets/MoxZoomSpeedButton.h"

#include "platform/Application.h"
#include "widgets/WidgetAllocations.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include <cmath>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    RegisterWidgetAllocations();
    const int zoom = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100;
    const QString dialog = argc > 2 ? QString::fromLatin1(argv[2]) : QString();
    const double f = zoom / 100.0;
    // Every scaled size truncates: at zoom 150, s(33) is 49 and not 49.5. A missing or non-numeric
    // zoom argument gives 0 from toInt, so every scaled value becomes 0.
    const auto s = [f](int v) { return static_cast<int>(v * f); };

    QWidget window;
    window.setWindowTitle(QStringLiteral("Widget kit at %1%").arg(zoom));
    window.resize(s(850), s(480));

    auto* small = new TMoxZoomColorPicker(&window);
    // Only the position follows the zoom; the picker keeps a fixed 202 x 60 size.
    small->setGeometry(s(10), s(10), 202, 60);
    small->SetColors(16);
    small->SetColorsPerRow(8);
    small->SetSelectedLeftIndex(9);
    small->SetSelectedRightIndex(14);

    auto* big = new TMoxZoomColorPicker(&window);
    big->setGeometry(s(10), s(80), 202, 240);
    big->SetColors(256);
    big->SetColorsPerRow(8);
    big->SetSelectedLeftIndex(40);
    big->SetSelectedRightIndex(40);
    big->VScrollBar()->SetPosition(0.3);

    auto* box = new TMoxZoomScrollBox(&window);
    box->setGeometry(s(10), s(330), s(202), s(150));
    box->SetZoom(zoom);
    auto* content = new QLabel(QStringLiteral("Payload"), box->Payload());
    content->setStyleSheet(QStringLiteral("background: #ffffe0; font-size: 40px"));
    content->resize(400, 300);
    // Gives the box the same 400 x 300 that the label was resized to, so the payload and the box
    // agree on its extent.
    box->SetPayloadSize(400, 300);
    box->HScrollBar()->SetPosition(0.25);

    const Defined_Resource glyphs[] = {BMP_Check, BMP_Cancel, BMP_Insert, BMP_Edit_Copy, BMP_Printer,
                                       BMP_Printer_Setup, BMP_Print_Portrait, BMP_Print_Landscape};
    const char* captions[] = {"OK", "Cancel", "Insert", "Copy", "Print", "Setup", "Portrait", "Landscape"};
    for (int i = 0; i < 8; ++i) {
        auto* button = new TMoxZoomBitBtn(&window);
        button->SetResource(glyphs[i]);
        button->SetBaseFontSize(10);
        button->SetZoom(zoom);
        button->setText(QString::fromLatin1(captions[i]));
        // Lays the eight buttons out in two rows of four. Column is i % 4 and row is i / 4, so
        // button 5 ("Setup") sits in column 1 of row 1. It is the one left disabled, to show how a
        // disabled button looks.
        button->setGeometry(s(230) + (i % 4) * s(100), s(10) + (i / 4) * s(32), s(96), s(28));
        button->setEnabled(i != 5);
    }
    const Defined_Resource arrows[] = {BMP_Arrow_UL, BMP_Arrow_U, BMP_Arrow_UR, BMP_Arrow_DL, BMP_Arrow_D, BMP_Arrow_DR};
    for (int i = 0; i < 6; ++i) {
        auto* button = new TMoxZoomSpeedButton(&window);
        button->SetResource(arrows[i]);
        button->SetZoom(zoom);
        button->setGeometry(s(230) + i * s(34), s(80), s(30), s(26));
    }

    // Builds ten check types in two states each, giving twenty boxes. Unchecked boxes go in the
    // left column and checked ones in the right, one row per type.
    for (int type = 0; type < 10; ++type)
        for (int checked = 0; checked < 2; ++checked) {
            auto* check = new TMoxZoomCheckBox(&window);
            check->SetBaseHeight(26);
            check->SetZoom(zoom);
            check->SetCheckType(static_cast<CheckBox_Type>(type));
            check->SetChecked(checked == 1);
            check->SetCaption(checked ? QStringLiteral("Checked") : QStringLiteral("Unchecked"));
            // The height is whatever the box has after SetBaseHeight and SetZoom, not a value
            // scaled here.
            check->setGeometry(s(230) + checked * s(150), s(115) + type * s(28), s(145), check->height());
            check->setEnabled(!(type == 0 && checked == 1));
        }
    // The print dialog's spins, scaled as it scales them, and one with more parts that counts
    // its change events in its caption.
    const auto nearest = [f](int v) { return static_cast<int>(std::lround(v * f)); };
    const struct
    {
        const char* caption;
        int min, max, value, step;
    } spinRows[] = {{"Copies", 1, 1000, 1, 10}, {"Font Size", 6, 144, 12, 4}, {"Skin Style", 1, 9, 1, 5},
                    {"Page (of 12)", 1, 12, 1, 10}};
    int spinTop = s(120);
    // Stacks each new spin under the previous one. spinTop is captured by reference and grows by
    // the spin's height plus s(10), so the call order sets the vertical order.
    const auto addSpin = [&](const QString& caption, const QString& buttons, const QString& spinners) {
        auto* spin = new TMoxSuperSpin(&window);
        QFont spinFont(QStringLiteral("Arial"));
        spinFont.setPointSize(nearest(10));
        spin->setFont(spinFont);
        spin->SetValues_Buttons(buttons);
        spin->SetValues_Spinners(spinners);
        spin->SetCaption(caption);
        spin->SetWidth_Buttons(nearest(25));
        spin->SetWidth_SpinEdit(nearest(50));
        spin->SetWidth_Spinners(nearest(30));
        spin->move(s(540), spinTop);
        spinTop += spin->height() + s(10);
        return spin;
    };
    for (const auto& row : spinRows) {
        // The row's value becomes the buttons' list and its step becomes the spinners' list. Each
        // is passed as one number in text form.
        TMoxSuperSpin* spin = addSpin(QString::fromLatin1(row.caption), QString::number(row.value), QString::number(row.step));
        spin->SetMinValue(row.min);
        spin->SetMaxValue(row.max);
        spin->SetValue(row.value);
        spin->setToolTip(QStringLiteral("Select ") + QString::fromLatin1(row.caption));
    }
    TMoxSuperSpin* counting = addSpin(QStringLiteral("Changes: 0"), QStringLiteral("1, 5, 50"), QStringLiteral("1 100"));
    counting->SetMinValue(-500);
    counting->SetMaxValue(500);
    int changes = 0;
    // Both counting and changes outlive the window's use of this handler, because exec runs before
    // main returns. Each change raises the count and rewrites the caption.
    counting->OnChange = [counting, &changes] { counting->SetCaption(QStringLiteral("Changes: %1").arg(++changes)); };

    auto* edited = new QLabel(QStringLiteral("Upper center text"), &window);
    auto* editText = new TMoxZoomBitBtn(&window);
    editText->SetResource(BMP_Arrow_U);
    editText->SetBaseFontSize(10);
    editText->SetZoom(zoom);
    editText->setText(QStringLiteral("Edit Text..."));
    editText->setGeometry(s(540), spinTop + s(10), s(140), s(28));
    edited->setGeometry(s(540), spinTop + s(42), s(300), s(24));
    // The entry dialog is local, so the help timer uses its form as context; the timer is then
    // dropped if the form goes away first. The label changes only when Execute returns true. Focus
    // then goes back to the gallery window.
    const auto editUpperCenterText = [&window, edited, editText, dialog] {
        TMoxEnterDataDialog entry;
        entry.SetText(edited->text());
        entry.SetZoom(editText->Zoom());
        entry.SetButtonMask(3);
        entry.SetCaption(QStringLiteral("Edit Upper Center Text"));
        // Only "help" opens the help. "enterdata" and any other non-empty argument just open the
        // dialog.
        if (dialog == QLatin1String("help"))
            QTimer::singleShot(200, &entry.Form(), [&entry] { entry.Form().ShowHelp(); });
        if (entry.Execute())
            edited->setText(entry.GetText());
        window.activateWindow();
    };
    QObject::connect(editText, &QPushButton::clicked, &window, editUpperCenterText);
    window.show();
    // Any non-empty second argument opens the entry dialog on the first pass of the event loop and
    // never creates the popup.
    if (!dialog.isEmpty()) {
        QTimer::singleShot(0, &window, editUpperCenterText);
        return application.exec();
    }

    TMoxPopupDialog popup;
    TForm_Popup& form = popup.Form();
    form.SetZoom(zoom);
    form.SetFontName(QStringLiteral("Courier New"));
    form.SetFontSize(12);
    form.SetFontStyle(FontStyle::Bold);
    form.Memo_Text()->setPlainText(QStringLiteral("Icon file: /home/user/icons/app.ico\nColours: 16\nSize: 32x32"));
    form.setWindowTitle(QStringLiteral("Show Message"));
    form.LayOutButtons();
    form.resize(s(460), s(240));
    form.show();
    // Showing centres it; the corner keeps it off the controls.
    const QRect screen = form.screen()->geometry();
    // Puts the popup's right and bottom edges on the screen's. The +1 is there because QRect's
    // right() is left + width - 1: on a screen 1920 wide starting at 0, right() is 1919, so a
    // 460-wide form goes to x = 1460.
    form.move(screen.right() + 1 - form.width(), screen.bottom() + 1 - form.height());
    return application.exec();
}
