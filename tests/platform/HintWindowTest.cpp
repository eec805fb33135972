/*
 * Tests the hint window installed on the application. It sets the tool-tip font and, while hints
 * are shown, lets tool-tip events reach widgets with a default duration. While hints are off, it
 * swallows those events and hides any hint that is showing.
 */
#include "platform/HintWindow.h"

#include <QApplication>
#include <QTest>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A widget that counts the tool-tip events that reach it.
class HintTarget : public QWidget
{
public:
    int toolTipEvents = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip)
            ++toolTipEvents;
        return QWidget::event(e);
    }
};

class HintWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // InstallHintWindow hands back the same object on every call, so its state carries over
        // from earlier tests; switching hints on here undoes a test that leaves them off.
        hints_ = &InstallHintWindow(*qApp);
        hints_->setHintsShown(true);
        target_ = std::make_unique<HintTarget>();
        target_->setToolTip(QStringLiteral("\rDraw Individual Pixels\r"));
        target_->resize(100, 30);
        target_->show();
    }

    void askForHint()
    {
        // sendEvent delivers synchronously, so the event count and the QToolTip state can be
        // checked as soon as it returns.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), target_->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target_.get(), &help);
    }

    TMyHintWindow* hints_ = nullptr;
    std::unique_ptr<HintTarget> target_; // made once the application exists
};

TEST_F(HintWindowTest, InstalledOnceWithTheHintFont)
{
    EXPECT_EQ(&InstallHintWindow(*qApp), hints_);
    EXPECT_EQ(hints_->parent(), qApp);
    const QFont font = QToolTip::font();
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold());
}

TEST_F(HintWindowTest, HintsOnReachTheWidgetAndStayFiveSeconds)
{
    askForHint();
    EXPECT_EQ(target_->toolTipEvents, 1);
    // No duration was set on the widget, so 5000 is the duration the hint window gives it.
    EXPECT_EQ(target_->toolTipDuration(), 5000);
    EXPECT_TRUE(QToolTip::isVisible());
    // The tip must show the widget's text exactly as it was set, carriage returns included.
    EXPECT_EQ(QToolTip::text(), target_->toolTip());
}

TEST_F(HintWindowTest, HintsOffSwallowTheEvent)
{
    hints_->setHintsShown(false);
    EXPECT_FALSE(hints_->hintsShown());
    askForHint();
    EXPECT_EQ(target_->toolTipEvents, 0);
    EXPECT_FALSE(QToolTip::isVisible());

    hints_->setHintsShown(true);
    askForHint();
    EXPECT_EQ(target_->toolTipEvents, 1);
    EXPECT_TRUE(QToolTip::isVisible());
}

TEST_F(HintWindowTest, SwitchingHintsOffHidesTheHintShowing)
{
    askForHint();
    ASSERT_TRUE(QToolTip::isVisible());
    hints_->setHintsShown(false);
    // Qt lets a hint fade out rather than vanish.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST_F(HintWindowTest, AWidgetsOwnDurationIsKept)
{
    target_->setToolTipDuration(1500);
    askForHint();
    EXPECT_EQ(target_->toolTipDuration(), 1500);
}

} // namespace
