/*
 * Decides whether a key stroke types a character, from its virtual-key code and modifiers.
 */
#include "common/Keys.h"

#include <QKeyEvent>

bool IsTypingKey(std::uint16_t virtualKey, ShiftState shift)
{
    // Any modifier set other than none or Shift alone makes the key a non-typing one.
    if (shift != ShiftState() && shift != ShiftState(ShiftKey::Shift))
        return false;
    const int k = virtualKey;
    return k == 32 || (k >= 48 && k <= 57) || (k >= 65 && k <= 90) || (k >= 96 && k <= 111) || (k >= 186 && k <= 192)
        || (k >= 219 && k <= 222);
}

bool IsTypingKey(const QKeyEvent& event)
{
    const KeyStroke stroke = KeyStrokeOf(event);
    return IsTypingKey(stroke.VirtualKey, stroke.Shift);
}
