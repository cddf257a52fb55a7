// The key-source selects of the gates and compressors: own key, keying from another
// channel through the patch, the cases that key internally and the flag bits they write.
#include "ProcessingTestSupport.h"

#include "InputConfigurationSettings.h"
#include "InputFlagAddressList.h"
#include "cFPGAAudioProc.h"
#include "cKZIdentification.h"
#include "cSideChainKeyRouter.h"
#include "cSideChainSelect.h"
#include "cSideChainSelectDriver.h"

namespace
{
struct sCall
{
    bool mCompressor;
    int mTargetKind;
    int mTarget;
    bool mStereo;
    int mSourceKind;
    int mSource;
    bool operator==(const sCall& o) const
    {
        return mCompressor == o.mCompressor && mTargetKind == o.mTargetKind && mTarget == o.mTarget
               && mStereo == o.mStereo && mSourceKind == o.mSourceKind && mSource == o.mSource;
    }
};

class cTestSideChainRouter : public cSideChainKeyRouter
{
public:
    void SetSideChainSelect(bool compressor, eAudioChannelType targetKind, UBYTE targetNumber, bool stereo,
                            eAudioChannelType sourceKind, UBYTE sourceNumber) override
    {
        mCalls.push_back({compressor, targetKind, targetNumber, stereo, sourceKind, sourceNumber});
    }
    std::vector<sCall> mCalls;
};

const ULONG GATE_STEREO = 1u << 2;
const ULONG GATE_INTERNAL = 1u << 3;
const ULONG COMPRESSOR_STEREO = 1u << 4;
const ULONG COMPRESSOR_INTERNAL = 1u << 6;
} // namespace

class SideChainSelectTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        gKZIdentification = new cKZIdentification(nullptr, *mStore);
    }
    void TearDown() override
    {
        mDrivers.clear();
        delete gKZIdentification;
        gKZIdentification = nullptr;
        ProcessingTest::TearDown();
    }
    cSideChainSelect& Build(UBYTE input, bool compressor)
    {
        cSideChainSelectDriver::sSetup setup;
        setup.mRouter = &mRouter;
        setup.mOwnerNumber = input;
        setup.mCompressor = compressor;
        setup.mFrontEnd = &mWriter.Input();
        setup.mStereoBit = compressor ? INPUT_FLAG_ADDRESS_LIST.mCompressorSideChainStereo
                                      : INPUT_FLAG_ADDRESS_LIST.mGateSideChainStereo;
        setup.mInternalBit = compressor ? INPUT_FLAG_ADDRESS_LIST.mCompressorSideChainInternal
                                        : INPUT_FLAG_ADDRESS_LIST.mGateSideChainInternal;
        char name[64];
        snprintf(name, sizeof(name), "%s side chain source, Input Channel %02d", compressor ? "Compressor" : "Gate",
                 input + 1);
        mDrivers.push_back(std::make_unique<cSideChainSelectDriver>(name, *mStore, setup));
        return *mDrivers.back()->GetSelect();
    }
    void SetStereoPairs(std::initializer_list<int> pairs)
    {
        cVQNetMessage message(sInputConfigurationSettings::MESSAGE_LENGTH + 1);
        sInputConfigurationSettings settings;
        for (int pair : pairs)
            settings.mInputPairIsStereo[pair] = 1;
        message.SetDataBufferUBYTE(cKZIdentification::NO_SCENE_RESCAN, settings.PackVQNetMessage(message, 0));
        gKZIdentification->SetInputStereoConfiguration(message, false);
    }
    // The last flag word written for an input.
    ULONG FlagWord(UBYTE input) const
    {
        ULONG word = 0xDEADBEEF;
        for (const auto& write : mWriter.Commands())
            if (write.mAddress == cFPGAAudioProc::FLAG_MEMORY_BASE + input)
                word = write.mWord;
        return word;
    }
    void Source(cSideChainSelect& select, UBYTE type, UBYTE number)
    {
        Send(select, *mA, cSideChainSelect::P_SOURCE, {type, number});
    }

    cTestSideChainRouter mRouter;
    std::vector<std::unique_ptr<cSideChainSelectDriver>> mDrivers;
};

TEST_F(SideChainSelectTest, AFreshSelectKeysFromItsOwnChannel)
{
    cSideChainSelect& gate = Build(5, false);
    EXPECT_EQ(gate.GetSource(), sChannelStripKey(INPUT_CHANNEL, 5));
    EXPECT_EQ(FlagWord(5), GATE_INTERNAL);
    EXPECT_TRUE(mRouter.mCalls.empty());
    const auto status = Ask(*mA, gate.GetHandle(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(Bytes(status[0]), (std::vector<UBYTE>{1, 1, 5}));
}

TEST_F(SideChainSelectTest, TheRightLegOfAPairKeysFromItsPairOrThroughThePatch)
{
    SetStereoPairs({1, 2});
    cSideChainSelect& gate = Build(3, false);
    Source(gate, INPUT_CHANNEL, 2);
    EXPECT_TRUE(mRouter.mCalls.empty());
    EXPECT_EQ(FlagWord(3), GATE_INTERNAL | GATE_STEREO);

    Source(gate, INPUT_CHANNEL, 4);
    ASSERT_EQ(mRouter.mCalls.size(), 1u);
    EXPECT_EQ(mRouter.mCalls[0], (sCall{false, AUDIO_CHANNEL_INPUT, 3, true, AUDIO_CHANNEL_INPUT, 4}));
    EXPECT_EQ(FlagWord(3), GATE_STEREO);

    // A compressor keyed from the right leg of a stereo pair is patched from its left.
    mRouter.mCalls.clear();
    SetStereoPairs({3});
    cSideChainSelect& compressor = Build(0, true);
    Source(compressor, INPUT_CHANNEL, 7);
    ASSERT_EQ(mRouter.mCalls.size(), 1u);
    EXPECT_EQ(mRouter.mCalls[0], (sCall{true, AUDIO_CHANNEL_INPUT, 0, true, AUDIO_CHANNEL_INPUT, 6}));
    EXPECT_EQ(FlagWord(0), 0u);
}

TEST_F(SideChainSelectTest, MixKeysFollowTheMixerConfiguration)
{
    sMixerConfigurationSettings configuration = gKZIdentification->GetMixerConfiguration();
    configuration.mMonoAuxes = 2;
    configuration.UpdateCache();
    ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(configuration));
    cSideChainSelect& compressor = Build(0, true);
    Source(compressor, MONO_AUX_CHANNEL, 1);
    ASSERT_EQ(mRouter.mCalls.size(), 1u);
    EXPECT_EQ(mRouter.mCalls[0], (sCall{true, AUDIO_CHANNEL_INPUT, 0, false, AUDIO_CHANNEL_MIX,
                                        configuration.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 1)}));
    EXPECT_EQ(FlagWord(0), 0u);

    // The aux goes: the compressor keys itself and keeps the source for later.
    configuration.mMonoAuxes = 0;
    configuration.UpdateCache();
    ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(configuration));
    mRouter.mCalls.clear();
    mDrivers.back()->RefreshSource();
    EXPECT_TRUE(mRouter.mCalls.empty());
    EXPECT_EQ(FlagWord(0), COMPRESSOR_INTERNAL);
    EXPECT_EQ(compressor.GetSource(), sChannelStripKey(MONO_AUX_CHANNEL, 1));
}

TEST_F(SideChainSelectTest, SourcesThatKeyInternally)
{
    cSideChainSelect& gate = Build(0, false);
    struct sCase
    {
        UBYTE mType;
        UBYTE mNumber;
        const char* mTrace;
    };
    const sCase cases[] = {
        {MONO_FX_SEND_CHANNEL, 0, nullptr},
        {FX_RETURN_CHANNEL, 0, nullptr},
        {DCA_CHANNEL, 0, "Unhandled eChannelStripType: 12"},
        {INPUT_CHANNEL, 120, "out of range"}, // no such input: no external key
    };
    for (const sCase& c : cases)
    {
        mTrace.Clear();
        Source(gate, c.mType, c.mNumber);
        EXPECT_EQ(FlagWord(0), GATE_INTERNAL) << int(c.mType);
        EXPECT_EQ(mTrace.Count(c.mTrace ? c.mTrace : "Unhandled"), c.mTrace ? 1 : 0) << int(c.mType);
    }
    EXPECT_TRUE(mRouter.mCalls.empty());
}

TEST_F(SideChainSelectTest, MessagesStatusBlocksAndDefaults)
{
    cSideChainSelect& gate = Build(2, false);
    Subscribe(gate, *mB, cSideChainSelect::P_SOURCE);
    ClearReceived();
    // The stored source again: still refreshed and passed on.
    Source(gate, INPUT_CHANNEL, 2);
    EXPECT_EQ(mB->Received(cSideChainSelect::P_SOURCE).size(), 1u);
    EXPECT_FALSE(mWriter.Commands().empty());

    // A status block with the stored source tells nobody but marks the change.
    ClearReceived();
    Send(gate, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(gate, *mA, M_ALL_SET_CURRENT_STORE, {1, 1, 2});
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_EQ(Ask(*mA, gate.GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).size(), 1u);

    Send(gate, *mA, M_ALL_SET_CURRENT_STORE, {1, 1, 9});
    EXPECT_EQ(gate.GetSource(), sChannelStripKey(INPUT_CHANNEL, 9));
    EXPECT_EQ(mB->Received(cSideChainSelect::P_SOURCE).size(), 1u);
    Send(gate, *mA, M_ALL_SET_CURRENT_STORE, {2, 1, 4});
    EXPECT_EQ(mTrace.Count("Side chain select version mismatch: 2"), 1);
    Send(gate, *mA, M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_EQ(gate.GetSource(), sChannelStripKey(INPUT_CHANNEL, 9));

    // Defaults: back to the own channel, told to everybody.
    ClearReceived();
    Send(gate, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(gate.GetSource(), sChannelStripKey(INPUT_CHANNEL, 2));
    EXPECT_EQ(mB->Received(cSideChainSelect::P_SOURCE).size(), 1u);
    EXPECT_EQ(mA->Received(cSideChainSelect::P_SOURCE).size(), 0u);

    // A kept block: the source survives a restart.
    Source(gate, INPUT_CHANNEL, 11);
    mDrivers.clear();
    delete gKZIdentification;
    OpenImage();
    gKZIdentification = new cKZIdentification(nullptr, *mStore);
    Build(2, false);
    EXPECT_EQ(mDrivers.back()->GetSelect()->GetSource(), sChannelStripKey(INPUT_CHANNEL, 11));
}
