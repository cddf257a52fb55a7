// "Main PAFL Gains": defaults of a fresh image, status blocks, parameter stores and echoes,
// and the links that carry every value to the mix mixer.
#include "AudioCoreTestSupport.h"
#include "RackTestSupport.h"

#include "cAudioCoreDM.h"
#include "cFileLocations.h"
#include "cMainPAFLGains.h"
#include "cMixMixer.h"
#include "cMixMixerDriver.h"
#include "cNonVolatileStorageManager.h"
#include "VQConvert.h"

namespace
{
using M = cMainPAFLGains;

class MainPAFLGainsTest : public RackTest
{
protected:
    void SetUp() override
    {
        RackTest::SetUp();
        mStore = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(),
                                                              cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
        mGains = std::make_unique<cMainPAFLGains>(*mStore);
        mSender = std::make_unique<cRecordingObject>("Sending View");
        mView = std::make_unique<cRecordingObject>("Other View");
    }
    void TearDown() override
    {
        mGains.reset();
        mSender.reset();
        mView.reset();
        mStore.reset();
        RackTest::TearDown();
    }
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(mGains->GetHandle(), mSender->GetHandle(), method, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void SubscribeAll(cRecordingObject& who)
    {
        for (UWORD p = M::P_TARGET; p < M::P_TARGET + M::NUMBER_OF_PARAMETERS; ++p)
            Post(Subscription(mGains->GetHandle(), who.GetHandle(), p, p));
        Pump();
    }
    std::vector<UBYTE> Status() { return Bytes(Ask(*mView, mGains->GetHandle(), M_ALL_GET_CURRENT_STORE).at(0)); }

    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cMainPAFLGains> mGains;
    std::unique_ptr<cRecordingObject> mSender;
    std::unique_ptr<cRecordingObject> mView;
};
} // namespace

TEST_F(MainPAFLGainsTest, AFreshImageTargetsTheMainWithEveryGainOff)
{
    std::vector<UBYTE> expected(53, 0);
    expected[0] = 1;
    expected[1] = MAIN_CHANNEL;
    expected[3] = MAIN_CHANNEL;
    EXPECT_EQ(Status(), expected);
}

TEST_F(MainPAFLGainsTest, AParameterIsStoredAndEchoedToTheOthers)
{
    SubscribeAll(*mSender);
    SubscribeAll(*mView);
    mSender->mReceived.clear();
    mView->mReceived.clear();
    // Channel 1 into the left half of bus 1.
    Send(4101, {0x7A, 0x00});
    EXPECT_EQ(mGains->GetLeftGain(1, 1), 0x7A00);
    ASSERT_EQ(mView->Received(4101).size(), 1u);
    EXPECT_EQ(mView->Received(4101)[0].GetDataBufferUWORD(0), 0x7A00);
    EXPECT_TRUE(mSender->Received(4101).empty());
    // The block: bus 1, channel 1, left gain.
    const std::vector<UBYTE> block = Status();
    EXPECT_EQ(block[29 + 4], 0x7A);
    EXPECT_EQ(block[30 + 4], 0x00);

    Send(M::P_TARGET + 1, {STEREO_AUX_CHANNEL, 2});
    EXPECT_EQ(mGains->GetTarget(1), sChannelStripKey(STEREO_AUX_CHANNEL, 2));
    Send(M::P_RIGHT_GAIN + 2 * 5 + 0, {0x80, 0x00});
    EXPECT_EQ(mGains->GetRightGain(0, 5), 0x8000);
    // A short payload is refused.
    Send(4101, {0x11});
    EXPECT_EQ(mGains->GetLeftGain(1, 1), 0x7A00);
}

TEST_F(MainPAFLGainsTest, StatusVersionsZeroAndOneAreTakenAndLaterOnesRefused)
{
    SubscribeAll(*mView);
    std::vector<UBYTE> block(53, 0);
    block[0] = 0;
    block[1] = MONO_GROUP_CHANNEL;
    block[2] = 3;
    block[5] = 0x80; // bus 0, channel 0, left: 0 dB
    mView->mReceived.clear();
    Send(M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mGains->GetTarget(0), sChannelStripKey(MONO_GROUP_CHANNEL, 3));
    EXPECT_EQ(mGains->GetLeftGain(0, 0), 0x8000);
    // Every value is informed, in order: targets, then bus 0's gains, then bus 1's.
    ASSERT_EQ(mView->mReceived.size(), 26u);
    EXPECT_EQ(mView->mReceived[0].mMethod, 4096);
    EXPECT_EQ(mView->mReceived[1].mMethod, 4097);
    EXPECT_EQ(mView->mReceived[2].mMethod, 4098);
    EXPECT_EQ(mView->mReceived[3].mMethod, 4110);
    EXPECT_EQ(mView->mReceived[14].mMethod, 4099);

    block[0] = 2;
    block[2] = 9;
    mView->mReceived.clear();
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_EQ(mTrace.Count("Version number mismatch: 2"), 1);
    EXPECT_TRUE(mView->mReceived.empty());
    EXPECT_EQ(mGains->GetTarget(0).mChannelStripTypeNumber, 3);
}

TEST_F(MainPAFLGainsTest, KeptValuesSurviveANewObjectOnTheSameImage)
{
    Send(4101, {0x7A, 0x00});
    mGains.reset();
    mStore = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(),
                                                          cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
    mGains = std::make_unique<cMainPAFLGains>(*mStore);
    EXPECT_EQ(mGains->GetLeftGain(1, 1), 0x7A00);
}

TEST_F(AudioCoreTest, TheMixMixerReceivesEveryMainPAFLGainThroughItsLinks)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    ASSERT_TRUE(Exists(cMainPAFLGains::OBJECT_NAME));
    ASSERT_TRUE(Exists("DCA Levels and Mutes"));
    for (int i = 0; i < 200 && gSystemBuilder->IsBusy(); ++i)
        Tick();
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
    cMixMixer* mixer = box->GetAudioCore()->GetMixMixerDriver()->GetMixMixer();
    cNetObject* gains = gRegistryRouter->FindObjectByName(cMainPAFLGains::OBJECT_NAME);
    ASSERT_NE(gains, nullptr);

    // Method 4101 (channel 1, bus 1, left) arrives at the mixer as method 34453.
    cVQNetMessage message = Message(gains->GetHandle(), INVALID_HANDLE, 4101, 2);
    message.SetDataBufferUWORD(GainToUWORD(-3 * 256), 0);
    Post(message);
    Pump();
    EXPECT_EQ(mixer->GetMainPAFLGain(1, 1, false), -3 * 256);
    // The right-hand gain of channel 0 on bus 0, and the target.
    message = Message(gains->GetHandle(), INVALID_HANDLE, 4110, 2);
    message.SetDataBufferUWORD(GainToUWORD(-1 * 256), 0);
    Post(message);
    message = Message(gains->GetHandle(), INVALID_HANDLE, 4096, 2);
    message.SetDataBufferUBYTE(MONO_AUX_CHANNEL, 0);
    message.SetDataBufferUBYTE(0, 1);
    Post(message);
    Pump();
    EXPECT_EQ(mixer->GetMainPAFLGain(0, 0, true), -1 * 256);
    // The default layout's first mono aux follows the ten mono groups.
    EXPECT_EQ(mixer->GetTargetFirstMix(0), 10);
    EXPECT_EQ(mixer->GetTargetChannels(0), 1);
    Stop(box);
}
