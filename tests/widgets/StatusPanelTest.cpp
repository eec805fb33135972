#include "widgets/StatusPanel.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the text a panel shows at each of its paints.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(TStatusPanel& panel)
        : panel_(panel)
    {
        panel.installEventFilter(this);
    }
    std::vector<QString> Painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &panel_ && event->type() == QEvent::Paint)
            Painted.push_back(panel_.text());
        return false;
    }

private:
    TStatusPanel& panel_;
};

// Texts that follow one another as fast as the pen moves are painted once a frame, and the
// last of them is always painted.
TEST(StatusPanelTest, TextsWithinAFrameArePaintedTogetherAndTheLastAlways)
{
    TStatusPanel panel(Qt::AlignLeft);
    panel.resize(120, 20);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::qWait(40); // the panel's first paint is over and its frame too
    PaintRecorder recorder(panel);

    panel.setText(QStringLiteral("Col:0"));
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.Painted, std::vector<QString>{QStringLiteral("Col:0")}) << "a text after a quiet frame is painted at once";

    QElapsedTimer moves;
    moves.start();
    for (int column = 1; column < 40; ++column) {
        panel.setText(QStringLiteral("Col:%1").arg(column));
        QCoreApplication::processEvents();
    }
    const qint64 elapsed = moves.elapsed();
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.Painted.back() == QStringLiteral("Col:39"); }, 1000));
    EXPECT_EQ(panel.text(), QStringLiteral("Col:39"));
    // The loop may begin inside the frame of "Col:0" and straddle its end, so the 39 texts
    // may fall into one frame more than their own time covers.
    EXPECT_LE(recorder.Painted.size(), std::size_t(3 + elapsed / 16)) << "at most one paint a frame";
}

} // namespace
