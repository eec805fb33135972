/*
 * Builds the print preview form TForm_Print in code and wraps it in TMoxPrintDialog and a few
 * entry functions. The constructor makes bevelled panels, spins, check boxes, buttons and the
 * printer combo; SetZoom then scales fonts and heights, and AlignControls places everything from
 * the form's size down. The document shown is only a pointer to the caller's lines or image, set
 * before RunModal and cleared after it, so the caller's data must outlive the run. The entry
 * functions set the zoom, run the dialog through the modal seam and copy the page texts back.
 */
#include "printing/MoxPrintDialog.h"

#include "printing/PageUnits.h"
#include "printing/PrinterPainter.h"
#include "widgets/ImageControl.h"
#include "widgets/MoxPopupDialog.h"
#include "widgets/MoxSuperSpin.h"
#include "widgets/MoxZoomBitBtn.h"
#include "widgets/MoxZoomCheckBox.h"
#include "widgets/MoxZoomScrollBase.h"
#include "widgets/MoxZoomSpeedButton.h"
#include "widgets/Panel.h"

#include "common/Numbers.h"
#include "platform/DialogBorder.h"
#include "platform/ModalSeam.h"
#include "platform/Screens.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// Sizes at 100% zoom: SetZoom scales the height by zoom / 100, so 26 at 150% gives 39.
constexpr int ButtonBaseHeight = 26;
constexpr int ButtonBaseWidth = 89;

// A panel with a raised outer and a lowered inner bevel, one pixel each: what its children
// are placed within starts 2 pixels in from every edge.
class TBevelPanel : public TPanel
{
public:
    explicit TBevelPanel(QWidget* parent)
        : TPanel(parent)
    {
        setFrameStyle(QFrame::NoFrame);
        // These margins match the two 1-pixel bevels drawn in paintEvent, so contentsRect(), which
        // AlignControls uses, lies inside them.
        setContentsMargins(2, 2, 2, 2);
        SetColor(ToQColor(SystemColor::ButtonFace));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        TPanel::paintEvent(event);
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), false, 1);
        qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), true, 1);
    }
};

// One spin's settings. Value is both the starting value and the text of its button values, and
// Step is the text of its spinner values.
struct SpinRow
{
    const char* Name;
    const char* Caption;
    int MinValue, MaxValue, Value, Step;
    const char* Hint;
};
// In creation and display order.
constexpr SpinRow SpinRows[4] = {
    {"Spin_Copies", "Copies", 1, 1000, 1, 10, "Select number of copies of the document to print"},
    {"Spin_FontSize", "Font Size", 6, 144, 12, 4, "Select size of printed text style"},
    {"Spin_Skin", "Skin Style", 1, 9, 1, 5, "Select page layout style"},
    {"Spin_Page", "Page Number", 1, 2, 1, 10, "Select individual page to preview"},
};

struct TextButtonRow
{
    const char* Name;
    const char* Caption;
    Defined_Resource Glyph;
};
// Rows 0 to 2 go on the header panel and rows 3 to 5 on the footer; each button gets the tag n +
// 1.
constexpr TextButtonRow TextButtonRows[6] = {
    {"SpeedButton_HeaderLeft", "Left", BMP_Arrow_UL},   {"SpeedButton_HeaderCenter", "Center", BMP_Arrow_U},
    {"SpeedButton_HeaderRight", "Right", BMP_Arrow_UR}, {"SpeedButton_FooterLeft", "Left", BMP_Arrow_DL},
    {"SpeedButton_FooterCenter", "Center", BMP_Arrow_D}, {"SpeedButton_FooterRight", "Right", BMP_Arrow_DR},
};

QFont ArialFont(int points)
{
    QFont font(QStringLiteral("Arial"));
    // MaxOf keeps the point size at least 1, since QFont ignores sizes below 1.
    font.setPointSize(MaxOf(1, points));
    font.setBold(false);
    font.setItalic(false);
    return font;
}

void SetPointSize(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(MaxOf(1, points));
    widget->setFont(font);
}

template <class Button>
void SetUpGlyphButton(Button* button, const char* name, const QString& caption, Defined_Resource glyph,
                      const QString& hint)
{
    button->setObjectName(QLatin1String(name));
    button->setFont(ArialFont(10));
    button->SetBaseFontSize(10);
    button->SetZoom(100);
    // This is only a starting geometry: the Layout methods replace the width and position, and
    // SetZoom replaces the height.
    button->setGeometry(2, 2, ButtonBaseWidth, ButtonBaseHeight);
    button->SetResource(glyph);
    button->setText(caption);
    button->setToolTip(hint);
}

} // namespace

TForm_Print::TForm_Print()
    : QDialog(nullptr)
{
    // A dialog border with no icons: the caption alone, no close box, no minimise or maximise.
    SetDialogBorder(*this, {});
    setObjectName(QStringLiteral("Form_Print"));
    setWindowTitle(QStringLiteral("Embedded Print"));
    setWindowState(Qt::WindowNoState);
    SetPanelColor(this, SystemColor::ButtonFace);
    setFont(ArialFont(10));
    setMinimumSize(100, 100);
    resize(400, 300);
    // Off-screen until it is shown and centred.
    move(MonitorWidth(-1), 0);

    // Panels come first because every later control is a child of one of them. The combo comes
    // after the buttons because it is placed to the right of Setup.
    BuildPanels();
    imagePreview_ = new TImageControl(panelPreview_);
    imagePreview_->setObjectName(QStringLiteral("Image_Preview"));
    // A 1x1 white image gives the preview a bitmap before any page is drawn.
    imagePreview_->Bitmap() = QImage(1, 1, QImage::Format_BGR888);
    imagePreview_->Bitmap().fill(Qt::white);
    BuildSpins();
    BuildCheckBoxes();
    BuildButtons();
    BuildSpeedButtons();
    comboPrinter_ = new QComboBox(panelPrinter_);
    comboPrinter_->setObjectName(QStringLiteral("ComboBox_Printer"));
    comboPrinter_->setEditable(false);
    comboPrinter_->setMaxVisibleItems(8);
    comboPrinter_->setFont(ArialFont(10));
    comboPrinter_->move(bitBtnSetup_->width() + 2, 2);
    // activated fires only on a user's choice, not when the index is set in code.
    connect(comboPrinter_, &QComboBox::activated, this, [this] { ComboBox_PrinterChange(); });
    new TFormShortCuts(*this, [this](const KeyStroke& key) { return FormShortCut(key); });

    // Qt sizes the client area itself; the frame a window manager adds is not known before the
    // window is first shown, and counts as nothing here.
    nonClientHeight_ = frameGeometry().height() - height();
    nonClientWidth_ = frameGeometry().width() - width();
    // Zero is below any zoom SetZoom accepts, so SetZoom(100) below is never skipped as unchanged.
    zoom_ = 0;

    painter_ = std::make_unique<TPrinterPainter>();
    texts_ = {};
    ClearDocument();

    SetZoom(100);
    // This is set only after SetZoom, which holds ready_ false while it scales and then restores
    // the value it found.
    ready_ = true;
    RefreshDialog();
    LayoutChange();
}

TForm_Print::~TForm_Print()
{
    // This only drops the pointers to the caller's lines or image; the form never owns them.
    ClearDocument();
}

void TForm_Print::BuildPanels()
{
    const auto panel = [](QWidget* parent, const char* name) {
        auto* p = new TBevelPanel(parent);
        p->setObjectName(QLatin1String(name));
        return p;
    };
    panelPrinter_ = panel(this, "Panel_Printer");
    panelPrinter_->setFont(ArialFont(12));
    // These are only starting heights: SetZoom makes each row a button's height plus 4, and
    // AlignControls sets widths and positions.
    panelPrinter_->resize(width(), 30);
    panelButtons_ = panel(this, "Panel_Buttons");
    panelButtons_->resize(width(), 30);
    panelPreview_ = panel(this, "Panel_Preview");
    panelOptions_ = panel(this, "Panel_Options");
    // These three sit inside the preview panel, and panelSpins_ sits inside the options panel;
    // AlignControls and AlignOptions place them within their parent's contentsRect.
    panelOrientation_ = panel(panelPreview_, "Panel_Orientation");
    panelHeader_ = panel(panelPreview_, "Panel_Header");
    panelFooter_ = panel(panelPreview_, "Panel_Footer");
    panelSpins_ = panel(panelOptions_, "Panel_Spins");
}

void TForm_Print::BuildSpins()
{
    // This array is in SpinRows order: row n configures *spins[n].
    std::array<TMoxSuperSpin**, 4> spins = {&spinCopies_, &spinFontSize_, &spinSkin_, &spinPage_};
    for (std::size_t n = 0; n < spins.size(); ++n) {
        const SpinRow& row = SpinRows[n];
        auto* spin = new TMoxSuperSpin(panelSpins_);
        spin->setObjectName(QLatin1String(row.Name));
        spin->move(10, 10);
        spin->setFont(ArialFont(10));
        spin->SetCaption(QString::fromLatin1(row.Caption));
        spin->SetMinValue(row.MinValue);
        spin->SetMaxValue(row.MaxValue);
        spin->SetValue(row.Value);
        spin->SetValues_Buttons(QString::number(row.Value));
        spin->SetValues_Spinners(QString::number(row.Step));
        spin->setToolTip(QString::fromLatin1(row.Hint));
        *spins[n] = spin;
    }
    spinCopies_->OnChange = [this] { UpdatePageState(); };
    spinFontSize_->OnChange = [this] { LayoutChange(); };
    spinSkin_->OnChange = [this] { LayoutChange(); };
    spinPage_->OnChange = [this] { RefreshDialog(); };
}

void TForm_Print::BuildCheckBoxes()
{
    const auto checkBox = [this](const char* name, const char* caption, const char* hint, bool checked) {
        auto* box = new TMoxZoomCheckBox(panelOptions_);
        box->setObjectName(QLatin1String(name));
        box->SetBaseHeight(26);
        box->SetBaseFontSize(10);
        box->setFont(ArialFont(10));
        box->SetCaption(QString::fromLatin1(caption));
        box->setToolTip(QString::fromLatin1(hint));
        box->SetChecked(checked);
        return box;
    };
    checkCollate_ = checkBox("CheckBox_Collate", "Collate Pages", "Print multiple documents sequentially", true);
    checkLineNumbers_ = checkBox("CheckBox_LineNumbers", "Line Numbers",
                                 "Add sequence numbers to beginning of each line", false);
    checkLineNumbers_->OnClick = [this] { RefreshDialog(); };
}

void TForm_Print::BuildButtons()
{
    const auto button = [](QWidget* parent, const char* name, const char* caption, const char* hint,
                           Defined_Resource glyph) {
        auto* b = new TMoxZoomBitBtn(parent);
        SetUpGlyphButton(b, name, QString::fromLatin1(caption), glyph, QString::fromLatin1(hint));
        // A push button in a QDialog is auto-default otherwise, and Enter would press whichever
        // one has the focus.
        b->setAutoDefault(false);
        return b;
    };
    bitBtnPrintAll_ = button(panelButtons_, "BitBtn_PrintAll", "Print All", "Print entire document", BMP_Printer);
    bitBtnPrintPage_ = button(panelButtons_, "BitBtn_PrintPage", "Print Page", "Print current page", BMP_Printer);
    bitBtnCancel_ = button(panelButtons_, "BitBtn_Cancel", "Cancel", "Cancel print operation", BMP_Cancel);
    bitBtnCopy_ = button(panelButtons_, "BitBtn_Copy", "Copy", "Copy preview image to clipboard", BMP_Edit_Copy);
    // Setup sits on the printer row, to the left of the combo, not among the bottom buttons.
    bitBtnSetup_ = button(panelPrinter_, "BitBtn_Setup", "Setup", "Call traditional Print Setup dialog",
                          BMP_Printer_Setup);
    connect(bitBtnPrintAll_, &QPushButton::clicked, this, &TForm_Print::BitBtn_PrintAllClick);
    connect(bitBtnPrintPage_, &QPushButton::clicked, this, &TForm_Print::BitBtn_PrintPageClick);
    connect(bitBtnCancel_, &QPushButton::clicked, this, &TForm_Print::BitBtn_CancelClick);
    connect(bitBtnCopy_, &QPushButton::clicked, this, &TForm_Print::BitBtn_CopyClick);
    connect(bitBtnSetup_, &QPushButton::clicked, this, &TForm_Print::BitBtn_SetupClick);
}

void TForm_Print::BuildSpeedButtons()
{
    const auto speedButton = [](QWidget* parent, const char* name, const QString& caption, Defined_Resource glyph,
                                const QString& hint) {
        auto* b = new TMoxZoomSpeedButton(parent);
        SetUpGlyphButton(b, name, caption, glyph, hint);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QPalette palette = b->palette();
        palette.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(palette);
        return b;
    };
    const QString orientationHint = QStringLiteral("Paper Orientation: ");
    speedPortrait_ = speedButton(panelOrientation_, "SpeedButton_Portrait", QStringLiteral("Portrait"),
                                 BMP_Print_Portrait, orientationHint + QStringLiteral("Portrait"));
    speedLandscape_ = speedButton(panelOrientation_, "SpeedButton_Landscape", QStringLiteral("Landscape"),
                                  BMP_Print_Landscape, orientationHint + QStringLiteral("Landscape"));
    auto* orientation = new QButtonGroup(this);
    orientation->setExclusive(true); // the group cannot be all up
    for (TMoxZoomSpeedButton* b : {speedPortrait_, speedLandscape_}) {
        b->setCheckable(true);
        orientation->addButton(b);
        connect(b, &QToolButton::clicked, this, [this, b] { OrientationClick(b); });
    }
    // Portrait starts checked, and the exclusive group keeps exactly one of the two checked from
    // then on.
    speedPortrait_->setChecked(true);

    for (std::size_t n = 0; n < textButtons_.size(); ++n) {
        const TextButtonRow& row = TextButtonRows[n];
        const QString caption = QString::fromLatin1(row.Caption);
        auto* b = speedButton(n < 3 ? panelHeader_ : panelFooter_, row.Name, caption, row.Glyph,
                              QStringLiteral("Edit: ") + caption);
        b->setProperty("tag", static_cast<int>(n) + 1);
        connect(b, &QToolButton::clicked, this, [this, b] { EditTextClick(b); });
        textButtons_[n] = b;
    }
}

TMoxZoomSpeedButton* TForm_Print::TextButton(int tag) const
{
    // Any tag outside 1 to 6 gives null, for example TextButton(0) and TextButton(7).
    // TextButton(4) is the footer's left button.
    return tag >= 1 && tag <= 6 ? textButtons_[static_cast<std::size_t>(tag - 1)] : nullptr;
}

void TForm_Print::ClearDocument()
{
    documentKind_ = dkNone;
    lines_ = nullptr;
    picture_ = nullptr;
}

// Only the pointer is kept, and the picture pointer is cleared, so only one kind of document is
// set at a time.
void TForm_Print::SetTextDocument(const QStringList* lines)
{
    documentKind_ = dkText;
    lines_ = lines;
    picture_ = nullptr;
}

void TForm_Print::SetPictureDocument(const QImage* bitmap)
{
    documentKind_ = dkPicture;
    picture_ = bitmap;
    lines_ = nullptr;
}

void TForm_Print::SetZoom(int value)
{
    // Values below 100 become 100, and asking for the current zoom does nothing.
    const int requested = MaxOf(100, value);
    if (requested == zoom_)
        return;
    zoom_ = requested;
    const int monitorWidth = MonitorWidth(-1);
    const int monitorHeight = MonitorHeight(-1);

    int z = requested;
    double f = 1.0;
    int buttonHeight = 0;
    int row = 0;
    int width = 0;
    int height = 0;
    // This steps the layout zoom down by 5 until the window fits within the monitor less 50 by 75
    // pixels, or until it reaches 100. With no frame, a 1024x768 monitor and 300 asked, 240 gives
    // a height of 564 + 2 * 66 = 696, which is not under 693. At 235 the height is 552 + 2 * 65 =
    // 682 and the width 940 is under 974, so 235 is used.
    for (;;) {
        f = z / 100.0;
        buttonHeight = NearestInt(ButtonBaseHeight * f);
        row = buttonHeight + 4;
        width = MaxOf(600, NearestInt(400 * f)) + nonClientWidth_;
        height = MaxOf(380, NearestInt(235 * f)) + 2 * row + nonClientHeight_;
        if (z <= 100 || (width < monitorWidth - 50 && height < monitorHeight - 75))
            break;
        z -= 5;
    }
    // zoom_ keeps the requested value and layoutZoom_ the one the sizes use, so repeating the
    // request returns early even on another monitor.
    layoutZoom_ = z;

    const bool wasReady = ready_;
    ready_ = false; // the scaling below raises change events of the spins
    // setFixedSize takes the client size, so the frame added in the loop is taken off again; the
    // user cannot resize the form.
    setFixedSize(width - nonClientWidth_, height - nonClientHeight_);
    SetPointSize(comboPrinter_, NearestInt(12 * f));
    comboPrinter_->resize(comboPrinter_->width(), comboPrinter_->sizeHint().height());
    // The printer row is at least a button row high, and higher when the combo's font needs more.
    panelPrinter_->resize(panelPrinter_->width(), MaxOf(row, comboPrinter_->height() + 4));
    SetPointSize(panelPrinter_, NearestInt(12 * f));
    for (TPanel* panel : {panelButtons_, panelOrientation_, panelHeader_, panelFooter_})
        panel->resize(panel->width(), row);

    for (TMoxZoomBitBtn* b : {bitBtnPrintAll_, bitBtnPrintPage_, bitBtnCancel_, bitBtnCopy_, bitBtnSetup_}) {
        b->resize(b->width(), buttonHeight);
        b->SetZoom(z);
    }
    std::array<TMoxZoomSpeedButton*, 8> speedButtons = {speedPortrait_, speedLandscape_};
    std::copy(textButtons_.begin(), textButtons_.end(), speedButtons.begin() + 2);
    for (TMoxZoomSpeedButton* b : speedButtons) {
        b->resize(b->width(), buttonHeight);
        b->SetZoom(z);
    }
    for (TMoxSuperSpin* spin : {spinCopies_, spinFontSize_, spinSkin_, spinPage_}) {
        SetPointSize(spin, NearestInt(10 * f));
        spin->SetWidth_Buttons(NearestInt(25 * f));
        spin->SetWidth_SpinEdit(NearestInt(50 * f));
        spin->SetWidth_Spinners(NearestInt(30 * f));
    }
    for (TMoxZoomCheckBox* box : {checkCollate_, checkLineNumbers_})
        box->SetZoom(z);
    ready_ = wasReady;

    // Everything is placed again for the new sizes.
    AlignControls();
}

void TForm_Print::AlignControls()
{
    const int w = width();
    const int h = height();
    panelPrinter_->setGeometry(0, 0, w, panelPrinter_->height());
    panelButtons_->setGeometry(0, h - panelButtons_->height(), w, panelButtons_->height());
    LayoutButtons();
    LayoutPrinterRow();
    const int top = panelPrinter_->height();
    // MaxOf keeps the middle band from going negative when the two rows outgrow the form.
    const int middle = MaxOf(0, h - top - panelButtons_->height());
    // The preview column is as wide as two bottom buttons plus 4 pixels of bevel, which is why
    // LayoutButtons must run first. A 600-pixel form gives columns of 149, so the preview is 302
    // wide and the options panel 298.
    const int previewWidth = 2 * bitBtnPrintAll_->width() + 4;
    panelPreview_->setGeometry(w - previewWidth, top, previewWidth, middle);
    panelOptions_->setGeometry(0, top, MaxOf(0, w - previewWidth), middle);

    // Inside the preview panel's bevels: orientation and header rows at the top, the footer
    // row at the bottom, the picture between them.
    const QRect inner = panelPreview_->contentsRect();
    panelOrientation_->setGeometry(inner.left(), inner.top(), inner.width(), panelOrientation_->height());
    panelHeader_->setGeometry(inner.left(), panelOrientation_->geometry().bottom() + 1, inner.width(),
                              panelHeader_->height());
    panelFooter_->setGeometry(inner.left(), inner.bottom() + 1 - panelFooter_->height(), inner.width(),
                              panelFooter_->height());
    const int imageTop = panelHeader_->geometry().bottom() + 1;
    // The picture fills the space between the header and the footer, and is zero high when they
    // overlap.
    imagePreview_->setGeometry(inner.left(), imageTop, inner.width(), MaxOf(0, panelFooter_->y() - imageTop));
    LayoutHeaderButtons();
    LayoutFooterButtons();
    LayoutSpins();
    PreviewPanelResize();
}

void TForm_Print::AlignOptions()
{
    const QRect inner = panelOptions_->contentsRect();
    panelSpins_->setGeometry(inner.left(), inner.top(), inner.width(), panelSpins_->height());
    int y = panelSpins_->geometry().bottom() + 1;
    for (TMoxZoomCheckBox* box : {checkCollate_, checkLineNumbers_}) {
        // Hidden check boxes take no space; the visible ones stack below the spins in this order.
        if (box->isHidden())
            continue;
        box->setGeometry(inner.left(), y, inner.width(), box->height());
        y += box->height();
    }
}

void TForm_Print::LayoutButtons()
{
    // There are four equal columns inside the bevels, and Copy takes the rest of the division.
    // Width 603 gives columns of 149 and Copy 152.
    const int column = (panelButtons_->width() - 4) / 4;
    const int h = bitBtnPrintAll_->height();
    int x = 2;
    for (TMoxZoomBitBtn* b : {bitBtnPrintAll_, bitBtnPrintPage_, bitBtnCancel_}) {
        b->setGeometry(x, 2, column, h);
        x += column;
    }
    bitBtnCopy_->setGeometry(x, 2, panelButtons_->width() - x - 2, h);
}

void TForm_Print::LayoutPrinterRow()
{
    // Setup takes Print All's width so it lines up with the first bottom button; this needs
    // LayoutButtons to have run.
    bitBtnSetup_->setGeometry(2, 2, bitBtnPrintAll_->width(), panelPrinter_->height() - 4);
    const int left = bitBtnSetup_->x() + bitBtnSetup_->width();
    comboPrinter_->setGeometry(left, comboPrinter_->y(), panelPrinter_->width() - left - 2, comboPrinter_->height());
}

void TForm_Print::LayoutSpins()
{
    // Visible spins stack 10 pixels apart, and the panel's height follows them: two spins 30 high
    // give 10 + 40 + 40 = 90.
    int y = 10;
    for (TMoxSuperSpin* spin : {spinCopies_, spinFontSize_, spinSkin_, spinPage_}) {
        if (spin->isHidden())
            continue;
        spin->move(10, y);
        y += spin->height() + 10;
    }
    panelSpins_->resize(panelSpins_->width(), y);
    AlignOptions();
}

void TForm_Print::LayoutOrientation()
{
    const int inner = panelOrientation_->width() - 4;
    speedPortrait_->setGeometry(2, 2, inner / 2, speedPortrait_->height());
    // Landscape gets the odd pixel, so 201 gives 100 and 101.
    speedLandscape_->setGeometry(speedPortrait_->x() + speedPortrait_->width(), 2, inner - inner / 2,
                                 speedLandscape_->height());
}

namespace {

void LayOutThree(QWidget* panel, const std::array<TMoxZoomSpeedButton*, 3>& buttons)
{
    // The third column is widened to the inner right edge, so a 305-pixel panel gives 100, 100 and
    // 101.
    const int column = (panel->width() - 4) / 3;
    int x = 2;
    for (TMoxZoomSpeedButton* b : buttons) {
        b->setGeometry(x, 2, column, b->height());
        x += column;
    }
    TMoxZoomSpeedButton* third = buttons[2];
    third->resize(panel->width() - third->x() - 2, third->height());
}

} // namespace

void TForm_Print::LayoutHeaderButtons()
{
    LayOutThree(panelHeader_, {textButtons_[0], textButtons_[1], textButtons_[2]});
}

void TForm_Print::LayoutFooterButtons()
{
    LayOutThree(panelFooter_, {textButtons_[3], textButtons_[4], textButtons_[5]});
}

void TForm_Print::PreviewPanelResize()
{
    LayoutOrientation();
    // The preview is redrawn on every layout, since the picture area may have changed size.
    DrawPreview();
}

void TForm_Print::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    AlignControls();
}

// ---- the component and the entry functions ---------------------------------------------

TMoxPrintDialog::TMoxPrintDialog(QObject* owner)
    : QObject(owner)
    , form_(std::make_unique<TForm_Print>())
{
}

TMoxPrintDialog::~TMoxPrintDialog() = default;

int TMoxPrintDialog::Zoom() const
{
    return form_->Zoom();
}

void TMoxPrintDialog::SetZoom(int value)
{
    form_->SetZoom(value);
}

bool TMoxPrintDialog::RunDialog(TPageTexts& texts)
{
    // The texts go in before the run and come back after it whatever the result. The document
    // pointer is then dropped because it points at the caller's data.
    form_->SetPageTexts(texts);
    const int result = RunModal(*form_);
    texts = form_->PageTexts();
    form_->ClearDocument();
    return result == QDialog::Accepted;
}

bool TMoxPrintDialog::ExecutePicture(const QImage& bitmap, TPageTexts& texts)
{
    form_->SetPictureDocument(&bitmap);
    return RunDialog(texts);
}

bool TMoxPrintDialog::ExecuteText(const QStringList& lines, TPageTexts& texts)
{
    form_->SetTextDocument(&lines);
    return RunDialog(texts);
}

bool TMoxPrintDialog::ExecuteText(const QStringList& lines, const QString& title)
{
    TPageTexts texts;
    // Without caller texts, the title goes at the header's centre and fixed strings at the
    // footer's left and right; the other positions stay as TPageTexts starts them.
    texts[HeaderCenter] = title;
    texts[FooterLeft] = QStringLiteral("&D");
    texts[FooterRight] = QStringLiteral("Page &P of &#");
    return ExecuteText(lines, texts);
}

void ShowPrintDialogTexts(const QImage* bitmap, TPageTexts& texts, bool freeBitmap, int zoom)
{
    // A null picture shows nothing, and freeBitmap is ignored then.
    if (bitmap == nullptr)
        return;
    // Freed when the dialog has closed, however it closed.
    const std::unique_ptr<const QImage> owned(freeBitmap ? bitmap : nullptr);
    // The dialog is declared after owned, so it is destroyed first, and the image is freed only
    // once nothing points at it.
    TMoxPrintDialog dialog;
    dialog.SetZoom(zoom);
    dialog.ExecutePicture(*bitmap, texts);
}

void ShowPrintDialog(const QImage* bitmap, const QString& title, bool freeBitmap, int zoom)
{
    TPageTexts texts;
    texts[HeaderCenter] = title;
    ShowPrintDialogTexts(bitmap, texts, freeBitmap, zoom);
}

void InstallPopupPrinting()
{
    // Each popup request makes, zooms, runs and destroys a dialog of its own.
    SetPopupPrintProc([](const QStringList& lines, const QString& title, int zoom) {
        TMoxPrintDialog dialog;
        dialog.SetZoom(zoom);
        dialog.ExecuteText(lines, title);
    });
}
