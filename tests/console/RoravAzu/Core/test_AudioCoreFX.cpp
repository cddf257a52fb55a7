// What the audio core builds of the FX engine: the global tap tempo on the monitor
// processor and the four FX DSPs, each set up with its microcode, maths table and
// default constants on its own chip select.
#include "AudioCoreTestSupport.h"

#include "cAudioCoreDM.h"
#include "cCaptureUSBDevice.h"
#include "cFXGlobalTapTempo.h"
#include "cFXManagerDriver.h"
#include "cFXManagerNetObject.h"
#include "sFXSceneSafeRecallFilter.h"
#include "cZorvelFDSPFx.h"

#include <algorithm>
#include <vector>

TEST_F(AudioCoreTest, TheAudioCoreBuildsTheGlobalTapTempoAndFourFXDSPs)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreDM& core = *box->GetAudioCore();
    EXPECT_TRUE(Exists("FX Global Tap Tempo"));
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("FX Global Tap Tempo"));
    ASSERT_NE(core.GetFXGlobalTapTempo(), nullptr);
    EXPECT_EQ(core.GetFXGlobalTapTempo()->GetStoredMs(), 500);
    ASSERT_EQ(core.GetNumberOfFDSPFx(), 4u);
    for (size_t k = 0; k < 4; ++k)
    {
        EXPECT_EQ(core.GetFDSPFx(k)->GetNumberOfFx(), 4);
        EXPECT_EQ(core.GetFDSPFx(k)->GetRunRegisterWord(), 0u);
        EXPECT_TRUE(core.GetFDSPFx(k)->IsCommandQueueEmpty());
    }
    EXPECT_EQ(core.GetFDSPFx(4), nullptr);
    Stop(box);
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("FX Global Tap Tempo"));
    EXPECT_FALSE(Exists("FX Global Tap Tempo"));
}

TEST_F(AudioCoreTest, EachFXDSPIsSetUpOnItsChipSelect)
{
    cCaptureUSBDevice device(0xFF);
    std::unique_ptr<cKZBox> box = Start(&device);
    ASSERT_NE(box->GetAudioCore(), nullptr);
    for (UBYTE k = 0; k < 4; ++k)
    {
        const std::vector<UBYTE> microcode = {0x00, 0x4F, 0x02, 0x00, 0x00, 0x00, 0x45, 0x11, 0x09, 0x00,
                                              k,    0x05, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x02, 0x0F};
        const auto frame =
            std::find_if(device.mPackets.begin(), device.mPackets.end(), [&](const std::vector<UBYTE>& p) {
                return p.size() >= microcode.size() && std::equal(microcode.begin(), microcode.end(), p.begin());
            });
        ASSERT_NE(frame, device.mPackets.end()) << int(k);
        // Then the maths table and the default constants, on the same chip select.
        ASSERT_LT(frame + 2, device.mPackets.end());
        EXPECT_EQ((*(frame + 1))[10], k);
        EXPECT_EQ(std::vector<UBYTE>((frame + 1)->begin() + 11, (frame + 1)->begin() + 15),
                  (std::vector<UBYTE>{0x0D, 0x00, 0xE1, 0x00}));
        EXPECT_EQ((*(frame + 2))[10], k);
        EXPECT_EQ(std::vector<UBYTE>((frame + 2)->begin() + 11, (frame + 2)->begin() + 19),
                  (std::vector<UBYTE>{0x0D, 0x00, 0xE0, 0x00, 0x10, 0x00, 0x00, 0x00}));
    }
    Stop(box);
}

TEST_F(AudioCoreTest, TheAudioCoreBuildsSixteenFXSlotsFourOnEachDSP)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreDM& core = *box->GetAudioCore();
    for (size_t k = 0; k < 16; ++k)
    {
        ASSERT_NE(core.GetFXManager(k), nullptr) << k;
        const cFXManagerNetObject& slot = *core.GetFXManager(k)->GetNetObject();
        EXPECT_EQ(slot.GetAbsoluteFXNum(), k);
        EXPECT_EQ(slot.GetFXNum(), k % 4);
        EXPECT_EQ(slot.GetFDSPFx(), core.GetFDSPFx(k / 4));
        EXPECT_TRUE(core.GetFXManager(k)->IsBypassed()) << "no insert takes a slot yet";
    }
    EXPECT_EQ(core.GetFXManager(16), nullptr);
    EXPECT_TRUE(Exists("FX Manager 01"));
    EXPECT_TRUE(Exists("FX Manager 16"));
    EXPECT_FALSE(Exists("FX Manager 17"));
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("FX Manager 09"));
    Stop(box);
    EXPECT_FALSE(Exists("FX Manager 01"));
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("FX Manager 01"));
}

TEST_F(AudioCoreTest, AnFXUnitsRecallFilterKeepsSceneRecallFromItsSlot)
{
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreDM& core = *box->GetAudioCore();
    cFXManagerNetObject& slot = *core.GetFXManager(3)->GetNetObject();
    cRecordingObject view("View", 4);
    auto recall = [&] {
        cVQNetMessage status(cFXManagerNetObject::STATUS_LENGTH);
        slot.CreateStatusMessage(status);
        status.SetDataBufferUWORD(FX_PROGRAM_SDRAM_TEST, 2);
        status.mConnectionId = LOCAL_CONNECTION_ID;
        status.mDestination = slot.GetHandle();
        status.mSource = view.GetHandle();
        status.mMethod = M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED;
        Post(status);
        Pump();
    };
    core.FXRecallFilterChanged(3, sFXSceneSafeRecallFilter{true, false});
    recall();
    EXPECT_EQ(slot.GetStoredProgramType(), FX_PROGRAM_EMPTY_RACK);
    core.FXRecallFilterChanged(3, sFXSceneSafeRecallFilter{false, true});
    recall();
    EXPECT_EQ(slot.GetStoredProgramType(), FX_PROGRAM_SDRAM_TEST);
    mTrace.Clear();
    core.FXRecallFilterChanged(16, sFXSceneSafeRecallFilter{true, true});
    EXPECT_EQ(mTrace.Count("No FX unit 16 for a recall filter"), 1);
    Stop(box);
}
