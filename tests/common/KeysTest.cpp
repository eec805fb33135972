/*
 * Checks IsTypingKey, which sorts key presses into typing keys and others, once from a numeric key
 * code with a ShiftState and once from a QKeyEvent. Shift alone keeps a key a typing key, while
 * Ctrl or Alt, alone or with Shift, makes it not one. The event form needs a QGuiApplication,
 * which TestApplication makes on first use and GoogleTest destroys after the last test.
 */
#include "common/Keys.h"

#include "TestApplication.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

struct TypingCase
{
    const char* name;
    // The code is held as an int for the table and narrowed to the 16-bit code the function takes.
    int key;
    ShiftState shift;
    bool typing;

    friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
};

class IsTypingKeyTest : public ::testing::TestWithParam<TypingCase>
{
};

TEST_P(IsTypingKeyTest, ByCodeAndShiftState)
{
    const TypingCase& c = GetParam();
    EXPECT_EQ(IsTypingKey(static_cast<std::uint16_t>(c.key), c.shift), c.typing);
}

// A default ShiftState stands for no modifier held.
const ShiftState None;
const ShiftState Shift(ShiftKey::Shift);

// The accepted codes are 32, 48 to 57, 65 to 90, 96 to 111, 186 to 192 and 219 to 222.
// Neighbouring codes such as 31, 33, 58, 64, 91, 95, 112, 185, 193, 218 and 223 are refused, as
// are 8 and 27.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsTypingKeyTest,
    ::testing::Values(TypingCase{"space", 32, None, true}, TypingCase{"digit_0", 48, None, true},
                      TypingCase{"digit_9_shift", 57, Shift, true}, TypingCase{"letter_a", 65, None, true},
                      TypingCase{"letter_z_shift", 90, Shift, true}, TypingCase{"keypad_0", 96, None, true},
                      TypingCase{"keypad_5_shift", 101, Shift, true}, TypingCase{"keypad_divide", 111, None, true},
                      TypingCase{"semicolon_key", 186, None, true}, TypingCase{"backquote_key", 192, None, true},
                      TypingCase{"bracket_key", 219, None, true}, TypingCase{"quote_key", 222, Shift, true},
                      TypingCase{"letter_with_ctrl", 65, ShiftState(ShiftKey::Ctrl), false},
                      TypingCase{"letter_with_alt", 65, ShiftState(ShiftKey::Alt), false},
                      TypingCase{"letter_shift_ctrl", 65, ShiftKey::Shift | ShiftKey::Ctrl, false},
                      TypingCase{"f1", 112, None, false}, TypingCase{"backspace", 8, None, false},
                      TypingCase{"escape", 27, None, false}, TypingCase{"before_space", 31, None, false},
                      TypingCase{"page_up", 33, None, false}, TypingCase{"after_digits", 58, None, false},
                      TypingCase{"before_letters", 64, None, false}, TypingCase{"after_letters", 91, None, false},
                      TypingCase{"before_keypad", 95, None, false}, TypingCase{"f1_after_keypad", 112, Shift, false},
                      TypingCase{"before_punctuation", 185, None, false}, TypingCase{"after_punctuation", 193, None, false},
                      TypingCase{"gap_218", 218, None, false}, TypingCase{"after_quote", 223, None, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same question is asked of a Qt key event, using a Qt key and the modifier flags the event
// carries.
struct EventCase
{
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool typing;

    friend void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }
};

class IsTypingKeyEventTest : public ::testing::TestWithParam<EventCase>
{
protected:
    // Key events take their keyboard from the application.
    void SetUp() override { testutil::TestApplication<QGuiApplication>(); }
};

TEST_P(IsTypingKeyEventTest, ByKeyEvent)
{
    const EventCase& c = GetParam();
    // The event is built with Qt's default empty text, so the cases differ only in key and
    // modifiers. Key_5 with the keypad modifier and Shift still counts as typing.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(IsTypingKey(event), c.typing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsTypingKeyEventTest,
    ::testing::Values(EventCase{"letter", Qt::Key_A, Qt::NoModifier, true},
                      EventCase{"capital", Qt::Key_A, Qt::ShiftModifier, true},
                      EventCase{"ctrl_c", Qt::Key_C, Qt::ControlModifier, false},
                      EventCase{"alt_f", Qt::Key_F, Qt::AltModifier, false},
                      EventCase{"keypad_5_shift", Qt::Key_5, Qt::KeypadModifier | Qt::ShiftModifier, true},
                      EventCase{"colon", Qt::Key_Colon, Qt::ShiftModifier, true},
                      EventCase{"f1", Qt::Key_F1, Qt::NoModifier, false},
                      EventCase{"page_down", Qt::Key_PageDown, Qt::NoModifier, false},
                      EventCase{"unknown_key", Qt::Key_VolumeUp, Qt::NoModifier, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
