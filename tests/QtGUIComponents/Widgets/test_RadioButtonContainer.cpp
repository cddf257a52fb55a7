#include "TraceCapture.h"
#include "WidgetTestSupport.h"
#include "cRadioButtonChangeListener.h"
#include "cRadioButtonContainer.h"
#include "cSwitchWidget.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class cBlockingListener : public cRadioButtonChangeListener
{
public:
    bool AllowButtonChange(UBYTE index) override
    {
        mAsked.append(index);
        return mAllow;
    }
    bool mAllow = false;
    QList<int> mAsked;
};

class RadioTest : public ::testing::Test
{
protected:
    RadioTest()
    {
        for (auto& button : mButtons)
        {
            button = std::make_unique<cSwitchWidget>();
            button->resize(40, 20);
            mGroup.AddButton(button.get());
        }
    }

    QList<int> States() const
    {
        QList<int> states;
        for (const auto& button : mButtons)
            states.append(button->mCurrentState);
        return states;
    }

    cTraceCapture mTrace;
    std::unique_ptr<cSwitchWidget> mButtons[3];
    cRadioButtonContainer mGroup;
};
} // namespace

TEST_F(RadioTest, FirstButtonIsOnAndSelectionMoves)
{
    EXPECT_EQ(States(), QList<int>({1, 0, 0}));
    EXPECT_TRUE(mButtons[0]->IsRadioSwitch());
    EXPECT_TRUE(mButtons[0]->IsMouseControlSuspended());
    QSignalSpy index(&mGroup, &cRadioButtonContainer::SelectedIndexChanged);
    QSignalSpy button(&mGroup, &cRadioButtonContainer::SelectedButtonChanged);
    EXPECT_TRUE(mGroup.SetSelectedButtonIndex(2));
    EXPECT_EQ(States(), QList<int>({0, 0, 1}));
    ASSERT_EQ(index.count(), 1);
    EXPECT_EQ(index.at(0).at(0).value<UBYTE>(), 2);
    EXPECT_EQ(button.count(), 1);
    EXPECT_EQ(mGroup.GetSelectedButton(), mButtons[2].get());
    EXPECT_EQ(mGroup.mCurrentState, 2);
}

TEST_F(RadioTest, PressingTheSelectedButtonReportsTheUserSelectionOnly)
{
    mGroup.SetSelectedButtonIndex(2);
    QSignalSpy index(&mGroup, &cRadioButtonContainer::SelectedIndexChanged);
    QSignalSpy userIndex(&mGroup, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection));
    QSignalSpy userButton(&mGroup, qOverload<cSwitchWidget*>(&cRadioButtonContainer::UserButtonSelection));
    SendMouse(mButtons[2].get(), QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(index.count(), 0);
    ASSERT_EQ(userIndex.count(), 1);
    EXPECT_EQ(userIndex.at(0).at(0).value<UBYTE>(), 2);
    ASSERT_EQ(userButton.count(), 1);
    EXPECT_EQ(States(), QList<int>({0, 0, 1}));

    SendMouse(mButtons[0].get(), QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(States(), QList<int>({1, 0, 0}));
    EXPECT_EQ(index.count(), 1);
}

TEST_F(RadioTest, BlockedChangeResumesOnce)
{
    cBlockingListener listener;
    mGroup.SetRadioButtonChangeListener(&listener);
    EXPECT_FALSE(mGroup.SetSelectedButtonIndex(1));
    EXPECT_EQ(States(), QList<int>({1, 0, 0}));
    EXPECT_EQ(mGroup.GetBlockedIndex(), 1);
    listener.mAllow = true;
    mGroup.PerformBlockedButtonChange();
    EXPECT_EQ(States(), QList<int>({0, 1, 0}));
    EXPECT_EQ(listener.mAsked, QList<int>({1, 1}));
    EXPECT_EQ(mGroup.GetBlockedIndex(), -1);
    mGroup.PerformBlockedButtonChange();
    EXPECT_EQ(mTrace.Count("PerformBlockedButtonChange when button change was not blocked"), 1);
}

TEST_F(RadioTest, OutOfRangeIndexTouchesNoButton)
{
    QSignalSpy index(&mGroup, &cRadioButtonContainer::SelectedIndexChanged);
    EXPECT_FALSE(mGroup.SetSelectedButtonIndex(3));
    EXPECT_EQ(mTrace.Count("Index 3 out of range. Number of buttons is 3"), 1);
    EXPECT_EQ(States(), QList<int>({1, 0, 0}));
    EXPECT_EQ(mGroup.mCurrentState, 0);
    EXPECT_EQ(index.count(), 0);
    mGroup.SetState(7); // a driver's value goes the same way
    EXPECT_EQ(States(), QList<int>({1, 0, 0}));
}

TEST_F(RadioTest, MembershipRules)
{
    cSwitchWidget threeState;
    threeState.SetNumberOfStates(3);
    mGroup.AddButton(&threeState);
    mGroup.AddButton(mButtons[1].get());
    EXPECT_EQ(mGroup.GetNumberOfButtons(), 3);

    cSwitchWidget stranger;
    mGroup.SetSelectedButton(&stranger);
    EXPECT_EQ(mTrace.Count("Cannot set selected button to a button not in the radio container"), 1);
    mGroup.RadioButtonInteraction(&stranger);
    EXPECT_EQ(mTrace.Count("Unknown button linked to radio button container"), 1);

    mGroup.RemoveButton(mButtons[2].get());
    EXPECT_EQ(mGroup.GetNumberOfButtons(), 2);
    SendMouse(mButtons[2].get(), QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(mGroup.mCurrentState, 0);
    mGroup.SetSelectedButton(mButtons[1].get());
    EXPECT_EQ(mGroup.GetSelectedButton(), mButtons[1].get());
}

TEST(RadioGroup, EmptyGroupHasNoSelectedButton)
{
    cRadioButtonContainer group;
    EXPECT_EQ(group.GetSelectedButton(), nullptr);
    group.SetName("Bus Select");
    EXPECT_EQ(group.objectName(), QStringLiteral("Bus Select"));
}
