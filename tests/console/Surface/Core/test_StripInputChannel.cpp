// The input strip: its links to the rack, the gain rotary's preamp decision, its rotary
// states and the refusal of values it cannot hold.
#include "../../Common/RoravAzu/ChannelMapperTestSupport.h"
#include "SurfaceStripTestSupport.h"
#include "cPortBSocketType.h"
#include "cStripInputChannel.h"

#include <memory>

namespace
{
const char* const STRIP_NAME = "Surface Strip, Input Channel 01";

class StripInputChannelTest : public StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        cSyscallPollLocker lock;
        mMapper = std::make_unique<cTestChannelMapper>();
        mPortB[0] = std::make_unique<cPortBSocketType>("Test Port B Socket Type 1");
        mPortB[1] = std::make_unique<cPortBSocketType>("Test Port B Socket Type 2");
    }
    void TearDown() override
    {
        mStrip.reset();
        mPortB[0].reset();
        mPortB[1].reset();
        mMapper.reset();
        StripTest::TearDown();
    }
    cStripInputChannel& Make(UBYTE input = 0, const char* name = STRIP_NAME)
    {
        const cPortBSocketType* portB[2] = {mPortB[0].get(), mPortB[1].get()};
        mStrip.reset();
        mStrip = std::make_unique<cStripInputChannel>(name, sChannelStripKey(INPUT_CHANNEL, input), &mBank, mRack.get(),
                                                      mMapper.get(), portB);
        // The channel set makes the preamp links of a new strip.
        mStrip->LinkInputPreAmp(0);
        return *mStrip;
    }
    // Hands the strip a message directly: the system builder's queue stays as it is.
    static void Deliver(cNetObject& object, UWORD method, std::vector<UBYTE> bytes)
    {
        cVQNetMessage message = Value(object.GetHandle(), method, bytes);
        object.EntrypointMessage(message);
    }
    void SetSource(UBYTE input, eAudioSourceType type, UWORD number)
    {
        mMapper->mInputSources[input] = sAudioSource(type, number);
    }

    cTestStripBank mBank;
    std::unique_ptr<cTestChannelMapper> mMapper;
    std::unique_ptr<cPortBSocketType> mPortB[2];
    std::unique_ptr<cStripInputChannel> mStrip;
};
} // namespace

TEST_F(StripInputChannelTest, LinksTheChannelsMixerParametersBothWaysWithSync)
{
    cStripInputChannel& strip = Make(1, "Surface Strip, Input Channel 02");
    EXPECT_EQ(strip.GetNumberOfParameters(), 552);
    struct sCase
    {
        UWORD mRack;
        UWORD mStrip;
        bool mBidirect;
    };
    const sCase cases[] = {
        {9473, 4096, true},   {9569, 4097, true},   {9665, 4098, true},   {9761, 4099, true},
        {40001, 4109, false}, {9857, 4100, true},   {10337, 4105, true},
        // Mono group 0 and mono aux 0 (mix 10) of input 1: 56 x 1 + m.
        {10816 + 56, 4136, true}, {26944 + 56 + 10, 4314, true}, {16192 + 56 + 10, 4202, true},
        {21568 + 56 + 10, 4258, true}, {37696 + 24, 4111, true}, {40097, 4127, true}, {40193, 4128, true},
    };
    for (const sCase& c : cases)
    {
        const auto links = LinksFrom("Input Mixer", c.mRack);
        ASSERT_EQ(links.size(), 1u) << c.mRack;
        EXPECT_STREQ(links[0].mDestinationPath, "Surface Strip, Input Channel 02");
        EXPECT_EQ(links[0].mDestParam, c.mStrip) << c.mRack;
        EXPECT_EQ(links[0].mBidirect, c.mBidirect ? 1 : 0) << c.mRack;
        EXPECT_EQ(links[0].mSync, 1) << c.mRack;
    }
    // Ten groups and ten mono sends, three links each for the sends.
    EXPECT_EQ(LinksFrom("Input Mixer").size(), 11u + 10u + 30u + 16u + 2u);
    // No matrices in the defaults: nothing from the matrix proxy.
    EXPECT_TRUE(LinksFrom("Input to Matrix Proxy").empty());
    EXPECT_EQ(LinksFrom("Compressor, Input Channel 02 - Intermediate").size(), 2u);
    const auto model = LinksFrom("Compressor, Input Channel 02 - Intermediate", 4105);
    ASSERT_EQ(model.size(), 1u);
    EXPECT_EQ(model[0].mDestParam, cChannelStripControl::P_COMPRESSOR_TYPE);
    EXPECT_EQ(model[0].mBidirect, 0);
    EXPECT_EQ(LinksFrom("Highpass Filter Input Channel 02 - Intermediate", 4097).size(), 1u);
    EXPECT_EQ(LinksFrom("Metering Repeater", 6529).size(), 1u);
    EXPECT_EQ(LinksFrom("Global Metering Sources", 4096).size(), 1u);
}

TEST_F(StripInputChannelTest, AStereoInputGetsItsPartnersDirectOutAndPeakLinks)
{
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    SetInputPairs(pairs);
    cStripInputChannel& strip = Make();
    EXPECT_TRUE(strip.IsStereo());
    const auto directOut = LinksTo("Direct Output, Input Channel 02", 4097);
    ASSERT_EQ(directOut.size(), 1u);
    EXPECT_STREQ(directOut[0].mSourcePath, STRIP_NAME);
    EXPECT_EQ(directOut[0].mSync, 0);
    EXPECT_EQ(directOut[0].mBidirect, 0);
    EXPECT_EQ(LinksFrom("Metering Repeater", 6529).size(), 1u);
}

TEST_F(StripInputChannelTest, MatrixLinksStartAfterTheMainsAndTheStereoMixes)
{
    sMixerConfigurationSettings mixes = RackDefaults();
    mixes.mMonoMatrices = 2;
    mixes.mStereoMatrices = 1;
    mixes.UpdateCache();
    SetMixerConfiguration(mixes);
    Make();
    // B = 10 + 0 + 10 + 2 (LR) + 2 x (0 + 0 + 0 + 1) = 24.
    EXPECT_EQ(LinksFrom("Input to Matrix Proxy", 14848 + 24).size(), 1u);
    EXPECT_EQ(LinksFrom("Input to Matrix Proxy", 14848 + 25).size(), 1u);
    EXPECT_EQ(LinksFrom("Input to Matrix Proxy", 20224 + 26).size(), 1u);
    EXPECT_EQ(LinksFrom("Input to Matrix Proxy").size(), 3u + 3u + 4u);
}

TEST_F(StripInputChannelTest, ThePreampDecisionFollowsTheChannelsSource)
{
    struct sCase
    {
        eAudioSourceType mType;
        UWORD mNumber;
        const char* mObject; // null: no preamp link
        UWORD mParameter;
        bool mMicPreamp;
    };
    const sCase cases[] = {
        {SOURCE_LOCAL_INPUT, 0, "RoravAzu Analogue Input, Number 01", 4097, true},
        {SOURCE_LOCAL_INPUT, 11, "RoravAzu Analogue Input, Number 12", 4097, true},
        {SOURCE_LOCAL_INPUT, 12, "Digital Attenuator Input Channel 01", 4096, false},
        {SOURCE_MONO_AUX_OUTPUT, 3, "Digital Attenuator Input Channel 01", 4096, false},
        {SOURCE_NPATH_INPUT, 3, "Digital Attenuator Input Channel 01", 4096, false},
        {SOURCE_MUTED_CHANNEL, 0, nullptr, 0, false},
        {SOURCE_MIX_BUS, 0, nullptr, 0, false},
    };
    for (const sCase& c : cases)
    {
        DropLinks();
        SetSource(0, c.mType, c.mNumber);
        cStripInputChannel& strip = Make();
        mBank.mModes[2] = nRotaryMode::GAIN_TRIM;
        const auto links = LinksTo(STRIP_NAME, cChannelStripControl::P_PREAMP);
        const sRotaryState state = strip.GetRotaryState(2);
        if (!c.mObject)
        {
            EXPECT_TRUE(links.empty()) << c.mType;
            EXPECT_FALSE(state.mValid) << c.mType;
            EXPECT_TRUE(strip.HasNoPreAmpSource());
            continue;
        }
        ASSERT_EQ(links.size(), 1u) << c.mType << " " << c.mNumber;
        EXPECT_STREQ(links[0].mSourcePath, c.mObject);
        EXPECT_EQ(links[0].mSourceParam, c.mParameter);
        EXPECT_EQ(links[0].mBidirect, 1);
        EXPECT_EQ(links[0].mSync, 1);
        EXPECT_EQ(strip.HasMicPreAmp(), c.mMicPreamp);
        ASSERT_TRUE(state.mValid);
        EXPECT_EQ(state.mLow, c.mMicPreamp ? 0x8500 : 0x6800);
        EXPECT_EQ(state.mHigh, c.mMicPreamp ? 0xBC00 : 0x9800);
        EXPECT_EQ(state.mColour, c.mMicPreamp ? RGB_LED_RED : RGB_LED_YELLOW);
        EXPECT_EQ(state.mType, c.mMicPreamp ? nChannelLCD::ROTARY_TYPE_GAIN : nChannelLCD::ROTARY_TYPE_TRIM);
        // The pad follows a mic preamp one way.
        EXPECT_EQ(LinksTo(STRIP_NAME, cStripInputChannel::P_PAD).size(), c.mMicPreamp ? 1u : 0u);
    }
}

TEST_F(StripInputChannelTest, AnInvalidSourceTypeIsLoggedAndLinksNothing)
{
    SetSource(0, static_cast<eAudioSourceType>(99), 0);
    Make();
    EXPECT_TRUE(LinksTo(STRIP_NAME, cChannelStripControl::P_PREAMP).empty());
    EXPECT_TRUE(mTrace.Count("Invalid source type AudioSource.mSourceType = 99") > 0);
}

TEST_F(StripInputChannelTest, PortBSocketsUseTheirTypeAndTheSlotsSceneSafeBase)
{
    mPortB[1]->SetInputSocketType(4, INPUT_SOCKET_PREAMP);
    mPortB[0]->SetInputSocketType(4, INPUT_SOCKET_DIGITAL);
    SetSource(0, SOURCE_IO_PORT_2_INPUT, 4);
    Make();
    EXPECT_EQ(LinksFrom("RoravAzu Port B Analogue Input, Slot 2 Number 05", 4097).size(), 1u);
    EXPECT_EQ(LinksFrom("Scene safe manager", 4596 + 4).size(), 1u);
    mStrip.reset();
    DropLinks();
    SetSource(0, SOURCE_IO_PORT_1_INPUT, 4);
    Make();
    EXPECT_EQ(LinksFrom("Digital Attenuator Input Channel 01", 4096).size(), 1u);
    EXPECT_EQ(LinksFrom("Scene safe manager", 4468 + 4).size(), 1u);
    // A digital card's sockets come in pairs: the partner follows the strip.
    EXPECT_EQ(LinksTo("Scene safe manager", 4468 + 5).size(), 1u);
}

TEST_F(StripInputChannelTest, AStereoMicPreampDrivesThePartnerSocketToo)
{
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    SetInputPairs(pairs);
    SetSource(0, SOURCE_LOCAL_INPUT, 2);
    Make();
    const auto partner = LinksTo("RoravAzu Analogue Input, Number 04", 4097);
    ASSERT_EQ(partner.size(), 1u);
    EXPECT_STREQ(partner[0].mSourcePath, STRIP_NAME);
    EXPECT_EQ(partner[0].mBidirect, 1);
    EXPECT_EQ(partner[0].mSync, 0);
}

TEST_F(StripInputChannelTest, TrimOnSurfaceMovesTheMicPreampToTheDigitalTrimAndBack)
{
    SetSource(0, SOURCE_LOCAL_INPUT, 0);
    cStripInputChannel& strip = Make();
    DropLinks();
    Deliver(strip, cStripInputChannel::P_TRIM_ON_SURFACE, {1});
    EXPECT_FALSE(strip.HasMicPreAmp());
    const auto removed = LinksFrom("RoravAzu Analogue Input, Number 01", 4097);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].mRemove, 1);
    const auto trim = LinksFrom("Digital Attenuator Input Channel 01", 4096);
    ASSERT_EQ(trim.size(), 1u);
    EXPECT_EQ(trim[0].mRemove, 0);
    DropLinks();
    Deliver(strip, cStripInputChannel::P_TRIM_ON_SURFACE, {0});
    EXPECT_TRUE(strip.HasMicPreAmp());
}

TEST_F(StripInputChannelTest, PAFLNumbersBeyondTheConfigurationsBusesAreRefused)
{
    cStripInputChannel& strip = Make(3, "Surface Strip, Input Channel 04");
    DropLinks();
    strip.CreatePAFLAssignments(0, 0);
    ASSERT_EQ(LinksFrom("Input Mixer", 10432 + 6).size(), 1u);
    DropLinks();
    strip.CreatePAFLAssignments(0, 1);
    EXPECT_TRUE(Links().empty());
    EXPECT_TRUE(mTrace.Count("PAFL number 1 not below the 1 PAFL buses") > 0);
}

TEST_F(StripInputChannelTest, MeterTypesOutsideTwoToFiveAreRefusedAndTheStoredOneReannounced)
{
    cStripInputChannel& strip = Make();
    cRecordingObject listener("Meter Source Listener", 1);
    Post(Subscription(strip.GetHandle(), listener.GetHandle(), PARAMETER_BASE, cStripInputChannel::P_METER_SOURCE));
    Pump();
    Post(Value(strip.GetHandle(), cStripInputChannel::P_METER_SOURCE, {7}));
    Pump();
    EXPECT_TRUE(mTrace.Count("Invalid meter type 7") > 0);
    EXPECT_EQ(strip.GetMeterSource(), cStripInputChannel::INITIAL_METER_SOURCE);
    const auto informs = listener.Received(PARAMETER_BASE);
    ASSERT_EQ(informs.size(), 1u);
    EXPECT_EQ(informs[0].GetDataBufferUBYTE(0), 5);
    Post(Value(strip.GetHandle(), cStripInputChannel::P_METER_SOURCE, {3}));
    Pump();
    EXPECT_EQ(strip.GetMeterSource(), 96 + 4201);
}

TEST_F(StripInputChannelTest, ShortMessagesChangeNothing)
{
    cStripInputChannel& strip = Make();
    for (UWORD method : {UWORD(4096), UWORD(4314), UWORD(4599), UWORD(4129)})
    {
        Post(Value(strip.GetHandle(), method, {0x7C}));
        Pump();
    }
    Post(Value(strip.GetHandle(), 4202, {}));
    Pump();
    EXPECT_EQ(strip.GetMainGain(), 0);
    EXPECT_EQ(strip.GetSendLevel(10), 0);
    EXPECT_FALSE(strip.GetSendOn(10));
    Post(Value(strip.GetHandle(), 4314, {0x7C, 0x00}));
    Post(Value(strip.GetHandle(), 4202, {1}));
    Pump();
    EXPECT_EQ(strip.GetSendLevel(10), 0x7C00);
    EXPECT_TRUE(strip.GetSendOn(10));
}

TEST_F(StripInputChannelTest, RotaryStatesFollowTheModeAndTheSelectedMix)
{
    cStripInputChannel& strip = Make();
    Post(Value(strip.GetHandle(), 4314, {0x70, 0x00}));
    Post(Value(strip.GetHandle(), cStripInputChannel::P_HPF_FREQUENCY, {0x40, 0x00}));
    Pump();
    mBank.mModes[0] = nRotaryMode::SEND_ON_ROTARIES;
    mBank.mModes[1] = nRotaryMode::HPF;
    mBank.mModes[2] = nRotaryMode::PAN_BALANCE;
    mBank.mModes[3] = nRotaryMode::AMM_PRIORITY;
    EXPECT_FALSE(strip.GetRotaryState(0).mValid);
    strip.SelectMixChannel(sChannelStripKey(MONO_AUX_CHANNEL, 0), 10);
    const sRotaryState send = strip.GetRotaryState(0);
    ASSERT_TRUE(send.mValid);
    EXPECT_EQ(send.mValue, 0x7000);
    EXPECT_TRUE(send.mLaw);
    EXPECT_EQ(send.mColour, RGB_LED_MAGENTA);
    EXPECT_EQ(strip.GetRotaryState(1).mValue, 0x4000);
    // A mono aux selected: no pan.
    EXPECT_FALSE(strip.GetRotaryState(2).mValid);
    EXPECT_FALSE(strip.GetRotaryState(3).mValid);
    EXPECT_FALSE(strip.GetRotaryState(6).mValid);
    EXPECT_FALSE(strip.SurfaceRotaryValue(6, 0x8000));
    // A selected mix beyond the tables is refused, never indexed.
    strip.SelectMixChannel(sChannelStripKey(MONO_AUX_CHANNEL, 0), 200);
    EXPECT_FALSE(strip.GetRotaryState(0).mValid);
    EXPECT_FALSE(strip.SurfaceRotaryValue(0, 0x8000));
    strip.ToggleOn();
    strip.TogglePre();
    EXPECT_TRUE(mTrace.Count("selected mix 200 out of range") > 0);
}

TEST_F(StripInputChannelTest, ASendRotaryMoveInformsTheRack)
{
    cStripInputChannel& strip = Make();
    cRecordingObject rack("Send Listener", 1);
    Post(Subscription(strip.GetHandle(), rack.GetHandle(), PARAMETER_BASE, 4314));
    Post(Subscription(strip.GetHandle(), rack.GetHandle(), PARAMETER_BASE, 4202));
    Pump();
    mBank.mModes[0] = nRotaryMode::SEND_ON_ROTARIES;
    strip.SelectMixChannel(sChannelStripKey(MONO_AUX_CHANNEL, 0), 10);
    EXPECT_TRUE(strip.SurfaceRotaryValue(0, 0x7800));
    strip.ToggleOn();
    Pump();
    ASSERT_EQ(rack.Received(PARAMETER_BASE).size(), 2u);
    EXPECT_EQ(rack.Received(PARAMETER_BASE)[0].GetDataBufferUWORD(0), 0x7800);
    EXPECT_EQ(rack.Received(PARAMETER_BASE)[1].GetDataBufferUBYTE(0), 1);
    EXPECT_TRUE(strip.GetOnIcon());
}

TEST_F(StripInputChannelTest, ASendLevelRotaryForAMixThatDoesNotExistWritesNothing)
{
    cStripInputChannel& strip = Make();
    cRecordingObject rack("Send Listener", 1);
    const UWORD busZero = cStripInputChannel::P_SEND_LEVEL_FIRST;
    Post(Subscription(strip.GetHandle(), rack.GetHandle(), PARAMETER_BASE, busZero));
    Pump();
    const UWORD before = strip.GetSendLevel(0);
    mBank.mModes[0] = nRotaryMode::SEND_LEVEL;
    // An aux this layout does not have (a stale definition, or one from the wire): the
    // move would otherwise land on bus 0.
    mBank.mSends[0] = sChannelStripKey(MONO_AUX_CHANNEL, 40);
    EXPECT_FALSE(strip.SurfaceRotaryValue(0, 0x7800));
    Pump();
    EXPECT_TRUE(rack.Received(PARAMETER_BASE).empty());
    EXPECT_EQ(strip.GetSendLevel(0), before);
}

TEST_F(StripInputChannelTest, FollowPanKeepsTheStoredPan)
{
    cStripInputChannel& strip = Make();
    mBank.mFollowPanMix = 12;
    strip.SetAuxPan(30, 12);
    EXPECT_EQ(mBank.mPanInhibited, 1);
    strip.SetAuxPan(30, 13);
    EXPECT_EQ(mBank.mPanInhibited, 1);
}
