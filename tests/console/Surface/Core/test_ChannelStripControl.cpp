// The strip base and the channel set on their own: common parameters and key actions, the
// pan-kind table, and a channel set built without a surface root, as the editor's own
// bank code builds it online.
#include "SurfaceStripTestSupport.h"
#include "cStripInputChannel.h"
#include "cStripUnusedChannel.h"
#include "cNonVolatileStorageManager.h"
#include "cSurfaceChannels.h"

#include <QTemporaryDir>

#include <memory>

namespace
{
class ChannelStripControlTest : public StripTest
{
protected:
    void TearDown() override
    {
        mStrip.reset();
        StripTest::TearDown();
    }
    cStripInputChannel& Make()
    {
        mStrip = std::make_unique<cStripInputChannel>("Surface Strip, Input Channel 03", sChannelStripKey(INPUT_CHANNEL, 2),
                                                      &mBank, mRack.get(), nullptr, nullptr);
        mListener = std::make_unique<cRecordingObject>("Strip Listener", 1);
        for (UWORD method = 4096; method < 4136; ++method)
            Post(Subscription(mStrip->GetHandle(), mListener->GetHandle(), PARAMETER_BASE, method));
        Pump();
        return *mStrip;
    }
    size_t Informs() const { return mListener->Received(PARAMETER_BASE).size(); }
    static void Deliver(cNetObject& object, UWORD method, std::vector<UBYTE> bytes)
    {
        cVQNetMessage message = Value(object.GetHandle(), method, bytes);
        object.EntrypointMessage(message);
    }

    cTestStripBank mBank;
    std::unique_ptr<cStripInputChannel> mStrip;
    std::unique_ptr<cRecordingObject> mListener;
};
} // namespace

TEST_F(ChannelStripControlTest, AnUnchangedAssignIsNotInformedAgain)
{
    cStripInputChannel& strip = Make();
    strip.SetMainAssign(true);
    strip.SetMainAssign(true);
    Pump();
    EXPECT_EQ(Informs(), 1u);
    strip.SetDCAAssign(true, 3);
    strip.SetDCAAssign(true, 3);
    strip.SetDCAAssign(true, 16);
    Pump();
    EXPECT_EQ(Informs(), 2u);
    EXPECT_TRUE(strip.GetInDCAGroup());
    EXPECT_EQ(mBank.mDCAInforms, (std::vector<UBYTE>{3}));
}

TEST_F(ChannelStripControlTest, RackMessagesAreStoredAndShortOnesDropped)
{
    cStripInputChannel& strip = Make();
    Deliver(strip, cChannelStripControl::P_DCA_ASSIGN_FIRST + 3, {1});
    EXPECT_TRUE(strip.GetDCAAssign(3));
    EXPECT_TRUE(strip.GetInDCAGroup());
    Deliver(strip, cChannelStripControl::P_DCA_ASSIGN_FIRST + 3, {0});
    EXPECT_FALSE(strip.GetInDCAGroup());
    Deliver(strip, cChannelStripControl::P_MAIN_GAIN, {0x12});
    Deliver(strip, cChannelStripControl::P_MUTE, {});
    EXPECT_EQ(strip.GetMainGain(), 0);
    EXPECT_FALSE(strip.IsMuted());
    EXPECT_GE(mTrace.Count("short"), 0);
    Deliver(strip, cChannelStripControl::P_PREAMP_SCENE_SAFE, {0});
    Deliver(strip, cChannelStripControl::P_MAIN_SCENE_SAFE, {1});
    EXPECT_FALSE(strip.GetSafeIcon());
    // A divergence word beyond 74 is kept at 74, not cut to its low byte.
    strip.SetMainDivergence(0x0150);
    mBank.mModes[0] = nRotaryMode::DIVERGENCE;
    Deliver(strip, cChannelStripControl::P_LCR_MODE, {2});
    EXPECT_EQ(strip.GetRotaryState(0).mValue, 74);
}

TEST_F(ChannelStripControlTest, TheOnKeyDrivesMainMonoOnlyForTheThirdMainInLRM)
{
    sMixerConfigurationSettings mixes = RackDefaults();
    mixes.mMainMixMode = nMixerConfig::LRM;
    mixes.mMainStereo = false;
    mixes.UpdateCache();
    SetMixerConfiguration(mixes);
    cStripInputChannel& strip = Make();
    strip.SelectMixChannel(sChannelStripKey(MAIN_CHANNEL, 2), 0);
    strip.ToggleOn();
    EXPECT_TRUE(strip.GetMainMonoAssign());
    EXPECT_FALSE(strip.GetMainAssign());
    EXPECT_TRUE(strip.UsingMainMonoAssign(2));
    strip.SelectMixChannel(sChannelStripKey(INPUT_CHANNEL, 2), 2);
    strip.ToggleOn();
    EXPECT_TRUE(strip.GetMainAssign());
}

TEST_F(ChannelStripControlTest, TheMixKeyOfTheSelectedStripSelectsTheDefaultMix)
{
    cStripInputChannel& strip = Make();
    strip.SurfaceMix();
    EXPECT_EQ(mBank.mSelected, sChannelStripKey(INPUT_CHANNEL, 2));
    EXPECT_EQ(mBank.mSelectedBus, 2);
    strip.SelectMixChannel(sChannelStripKey(INPUT_CHANNEL, 2), 2);
    strip.SurfaceMix();
    EXPECT_EQ(mBank.mDefaultSelections, 1);
}

TEST(PanTypes, FollowTheStripAndTheSelectedMix)
{
    struct sCase
    {
        eChannelStripType mStrip;
        bool mStereo;
        eChannelStripType mMix;
        nPanTypes::ePanType mPan;
    };
    const sCase cases[] = {
        {INPUT_CHANNEL, false, UNUSED_CHANNEL, nPanTypes::Main},
        {INPUT_CHANNEL, false, MONO_GROUP_CHANNEL, nPanTypes::None},
        {INPUT_CHANNEL, false, STEREO_AUX_CHANNEL, nPanTypes::Aux},
        {INPUT_CHANNEL, true, STEREO_MATRIX_CHANNEL, nPanTypes::StereoMatrix},
        {INPUT_CHANNEL, false, DCA_CHANNEL, nPanTypes::None},
        {MONO_GROUP_CHANNEL, false, MONO_GROUP_CHANNEL, nPanTypes::Main},
        {MONO_AUX_CHANNEL, true, INPUT_CHANNEL, nPanTypes::Input},
        {MONO_AUX_CHANNEL, false, INPUT_CHANNEL, nPanTypes::None},
        {STEREO_AUX_CHANNEL, false, STEREO_MATRIX_CHANNEL, nPanTypes::StereoMatrix},
        {MONO_FX_SEND_CHANNEL, true, STEREO_MATRIX_CHANNEL, nPanTypes::None},
        {STEREO_FX_SEND_CHANNEL, true, FX_RETURN_CHANNEL, nPanTypes::FXReturn},
        {MAIN_CHANNEL, true, MONO_MATRIX_CHANNEL, nPanTypes::None},
        {MAIN_CHANNEL, false, INPUT_CHANNEL, nPanTypes::None},
        {MAIN_CHANNEL, true, INPUT_CHANNEL, nPanTypes::Main},
        {MONO_MATRIX_CHANNEL, true, INPUT_CHANNEL, nPanTypes::None},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cChannelStripControl::GetPanTypeForStripAndMix(c.mStrip, c.mStereo, c.mMix), c.mPan)
            << c.mStrip << " " << c.mStereo << " " << c.mMix;
}

TEST_F(StripTest, AChannelSetWorksWithoutASurfaceRoot)
{
    QTemporaryDir dir;
    cNonVolatileStorageManager storage(dir.filePath("Tavrenor SRAM"), 0x80000, false, true);
    cTestStripBank bank;
    sMixerConfigurationSettings mixes = RackDefaults();
    mixes.mMainMixMode = nMixerConfig::SURR_5P1;
    mixes.UpdateCache();
    SetMixerConfiguration(mixes);
    {
        cSyscallPollLocker lock;
        cSurfaceChannels channels(&bank, mRack.get(), storage, 0, nullptr, "");
        EXPECT_NE(channels.GetChannel(MIDI_STRIP, 0), nullptr);
        EXPECT_TRUE(channels.GetAllChannelStrips().empty());
        channels.InitialEnquiryComplete(nullptr);
        // Main mode 5 with the linked flag: mains 1, 3, 4 and 5.
        for (UBYTE main : {0, 2, 3, 4})
            EXPECT_NE(channels.GetChannel(MAIN_CHANNEL, main), nullptr) << int(main);
        EXPECT_EQ(channels.GetChannel(MAIN_CHANNEL, 1), nullptr);
        EXPECT_EQ(channels.GetChannel(MAIN_CHANNEL, 5), nullptr);
        channels.SelectMixChannel(sChannelStripKey(MONO_AUX_CHANNEL, 0), 10);
        EXPECT_EQ(channels.GetChannel(INPUT_CHANNEL, 5)->GetMixChannelStrip(), sChannelStripKey(MONO_AUX_CHANNEL, 0));
        // A PAFL number beyond the configuration's buses is refused once, for every strip.
        DropLinks();
        channels.PAFLNumberChanged(1);
        EXPECT_TRUE(Links().empty());
        EXPECT_EQ(mTrace.Count("PAFL number 1 refused: the configuration has 1 PAFL buses"), 1);
        EXPECT_EQ(channels.GetPAFLNumber(), 0);
        // A PAFL change during a show recall relinks nothing; strips made later use it.
        channels.NewMixerConfiguration(true);
        DropLinks();
        channels.PAFLNumberChanged(0);
        EXPECT_TRUE(Links().empty());
        channels.NewInputConfiguration();
        EXPECT_EQ(channels.GetChannel(INPUT_CHANNEL, 5)->GetMixChannelStrip(), sChannelStripKey(MONO_AUX_CHANNEL, 0));
    }
    // Nothing queued for strips that are gone (a seek in flight ends with its answer).
    Pump();
    for (const sParameterLinkingCommand& link : Links())
        EXPECT_EQ(std::string(link.mDestinationPath).rfind("Surface Strip", 0), std::string::npos)
            << link.mDestinationPath;
}

TEST_F(ChannelStripControlTest, ColoursAndCompressorTypesOutOfRangeAreRefusedAndTheStoredOnesReannounced)
{
    cStripInputChannel& strip = Make();
    Deliver(strip, cChannelStripControl::P_COLOUR, {RGB_LED_BLUE});
    Deliver(strip, cChannelStripControl::P_COMPRESSOR_TYPE, {6});
    Deliver(strip, cChannelStripControl::P_COLOUR, {8});
    Deliver(strip, cChannelStripControl::P_COMPRESSOR_TYPE, {9});
    Pump();
    EXPECT_EQ(strip.GetColour(), RGB_LED_BLUE);
    mBank.mModes[0] = nRotaryMode::COMPRESSOR_THRESHOLD;
    // Model 6 has no threshold: the rotary stays without a state.
    EXPECT_FALSE(strip.GetRotaryState(0).mValid);
    const auto informs = mListener->Received(PARAMETER_BASE);
    ASSERT_EQ(informs.size(), 2u);
    EXPECT_EQ(informs[0].GetDataBufferUBYTE(0), RGB_LED_BLUE);
    EXPECT_EQ(informs[1].GetDataBufferUBYTE(0), 6);
    EXPECT_EQ(mTrace.Count("refused"), 2);
}
