// The channels' links to the rack's mixer objects, and the rack objects and meter points
// that a channel names.
#include "ChannelModelTestSupport.h"
#include "cUINameColourManager.h"

#include <QSignalSpy>
#include <thread>

#include <map>

namespace
{
struct sLink
{
    const char* mDriver;
    const char* mObject;
    UWORD mParameter;
};
} // namespace

TEST_F(ChannelModelTest, TheDefaultConfigurationQueuesEveryLinkOnceTheObjectsAreBuilt)
{
    CatalogueRackMixers();
    Login();
    const std::vector<sParameterLinkingCommand> links = ChannelLinks();
    EXPECT_EQ(links.size(), 408u);
    std::multimap<std::string, std::pair<std::string, UWORD>> byDriver;
    for (const sParameterLinkingCommand& command : links)
    {
        EXPECT_EQ(command.mRemove, 0);
        byDriver.insert({command.mDestinationPath, {command.mSourcePath, command.mSourceParam}});
    }
    const sLink expected[] = {
        {"Channel 0 1 Mute Control", "Input Mixer", 9760},
        {"Channel 0 1 DCA Mute Control", "Input Mixer", 40000},
        {"Channel 0 1 SIP Safe Control", "Input Mixer", 40648},
        {"Channel 1 Virtual Input", "Virtual Sound Check Input Channel 01 - Intermediate", 4096},
        {"Channel 1 11 Mute Control", "Mix Mixer", 7298},
        {"Channel 1 11 DCA Mute Control", "Mix Mixer", 34484},
        {"Channel 1 1 SIP Safe Control", "Mix Mixer", 34922},
        {"Channel 2 2 Mute Control", "FX Return Mixer", 5985},
        {"Channel 3 1 Mute Control", "DCA Levels and Mutes", 4120},
        {"Channel 7 17 Mute Control", "DCA Levels and Mutes", 4136},
        {"Channel 4 1 Mute Control", "Monitor Mixer", 4097},
        {"Channel 4 2 Mute Control", "Monitor Mixer", 4099},
    };
    for (const sLink& link : expected)
    {
        SCOPED_TRACE(link.mDriver);
        ASSERT_EQ(byDriver.count(link.mDriver), 1u);
        EXPECT_EQ(byDriver.find(link.mDriver)->second, std::make_pair(std::string(link.mObject), link.mParameter));
    }
    // Mono auxes have no safe link; the IEM's right half and unused mixes have no links.
    for (const char* driver : {"Channel 1 11 SIP Safe Control", "Channel 4 3 Mute Control", "Channel 1 23 Mute Control",
                               "Channel 3 1 DCA Mute Control"})
        EXPECT_EQ(byDriver.count(driver), 0u) << driver;
}

TEST_F(ChannelModelTest, OfflineOnlyTheCataloguedShareIsQueued)
{
    Login();
    EXPECT_TRUE(ChannelLinks().empty());
    // The surface lock does not wait for a surface identification object that nothing in
    // this process builds.
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
        EXPECT_STRNE(command.mSourcePath, "Surface Identification");
    mHolder->UnloadAll();
    DeleteLaterNow();
    cProcessingObjectCatalog::Add("DCA Levels and Mutes");
    Login();
    // 16 DCAs and 8 mute groups.
    EXPECT_EQ(ChannelLinks().size(), 24u);
}

TEST_F(ChannelModelTest, AStripThatBecomesUnusedRemovesItsLinks)
{
    CatalogueRackMixers();
    cChannelManager* manager = Login();
    const size_t before = ChannelLinks().size();
    sMixerConfigurationSettings mixer = cFixedChannelConfiguration::Default();
    mixer.mMonoGroups = 9;
    mixer.UpdateCache();
    mConfiguration.mMixer = mixer;
    mHolder->NewMixerConfiguration(false);
    // Mix 21 (the main's right half before) becomes unused: both mute links go.
    std::vector<std::pair<std::string, UBYTE>> mix21;
    const std::vector<sParameterLinkingCommand> links = ChannelLinks();
    for (size_t i = before; i < links.size(); ++i)
        if (std::string(links[i].mDestinationPath).find("Channel 1 22 ") == 0)
            mix21.push_back({links[i].mDestinationPath, links[i].mRemove});
    EXPECT_EQ(mix21, (std::vector<std::pair<std::string, UBYTE>>{{"Channel 1 22 Mute Control", 255},
                                                                 {"Channel 1 22 DCA Mute Control", 255}}));
    cChannel* channel = manager->GetAllMixOutputChannels().Model()->index(21, 0).data(cChannelManager::ObjectRole()).value<cChannel*>();
    EXPECT_FALSE(channel->IsValid());
}

TEST_F(ChannelModelTest, ProcessingObjectNames)
{
    cChannelManager* manager = Login();
    cChannel* input7 = manager->GetChannel(INPUT_CHANNEL, 6);
    EXPECT_EQ(input7->GetCompAudioObjectName(), "Compressor, Input Channel 07");
    EXPECT_STREQ(input7->GetCompIntermediateName(), "Compressor, Input Channel 07 - Intermediate");
    EXPECT_EQ(input7->GetCompIntermediateName(), input7->GetCompIntermediateName());
    EXPECT_EQ(input7->GetHPFAudioObjectName(), "Highpass Filter Input Channel 07");
    EXPECT_STREQ(input7->GetProcessingOrderingSelectNetObjectName(), "Processing Ordering Select, Input Channel 07");

    cChannel* main = manager->GetChannel(MAIN_CHANNEL, 0);
    EXPECT_EQ(main->GetPEQAudioObjectName(), "Parametric EQ, Main Channel 01 Left");
    EXPECT_EQ(main->GetPart(), "L");
    EXPECT_EQ(main->GetMixSourceNumber(), 0);

    cChannel* returnChannel = manager->GetChannel(FX_RETURN_CHANNEL, 2);
    EXPECT_EQ(returnChannel->GetFXUnitPEQAudioObjectName(), "Parametric EQ, FX Channel 03");
    mTrace.Clear();
    EXPECT_TRUE(returnChannel->GetPEQAudioObjectName().isNull());
    EXPECT_EQ(mTrace.Count("No GetPEQAudioObjectName for ChannelStripType: 11"), 2);
    EXPECT_EQ(mTrace.Count("This has an FX Unit PEQ."), 1);
    EXPECT_EQ(returnChannel->GetFXUnitPEQIntermediateName(), std::string("Parametric EQ, FX Return 03 - Intermediate"));
    EXPECT_EQ(input7->GetFXUnitPEQIntermediateName(), nullptr);

    cChannel* mix11 = manager->GetAllMixOutputChannels().Model()->index(11, 0).data(cChannelManager::ObjectRole()).value<cChannel*>();
    EXPECT_STREQ(mix11->GetCompIntermediateName(), "Compressor, Mix Channel 12 - Intermediate");

    // A stereo aux and a mono main under another configuration.
    sMixerConfigurationSettings mixer;
    mixer.mStereoAuxes = 2;
    mixer.mMainMixMode = nMixerConfig::LR;
    mixer.mMainStereo = false;
    mixer.UpdateCache();
    mConfiguration.mMixer = mixer;
    mHolder->NewMixerConfiguration(false);
    cChannel* auxLeft = manager->GetChannel(STEREO_AUX_CHANNEL, 1);
    ASSERT_NE(auxLeft, nullptr);
    ASSERT_NE(auxLeft->GetPairedChannel(), nullptr);
    EXPECT_EQ(auxLeft->GetGEQAudioObjectName(), "Graphic EQ, Stereo Aux Channel 02 Left");
    EXPECT_EQ(auxLeft->GetPairedChannel()->GetGEQAudioObjectName(), "Graphic EQ, Stereo Aux Channel 02 Right");
    EXPECT_EQ(auxLeft->GetPairedChannel()->GetCompAudioObjectName(), "Compressor, Stereo Aux Channel 02 Right");
    cChannel* monoMain = manager->GetChannel(MAIN_CHANNEL, 0);
    ASSERT_NE(monoMain, nullptr);
    EXPECT_EQ(monoMain->GetPEQAudioObjectName(), "Parametric EQ, Main Channel 01 ");
    // The key changed: the intermediate is built anew for the new strip.
    EXPECT_STREQ(mix11->GetCompIntermediateName(), "Compressor, Mix Channel 12 - Intermediate");
}

TEST_F(ChannelModelTest, MeterPointsAndPredicates)
{
    cChannelManager* manager = Login();
    struct sMeter
    {
        cChannel* mChannel;
        sMeterPoint mMain;
    };
    cChannel* input = manager->GetChannel(INPUT_CHANNEL, 3);
    cChannel* aux = manager->GetChannel(MONO_AUX_CHANNEL, 0);
    cChannel* fxReturn = manager->GetChannel(FX_RETURN_CHANNEL, 1);
    cChannel* wedge = manager->GetChannel(MONO_WEDGE_CHANNEL, 0);
    cChannel* iem = manager->GetChannel(STEREO_IEM_CHANNEL, 0);
    EXPECT_EQ(input->GetMainMeterPoint(), sMeterPoint(MT_INPUT_POST_DELAY, 3));
    EXPECT_EQ(aux->GetMainMeterPoint(), sMeterPoint(MT_MIX_POST_FADER_MUTE, 10));
    EXPECT_EQ(fxReturn->GetMainMeterPoint(), sMeterPoint(MT_FX_RETURN_POST_EQ_LEFT, 1));
    EXPECT_EQ(fxReturn->GetPairedChannel()->GetFXUnitPreEQMeterPoint(), sMeterPoint(MT_FX_RETURN_PRE_EQ_RIGHT, 1));
    EXPECT_EQ(wedge->GetMainMeterPoint(), sMeterPoint(MT_MONITOR_MONO, 0));
    EXPECT_EQ(iem->GetPairedChannel()->GetPAFLChannelMeterPoint(), sMeterPoint(MT_MONITOR_STEREO_RIGHT, 0));
    mTrace.Clear();
    EXPECT_EQ(input->GetFXSendMeterPoint(), sMeterPoint());
    EXPECT_EQ(mTrace.Count("GetFXUnitNumber called on Invalid Channel Type, 1:3"), 1);
    EXPECT_EQ(mTrace.Count("No FXSend Meter for ChannelStripType: 1"), 1);
    EXPECT_EQ(manager->GetChannel(DCA_CHANNEL, 0)->GetMainMeterPoint(), sMeterPoint());

    EXPECT_TRUE(input->HasGate() && input->HasComp() && input->HasPEQ() && input->HasInserts(cChannel::INSERT_B));
    EXPECT_FALSE(input->HasGEQ());
    EXPECT_TRUE(aux->HasGEQ() && aux->HasComp() && aux->HasDelays() && aux->HasInserts());
    EXPECT_FALSE(aux->HasInserts(cChannel::INSERT_B));
    EXPECT_TRUE(fxReturn->HasFXUnitPEQ());
    EXPECT_FALSE(fxReturn->HasPEQ());
    EXPECT_EQ(manager->GetChannel(MIDI_STRIP, 0)->GetNumberOfParamEQBands(), 0);
    EXPECT_EQ(aux->mixSafeRow(), nSafeTypes::MIX_AUX_CHANNEL);
    EXPECT_EQ(aux->fxSendSafeRow(), nSafeTypes::FX_SEND_NO_FX_DUMMY_ROW);
    EXPECT_EQ(input->mixSafeRow(), nSafeTypes::NUMBER_OF_MIX_ROW_TYPES);
}

TEST_F(ChannelModelTest, NamesComeFromTheNameColourManager)
{
    cChannelManager* manager = Login();
    cChannel* input = manager->GetChannel(INPUT_CHANNEL, 0);
    EXPECT_EQ(input->GetName(), "NoName");
    QSignalSpy names(input, &cChannel::NameChanged);
    input->SetName("Kick");
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0][0].toString(), "Kick");
    EXPECT_EQ(input->GetName(), "Kick");
    EXPECT_EQ(input->defaultName(), "1");
    EXPECT_EQ(input->ShortName(), "Ip1");
    EXPECT_EQ(manager->GetChannel(MAIN_CHANNEL, 0)->ShortName(), "Main");
    EXPECT_EQ(manager->GetChannel(MAIN_CHANNEL, 0)->typeName(), "St Main");
    EXPECT_EQ(manager->GetChannel(MONO_WEDGE_CHANNEL, 0)->getChannelTypeShortName(), "PAFL");
    EXPECT_EQ(manager->GetChannel(MONO_GROUP_CHANNEL, 2)->ShortName(), "Grp3");
}
