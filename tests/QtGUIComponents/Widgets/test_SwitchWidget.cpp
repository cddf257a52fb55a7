#include "TestWait.h"
#include "TraceCapture.h"
#include "WidgetTestSupport.h"
#include "WidgetsTestSupport.h"
#include "cFontManager.h"
#include "cSwitchImageFactory.h"
#include "cSwitchWidget.h"
#include "cSwitchableColouredPanel.h"
#include "cTextDisplay.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace
{
class SwitchTest : public ::testing::Test
{
protected:
    SwitchTest()
    {
        mSwitch.resize(40, 20);
    }

    void Press(QPoint at = QPoint(10, 10)) { SendMouse(&mSwitch, QEvent::MouseButtonPress, at); }
    void Release(QPoint at = QPoint(10, 10))
    {
        SendMouse(&mSwitch, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void Move(QPoint to) { SendMouse(&mSwitch, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); }

    cScopedSwitchImageFactory mFactoryScope;
    cTraceCapture mTrace;
    QWidget mParent;
    cSwitchWidget mSwitch{&mParent};
};

QColor Pixel(const QImage& image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}
} // namespace

TEST_F(SwitchTest, LatchingSwitchTogglesOnPress)
{
    QSignalSpy pressed(&mSwitch, &cSwitchWidget::Pressed);
    QSignalSpy released(&mSwitch, &cSwitchWidget::Released);
    QSignalSpy changed(&mSwitch, &cSwitchWidget::StateChangedSignal);
    Press();
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    EXPECT_TRUE(mSwitch.property("OnOff").toBool());
    EXPECT_EQ(pressed.count(), 1);
    Release();
    EXPECT_EQ(released.count(), 1);
    Press();
    Release();
    EXPECT_EQ(mSwitch.mCurrentState, 0);
    EXPECT_EQ(changed.count(), 2);
    // Other buttons do nothing.
    SendMouse(&mSwitch, QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(pressed.count(), 2);
}

TEST_F(SwitchTest, ReleaseActivatedSwitchAdvancesWithinTwentyPixels)
{
    mSwitch.SetPressActivated(false);
    QSignalSpy released(&mSwitch, &cSwitchWidget::Released);
    Press();
    EXPECT_EQ(mSwitch.mCurrentState, 0);
    Release(QPoint(39 + 15, 10));
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    EXPECT_EQ(released.count(), 1);
    Press();
    Release(QPoint(39 + 25, 10));
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    EXPECT_EQ(released.count(), 1);
}

TEST_F(SwitchTest, MomentarySwitchesAndTheirStyles)
{
    mSwitch.SetStyle("MOMENTARY_DEFAULT");
    EXPECT_TRUE(mSwitch.IsMomentary());
    mSwitch.SetStyle("GREEN_RECT_BUTTON");
    EXPECT_TRUE(mSwitch.IsMomentary()); // another style never clears it
    Press();
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    Release();
    EXPECT_EQ(mSwitch.mCurrentState, 0);

    cSwitchWidget single(&mParent);
    single.SetMomentary(true);
    single.SetNumberOfStates(1);
    QSignalSpy changed(&single, &cSwitchWidget::StateChangedSignal);
    SendMouse(&single, QEvent::MouseButtonPress, QPoint(0, 0));
    SendMouse(&single, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(single.mCurrentState, 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(SwitchTest, PressAndHoldAdvancesAfterTheHold)
{
    mSwitch.SetPressAndHoldMode(true);
    Press();
    EXPECT_EQ(mSwitch.mCurrentState, 0);
    EXPECT_TRUE(mSwitch.IsPressAndHoldActive());
    // Moving out cancels the wait; moving back in starts a new one.
    Move(QPoint(39 + 21, 10));
    EXPECT_FALSE(mSwitch.IsPressAndHoldActive());
    Move(QPoint(10, 10));
    EXPECT_TRUE(mSwitch.IsPressAndHoldActive());
    EXPECT_TRUE(WaitUntil([&] { return mSwitch.mCurrentState == 1; }, 10000));
    Release();
    EXPECT_EQ(mSwitch.mCurrentState, 1);

    Press();
    Release();
    EXPECT_FALSE(mSwitch.IsPressAndHoldActive());
    EXPECT_EQ(mSwitch.mCurrentState, 1);
}

TEST_F(SwitchTest, SetStateChecksItsRange)
{
    mSwitch.setObjectName("Mute");
    QSignalSpy changed(&mSwitch, &cSwitchWidget::StateChangedSignal);
    mSwitch.SetState(0);
    EXPECT_EQ(changed.count(), 0);
    mSwitch.SetState(2);
    EXPECT_EQ(mSwitch.mCurrentState, 0);
    EXPECT_EQ(mTrace.Count("SwitchValue out of range (2), mNumberOfStates: 2,  mCurrentState: 0"), 1);
    EXPECT_EQ(mTrace.Count("For: Mute"), 1);
    mSwitch.setProperty("State", 257u); // the low byte: 1
    EXPECT_EQ(mSwitch.mCurrentState, 1);
}

TEST_F(SwitchTest, NumberOfStatesLimits)
{
    mSwitch.SetNumberOfStates(256);
    EXPECT_EQ(mSwitch.GetNumberOfStates(), 256);
    mSwitch.SetNumberOfStates(257);
    EXPECT_EQ(mSwitch.GetNumberOfStates(), 256);
    EXPECT_EQ(mTrace.Count("NumberOfStates must be less that 256"), 1);
    mSwitch.SetNumberOfStates(0);
    EXPECT_EQ(mSwitch.GetNumberOfStates(), 256);
    std::unique_ptr<cSwitchImages> empty(new cSwitchImages(0));
    mSwitch.SetSwitchImages(empty.get());
    EXPECT_EQ(mSwitch.GetSwitchImages(), nullptr);
    EXPECT_EQ(mTrace.Count("no states"), 1);
    mSwitch.SetStyle("ZERO_STATES");
    EXPECT_EQ(mSwitch.GetNumberOfStates(), 256);
    // Presses still work: no division by zero can follow.
    mSwitch.SetNumberOfStates(2);
    Press();
    EXPECT_EQ(mSwitch.mCurrentState, 1);
}

TEST_F(SwitchTest, InvertedSwitchShowsTheNextState)
{
    const sFontStyle& black = cFontManager::Instance()->GetBlackStyle();
    const sFontStyle& white = cFontManager::Instance()->GetWhiteStyle();
    mSwitch.SetFonts(black, white);
    mSwitch.SetLabelText("Off", "On");
    mSwitch.SetInverted(true);
    EXPECT_EQ(mSwitch.GetDisplayState(), 1);
    EXPECT_FALSE(mSwitch.GetIsOn());
    EXPECT_EQ(mSwitch.GetLabelText(), QStringLiteral("On"));
    ASSERT_NE(mSwitch.GetLabel(), nullptr);
    EXPECT_EQ(mSwitch.GetLabel()->GetText(), QStringLiteral("On"));
    EXPECT_EQ(mSwitch.GetLabel()->GetFontStyle(), white);
    EXPECT_EQ(mSwitch.GetLabel()->geometry(), QRect(2, 1, 36, 18));
}

TEST_F(SwitchTest, LabelBeforeFontsUsesDefaultsAndNamesTheSwitch)
{
    mSwitch.SetLabelText("Tom's\nMix");
    EXPECT_EQ(mTrace.Count("Call to SetLabelText() for unconstructed label!"), 1);
    ASSERT_NE(mSwitch.GetLabel(), nullptr);
    EXPECT_EQ(mSwitch.GetLabel()->GetFontStyle(), cFontManager::Instance()->GetBlackStyle());
    EXPECT_EQ(mSwitch.objectName(), QStringLiteral("TomsMix"));
    mSwitch.SetLabelText("Other");
    EXPECT_EQ(mSwitch.objectName(), QStringLiteral("TomsMix"));
}

TEST_F(SwitchTest, OffsetsAndRedirectProperties)
{
    mSwitch.SetOffsets(3, 5);
    EXPECT_EQ(mSwitch.GetLeftOffset(), 3);
    EXPECT_EQ(mSwitch.GetRightOffset(), 3);
    EXPECT_EQ(mSwitch.GetTopOffset(), 5);
    EXPECT_EQ(mSwitch.GetBottomOffset(), 5);
    mSwitch.setProperty("MousePressRedirect", true);
    EXPECT_FALSE(mSwitch.property("MousePressRedirect").toBool());
    EXPECT_EQ(mSwitch.sizeHint(), QSize(40, 20));
}

TEST_F(SwitchTest, StyledImagesFollowTheSize)
{
    cSwitchWidget styled(&mParent);
    styled.SetStyle("THREE_STATE");
    EXPECT_EQ(styled.GetNumberOfStates(), 3);
    EXPECT_EQ(styled.GetSwitchImages(), nullptr); // still 1 x 1: fetched at the first resize
    mParent.show();
    styled.resize(50, 30);
    ASSERT_NE(styled.GetSwitchImages(), nullptr);
    EXPECT_EQ(styled.GetSwitchImages(), cSwitchImageFactory::Instance()->GetSwitchImagesByKey(QSize(50, 30), "THREE_STATE"));
    styled.SetRotateVirticaly(true);
    EXPECT_EQ(styled.GetSwitchImages(), cSwitchImageFactory::Instance()->GetSwitchImagesByKey(QSize(30, 50), "THREE_STATE"));
    styled.SetManualOnColour(QColor(1, 2, 3));
    EXPECT_EQ(mTrace.Count("SetManualOnColour called but mSwitchImages have been set"), 1);
}

TEST(HandPaintedSwitch, PressShrinksTheShapeThroughPng)
{
    cSwitchWidget released;
    released.resize(40, 20);
    const QImage up = RenderToPngAndReadBack(&released, "SwitchHandPaintedReleased");
    ASSERT_FALSE(up.isNull());
    EXPECT_EQ(Pixel(up, 0, 10), QColor(0, 0, 0));

    cSwitchWidget pressed;
    pressed.resize(40, 20);
    SendMouse(&pressed, QEvent::MouseButtonPress, QPoint(10, 10));
    ASSERT_TRUE(pressed.IsPressed());
    const QImage down = RenderToPngAndReadBack(&pressed, "SwitchHandPaintedPressed");
    EXPECT_EQ(Pixel(down, 0, 10).alpha(), 0);
}

TEST(HandPaintedSwitch, TooSmallInnerAreaPaintsNothing)
{
    cSwitchWidget tiny;
    tiny.resize(2, 4);
    const QImage image = RenderToPngAndReadBack(&tiny, "SwitchHandPaintedTiny");
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(qAlpha(image.pixel(x, y)), 0);
    cSwitchWidget small;
    small.resize(4, 4);
    const QImage smallImage = RenderToPngAndReadBack(&small, "SwitchHandPaintedSmall");
    EXPECT_NE(qAlpha(smallImage.pixel(0, 0)) + qAlpha(smallImage.pixel(1, 1)), 0);
}

TEST(SwitchableColouredPanel, PaintsTheColourOfItsState)
{
    cSwitchableColouredPanel panel(nullptr, QColor(0, 0, 255), QColor(0, 255, 0));
    panel.resize(60, 20);
    EXPECT_EQ(Pixel(RenderToPngAndReadBack(&panel, "PanelOff"), 30, 10), QColor(0, 0, 255));
    panel.SetState(3);
    EXPECT_EQ(panel.GetCurrentColour(), QColor(0, 255, 0));
    const QImage on = RenderToPngAndReadBack(&panel, "PanelOn");
    EXPECT_EQ(Pixel(on, 30, 10), QColor(0, 255, 0));
    EXPECT_EQ(qAlpha(on.pixel(0, 0)), 0); // corner radius 10
    int deletions = 0;
    auto* other = new cSwitchableColouredPanel(nullptr, Qt::black, Qt::white);
    QObject::connect(other, &cSwitchControlWidget::AboutToBeDeleted, [&] { ++deletions; });
    delete other;
    EXPECT_GE(deletions, 1);
}

TEST_F(SwitchTest, DriverStateFromAnotherThreadReachesTheLabelQueued)
{
    const sFontStyle& black = cFontManager::Instance()->GetBlackStyle();
    mSwitch.SetFonts(black, black);
    mSwitch.SetLabelText("Off", "On");
    std::thread driver([&] { mSwitch.SetState(1); });
    driver.join();
    EXPECT_EQ(mSwitch.mCurrentState, 1);
    EXPECT_EQ(mSwitch.GetLabel()->GetText(), QStringLiteral("Off"));
    EXPECT_TRUE(WaitUntil([&] { return mSwitch.GetLabel()->GetText() == QStringLiteral("On"); }, 5000));
}
