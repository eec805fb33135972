#pragma once

#include <QHash>
#include <QStaticText>
#include <QWidget>

// One panel of a status bar: a line of text on the window's colour. The status panels
// follow the pointer, so a new text costs only its own repaint: the panel keeps its size
// (the bar is not laid out again), and the shaped texts it has shown are kept (a picture
// has few distinct rows, columns and colours), so showing one again draws cached glyphs.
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

private:
    const QStaticText& Shaped(const QString& text);

    QString text_;
    Qt::Alignment alignment_;
    QHash<QString, QStaticText> shaped_;
};
