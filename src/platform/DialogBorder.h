#pragma once

#include <QFlags>
#include <Qt>

#include <cstdint>

class QWidget;

// The icons a dialog's border offers beside its caption. The system menu brings the close
// box with it. A dialog with none of them has its caption and nothing else: no close box,
// no minimise or maximise button.
enum class BorderIcon : unsigned
{
    SystemMenu = 1,
    Minimize = 2,
    Maximize = 4,
};
Q_DECLARE_FLAGS(BorderIcons, BorderIcon)
Q_DECLARE_OPERATORS_FOR_FLAGS(BorderIcons)

// The window flags of a dialog border with exactly these icons.
Qt::WindowFlags DialogBorderFlags(BorderIcons icons);

// The window manager hints (_MOTIF_WM_HINTS) that ask an X11 window manager for such a
// border: the functions it may offer and the decorations it may draw. Qt writes these hints
// itself, but for a border without any icon it asks for no function at all, which window
// managers read as "every function": close, minimise and maximise come back.
struct MotifWmHints
{
    std::uint32_t Flags = 0;
    std::uint32_t Functions = 0;
    std::uint32_t Decorations = 0;
    std::uint32_t InputMode = 0;
    std::uint32_t Status = 0;

    friend bool operator==(const MotifWmHints&, const MotifWmHints&) = default;
};
MotifWmHints MotifHintsFor(BorderIcons icons, bool resizable);

// Gives the window a dialog border with these icons: its window flags, and on X11 the hints
// above, written each time the window is shown (before it is mapped, which is when window
// managers read them). The window is resizable when its minimum and maximum sizes differ.
// Called once for a window, when it is made.
void SetDialogBorder(QWidget& window, BorderIcons icons);
