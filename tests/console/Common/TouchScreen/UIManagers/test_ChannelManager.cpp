// The channel pool and its live lists: the census of the default configuration, stereo
// pairs, configuration changes and the lookups.
#include "ChannelModelTestSupport.h"
#include "SimpleFilterModelImpl.h"
#include "cUINameColourManager.h"

#include <QSignalSpy>

#include <thread>

namespace
{
struct sListCount
{
    const char* mProperty;
    int mCount;
};
} // namespace

TEST_F(ChannelModelTest, TheDefaultConfigurationCensus)
{
    cChannelManager* manager = Login();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->parent(), mHolder);
    EXPECT_EQ(manager->GetFixedLists().size(), cChannelManager::NUMBER_OF_LISTS);
    EXPECT_EQ(manager->GetAllChannelsModel()->rowCount(), 189);
    const sListCount counts[] = {
        {"inputChannels", 64},     {"visibleInputChannels", 64}, {"mixOutputChannels", 42},
        {"visibleMixOutputChannels", 21}, {"monoGroupChannels", 10}, {"monoAuxChannels", 10},
        {"stereoGroupChannels", 0}, {"mainChannels", 1},          {"allMainChannels", 2},
        {"fxReturnChannels", 24},  {"visibleFXReturnChannels", 12}, {"dcaChannels", 16},
        {"muteGroupChannels", 8},  {"monitorChannels", 3},        {"visibleMonitorChannels", 2},
        {"monitorAudioChannels", 3}, {"midiStrips", 32},          {"visibleMIDIStrips", 32},
        {"stereoIEMChannel", 1},   {"monoWedgeChannel", 1},       {"monoInputChannels", 64},
        {"visibleMixOutputChannelsWithoutFXSends", 21}, {"visibleMixOutputChannelsWithMonitorsButNotFXSends", 23},
        {"visibleFXChannels", 12}, {"visibleFXSendChannels", 0},
    };
    for (const sListCount& count : counts)
    {
        SCOPED_TRACE(count.mProperty);
        EXPECT_EQ(Count(manager->property(count.mProperty)), count.mCount);
    }
    EXPECT_EQ(manager->GetAllStereoGroupChannels().Count(), 0);
    EXPECT_EQ(manager->GetAllFXChannels().Count(), 24);
    // Mix channels 22 to 41 are unused.
    int row = 0;
    for (cChannel* mix : manager->GetAllMixOutputChannels())
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(mix->IsValid(), row < 22);
        ++row;
    }
    EXPECT_EQ(row, 42);
}

TEST_F(ChannelModelTest, PoolRowsFollowTheCreationOrder)
{
    cChannelManager* manager = Login();
    QQmlObjectListModel<cChannel>* all = manager->GetAllChannelsModel();
    struct sRow
    {
        int mRow;
        cChannel::eChannelType mCategory;
        int mIndex;
        eChannelStripType mType;
        int mNumber;
    };
    const sRow rows[] = {
        {0, cChannel::INPUT_CATEGORY, 0, INPUT_CHANNEL, 0},
        {63, cChannel::INPUT_CATEGORY, 63, INPUT_CHANNEL, 63},
        {64, cChannel::MIX_CATEGORY, 0, MONO_GROUP_CHANNEL, 0},
        {74, cChannel::MIX_CATEGORY, 10, MONO_AUX_CHANNEL, 0},
        {84, cChannel::MIX_CATEGORY, 20, MAIN_CHANNEL, 0},
        {85, cChannel::MIX_CATEGORY, 21, MAIN_CHANNEL, 0},
        {86, cChannel::MIX_CATEGORY, 22, UNUSED_CHANNEL, 0},
        {107, cChannel::FX_RETURN_CATEGORY, 1, FX_RETURN_CHANNEL, 0},
        {130, cChannel::DCA_CATEGORY, 0, DCA_CHANNEL, 0},
        {146, cChannel::MUTE_GROUP_CATEGORY, 16, DCA_CHANNEL, 16},
        {154, cChannel::MONITOR_CATEGORY, 0, MONO_WEDGE_CHANNEL, 0},
        {155, cChannel::MONITOR_CATEGORY, 1, STEREO_IEM_CHANNEL, 0},
        {156, cChannel::MONITOR_CATEGORY, 2, STEREO_IEM_CHANNEL, 0},
        {188, cChannel::MIDI_CATEGORY, 31, MIDI_STRIP, 31},
    };
    for (const sRow& expected : rows)
    {
        SCOPED_TRACE(expected.mRow);
        cChannel* channel = all->at(expected.mRow);
        EXPECT_EQ(channel->GetChannelType(), expected.mCategory);
        EXPECT_EQ(channel->GetChannelIndex(), expected.mIndex);
        EXPECT_EQ(channel->GetChannelStripType(), expected.mType);
        EXPECT_EQ(channel->GetChannelStripTypeNumber(), expected.mNumber);
    }
    // The left IEM half is the odd one.
    EXPECT_TRUE(all->at(155)->IsLeftHandSide());
    EXPECT_FALSE(all->at(156)->IsLeftHandSide());
    EXPECT_EQ(manager->GetChannel(STEREO_IEM_CHANNEL, 0), all->at(155));
    EXPECT_EQ(manager->GetChannel(FX_RETURN_CHANNEL, 3), all->at(106 + 6));
    EXPECT_EQ(manager->GetChannel(UNUSED_CHANNEL, 0), nullptr);
    EXPECT_EQ(manager->GetChannel(MONO_GROUP_CHANNEL, 10), nullptr);
}

TEST_F(ChannelModelTest, AStereoInputPairShowsOnceWithItsPairTexts)
{
    cChannelManager* manager = Login();
    cChannel* left = manager->GetChannel(INPUT_CHANNEL, 0);
    cChannel* right = manager->GetChannel(INPUT_CHANNEL, 1);
    QSignalSpy visible(right, &cChannel::IsVisibleChanged);
    QSignalSpy typeNames(left, &cChannel::typeNameChanged);
    QSignalSpy numbers(left, &cChannel::ChannelNumberStringChanged);
    QSignalSpy stereo(left, &cChannel::StereoChanged);
    QSignalSpy count(manager->property("visibleInputChannels").value<cSimpleFilterModelObject*>(),
                     &cSimpleFilterModelObject::rowCountChanged);
    mConfiguration.mInputs.mInputPairIsStereo[0] = 1;
    mHolder->NewInputConfiguration();

    for (cChannel* half : {left, right})
    {
        EXPECT_EQ(half->GetChannelNumberString(), "1/2");
        EXPECT_EQ(half->ShortName(), "StIp1/2");
        EXPECT_EQ(half->reallyShortName(), "SIp1");
        EXPECT_TRUE(half->IsStereo());
    }
    EXPECT_EQ(left->typeName(), "St Ip");
    EXPECT_FALSE(right->isVisible());
    ASSERT_EQ(visible.size(), 1);
    EXPECT_FALSE(visible[0][0].toBool());
    EXPECT_EQ(stereo.size(), 1);
    EXPECT_EQ(numbers.size(), 1);
    EXPECT_EQ(typeNames.size(), 0);
    EXPECT_EQ(Count(manager->property("visibleInputChannels")), 63);
    EXPECT_EQ(Count(manager->property("monoInputChannels")), 62);
    EXPECT_EQ(count.size(), 1);
    EXPECT_EQ(left->GetPairedChannel(), right);
    EXPECT_EQ(manager->GetChannel(INPUT_CHANNEL, 2)->GetPairedChannel(), nullptr);
}

TEST_F(ChannelModelTest, MuteGroupsAreDCAKeysWithComputedNames)
{
    cChannelManager* manager = Login();
    int number = 1;
    for (cChannel* group : manager->GetMuteGroupChannels())
    {
        SCOPED_TRACE(number);
        EXPECT_EQ(group->GetChannelStripKey(), sChannelStripKey(DCA_CHANNEL, static_cast<UBYTE>(15 + number)));
        EXPECT_EQ(group->GetName(), QStringLiteral("Mute Group %1").arg(number));
        EXPECT_EQ(group->GetChannelNumberString(), QString::number(number));
        EXPECT_EQ(group->GetColour(), RGB_LED_OFF);
        EXPECT_EQ(group->GetMixerName(), std::string("DCA Levels and Mutes"));
        ++number;
    }
    cChannel* first = manager->GetMuteGroupChannels().Model()->index(0, 0).data(cChannelManager::ObjectRole()).value<cChannel*>();
    ASSERT_NE(first, nullptr);
    first->SetName("Drums");
    EXPECT_EQ(first->GetName(), "Mute Group 1");
    EXPECT_EQ(manager->GetChannel(DCA_CHANNEL, 0)->GetChannelNumberString(), "1");
}

TEST_F(ChannelModelTest, AMixerChangeMovesTheMixChannelsAndTheirLists)
{
    CatalogueRackMixers();
    cChannelManager* manager = Login();
    const size_t before = ChannelLinks().size();
    cChannel* mix4 = manager->GetAllMixOutputChannels().Model()->index(4, 0).data(cChannelManager::ObjectRole()).value<cChannel*>();
    QSignalSpy valid(manager->GetAllMixOutputChannels().Model()->index(21, 0).data(cChannelManager::ObjectRole()).value<cChannel*>(),
                     &cChannel::IsValidChanged);

    sMixerConfigurationSettings mixer = cFixedChannelConfiguration::Default();
    mixer.mMonoGroups = 4;
    mixer.mStereoGroups = 2;
    mixer.mMonoAuxes = 10;
    mixer.UpdateCache();
    mConfiguration.mMixer = mixer;
    mHolder->NewMixerConfiguration(false);

    QList<int> stereoGroupRows;
    for (cChannel* channel : ListModelHelper<cChannel>(manager->property("stereoGroupChannels").value<QAbstractItemModel*>(),
                                                       cChannelManager::ObjectRole(), false))
        stereoGroupRows << channel->GetChannelIndex();
    EXPECT_EQ(stereoGroupRows, (QList<int>{4, 6}));
    EXPECT_EQ(manager->GetAllStereoGroupChannels().Count(), 4);
    EXPECT_EQ(mix4->GetChannelStripKey(), sChannelStripKey(STEREO_GROUP_CHANNEL, 0));
    EXPECT_EQ(Count(manager->property("monoGroupChannels")), 4);
    EXPECT_EQ(Count(manager->property("visibleMixOutputChannels")), 4 + 2 + 10 + 1);
    // Mix 21 becomes unused: the new value travels with the signal.
    ASSERT_EQ(valid.size(), 1);
    EXPECT_FALSE(valid[0][0].toBool());

    // The right half of the new stereo group moves its mute from its own bus to the left
    // half's: the old link is removed before the new one is made.
    std::vector<std::pair<UWORD, UBYTE>> moves;
    const std::vector<sParameterLinkingCommand> links = ChannelLinks();
    for (size_t i = before; i < links.size(); ++i)
        if (std::strcmp(links[i].mDestinationPath, "Channel 1 6 Mute Control") == 0)
            moves.push_back({links[i].mSourceParam, links[i].mRemove});
    EXPECT_EQ(moves, (std::vector<std::pair<UWORD, UBYTE>>{{7293, 255}, {7292, 0}}));
}

TEST_F(ChannelModelTest, AChangeFromAnotherThreadIsRequeuedOntoTheGuiThread)
{
    cChannelManager* manager = Login();
    sMixerConfigurationSettings mixer = cFixedChannelConfiguration::Default();
    mixer.mMonoGroups = 0;
    mixer.UpdateCache();
    std::thread caller([&] { manager->NewMixerConfiguration(mixer, sInputConfigurationSettings(), false); });
    caller.join();
    EXPECT_EQ(Count(manager->property("monoGroupChannels")), 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(Count(manager->property("monoGroupChannels")), 0);
}

TEST_F(ChannelModelTest, LookupsUnderAConfigurationAndStepping)
{
    cChannelManager* manager = Login();
    sMixerConfigurationSettings other = cFixedChannelConfiguration::Default();
    other.mMonoGroups = 2;
    other.UpdateCache();
    EXPECT_EQ(manager->GetChannel(MONO_GROUP_CHANNEL, 5, other), nullptr);
    EXPECT_NE(manager->GetChannel(MONO_GROUP_CHANNEL, 5), nullptr);
    // Mono aux 0 is mix 2 under the other configuration.
    EXPECT_EQ(manager->GetChannel(MONO_AUX_CHANNEL, 0, other)->GetChannelIndex(), 2);

    cChannel* first = manager->GetChannel(INPUT_CHANNEL, 0);
    cChannel* last = manager->GetChannel(INPUT_CHANNEL, 63);
    EXPECT_EQ(manager->GetPreviousChannel(first), first);
    EXPECT_EQ(manager->GetNextChannel(first), manager->GetChannel(INPUT_CHANNEL, 1));
    EXPECT_EQ(manager->GetNextChannel(last), last);
    cChannel* wedge = manager->GetChannel(MONO_WEDGE_CHANNEL, 0);
    cChannel* iem = manager->GetChannel(STEREO_IEM_CHANNEL, 0);
    EXPECT_EQ(manager->GetNextChannel(wedge), iem);
    EXPECT_EQ(manager->GetPreviousChannel(iem), wedge);
    DeleteLaterNow();
}

TEST_F(ChannelModelTest, TheCurrentMixIsTheLeftHalfOfAPair)
{
    cChannelManager* manager = Login();
    mConfiguration.mMixer.mMonoGroups = 8;
    mConfiguration.mMixer.mStereoGroups = 1;
    mConfiguration.mMixer.UpdateCache();
    mHolder->NewMixerConfiguration(false);
    cChannel* left = manager->GetChannel(STEREO_GROUP_CHANNEL, 0);
    ASSERT_NE(left, nullptr);
    cChannel* right = left->GetPairedChannel();
    ASSERT_NE(right, nullptr);
    QSignalSpy mixes(mHolder, &cUIManagerHolder::MixChannelChanged);
    mHolder->SetCurrentMixChannel(right);
    EXPECT_EQ(mHolder->GetCurrentMixChannel(), left);
    mHolder->SetCurrentMixChannel(left);
    mHolder->SetCurrentMixChannel(right);
    EXPECT_EQ(mixes.size(), 1);
    mHolder->SetCurrentSpillChannel(right);
    EXPECT_EQ(mHolder->GetCurrentSpillChannel(), left);
    mHolder->SetCurrentMixChannel(nullptr);
    EXPECT_EQ(mHolder->GetCurrentMixChannel(), nullptr);
}
