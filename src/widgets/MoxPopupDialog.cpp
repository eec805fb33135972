/*
 * Builds the message window in code, and the component that owns it. The constructor makes a
 * header with three zoomable buttons, a status bar and a read-only text area, then calls SetZoom,
 * which scales their fonts and sizes. On every resize, ArrangeParts stacks header, text and status
 * bar to fill the window. ShowText fills in the text, decides whether Print is shown and enabled,
 * places the visible buttons, runs the window modally and then restores its normal state. Print
 * passes the lines to one process-wide proc held in a function-local static.
 */
#include "widgets/MoxPopupDialog.h"

#include "widgets/detail/WidgetMath.h"
#include "widgets/MoxZoomBitBtn.h"
#include "widgets/MoxZoomScrollBase.h"

#include "common/Numbers.h"
#include "common/Placement.h"
#include "platform/Application.h"
#include "platform/DialogBorder.h"
#include "platform/ModalSeam.h"
#include "platform/Printer.h"
#include "platform/Screens.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocumentFragment>


namespace {

constexpr int ButtonWidth = 89;
constexpr int ButtonHeight = 25;
constexpr int ButtonTop = 2;
constexpr int ButtonsLeft = 2;

struct ButtonRow
{
    const char* Caption;
    Defined_Resource Glyph;
};
constexpr ButtonRow ButtonRows[3] = {{"OK", BMP_Check}, {"Copy", BMP_Edit_Copy}, {"Print", BMP_Printer}};

// Made on first use, so SetPopupPrintProc works whenever it runs during start-up; the proc stays
// empty until set.
TPopupPrintProc& PopupPrintProc()
{
    static TPopupPrintProc proc;
    return proc;
}

} // namespace

void SetPopupPrintProc(TPopupPrintProc proc)
{
    PopupPrintProc() = std::move(proc);
}

TForm_Popup::TForm_Popup(QWidget* parent)
    : QDialog(parent)
    , header_(new QFrame(this))
    , status_(new QStatusBar(this))
    , text_(new QPlainTextEdit(this))
{
    SetDialogBorder(*this, BorderIcon::SystemMenu | BorderIcon::Maximize);
    setWindowState(Qt::WindowNoState);
    resize(400, 300);
    setMinimumSize(320, 200);
    SetPanelColor(this, SystemColor::ButtonFace);
    QFont formFont = font();
    formFont.setPointSize(12);
    formFont.setBold(true);
    setFont(formFont);

    header_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    header_->setLineWidth(1);
    header_->resize(width(), 29);
    status_->setSizeGripEnabled(false);
    status_->setFixedHeight(20);

    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont textFont(QStringLiteral("Arial"));
    textFont.setPointSize(baseFontSize_);
    text_->setFont(textFont);
    SetBackColor(SystemColor::ButtonFace);

    for (int n = 0; n < 3; ++n) {
        auto* button = new TMoxZoomBitBtn(header_);
        button->setGeometry(n * ButtonWidth + ButtonsLeft, ButtonTop, ButtonWidth, ButtonHeight);
        QFont buttonFont(QStringLiteral("Arial"));
        button->setFont(buttonFont);
        button->SetBaseFontSize(10);
        button->SetZoom(100);
        button->SetResource(ButtonRows[n].Glyph);
        button->setText(QString::fromLatin1(ButtonRows[n].Caption));
        // With auto-default on, a focused Copy or Print would become the default button while
        // focused and take Enter away from OK.
        button->setAutoDefault(false);
        buttons_[static_cast<std::size_t>(n)] = button;
    }
    // Enter closes the message as OK does, wherever the focus is in the window.
    Button_OK()->setDefault(true);
    connect(Button_OK(), &QPushButton::clicked, this, &TForm_Popup::OKClick);
    connect(Button_Copy(), &QPushButton::clicked, this, &TForm_Popup::CopyClick);
    connect(Button_Print(), &QPushButton::clicked, this, &TForm_Popup::PrintClick);
    // Whether Print is enabled is decided when a text is shown (ShowText), not here: asking the
    // print system for its printers is slow, and the popup is made while the program starts.

    setWindowTitle(QString());
    // SetZoom has no same-value check, so calling it with the initial 100 still sizes every part.
    SetZoom(100);
}

// At zoom 150 with a 12-point base: text 18 points, status bar 30, header 38 + 4 = 42, buttons 134
// × 38, since 133.5 and 37.5 round half to even. The buttons keep their x, so they overlap until
// LayOutButtons runs.
void TForm_Popup::SetZoom(int value)
{
    zoom_ = MaxOf(100, value);
    const double f = zoom_ / 100.0;
    QFont textFont = text_->font();
    textFont.setPointSize(RoundHalfEven(f * baseFontSize_));
    text_->setFont(textFont);
    status_->setFixedHeight(RoundHalfEven(f * 20));
    header_->resize(header_->width(), RoundHalfEven(f * ButtonHeight) + 4);
    for (TMoxZoomBitBtn* button : buttons_) {
        button->resize(RoundHalfEven(f * ButtonWidth), RoundHalfEven(f * ButtonHeight));
        button->SetZoom(zoom_);
    }
    ArrangeParts();
}

void TForm_Popup::ShowText(const QString& text, bool showPrint, const QString& title, int zoom)
{
    // A zoom of 0 or less keeps the current zoom.
    if (zoom > 0)
        SetZoom(zoom);
    Button_OK()->setVisible(true);
    Button_Copy()->setVisible(true);
    Button_Print()->setVisible(showPrint);
    printTitle_ = title;
    setWindowTitle(QStringLiteral("Show Message"));
    text_->setVisible(true);
    text_->setPlainText(text);
    // Asked on every showing, so a printer added since the last message is picked up.
    Button_Print()->setEnabled(PrinterInstalled());

    // Runs after the visibility is set, because hidden buttons are skipped.
    LayOutButtons();

    const QSize normalSize = size();
    RunModal(*this);
    // The next message opens in the normal state, centred, at the size the user left it, or
    // at the size it had before the user maximised it. That size is set here: a window
    // manager gives a maximised window its size back only while the window is shown, and
    // this one is hidden by now; it grew the frame before it reported the new state, so
    // the platform's own record of the normal size is the maximised one.
    const bool maximised = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    setWindowState(Qt::WindowNoState);
    if (maximised)
        resize(normalSize);
}

void TForm_Popup::LayOutButtons()
{
    int left = ButtonsLeft;
    for (TMoxZoomBitBtn* button : buttons_) {
        // Hidden buttons take no room; at zoom 100 the three visible ones land at x 2, 91 and 180.
        if (button->isHidden())
            continue;
        button->move(left, button->y());
        left += button->width();
    }
}

void TForm_Popup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    move(PlaceLeft(width(), PlaceCentred, -1), PlaceTop(height(), PlaceCentred, -1));
    // The OK button takes the focus, so Space closes the message at once as well.
    Button_OK()->setFocus();
}

void TForm_Popup::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ArrangeParts();
}

void TForm_Popup::ArrangeParts()
{
    const int headerHeight = header_->height();
    header_->setGeometry(0, 0, width(), headerHeight);
    status_->setGeometry(0, height() - status_->height(), width(), status_->height());
    // The text area's height is clamped at 0 when header and status bar together are taller than
    // the window.
    text_->setGeometry(0, headerHeight, width(), MaxOf(0, height() - headerHeight - status_->height()));
}

void TForm_Popup::SetFontName(const QString& name)
{
    QFont textFont = text_->font();
    textFont.setFamily(name);
    text_->setFont(textFont);
}

void TForm_Popup::SetFontSize(int points)
{
    baseFontSize_ = points;
    QFont textFont = text_->font();
    // 12 points at zoom 150 give 18; a result below 1 becomes 1.
    textFont.setPointSize(MaxOf(1, points * zoom_ / 100));
    text_->setFont(textFont);
}

void TForm_Popup::SetFontStyle(FontStyles styles)
{
    QFont textFont = text_->font();
    ApplyFontStyles(textFont, styles);
    text_->setFont(textFont);
}

void TForm_Popup::SetFontColor(TColor color)
{
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Text, ToQColor(color));
    text_->setPalette(palette);
}

void TForm_Popup::SetBackColor(TColor color)
{
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    text_->setPalette(palette);
}

void TForm_Popup::SizeTo(int width, int height)
{
    // The state is cleared first so the new size is the normal one; centring then uses that size.
    setWindowState(Qt::WindowNoState);
    resize(width, height);
    move(PlaceLeft(this->width(), PlaceCentred, -1), PlaceTop(this->height(), PlaceCentred, -1));
}

void TForm_Popup::SizeToLarge()
{
    // On a 1920 × 1080 monitor this is 1680 × 945.
    SizeTo(MonitorWidth(-1) * 7 / 8, MonitorHeight(-1) * 7 / 8);
}

void TForm_Popup::SizeToHalf()
{
    SizeTo(MonitorWidth(-1) / 2, MonitorHeight(-1) / 2);
}

void TForm_Popup::OKClick()
{
    // The text is cleared and the area hidden before closing; ShowText shows the area again and
    // sets the new text.
    text_->clear();
    text_->hide();
    done(QDialog::Accepted);
}

void TForm_Popup::CopyClick()
{
    const QTextCursor remembered = text_->textCursor();
    QTextCursor selection = remembered;
    // An empty selection, start equal to end, widens the copy to the whole document. The copy
    // works on a separate cursor, and afterwards the text area's own cursor is set back to the
    // remembered one.
    if (selection.selectionEnd() - selection.selectionStart() <= 0)
        selection.select(QTextCursor::Document);
    // The fragment gives "\n" between lines; selectedText() would give U+2029.
    QGuiApplication::clipboard()->setText(selection.selection().toPlainText());
    text_->setTextCursor(remembered);
}

QStringList TForm_Popup::TextLines() const
{
    // "a\r\nb\r\n" becomes "a\nb\n", loses its last "\n" and splits into a and b. Empty text
    // returns an empty list, where split would give one empty line.
    QString text = text_->toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.isEmpty())
        return {};
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

void TForm_Popup::PrintClick()
{
    // Runs inside the button's signal: nothing may unwind through Qt.
    try {
        // The proc is copied before the call, so the copy stays alive even if the call replaces
        // the stored one; an empty proc does nothing.
        if (const TPopupPrintProc proc = PopupPrintProc())
            proc(TextLines(), printTitle_, zoom_);
    } catch (...) {
        ReportUnhandledError(std::current_exception());
    }
}

// The window has no parent; the unique_ptr frees it together with the component.
TMoxPopupDialog::TMoxPopupDialog(QObject* owner)
    : QObject(owner)
    , form_(std::make_unique<TForm_Popup>())
{
}

TMoxPopupDialog::~TMoxPopupDialog() = default;

int TMoxPopupDialog::Zoom() const
{
    return form_->Zoom();
}

void TMoxPopupDialog::SetZoom(int value)
{
    form_->SetZoom(value);
}

void TMoxPopupDialog::ShowText(const QString& text, bool showPrint, const QString& title, int zoom)
{
    form_->ShowText(text, showPrint, title, zoom);
}

void TMoxPopupDialog::SetFont(const QString& name, int size, FontStyles styles, TColor fontColor,
                              TColor backColor)
{
    // The size is applied at the window's current zoom and kept as the base for later SetZoom
    // calls.
    form_->SetFontName(name);
    form_->SetFontSize(size);
    form_->SetFontStyle(styles);
    form_->SetFontColor(fontColor);
    form_->SetBackColor(backColor);
}

void TMoxPopupDialog::SizeToLarge()
{
    form_->SizeToLarge();
}

void TMoxPopupDialog::SizeToHalf()
{
    form_->SizeToHalf();
}

void TMoxPopupDialog::RestoreNormal()
{
    // Only the state changes; size and position stay as they are.
    form_->setWindowState(Qt::WindowNoState);
}
