#include "WidgetTestSupport.h"
#include "cSingleTouchWidget.h"

#include <gtest/gtest.h>

namespace
{
class cGestureRecorder : public cSingleTouchWidget
{
public:
    cGestureRecorder() : cSingleTouchWidget(nullptr) { resize(100, 100); }

    void BeginGesture(QPoint p) override { mCalls.append(QStringLiteral("begin %1,%2").arg(p.x()).arg(p.y())); }
    void UpdateGesture(QPoint p) override { mCalls.append(QStringLiteral("update %1,%2").arg(p.x()).arg(p.y())); }
    void EndGesture(QPoint p) override { mCalls.append(QStringLiteral("end %1,%2").arg(p.x()).arg(p.y())); }

    QStringList mCalls;
};
} // namespace

TEST(SquishableWidget, ObjectNamesDropALeadingMemberOrClassLetter)
{
    struct sCase
    {
        const char* mGiven;
        const char* mExpected;
    };
    const sCase cases[] = {
        {"mVolume", "Volume"}, {"Volume", "Volume"}, {"m", ""},         {"", ""},
        {"MVolume", "MVolume"}, {"cMeterWidget", "MeterWidget"}, {"CMeter", "CMeter"},
    };
    for (const sCase& c : cases)
    {
        cGestureRecorder widget;
        widget.setObjectName(QString::fromLatin1(c.mGiven));
        EXPECT_EQ(widget.objectName(), QString::fromLatin1(c.mExpected)) << c.mGiven;
    }
}

TEST(SquishableWidget, DynamicNameAndAutomationProperties)
{
    cGestureRecorder widget;
    EXPECT_TRUE(widget.property("Squishable").toBool());
    EXPECT_FALSE(widget.property("SquishNominalParent").toBool());
    EXPECT_FALSE(widget.property("DynamicWidget").toBool());
    widget.SetDynamicName("mGain", 12);
    EXPECT_EQ(widget.objectName(), QStringLiteral("Gain12"));
    EXPECT_EQ(widget.property("DynamicBaseName").toString(), QStringLiteral("mGain"));
    EXPECT_TRUE(widget.property("DynamicWidget").toBool());
    EXPECT_TRUE(widget.testAttribute(Qt::WA_AcceptTouchEvents));
}

TEST(SquishableWidget, IllegalCharactersAreRemoved)
{
    QString text = QStringLiteral("Name'\\\n");
    cSquishableWidget::ClearObjectNameIllegalChars(text);
    EXPECT_EQ(text, QStringLiteral("Name"));
}

TEST(SingleTouchWidget, TwoPointsInOneBeginDriveTheGestureWithTheFirst)
{
    cGestureRecorder widget;
    SendTouch(&widget, QEvent::TouchBegin,
              {{1, {10, 10}, Qt::TouchPointPressed}, {2, {50, 50}, Qt::TouchPointPressed}});
    SendTouch(&widget, QEvent::TouchUpdate,
              {{1, {12, 11}, Qt::TouchPointMoved}, {2, {55, 55}, Qt::TouchPointMoved}});
    // The first finger lifts: the gesture ends with its position.
    SendTouch(&widget, QEvent::TouchEnd, {{1, {13, 12}, Qt::TouchPointReleased}, {2, {56, 56}, Qt::TouchPointMoved}});
    // The second finger is still ignored although the first has gone.
    SendTouch(&widget, QEvent::TouchUpdate, {{2, {60, 60}, Qt::TouchPointMoved}});
    EXPECT_EQ(widget.mCalls, QStringList({"begin 10,10", "update 12,11", "end 13,12"}));
}

TEST(SingleTouchWidget, SecondFingerDuringADragIsIgnored)
{
    cGestureRecorder widget;
    SendTouch(&widget, QEvent::TouchBegin, {{1, {10, 10}, Qt::TouchPointPressed}});
    SendTouch(&widget, QEvent::TouchUpdate,
              {{1, {20, 10}, Qt::TouchPointMoved}, {2, {70, 70}, Qt::TouchPointPressed}});
    SendTouch(&widget, QEvent::TouchEnd, {{1, {30, 10}, Qt::TouchPointReleased}});
    EXPECT_EQ(widget.mCalls, QStringList({"begin 10,10", "update 20,10", "end 30,10"}));
}

TEST(SingleTouchWidget, CancelCallsNothingAndDisabledRefuses)
{
    cGestureRecorder widget;
    SendTouch(&widget, QEvent::TouchBegin, {{1, {10, 10}, Qt::TouchPointPressed}});
    EXPECT_TRUE(SendTouch(&widget, QEvent::TouchCancel, {{1, {10, 10}, Qt::TouchPointReleased}}));
    EXPECT_EQ(widget.mCalls, QStringList({"begin 10,10"}));

    cGestureRecorder disabled;
    disabled.setEnabled(false);
    EXPECT_FALSE(SendTouch(&disabled, QEvent::TouchBegin, {{1, {10, 10}, Qt::TouchPointPressed}}));
    EXPECT_TRUE(disabled.mCalls.isEmpty());
}

TEST(SingleTouchWidget, PositionsRoundHalvesAwayFromZero)
{
    cGestureRecorder widget;
    QTouchEvent::TouchPoint point(1);
    point.setPos(QPointF(10.5, 3.4));
    point.setState(Qt::TouchPointPressed);
    QTouchEvent event(QEvent::TouchBegin, TestTouchDevice(), Qt::NoModifier, Qt::TouchPointPressed, {point});
    static_cast<QObject&>(widget).event(&event);
    EXPECT_EQ(widget.mCalls, QStringList({"begin 11,3"}));
}
