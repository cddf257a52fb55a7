// The mix channels of the rack engine: names for each kind and half, the memory image's
// layout kept across configuration changes, defaults from the first changed position on,
// the mix delay line and the recall filter bytes.
#include "ProcessingTestSupport.h"

#include "MixerConfigurationSettings.h"
#include "cCompressor.h"
#include "cCompressorDriver.h"
#include "cDigitalAttenuatorDriver.h"
#include "cParametricEQDriver.h"
#include "cSendSourceSelect.h"
#include "cSendSourceSelectDriver.h"
#include "cSideChainSelectDriver.h"
#include "cDelay.h"
#include "cDelayDriver.h"
#include "cFPGADelayUnit.h"
#include "cGraphicEQDriver.h"
#include "cGraphicEQUnit.h"
#include "cInsertDriver.h"
#include "cMixChannel.h"
#include "cMixChannelSet.h"
#include "cMixDelayDriver.h"
#include "cProcessingObjectCatalog.h"
#include "sMixSceneSafeRecallFilter.h"

namespace
{
sMixerConfigurationSettings Configuration(UBYTE monoGroups, UBYTE stereoAuxes)
{
    sMixerConfigurationSettings c{};
    c.mMonoGroups = monoGroups;
    c.mStereoAuxes = stereoAuxes;
    c.mMainMixMode = nMixerConfig::LR;
    c.mMainStereo = true;
    c.mStereoPAFLs = 1;
    return c;
}
} // namespace

class MixChannelTest : public ProcessingTest
{
protected:
    void TearDown() override
    {
        mSet.reset();
        ProcessingTest::TearDown();
    }
    void Build(const sMixerConfigurationSettings& c)
    {
        mSet = std::make_unique<cMixChannelSet>(*mStore, nullptr, &mWriter.Mix(), nullptr, nullptr, nullptr, c);
    }
    cGraphicEQUnit* GEQ(UBYTE mix) const { return mSet->GetMixChannel(mix)->GetGraphicEQ()->GetUnit(); }
    std::string GEQName(UBYTE mix) const { return GEQ(mix)->GetName(); }

    std::unique_ptr<cMixChannelSet> mSet;
};

TEST_F(MixChannelTest, EveryPositionHasItsSevenNamedBlocks)
{
    Build(Configuration(2, 1));
    const struct
    {
        UBYTE mMix;
        const char* mName;
    } cases[] = {
        {0, "Graphic EQ, Mono Group Channel 01 "},
        {1, "Graphic EQ, Mono Group Channel 02 "},
        {2, "Graphic EQ, Stereo Aux Channel 01 Left"},
        {3, "Graphic EQ, Stereo Aux Channel 01 Right"},
        {4, "Graphic EQ, Main Channel 01 Left"},
        {5, "Graphic EQ, Main Channel 01 Right"},
        {6, "Graphic EQ, PAFL Channel 01 Left"},
        {55, "Graphic EQ, Unused Channel 56 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GEQName(c.mMix), c.mName);
    cMixChannel* first = mSet->GetMixChannel(0);
    const std::string names[] = {
        first->GetExternalInputTrim()->GetAudioObject()->GetName(), first->GetParametricEQ()->GetAudioObject()->GetName(),
        first->GetCompressor()->GetAudioObject()->GetName(),        first->GetCompressorSource()->GetAudioObject()->GetName(),
        first->GetInsert()->GetAudioObject()->GetName(),            first->GetDelay()->GetAudioObject()->GetName(),
    };
    const char* expected[] = {
        "Digital Attenuator, Mono Group Channel 01 ", "Parametric EQ, Mono Group Channel 01 ",
        "Compressor, Mono Group Channel 01 ",         "Compressor side chain source, Mono Group Channel 01 ",
        "Insert, Mono Group Channel 01 ",             "Mix Delay, Mono Group Channel 01 ",
    };
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(names[i], expected[i]);
    EXPECT_EQ(mSet->GetMixChannel(56), nullptr);
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Graphic EQ, Stereo Aux Channel 01 Left"));
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Insert, Unused Channel 09 "));
}

TEST_F(MixChannelTest, AConfigurationChangeKeepsTheImageLayoutAndResetsFromTheFirstChange)
{
    const sMixerConfigurationSettings before = Configuration(2, 1);
    Build(before);
    UBYTE* const end = mStore->GetNextFreeAddress();
    // Settings that a restored block keeps and a reset one loses.
    for (UBYTE mix : {1, 2})
    {
        cGraphicEQUnit* unit = GEQ(mix);
        Send(*unit, *mA, cGraphicEQUnit::P_BYPASS, {1});
        ASSERT_TRUE(unit->GetBypass());
    }
    // One more mono group: positions 0 and 1 keep their kind, 2 on change.
    const sMixerConfigurationSettings after = Configuration(3, 1);
    EXPECT_EQ(cMixChannelSet::FirstChangedPosition(before, after), 2);
    EXPECT_EQ(cMixChannelSet::FirstChangedPosition(before, before), 56);
    mSet->NewMixerConfiguration(before, after);
    EXPECT_EQ(mStore->GetNextFreeAddress(), end);
    EXPECT_EQ(GEQName(2), "Graphic EQ, Mono Group Channel 03 ");
    EXPECT_TRUE(GEQ(1)->GetBypass());
    EXPECT_FALSE(GEQ(2)->GetBypass());
    EXPECT_EQ(GEQName(3), "Graphic EQ, Stereo Aux Channel 01 Left");
}

TEST_F(MixChannelTest, AStartRestoresEveryPositionFromTheImage)
{
    Build(Configuration(2, 1));
    Send(*GEQ(40), *mA, cGraphicEQUnit::P_BYPASS, {1});
    mSet.reset();
    OpenImage();
    Build(Configuration(2, 1));
    EXPECT_TRUE(GEQ(40)->GetBypass());
}

TEST_F(MixChannelTest, TheMixDelayWritesTheLineAfterTheInputs)
{
    cFPGADelayUnit unit(mWriter.Driver());
    mWriter.Writes().clear();
    cMixDelayDriver driver("Mix Delay, Mono Group Channel 01 ", 0, *mStore, &unit, false);
    mWriter.Writes().clear();
    driver.SetDelay(480);
    std::vector<UWORD> lines;
    for (const auto& write : mWriter.Commands())
        if (write.mProcessor == FPGA_DELAY_PROCESSOR)
            lines.push_back(write.mAddress);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), cFPGADelayUnit::GetChannelAddress(cMixDelayDriver::FIRST_LINE));
}

TEST_F(MixChannelTest, RecallFilterBytesReachTheirBlocks)
{
    Build(Configuration(2, 1));
    sMixSceneSafeRecallFilter filter{};
    filter.Set(cMixChannel::FILTER_GRAPHIC_EQ);
    filter.Set(cMixChannel::FILTER_DELAY);
    // The right half of a stereo mix has no name and colour manager to pass byte 371 to.
    filter.Set(cMixChannel::FILTER_NAME_COLOUR);
    mSet->RecallFilterChanged(3, filter);
    cMixChannel* right = mSet->GetMixChannel(3);
    EXPECT_TRUE(GEQ(3)->GetRecallFilter());
    EXPECT_TRUE(right->GetDelay()->GetDelay()->GetRecallFilter());
    EXPECT_FALSE(right->GetCompressor()->GetCompressor()->GetRecallFilter());
    EXPECT_FALSE(GEQ(2)->GetRecallFilter());
    mSet->RecallFilterChanged(99, filter); // beyond the mixes: nothing
}

TEST_F(MixChannelTest, RowsTakingInputSendsHaveSelectsAndTheRestPlaceholders)
{
    sMixerConfigurationSettings c{};
    c.mMonoGroups = 1;
    c.mMonoFXSends = 1;
    c.mStereoFXSends = 1;
    c.mMonoMatrices = 1;
    Build(c);
    const struct
    {
        UBYTE mRow;
        const char* mSelect;
        const char* mChannel;
        bool mPlaceholder;
    } cases[] = {
        {0, "Send Source Select, Mono Group 01 ", "Graphic EQ, Mono Group Channel 01 ", false},
        {1, "Send Source Select, Mono FX 01 ", "Graphic EQ, Unused Channel 02 ", false},
        {2, "Send Source Select, Stereo FX 01 Left", "Graphic EQ, Unused Channel 03 ", false},
        {3, "Send Source Select, Stereo FX 01 Right", "Graphic EQ, Unused Channel 04 ", false},
        {4, "Send Source Select, Unused 05 ", "Graphic EQ, Mono Matrix Channel 01 ", true},
        {55, "Send Source Select, Unused 56 ", "Graphic EQ, Unused Channel 56 ", true},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(static_cast<int>(k.mRow));
        cSendSourceSelectDriver* select = mSet->GetSendSourceSelect(k.mRow);
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(std::string(select->GetSelect()->GetName()), k.mSelect);
        EXPECT_EQ(select->GetSelect()->IsPlaceholder(), k.mPlaceholder);
        EXPECT_EQ(select->GetRow(), k.mRow);
        EXPECT_EQ(GEQName(k.mRow), k.mChannel);
    }
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Send Source Select, PAFL 01 Left"));
}
