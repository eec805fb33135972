/*
 * Tests the spin control that puts a row of value buttons, a row of spinners, a read-only spin
 * edit and a caption label side by side. ReadValueList turns free text into integers, and each
 * list fills at most twenty slots. Buttons set the value, spinners step it, and the spin edit
 * clamps it to the range and holds it as text. OnChange comes from the edit's text change and
 * again from a button or spinner, so a count of 1 or 2 shows whether the text moved. ShownSpin and
 * FireAutoRepeat let the tests click, type and drive auto-repeat as the event loop would.
 */
#include "widgets/MoxMarkButton.h"
#include "widgets/MoxSpinButton.h"
#include "widgets/MoxSpinEdit.h"
#include "widgets/MoxSuperSpin.h"

#include "TestUtilities.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QTest>
#include <QTimerEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// A spin on a shown window, so that clicks and keys reach it as they would on a screen.
struct ShownSpin
{
    // The spin is a child of window, which owns it and deletes it with itself; the handlers count
    // into this struct's fields.
    ShownSpin()
    {
        window.resize(800, 100);
        spin = new TMoxSuperSpin(&window);
        spin->OnChange = [this] { ++changes; };
        spin->OnClick = [this] { ++clicks; };
        window.show();
    }

    QWidget window;
    TMoxSuperSpin* spin;
    int changes = 0;
    int clicks = 0;
};

// The print dialog's copies control: one value button, one spinner, 1 to 1000.
void MakeCopiesControl(TMoxSuperSpin& spin)
{
    spin.SetValues_Buttons(QStringLiteral("1"));
    spin.SetValues_Spinners(QStringLiteral("10"));
    spin.SetCaption(QStringLiteral("Copies"));
    // The range is set before the value, so SetValue(1) is checked against 1..1000.
    spin.SetMinValue(1);
    spin.SetMaxValue(1000);
    spin.SetValue(1);
}

// Fires the held button's auto-repeat timer once, as the event loop does when the repeat
// delay or interval has run out. False when the button has no timer running.
bool FireAutoRepeat(QAbstractButton& button)
{
    // Asks the event dispatcher which timers are registered on the button; while an auto-repeat
    // button is held, one is running for the delay and then the interval.
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(&button);
    if (timers.isEmpty())
        return false;
    // Sending a timer event with that timer's id makes the button do one repeat step without any
    // waiting.
    QTimerEvent tick(timers.first().timerId);
    QCoreApplication::sendEvent(&button, &tick);
    return true;
}

} // namespace

// Rules as the cases show them: every non-digit except minus separates; a minus binds to digits
// right after it; a minus with no digits after it gives 0; values past int are held at INT_MAX or
// INT_MIN. For "--5" the first minus has no digits and gives 0, and the second gives −5.
TEST(ValueList, EveryIntegerOfAFreeTextInOrder)
{
    const struct
    {
        const char* name;
        const char* text;
        std::vector<int> numbers;
    } cases[] = {
        {"commas and blanks separate", "1, 5, 10", {1, 5, 10}},
        {"a plus sign is dropped like any separator", "-5 +5", {-5, 5}},
        {"a lone minus reads as 0", "2 - 3", {2, 0, 3}},
        {"a double minus gives 0 and then the negative number", "--5", {0, -5}},
        {"a minus right after digits starts the next number", "10-20", {10, -20}},
        {"letters and punctuation separate", "x7y;8.9", {7, 8, 9}},
        {"leading zeros", "007 -0", {7, 0}},
        {"a trailing minus", "4-", {4, 0}},
        {"empty", "", {}},
        {"no numbers", "none, at all!", {}},
        {"digits of other scripts are not digits", "\xd9\xa3 4", {4}}, // ARABIC-INDIC DIGIT THREE
        {"a number too large is held at int's end", "99999999999 -99999999999", {INT_MAX, INT_MIN}},
        {"the ends of int", "2147483647 -2147483648 2147483648", {INT_MAX, INT_MIN, INT_MAX}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadValueList(QString::fromUtf8(c.text)), c.numbers) << c.name;
}

// As built: range 0..0, no slots, and a bold 10-point font shared with the parts. The control is
// exactly the spin edit's size because an empty caption adds nothing.
TEST(SuperSpin, AsMade)
{
    TMoxSuperSpin spin;
    EXPECT_EQ(spin.Value(), 0);
    EXPECT_EQ(spin.MinValue(), 0);
    EXPECT_EQ(spin.MaxValue(), 0);
    EXPECT_EQ(spin.Caption(), QString());
    EXPECT_EQ(spin.Width_Buttons(), 25);
    EXPECT_EQ(spin.Width_SpinEdit(), 75);
    EXPECT_EQ(spin.Width_Spinners(), 20);
    EXPECT_EQ(spin.Color(), StandardColor::White);
    EXPECT_EQ(spin.font().pointSize(), 10);
    EXPECT_TRUE(spin.font().bold());
    EXPECT_EQ(spin.SpinEdit()->font(), spin.font()) << "the parts take the control's font";
    EXPECT_TRUE(spin.SpinEdit()->isReadOnly()) << "not typed into";
    EXPECT_EQ(spin.SpinEdit()->focusPolicy(), Qt::ClickFocus) << "not a tab stop";
    EXPECT_FALSE(spin.CaptionLabel()->wordWrap());
    EXPECT_EQ(spin.ValueButtonCount(), 0);
    EXPECT_EQ(spin.SpinnerCount(), 0);
    // AutoHeight is the height the spin edit takes from its font; each part in the row uses it.
    const int h = spin.SpinEdit()->height();
    EXPECT_EQ(h, spin.SpinEdit()->AutoHeight());
    EXPECT_EQ(spin.SpinEdit()->geometry(), QRect(0, 0, 75, h));
    EXPECT_EQ(spin.size(), QSize(75, h)) << "an empty caption adds no width";
}

// From left to right, the button (25) and spinner (20) come first, so the 75-wide edit runs from
// 45 to 120. The caption starts 4 later, at 124, is its text advance plus 4 wide, and the width
// adds 4 more after it: 120 + 8 + captionWidth.
TEST(SuperSpin, TheCopiesControlLaysOutInOneRow)
{
    TMoxSuperSpin spin;
    MakeCopiesControl(spin);
    const int h = spin.SpinEdit()->height();
    ASSERT_EQ(spin.ValueButtonCount(), 1);
    ASSERT_EQ(spin.SpinnerCount(), 1);
    EXPECT_EQ(spin.ValueButton(1)->geometry(), QRect(0, 0, 25, h));
    EXPECT_EQ(spin.Spinner(1)->geometry(), QRect(25, 0, 20, h));
    EXPECT_EQ(spin.SpinEdit()->geometry(), QRect(45, 0, 75, h));
    const int captionWidth = spin.CaptionLabel()->fontMetrics().horizontalAdvance(QStringLiteral("Copies")) + 4;
    EXPECT_EQ(spin.CaptionLabel()->geometry(), QRect(124, 0, captionWidth, h));
    EXPECT_EQ(spin.size(), QSize(120 + 8 + captionWidth, h));
    // The spinner's arrows split it in two halves.
    EXPECT_EQ(spin.Spinner(1)->UpButton()->geometry(), QRect(0, 0, 20, h / 2));
    // With an odd h the down arrow gets the extra pixel; h = 21 gives halves of 10 and 11.
    EXPECT_EQ(spin.Spinner(1)->DownButton()->geometry(), QRect(0, h / 2, 20, h - h / 2));
}

// nearest rounds halves away from zero through lround, so zoom 150 gives font 15, buttons 37.5 →
// 38, spinners 45 and edit 75. Each zoom's row height must be taller than the one before.
TEST(SuperSpin, LayoutAtTheZoomsOfThePrintDialog)
{
    // The print dialog scales its spins: font Round(10 f), buttons Round(25 f), spin edit
    // Round(50 f), spinners Round(30 f).
    int previousHeight = 0;
    for (const int zoom : {100, 150, 200}) {
        SCOPED_TRACE(zoom);
        const double f = zoom / 100.0;
        const auto nearest = [f](int v) { return static_cast<int>(std::lround(v * f)); };
        TMoxSuperSpin spin;
        MakeCopiesControl(spin);
        spin.SetValues_Buttons(QStringLiteral("1 5"));
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(nearest(10));
        spin.setFont(font);
        // Checked before the widths change, so the font alone reruns the layout.
        EXPECT_EQ(spin.ValueButton(1)->height(), spin.SpinEdit()->AutoHeight()) << "a new font runs the layout pass";
        EXPECT_EQ(spin.height(), spin.SpinEdit()->AutoHeight());
        spin.SetWidth_Buttons(nearest(25));
        spin.SetWidth_SpinEdit(nearest(50));
        spin.SetWidth_Spinners(nearest(30));

        const int h = spin.SpinEdit()->AutoHeight();
        EXPECT_GT(h, previousHeight) << "the row grows with the font";
        previousHeight = h;
        const int wb = nearest(25), ws = nearest(30), we = nearest(50);
        EXPECT_EQ(spin.ValueButton(1)->geometry(), QRect(0, 0, wb, h));
        EXPECT_EQ(spin.ValueButton(2)->geometry(), QRect(wb, 0, wb, h));
        EXPECT_EQ(spin.Spinner(1)->geometry(), QRect(2 * wb, 0, ws, h));
        EXPECT_EQ(spin.SpinEdit()->geometry(), QRect(2 * wb + ws, 0, we, h));
        EXPECT_EQ(spin.CaptionLabel()->geometry().topLeft(), QPoint(2 * wb + ws + we + 4, 0));
        EXPECT_EQ(spin.CaptionLabel()->height(), h);
        EXPECT_EQ(spin.ValueButton(1)->font().pointSize(), nearest(10));
        EXPECT_EQ(spin.width(), 2 * wb + ws + we + 8 + spin.CaptionLabel()->width());
        EXPECT_EQ(spin.height(), h);
        // The spin edit's arrows sit inside it, and its text keeps clear of them.
        const QRect arrows = spin.SpinEdit()->Arrows()->geometry();
        EXPECT_TRUE(QRect(0, 0, we, h).contains(arrows));
        // The right text margin equals the arrows' width, so text does not run under them.
        EXPECT_EQ(spin.SpinEdit()->textMargins().right(), arrows.width());
    }
}

// Slot indexes start at 1. A button shows its number with a tooltip that puts = before it, a
// spinner's tooltip puts a plus-minus sign before its step, and an index past the last slot gives
// nullptr.
TEST(SuperSpin, ButtonsAndSpinnersCarryTheirNumbers)
{
    TMoxSuperSpin spin;
    spin.SetValues_Buttons(QStringLiteral("10, -3"));
    spin.SetValues_Spinners(QStringLiteral("10"));
    EXPECT_EQ(spin.ValueButton(1)->text(), QStringLiteral("10"));
    EXPECT_EQ(spin.ValueButton(1)->toolTip(), QStringLiteral("=10"));
    EXPECT_EQ(spin.ButtonNumber(1), 10);
    EXPECT_EQ(spin.ValueButton(2)->text(), QStringLiteral("-3"));
    EXPECT_EQ(spin.ValueButton(3), nullptr);
    EXPECT_EQ(spin.Spinner(1)->toolTip(), QString::fromUtf8("\u00b110"));
    EXPECT_EQ(spin.SpinnerStep(1), 10);
    EXPECT_EQ(spin.Spinner(2), nullptr);
}

// Of 25 numbers the first 20 are kept. The edit then starts after 20 × 25 of buttons and 20 × 20
// of spinners, at 900.
TEST(SuperSpin, TwentySlotsAtMost)
{
    TMoxSuperSpin spin;
    QStringList numbers;
    for (int n = 1; n <= 25; ++n)
        numbers << QString::number(n * 10);
    spin.SetValues_Buttons(numbers.join(QLatin1Char(' ')));
    spin.SetValues_Spinners(numbers.join(QLatin1Char(',')));
    EXPECT_EQ(spin.ValueButtonCount(), 20);
    EXPECT_EQ(spin.SpinnerCount(), 20);
    EXPECT_EQ(spin.ButtonNumber(20), 200) << "the last five numbers are dropped";
    EXPECT_EQ(spin.ValueButton(21), nullptr);
    EXPECT_EQ(spin.SpinEdit()->x(), 20 * 25 + 20 * 20);
}

// Shrinking the list keeps the first button object and hides the dropped ones. Those are deleted
// later, so the QPointer turns null only once DeferredDelete events are sent.
TEST(SuperSpin, FewerNumbersFreeTheSlotsAfterTheLast)
{
    ShownSpin shown;
    TMoxSuperSpin& spin = *shown.spin;
    spin.SetValues_Buttons(QStringLiteral("1 2 3"));
    spin.SetValues_Spinners(QStringLiteral("1 2"));
    const QPointer<QToolButton> third = spin.ValueButton(3);
    const QPointer<QToolButton> first = spin.ValueButton(1);
    spin.SetValues_Buttons(QStringLiteral("7"));
    EXPECT_EQ(spin.ValueButtonCount(), 1);
    EXPECT_EQ(spin.ValueButton(1), first) << "a slot that keeps a number keeps its button";
    EXPECT_EQ(spin.ValueButton(1)->text(), QStringLiteral("7"));
    EXPECT_TRUE(third->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(third.isNull());

    // An empty text, or one without numbers, empties its row, and the parts after it shift left to
    // x 0.
    spin.SetValues_Buttons(QString());
    EXPECT_EQ(spin.ValueButtonCount(), 0);
    EXPECT_EQ(spin.Spinner(1)->x(), 0) << "no buttons: the spinners start at the left edge";
    spin.SetValues_Spinners(QStringLiteral("no numbers"));
    EXPECT_EQ(spin.SpinnerCount(), 0);
    EXPECT_EQ(spin.SpinEdit()->x(), 0);
}

// Any width below 5, including 0 and negatives, is raised to 5. With one button, one spinner and
// no caption, the parts sit at 0, 5 and 10 for a total of 15.
TEST(SuperSpin, WidthsHaveAFloorOfFive)
{
    TMoxSuperSpin spin;
    spin.SetValues_Buttons(QStringLiteral("1"));
    spin.SetValues_Spinners(QStringLiteral("1"));
    spin.SetWidth_Buttons(0);
    spin.SetWidth_Spinners(-3);
    spin.SetWidth_SpinEdit(4);
    EXPECT_EQ(spin.Width_Buttons(), 5);
    EXPECT_EQ(spin.Width_Spinners(), 5);
    EXPECT_EQ(spin.Width_SpinEdit(), 5);
    EXPECT_EQ(spin.Spinner(1)->x(), 5);
    EXPECT_EQ(spin.SpinEdit()->geometry().left(), 10);
    EXPECT_EQ(spin.width(), 15);
}

TEST(SuperSpin, TheSpinEditClampsUnlessMinimumAndMaximumAreEqual)
{
    const struct
    {
        const char* name;
        int min, max, value, stored;
    } cases[] = {
        {"inside", 1, 1000, 500, 500},
        {"below", 1, 1000, -7, 1},
        {"above", 1, 1000, 5000, 1000},
        {"equal ends store anything", 0, 0, -10, -10},
        {"equal non-zero ends too", 5, 5, 99, 99},
        // A range given upside down: below the minimum gives the minimum, else the maximum.
        {"upside down, below", 1, 0, -3, 1},
        {"upside down, at the minimum", 1, 0, 1, 0},
        {"upside down, above", 1, 0, 5, 0},
    };
    // Equal ends turn clamping off, and the text always mirrors the stored value. With min 1 and
    // max 0, the value 1 is not below the minimum, so it takes the maximum 0.
    for (const auto& c : cases) {
        TMoxSuperSpin spin;
        spin.SetMinValue(c.min);
        spin.SetMaxValue(c.max);
        spin.SetValue(c.value);
        EXPECT_EQ(spin.Value(), c.stored) << c.name;
        EXPECT_EQ(spin.SpinEdit()->text(), QString::number(c.stored)) << c.name;
    }
}

// The setters store min and max as given, even inverted, and leave the value 800 alone although it
// now lies outside both.
TEST(SuperSpin, TheRangeIsStoredWithoutChecksAndDoesNotReclamp)
{
    TMoxSuperSpin spin;
    spin.SetMinValue(1);
    spin.SetMaxValue(1000);
    spin.SetValue(800);
    spin.SetMaxValue(10);
    spin.SetMinValue(20);
    EXPECT_EQ(spin.MinValue(), 20);
    EXPECT_EQ(spin.MaxValue(), 10);
    EXPECT_EQ(spin.Value(), 800);
}

// Value reads the edit's text. Empty text, letters, a decimal and an int overflow all give
// MinValue, here 3.
TEST(SuperSpin, TextThatIsNotAnIntegerReadsAsTheMinimum)
{
    TMoxSuperSpin spin;
    spin.SetMinValue(3);
    spin.SetMaxValue(9);
    for (const char* text : {"", "abc", "4.5", "99999999999"}) {
        spin.SpinEdit()->setText(QString::fromLatin1(text));
        EXPECT_EQ(spin.Value(), 3) << text;
    }
}

// Button 2 sets 5, which changes the text, so OnChange is raised twice. The same button again
// leaves the text alone and raises it once. Button 3 asks for 50, and the edit clamps that to 10.
// Value buttons never raise OnClick.
TEST(SuperSpin, ValueButtonsSetTheValueAndRaiseTheChangeOnceOrTwice)
{
    ShownSpin shown;
    TMoxSuperSpin& spin = *shown.spin;
    spin.SetValues_Buttons(QStringLiteral("1 5 50"));
    spin.SetMinValue(1);
    spin.SetMaxValue(10);
    spin.SetValue(1);
    shown.changes = 0;

    QTest::mouseClick(spin.ValueButton(2), Qt::LeftButton);
    EXPECT_EQ(spin.Value(), 5);
    EXPECT_EQ(shown.changes, 2) << "once through the spin edit's change, once directly";

    shown.changes = 0;
    QTest::mouseClick(spin.ValueButton(2), Qt::LeftButton);
    EXPECT_EQ(shown.changes, 1) << "the text stayed the same";

    shown.changes = 0;
    QTest::mouseClick(spin.ValueButton(3), Qt::LeftButton);
    EXPECT_EQ(spin.Value(), 10) << "clamped by the spin edit";
    EXPECT_EQ(shown.changes, 2);
    EXPECT_EQ(shown.clicks, 0);
}

// A spinner adds its step on the up arrow and subtracts it on the down arrow, then clamps unless
// min equals max. Without a range the result is held at int's ends rather than wrapping: INT_MAX −
// 3 + 10 stays INT_MAX, and −5 − INT_MIN gives exactly INT_MAX − 4.
TEST(SuperSpin, SpinnersStepAndAreClamped)
{
    const struct
    {
        const char* name;
        int min, max, value, step;
        bool up;
        int result;
    } cases[] = {
        {"down from 5 by 10 stops at the minimum", 1, 1000, 5, 10, false, 1},
        {"up by 10", 1, 1000, 5, 10, true, 15},
        {"up past the maximum", 1, 1000, 995, 10, true, 1000},
        {"no range: below zero", 0, 0, 0, 10, false, -10},
        {"a negative step runs the other way", 0, 0, 0, -4, true, -4},
        {"no range: held at int's end", 0, 0, INT_MAX - 3, 10, true, INT_MAX},
        {"no range: down by the most negative step", 0, 0, -5, INT_MIN, false, INT_MAX - 4},
    };
    for (const auto& c : cases) {
        ShownSpin shown;
        TMoxSuperSpin& spin = *shown.spin;
        spin.SetValues_Spinners(QString::number(c.step));
        spin.SetMinValue(c.min);
        spin.SetMaxValue(c.max);
        spin.SetValue(c.value);
        shown.changes = 0;
        TMoxMarkButton* arrow = c.up ? spin.Spinner(1)->UpButton() : spin.Spinner(1)->DownButton();
        QTest::mouseClick(arrow, Qt::LeftButton);
        EXPECT_EQ(spin.Value(), c.result) << c.name;
        // One change when the value did not move, two when it did.
        EXPECT_EQ(shown.changes, c.value == c.result ? 1 : 2) << c.name;
    }
}

// Each repeat tick steps by 10 and raises two changes, so three ticks give 30 and 6 changes. The
// release then counts as a click and adds one more step, to 40.
TEST(SuperSpin, ASpinnerHeldDownRepeats)
{
    ShownSpin shown;
    TMoxSuperSpin& spin = *shown.spin;
    spin.SetValues_Spinners(QStringLiteral("10"));
    spin.SetMinValue(0);
    spin.SetMaxValue(1000);
    TMoxMarkButton* up = spin.Spinner(1)->UpButton();
    EXPECT_TRUE(up->autoRepeat());

    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_EQ(spin.Value(), 0) << "a press alone does not step";
    for (int tick = 1; tick <= 3; ++tick) {
        ASSERT_TRUE(FireAutoRepeat(*up)) << "the repeat timer runs while the arrow is held";
        EXPECT_EQ(spin.Value(), 10 * tick);
    }
    EXPECT_EQ(shown.changes, 6);
    QTest::mouseRelease(up, Qt::LeftButton);
    EXPECT_EQ(spin.Value(), 40) << "the release is the click";
    EXPECT_FALSE(FireAutoRepeat(*up)) << "letting go stops the repeat";
}

// The edit's own arrows step by 1 and raise OnChange once per text change, not twice; at the
// maximum 3 the up arrow changes nothing. A click into the edit raises OnClick and gives it focus.
// Two Down keys then take 3 to 1, two more changes for 3 in all. Typing 7 is ignored because the
// edit is read-only.
TEST(SuperSpin, TheSpinEditsOwnArrowsAndKeysStepByOneAndChangeOnce)
{
    ShownSpin shown;
    TMoxSuperSpin& spin = *shown.spin;
    spin.SetMinValue(1);
    spin.SetMaxValue(3);
    spin.SetValue(2);
    shown.changes = 0;
    TMoxSpinButton* arrows = spin.SpinEdit()->Arrows();
    QTest::mouseClick(arrows->UpButton(), Qt::LeftButton);
    EXPECT_EQ(spin.Value(), 3);
    EXPECT_EQ(shown.changes, 1);
    QTest::mouseClick(arrows->UpButton(), Qt::LeftButton);
    EXPECT_EQ(spin.Value(), 3);
    EXPECT_EQ(shown.changes, 1) << "the text stayed the same";
    EXPECT_TRUE(arrows->DownButton()->autoRepeat());
    EXPECT_EQ(shown.clicks, 0) << "the arrows are not the box";

    // A click into the box gives it the focus; then the arrow keys step.
    QTest::mouseClick(spin.SpinEdit(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown.clicks, 1);
    QTest::keyClick(spin.SpinEdit(), Qt::Key_Down);
    QTest::keyClick(spin.SpinEdit(), Qt::Key_Down);
    EXPECT_EQ(spin.Value(), 1);
    EXPECT_EQ(shown.changes, 3);
    QTest::keyClick(spin.SpinEdit(), Qt::Key_7);
    EXPECT_EQ(spin.SpinEdit()->text(), QStringLiteral("1")) << "typing changes nothing";
}

// SetValue(4) from 0 changes the text once and the repeat changes nothing; caption and range
// setters never touch the value.
TEST(SuperSpin, SettingTheValueChangesOnceAndOnlyWhenTheTextChanges)
{
    TMoxSuperSpin spin;
    int changes = 0;
    spin.OnChange = [&changes] { ++changes; };
    spin.SetValue(4);
    spin.SetValue(4);
    EXPECT_EQ(changes, 1);
    spin.SetCaption(QStringLiteral("Copies"));
    spin.SetMinValue(-1);
    EXPECT_EQ(changes, 1) << "neither the layout nor the range changes the value";
}

// Each click raises OnChange twice, so the caption ends as "Changes: 2". The handler replaces the
// buttons while button 2's click is still running, and the dropped button goes only in the
// DeferredDelete pass. Afterwards a step-1 spinner from 2 gets two ticks and a release, giving 5.
TEST(SuperSpin, AChangeHandlerMayRebuildTheButtonItWasClickedBy)
{
    ShownSpin shown;
    TMoxSuperSpin& spin = *shown.spin;
    spin.SetValues_Buttons(QStringLiteral("1 2"));
    spin.SetValues_Spinners(QStringLiteral("1"));
    int calls = 0;
    spin.OnChange = [&] {
        ++calls;
        spin.SetCaption(QStringLiteral("Changes: %1").arg(calls));
        spin.SetValues_Buttons(QStringLiteral("2"));
    };
    QTest::mouseClick(spin.ValueButton(2), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(spin.Value(), 2);
    EXPECT_EQ(spin.ValueButtonCount(), 1);
    EXPECT_EQ(spin.Caption(), QStringLiteral("Changes: 2"));

    // A spinner held down keeps repeating across the layout passes its changes run.
    TMoxMarkButton* up = spin.Spinner(1)->UpButton();
    QTest::mousePress(up, Qt::LeftButton);
    ASSERT_TRUE(FireAutoRepeat(*up));
    ASSERT_TRUE(FireAutoRepeat(*up));
    QTest::mouseRelease(up, Qt::LeftButton);
    EXPECT_EQ(spin.Value(), 5);
}

// With the control disabled, neither the value button, the spinner nor the edit responds, so the
// value and both counters stay as they were.
TEST(SuperSpin, ADisabledSpinIgnoresClicks)
{
    ShownSpin shown;
    TMoxSuperSpin& spin = *shown.spin;
    MakeCopiesControl(spin);
    spin.SetValue(7);
    spin.setEnabled(false);
    shown.changes = 0;
    QTest::mouseClick(spin.ValueButton(1), Qt::LeftButton);
    QTest::mouseClick(spin.Spinner(1)->UpButton(), Qt::LeftButton);
    QTest::mouseClick(spin.SpinEdit(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(spin.Value(), 7);
    EXPECT_EQ(shown.changes, 0);
    EXPECT_EQ(shown.clicks, 0);
}

// SetColor goes into the spin edit's Base palette role, and Color reads back the same value.
TEST(SuperSpin, ColourIsTheSpinEditsBackground)
{
    TMoxSuperSpin spin;
    spin.SetColor(MakeColor(255, 255, 224));
    EXPECT_EQ(spin.Color(), MakeColor(255, 255, 224));
    EXPECT_EQ(spin.SpinEdit()->palette().color(QPalette::Base), QColor(255, 255, 224));
}
