#pragma once

#include <QFlags>

#include <cstdint>

class QKeyEvent;

// The modifier keys held with a key, as the key helpers test them.
enum class ShiftKey : unsigned { Shift = 1, Alt = 2, Ctrl = 4 };
Q_DECLARE_FLAGS(ShiftState, ShiftKey)
Q_DECLARE_OPERATORS_FOR_FLAGS(ShiftState)

// A key press as a Windows virtual-key code (the numbering the key helpers and the dialogs'
// short-cut handling are written in) and the modifiers held with it.
struct KeyStroke
{
    std::uint16_t VirtualKey = 0; // 0: a key without a code (dead keys, media keys, ...)
    ShiftState Shift;
};

// Maps Qt's key and modifiers to the virtual-key code of the same key on a US keyboard.
// Keypad keys (Qt::KeypadModifier) get the keypad codes 96..111; punctuation gets the codes
// of the key that carries it, shifted or not (':' and ';' both give 186). Shift, Ctrl and
// Alt come from the event's modifiers.
KeyStroke KeyStrokeOf(const QKeyEvent& event);

namespace VirtualKey {
constexpr std::uint16_t Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32,
                        Prior = 33, Next = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
                        Insert = 45, Delete = 46, Numpad0 = 96, Multiply = 106, Add = 107, Separator = 108,
                        Subtract = 109, Decimal = 110, Divide = 111, F1 = 112;
}
