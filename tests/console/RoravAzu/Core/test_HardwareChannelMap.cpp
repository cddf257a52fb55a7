// The router map built from a patch: sequence words, the translation of every source kind
// into port, element and coefficient, fixed routing, the ranges fed from the patch tables,
// and the socket gain coefficients.
#include "ChannelMapperTestSupport.h"
#include "MixerConfigurationTestSupport.h"
#include "NetTestSupport.h"

#include "cCoeffLookup.h"
#include "cHardwareChannelMap.h"

using RouterStructures::sChannelMap;

class HardwareChannelMapTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mPatch = std::make_unique<cTestChannelMapper>();
        mPatch->SetConfiguration(WorkedConfiguration());
        mMap = std::make_unique<cHardwareChannelMap>(*mPatch);
    }
    void TearDown() override
    {
        mMap.reset();
        mPatch.reset();
        NetTest::TearDown();
    }

    // Translates into a scratch entry (the first local output) and reads it back.
    sChannelMap Translate(eAudioSourceType type, UWORD number, UBYTE offset = 0, bool invert = false)
    {
        mMap->ConfigurePatchBay(sAudioSource(type, number), SCRATCH, offset, invert);
        return mMap->GetEntry(SCRATCH);
    }
    sChannelMap At(UBYTE port, UWORD element) const
    {
        const int index = mMap->GetDestinationIndex(port, element);
        EXPECT_GE(index, 0) << int(port) << "/" << element;
        return mMap->GetEntry(static_cast<UWORD>(index < 0 ? 0 : index));
    }
    static std::string Route(const sChannelMap& e)
    {
        return std::to_string(e.mPortNumber) + "/" + std::to_string(e.mElement) + " c" +
               std::to_string(e.mCoefficientIndex) + (e.mDefaultSource ? " default" : "") + (e.mInvert ? " inv" : "");
    }

    static const UWORD SCRATCH = 0;
    std::unique_ptr<cTestChannelMapper> mPatch;
    std::unique_ptr<cHardwareChannelMap> mMap;
};

TEST_F(HardwareChannelMapTest, SequenceWords)
{
    const std::pair<UWORD, UWORD> cases[] = {
        {0, 0xE800}, {17, 0xE811}, {18, 0xA000}, {22, 0x8800}, {1045, 0x8BFF}, {1430, 0x8180}, {1431, 0x8184},
        {1434, 0x8190}, {2918, 0xF000}, {3173, 0xF0FF}, {3174, 0}, {3739, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(mMap->GetSequenceWord(c.first), c.second) << c.first;
    EXPECT_EQ(mMap->GetChannelMapIndex(cHardwareChannelMap::MIXER_PORT), 1046);
    EXPECT_EQ(mMap->GetChannelMapIndex(cHardwareChannelMap::MOD_MINI_IO_PORT), 2918);
    EXPECT_EQ(mMap->GetChannelMapIndex(cHardwareChannelMap::LOCAL_INPUT_PORT), 3174);
    EXPECT_EQ(mTrace.Count("ChannelMapperPort- 5, Not found!"), 1);
    EXPECT_EQ(mMap->GetDestinationIndex(cHardwareChannelMap::MIXER_PORT, 388), 1431);
    EXPECT_EQ(mMap->GetDestinationIndex(cHardwareChannelMap::MIXER_PORT, 385), -1);
}

TEST_F(HardwareChannelMapTest, AFreshMapReadsTheDefaultEverywhereAndStartsAtUnity)
{
    const sChannelMap entry = mMap->GetEntry(1000);
    EXPECT_TRUE(entry.mDefaultSource);
    EXPECT_EQ(entry.mCoefficientIndex, 0);
    EXPECT_FALSE(entry.mChanged);
    EXPECT_FALSE(mMap->IsMapChanged());
    EXPECT_EQ(mMap->GetCoefficient(0), 0x08000000);
    EXPECT_EQ(mMap->GetCoefficient(1), static_cast<SLONG>(0xF8000000));
    EXPECT_EQ(mMap->GetCoefficient(792), 0x08000000);
    EXPECT_EQ(mMap->GetCoefficient(793), -0x08000000);
    EXPECT_TRUE(mMap->IsCoefficientChanged(793));
    EXPECT_TRUE(mMap->IsCoefficientTableChanged());
}

TEST_F(HardwareChannelMapTest, TranslationOfEverySourceKind)
{
    struct sCase
    {
        eAudioSourceType mType;
        UWORD mNumber;
        UBYTE mOffset;
        bool mInvert;
        const char* mRoute;
    };
    // Worked configuration buses: stereo aux 12-13, mains 14-15, PAFL 16-17, FX sends 4, 5
    // mono and 10-11 stereo.
    const sCase cases[] = {
        {SOURCE_LOCAL_INPUT, 7, 0, false, "5/9 c16"},
        {SOURCE_LOCAL_INPUT, 7, 0, true, "5/9 c17 inv"},
        {SOURCE_LOCAL_INPUT, 2, 0, false, "5/2 c6"},
        {SOURCE_LOCAL_INPUT, 13, 0, false, "13/1 c0"},
        {SOURCE_IO_PORT_1_INPUT, 5, 0, true, "6/5 c293 inv"},
        {SOURCE_IO_PORT_2_INPUT, 0, 0, false, "7/0 c538"},
        {SOURCE_NPATH_INPUT, 127, 0, false, "9/127 c280"},
        {SOURCE_INPUT_DIRECT_OUTPUT, 3, 0, false, "1/899 c0"},
        {SOURCE_INPUT_INSERT_A_SEND, 3, 1, false, "1/132 c0"},
        {SOURCE_INPUT_INSERT_B_SEND, 95, 0, false, "1/351 c0"},
        {SOURCE_STEREO_AUX_OUTPUT, 0, 1, false, "2/397 c0"},
        {SOURCE_MAIN_OUTPUT, 1, 0, false, "2/399 c0"},
        {SOURCE_MONO_GROUP_INSERT_SEND, 1, 0, false, "2/65 c0"},
        {SOURCE_PAFL_MIX, 1, 0, false, "2/401 c0"},
        {SOURCE_PAFL, 3, 0, false, "10/25 c0"},
        {SOURCE_PAFL, 2, 0, false, "10/17 c0"},
        {SOURCE_MONO_AUX_OUTPUT, 7, 0, false, "15/0 c0 default"}, // a mix the layout lacks is silent
        {SOURCE_MUTED_CHANNEL, 0, 0, false, "15/0 c0 default"},
        {SOURCE_FX_UNIT_OUTPUT, 31, 0, false, "8/31 c0"},
        {SOURCE_FX_SEND, 2, 0, false, "0/10 c0"},
        {SOURCE_FX_SEND, 2, 1, false, "0/11 c0"},
        {SOURCE_FX_SEND, 1, 0, false, "0/5 c0"},
        {SOURCE_MONO_WEDGE, 0, 0, false, "10/32 c0"},
        {SOURCE_STEREO_IEM, 0, 0, false, "10/40 c0"},
        {SOURCE_STEREO_IEM, 1, 0, false, "10/48 c0"},
        {SOURCE_MIX_BUS, 63, 0, false, "0/63 c0"},
        {SOURCE_DELAY_UNIT_OUTPUT, 200, 0, false, "3/200 c0"},
        {SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 9, 0, false, "6/9 c0"},
        {SOURCE_VYM8_OUTPUT, 31, 0, false, "12/31 c0"},
        {SOURCE_USB, 3, 0, false, "4/3 c0"},
        {SOURCE_SIG_GEN, 0, 1, false, "10/0 c0"},
        {SOURCE_TALKBACK_OUTPUT, 0, 0, false, "10/8 c0"},
        {SOURCE_MOD_MINI_IO_PORT_INPUT, 255, 0, false, "14/255 c0"},
        {SOURCE_STEREO_WEDGE, 0, 0, false, "15/0 c0 default"},
        {SOURCE_VIRTUAL_RECORD_SEND, 0, 0, true, "15/0 c1 default inv"},
    };
    for (const sCase& c : cases)
    {
        // A different entry first, so every case really writes.
        mMap->ConfigurePatchBay(sAudioSource(SOURCE_MIX_BUS, 62), SCRATCH, 0, false);
        EXPECT_EQ(Route(Translate(c.mType, c.mNumber, c.mOffset, c.mInvert)), c.mRoute)
            << c.mType << ", " << c.mNumber << " +" << int(c.mOffset);
    }
    EXPECT_EQ(mTrace.Count("out of range"), 0);
}

TEST_F(HardwareChannelMapTest, SourcesBeyondTheHardwareLeaveTheEntry)
{
    struct sCase
    {
        eAudioSourceType mType;
        UWORD mNumber;
        const char* mLog;
    };
    const sCase cases[] = {
        {SOURCE_MUTED_CHANNEL, 5, "Forcing Muted audio source to 0 from 5"},
        {SOURCE_MIX_OUTPUT, 3, "Audio Source Type NYI - 7"},
        {SOURCE_LOCAL_INPUT, 14, "Source number out of range"},
        {SOURCE_IO_PORT_1_INPUT, 128, "Source number out of range"},
        {SOURCE_FX_UNIT_OUTPUT, 128, "Source number out of range"},
        {SOURCE_STEREO_IEM, 9, "Source number out of range"},
        {SOURCE_USB, 4, "Source number out of range"},
        {SOURCE_FPGA_SIG_GEN, 1, "SOURCE_FPGA_SIG_GEN No longer available"},
        {SOURCE_VIRTUAL_RECORD_SEND, 7, "Source number out of range"},
        {static_cast<eAudioSourceType>(60), 1, "Source number out of range"},
    };
    for (const sCase& c : cases)
    {
        mMap->ConfigurePatchBay(sAudioSource(SOURCE_NPATH_INPUT, 3), SCRATCH, 0, false);
        mTrace.Clear();
        const sChannelMap entry = Translate(c.mType, c.mNumber);
        EXPECT_EQ(mTrace.Count(c.mLog), 1) << c.mType << ", " << c.mNumber;
        if (c.mType == SOURCE_MUTED_CHANNEL)
            EXPECT_EQ(Route(entry), "15/0 c0 default") << "the muted source is forced to number 0";
        else
            EXPECT_EQ(Route(entry), "9/3 c32") << c.mType << ", " << c.mNumber;
    }
    // The NYI kinds fall through to the default source, which only number 0 reaches.
    mTrace.Clear();
    EXPECT_EQ(Route(Translate(SOURCE_MIX_OUTPUT, 0)), "15/0 c0 default");
    EXPECT_EQ(mTrace.Count("Audio Source Type NYI - 7"), 1);
    EXPECT_EQ(mTrace.Count("Source number out of range"), 0);
    // A virtual sound-check port other than the two I/O ports plays nothing back.
    mPatch->mVirtualPort = 2;
    EXPECT_EQ(Route(Translate(SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 0)), "15/0 c0 default");
    mMap->ConfigurePatchBay(sAudioSource(SOURCE_NPATH_INPUT, 3), 3740, 0, false);
    EXPECT_EQ(mTrace.Count("Channel map index 3740 out of range"), 1);
}

TEST_F(HardwareChannelMapTest, AnUnchangedWriteTouchesNoFlag)
{
    mMap->ConfigurePatchBay(sAudioSource(SOURCE_LOCAL_INPUT, 7), 500, 0, false);
    EXPECT_TRUE(mMap->GetEntry(500).mChanged);
    EXPECT_TRUE(mMap->IsMapChanged());
    mMap->ClearChangedFlags();
    EXPECT_FALSE(mMap->IsMapChanged());
    EXPECT_FALSE(mMap->IsCoefficientTableChanged());
    mMap->ConfigurePatchBay(sAudioSource(SOURCE_LOCAL_INPUT, 7), 500, 0, false);
    EXPECT_FALSE(mMap->GetEntry(500).mChanged);
    EXPECT_FALSE(mMap->IsMapChanged());

    sChannelMap entry = mMap->GetEntry(500);
    entry.mChanged = true; // not a route field
    mMap->SetChannelMap(500, entry);
    EXPECT_FALSE(mMap->IsMapChanged());
    entry.mElement = 10;
    mMap->SetChannelMap(500, entry);
    EXPECT_TRUE(mMap->GetEntry(500).mChanged);
    EXPECT_EQ(mMap->GetEntry(500).mElement, 10);
}

TEST_F(HardwareChannelMapTest, SocketGainsFillTheirCoefficientPairs)
{
    mMap->ClearChangedFlags();
    mMap->SetRoravAzuInputGain(0, -1024);
    EXPECT_EQ(mMap->GetCoefficient(2), 84685661);
    EXPECT_EQ(mMap->GetCoefficient(3), -84685661);
    EXPECT_TRUE(mMap->IsCoefficientChanged(2));
    EXPECT_TRUE(mMap->IsCoefficientChanged(3));
    EXPECT_FALSE(mMap->IsCoefficientChanged(4));
    EXPECT_TRUE(mMap->IsCoefficientTableChanged());
    mMap->ClearChangedFlags();
    mMap->SetRoravAzuInputGain(0, -1024);
    EXPECT_FALSE(mMap->IsCoefficientChanged(2));
    EXPECT_FALSE(mMap->IsCoefficientTableChanged());

    mMap->SetWJInputGain(127, 0);
    EXPECT_FALSE(mMap->IsCoefficientTableChanged()) << "0 dB is what the pair holds";
    mMap->SetWJInputGain(127, 256 * 6);
    EXPECT_EQ(mMap->GetCoefficient(280), static_cast<SLONG>(COEFF_LOOKUP.GetCoeffS4d27(1536, 0, 0)));
    EXPECT_EQ(mMap->GetCoefficient(281), -mMap->GetCoefficient(280));
    mMap->SetPortBVorlixInputGain(255, -2560);
    EXPECT_EQ(mMap->GetCoefficient(792), static_cast<SLONG>(COEFF_LOOKUP.GetCoeffS4d27(-2560, 0, 0)));
    mMap->SetRoravAzuInputGain(12, 0);
    mMap->SetPortBVorlixInputGain(256, 0);
    mMap->SetWJInputGain(128, 0);
    EXPECT_EQ(mTrace.Count("out of range"), 3);
}

TEST_F(HardwareChannelMapTest, FixedRouting)
{
    mMap->ConfigureFixedRouting(1);
    struct sCase
    {
        UBYTE mPort;
        UWORD mElement;
        const char* mRoute;
    };
    const sCase cases[] = {
        {0, 0, "1/384 c0"},   {0, 3, "1/768 c0"},   {0, 383, "1/863 c0"}, {0, 388, "1/224 c0"},
        {0, 524, "8/31 c0"},  {0, 540, "8/35 c0"},  {0, 545, "2/192 c0"}, {0, 767, "2/375 c0"},
        {0, 780, "2/248 c0"}, {0, 796, "12/224 c0"}, {2, 130, "0/2 c0"},  {1, 95, "3/95 c0"},
        {3, 95, "1/95 c0"},   {2, 31, "3/159 c0"},  {2, 32, "3/192 c0"},  {3, 215, "2/55 c0"},
        {13, 16, "10/17 c0"}, {13, 17, "10/25 c0"}, {10, 16, "2/400 c0"}, {10, 24, "2/401 c0"},
        {10, 5, "2/400 c0"},  {10, 6, "2/401 c0"},  {10, 8, "15/0 c0 default"},
        {10, 17, "15/0 c0 default"}, // a PAFL bus the layout lacks
    };
    for (const sCase& c : cases)
        EXPECT_EQ(Route(At(c.mPort, c.mElement)), c.mRoute) << int(c.mPort) << "/" << c.mElement;
    EXPECT_EQ(mTrace.Count("out of range"), 0);
}

TEST_F(HardwareChannelMapTest, InputsFollowVirtualSoundCheck)
{
    mPatch->mInputSources[4] = sAudioSource(SOURCE_LOCAL_INPUT, 4);
    mPatch->mVirtualSources[4] = sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 4);
    mPatch->mInsertAReturns[4] = sAudioSource(SOURCE_FX_UNIT_OUTPUT, 1);
    mPatch->mInsertBReturns[95] = sAudioSource(SOURCE_VYM8_OUTPUT, 2);
    mMap->ConfigureInputPatchBay();
    mMap->ConfigureInputInsertReturn1PatchBay();
    mMap->ConfigureInputInsertReturn2PatchBay();
    EXPECT_EQ(Route(At(1, 132)), "5/4 c10");
    EXPECT_EQ(Route(At(1, 516)), "8/1 c0");
    EXPECT_EQ(Route(At(1, 991)), "12/2 c0");
    EXPECT_EQ(Route(At(1, 128)), "15/0 c0 default");

    mPatch->mVirtualInputActive[4] = true;
    mPatch->mRangeEnd = 8;
    mPatch->mMode = VirtualSoundCheckOn;
    mPatch->mVirtualPort = 1;
    mMap->ConfigureInputPatchBay();
    EXPECT_EQ(Route(At(1, 132)), "7/4 c0");
}

TEST_F(HardwareChannelMapTest, IOPortOutputsWithTheExpanderAndRecording)
{
    for (UBYTE j = 0; j < 128; ++j)
        mPatch->mIOPort1Outputs[j] = sAudioSource(SOURCE_IO_PORT_2_INPUT, j);
    for (UBYTE z = 0; z < 40; ++z)
        mPatch->mZUOutputs[z] = sAudioSource(SOURCE_FX_UNIT_OUTPUT, z);
    bool polarity[128] = {};
    polarity[100] = true;
    mMap->ConfigureIOModuleOutputPatchBay(0, polarity, false);
    EXPECT_EQ(Route(At(6, 60)), "7/60 c658");
    EXPECT_EQ(Route(At(6, 100)), "7/100 c739 inv");

    mMap->ConfigureIOModuleOutputPatchBay(0, polarity, true);
    EXPECT_EQ(Route(At(6, 59)), "8/39 c0");
    EXPECT_EQ(Route(At(6, 20)), "8/0 c0");
    EXPECT_EQ(Route(At(6, 60)), "7/60 c658") << "kept, whatever it is patched to";
    mPatch->mIOPort1Outputs[60] = sAudioSource(SOURCE_LOCAL_INPUT, 0);
    mMap->ConfigureIOModuleOutputPatchBay(0, polarity, true);
    EXPECT_EQ(Route(At(6, 60)), "7/60 c658");
    mMap->ConfigureIOModuleOutputPatchBay(0, polarity, false);
    EXPECT_EQ(Route(At(6, 60)), "5/0 c2");

    // Recording to I/O port 1: the output carries the socket feeding the channel.
    mPatch->mVirtualOutputActive[3] = true;
    mPatch->mVirtualOutputFeeds[3] = sAudioSource(SOURCE_VIRTUAL_RECORD_SEND, 10);
    mPatch->mInputSources[10] = sAudioSource(SOURCE_NPATH_INPUT, 12);
    mPatch->mRangeEnd = 8;
    mPatch->mMode = VirtualSoundCheckRecord;
    mMap->ConfigureIOModuleOutputPatchBay(0, polarity, false);
    EXPECT_EQ(Route(At(6, 3)), "9/12 c50");
    mMap->NewVorlixPortBPolarity(0, 3, true);
    EXPECT_EQ(Route(At(6, 3)), "7/3 c545 inv") << "the polarity rewrite takes the port's own output";
    mMap->NewVorlixPortBPolarity(2, 3, true);
    EXPECT_EQ(mTrace.Count("Unhandled Port B Slot Index 2"), 1);
}

TEST_F(HardwareChannelMapTest, NPathOutputsByExpansionLinkState)
{
    for (UBYTE j = 0; j < 128; ++j)
        mPatch->mNPathOutputs[j] = sAudioSource(SOURCE_MOD_MINI_IO_PORT_INPUT, j);
    for (UBYTE z = 0; z < 40; ++z)
        mPatch->mZUOutputs[z] = sAudioSource(SOURCE_FX_UNIT_OUTPUT, z);
    bool polarity[128] = {};
    cHardwareChannelMap::sNPathLinkState link;
    mMap->ConfigureWJOutputPatchBay(polarity, link);
    EXPECT_EQ(Route(At(9, 19)), "14/19 c0");
    EXPECT_EQ(Route(At(9, 20)), "8/0 c0");
    EXPECT_EQ(Route(At(9, 70)), "0/0 c0 default") << "not written: as built";

    link.mOtherDevicesPresent = true;
    mMap->ConfigureWJOutputPatchBay(polarity, link);
    EXPECT_EQ(Route(At(9, 20)), "14/20 c0");
    EXPECT_EQ(Route(At(9, 70)), "14/70 c0");

    link.mWJPresent = true;
    mMap->ConfigureWJOutputPatchBay(polarity, link);
    EXPECT_EQ(Route(At(9, 59)), "8/39 c0");
    EXPECT_EQ(Route(At(9, 60)), "14/60 c0") << "reserved: kept";
    EXPECT_EQ(Route(At(9, 17)), "14/17 c0") << "reserved: kept";
    mMap->NewWJPolarity(40, true);
    EXPECT_EQ(Route(At(9, 40)), "14/40 c1 inv");
}

TEST_F(HardwareChannelMapTest, OtherPatchedRanges)
{
    mPatch->mLocalOutputs[15] = sAudioSource(SOURCE_LOCAL_INPUT, 0);
    mPatch->mUSB[0] = sAudioSource(SOURCE_LOCAL_INPUT, 1);
    mPatch->mUSB[1] = sAudioSource(SOURCE_LOCAL_INPUT, 2);
    mPatch->mVym8Inputs[31] = sAudioSource(SOURCE_LOCAL_INPUT, 3);
    mPatch->mExternalTalk[1] = sAudioSource(SOURCE_LOCAL_INPUT, 4);
    mPatch->mModMiniOutputs[255] = sAudioSource(SOURCE_LOCAL_INPUT, 5);
    mPatch->mTalkback[0] = sAudioSource(SOURCE_LOCAL_INPUT, 6);
    bool localPolarity[16] = {};
    localPolarity[15] = true;
    mMap->ConfigureRoravAzuOutputPatchBay(localPolarity);
    mMap->ConfigurePatchBayForUSBSources();
    mMap->ConfigureDynamicsInputs();
    mMap->ConfigureExternalTalkToPAFLPatchBay();
    mMap->ConfigureModMiniIOPortOutputPatchBay();
    mMap->ConfigureMonitorProcessorInputs();
    EXPECT_EQ(Route(At(13, 15)), "5/0 c3 inv");
    EXPECT_EQ(Route(At(4, 2)), "5/1 c4");
    EXPECT_EQ(Route(At(4, 3)), "5/2 c6");
    EXPECT_EQ(Route(At(12, 31)), "5/3 c8");
    EXPECT_EQ(Route(At(10, 40)), "5/4 c10");
    EXPECT_EQ(Route(At(14, 255)), "5/5 c12");
    EXPECT_EQ(Route(At(10, 8)), "5/8 c14");
    mMap->NewLocalOutputPolarity(15, false);
    EXPECT_EQ(Route(At(13, 15)), "5/0 c2");
}

TEST_F(HardwareChannelMapTest, FXUnitInputsTakeTheirSideOfStereoSends)
{
    // Worked configuration: FX sends 0, 1 mono, 2 stereo.
    for (UWORD u = 0; u < 16; ++u)
    {
        mPatch->mFXUnitInputs[2 * u] = sAudioSource(SOURCE_FX_SEND, u);
        mPatch->mFXUnitInputs[2 * u + 1] = sAudioSource(SOURCE_FX_SEND, u);
    }
    mPatch->mFXUnitInputs[30] = sAudioSource(SOURCE_LOCAL_INPUT, 0);
    mMap->ConfigureRackInputPatchBay();
    EXPECT_EQ(Route(At(8, 0)), "0/4 c0");
    EXPECT_EQ(Route(At(8, 1)), "0/4 c0");
    EXPECT_EQ(Route(At(8, 4)), "0/10 c0");
    EXPECT_EQ(Route(At(8, 5)), "0/11 c0");
    EXPECT_EQ(Route(At(8, 6)), "15/0 c0 default") << "a unit beyond the FX sends is muted";
    EXPECT_EQ(Route(At(8, 30)), "5/0 c2");
}
