#pragma once

#include "platform/KeyEvents.h"

#include <QObject>

#include <functional>

class QWidget;

// A form's short-cut handler: given a key pressed in the form (as a virtual-key code with
// its modifiers), it acts on it or not and says which. A key it acted on goes no further.
using TShortCutHandler = std::function<bool(const KeyStroke& key)>;

// Shows a form every key pressed in its window before the focused control sees it. It
// watches the form's native window, where the window system delivers keys, so the handler
// sees each press once, whichever control has the focus. Owned by the form.
class TFormShortCuts : public QObject
{
    Q_OBJECT

public:
    TFormShortCuts(QWidget& form, TShortCutHandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchWindow();

    QWidget& form_;
    TShortCutHandler handler_;
};
