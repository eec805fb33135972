// Plays the user of the print dialog on the real printers, for the check that reads back what
// the print queue made of it (tests/oracle/check_printing.py dialog). Each run answers the
// dialogs through the modal seam, picks PRINTER in the dialog's printer list and prints.
//
//   print_dialog_driver editor PRINTER ICON
//       the 32 x 32, 16-colour editor opens ICON and runs "Print Expanded (Gridded) Image...";
//       Print Page
//   print_dialog_driver pages PRINTER TITLE LINES_PER_PAGE PAGES
//       a text of PAGES pages of LINES_PER_PAGE lines (line i of page p is 8p "#") titled
//       TITLE; line numbers on, skin 7, page 2, 2 copies, not collated; Print Page
//   print_dialog_driver status PRINTER ICON
//       the editor opens ICON, shows "Show Icon Status" and presses Print in the message;
//       Print All (Print Page for a report of one page)
// Prints "printed" when the dialog closed with OK.

#include "editor/MainWindow.h"
#include "editor/ProgramStart.h"
#include "printing/MoxPrintDialog.h"
#include "widgets/MoxPopupDialog.h"
#include "widgets/MoxSuperSpin.h"
#include "widgets/MoxZoomBitBtn.h"
#include "widgets/MoxZoomCheckBox.h"

#include "platform/Application.h"
#include "platform/ModalSeam.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>

#include <cstdio>

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

// Picks the printer in the dialog's list as a user does.
bool ChoosePrinter(TForm_Print& form, const QString& printer)
{
    const int index = form.ComboBox_Printer()->findText(printer);
    if (index < 0)
        return false;
    form.ComboBox_Printer()->setCurrentIndex(index);
    form.ComboBox_PrinterChange();
    return true;
}

// The dialogs of one run: file dialogs get the icon, message windows press Print (once) and
// OK, the print dialog is played by `play`.
class Answers
{
public:
    Answers(QString icon, QString printer, std::function<void(TForm_Print&)> play)
        : icon_(std::move(icon))
        , printer_(std::move(printer))
        , play_(std::move(play))
        , handler_([this](QDialog& dialog) { return Answer(dialog); })
    {
    }

    bool printed = false;
    QString failure;

private:
    int Answer(QDialog& dialog)
    {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(icon_);
            return QDialog::Accepted;
        }
        if (auto* popup = qobject_cast<TForm_Popup*>(&dialog)) {
            if (!popupPrinted_) {
                popupPrinted_ = true;
                popup->Button_Print()->click();
            }
            popup->Button_OK()->click();
            return popup->result();
        }
        if (auto* form = qobject_cast<TForm_Print*>(&dialog)) {
            if (!ChoosePrinter(*form, printer_)) {
                failure = QStringLiteral("no printer ") + printer_ + QStringLiteral(" in the dialog's list");
                form->BitBtn_CancelClick();
                return form->result();
            }
            form->setResult(QDialog::Rejected);
            play_(*form);
            printed = form->result() == QDialog::Accepted;
            return form->result();
        }
        failure = QStringLiteral("unexpected dialog: ") + dialog.windowTitle();
        return QDialog::Rejected;
    }

    QString icon_;
    QString printer_;
    std::function<void(TForm_Print&)> play_;
    bool popupPrinted_ = false;
    ScopedModalHandler handler_;
};

int Finish(const Answers& answers)
{
    if (!answers.failure.isEmpty())
        return Fail(answers.failure);
    if (!answers.printed)
        return Fail(QStringLiteral("the print dialog did not print"));
    std::printf("printed\n");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    RegisterStartupAllocations();
    TApplication application(argc, argv);
    InitialiseApplication(application);
    const QStringList args = QCoreApplication::arguments().mid(1);

    if (args.size() == 3 && (args[0] == QLatin1String("editor") || args[0] == QLatin1String("status"))) {
        const bool status = args[0] == QLatin1String("status");
        Answers answers(args[2], args[1], [status](TForm_Print& form) {
            if (status && form.BitBtn_PrintAll()->isEnabled())
                form.BitBtn_PrintAll()->click();
            else
                form.BitBtn_PrintPage()->click();
        });
        TForm_Main_Monoglyph window;
        window.show();
        window.findChild<QAction*>(QStringLiteral("Open1"))->trigger();
        window.findChild<QAction*>(status ? QStringLiteral("ShowStatusofCurrentIcon1")
                                          : QStringLiteral("PrintExpandedGriddedImage1"))
            ->trigger();
        return Finish(answers);
    }

    if (args.size() == 5 && args[0] == QLatin1String("pages")) {
        const int linesPerPage = args[3].toInt();
        const int pages = args[4].toInt();
        QStringList lines;
        for (int page = 1; page <= pages; ++page)
            for (int i = 0; i < linesPerPage; ++i)
                lines << QString(8 * page, QLatin1Char('#'));
        Answers answers(QString(), args[1], [](TForm_Print& form) {
            form.CheckBox_LineNumbers()->SetChecked(true);
            form.RefreshDialog();
            form.Spin_Skin()->SetValue(7);
            form.Spin_Page()->SetValue(2);
            form.Spin_Copies()->SetValue(2);
            form.CheckBox_Collate()->SetChecked(false);
            form.BitBtn_PrintPage()->click();
        });
        TMoxPrintDialog dialog;
        dialog.ExecuteText(lines, args[2]);
        return Finish(answers);
    }
    return Fail(QStringLiteral("usage: print_dialog_driver editor|status PRINTER ICON | pages PRINTER TITLE "
                               "LINES_PER_PAGE PAGES"));
}
