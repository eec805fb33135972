#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QStaticText>
#include <QWidget>

// One panel of a status bar: a line of text on the window's colour. The status panels
// follow the pointer, so a new text costs only its own repaint: the panel keeps its size
// (the bar is not laid out again), and the shaped texts it has shown are kept (a picture
// has few distinct rows, columns and colours), so showing one again draws cached glyphs.
// A panel paints at most one new text per frame of the screen: texts that follow within the
// frame are painted together at its end. The pen moves many times a frame and each move
// changes the pointer's panels; on X, painting the same place again before the server has
// read the last paint makes the backing store wait for the server (a round trip), which
// would cost more than the move itself.
class TStatusPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TStatusPanel(Qt::Alignment alignment, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    void clear() { setText(QString()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    const QStaticText& Shaped(const QString& text);

    QString text_;
    Qt::Alignment alignment_;
    QHash<QString, QStaticText> shaped_;
    QElapsedTimer sincePaint_; // since the last new text was scheduled for painting
    QBasicTimer frameEnd_;     // runs while a new text waits for the frame's end
};
