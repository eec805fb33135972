/*
 * Builds the data-entry window in code, and the component that runs it. The constructor makes the
 * prompt, the button panel, the edit box and four zoomable buttons from ButtonRows, then calls
 * SetZoom(100). SetZoom sets fonts and heights at the largest zoom the monitor allows and leaves
 * the placing to ArrangeParts and LayoutButtons. Afterwards, resizeEvent and the event filter on
 * the button panel keep that placing current. TMoxEnterDataDialog owns one window, forwards text,
 * prompt, button mask and zoom to it, and Execute runs it modally.
 */
#include "widgets/MoxEnterDataDialog.h"

#include "widgets/FormShortCuts.h"
#include "widgets/MoxPopupDialog.h"
#include "widgets/MoxZoomBitBtn.h"
#include "widgets/MoxZoomScrollBase.h"
#include "widgets/detail/WidgetMath.h"

#include "common/Numbers.h"
#include "common/Placement.h"
#include "platform/DialogBorder.h"
#include "platform/ModalSeam.h"
#include "platform/Screens.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>


namespace {

// The height of the prompt and the button panel until the first SetZoom replaces it with the
// zoomed button height plus 4.
constexpr int PanelHeight = 29;
constexpr int ButtonWidth = 89;
constexpr int ButtonHeight = 25;
constexpr int ButtonInset = 2;
constexpr int EditFontSize = 14;
constexpr int PromptFontSize = 10;
constexpr int ButtonFontSize = 10;
// The room a window keeps free on its monitor for the window frame and the desktop's panels.
constexpr int MonitorReserve = 75;

// One button's caption, glyph and tooltip. A row's index in ButtonRows is the button's index in
// buttons_, which the BitBtn_ accessors read as OK, Cancel, Copy, Insert.
struct ButtonRow
{
    const char* Caption;
    Defined_Resource Glyph;
    const char* Hint;
};
constexpr ButtonRow ButtonRows[4] = {
    {"OK", BMP_Check, "Accept current data entry string"},
    {"Cancel", BMP_Cancel, "Cancel data entry"},
    {"Copy", BMP_Edit_Copy, "Copy current data entry string to Clipboard"},
    {"Insert", BMP_Insert, "Insert current data entry string into Application"},
};

constexpr const char* HelpLines[] = {
    "Help on Data Entry Popup",
    "",
    "F1\t: This HELP dialog.",
    "Insert\t: Insert current data entry string into application.",
    "Ctrl-C\t: Copy current data entry string to clipboard.",
    "Ctrl-A\t: Select entire current data entry string.",
    "",
    "This popup allows the user to enter a long string of text",
    "into the current application.  Normally, the user enters",
    "the desired text and clicks OK, or CANCEL to abort the",
    "dialog.  Clicking COPY puts the current string into the",
    "clipboard, and clicking INSERT puts the current string",
    "directly into the current application.  Depending on the",
    "application, the CANCEL, COPY, and/or INSERT buttons",
    "may be disabled.",
};

// Clamps to 1 point because a zoomed size can round to 0: at an effective zoom of 5, a 10-point
// prompt gives 0.05 × 10 = 0.5, which rounds to 0.
void SetPointSize(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(MaxOf(1, points));
    widget->setFont(font);
}

// The bevelled panel look the kit's dialogs share.
void MakeBevelled(QFrame* panel)
{
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
}

} // namespace

// Every line, blank ones included, is followed by CR LF, so the text ends with a line break.
QString EnterDataHelpText()
{
    QString text;
    for (const char* line : HelpLines)
        text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return text;
}

TForm_EnterData::TForm_EnterData(QWidget* parent)
    : QDialog(parent)
    , InsertProc([](const QString&) {})
    , prompt_(new QLabel(this))
    , buttonPanel_(new QFrame(this))
    , edit_(new QLineEdit(this))
{
    // A dialog border with only the system menu: a close box, no minimise or maximise button.
    SetDialogBorder(*this, BorderIcon::SystemMenu);
    setWindowTitle(QStringLiteral("Enter Data"));
    setWindowState(Qt::WindowNoState);
    resize(500, 250);
    move(0, 0);
    SetPanelColor(this, SystemColor::ButtonFace);
    // The callback hands each key stroke to FormShortCut and passes on its answer, true when the
    // key was handled.
    new TFormShortCuts(*this, [this](const KeyStroke& key) { return FormShortCut(key); });

    MakeBevelled(prompt_);
    prompt_->setTextFormat(Qt::PlainText);
    prompt_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    prompt_->setGeometry(0, 0, width(), PanelHeight);
    QFont promptFont(QStringLiteral("Arial"));
    promptFont.setBold(true);
    promptFont.setPointSize(PromptFontSize);
    prompt_->setFont(promptFont);

    MakeBevelled(buttonPanel_);
    buttonPanel_->setGeometry(0, height() - PanelHeight, width(), PanelHeight);
    buttonPanel_->installEventFilter(this);

    QFont editFont(QStringLiteral("Courier New"));
    editFont.setBold(true);
    edit_->setFont(editFont);
    SetEditFontSize(EditFontSize);
    edit_->move(0, prompt_->height() + 1);
    edit_->setToolTip(QStringLiteral("Enter new data string into this edit box"));

    for (std::size_t n = 0; n < buttons_.size(); ++n) {
        auto* button = new TMoxZoomBitBtn(buttonPanel_);
        button->setFont(QFont(QStringLiteral("Arial")));
        button->setGeometry(ButtonInset, ButtonInset, ButtonWidth, ButtonHeight);
        button->setToolTip(QString::fromLatin1(ButtonRows[n].Hint));
        button->SetBaseFontSize(ButtonFontSize);
        button->SetZoom(100);
        button->SetResource(ButtonRows[n].Glyph);
        button->setText(QString::fromLatin1(ButtonRows[n].Caption));
        buttons_[n] = button;
    }
    BitBtn_OK()->setDefault(true);
    connect(BitBtn_OK(), &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancel(), &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn_Copy(), &QPushButton::clicked, this, &TForm_EnterData::CopyClick);
    connect(BitBtn_Insert(), &QPushButton::clicked, this, &TForm_EnterData::InsertClick);

    // Zoom starts at 0, so that setting 100 sizes everything.
    SetZoom(100);
}

// The loop sets the edit font on each try because the needed height includes the edit box, whose
// height follows that font. At a zoom of 1000 the buttons are 250 high and the two panels need 2 ×
// 254 = 508 pixels plus the edit box. On a 768-pixel monitor the limit is 693, so the zoom drops
// by 5 while the edit box is taller than 184.
void TForm_EnterData::SetZoom(int value)
{
    const int requested = MaxOf(100, value);
    if (requested == zoom_)
        return;
    const int monitorWidth = MonitorWidth(-1);
    const int monitorHeight = MonitorHeight(-1);
    // zoom_ keeps the requested value, not the effective one, so asking again for the same value
    // returns early even when the monitor allowed less.
    zoom_ = requested;

    int zoom = requested;
    double f = 1.0;
    int buttonHeight = 0;
    int neededHeight = 0;
    for (;;) {
        f = zoom / 100.0;
        SetEditFontSize(RoundHalfEven(f * EditFontSize));
        buttonHeight = RoundHalfEven(f * ButtonHeight);
        neededHeight = 2 * (buttonHeight + 4) + edit_->height();
        // Below 10 the loop stops whatever the height, so it always ends; the last try can leave
        // the zoom at 5.
        if (zoom < 10 || neededHeight < monitorHeight - MonitorReserve)
            break;
        zoom -= 5;
    }
    effectiveZoom_ = zoom;

    // The width does not follow the zoom: on a 1920-pixel monitor it is 1440 at every zoom.
    const int clientWidth = monitorWidth * 6 / 8;
    // A dialog border: the user does not resize the window.
    setFixedSize(clientWidth, neededHeight);
    prompt_->resize(clientWidth, buttonHeight + 4);
    SetPointSize(prompt_, RoundHalfEven(f * PromptFontSize));
    buttonPanel_->resize(clientWidth, buttonHeight + 4);
    edit_->setGeometry(0, prompt_->y() + prompt_->height() + 1, clientWidth, edit_->height());
    for (TMoxZoomBitBtn* button : buttons_) {
        button->resize(button->width(), buttonHeight);
        button->SetZoom(zoom);
    }
    // Called even though setFixedSize may already have caused a resize event, because the buttons'
    // heights changed here even when the window size did not.
    ArrangeParts();
}

void TForm_EnterData::SetEditFontSize(int points)
{
    SetPointSize(edit_, points);
    // A one-line edit box is as high as its font asks.
    edit_->resize(edit_->width(), edit_->sizeHint().height());
}

// Widths follow the window, and heights stay as SetZoom left them; the button panel is pinned to
// the bottom edge.
void TForm_EnterData::ArrangeParts()
{
    prompt_->setGeometry(0, 0, width(), prompt_->height());
    buttonPanel_->setGeometry(0, height() - buttonPanel_->height(), width(), buttonPanel_->height());
    // Called directly because the panel's size may be unchanged while the buttons' height has
    // changed.
    LayoutButtons();
}

// With a 1443-pixel panel each column is (1443 − 4) / 4 = 359, x ends at 2 + 4 × 359 = 1438, and
// the 3 pixels left over before the 2-pixel margin go to Insert.
void TForm_EnterData::LayoutButtons()
{
    const int panelWidth = buttonPanel_->width();
    const int column = (panelWidth - 4) / 4;
    // Every button takes OK's height, which SetZoom set to the same value for all four.
    const int height = BitBtn_OK()->height();
    int x = ButtonInset;
    for (TMoxZoomBitBtn* button : buttons_) {
        button->setGeometry(x, ButtonInset, column, height);
        x += column;
    }
    const int rest = panelWidth - x - ButtonInset;
    if (rest > 0)
        BitBtn_Insert()->resize(BitBtn_Insert()->width() + rest, height);
}

void TForm_EnterData::CopyClick()
{
    QGuiApplication::clipboard()->setText(edit_->text());
}

void TForm_EnterData::InsertClick()
{
    // The check keeps an InsertProc set to an empty function from throwing std::bad_function_call.
    if (InsertProc)
        InsertProc(edit_->text());
}

void TForm_EnterData::SelectAll()
{
    edit_->setFocus();
    edit_->selectAll();
}

void TForm_EnterData::ShowHelp()
{
    // A local popup: ShowText runs it modally, so it is destroyed only after the user closes it.
    TMoxPopupDialog help;
    help.SizeToHalf();
    help.SetFont(QStringLiteral("Arial"), 12, FontStyle::Bold, StandardColor::Black, SystemColor::ButtonFace);
    // Passes the requested zoom, not the effective one; the -1 given to ShowText then keeps this
    // zoom instead of setting another.
    help.SetZoom(zoom_);
    help.ShowText(EnterDataHelpText(), true, QStringLiteral("Help on Data Entry"), -1);
}

bool TForm_EnterData::FormShortCut(const KeyStroke& key)
{
    // ShiftState() means no modifier at all, and the match is exact: Shift+F1 or Ctrl+Shift+C is
    // not handled here and returns false.
    if (key.Shift == ShiftState()) {
        if (key.VirtualKey == VirtualKey::F1) {
            ShowHelp();
            return true;
        }
        if (key.VirtualKey == VirtualKey::Insert) {
            InsertClick();
            return true;
        }
    }
    if (key.Shift == ShiftState(ShiftKey::Ctrl)) {
        if (key.VirtualKey == 'A') {
            SelectAll();
            return true;
        }
        if (key.VirtualKey == 'C') {
            CopyClick();
            return true;
        }
    }
    return false;
}

void TForm_EnterData::setVisible(bool visible)
{
    if (visible)
        edit_->setFocus();
    QDialog::setVisible(visible);
    // After the dialog's own showing: it hands the focus to the edit box as a tab would,
    // which selects the whole text.
    if (visible) {
        edit_->deselect();
        edit_->setCursorPosition(static_cast<int>(edit_->text().size()));
    }
}

void TForm_EnterData::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred again at each showing, after the base class has run, using the window's current
    // size.
    move(PlaceLeft(width(), PlaceCentred, -1), PlaceTop(height(), PlaceCentred, -1));
}

void TForm_EnterData::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ArrangeParts();
}

void TForm_EnterData::keyPressEvent(QKeyEvent* event)
{
    // Escape is the Cancel button's: a disabled Cancel leaves the window open.
    if (event->matches(QKeySequence::Cancel)) {
        BitBtn_Cancel()->click();
        // The key is accepted either way, so QDialog's own Escape handling never closes the window
        // behind a disabled Cancel.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TForm_EnterData::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buttonPanel_ && event->type() == QEvent::Resize)
        LayoutButtons();
    return QDialog::eventFilter(watched, event);
}

// The window gets no parent; the unique_ptr frees it together with this component.
TMoxEnterDataDialog::TMoxEnterDataDialog(QObject* owner)
    : QObject(owner)
    , form_(std::make_unique<TForm_EnterData>())
{
}

TMoxEnterDataDialog::~TMoxEnterDataDialog() = default;

bool TMoxEnterDataDialog::Execute()
{
    return RunModal(*form_) == QDialog::Accepted;
}

QString TMoxEnterDataDialog::GetText() const
{
    return form_->Edit_Data()->text();
}

void TMoxEnterDataDialog::SetText(const QString& text)
{
    form_->Edit_Data()->setText(text);
}

void TMoxEnterDataDialog::SetCaption(const QString& text)
{
    form_->Panel_Prompt()->setText(text);
}

void TMoxEnterDataDialog::SetButtonMask(int mask)
{
    // A mask of 5, bits 0 and 2, enables Cancel and Insert and disables Copy.
    form_->BitBtn_Cancel()->setEnabled((mask & 1) != 0);
    form_->BitBtn_Copy()->setEnabled((mask & 2) != 0);
    form_->BitBtn_Insert()->setEnabled((mask & 4) != 0);
}

int TMoxEnterDataDialog::Zoom() const
{
    return form_->Zoom();
}

void TMoxEnterDataDialog::SetZoom(int value)
{
    form_->SetZoom(value);
}
