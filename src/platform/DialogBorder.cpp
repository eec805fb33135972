/*
 * Gives a dialog its border in two layers. DialogBorderFlags turns the chosen icons into Qt window
 * flags, and MotifHintsFor turns them, together with whether the window is resizable, into the
 * _MOTIF_WM_HINTS values that an X11 window manager reads. SetDialogBorder sets the flags and
 * attaches a TBorderHints filter that the window owns. On every show event that filter computes
 * the hints again from the window's current minimum and maximum sizes, and WriteMotifHints puts
 * them on the native window through XCB, over the hints Qt wrote. Without X11, a native handle or
 * a connection, only the flags take effect.
 */
#include "platform/DialogBorder.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// The values of the Motif window manager hints.
constexpr std::uint32_t HintsFunctions = 1;
constexpr std::uint32_t HintsDecorations = 2;
constexpr std::uint32_t FunctionResize = 2;
constexpr std::uint32_t FunctionMove = 4;
constexpr std::uint32_t FunctionMinimize = 8;
constexpr std::uint32_t FunctionMaximize = 16;
constexpr std::uint32_t FunctionClose = 32;
constexpr std::uint32_t DecorationBorder = 2;
constexpr std::uint32_t DecorationResizeHandle = 4;
constexpr std::uint32_t DecorationTitle = 8;
constexpr std::uint32_t DecorationMenu = 16;
constexpr std::uint32_t DecorationMinimize = 32;
constexpr std::uint32_t DecorationMaximize = 64;

// Replaces the window's _MOTIF_WM_HINTS property with five 32-bit items in the order Flags,
// Functions, Decorations, InputMode, Status. Each failure on the way returns quietly and leaves
// Qt's own hints in place.
void WriteMotifHints(QWidget& window, const MotifWmHints& hints)
{
    // Only the X11 platform has these hints (the offscreen one answers to the X11 interface
    // too, without a connection).
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.windowHandle())
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    // With only_if_exists set to 0 the server creates the atom if it lacks it. XCB allocates the
    // reply, which is freed as soon as its atom has been read.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!reply)
        return;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    const std::uint32_t values[5] = {hints.Flags, hints.Functions, hints.Decorations, hints.InputMode, hints.Status};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom, atom, 32,
                        5, values);
    // The flush sends the request at once, so the property is set before Qt maps the window.
    xcb_flush(connection);
}

// Writes the hints when the window is shown: Qt sends the show event before it maps the
// window, and it writes its own hints again whenever the window's flags change.
class TBorderHints : public QObject
{
public:
    TBorderHints(QWidget& window, BorderIcons icons)
        : QObject(&window)
        , icons_(icons)
    {
        window.installEventFilter(this);
    }

    // Reacts only to the parent's show events and always returns false, so the show goes on.
    // Resizability is judged at each show, so size limits set after SetDialogBorder still count: a
    // minimum and maximum of 300x200 both give a border without the resize function or handle.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto& window = static_cast<QWidget&>(*watched);
            WriteMotifHints(window, MotifHintsFor(icons_, window.minimumSize() != window.maximumSize()));
        }
        return false;
    }

private:
    BorderIcons icons_;
};

} // namespace

// CustomizeWindowHint turns off Qt's default title-bar hints, so only the buttons added here
// appear. The caption is always there.
Qt::WindowFlags DialogBorderFlags(BorderIcons icons)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons & BorderIcon::SystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons & BorderIcon::Minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons & BorderIcon::Maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Every border may be moved and has a frame and a title. Each icon adds both its function and its
// decoration. Example: SystemMenu alone, not resizable, gives Functions = Move|Close = 4|32 = 36,
// Decorations = Border|Title|Menu = 2|8|16 = 26 and Flags = 3. With no icons Functions stays Move
// (4), so it is never 0.
MotifWmHints MotifHintsFor(BorderIcons icons, bool resizable)
{
    MotifWmHints hints;
    hints.Flags = HintsFunctions | HintsDecorations;
    hints.Functions = FunctionMove;
    hints.Decorations = DecorationBorder | DecorationTitle;
    if (resizable) {
        hints.Functions |= FunctionResize;
        hints.Decorations |= DecorationResizeHandle;
    }
    if (icons & BorderIcon::SystemMenu) {
        hints.Functions |= FunctionClose;
        hints.Decorations |= DecorationMenu;
    }
    if (icons & BorderIcon::Minimize) {
        hints.Functions |= FunctionMinimize;
        hints.Decorations |= DecorationMinimize;
    }
    if (icons & BorderIcon::Maximize) {
        hints.Functions |= FunctionMaximize;
        hints.Decorations |= DecorationMaximize;
    }
    return hints;
}

void SetDialogBorder(QWidget& window, BorderIcons icons)
{
    window.setWindowFlags(DialogBorderFlags(icons));
    // The filter is parented to the window and is deleted with it. Each call adds one more filter,
    // which is why the function is called once per window.
    new TBorderHints(window, icons); // the window owns it
}
