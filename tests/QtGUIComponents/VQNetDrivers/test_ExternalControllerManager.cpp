#include "TraceCapture.h"
#include "VQNetDriversTestSupport.h"
#include "Syscall.h"
#include "cSystemBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class ManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }
    void TearDown() override { UninitialiseSyscall(); }

    static std::vector<sParameterLinkingCommand> Links() { return gSystemBuilder->GetPendingLinks(); }

    static void ExpectLink(const sParameterLinkingCommand& link, const char* source, UWORD sourceParameter,
                           UWORD destinationParameter, int sync, int remove, int bidirect)
    {
        EXPECT_STREQ(link.mSourcePath, source);
        EXPECT_STREQ(link.mDestinationPath, "Control Surface Left TFT Rotary");
        EXPECT_EQ(link.mSourceParam, sourceParameter);
        EXPECT_EQ(link.mDestParam, destinationParameter);
        EXPECT_EQ(link.mSync, sync);
        EXPECT_EQ(link.mRemove, remove);
        EXPECT_EQ(link.mBidirect, bidirect);
        EXPECT_EQ(link.mDataGram, 0);
    }

    cTraceCapture mTrace;
    cTestExternalControllerManager mManager;
};

TEST_F(ManagerTest, ConnectingLinksRangeAndValue)
{
    cTestControl widget;
    mManager.ConnectWidget(&widget, "Le Gain Rotary", 4096, 4098, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    ASSERT_EQ(Links().size(), 2u);
    ExpectLink(Links()[0], "Le Gain Rotary", 4098, 4098, 1, 0, 0);
    ExpectLink(Links()[1], "Le Gain Rotary", 4096, 4096, 1, 0, 1);
    EXPECT_EQ(widget.mConnectedCalls, 1);
    EXPECT_EQ(mManager.GetControlParameter(), 4096);
}

TEST_F(ManagerTest, ConnectingBReleasesA)
{
    cTestControl a;
    cTestControl b;
    mManager.ConnectWidget(&a, "Le A", 4096, 4098, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    mManager.ConnectWidget(&b, "Le B", 4097, 0, cExternalControllerManagerBase::DELTA_CONTROL);
    ASSERT_EQ(Links().size(), 5u);
    ExpectLink(Links()[2], "Le A", 4098, 4098, 0, 1, 0);
    ExpectLink(Links()[3], "Le A", 4096, 4096, 0, 1, 1);
    // B has no range parameter, so only its value is linked, to the delta parameter.
    ExpectLink(Links()[4], "Le B", 4097, 4100, 0, 0, 1);
    EXPECT_EQ(a.mDisconnectedCalls, 1);
    EXPECT_FALSE(a.mConnected);
    EXPECT_EQ(b.mConnectedCalls, 1);
    EXPECT_EQ(b.mDisconnectedCalls, 0);
    EXPECT_EQ(mManager.GetConnectedWidget(), &b);
    // A no longer hears the manager.
    emit mManager.ConnectedToExternalControlSignal();
    EXPECT_EQ(a.mConnectedCalls, 1);
}

TEST_F(ManagerTest, ReconnectingTheSameWidgetRemakesItsLinks)
{
    cTestControl widget;
    mManager.ConnectWidget(&widget, "Le Gain Rotary", 4096, 0, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    mManager.ConnectWidget(&widget, "Le Gain Rotary", 4096, 0, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    ASSERT_EQ(Links().size(), 3u);
    ExpectLink(Links()[1], "Le Gain Rotary", 4096, 4096, 0, 1, 1);
    ExpectLink(Links()[2], "Le Gain Rotary", 4096, 4096, 1, 0, 1);
    EXPECT_TRUE(widget.mConnected);
}

TEST_F(ManagerTest, DeletingTheConnectedWidgetLeavesTheManagerIdleWithoutUnlinks)
{
    auto widget = std::make_unique<cTestControl>();
    mManager.ConnectWidget(widget.get(), "Le Gain Rotary", 4096, 4098,
                           cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    widget.reset();
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
    EXPECT_EQ(Links().size(), 2u);
    mManager.DisconnectCurrentWidget();
    EXPECT_EQ(Links().size(), 2u);
}

TEST_F(ManagerTest, ReleasingAWidgetThatIsNotConnectedDoesNothing)
{
    cTestControl connected;
    cTestControl other;
    mManager.ConnectWidget(&connected, "Le Gain Rotary", 4096, 0, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    mManager.DisconnectWidget(&other);
    mManager.DisconnectThisWidget(&other);
    mManager.WidgetDriverDeleted(&other);
    EXPECT_EQ(mManager.GetConnectedWidget(), &connected);
    EXPECT_EQ(Links().size(), 1u);
    mManager.DisconnectThisWidget(&connected);
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
    EXPECT_EQ(connected.mDisconnectedCalls, 1);
}

TEST_F(ManagerTest, UnhandledControlTypeLinksNothingAndKeepsTheConnection)
{
    cTestControl connected;
    cTestControl widget;
    mManager.ConnectWidget(&connected, "Le Gain Rotary", 4096, 0, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    mManager.ConnectWidget(&widget, "Le Pan Rotary", 4096, 4098,
                           static_cast<cExternalControllerManagerBase::eControlType>(7));
    EXPECT_EQ(mTrace.Count("Unhandled eControlType"), 1);
    EXPECT_EQ(Links().size(), 1u);
    EXPECT_EQ(mManager.GetConnectedWidget(), &connected);
    EXPECT_EQ(widget.mConnectedCalls, 0);
    EXPECT_EQ(connected.mDisconnectedCalls, 0);
}

TEST_F(ManagerTest, WidgetNameIsCopied)
{
    cTestControl widget;
    std::string name = "Le Gain Rotary";
    mManager.ConnectWidget(&widget, name.c_str(), 4096, 0, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    name.assign("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
    EXPECT_STREQ(mManager.GetWidgetObjectName(), "Le Gain Rotary");
    mManager.DisconnectCurrentWidget();
    ASSERT_EQ(Links().size(), 2u);
    ExpectLink(Links()[1], "Le Gain Rotary", 4096, 4096, 0, 1, 1);
    EXPECT_EQ(mManager.GetWidgetObjectName(), nullptr);
}

TEST_F(ManagerTest, SetNullForgetsWithoutUnlinking)
{
    cTestControl widget;
    mManager.ConnectWidget(&widget, "Le Gain Rotary", 4096, 0, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    mManager.SetNULL();
    EXPECT_EQ(mManager.GetConnectedWidget(), nullptr);
    EXPECT_EQ(Links().size(), 1u);
    emit mManager.DisconnectedFromExternalControlSignal();
    EXPECT_EQ(widget.mDisconnectedCalls, 0);
}
} // namespace
