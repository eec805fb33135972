#pragma once

#include <QFrame>

#include <functional>

// A plain panel: an optional caption drawn inside it, a background colour and an optional
// lowered inner bevel. Owners that lay out children by the panel's size hook OnResize.
class TPanel : public QFrame
{
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetCaptionAlignment(Qt::Alignment alignment);
    // The background, and the colour the caption is written in.
    void SetColor(const QColor& color);
    void SetFontColor(const QColor& color);
    QColor FontColor() const;
    void SetLoweredBevel(bool lowered);

    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString caption_;
    Qt::Alignment captionAlignment_ = Qt::AlignCenter;
};
