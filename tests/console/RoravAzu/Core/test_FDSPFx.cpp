// FX DSP access through the FX DSP's SPI link on a capture device: addresses and masks of
// coefficient, biquad, flag, meter and program writes after the command queue has been
// drained, the run register, slots the DSP does not have, microcode and constants.
#include "FXProgramImages.h"
#include "TraceCapture.h"
#include "FXDSPCapture.h"
#include "cUSBManager.h"
#include "cZorvelFDSPFx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
class FDSPFxTest : public ::testing::Test, protected cFXDSPCapture
{
protected:
    // A two-core FX DSP as the audio core builds it, on chip select `chip`.
    std::unique_ptr<cZorvelFDSPFx> Build(UBYTE cores = 2, bool chipSelect = true, UBYTE chip = 0)
    {
        auto dsp = std::make_unique<cZorvelFDSPFx>(cores, 2, FDSP::TM_QUEUED, 512, 32768, &mManager, chipSelect, chip);
        mPrefix = chipSelect ? 1 : 0;
        mDevice.mPackets.clear();
        return dsp;
    }
};
} // namespace

TEST_F(FDSPFxTest, ACoefficientGoesToItsChannelsAddressWithItsLowBitsCleared)
{
    auto dsp = Build();
    EXPECT_EQ(dsp->GetNumberOfFx(), 4);
    EXPECT_EQ(dsp->GetChannelNumber(2, 1), 5);
    dsp->WriteFxCoef(2, 1, 17, 7, true, false);
    dsp->WriteFxCoef(0, 0, 511, 0x1234567B, false, false);
    Drain(*dsp);
    EXPECT_EQ(PatternWrites(), (std::vector<sBusWrite>{{0x0A11, 4, 6}, {0x01FF, 0x12345678, 6}}));
}

TEST_F(FDSPFxTest, BiquadBlocksAreFourByteWritesToConsecutiveAddresses)
{
    auto dsp = Build();
    dsp->WriteOneFxBiquad(1, 0, 40, 7, 0x1F, 0x10000008, 0xFFFFFFFF, 0);
    Drain(*dsp);
    EXPECT_EQ(PatternWrites(), (std::vector<sBusWrite>{{1064, 0, 4},
                                                       {1065, 0x10, 4},
                                                       {1066, 0x10000000, 4},
                                                       {1067, 0xFFFFFFF0, 4},
                                                       {1068, 0, 4}}));
    std::vector<ULONG> words(15, 0x100);
    dsp->WriteMultipleFxBiquadCoefs(3, 1, 0, 3, words.data());
    dsp->WriteMultipleFxBiquadCoefs(3, 1, 0, 0, words.data());
    Drain(*dsp);
    const std::vector<sBusWrite> writes = PatternWrites();
    ASSERT_EQ(writes.size(), 15u);
    for (UWORD i = 0; i < 15; ++i)
        EXPECT_EQ(writes[i].mAddress, 7 * 512 + i);
}

TEST_F(FDSPFxTest, ProgramLoadsStopAndStartTheirChannelOnly)
{
    auto dsp = Build();
    const FPGAControlBus::sDataWord* null = cFXProgramImages::GetImage(FX_IMAGE_NULL_CH0);
    dsp->LoadFxProgramCode(0, 0, null);
    dsp->LoadFxProgramCode(0, 1, null);
    Drain(*dsp);
    const std::vector<sBusWrite> run = WritesTo(PatternWrites(), cFDSPFx::RUN_REGISTER);
    EXPECT_EQ(run, (std::vector<sBusWrite>{{0xE180, 0x00, 4}, {0xE180, 0x01, 4}, {0xE180, 0x01, 4},
                                           {0xE180, 0x03, 4}}));
    EXPECT_TRUE(dsp->IsChannelRunning(0, 1));
    for (UBYTE fx = 0; fx < 4; ++fx)
        for (UBYTE c = 0; c < 2; ++c)
            dsp->SetProgramRun(fx, c, !(fx == 3 && c == 1));
    dsp->SetProgramRun(3, 1, true);
    EXPECT_EQ(dsp->GetRunRegisterWord(), 0xFFu);
    Drain(*dsp);
    EXPECT_EQ(WritesTo(PatternWrites(), cFDSPFx::RUN_REGISTER).back().mValue, 0xFFu);
}

TEST_F(FDSPFxTest, AProgramImageGoesOutWholeAsOneBurst)
{
    auto dsp = Build();
    std::vector<FPGAControlBus::sDataWord> image(1024);
    image[0].mValue = 0x8000186C402ULL;
    image[1023].mValue = 0x30C400;
    dsp->LoadFxProgramCode(1, 1, image.data());
    Drain(*dsp);
    // The first frame of the burst: chip 0, 6 bytes per word, burst write to 0x8C00.
    const auto burst = std::find_if(mDevice.mPackets.begin(), mDevice.mPackets.end(), [](const std::vector<UBYTE>& p) {
        return p.size() > 14 && p[2] == 0x02 && p[11] == 0x15;
    });
    ASSERT_NE(burst, mDevice.mPackets.end());
    EXPECT_EQ((*burst)[13], 0x8C);
    EXPECT_EQ((*burst)[14], 0x00);
    EXPECT_EQ(std::vector<UBYTE>(burst->begin() + 15, burst->begin() + 21),
              (std::vector<UBYTE>{0x08, 0x00, 0x01, 0x86, 0xC4, 0x02}));
    // 4 + 6144 payload bytes and the prefix.
    EXPECT_EQ(((*burst)[5] << 8) | (*burst)[6], 1 + 4 + 6144);
}

TEST_F(FDSPFxTest, FlagsBeyondTheWordAreRefused)
{
    cTraceCapture traces;
    auto dsp = Build();
    dsp->WriteFxFlag(1, 1, 31, true);
    dsp->WriteFxFlag(1, 1, 32, true);
    EXPECT_EQ(traces.Count("FlagNumber 32 out of range for this processor"), 1);
    dsp->WriteFxFlag(1, 0, 2, true);
    dsp->ClearFxFlags(1, 1);
    Drain(*dsp);
    EXPECT_EQ(PatternWrites(), (std::vector<sBusWrite>{{0xE083, 0x80000000, 4}, {0xE082, 0x4, 4}, {0xE083, 0, 4}}));
    EXPECT_EQ(dsp->GetFlagShadow(2), 0x4u);
}

TEST_F(FDSPFxTest, MetersAndProgramLocationsAreReadAndWrittenDirectly)
{
    auto dsp = Build();
    mDevice.mScript.push_back(std::vector<UBYTE>(9, 0));
    mDevice.mScript.back().insert(mDevice.mScript.back().end(), {0x12, 0x34, 0x56, 0x78});
    EXPECT_EQ(dsp->ReadSingleFxMeter(1, 0, 4), 0x12345678u);
    ASSERT_FALSE(mDevice.mPackets.empty());
    const std::vector<UBYTE>& read = mDevice.mPackets[0];
    EXPECT_EQ(std::vector<UBYTE>(read.begin() + 11, read.begin() + 15), (std::vector<UBYTE>{0x0C, 0x00, 0xE0, 0x44}));
    mDevice.mPackets.clear();
    dsp->WriteOneFxProgramLocation(0, 1, 10, 0x111111111111ULL, 0x222222);
    ASSERT_EQ(mDevice.mPackets.size(), 1u);
    const std::vector<UBYTE>& write = mDevice.mPackets[0];
    EXPECT_EQ(std::vector<UBYTE>(write.begin() + 11, write.end()),
              (std::vector<UBYTE>{0x15, 0x00, 0x84, 0x0A, 0x00, 0x00, 0x00, 0x22, 0x22, 0x22, 0x11, 0x11, 0x11, 0x11,
                                  0x11, 0x11}));
}

TEST_F(FDSPFxTest, SlotsTheDSPDoesNotHaveAreRefused)
{
    cTraceCapture traces;
    // One core serves two slots of two channels; the one-DSP configurations still build
    // sixteen slots on it.
    auto dsp = Build(1, false, 0);
    EXPECT_EQ(dsp->GetNumberOfFx(), 2);
    const FPGAControlBus::sDataWord* null = cFXProgramImages::GetImage(FX_IMAGE_NULL_CH0);
    for (UBYTE fx : {2, 15})
    {
        dsp->LoadFxProgramCode(fx, 0, null);
        dsp->SetProgramRun(fx, 1, true);
        dsp->WriteFxFlag(fx, 0, 1, true);
        dsp->ClearFxFlags(fx, 1);
        dsp->WriteFxCoef(fx, 0, 1, 0x100, false, false);
        dsp->WriteOneFxBiquad(fx, 0, 1, 1, 2, 3, 4, 5);
        dsp->WriteOneFxProgramLocation(fx, 0, 1, 1, 2);
        EXPECT_EQ(dsp->ReadSingleFxMeter(fx, 0, 1), 0u);
    }
    dsp->WriteFxCoef(0, 2, 1, 0x100, false, false);
    EXPECT_EQ(traces.Count("is not on this FX DSP"), 2 * 8 + 1);
    Drain(*dsp);
    EXPECT_TRUE(mDevice.mPackets.empty());
    EXPECT_EQ(dsp->GetRunRegisterWord(), 0u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(dsp->GetFlagShadow(i), 0u);
    dsp->SetProgramRun(1, 1, true);
    EXPECT_EQ(dsp->GetRunRegisterWord(), 0x8u);
}

TEST_F(FDSPFxTest, MicrocodeAndDefaultConstantsAreBursts)
{
    auto dsp = Build(2, true, 3);
    dsp->Init();
    dsp->LoadDefaultConstants();
    ASSERT_EQ(mDevice.mPackets.size(), 3u) << "microcode, maths table, constants";
    const std::vector<UBYTE> microcode = {0x00, 0x4F, 0x02, 0x00, 0x00, 0x00, 0x45, 0x11, 0x09, 0x00,
                                          0x03, 0x05, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x02, 0x0F};
    EXPECT_EQ(std::vector<UBYTE>(mDevice.mPackets[0].begin(), mDevice.mPackets[0].begin() + 19), microcode);
    const std::vector<UBYTE>& constants = mDevice.mPackets[2];
    EXPECT_EQ(std::vector<UBYTE>(constants.begin() + 11, constants.begin() + 23),
              (std::vector<UBYTE>{0x0D, 0x00, 0xE0, 0x00, 0x10, 0x00, 0x00, 0x00, 0xF0, 0x00, 0x00, 0x00}));
    EXPECT_EQ(constants.size(), HEADER + 1 + 4 + 32 * 4);
    EXPECT_EQ(std::vector<UBYTE>(constants.end() - 4, constants.end()), (std::vector<UBYTE>{0, 0, 1, 0x40}));
}

TEST_F(FDSPFxTest, WithoutADeviceNothingIsKept)
{
    cUSBManager none("/dev/test", "v");
    cZorvelFDSPFx dsp(2, 2, FDSP::TM_QUEUED, 512, 32768, &none, true, 1);
    dsp.Init();
    dsp.LoadDefaultConstants();
    dsp.WriteFxCoef(0, 0, 1, 2, false, false);
    dsp.LoadFxProgramCode(3, 1, cFXProgramImages::GetImage(FX_IMAGE_REVERB_CH0));
    EXPECT_TRUE(dsp.IsCommandQueueEmpty());
    EXPECT_TRUE(dsp.IsChannelRunning(3, 1)) << "the run state is kept all the same";
    EXPECT_FALSE(dsp.DoNextTransaction());
}

TEST_F(FDSPFxTest, ZerosStandingInForAMissingImageAreNeverSentToADevice)
{
    auto dsp = Build();
    const FPGAControlBus::sDataWord* reverb = cFXProgramImages::GetImage(FX_IMAGE_REVERB_CH0);
    ASSERT_TRUE(cFXProgramImages::IsStandIn(reverb)) << "no supplied images in this test's folder";
    dsp->SetProgramRun(0, 1, true);
    dsp->LoadFxProgramCode(0, 0, reverb);
    EXPECT_FALSE(dsp->IsChannelRunning(0, 0));
    Drain(*dsp);
    for (const std::vector<UBYTE>& packet : mDevice.mPackets)
        EXPECT_LT(packet.size(), 100u) << "no program burst";
    EXPECT_EQ(WritesTo(PatternWrites(), cFDSPFx::RUN_REGISTER).back().mValue, 0x2u);
}
