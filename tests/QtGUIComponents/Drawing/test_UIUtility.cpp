#include "TraceCapture.h"
#include "WidgetTestSupport.h"
#include "cUIUtility.h"

#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

TEST(UIUtility, DistanceIntRoundsToNearest)
{
    EXPECT_EQ(cUIUtility::DistanceInt(0, 0, 1, 1), 1);
    EXPECT_EQ(cUIUtility::DistanceInt(0, 0, 2, 2), 3);
    EXPECT_EQ(cUIUtility::DistanceInt(0, 0, 3, 4), 5);
}

TEST(UIUtility, PastelLiftsEachComponentAndCapsAt255)
{
    const QColor pastel = cUIUtility::GetPastel(QColor(230, 100, 0), 40);
    EXPECT_EQ(pastel, QColor(255, 140, 40));
    // A sum of exactly 255 is above 254 and so becomes 255 as well.
    EXPECT_EQ(cUIUtility::GetPastel(QColor(215, 214, 0), 40), QColor(255, 254, 40));
}

TEST(UIUtility, PadNumberStringPadsTheWholeDigitsOnly)
{
    struct sCase
    {
        const char* mInput;
        int mWidth;
        bool mTruncate;
        const char* mExpected;
    };
    const sCase cases[] = {
        {"5", 3, false, "005"},
        {"-5.25", 3, false, "-005.25"},
        {"1234", 3, false, "1234"},
        {"1234", 3, true, "123"},
        {"7.", 2, false, "07."},
        {"", 2, false, "00"},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cUIUtility::PadNumberString(QString::fromLatin1(c.mInput), c.mWidth, c.mTruncate),
                  QString::fromLatin1(c.mExpected))
            << c.mInput;
}

TEST(UIUtility, NearBoundsReachesTwentyPixelsOutside)
{
    QWidget widget;
    widget.resize(40, 20);
    struct sCase
    {
        QPoint mPoint;
        bool mNear;
    };
    const sCase cases[] = {
        {{59, 10}, true},  // 20 px right of the last column
        {{60, 10}, false}, // 21 px
        {{-20, 10}, true},
        {{-21, 10}, false},
        {{10, 39}, true},
        {{10, 40}, false},
    };
    for (const sCase& c : cases)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(c.mPoint), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        EXPECT_EQ(cUIUtility::IsNearBounds(&widget, &event), c.mNear) << c.mPoint.x() << "," << c.mPoint.y();
    }
}

TEST(UIUtility, LocationDeltaOfPointsAroundARectangle)
{
    const QRect rect(10, 10, 20, 10);
    struct sCase
    {
        QPoint mPoint;
        unsigned int mDelta;
        int mX;
        int mY;
    };
    const sCase cases[] = {
        {{15, 12}, 0, 5, 2},
        {{15, 9}, 1, 5, 0},   // one above the top edge
        {{30, 12}, 0, 19, 2}, // exactly left + width on an inside row
        {{35, 12}, 5, 19, 2},
        {{7, 6}, 5, 0, 0},    // beside the top-left corner: 3-4-5
    };
    for (const sCase& c : cases)
    {
        const sLocationDelta delta = cUIUtility::GetFullLocationDelta(c.mPoint, rect);
        EXPECT_EQ(delta.delta, c.mDelta) << c.mPoint.x() << "," << c.mPoint.y();
        EXPECT_EQ(delta.x, c.mX);
        EXPECT_EQ(delta.y, c.mY);
    }
    const sLocationDelta invalid = cUIUtility::GetFullLocationDelta(QPoint(0, 0), QRect(QPoint(5, 5), QPoint(1, 1)));
    EXPECT_EQ(invalid.delta, 2147483647u);
    EXPECT_EQ(invalid.x, 2147483647);
}

TEST(UIUtility, KeyboardLabels)
{
    cTraceCapture trace;
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(Qt::Key_Tab), QStringLiteral("Tab"));
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(Qt::Key_Control), QStringLiteral("Ctrl"));
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(Qt::Key_CapsLock), QStringLiteral("Caps"));
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel('A'), QStringLiteral("A"));
    EXPECT_EQ(trace.Count("unknown key Id"), 0);
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(127), QString());
    EXPECT_EQ(trace.Count("127 is an unknown key Id"), 1);
}

TEST(UIUtility, SynthesisedMouseEventsFollowTheTouchType)
{
    cTraceCapture trace;
    QTouchEvent::TouchPoint point(1);
    point.setPos(QPointF(4, 6));
    point.setState(Qt::TouchPointPressed);
    QTouchEvent begin(QEvent::TouchBegin, TestTouchDevice(), Qt::ShiftModifier, Qt::TouchPointPressed, {point});
    std::unique_ptr<QMouseEvent> press(cUIUtility::SynthesiseMouseEvent(&begin));
    ASSERT_TRUE(press);
    EXPECT_EQ(press->type(), QEvent::MouseButtonPress);
    EXPECT_EQ(press->button(), Qt::LeftButton);
    EXPECT_EQ(press->pos(), QPoint(4, 6));
    EXPECT_EQ(press->modifiers(), Qt::ShiftModifier);

    QTouchEvent end(QEvent::TouchEnd, TestTouchDevice(), Qt::NoModifier, Qt::TouchPointReleased, {point});
    std::unique_ptr<QMouseEvent> release(cUIUtility::SynthesiseMouseEvent(&end));
    ASSERT_TRUE(release);
    EXPECT_EQ(release->type(), QEvent::MouseButtonRelease);
    EXPECT_EQ(release->buttons(), Qt::NoButton);

    QTouchEvent cancel(QEvent::TouchCancel, TestTouchDevice(), Qt::NoModifier, Qt::TouchPointReleased, {point});
    EXPECT_EQ(cUIUtility::SynthesiseMouseEvent(&cancel), nullptr);
    EXPECT_EQ(trace.Count("Not a touch event"), 1);
}

TEST(UIUtility, ObjectPathAndChildren)
{
    cTraceCapture trace;
    QWidget root;
    root.setObjectName("Root");
    auto* child = new QWidget(&root);
    child->setObjectName("Child");
    EXPECT_EQ(cUIUtility::PrintObjectParentPath(child), QStringLiteral("Root.Child"));
    auto* unnamed = new QWidget(child);
    EXPECT_EQ(cUIUtility::PrintObjectParentPath(unnamed), QString());
    EXPECT_EQ(trace.Count("Invalid Object Path: Empty object name in path"), 1);
    cUIUtility::DeleteAllChildren(&root);
    EXPECT_TRUE(root.children().isEmpty());
}

TEST(WidgetLocation, UpdateIfCloserKeepsTheFirstOfEqualCandidates)
{
    QWidget a;
    QWidget b;
    sWidgetLocation location;
    location.UpdateIfCloser(&a, sLocationDelta(6, 0, 0));
    EXPECT_EQ(location.widget, nullptr); // not nearer than the default 6
    location.UpdateIfCloser(&a, sLocationDelta(3, 1, 1));
    location.UpdateIfCloser(&b, sLocationDelta(3, 2, 2));
    EXPECT_EQ(location.widget, &a);
    EXPECT_EQ(location.delta, sLocationDelta(3, 1, 1));
    EXPECT_EQ(sLocationDelta(4, 1, 2).Description(), QStringLiteral("Delta:4  X:1 Y:2"));
    a.setObjectName("A");
    EXPECT_EQ(location.Description(), QStringLiteral("Widget:\"A\" -- Delta:3  X:1 Y:1"));
    EXPECT_EQ(sWidgetLocation().Description(), QStringLiteral("Widget:\"NULL\" -- Delta:6  X:0 Y:0"));
}
