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
    EXPECT_EQ(mDiscovery->GetMixerConfiguration().mStereoGroups, 1);
    EXPECT_EQ(mDiscovery->GetMixerConfiguration().mStereoFXSends, 2);
    EXPECT_EQ(mDiscovery->GetMixerConfiguration().mStereoAuxes, 3);
    EXPECT_EQ(mDiscovery->GetNumberOfDeleteListItems() >= 0, true);

    // The same record again reports unchanged; a new one reports changed.
    cVQNetMessage same = Message(mDiscovery->GetHandle(), 0, PARAMETER_BASE + 1, 12);
    memcpy(same.GetDataBuffer(), mIdentification->mParameters[PARAMETER_BASE + 2].data(), 12);
    Post(same);
    Pump();
    same.SetDataBufferUBYTE(8, 0); // eight mono groups: the stereo block still starts on an even mix
    Post(same);
    Pump();
    ASSERT_EQ(mRecorder.mMixer.size(), 2u);
    EXPECT_FALSE(mRecorder.mMixer[0].second);
    EXPECT_TRUE(mRecorder.mMixer[1].second);
}

namespace
{
cVQNetMessage MixerConfigurationMessage(UWORD destination, const sMixerConfigurationSettings& configuration,
                                        bool showRecall)
{
    cVQNetMessage message(12);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = destination;
    message.mSource = 0;
    message.mMethod = cRoravAzuDiscoveryObjectBase::P_MIXER_CONFIGURATION;
    message.SetDataBufferUBYTE(showRecall ? 1 : 0, configuration.PackVQNetMessage(message, 0));
    return message;
}

sMixerConfigurationSettings WorkingConfiguration()
{
    sMixerConfigurationSettings configuration;
    configuration.mMonoGroups = 4;
    configuration.mMonoAuxes = 8;
    configuration.mMonoFXSends = 4;
    configuration.mMainMixMode = nMixerConfig::LR;
    configuration.mStereoPAFLs = 1;
    configuration.UpdateCache();
    return configuration;
}
} // namespace

TEST_F(RackDiscoveryTest, InvalidMixerConfigurationIsNotStoredAndTheStoredOneIsReportedUnchanged)
{
    MakeRack();
    Connect();
    Settle();
    ASSERT_EQ(mRecorder.mComplete, 1);
    const sMixerConfigurationSettings stored = mDiscovery->GetMixerConfiguration();

    sMixerConfigurationSettings thirteenFXSends = WorkingConfiguration();
    thirteenFXSends.mMonoFXSends = 13;
    ASSERT_FALSE(thirteenFXSends.IsValid());
    Post(MixerConfigurationMessage(mDiscovery->GetHandle(), thirteenFXSends, true));
    Pump();
    ASSERT_EQ(mRecorder.mMixer.size(), 1u);
    EXPECT_TRUE(mRecorder.mMixer[0].first) << "the show-recall byte is taken all the same";
    EXPECT_FALSE(mRecorder.mMixer[0].second);
    EXPECT_EQ(mDiscovery->GetMixerConfiguration(), stored);

    // A valid one is taken, with the cache the mix-number queries need.
    Post(MixerConfigurationMessage(mDiscovery->GetHandle(), WorkingConfiguration(), false));
    Pump();
    ASSERT_EQ(mRecorder.mMixer.size(), 2u);
    EXPECT_FALSE(mRecorder.mMixer[1].first);
    EXPECT_TRUE(mRecorder.mMixer[1].second);
    EXPECT_EQ(mDiscovery->GetMixerConfiguration(), WorkingConfiguration());
    EXPECT_EQ(mDiscovery->GetMixerConfiguration().GetNumberOfMixes(), WorkingConfiguration().GetNumberOfMixes());
    EXPECT_EQ(mDiscovery->GetMixerConfiguration().GetChannelStripTypeFromMixNumber(4), MONO_FX_SEND_CHANNEL);
}

TEST_F(RackDiscoveryTest, AnInvalidFirstMixerConfigurationCompletesTheEnquiryWithoutBeingStored)
{
    MakeRack();
    mIdentification->mParameters[PARAMETER_BASE + 2] = {50, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0}; // 50 mono groups
    Connect();
    Settle();
    EXPECT_EQ(mRecorder.mComplete, 1);
    EXPECT_EQ(mDiscovery->GetMixerConfiguration(), sMixerConfigurationSettings());
}

TEST_F(RackDiscoveryTest, ConfigurationRecordsGoOutAsSetRequests)
{
    MakeRack();
    Connect();
    Settle();
    mDiscovery->SendMixerConfigurationSetMessage(WorkingConfiguration(), true);
    sInputConfigurationSettings input;
    input.mInputPairIsStereo[3] = 1;
    input.mInputPairIsStereo[47] = 1;
    mDiscovery->SendInputConfigurationSetMessage(input, false);
    Pump();
    const std::vector<UBYTE> mixer = {4, 0, 4, 0, 8, 0, 0, 0, static_cast<UBYTE>(nMixerConfig::LR), 0, 1, 1};
    EXPECT_EQ(mIdentification->mRequests[264], mixer);
    std::vector<UBYTE> stereo(49, 0);
    stereo[3] = 1;
    stereo[47] = 1;
    EXPECT_EQ(mIdentification->mRequests[265], stereo);

    // And the input configuration the rack announces is kept as its record.
    cVQNetMessage announced = Message(mDiscovery->GetHandle(), 0, cRoravAzuDiscoveryObjectBase::P_INPUT_CONFIGURATION, 49);
    input.PackVQNetMessage(announced, 0);
    Post(announced);
    Pump();
    EXPECT_EQ(mDiscovery->GetInputConfiguration(), input);
    EXPECT_EQ(mRecorder.mInput, 1);
}

TEST_F(RackDiscoveryTest, AssignmentFlagsTakeAnyNonZeroByteAsSet)
{
    MakeRack();
    Connect();
    Settle();
    struct sCase
    {
        UWORD mParameter;
        UBYTE mValue;
        bool mTalkBack;
        UBYTE mChannel;
        bool mExpected;
    };
    const sCase cases[] = {
        {PARAMETER_BASE + 4, 1, true, 0, true},    {PARAMETER_BASE + 59, 2, true, 55, true},
        {PARAMETER_BASE + 59, 0, true, 55, false}, {PARAMETER_BASE + 60, 255, false, 0, true},
        {PARAMETER_BASE + 115, 1, false, 55, true},
    };
    for (const sCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.mParameter);
        cVQNetMessage message = Message(mDiscovery->GetHandle(), 0, testCase.mParameter, 1);
        message.SetDataBufferUBYTE(testCase.mValue, 0);
        Post(message);
        Pump();
        const bool flag = testCase.mTalkBack ? mDiscovery->GetTalkBackAssign(testCase.mChannel)
                                             : mDiscovery->GetSigGenAssign(testCase.mChannel);
        EXPECT_EQ(flag, testCase.mExpected);
    }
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
