// An analogue input socket as its driver and its views see it: defaults on a fresh image,
// gain tracking, the timed pad and phantom-power switch, status blocks, scene updates and
// refused messages.
#include "SocketTestSupport.h"

#include "VQConvert.h"

using tCall = cRecordingSocketDriver::sCall;

TEST_F(SocketTest, AFreshImageStartsAt27DecibelsWithPadAndPhantomPowerOff)
{
    Build();
    const std::vector<tCall> expected = {{0, "SetGain", 0, 6912}, {0, "SetPad", 0, 0}, {0, "SetPhPwr", 0, 0}};
    const std::vector<tCall> analogue(mDriver.mCalls.begin(), mDriver.mCalls.begin() + 3);
    EXPECT_EQ(analogue, expected);
    EXPECT_EQ(mAnalogue->GetGain(), 6912);
    const auto status = Ask(*mAnalogue, M_ALL_GET_CURRENT_STORE);
    EXPECT_EQ(status.first, M_REPLY_OK);
    EXPECT_EQ(status.second, (std::vector<UBYTE>{0x01, 0x1B, 0x00, 0x00, 0x00}));
}

TEST_F(SocketTest, SettingsAreKeptInTheMemoryImage)
{
    Build();
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, GainToUWORD(10240));
    Send(*mAnalogue, *mSender, cAnalogueInput::P_PHANTOM_POWER, {1});
    Send(*mDigitalInput, *mSender, cDigitalInput::P_SRC_BYPASS, {1});
    Send(*mDigitalOutput, *mSender, cDigitalOutput::P_SAMPLE_RATE, {1});
    Restart();
    EXPECT_EQ(mAnalogue->GetGain(), 10240);
    EXPECT_TRUE(mAnalogue->GetPhantomPower());
    EXPECT_TRUE(mDigitalInput->GetSRCBypass());
    EXPECT_EQ(mDigitalOutput->GetSampleRate(), DIGITAL_OUTPUT_44K1);
    EXPECT_EQ(mDriver.mCalls[0], (tCall{0, "SetGain", 0, 10240}));
    EXPECT_EQ(mDriver.mCalls[2], (tCall{0, "SetPhPwr", 0, 1}));
}

TEST_F(SocketTest, AWholeDecibelGainChangeIsReportedAsATrackingDelta)
{
    Build();
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN_NO_TRACKING);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN_TRACKING_DELTA);
    Subscribe(*mAnalogue, *mSender, cAnalogueInput::P_GAIN);
    mDriver.mCalls.clear();

    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, 0x9E80); // 30.5 dB
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN_TRACKING_DELTA)), std::vector<UWORD>{0xFD00}); // -768
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN)), std::vector<UWORD>{0x9E80});
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN_NO_TRACKING)), std::vector<UWORD>{0x9E80});
    EXPECT_TRUE(mSender->Received(cAnalogueInput::P_GAIN).empty()) << "no echo to the sender";
    EXPECT_EQ(mAnalogue->GetTrackedGain(), 7680);
    EXPECT_EQ(mDriver.mCalls, (std::vector<tCall>{{0, "SetGain", 0, 7808}}));

    mView->mReceived.clear();
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, GainToUWORD(7910)); // 30.9 dB: same whole dB
    EXPECT_TRUE(mView->Received(cAnalogueInput::P_GAIN_TRACKING_DELTA).empty());
}

TEST_F(SocketTest, AGainWithoutTrackingMovesTheTrackedGainSilently)
{
    Build();
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN_TRACKING_DELTA);
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN_NO_TRACKING, 0x9E80);
    EXPECT_TRUE(mView->Received(cAnalogueInput::P_GAIN_TRACKING_DELTA).empty());
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN)), std::vector<UWORD>{0x9E80});
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, GainToUWORD(8448)); // 33 dB
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN_TRACKING_DELTA)), std::vector<UWORD>{0xFD00});
}

TEST_F(SocketTest, APadChangeMutesSwitchesAndUnmutesOnTicks)
{
    Build();
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_PAD);
    mDriver.mCalls.clear();
    Send(*mAnalogue, *mSender, cAnalogueInput::P_PAD, {1});
    EXPECT_EQ(Bytes(mView->Received(cAnalogueInput::P_PAD)), std::vector<UBYTE>{1});
    EXPECT_TRUE(mDriver.mCalls.empty()) << "the driver is reached only from the ticks";
    Tick(30);
    const std::vector<tCall> expected = {
        {1, "MuteInput", 0, 0}, {6, "SetPhPwr", 0, 0}, {6, "SetPad", 0, 1}, {26, "UnMuteInput", 0, 0}};
    EXPECT_EQ(mDriver.mCalls, expected);
}

TEST_F(SocketTest, ASecondSwitchWithinTheMuteStartsTheSequenceOver)
{
    Build();
    mDriver.mCalls.clear();
    Send(*mAnalogue, *mSender, cAnalogueInput::P_PAD, {1});
    Tick(3);
    Send(*mAnalogue, *mSender, cAnalogueInput::P_PHANTOM_POWER, {1});
    Tick(30);
    const std::vector<tCall> expected = {{1, "MuteInput", 0, 0}, {4, "MuteInput", 0, 0}, {9, "SetPhPwr", 0, 1},
                                         {9, "SetPad", 0, 1},    {29, "UnMuteInput", 0, 0}};
    EXPECT_EQ(mDriver.mCalls, expected);
}

TEST_F(SocketTest, AnUnchangedSwitchIsEchoedButStartsNothing)
{
    Build();
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_PHANTOM_POWER);
    mDriver.mCalls.clear();
    Send(*mAnalogue, *mSender, cAnalogueInput::P_PHANTOM_POWER, {0});
    EXPECT_EQ(mView->Received(cAnalogueInput::P_PHANTOM_POWER).size(), 1u);
    Tick(30);
    EXPECT_TRUE(mDriver.mCalls.empty());
}

TEST_F(SocketTest, SetStatusAppliesWhatDiffersAndHonoursTheRecallFilter)
{
    Build();
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_PAD);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN_TRACKING_DELTA);
    mDriver.SetAnalogueInputRecallFilter(0, true);
    Send(*mAnalogue, *mSender, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0x28, 0x00, 1, 0});
    EXPECT_EQ(mAnalogue->GetGain(), 6912) << "safed";
    EXPECT_TRUE(ParameterMethods(*mView).empty());

    mDriver.mCalls.clear();
    Send(*mAnalogue, *mSender, M_ALL_SET_CURRENT_STORE, {1, 0x28, 0x00, 1, 0});
    EXPECT_EQ(mAnalogue->GetGain(), 0x2800);
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN)), std::vector<UWORD>{GainToUWORD(0x2800)});
    EXPECT_EQ(Bytes(mView->Received(cAnalogueInput::P_PAD)), std::vector<UBYTE>{1});
    EXPECT_TRUE(mView->Received(cAnalogueInput::P_GAIN_TRACKING_DELTA).empty()) << "a recall reports no delta";
    EXPECT_EQ(mAnalogue->GetTrackedGain(), 0x2800);
    EXPECT_EQ(mDriver.mCalls, (std::vector<tCall>{{0, "SetGain", 0, 0x2800}}));

    mView->mReceived.clear();
    Send(*mAnalogue, *mSender, cAnalogueInput::M_SET_STATUS_WITH_TRACKING, {1, 0x29, 0x00, 1, 0});
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN_TRACKING_DELTA)), std::vector<UWORD>{0xFF00});
}

TEST_F(SocketTest, BadStatusBlocksAndShortMessagesChangeNothing)
{
    Build();
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN);
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mLog;
    };
    const sCase cases[] = {
        {M_ALL_SET_CURRENT_STORE, {2, 0x28, 0x00, 1, 0}, "Mismatched version numbers"},
        {M_ALL_SET_CURRENT_STORE, {1, 0x28, 0x00, 1}, "too short"},
        {cAnalogueInput::M_SET_STATUS_WITH_TRACKING, {1}, "too short"},
        {cAnalogueInput::P_GAIN, {0x90}, "too short"},
        {cAnalogueInput::P_PAD, {}, "too short"},
        {M_CURRENT_STORE_TRACKING_CHANGES, {}, "too short"},
    };
    for (const sCase& c : cases)
    {
        mTrace.Clear();
        Send(*mAnalogue, *mSender, c.mMethod, c.mPayload);
        EXPECT_EQ(mTrace.Count(c.mLog), 1) << c.mMethod;
    }
    EXPECT_EQ(mAnalogue->GetGain(), 6912);
    EXPECT_FALSE(mAnalogue->GetPad());
    EXPECT_TRUE(ParameterMethods(*mView).empty());
    EXPECT_FALSE(mAnalogue->HasChanged());
}

TEST_F(SocketTest, AbsoluteUpdateReportsOnlyAChange)
{
    Build();
    Send(*mAnalogue, *mSender, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Ask(*mAnalogue, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, GainToUWORD(7000));
    const auto reply = Ask(*mAnalogue, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{1, 0x1B, 0x58, 0, 0}));
    Send(*mAnalogue, *mSender, M_CURRENT_STORE_TRACKING_CHANGES, {0});
    EXPECT_EQ(Ask(*mAnalogue, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_OK) << "tracking off";
}

TEST_F(SocketTest, RelativeUpdateShiftsTheGainWithinItsLimits)
{
    Build();
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, GainToUWORD(10240)); // 40 dB
    struct sCase
    {
        SWORD mFrom;
        SWORD mTo;
        UWORD mReplyMethod;
        SWORD mGain;
        UBYTE mSecondVersion;
    };
    const sCase cases[] = {
        {7680, 14080, M_REPLY_OK, 15360, 1}, // 30 dB to 55 dB from 40 dB: limited to 60 dB
        {7680, 8448, M_REPLY_OK, 11008, 1},
        {7680, -5000, M_REPLY_OK, 1280, 1},
        {7680, 8448, M_REPLY_FAIL, 0, 3}, // a block of another version gives no difference
    };
    for (const sCase& c : cases)
    {
        const auto reply = Ask(*mAnalogue, M_ALL_RELATIVE_UPDATE_CURRENT_STORE,
                               {1, static_cast<UBYTE>(c.mFrom >> 8), static_cast<UBYTE>(c.mFrom & 0xFF), 0, 0,
                                c.mSecondVersion, static_cast<UBYTE>(c.mTo >> 8), static_cast<UBYTE>(c.mTo & 0xFF), 0, 0});
        EXPECT_EQ(reply.first, c.mReplyMethod) << c.mTo;
        if (c.mReplyMethod == M_REPLY_OK)
        {
            ASSERT_EQ(reply.second.size(), 5u);
            EXPECT_EQ(static_cast<SWORD>((reply.second[1] << 8) | reply.second[2]), c.mGain) << c.mTo;
        }
    }
    EXPECT_EQ(mAnalogue->GetGain(), 10240) << "nothing is stored";
    EXPECT_EQ(Ask(*mAnalogue, M_ALL_RELATIVE_UPDATE_CURRENT_STORE, {1, 0, 0, 0, 0}).first, M_REPLY_FAIL);
}

TEST_F(SocketTest, DefaultsAreAppliedDirectlyAndInformed)
{
    Build();
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, GainToUWORD(10240));
    Send(*mAnalogue, *mSender, cAnalogueInput::P_PAD, {1});
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN_NO_TRACKING);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_PAD);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_PHANTOM_POWER);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN_TRACKING_DELTA);
    mDriver.mCalls.clear();
    Send(*mAnalogue, *mSender, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mDriver.mCalls,
              (std::vector<tCall>{{0, "SetGain", 0, 6912}, {0, "SetPad", 0, 0}, {0, "SetPhPwr", 0, 0}}));
    EXPECT_EQ(ParameterMethods(*mView), (std::vector<UWORD>{4097, 4098, 4100, 4099, 4101}));
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN_TRACKING_DELTA)), std::vector<UWORD>{13 * 256});
}

TEST_F(SocketTest, ANewSynchronisedSubscriberGetsTheCurrentValue)
{
    Build();
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, GainToUWORD(7168));
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN_NO_TRACKING, true);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_PAD, true);
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN_NO_TRACKING)), std::vector<UWORD>{GainToUWORD(7168)});
    EXPECT_EQ(Bytes(mView->Received(cAnalogueInput::P_PAD)), std::vector<UBYTE>{0});
}

TEST_F(SocketTest, MIDIChangesInformButLeaveTheTrackingAlone)
{
    Build();
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN_NO_TRACKING);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN_TRACKING_DELTA);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_PAD);
    mDriver.MIDISetGain(0, 8448);
    mDriver.MIDISetPad(0, true);
    Pump();
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN)), std::vector<UWORD>{GainToUWORD(8448)});
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN_NO_TRACKING)), std::vector<UWORD>{GainToUWORD(8448)});
    EXPECT_EQ(Bytes(mView->Received(cAnalogueInput::P_PAD)), std::vector<UBYTE>{1});
    EXPECT_TRUE(mDriver.GetPad(0));
    EXPECT_FALSE(mAnalogue->HasChanged());
    // The next tracked change reports the difference from the last tracked value.
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, GainToUWORD(8704));
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN_TRACKING_DELTA)),
              std::vector<UWORD>{static_cast<UWORD>(6912 - 8704)});
    mTrace.Clear();
    mDriver.MIDISetGain(5, 0);
    EXPECT_EQ(mTrace.Count("no analogue input 5"), 1);
}

TEST_F(SocketTest, OfflineValuesAreWrittenBackAndInformed)
{
    Build();
    mAnalogue->SetOffline(true);
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, GainToUWORD(3000));
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN);
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_PHANTOM_POWER);
    mDriver.mCalls.clear();
    mAnalogue->SetOffline(false);
    Pump();
    EXPECT_EQ(mAnalogue->GetGain(), 6912);
    EXPECT_EQ(Words(mView->Received(cAnalogueInput::P_GAIN)), std::vector<UWORD>{GainToUWORD(6912)});
    EXPECT_EQ(mView->Received(cAnalogueInput::P_PHANTOM_POWER).size(), 1u);
    EXPECT_TRUE(mDriver.mCalls.empty());
}

TEST_F(SocketTest, ComingOnlineWithoutHavingGoneOfflineKeepsTheSettings)
{
    Build();
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, GainToUWORD(10240));
    Subscribe(*mAnalogue, *mView, cAnalogueInput::P_GAIN);
    mAnalogue->SetOffline(false);
    Pump();
    EXPECT_EQ(mAnalogue->GetGain(), 10240);
    EXPECT_TRUE(ParameterMethods(*mView).empty());
    // A second return from offline finds nothing kept aside either.
    mAnalogue->SetOffline(true);
    mAnalogue->SetOffline(false);
    SendWord(*mAnalogue, cAnalogueInput::P_GAIN, GainToUWORD(7680));
    mAnalogue->SetOffline(false);
    EXPECT_EQ(mAnalogue->GetGain(), 7680);
}
