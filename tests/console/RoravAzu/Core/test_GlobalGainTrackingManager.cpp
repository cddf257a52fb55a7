// "Global Gain Tracking Manager": a range of inputs widened to whole stereo pairs, each
// switch in it sent once; bad ranges and other strip types refused with their texts.
#include "RackTestSupport.h"

#include "InputConfigurationSettings.h"
#include "cGlobalGainTrackingManager.h"

#include <memory>
#include <vector>

class GainTrackingTest : public RackTest
{
protected:
    void SetUp() override
    {
        RackTest::SetUp();
        mManager = std::make_unique<cGlobalGainTrackingManager>(mInputs);
        mView = std::make_unique<cRecordingObject>("Gain Tracking View");
        for (UWORD input = 0; input < cGlobalGainTrackingManager::NUMBER_OF_INPUTS; ++input)
        {
            const UWORD parameter = static_cast<UWORD>(cGlobalGainTrackingManager::P_SWITCH + input);
            Post(Subscription(mManager->GetHandle(), mView->GetHandle(), parameter, parameter, false));
        }
        Pump();
        mView->mReceived.clear();
    }
    void TearDown() override
    {
        mView.reset();
        mManager.reset();
        RackTest::TearDown();
    }
    void SendRange(std::vector<UBYTE> payload)
    {
        cVQNetMessage message = Message(mManager->GetHandle(), INVALID_HANDLE, cGlobalGainTrackingManager::P_RANGE,
                                        static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    // The inputs whose switch was sent, with the state each got.
    std::vector<std::pair<int, int>> Sent() const
    {
        std::vector<std::pair<int, int>> result;
        for (const cVQNetMessage& message : mView->mReceived)
            result.push_back({message.mMethod - cGlobalGainTrackingManager::P_SWITCH, message.GetDataBufferUBYTE(0)});
        return result;
    }

    sIPStereoConfigurationData mInputs;
    std::unique_ptr<cGlobalGainTrackingManager> mManager;
    std::unique_ptr<cRecordingObject> mView;
};

TEST_F(GainTrackingTest, ARangeIsWidenedToWholeStereoPairs)
{
    struct sCase
    {
        int mFirst;
        int mLast;
        std::vector<int> mStereoPairs;
        std::vector<int> mSent;
    };
    const sCase cases[] = {
        {3, 3, {1}, {2, 3}},
        {4, 6, {3}, {4, 5, 6, 7}},
        {94, 95, {47}, {94, 95}},
        {2, 2, {}, {2}},
    };
    for (const sCase& c : cases)
    {
        mInputs = sIPStereoConfigurationData();
        for (int pair : c.mStereoPairs)
            mInputs.mInputPairIsStereo[pair] = 1;
        mView->mReceived.clear();
        SendRange({cGlobalGainTrackingManager::INPUT_CHANNEL_STRIP, UBYTE(c.mFirst), UBYTE(c.mLast), 1});
        std::vector<std::pair<int, int>> expected;
        for (int input : c.mSent)
            expected.push_back({input, 1});
        EXPECT_EQ(Sent(), expected) << c.mFirst << " to " << c.mLast;
    }
}

TEST_F(GainTrackingTest, TheStateIsPassedOnUnchanged)
{
    SendRange({1, 10, 10, 7});
    EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{10, 7}}));
}

TEST_F(GainTrackingTest, InvalidRangesAndOtherStripTypesAreRefusedWithTheirTexts)
{
    struct sCase
    {
        std::vector<UBYTE> mPayload;
        const char* mText;
    };
    const sCase cases[] = {
        {{1, 5, 4, 1}, "Invalid range!: 5 - 4,  for: "},
        {{1, 95, 96, 1}, "Invalid end!: 95 - 96,  for: "},
        {{1, 96, 97, 1}, "Invalid start!: 96 - 97,  for: "},
        {{2, 0, 3, 1}, "SetGainTrackingState ChannelStripType: 2, NYI!"},
    };
    for (const sCase& c : cases)
    {
        mTrace.Clear();
        mView->mReceived.clear();
        SendRange(c.mPayload);
        EXPECT_EQ(mTrace.Count(c.mText), 1) << c.mText;
        EXPECT_TRUE(Sent().empty()) << c.mText;
    }
}

TEST_F(GainTrackingTest, AShortRangeCommandIsDroppedBeforeItIsRead)
{
    SendRange({1, 0, 3});
    EXPECT_TRUE(Sent().empty());
}
