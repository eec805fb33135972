#pragma once

#include <QImage>
#include <QWidget>

// An image control: shows a bitmap at its top-left corner and reports the pointer (moves
// too while no button is held). The bitmap is the control's own (24 bits per pixel) and is
// drawn on directly; call update() after changing it. A key colour, when set, is shown as
// transparent; the bitmap keeps it. Its hint shows as a tooltip while hints are on.
class TImageControl : public QWidget
{
    Q_OBJECT

public:
    explicit TImageControl(QWidget* parent = nullptr);

    QImage& Bitmap() { return bitmap_; }
    const QImage& Bitmap() const { return bitmap_; }
    // Replaces the bitmap and sizes the control to it.
    void SetBitmap(const QImage& bitmap);
    void SetTransparentColor(QColor key);

    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    void SetShowHint(bool value);

signals:
    void clicked();
    void pressed(Qt::MouseButton button, int x, int y);
    void moved(int x, int y);
    void released(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage bitmap_;
    QColor transparentColor_;
    QString hint_;
    bool showHint_ = true;
    bool pressedInside_ = false;
};
