// The rack's follow-pan list: its defaults for a configuration, refitting to a new one,
// the message form and its refusals, the listeners and the kept image block.
#include "ProcessingTestSupport.h"

#include "cFollowPanSettings.h"
#include "cFollowPanSettingsListener.h"

#include <array>

namespace
{
struct sCountingListener : public cFollowPanSettingsListener
{
    void SyncFollowPans(UWORD frames) override { calls.push_back(frames); }
    std::vector<UWORD> calls;
};

sMixerConfigurationSettings Configuration(UBYTE stereoAuxes, UBYTE stereoFXSends, UBYTE stereoMatrices)
{
    sMixerConfigurationSettings configuration;
    configuration.mMonoGroups = 0;
    configuration.mStereoGroups = 0;
    configuration.mMonoFXSends = 0;
    configuration.mStereoFXSends = stereoFXSends;
    configuration.mMonoAuxes = 0;
    configuration.mStereoAuxes = stereoAuxes;
    configuration.mMonoMatrices = 0;
    configuration.mStereoMatrices = stereoMatrices;
    configuration.UpdateCache();
    return configuration;
}

using tEntry = std::array<int, 4>; // type, number, follow, invert
} // namespace

class FollowPanSettingsTest : public ProcessingTest
{
protected:
    void TearDown() override
    {
        mSettings.reset();
        ProcessingTest::TearDown();
    }
    void Build(const sMixerConfigurationSettings& configuration)
    {
        mSettings.reset();
        mSettings = std::make_unique<cFollowPanSettings>(*mStore, configuration);
    }
    std::vector<tEntry> Entries() const
    {
        std::vector<tEntry> entries;
        for (const sFollowPanSetting& s : mSettings->GetFollowPanSettings())
            entries.push_back({static_cast<int>(s.mKey.mChannelStripType), s.mKey.mChannelStripTypeNumber,
                               s.mFollow ? 1 : 0, s.mInvert ? 1 : 0});
        return entries;
    }
    static std::vector<UBYTE> Form(const std::vector<tEntry>& entries)
    {
        std::vector<UBYTE> bytes;
        for (const tEntry& e : entries)
            for (int v : e)
                bytes.push_back(static_cast<UBYTE>(v));
        return bytes;
    }

    std::unique_ptr<cFollowPanSettings> mSettings;
};

TEST_F(FollowPanSettingsTest, AFreshImageHoldsOneEntryPerStereoMixWithFollowOff)
{
    Build(Configuration(2, 1, 0));
    EXPECT_EQ(Entries(), (std::vector<tEntry>{{5, 0, 0, 0}, {5, 1, 0, 0}, {7, 0, 0, 0}}));
    Subscribe(*mSettings, *mB, cFollowPanSettings::SETTINGS_PARAMETER, true);
    const auto synced = mB->Received(cFollowPanSettings::SETTINGS_PARAMETER);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(Bytes(synced[0]), Form({{5, 0, 0, 0}, {5, 1, 0, 0}, {7, 0, 0, 0}}));

    // Slots beyond the list are empty: a kept image gives the same list back, and a
    // changed entry survives the restart.
    Send(*mSettings, *mA, cFollowPanSettings::SETTINGS_PARAMETER, Form({{5, 0, 0, 0}, {5, 1, 1, 1}, {7, 0, 0, 0}}));
    mSettings.reset();
    OpenImage();
    Build(Configuration(2, 1, 0));
    EXPECT_EQ(Entries(), (std::vector<tEntry>{{5, 0, 0, 0}, {5, 1, 1, 1}, {7, 0, 0, 0}}));
}

TEST_F(FollowPanSettingsTest, ANewConfigurationKeepsWhatStillFits)
{
    Build(Configuration(2, 0, 1));
    Send(*mSettings, *mA, cFollowPanSettings::SETTINGS_PARAMETER, Form({{5, 0, 1, 0}, {5, 1, 1, 1}, {10, 0, 1, 0}}));
    mSettings->RepopulateUsingMixerConfig(Configuration(3, 0, 1));
    EXPECT_EQ(Entries(), (std::vector<tEntry>{{5, 0, 1, 0}, {5, 1, 1, 1}, {5, 2, 0, 0}, {10, 0, 1, 0}}));
    mSettings->RepopulateUsingMixerConfig(Configuration(1, 0, 1));
    EXPECT_EQ(Entries(), (std::vector<tEntry>{{5, 0, 1, 0}, {10, 0, 1, 0}}));
}

TEST_F(FollowPanSettingsTest, MessagesAreCheckedAndEntriesOutsideTheConfigurationDropped)
{
    Build(Configuration(2, 1, 0));
    sCountingListener listener;
    mSettings->RegisterListener(&listener);
    mSettings->RegisterListener(nullptr);
    EXPECT_EQ(mTrace.Count("Listener should not be null"), 1);
    Subscribe(*mSettings, *mA, cFollowPanSettings::SETTINGS_PARAMETER);
    Subscribe(*mSettings, *mB, cFollowPanSettings::SETTINGS_PARAMETER);
    ClearReceived();

    // Six bytes: refused; the others hear the unchanged list.
    Send(*mSettings, *mA, cFollowPanSettings::SETTINGS_PARAMETER, {5, 0, 1, 0, 5, 1});
    EXPECT_EQ(mTrace.Count("Unexpected message length"), 1);
    EXPECT_TRUE(mA->mReceived.empty());
    ASSERT_EQ(mB->mReceived.size(), 1u);
    EXPECT_EQ(Bytes(mB->mReceived[0]), Form({{5, 0, 0, 0}, {5, 1, 0, 0}, {7, 0, 0, 0}}));
    EXPECT_TRUE(listener.calls.empty());

    // Type 0 and type 20 are skipped; a mix the configuration does not have is dropped.
    ClearReceived();
    Send(*mSettings, *mA, cFollowPanSettings::SETTINGS_PARAMETER,
         Form({{0, 0, 1, 0}, {20, 0, 1, 0}, {5, 1, 1, 0}, {5, 9, 1, 0}, {10, 0, 1, 0}}));
    EXPECT_EQ(Entries(), (std::vector<tEntry>{{5, 1, 1, 0}}));
    EXPECT_EQ(mTrace.Count("Invalid channel type"), 1);
    EXPECT_EQ(listener.calls, (std::vector<UWORD>{0}));
    ASSERT_EQ(mB->mReceived.size(), 1u);
    EXPECT_EQ(Bytes(mB->mReceived[0]), Form({{5, 1, 1, 0}}));
}

TEST_F(FollowPanSettingsTest, ANewConfigurationIsToldToEverySubscriberButNotToTheListeners)
{
    Build(Configuration(1, 0, 0));
    sCountingListener listener;
    mSettings->RegisterListener(&listener);
    Subscribe(*mSettings, *mB, cFollowPanSettings::SETTINGS_PARAMETER);
    ClearReceived();
    mSettings->NewMixerConfiguration();
    Pump();
    EXPECT_EQ(mB->mReceived.size(), 1u);
    EXPECT_TRUE(listener.calls.empty());
}
