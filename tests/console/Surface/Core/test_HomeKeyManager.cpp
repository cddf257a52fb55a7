#include "NetTestSupport.h"
#include "cHomeKeyManager.h"
#include "cRadioSwitchManager.h"
#include "cSystemBuilder.h"

#include <memory>

namespace
{
class HomeKeyTest : public NetTest
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        mHomeKey.reset(new cHomeKeyManager());
        mListener.reset(new cRecordingObject("Listener", 16));
        Post(Subscription(mHomeKey->GetHandle(), mListener->GetHandle(), 4097, 4097));
        Pump();
    }
    void TearDown() override
    {
        mListener.reset();
        mHomeKey.reset();
        NetTest::TearDown();
    }
    void Send(UWORD method, UBYTE value)
    {
        cVQNetMessage message = Message(mHomeKey->GetHandle(), INVALID_HANDLE, method, 1);
        message.SetDataBufferUBYTE(value, 0);
        Post(message);
        Pump();
    }

    std::unique_ptr<cHomeKeyManager> mHomeKey;
    std::unique_ptr<cRecordingObject> mListener;
};
} // namespace

TEST_F(HomeKeyTest, RegistersUnderItsNameAndLinksToTheEncoderFunctions)
{
    EXPECT_STREQ(mHomeKey->GetName(), "Home Key Manager");
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_STREQ(links[0].mSourcePath, "Home Key Manager");
    EXPECT_EQ(links[0].mSourceParam, 4097);
    EXPECT_STREQ(links[0].mDestinationPath, "Control Surface Encoder Function Switch Manager");
    EXPECT_EQ(links[0].mDestParam, 4096);
    EXPECT_EQ(links[0].mSync, 0);
    EXPECT_EQ(links[0].mBidirect, 0);
}

TEST_F(HomeKeyTest, PressSendsEncoderFunctionZeroAndReleaseNothing)
{
    struct sCase
    {
        UBYTE mKey;
        size_t mSent;
    };
    const sCase cases[] = {{1, 1}, {0, 0}, {0xFF, 1}};
    for (const sCase& c : cases)
    {
        mListener->mReceived.clear();
        Send(4096, c.mKey);
        ASSERT_EQ(mListener->Received(4097).size(), c.mSent) << int(c.mKey);
        if (c.mSent)
        {
            EXPECT_EQ(mListener->Received(4097)[0].GetDataBufferUBYTE(0), 0);
        }
    }
    mListener->mReceived.clear();
    mHomeKey->HomeKeyPressed();
    Pump();
    ASSERT_EQ(mListener->Received(4097).size(), 1u);
    EXPECT_EQ(mListener->Received(4097)[0].GetDataBufferUBYTE(0), 0);
}

TEST_F(HomeKeyTest, ShortHomeKeyMessageIsDroppedWithOneError)
{
    Post(Message(mHomeKey->GetHandle(), INVALID_HANDLE, 4096, 0));
    Pump();
    EXPECT_EQ(mTrace.Count("too short"), 1);
    EXPECT_TRUE(mListener->Received(4097).empty());
}

TEST_F(HomeKeyTest, PressReturnsTheEncoderFunctionSelectionToZero)
{
    cRadioSwitchManager functions("Functions", "Function %02d", 6);
    cRecordingObject selection("Selection", 16);
    Post(Subscription(mHomeKey->GetHandle(), functions.GetHandle(), 4096, 4097));
    Post(Subscription(functions.GetHandle(), selection.GetHandle(), 4101, 4101));
    Pump();
    cVQNetMessage press = Message(functions.GetHandle(), INVALID_HANDLE, 4103, 1);
    press.SetDataBufferUBYTE(1, 0);
    Post(press);
    Pump();
    ASSERT_EQ(functions.GetSelectedIndex(), 3);
    Send(4096, 1);
    EXPECT_EQ(functions.GetSelectedIndex(), 0);
}
