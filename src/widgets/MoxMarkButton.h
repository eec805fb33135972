#pragma once

#include <QToolButton>

// The speed button of the scroll bars and the corner of the scroll box. Its face shows a
// mark drawn as a shape, sized from the button's font like the symbol character it stands
// for: a triangle pointing along the bar for a step, a small block for a jump to the end,
// a dot for the corner.
class TMoxMarkButton : public QToolButton
{
    Q_OBJECT

public:
    enum class Mark { End, Up, Down, Left, Right, Corner };

    explicit TMoxMarkButton(Mark mark, QWidget* parent = nullptr);

    void SetMark(Mark mark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Mark mark_;
};
