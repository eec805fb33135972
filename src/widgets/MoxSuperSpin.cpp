/*
 * Builds one row from a changing number of value buttons and spinners, a spin edit and a caption,
 * all placed by LayoutParts. Each setter stores its text or width and runs LayoutParts again. That
 * pass parses the value lists with ReadValueList, creates, renews or frees the slot widgets,
 * places them from left to right and sizes the control to their total. Slot clicks go through
 * ValueButtonClick or SpinnerClick, which act on the spin edit and then fire OnChange. Every part
 * takes the spin edit's height.
 */
#include "widgets/MoxSuperSpin.h"

#include "widgets/MoxSpinButton.h"
#include "widgets/MoxSpinEdit.h"

#include "common/Numbers.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int MinimumWidth = 5;
constexpr int CaptionGap = 4;
// The caption label is this much wider than its text.
constexpr int CaptionPadding = 4;

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Hands a part over for deletion once control is back in the event loop: the part may be
// the very button whose click is being handled.
void Free(QWidget* part)
{
    // Hiding the part first takes it out of view at once, since deleteLater waits for the event
    // loop.
    part->hide();
    part->deleteLater();
}

} // namespace

std::vector<int> ReadValueList(const QString& text)
{
    // Magnitudes stop at 2^31, which is enough to hold either end of int after the sign.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::vector<int> numbers;
    qsizetype at = 0;
    const qsizetype length = text.size();
    for (;;) {
        // Skips every character that can neither start nor belong to a number.
        while (at < length && text[at] != QLatin1Char('-') && !IsDigit(text[at]))
            ++at;
        if (at == length)
            return numbers;
        // A "-" with no digit after it stores 0. For example, "--5" traces to 0 for the first "-",
        // then -5.
        const bool negative = text[at] == QLatin1Char('-');
        if (negative)
            ++at;
        std::int64_t magnitude = 0;
        for (; at < length && IsDigit(text[at]); ++at)
            magnitude = std::min(limit, magnitude * 10 + text[at].digitValue());
        const std::int64_t number = negative ? -magnitude : magnitude;
        numbers.push_back(static_cast<int>(std::min<std::int64_t>(number, std::numeric_limits<int>::max())));
    }
}

TMoxSuperSpin::TMoxSuperSpin(QWidget* parent)
    : QWidget(parent)
{
    QFont partsFont = font();
    partsFont.setPointSize(10);
    partsFont.setBold(true);
    // The spin edit and the label are created after this call, so they start with the control's
    // 10-point bold font.
    setFont(partsFont);

    spinEdit_ = new TMoxSpinEdit(this);
    spinEdit_->OnChange = [this] { Fire(OnChange); };
    spinEdit_->OnClick = [this] { Fire(OnClick); };

    captionLabel_ = new QLabel(this);
    captionLabel_->setTextFormat(Qt::PlainText);
    captionLabel_->setWordWrap(false);
    captionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // With both lists empty, this first pass sizes the control to the spin edit alone.
    LayoutParts();
}

int TMoxSuperSpin::Value() const
{
    return spinEdit_->Value();
}

void TMoxSuperSpin::SetValue(int value)
{
    spinEdit_->SetValue(value);
}

int TMoxSuperSpin::MinValue() const
{
    return spinEdit_->MinValue();
}

void TMoxSuperSpin::SetMinValue(int value)
{
    spinEdit_->SetMinValue(value);
}

int TMoxSuperSpin::MaxValue() const
{
    return spinEdit_->MaxValue();
}

void TMoxSuperSpin::SetMaxValue(int value)
{
    spinEdit_->SetMaxValue(value);
}

TColor TMoxSuperSpin::Color() const
{
    return spinEdit_->Color();
}

void TMoxSuperSpin::SetColor(TColor color)
{
    spinEdit_->SetColor(color);
}

void TMoxSuperSpin::SetCaption(const QString& text)
{
    caption_ = text;
    LayoutParts();
}

void TMoxSuperSpin::SetValues_Buttons(const QString& text)
{
    valuesButtons_ = text;
    LayoutParts();
}

void TMoxSuperSpin::SetValues_Spinners(const QString& text)
{
    valuesSpinners_ = text;
    LayoutParts();
}

void TMoxSuperSpin::SetWidth_Buttons(int value)
{
    widthButtons_ = MaxOf(MinimumWidth, value);
    LayoutParts();
}

void TMoxSuperSpin::SetWidth_SpinEdit(int value)
{
    widthSpinEdit_ = MaxOf(MinimumWidth, value);
    LayoutParts();
}

void TMoxSuperSpin::SetWidth_Spinners(int value)
{
    widthSpinners_ = MaxOf(MinimumWidth, value);
    LayoutParts();
}

QToolButton* TMoxSuperSpin::ValueButton(int slot) const
{
    // Slots are numbered from 1, so 0, a negative number or anything above MaxSlots gives null.
    return slot >= 1 && slot <= MaxSlots ? buttons_[static_cast<std::size_t>(slot - 1)].part : nullptr;
}

TMoxSpinButton* TMoxSuperSpin::Spinner(int slot) const
{
    return slot >= 1 && slot <= MaxSlots ? spinners_[static_cast<std::size_t>(slot - 1)].part : nullptr;
}

int TMoxSuperSpin::ButtonNumber(int slot) const
{
    // ValueButton doubles as the range check before the array is indexed.
    return ValueButton(slot) ? buttons_[static_cast<std::size_t>(slot - 1)].number : 0;
}

int TMoxSuperSpin::SpinnerStep(int slot) const
{
    return Spinner(slot) ? spinners_[static_cast<std::size_t>(slot - 1)].number : 0;
}

int TMoxSuperSpin::ValueButtonCount() const
{
    int count = 0;
    for (const auto& slot : buttons_)
        count += slot.part ? 1 : 0;
    return count;
}

int TMoxSuperSpin::SpinnerCount() const
{
    int count = 0;
    for (const auto& slot : spinners_)
        count += slot.part ? 1 : 0;
    return count;
}

void TMoxSuperSpin::LayoutParts()
{
    // The spin edit's height comes from its font's size hint and sets the height of the whole row.
    const int height = spinEdit_->height();

    captionLabel_->setText(caption_);
    captionLabel_->resize(captionLabel_->fontMetrics().horizontalAdvance(caption_) + CaptionPadding, height);

    // The slots must be made before the loops below walk them.
    MakeValueButtons();
    MakeSpinners();

    int x = 0;
    for (const auto& slot : buttons_)
        if (slot.part) {
            slot.part->setGeometry(x, 0, widthButtons_, height);
            x += widthButtons_;
        }
    for (const auto& slot : spinners_)
        if (slot.part) {
            slot.part->SetBounds(x, 0, widthSpinners_, height);
            x += widthSpinners_;
        }
    spinEdit_->SetBounds(x, 0, widthSpinEdit_);
    x += spinEdit_->width();
    // The label is moved even when the caption is empty; in that case no width is added for it, so
    // the control ends at the spin edit. With buttons "1 5", spinners "10" and the default widths,
    // x runs 50, 70, 145, and a caption adds 4, its label's width and 4 more.
    captionLabel_->move(x + CaptionGap, 0);
    if (!caption_.isEmpty())
        x += CaptionGap + captionLabel_->width() + CaptionGap;
    resize(x, height);
}

// A slot keeps its part when it gets a number again, so that a button held down or clicked
// right now survives a layout pass; only the caption, hint and number are renewed.
void TMoxSuperSpin::MakeValueButtons()
{
    const std::vector<int> numbers = ReadValueList(valuesButtons_);
    // Every slot is visited so that slots beyond the list's length are freed; numbers past
    // MaxSlots are never read.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto& slot = buttons_[i];
        if (i >= numbers.size()) {
            if (slot.part)
                Free(slot.part);
            slot = {};
            continue;
        }
        if (!slot.part) {
            slot.part = new QToolButton(this);
            slot.part->setFocusPolicy(Qt::NoFocus);
            const int index = static_cast<int>(i);
            // The lambda captures the slot index rather than the number, so a click reads whatever
            // number the slot holds at that moment.
            connect(slot.part, &QToolButton::clicked, this, [this, index] { ValueButtonClick(index); });
            slot.part->show();
        }
        slot.number = numbers[i];
        slot.part->setText(QString::number(slot.number));
        slot.part->setToolTip(QLatin1Char('=') + QString::number(slot.number));
    }
}

void TMoxSuperSpin::MakeSpinners()
{
    const std::vector<int> steps = ReadValueList(valuesSpinners_);
    for (std::size_t i = 0; i < spinners_.size(); ++i) {
        auto& slot = spinners_[i];
        if (i >= steps.size()) {
            if (slot.part)
                Free(slot.part);
            slot = {};
            continue;
        }
        if (!slot.part) {
            slot.part = new TMoxSpinButton(this);
            const int index = static_cast<int>(i);
            slot.part->OnUpClick = [this, index] { SpinnerClick(index, 1); };
            slot.part->OnDownClick = [this, index] { SpinnerClick(index, -1); };
            slot.part->show();
        }
        slot.number = steps[i];
        // The tooltip shows the step after a plus-minus sign.
        slot.part->setToolTip(QChar(0x00B1) + QString::number(slot.number));
    }
}

void TMoxSuperSpin::ValueButtonClick(int index)
{
    // SetValue clamps the number; if the text changes, the spin edit has already fired OnChange,
    // and this line fires it again.
    SetValue(buttons_[static_cast<std::size_t>(index)].number);
    Fire(OnChange);
}

void TMoxSuperSpin::SpinnerClick(int index, int sign)
{
    // The product is formed in 64 bits, so a step of INT_MIN with sign -1 does not overflow before
    // StepBy clamps the sum.
    spinEdit_->StepBy(sign * std::int64_t{spinners_[static_cast<std::size_t>(index)].number});
    Fire(OnChange);
}

void TMoxSuperSpin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The parts have taken the new font already; the spin edit's height follows it.
    if (event->type() == QEvent::FontChange && spinEdit_)
        LayoutParts();
}
