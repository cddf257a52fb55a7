#include "FrontEndRecorder.h"
#include "MixerConfigurationSettings.h"
#include "TraceCapture.h"

#include <gtest/gtest.h>

namespace
{
sMixerConfigurationSettings Configuration(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoAuxes, UBYTE stereoAuxes,
                                          UBYTE mainMode, UBYTE pafls = 0)
{
    sMixerConfigurationSettings c;
    c.mMonoGroups = monoGroups;
    c.mStereoGroups = stereoGroups;
    c.mMonoAuxes = monoAuxes;
    c.mStereoAuxes = stereoAuxes;
    c.mMainMixMode = mainMode;
    c.mStereoPAFLs = pafls;
    c.UpdateCache();
    return c;
}
// The identification's default: 10 mono groups, 10 mono auxes, LR, one stereo PAFL pair.
sMixerConfigurationSettings DefaultConfiguration() { return Configuration(10, 0, 10, 0, 1, 1); }

class FPGAMixerTest : public ::testing::Test
{
protected:
    void Lay(const sMixerConfigurationSettings& configuration)
    {
        mRecorder.Mixer().BuildFPGAMixConfig(configuration);
        mLayoutWrites = mRecorder.Writes();
        mRecorder.Writes().clear();
    }
    cFrontEndRecorder mRecorder;
    std::vector<cFrontEndRecorder::sWrite> mLayoutWrites;
};
} // namespace

TEST_F(FPGAMixerTest, TheWorkedLayoutAndItsInputAddress)
{
    Lay(Configuration(0, 1, 2, 1, 1));
    cFPGAMixer& mixer = mRecorder.Mixer();
    EXPECT_EQ(mixer.GetRowCount(), 3);
    EXPECT_EQ(mixer.GetMixCount(), 8);
    EXPECT_EQ(mixer.GetFirstByte8Mix(), 8);
    const int rows[3][6] = {{1, 2, 22, 22, 22, 22}, {3, 3, 4, 5, 22, 22}, {12, 13, 22, 22, 22, 22}};
    for (UBYTE r = 0; r < 3; ++r)
        for (UBYTE s = 0; s < 6; ++s)
            EXPECT_EQ(mixer.GetSlotType(r, s), rows[r][s]) << int(r) << "," << int(s);

    const ULONG c = 0x0123456;
    mixer.SetInputMixCoefficient(5, 3, c, 2);
    const auto writes = mRecorder.Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].mProcessor, FPGA_MIXING_MATRIX);
    EXPECT_EQ(writes[0].mWords, std::vector<ULONG>({c * 16 + 2}));
    EXPECT_EQ(writes[0].mAddress, 5) << "decoded: the input";
    EXPECT_EQ(writes[0].mDestination, 3);
}

TEST_F(FPGAMixerTest, TheWorkedLayoutsInputWordGoesTo809)
{
    Lay(Configuration(0, 1, 2, 1, 1));
    mRecorder.Mixer().SetInputMixCoefficient(5, 3, 7, 2);
    cFDSPCommandBuffer& ring = *mRecorder.Driver().GetCommandBuffer(FPGA_MIXING_MATRIX);
    ASSERT_TRUE(ring.BufferNotEmpty());
    EXPECT_EQ(ring.GetOutFDSPCommandAddress(), 809);
    EXPECT_EQ(ring.GetOutFDSPCommandNumSequentialDataWrites(), 1);
    EXPECT_EQ(ring.GetOutFDSPCommandData(0), 7u * 16 + 2);
}

TEST_F(FPGAMixerTest, TheDefaultConfigurationsProgramAndClearing)
{
    Lay(DefaultConfiguration());
    cFPGAMixer& mixer = mRecorder.Mixer();
    EXPECT_EQ(mixer.GetRowCount(), 6);
    EXPECT_EQ(mixer.GetMixCount(), 24);
    EXPECT_EQ(mixer.GetProgramWordCount(), 88);
    EXPECT_EQ(mixer.GetProgram()[1], 0x4006F1u);
    EXPECT_EQ(mixer.GetProgram()[88], 0u) << "padded with zeros";
    EXPECT_EQ(mixer.GetProgram()[1023], 0u);
    size_t zeroing = 0;
    for (const auto& write : mLayoutWrites)
        if (write.mWords == std::vector<ULONG>(6, 0))
            ++zeroing;
    EXPECT_EQ(zeroing, 928u);

    mixer.AttachFXPAFLChannel(0);
    cFDSPCommandBuffer& ring = *mRecorder.Driver().GetCommandBuffer(FPGA_MIXING_MATRIX);
    ASSERT_TRUE(ring.BufferNotEmpty());
    EXPECT_EQ(ring.GetOutFDSPCommandAddress(), 7392);
    EXPECT_EQ(ring.GetOutFDSPCommandData(0), 0x7FFFFFCu);
}

TEST_F(FPGAMixerTest, TheProgramGoesToTheDeviceAsWholeFrames)
{
    mRecorder.Mixer();
    mRecorder.Device().mPackets.clear();
    Lay(DefaultConfiguration());
    ASSERT_EQ(mRecorder.Device().mPackets.size(), 13u);
    EXPECT_EQ(mRecorder.Device().mPackets[12].size(), 110u);
}

TEST_F(FPGAMixerTest, ListenWordsGoToTheirLines)
{
    Lay(DefaultConfiguration());
    cFPGAMixer& mixer = mRecorder.Mixer();
    const UWORD base = mixer.GetListenMatrixBase();
    EXPECT_EQ(base, 6 * 128 + 24 * 6);
    mixer.SetListenOn(2, 1);
    mixer.SetListenOff(3);
    cFDSPCommandBuffer& ring = *mRecorder.Driver().GetCommandBuffer(FPGA_MIXING_MATRIX);
    const std::vector<std::pair<UWORD, ULONG>> expected = {{(base + 2 + 4) * 8 + 2, 0x7FFFFFC},
                                                           {(base + 3) * 8 + 3, 0},
                                                           {(base + 3 + 4) * 8 + 3, 0},
                                                           {(base + 3 + 8) * 8 + 3, 0}};
    for (const auto& [address, word] : expected)
    {
        ASSERT_TRUE(ring.BufferNotEmpty());
        EXPECT_EQ(ring.GetOutFDSPCommandAddress(), address);
        EXPECT_EQ(ring.GetOutFDSPCommandData(0), word);
        ring.OutFDSPCommandSent();
    }
    EXPECT_FALSE(ring.BufferNotEmpty());
}

TEST_F(FPGAMixerTest, WritesOutsideTheMatrixAreRefusedOrDropped)
{
    cTraceCapture traces;
    Lay(DefaultConfiguration());
    cFPGAMixer& mixer = mRecorder.Mixer();
    mixer.SetInputMixCoefficient(96, 0, 1, 0);
    mixer.SetInputMixCoefficient(0, 0, 1, 16);
    mixer.SetLongFXMixCoefficient(32, 0, 1);
    mixer.SetListenOn(4, 0);
    mixer.SetListenOn(0, 4);
    mixer.SetListenOff(4);
    mixer.AttachFXPAFLChannel(4);
    mixer.SetMixMixCoefficient(0, 1, 1, 16);
    EXPECT_EQ(traces.Count("FDSP Mixer"), 8);
    // Mixes that are not laid out: dropped without a trace.
    mixer.SetInputMixCoefficient(0, 24, 1, 0);
    mixer.SetMixMixCoefficient(24, 0, 1, 0);
    mixer.SetMixMixCoefficient(0, 24, 1, 0);
    mixer.SetLongFXMixCoefficient(0, 24, 1);
    EXPECT_EQ(traces.Count("FDSP Mixer"), 8);
    EXPECT_TRUE(mRecorder.Writes().empty());
}

TEST_F(FPGAMixerTest, MixAndLongFXWordsDecodeBack)
{
    Lay(DefaultConfiguration());
    cFPGAMixer& mixer = mRecorder.Mixer();
    mixer.SetMixMixCoefficient(3, 20, 0x100, 1);
    mixer.SetLongFXMixCoefficient(31, 23, 0x200);
    const auto writes = mRecorder.Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].mOperation, cFrontEndRecorder::RCW_MIX_MIX);
    EXPECT_EQ(writes[0].mAddress, 3);
    EXPECT_EQ(writes[0].mDestination, 20);
    EXPECT_EQ(writes[0].mSendSourceIndex, 1u);
    EXPECT_EQ(writes[1].mOperation, cFrontEndRecorder::RCW_LONG_FX_MIX);
    EXPECT_EQ(writes[1].mAddress, 31);
    EXPECT_EQ(writes[1].mDestination, 23);
    EXPECT_EQ(writes[1].mWord, 0x200u);
}

TEST_F(FPGAMixerTest, OddMonoCountsAndUnknownMainModesAreTraced)
{
    cTraceCapture traces;
    Lay(Configuration(3, 0, 0, 0, 7));
    cFPGAMixer& mixer = mRecorder.Mixer();
    EXPECT_EQ(traces.Count("Odd number of mono mix channels detected"), 1);
    EXPECT_EQ(traces.Count("Unhandled main mix mode in FPGAMixer"), 1);
    EXPECT_EQ(mixer.GetMixCount(), 3);
    EXPECT_EQ(mixer.GetRowCount(), 1);
}

TEST_F(FPGAMixerTest, DelayCompensationByKind)
{
    EXPECT_EQ(cFPGAMixer::GetInputDelayCompensation(MT_MONO_GROUP), 0);
    EXPECT_EQ(cFPGAMixer::GetInputDelayCompensation(MT_MONO_AUX), 8);
    EXPECT_EQ(cFPGAMixer::GetInputDelayCompensation(MT_MAIN_RIGHT_SURROUND), 8);
    EXPECT_EQ(cFPGAMixer::GetInputDelayCompensation(MT_STEREO_MATRIX_LEFT), 12);
    EXPECT_EQ(cFPGAMixer::GetInputDelayCompensation(MT_PAFL_LEFT), 0);
    EXPECT_EQ(cFPGAMixer::GetMixDelayCompensation(MT_STEREO_GROUP_RIGHT, MT_MONO_MATRIX), 4);
    EXPECT_EQ(cFPGAMixer::GetMixDelayCompensation(MT_MONO_AUX, MT_MONO_MATRIX), 0);
    cTraceCapture traces;
    EXPECT_EQ(cFPGAMixer::GetMixDelayCompensation(static_cast<eMixType>(23), MT_MONO_MATRIX), 0);
    EXPECT_EQ(traces.Count("Unhandled SourceMixType: 23"), 1);
}

TEST_F(FPGAMixerTest, AConfigurationBeyondTheTablesStopsAtTheirEnds)
{
    cTraceCapture traces;
    sMixerConfigurationSettings huge = Configuration(255, 255, 255, 255, 5, 255);
    huge.mMonoMatrices = 255;
    huge.mStereoMatrices = 255;
    Lay(huge);
    EXPECT_EQ(mRecorder.Mixer().GetMixCount(), cFPGAMixer::MAX_MIXES);
    EXPECT_GE(traces.Count("more mixes than the matrix holds"), 1);
}
