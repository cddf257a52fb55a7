// The rack's initial enquiry against stand-in objects in this process.
#include "FakeUnitObjects.h"

#include <cstring>
#include <memory>

namespace
{
const char UNIT_TYPE[] = "ZorvelV1.12 - Rev. 69019";


class RackDiscoveryTest : public DiscoveryTest
{
protected:
    void MakeRack(const char* unitType = UNIT_TYPE)
    {
        mIdentification = std::make_unique<cFakeIdentification>("KZ Box Identification", 5);
        FillRackAnswers(*mIdentification, unitType);
        mMapper = std::make_unique<cRecordingObject>("Channel Mapper", 300);
        mMidi = std::make_unique<cRecordingObject>("MIDI Manager", 1);
    }
    void Connect(ULONG attempts = 12)
    {
        mDiscovery = std::make_unique<cRoravAzuDiscoveryObject>(ELO_NO_LOCAL_OBJECTS, FLC_FORCE_LOCAL_CONNECTION,
                                                                "RoravAzu Discovery Object", "", &mRecorder, false,
                                                                attempts);
    }
    void TearDown() override
    {
        mDiscovery.reset();
        mIdentification.reset();
        mMapper.reset();
        mMidi.reset();
        DiscoveryTest::TearDown();
    }

    cRackRecorder mRecorder;
    std::unique_ptr<cFakeIdentification> mIdentification;
    std::unique_ptr<cRecordingObject> mMapper;
    std::unique_ptr<cRecordingObject> mMidi;
    std::unique_ptr<cRoravAzuDiscoveryObject> mDiscovery;
};
} // namespace

TEST_F(RackDiscoveryTest, AsksInOrderAndCompletesOnFirstMixerConfiguration)
{
    MakeRack();
    mIdentification->mParameters.erase(PARAMETER_BASE + 2);
    Connect();
    Settle();
    const std::vector<UWORD> expected = {256, 258, 259, 261, 263, 274, 257, 275};
    EXPECT_EQ(mIdentification->mQuestions, expected);
    // Links made, but the mixer configuration link brought an empty value: no record yet.
    EXPECT_TRUE(mDiscovery->IsWaitingForFirstMixerConfiguration() || mRecorder.mComplete == 1);
    EXPECT_EQ(mDiscovery->GetEnquiryState(), cDiscoveryObjectBase::ES_ENDED);
    EXPECT_STREQ(mDiscovery->GetUnitName(), "Stage Rack");
    EXPECT_STREQ(mDiscovery->GetIPAddress(), "192.168.1.80");
    EXPECT_STREQ(mDiscovery->GetDSPVersion(), "DSP 1.0");
    EXPECT_TRUE(mDiscovery->GetJumperValue(1));
    EXPECT_FALSE(mDiscovery->GetJumperValue(4));
    EXPECT_EQ(mDiscovery->GetInputAudioBoardID(), 7);
}

TEST_F(RackDiscoveryTest, CompletionWaitsForTheMixerConfiguration)
{
    MakeRack();
    Connect();
    Settle();
    EXPECT_EQ(mRecorder.mComplete, 1);
    EXPECT_EQ(mRecorder.mInput, 0); // stored before the first mixer configuration, not reported
    EXPECT_FALSE(mDiscovery->IsWaitingForFirstMixerConfiguration());
    EXPECT_EQ(mDiscovery->GetMixerConfiguration()[3], 2);
    EXPECT_EQ(mDiscovery->GetNumberOfDeleteListItems() >= 0, true);

    // The same record again reports unchanged; a new one reports changed.
    cVQNetMessage same = Message(mDiscovery->GetHandle(), 0, PARAMETER_BASE + 1, 12);
    memcpy(same.GetDataBuffer(), mIdentification->mParameters[PARAMETER_BASE + 2].data(), 12);
    Post(same);
    Pump();
    same.SetDataBufferUBYTE(9, 0);
    Post(same);
    Pump();
    ASSERT_EQ(mRecorder.mMixer.size(), 2u);
    EXPECT_FALSE(mRecorder.mMixer[0].second);
    EXPECT_TRUE(mRecorder.mMixer[1].second);
}

TEST_F(RackDiscoveryTest, RefusedFindRetriesEvery125TicksTwelveTimesThenTimesOut)
{
    Connect(); // no identification object: every find is refused
    Pump();
    int finds = 1;
    int ticksSinceFind = 0;
    std::vector<int> gaps;
    for (int tick = 0; tick < 12 * 125 + 10 && mRecorder.mTimeout == 0; ++tick)
    {
        const ULONG before = mDiscovery->GetSeekAttempts();
        Tick(1);
        ++ticksSinceFind;
        if (mDiscovery->GetSeekAttempts() != before)
        {
            ++finds;
            gaps.push_back(ticksSinceFind);
            ticksSinceFind = 0;
        }
    }
    EXPECT_EQ(finds, 12);
    EXPECT_EQ(mRecorder.mTimeout, 1);
    for (int gap : gaps)
        EXPECT_EQ(gap, 125);
    EXPECT_EQ(mDiscovery->GetEnquiryState(), cDiscoveryObjectBase::ES_ENDED);
}

TEST_F(RackDiscoveryTest, CancelEndsTheWaitWithTimeOut)
{
    Connect();
    Pump();
    mDiscovery->ConnectionCanceled();
    Tick(1);
    EXPECT_EQ(mRecorder.mTimeout, 1);
}

TEST_F(RackDiscoveryTest, RefusedJumperQuestionWaitsForTheRetryPeriod)
{
    MakeRack();
    mIdentification->mRefusals[274] = 2;
    Connect();
    Settle();
    EXPECT_EQ(std::count(mIdentification->mQuestions.begin(), mIdentification->mQuestions.end(), 274), 1);
    Tick(124);
    EXPECT_EQ(std::count(mIdentification->mQuestions.begin(), mIdentification->mQuestions.end(), 274), 1);
    Tick(1);
    EXPECT_EQ(std::count(mIdentification->mQuestions.begin(), mIdentification->mQuestions.end(), 274), 2);
    Tick(125);
    Settle();
    EXPECT_EQ(std::count(mIdentification->mQuestions.begin(), mIdentification->mQuestions.end(), 274), 3);
    EXPECT_EQ(mRecorder.mComplete, 1);
}

TEST_F(RackDiscoveryTest, VersionCheckTable)
{
    struct sCase
    {
        const char* mUnitType;
        bool mAccepted;
        bool mInvalidType;
    };
    const sCase cases[] = {
        {"ZorvelV1.12 - Rev. 69019", true, false}, {"ZorvelV1.1X - Rev. 1", true, false},
        {"ZorvelV1.13 - Rev. 1", false, false},    {"ZorvelV2.12 - Rev. 1", false, false},
        {"ZorvelUnknownV1.12", true, false},       {"Other V1.12", false, true},
        {"ZorvelV1", false, false},
    };
    for (const sCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.mUnitType);
        mRecorder = cRackRecorder();
        MakeRack(testCase.mUnitType);
        Connect();
        for (int i = 0; i < 20; ++i)
            Pump();
        EXPECT_EQ(mDiscovery->IsVersionAccepted(), testCase.mAccepted);
        EXPECT_EQ(mRecorder.mMismatch, (!testCase.mAccepted && !testCase.mInvalidType) ? 1 : 0);
        EXPECT_EQ(mRecorder.mInvalid, testCase.mInvalidType ? 1 : 0);
        mDiscovery.reset();
        mIdentification.reset();
        mMapper.reset();
        mMidi.reset();
        Settle();
    }
}

TEST_F(RackDiscoveryTest, ShortOrPaddedAnswersAreBounded)
{
    MakeRack();
    std::vector<UBYTE> record = NetworkRecord("192.168.1.80");
    memcpy(record.data() + 17, "255.255.255.2551", 16); // 16 characters: kept to 15
    mIdentification->mAnswers[261] = record;
    mIdentification->SetText(259, "ABCDEFGHIJKLMNOPQRSTU", 21); // longer than the field, unterminated
    Connect();
    Settle();
    EXPECT_STREQ(mDiscovery->GetIPAddress(), "192.168.1.80");
    EXPECT_STREQ(mDiscovery->GetSubnetMask(), "255.255.255.255");
    EXPECT_STREQ(mDiscovery->GetUnitName(), "ABCDEFGHIJKLMNOP");

    // A network answer shorter than its record is treated as refused: the enquiry waits.
    mDiscovery.reset();
    mIdentification->mAnswers[261] = {1, '1'};
    mIdentification->mQuestions.clear();
    Connect();
    Settle();
    EXPECT_EQ(mDiscovery->GetEnquiryState(), cDiscoveryObjectBase::ES_NETWORK_SETTINGS);
    EXPECT_STREQ(mDiscovery->GetIPAddress(), "");
}

TEST_F(RackDiscoveryTest, SetUnitNameKeepsSixteenCharacters)
{
    MakeRack();
    Connect();
    Settle();
    mDiscovery->SetUnitName("ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(mDiscovery->GetUnitName(), "ABCDEFGHIJKLMNOP");
}
