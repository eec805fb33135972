#pragma once

#include <QFont>
#include <QObject>

class QApplication;

// The application's hints (tool tips): all of them in 12-point bold "Arial", each visible for
// 5000 milliseconds, and a switch that turns every hint of the application off and on.
// It is an event filter on the application object: while hints are off it swallows the
// tool-tip events before any widget sees them; while they are on it gives widgets without a
// duration of their own the 5000 milliseconds and lets the event pass.
class TMyHintWindow : public QObject
{
    Q_OBJECT

public:
    static constexpr int HidePauseMs = 5000;
    static QFont HintFont();

    explicit TMyHintWindow(QApplication& app);

    bool hintsShown() const { return shown_; }
    // Switching hints off also hides a hint that is showing.
    void setHintsShown(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool shown_ = true;
};

// Installs the hint window on the application; every program calls this at start-up, before
// any window exists. The application object owns it. A second call returns the one already
// installed, so this is also how the "Show Hints" command reaches the switch.
TMyHintWindow& InstallHintWindow(QApplication& app);
