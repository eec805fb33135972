/*
 * Turns a Qt key event into a virtual-key code and a set of modifiers. KeyStrokeOf reads the
 * modifiers once, passes the key and the keypad flag to VirtualKeyOf, and copies Shift, Ctrl and
 * Alt into the stroke. VirtualKeyOf tries the keypad mapping, then the digit and letter ranges,
 * then the function-key range, and last a linear search of KeyTable. It answers 0 when none of
 * them matches.
 */
#include "platform/KeyEvents.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace {

// One row of KeyTable: a Qt key number and the virtual-key code that key maps to.
struct KeyCode
{
    int QtKey;
    std::uint16_t VirtualKey;
};

// Keys whose code does not follow from a range. Punctuation is listed unshifted and shifted,
// as it lies on a US keyboard.
constexpr auto KeyTable = std::to_array<KeyCode>({
    {Qt::Key_Backspace, VirtualKey::Back}, {Qt::Key_Tab, VirtualKey::Tab}, {Qt::Key_Backtab, VirtualKey::Tab},
    {Qt::Key_Return, VirtualKey::Return}, {Qt::Key_Enter, VirtualKey::Return}, {Qt::Key_Shift, VirtualKey::Shift},
    {Qt::Key_Control, VirtualKey::Control}, {Qt::Key_Alt, VirtualKey::Menu}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, VirtualKey::Escape}, {Qt::Key_Space, VirtualKey::Space}, {Qt::Key_PageUp, VirtualKey::Prior},
    {Qt::Key_PageDown, VirtualKey::Next}, {Qt::Key_End, VirtualKey::End}, {Qt::Key_Home, VirtualKey::Home},
    {Qt::Key_Left, VirtualKey::Left}, {Qt::Key_Up, VirtualKey::Up}, {Qt::Key_Right, VirtualKey::Right},
    {Qt::Key_Down, VirtualKey::Down}, {Qt::Key_Print, 44}, {Qt::Key_Insert, VirtualKey::Insert},
    {Qt::Key_Delete, VirtualKey::Delete}, {Qt::Key_Menu, 93}, {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    // the shifted digits
    {Qt::Key_ParenRight, 48}, {Qt::Key_Exclam, 49}, {Qt::Key_At, 50}, {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53}, {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55}, {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},
    // punctuation keys
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187}, {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191}, {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220}, {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
});

// The keypad's digits and operators (with Num Lock on); other keypad keys map as the main
// keys of the same meaning (Home, arrows, Enter, ...).
std::uint16_t KeypadCode(int key)
{
    // Example: keypad '7' arrives as Qt::Key_7, giving Numpad0 + 7 = 96 + 7 = 103.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::uint16_t>(VirtualKey::Numpad0 + (key - Qt::Key_0));
    switch (key) {
    case Qt::Key_Asterisk: return VirtualKey::Multiply;
    case Qt::Key_Plus: return VirtualKey::Add;
    case Qt::Key_Comma: return VirtualKey::Separator;
    case Qt::Key_Minus: return VirtualKey::Subtract;
    case Qt::Key_Period: return VirtualKey::Decimal;
    case Qt::Key_Slash: return VirtualKey::Divide;
    // 0 means the key is not a keypad digit or operator, so VirtualKeyOf falls through to the
    // main-key mapping. A keypad Home therefore maps as Home.
    default: return 0;
    }
}

std::uint16_t VirtualKeyOf(int key, bool keypad)
{
    // The keypad comes first because it shares Qt's key numbers with the main keys. Qt::Key_Plus
    // gives 187 from the main keyboard but Add (107) with the keypad modifier.
    if (keypad)
        if (const std::uint16_t code = KeypadCode(key))
            return code;
    // Qt numbers digits and letters by their ASCII codes, which are their virtual-key codes.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<std::uint16_t>(key);
    // Example: Qt::Key_F5 lies four past Key_F1, giving F1 + 4 = 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::uint16_t>(VirtualKey::F1 + (key - Qt::Key_F1));
    // The first row holding the key wins, and a key found in no row gives 0.
    const auto entry = std::find_if(KeyTable.begin(), KeyTable.end(), [key](const KeyCode& e) { return e.QtKey == key; });
    return entry == KeyTable.end() ? 0 : entry->VirtualKey;
}

} // namespace

KeyStroke KeyStrokeOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    KeyStroke stroke;
    // Only the keypad modifier changes the code. Shift does not, because shifted punctuation
    // arrives as a Qt key of its own: ':' comes as Key_Colon, which the table maps to the same 186
    // as ';'.
    stroke.VirtualKey = VirtualKeyOf(event.key(), modifiers.testFlag(Qt::KeypadModifier));
    stroke.Shift.setFlag(ShiftKey::Shift, modifiers.testFlag(Qt::ShiftModifier));
    stroke.Shift.setFlag(ShiftKey::Ctrl, modifiers.testFlag(Qt::ControlModifier));
    // Of Qt's modifiers, only Shift, Ctrl and Alt are carried into the stroke.
    stroke.Shift.setFlag(ShiftKey::Alt, modifiers.testFlag(Qt::AltModifier));
    return stroke;
}
