// The FX channel processor's start-up and address map, the 16 FX channels with their EQs in
// the audio core, and the FX router's fixed connection table.
#include "AudioCoreTestSupport.h"
#include "FrontEndRecorder.h"

#include "cAudioCoreDM.h"
#include "cFPGAFxChannelProc.h"
#include "cFXChannel.h"
#include "cFXRouterDriver.h"
#include "cParametricEQDriver.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FXChannelProcTest, ConstructionWritesConstantsThenTheFixedFilters)
{
    cFrontEndRecorder recorder;
    recorder.Mixer();
    recorder.Writes().clear();
    cFPGAFxChannelProc proc(recorder.Driver());
    std::vector<cFrontEndRecorder::sWrite> commands;
    for (const auto& write : recorder.Commands())
        if (write.mProcessor == FPGA_FX_CHANNEL_PROCESSOR)
            commands.push_back(write);
    const std::pair<UWORD, ULONG> constants[] = {{0xE000, 0x10000000}, {0xE003, 0x08000000}, {0xE001, 0xF0000000},
                                                 {0xE002, 0},          {0xE007, 0x04000000}, {0xE006, 0x40000000},
                                                 {0xE008, 0x20000000}};
    ASSERT_EQ(commands.size(), 7u + 16u * 12u);
    for (size_t k = 0; k < 7; ++k)
    {
        EXPECT_EQ(commands[k].mAddress, constants[k].first) << k;
        EXPECT_EQ(commands[k].mWords, std::vector<ULONG>({constants[k].second})) << k;
    }
    EXPECT_EQ(commands[7].mAddress, 8);
    EXPECT_EQ(commands[7].mWords, std::vector<ULONG>({0x03D93E71, 0x000AAB50, 0x03D93E70, 0xFE2093C0, 0x06EB3A60}));
    // Every chain of every channel, first biquads, then second, then third.
    const UWORD order[12] = {8, 23, 61, 76, 13, 28, 66, 81, 18, 33, 71, 86};
    for (UBYTE c = 0; c < 16; ++c)
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(commands[7 + 12 * c + k].mAddress, c * 128 + order[k]) << int(c) << "/" << k;
}

TEST(FXChannelProcTest, AddressMap)
{
    EXPECT_EQ(cFPGAFxChannelProc::GetFxChanelWetCoefAddress(15), 1980);
    EXPECT_EQ(cFPGAFxChannelProc::GetPEQCoeffBase(9), 1191);
    EXPECT_EQ(cFPGAFxChannelProc::GetFxChannelFXListenBPafl2CoefAddress(3), 478);
    EXPECT_EQ(cFPGAFxChannelProc::GetFxChannelFXListenBPafl2CoefAddress(0x103), 478) << "the low 8 bits";
    EXPECT_EQ(cFPGAFxChannelProc::GetChannelBaseAddress(8), 1024);
    EXPECT_EQ(cFPGAFxChannelProc::GetFxChannelFXSendRightMuteCoefAddress(8), 1031);
    EXPECT_EQ(cFPGAFxChannelProc::GetFxChanelDryCoefAddress(0), 59);
    EXPECT_EQ(cFPGAFxChannelProc::GetListenUnitPtr(2), nullptr);
    EXPECT_EQ(cFPGAFxChannelProc::GetListenPointPtr(2), 6);
}

TEST(FXRouterTest, TheFixedConnectionTable)
{
    cCaptureUSBDevice device;
    cUSBManager manager("/dev/test", "v", &device);
    cFXRouterDriver router(&manager);
    int connected = 0;
    for (UWORD k = 0; k < cFXRouterDriver::CHANNEL_MAP_SIZE; ++k)
    {
        connected += router.GetEntry(k).mSourceConnected ? 1 : 0;
        if (!router.GetEntry(k).mSourceConnected)
        {
            EXPECT_EQ(cFXRouterDriver::SourceWord(router.GetEntry(k)), 0xFF1FE000u) << k;
        }
    }
    EXPECT_EQ(connected, 224);
    const struct
    {
        UWORD mEntry;
        ULONG mSource;
        UWORD mDestination;
    } cases[] = {
        {0, 0x00081000, 0x9000},         // main router 0: FX return left of channel 0
        {224, 0xFF1FE000, 0x8060},       // FX processor input 96: the chains start at channel 0
        {384 + 9, 0x00043000, 0x8809},   // FX unit port 9: FX send right of channel 1
        {128, 0x02001000, 0x8000},       // FX processor input 0: main router 0
        {128 + 96 + 1, 0x00101000, 0x8061}, // PAFL 1 left of channel 0 into channel 1
        {35, (239u << 13) | 0x1000, 0x9023}, // channel 15's PAFL 2 right to the main router
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(cFXRouterDriver::SourceWord(router.GetEntry(c.mEntry)), c.mSource) << c.mEntry;
        EXPECT_EQ(cFXRouterDriver::DestinationWord(router.GetEntry(c.mEntry)), c.mDestination) << c.mEntry;
    }
    EXPECT_FALSE(router.TransactionsPending(true));
    EXPECT_FALSE(router.DoNextTransaction());
}

TEST_F(AudioCoreTest, TheAudioCoreBuildsTheFXChannelsAndRouter)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreDM& core = *box->GetAudioCore();
    ASSERT_NE(core.GetFXChannelProc(), nullptr);
    EXPECT_EQ(core.GetFXChannelProc()->GetProcessor(), FPGA_FX_CHANNEL_PROCESSOR);
    ASSERT_NE(core.GetFXRouter(), nullptr);
    for (size_t c = 0; c < 16; ++c)
        ASSERT_NE(core.GetFXChannel(c), nullptr) << c;
    EXPECT_EQ(core.GetFXChannel(16), nullptr);
    EXPECT_TRUE(Exists("Parametric EQ, FX Channel 01"));
    EXPECT_TRUE(Exists("Parametric EQ, FX Channel 16"));
    EXPECT_FALSE(Exists("Parametric EQ, FX Channel 17"));
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Parametric EQ, FX Channel 16"));
    core.GetFXChannel(0)->SetAudioObjectsAllowInformOtherObjects(false);
    core.GetFXChannel(0)->RecallFilterChanged(sFXSceneSafeRecallFilter{false, true});
    core.GetFXChannel(0)->Reset();
    Stop(box);
    EXPECT_FALSE(Exists("Parametric EQ, FX Channel 01"));
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Parametric EQ, FX Channel 01"));
}
