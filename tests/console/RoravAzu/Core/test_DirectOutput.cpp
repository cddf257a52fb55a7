// An input's direct output as the processor sees it: off until the global settings arrive,
// following the channel's fader and mute, compensating preamp gain, the shared tap-point
// selector and the global object's echoes; and, inside the rack, the links that follow a
// stereo pair's left leg.
#include "AudioCoreTestSupport.h"
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cAudioCoreDM.h"
#include "cCoeffLookup.h"
#include "cDirectOutput.h"
#include "cDirectOutputDriver.h"
#include "cDirectOutputGlobal.h"
#include "cInputChannel.h"
#include "cInputMixer.h"

namespace
{
const UWORD TRIM = 116;
const UWORD SELECTOR = 0xE024;

ULONG Level(int level)
{
    return COEFF_LOOKUP.GetCoeffS3d24(static_cast<SWORD>(level), 0, 0) & 0xFFFFFFF0;
}
std::vector<UBYTE> Gain(int level)
{
    const UWORD code = GainToUWORD(static_cast<SWORD>(level));
    return {static_cast<UBYTE>(code >> 8), static_cast<UBYTE>(code)};
}
} // namespace

class DirectOutputTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        Build();
    }
    void TearDown() override
    {
        mDriver.reset();
        ProcessingTest::TearDown();
    }
    void Build()
    {
        mDriver = std::make_unique<cDirectOutputDriver>("Direct Output, Input Channel 01", 0, *mStore, &mWriter.Input(),
                                                        TRIM);
        mOutput = mDriver->GetDirectOutput();
    }
    std::vector<ULONG> At(UWORD address) const
    {
        std::vector<ULONG> words;
        for (const auto& write : mWriter.Commands())
            if (write.mAddress == address)
                words.push_back(write.mWord);
        return words;
    }
    ULONG LastTrim() const
    {
        const auto words = At(TRIM);
        return words.empty() ? 0xDEADBEEF : words.back();
    }
    // What the global object and the input mixer send once linked.
    void Enable(bool followFader, bool followMute)
    {
        Send(*mOutput, *mA, cDirectOutput::P_FOLLOW_FADER, {UBYTE(followFader)});
        Send(*mOutput, *mA, cDirectOutput::P_FOLLOW_MUTE, {UBYTE(followMute)});
    }

    std::unique_ptr<cDirectOutputDriver> mDriver;
    cDirectOutput* mOutput = nullptr;
};

TEST_F(DirectOutputTest, AStartSelectsTheGateTapAndKeepsTheOutputOff)
{
    EXPECT_EQ(At(SELECTOR), (std::vector<ULONG>{0x310}));
    EXPECT_EQ(At(TRIM), (std::vector<ULONG>{0}));
    mWriter.Writes().clear();
    Send(*mOutput, *mA, cDirectOutput::P_TRIM, Gain(1280));
    Send(*mOutput, *mA, cDirectOutput::M_MAIN_GAIN, Gain(0));
    Send(*mOutput, *mA, cDirectOutput::M_MAIN_MUTE, {0});
    Send(*mOutput, *mA, cDirectOutput::P_FOLLOW_FADER, {1});
    EXPECT_TRUE(At(TRIM).empty()) << "nothing before the global follow-mute setting";
    Send(*mOutput, *mA, cDirectOutput::P_FOLLOW_MUTE, {1});
    EXPECT_TRUE(mOutput->IsOutputEnabled());
    EXPECT_EQ(LastTrim(), Level(1280));
}

TEST_F(DirectOutputTest, TheOutputFollowsTheFaderAndTheMuteAsSet)
{
    Send(*mOutput, *mA, cDirectOutput::P_TRIM, Gain(1280));
    Send(*mOutput, *mA, cDirectOutput::M_MAIN_GAIN, Gain(-2560));
    Send(*mOutput, *mA, cDirectOutput::M_MAIN_MUTE, {0});
    struct sCase
    {
        bool mFollowFader;
        bool mFollowMute;
        bool mMainMute;
        int mMainGain;
        ULONG mWord;
    };
    const sCase cases[] = {
        {true, true, false, -2560, Level(1280 - 2560)}, // +5 dB and -10 dB give -5 dB
        {true, true, false, -32767, 0},                 // fader off
        {true, true, true, 0, 0},                       // muted
        {false, true, true, 0, 0},
        {true, false, true, -2560, Level(1280 - 2560)}, // the mute not followed
        {false, false, true, -2560, Level(1280)},       // the trim alone
        {false, false, false, 12, Level(1280)},
    };
    for (const sCase& c : cases)
    {
        Send(*mOutput, *mA, cDirectOutput::M_MAIN_MUTE, {UBYTE(c.mMainMute)});
        Send(*mOutput, *mA, cDirectOutput::M_MAIN_GAIN, Gain(c.mMainGain));
        Enable(c.mFollowFader, c.mFollowMute);
        EXPECT_EQ(LastTrim(), c.mWord) << c.mFollowFader << c.mFollowMute << c.mMainMute << " " << c.mMainGain;
    }
    // Within 0.2 dB of 0 dB the output is at exactly 0 dB; a trim and fader both near the
    // top stay at the top.
    Enable(false, false);
    Send(*mOutput, *mA, cDirectOutput::P_TRIM, Gain(-40));
    EXPECT_EQ(LastTrim(), Level(0));
    Enable(true, false);
    Send(*mOutput, *mA, cDirectOutput::M_MAIN_GAIN, Gain(20000));
    Send(*mOutput, *mA, cDirectOutput::P_TRIM, Gain(20000));
    EXPECT_EQ(mOutput->GetOutputGain(), 32767);
}

TEST_F(DirectOutputTest, PreampCompensationMovesTheTrimWithinItsLimits)
{
    Enable(false, false);
    Send(*mOutput, *mA, cDirectOutput::P_FOLLOW_PREAMP, {1});
    Subscribe(*mOutput, *mB, cDirectOutput::P_TRIM);
    ClearReceived();
    Send(*mOutput, *mA, cDirectOutput::M_PREAMP_GAIN, Gain(2560));
    EXPECT_EQ(mOutput->GetTrim(), 0) << "the first report only sets the reference";
    EXPECT_TRUE(mB->mReceived.empty());
    Send(*mOutput, *mA, cDirectOutput::M_PREAMP_GAIN, Gain(2560 + 1536));
    EXPECT_EQ(mOutput->GetTrim(), -1536);
    EXPECT_EQ(LastTrim(), Level(-1536));
    EXPECT_EQ(Bytes(mB->Received(cDirectOutput::P_TRIM).at(0)), Gain(-1536));
    Send(*mOutput, *mA, cDirectOutput::M_PREAMP_GAIN, Gain(-10000));
    EXPECT_EQ(mOutput->GetTrim(), 2560);
    Send(*mOutput, *mA, cDirectOutput::M_PREAMP_GAIN, Gain(30000));
    EXPECT_EQ(mOutput->GetTrim(), -25600);
    // Off: the reports only move the reference.
    Send(*mOutput, *mA, cDirectOutput::P_FOLLOW_PREAMP, {0});
    Send(*mOutput, *mA, cDirectOutput::M_PREAMP_GAIN, Gain(0));
    EXPECT_EQ(mOutput->GetTrim(), -25600);
}

TEST_F(DirectOutputTest, TheTapPointStatusBlocksAndDefaults)
{
    Subscribe(*mOutput, *mB, cDirectOutput::P_SOURCE);
    Subscribe(*mOutput, *mB, cDirectOutput::P_TRIM);
    ClearReceived();
    Send(*mOutput, *mA, cDirectOutput::P_SOURCE, {5});
    EXPECT_EQ(At(SELECTOR), (std::vector<ULONG>{0x5B0}));
    EXPECT_EQ(mB->Received(cDirectOutput::P_SOURCE).size(), 1u);
    Send(*mOutput, *mA, cDirectOutput::P_SOURCE, {9});
    EXPECT_EQ(mTrace.Count("Unknown Direct Output Source"), 1);
    EXPECT_EQ(At(SELECTOR).back(), 0u);

    Send(*mOutput, *mA, M_ALL_SET_CURRENT_STORE, {1, 0xFB, 0x00});
    EXPECT_EQ(mOutput->GetTrim(), -1280);
    EXPECT_EQ(Bytes(mB->Received(cDirectOutput::P_TRIM).at(0)), Gain(-1280));
    Send(*mOutput, *mA, M_ALL_SET_CURRENT_STORE, {2, 0, 0});
    EXPECT_EQ(mTrace.Count("Direct output version mismatch"), 1);
    const auto replies = Ask(*mA, mOutput->GetHandle(), M_ALL_GET_CURRENT_STORE);
    EXPECT_EQ(Bytes(replies.at(0)), (std::vector<UBYTE>{1, 0xFB, 0x00}));
    mDriver->Reset();
    EXPECT_EQ(mOutput->GetTrim(), 0);

    Send(*mOutput, *mA, cDirectOutput::P_TRIM, Gain(-512));
    mDriver.reset();
    OpenImage();
    Build();
    EXPECT_EQ(mOutput->GetTrim(), -512);
}

TEST_F(DirectOutputTest, TheGlobalObjectEchoesOnlyChanges)
{
    cDirectOutputGlobal global(*mStore);
    EXPECT_EQ(global.Get(cDirectOutputGlobal::P_SOURCE), 2);
    EXPECT_EQ(global.Get(cDirectOutputGlobal::P_FOLLOW_MUTE), 0);
    Subscribe(global, *mB, cDirectOutputGlobal::P_FOLLOW_FADER);
    ClearReceived();
    Send(global, *mA, cDirectOutputGlobal::P_FOLLOW_FADER, {0});
    EXPECT_TRUE(mB->mReceived.empty());
    Send(global, *mA, cDirectOutputGlobal::P_FOLLOW_FADER, {1});
    EXPECT_EQ(mB->Received(cDirectOutputGlobal::P_FOLLOW_FADER).size(), 1u);
    Send(global, *mA, M_ALL_SET_CURRENT_STORE, {1, 4, 1, 1, 1});
    EXPECT_EQ(global.Get(cDirectOutputGlobal::P_SOURCE), 4);
    EXPECT_EQ(mB->Received(cDirectOutputGlobal::P_FOLLOW_FADER).size(), 1u) << "unchanged: not informed";
    Send(global, *mA, M_ALL_SET_CURRENT_STORE, {3, 0, 0, 0, 0});
    EXPECT_EQ(mTrace.Count("Version number mismatch"), 1);
    Send(global, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(global.Get(cDirectOutputGlobal::P_SOURCE), 4) << "no defaults of its own";
    EXPECT_TRUE(global.SetGlobalSource(6));
    EXPECT_FALSE(global.SetGlobalSource(6));
}

TEST_F(AudioCoreTest, DirectOutputsTakeTheGlobalSettingsAndFollowTheirPairsLeftFader)
{
    // Only what the engine builds: a link to anything else would hold up the builder.
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    for (int i = 0; i < 400 && gSystemBuilder->IsBusy(); ++i)
        Tick();
    cAudioCoreDM& core = *box->GetAudioCore();
    cDirectOutput& second = *core.GetInputChannel(1)->GetDirectOutput()->GetDirectOutput();
    EXPECT_TRUE(second.IsOutputEnabled()) << "the global follow-mute setting arrived through its link";
    cNetObject* mixer = gRegistryRouter->FindObjectByName(cInputMixer::OBJECT_NAME);
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->GetNumberOfInformListItems(cDirectOutput::MAIN_GAIN_PARAMETER + 1), 1);
    EXPECT_EQ(mixer->GetNumberOfInformListItems(cDirectOutput::MAIN_GAIN_PARAMETER + 0), 1);

    PairFirstInputsAndSettleLinks();
    EXPECT_TRUE(second.IsStereo());
    EXPECT_EQ(mixer->GetNumberOfInformListItems(cDirectOutput::MAIN_GAIN_PARAMETER + 1), 0);
    EXPECT_EQ(mixer->GetNumberOfInformListItems(cDirectOutput::MAIN_GAIN_PARAMETER + 0), 2);
    // Both direct outputs and the automatic mic mixer.
    EXPECT_EQ(mixer->GetNumberOfInformListItems(cDirectOutput::MAIN_MUTE_PARAMETER + 0), 3);
    Stop(box);
}
