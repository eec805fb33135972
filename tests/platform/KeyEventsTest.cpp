/*
 * Tests KeyStrokeOf, which turns a Qt key press into a virtual key code and a shift state. Each
 * row of the table gives a Qt key and its modifiers together with the code and state expected. The
 * row's name also names the generated test.
 */
#include "platform/KeyEvents.h"

#include "TestApplication.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

struct StrokeCase
{
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    // The expected virtual key code; 0 means the key has none.
    int virtualKey;
    ShiftState shift;

    friend void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }
};

class KeyStrokeTest : public ::testing::TestWithParam<StrokeCase>
{
protected:
    // Key events take their keyboard from the application.
    void SetUp() override { testutil::TestApplication<QGuiApplication>(); }
};

TEST_P(KeyStrokeTest, MapsQtKeysToVirtualKeyCodes)
{
    const StrokeCase& c = GetParam();
    // The event carries only a key and its modifiers, with no native scan code, so the mapping
    // must work from these two alone.
    const KeyStroke stroke = KeyStrokeOf(QKeyEvent(QEvent::KeyPress, c.key, c.modifiers));
    EXPECT_EQ(stroke.VirtualKey, c.virtualKey);
    EXPECT_EQ(stroke.Shift, c.shift);
}

// The empty shift state. Rows with no modifier, or with only the keypad modifier, expect it, so
// the keypad flag never shows up in the shift state.
const ShiftState None;

// A shifted character maps to the key that makes it: the ampersand row expects 55, as the plain
// digit does. Keypad keys get codes of their own, so the keypad 7 gives 103 where the plain 7
// gives 55, and a key with no code gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyStrokeTest,
    ::testing::Values(
        StrokeCase{"letter", Qt::Key_Q, Qt::NoModifier, 81, None},
        StrokeCase{"capital", Qt::Key_Q, Qt::ShiftModifier, 81, ShiftKey::Shift},
        StrokeCase{"digit", Qt::Key_7, Qt::NoModifier, 55, None},
        StrokeCase{"shifted_digit", Qt::Key_Ampersand, Qt::ShiftModifier, 55, ShiftKey::Shift},
        StrokeCase{"keypad_digit", Qt::Key_7, Qt::KeypadModifier, 103, None},
        StrokeCase{"keypad_plus", Qt::Key_Plus, Qt::KeypadModifier, 107, None},
        StrokeCase{"keypad_period", Qt::Key_Period, Qt::KeypadModifier, 110, None},
        StrokeCase{"keypad_home", Qt::Key_Home, Qt::KeypadModifier, 36, None},
        StrokeCase{"keypad_enter", Qt::Key_Enter, Qt::KeypadModifier, 13, None},
        StrokeCase{"plus_key", Qt::Key_Plus, Qt::ShiftModifier, 187, ShiftKey::Shift},
        StrokeCase{"space", Qt::Key_Space, Qt::NoModifier, 32, None},
        StrokeCase{"semicolon", Qt::Key_Semicolon, Qt::NoModifier, 186, None},
        StrokeCase{"tilde", Qt::Key_AsciiTilde, Qt::ShiftModifier, 192, ShiftKey::Shift},
        StrokeCase{"brace", Qt::Key_BraceRight, Qt::ShiftModifier, 221, ShiftKey::Shift},
        StrokeCase{"double_quote", Qt::Key_QuoteDbl, Qt::ShiftModifier, 222, ShiftKey::Shift},
        StrokeCase{"f1", Qt::Key_F1, Qt::NoModifier, 112, None},
        StrokeCase{"f12_alt", Qt::Key_F12, Qt::AltModifier, 123, ShiftKey::Alt},
        StrokeCase{"page_down", Qt::Key_PageDown, Qt::NoModifier, 34, None},
        StrokeCase{"ctrl_alt_shift", Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, 37,
                   ShiftKey::Ctrl | ShiftKey::Alt | ShiftKey::Shift},
        StrokeCase{"escape", Qt::Key_Escape, Qt::NoModifier, 27, None},
        StrokeCase{"no_code", Qt::Key_VolumeUp, Qt::NoModifier, 0, None}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
