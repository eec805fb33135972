#include "widgets/FormShortCuts.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

TFormShortCuts::TFormShortCuts(QWidget& form, TShortCutHandler handler)
    : QObject(&form)
    , form_(form)
    , handler_(std::move(handler))
{
    // The native window exists from the first show on (or earlier, when made on purpose).
    form_.installEventFilter(this);
    WatchWindow();
}

void TFormShortCuts::WatchWindow()
{
    // Installing twice keeps one filter.
    if (QWindow* window = form_.windowHandle())
        window->installEventFilter(this);
}

bool TFormShortCuts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &form_) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
            WatchWindow();
        return false;
    }
    if (event->type() == QEvent::KeyPress && watched == form_.windowHandle() && handler_)
        return handler_(KeyStrokeOf(*static_cast<QKeyEvent*>(event)));
    return false;
}
