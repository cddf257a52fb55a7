// The audio core's FX send mixer: built and catalogued with the core, joined to the DCA
// object, the monitor manager and the channel mapper's short sends, kept or reset by a new
// mixer configuration, and taken down with the core.
#include "AudioCoreTestSupport.h"

#include "VQConvert.h"
#include "cAudioCoreDM.h"
#include "cAudioCoreMapperClients.h"
#include "cDCALevelsAndMutes.h"
#include "cFXSendMixer.h"
#include "cFXSendMixerDriver.h"
#include "cMonitorManager.h"
#include "cMonitorManagerDriver.h"
#include "cMixChannelSet.h"
#include "cNameColourManager.h"
#include "cNameColourManagerSet.h"
#include "cSendSourceSelect.h"
#include "cSendSourceSelectDriver.h"
#include "sFXSendSceneSafeRecallFilter.h"

class AudioCoreFXSendMixerTest : public AudioCoreTest
{
protected:
    void SetUp() override
    {
        AudioCoreTest::SetUp();
        cProcessingObjectCatalog::Clear();
        mBox = Start();
        Pump();
        mMixer = mBox->GetAudioCore()->GetFXSendMixerDriver()->GetFXSendMixer();
    }
    void TearDown() override
    {
        if (mBox)
            Stop(mBox);
        AudioCoreTest::TearDown();
    }
    void Send(UWORD to, UWORD method, const std::vector<UBYTE>& bytes)
    {
        cVQNetMessage message = Message(to, INVALID_HANDLE, method, static_cast<UWORD>(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void SetLevel(UBYTE n, SWORD level)
    {
        const UWORD word = GainToUWORD(level);
        Send(mMixer->GetHandle(), static_cast<UWORD>(cFXSendMixer::P_LEVEL + n), {UBYTE(word >> 8), UBYTE(word)});
    }
    static sMixerConfigurationSettings WithSends(UBYTE monoGroups, UBYTE monoFXSends, UBYTE stereoFXSends)
    {
        sMixerConfigurationSettings c = DefaultMixerConfiguration();
        c.mMonoGroups = monoGroups;
        c.mMonoFXSends = monoFXSends;
        c.mStereoFXSends = stereoFXSends;
        c.mMonoAuxes = 4;
        c.UpdateCache();
        return c;
    }

    std::unique_ptr<cKZBox> mBox;
    cFXSendMixer* mMixer = nullptr;
};

TEST_F(AudioCoreFXSendMixerTest, ItIsBuiltCataloguedFollowsTheDCAsAndGoesWithTheCore)
{
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(cFXSendMixer::OBJECT_NAME));
    ASSERT_EQ(gRegistryRouter->FindObjectByName(cFXSendMixer::OBJECT_NAME), mMixer);
    SetLevel(2, 0);
    Send(mMixer->GetHandle(), static_cast<UWORD>(cFXSendMixer::P_DCA_ASSIGN + 16 * 5 + 2), {1});
    const UWORD dca = mBox->GetAudioCore()->GetDCALevelsAndMutes()->GetHandle();
    Send(dca, cDCALevelsAndMutes::P_MUTE + 5, {1});
    EXPECT_TRUE(mMixer->IsChannelMutedByDCA(2));
    Send(dca, cDCALevelsAndMutes::P_MUTE + 5, {0});
    EXPECT_FALSE(mMixer->IsChannelMutedByDCA(2));
    EXPECT_EQ(mMixer->CalculateTotalMainGain(2), mBox->GetAudioCore()->GetDCALevelsAndMutes()->GetRecord(5).mLevel.mCurrent);

    Stop(mBox);
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt(cFXSendMixer::OBJECT_NAME));
    EXPECT_EQ(gRegistryRouter->FindObjectByName(cFXSendMixer::OBJECT_NAME), nullptr);
}

TEST_F(AudioCoreFXSendMixerTest, TheMonitorManagerAndTheChannelMapperReachIt)
{
    cMonitorManager* monitor = mBox->GetAudioCore()->GetMonitorManager()->GetMonitorManager();
    cMonitorManager::sSelection listen;
    listen.mPoint = nMonitor::HPF;
    ASSERT_TRUE(monitor->NewMonitorSource(0, listen));
    EXPECT_TRUE(mMixer->IsPAFLBussMuted(0)) << "a listen inside the processing mutes its feed";
    monitor->ClearAllMonitorSource();
    EXPECT_FALSE(mMixer->IsPAFLBussMuted(0));

    cAudioCoreMapperClients clients(*mBox->GetAudioCore());
    cFXSendMixerDriver* driver = mBox->GetAudioCore()->GetFXSendMixerDriver();
    clients.TurnOnShortSend(3, false);
    EXPECT_FALSE(driver->IsShortSendOn(3));
    clients.TurnOnShortSend(3, true);
    EXPECT_TRUE(driver->IsShortSendOn(3));
}

TEST_F(AudioCoreFXSendMixerTest, ChangingOnlyTheFXSendCountResetsFromTheFirstChangedMix)
{
    SendMixerConfiguration(WithSends(10, 2, 1));
    for (UBYTE n = 0; n < 3; ++n)
        SetLevel(n, static_cast<SWORD>(-256 * (n + 1)));
    ASSERT_EQ(gKZIdentification->GetMixerConfiguration().mMonoFXSends, 2);
    SendMixerConfiguration(WithSends(10, 4, 1));
    ASSERT_EQ(gKZIdentification->GetMixerConfiguration().mMonoFXSends, 4);
    EXPECT_EQ(mMixer->GetRecord(0).mGain.mCurrent, -256) << "mono FX send 1 is still at mix 10";
    EXPECT_EQ(mMixer->GetRecord(1).mGain.mCurrent, -512);
    EXPECT_EQ(mMixer->GetRecord(2).mGain.mCurrent, cFXSendMixer::OFF) << "now a new mono send";
    EXPECT_EQ(mMixer->GetRecord(4).mGain.mCurrent, cFXSendMixer::OFF) << "the stereo send moved";

    SendMixerConfiguration(WithSends(12, 4, 1));
    ASSERT_EQ(gKZIdentification->GetMixerConfiguration().mMonoGroups, 12);
    EXPECT_EQ(mMixer->GetRecord(0).mGain.mCurrent, cFXSendMixer::OFF) << "two more groups move every send";
    EXPECT_EQ(mMixer->GetRecord(1).mGain.mCurrent, cFXSendMixer::OFF);
}

TEST_F(AudioCoreFXSendMixerTest, AnFXSendsRecallFilterReachesItsSelectsAndItsNameAndColourManager)
{
    SendMixerConfiguration(WithSends(10, 2, 1));
    cAudioCoreDM& core = *mBox->GetAudioCore();
    cNameColourManager* mono = core.GetNameColourManagers()->GetManager(MONO_FX_SEND_CHANNEL);
    cNameColourManager* stereo = core.GetNameColourManagers()->GetManager(STEREO_FX_SEND_CHANNEL);
    ASSERT_TRUE(mono && stereo);
    const auto filtered = [&](UBYTE row) {
        return core.GetMixChannels()->GetSendSourceSelect(row)->GetSelect()->GetRecallFilter();
    };
    sFXSendSceneSafeRecallFilter filter;
    filter.mSourcePoint = true;
    filter.mNameColour = true;

    // The stereo send takes mixes 16 and 17, after the two mono sends and four mono auxes.
    core.FXSendRecallFilterChanged(2, filter);
    EXPECT_TRUE(filtered(16));
    EXPECT_TRUE(filtered(17));
    EXPECT_FALSE(filtered(15));
    EXPECT_FALSE(filtered(18));
    EXPECT_TRUE(stereo->GetChannelNameFilter(0, 0));
    EXPECT_FALSE(mono->GetChannelNameFilter(0, 2));

    core.FXSendRecallFilterChanged(1, filter);
    EXPECT_TRUE(filtered(11));
    EXPECT_TRUE(mono->GetChannelNameFilter(0, 1));

    // Beyond the configured sends only the mono manager's flag is set.
    core.FXSendRecallFilterChanged(14, filter);
    EXPECT_TRUE(mono->GetChannelNameFilter(0, 14));
    filter.mSourcePoint = false;
    core.FXSendRecallFilterChanged(2, filter);
    EXPECT_FALSE(filtered(16));
}
