/*
 * Keeps one tool-tip controller for the whole application. The constructor sets the tool-tip font
 * and filters every event of the application, and setHintsShown flips the switch the filter reads.
 */
#include "platform/HintWindow.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

QFont TMyHintWindow::HintFont()
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    return font;
}

TMyHintWindow::TMyHintWindow(QApplication& app)
    : QObject(&app)
{
    QToolTip::setFont(HintFont());
    app.installEventFilter(this);
}

void TMyHintWindow::setHintsShown(bool shown)
{
    shown_ = shown;
    if (!shown_)
        QToolTip::hideText();
}

bool TMyHintWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    // Returning true consumes the event, so no widget shows its tool tip.
    if (!shown_)
        return true;
    // A negative duration means the widget has none of its own. A duration the widget set is kept.
    if (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr && widget->toolTipDuration() < 0)
        widget->setToolTipDuration(HidePauseMs);
    return false;
}

TMyHintWindow& InstallHintWindow(QApplication& app)
{
    // Only direct children are searched, which is where the constructor puts it.
    if (auto* installed = app.findChild<TMyHintWindow*>(QString(), Qt::FindDirectChildrenOnly))
        return *installed;
    return *new TMyHintWindow(app); // owned by app
}
