#include "cChannelManager.h"

#include "ChannelTypeTexts.h"
#include "SimpleFilterModelImpl.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"

#include <QThread>

#include <algorithm>

int cChannelManager::mObjectRole = -1;

namespace
{
auto Category(cChannel::eChannelType category)
{
    return [category](cChannel* channel) { return channel->GetChannelType() == category; };
}

auto LeftOfType(eChannelStripType type)
{
    return [type](cChannel* channel) { return channel->GetChannelStripType() == type && channel->IsLeftHandSide(); };
}

auto OfType(eChannelStripType type)
{
    return [type](cChannel* channel) { return channel->GetChannelStripType() == type; };
}

auto Visible()
{
    return [](cChannel* channel) { return channel->isVisible(); };
}

auto Stereo(bool stereo)
{
    return [stereo](cChannel* channel) { return channel->IsStereo() == stereo; };
}
} // namespace

cChannelManager::cChannelManager(cAudioSendReceivePointManager* points, const sMixerConfigurationSettings& mixer,
                                 const sInputConfigurationSettings& inputs, QObject* parent)
    : QObject(parent)
    , mAllChannels(new QQmlObjectListModel<cChannel>(this))
    , mPoints(points)
    , mMixer(mixer)
    , mInputs(inputs)
{
    setObjectName(QStringLiteral("ChannelManager"));
    mObjectRole = mAllChannels->roleForName("qtObject");

    CreateCategory(cChannel::INPUT_CATEGORY, NUMBER_OF_INPUTS, 0, true);
    CreateCategory(cChannel::MIX_CATEGORY, NUMBER_OF_MIXES, 0, true);
    CreateCategory(cChannel::FX_RETURN_CATEGORY, NUMBER_OF_FX_RETURNS, 0, true);
    CreateCategory(cChannel::DCA_CATEGORY, NUMBER_OF_DCAS, 0, false);
    CreateCategory(cChannel::MUTE_GROUP_CATEGORY, NUMBER_OF_MUTE_GROUPS, cChannel::FIRST_MUTE_GROUP, false);
    {
        // The mono wedge stands alone; the two halves of the IEM are paired first.
        auto* wedge = new cChannel(cChannel::MONITOR_CATEGORY, 0, mPoints, mMixer, mInputs, false, this);
        auto* left = new cChannel(cChannel::MONITOR_CATEGORY, 1, mPoints, mMixer, mInputs, true, this);
        auto* right = new cChannel(cChannel::MONITOR_CATEGORY, 2, mPoints, mMixer, mInputs, true, this);
        PairChannels({left, right});
        mAllChannels->append(wedge);
        mAllChannels->append(left);
        mAllChannels->append(right);
    }
    CreateCategory(cChannel::MIDI_CATEGORY, NUMBER_OF_MIDI_STRIPS, 0, false);
    CreateLists();
}

void cChannelManager::CreateCategory(cChannel::eChannelType category, int count, int firstIndex, bool paired)
{
    QList<cChannel*> channels;
    for (int i = 0; i < count; ++i)
    {
        auto* channel = new cChannel(category, static_cast<UBYTE>(firstIndex + i), mPoints, mMixer, mInputs, paired, this);
        mAllChannels->append(channel);
        channels << channel;
    }
    if (paired)
        PairChannels(channels);
}

void cChannelManager::PairChannels(const QList<cChannel*>& channels)
{
    for (int i = 0; i + 1 < channels.size(); i += 2)
    {
        channels[i]->SetPairedChannel(channels[i + 1]);
        channels[i + 1]->SetPairedChannel(channels[i]);
        channels[i]->SyncState(mMixer, mInputs, true);
        channels[i + 1]->SyncState(mMixer, mInputs, true);
    }
    if (channels.size() % 2 != 0)
        channels.last()->SyncState(mMixer, mInputs, true);
}

template <class Predicate>
cSimpleFilterModel* cChannelManager::AddList(QAbstractItemModel* source, Predicate predicate)
{
    cSimpleFilterModel* list = MakeSimpleFilterModelObject<cChannel>(source, mObjectRole, std::move(predicate), this);
    mFixedLists << list;
    return list;
}

void cChannelManager::CreateLists()
{
    QAbstractItemModel* all = mAllChannels;
    mInputChannels = AddList(all, Category(cChannel::INPUT_CATEGORY));
    mMixOutputChannels = AddList(all, Category(cChannel::MIX_CATEGORY));
    mMonoGroupChannels = AddList(all, LeftOfType(MONO_GROUP_CHANNEL));
    mStereoGroupChannels = AddList(all, LeftOfType(STEREO_GROUP_CHANNEL));
    mMonoAuxChannels = AddList(all, LeftOfType(MONO_AUX_CHANNEL));
    mStereoAuxChannels = AddList(all, LeftOfType(STEREO_AUX_CHANNEL));
    mMonoFXSendChannels = AddList(all, LeftOfType(MONO_FX_SEND_CHANNEL));
    mStereoFXSendChannels = AddList(all, LeftOfType(STEREO_FX_SEND_CHANNEL));
    mMonoMatrixChannels = AddList(all, LeftOfType(MONO_MATRIX_CHANNEL));
    mStereoMatrixChannels = AddList(all, LeftOfType(STEREO_MATRIX_CHANNEL));
    mMainChannels = AddList(all, LeftOfType(MAIN_CHANNEL));
    mFXReturnChannels = AddList(all, Category(cChannel::FX_RETURN_CATEGORY));
    mDCAChannels = AddList(all, Category(cChannel::DCA_CATEGORY));
    mMuteGroupChannels = AddList(all, Category(cChannel::MUTE_GROUP_CATEGORY));
    mMonitorChannels = AddList(all, Category(cChannel::MONITOR_CATEGORY));
    mMonitorAudioChannels = AddList(all, Category(cChannel::MONITOR_CATEGORY));
    mMIDIStrips = AddList(all, Category(cChannel::MIDI_CATEGORY));
    mAllFXSends = AddList(all, [](cChannel* channel) { return channel->IsFXSend(); });
    mAllFX = AddList(all, [](cChannel* channel) { return channel->isFX(); });
    mAllStereoGroups = AddList(all, OfType(STEREO_GROUP_CHANNEL));
    mAllStereoAuxes = AddList(all, OfType(STEREO_AUX_CHANNEL));
    mAllStereoMatrices = AddList(all, OfType(STEREO_MATRIX_CHANNEL));
    mAllMainChannels = AddList(all, OfType(MAIN_CHANNEL));
    mVisibleChannels = AddList(all, Visible());
    mVisibleInputChannels = AddList(mInputChannels, Visible());
    mMonoInputChannels = AddList(mVisibleInputChannels, Stereo(false));
    mVisibleMixOutputChannels = AddList(mMixOutputChannels, Visible());
    mMixOutputsWithoutFXSends = AddList(mMixOutputChannels, [](cChannel* channel) {
        return channel->GetChannelStripType() != UNUSED_CHANNEL && !channel->IsFXSend();
    });
    mVisibleMixOutputChannelsWithoutFXSends =
        AddList(mVisibleMixOutputChannels, [](cChannel* channel) { return !channel->IsFXSend(); });
    mVisibleMixOutputChannelsWithMonitorsButNotFXSends = AddList(all, [](cChannel* channel) {
        const bool mix = channel->isMixOutput() && !channel->IsFXSend();
        return channel->isVisible() && (mix || channel->isMonitor());
    });
    mVisibleFXReturnChannels = AddList(mFXReturnChannels, Visible());
    mVisibleDCAChannels = AddList(mDCAChannels, Visible());
    mVisibleMuteGroupChannels = AddList(mMuteGroupChannels, Visible());
    mVisibleMonitorChannels = AddList(mMonitorChannels, Visible());
    mStereoIEMChannel = AddList(mVisibleMonitorChannels, Stereo(true));
    mMonoWedgeChannel = AddList(mVisibleMonitorChannels, Stereo(false));
    mVisibleMonitorAudioChannels = AddList(mMonitorAudioChannels, Visible());
    mVisibleMIDIStrips = AddList(mMIDIStrips, Visible());
    mVisibleFXSendChannels = AddList(mAllFXSends, Visible());
    mVisibleFXChannels = AddList(mAllFX, Visible());
}

// ---- Lists made on request ---------------------------------------------------------------------

cSimpleFilterModel* cChannelManager::channelsAsModel(eChannelStripType ChannelStripType)
{
    return MakeSimpleFilterModelObject<cChannel>(mVisibleChannels, mObjectRole, OfType(ChannelStripType), this);
}

cSimpleFilterModel* cChannelManager::GetVisibleChannelsAsModel(eChannelStripType ChannelStripType)
{
    return MakeSimpleFilterModel<cChannel>(mAllChannels, mObjectRole, [ChannelStripType](cChannel* channel) {
        return channel->isVisible() && channel->GetChannelStripType() == ChannelStripType;
    }, nullptr);
}

cSimpleFilterModelObject* cChannelManager::GetVisibleChannelsAsModel(QVector<eChannelStripType> types, QObject* parent) const
{
    return MakeSimpleFilterModelObject<cChannel>(mAllChannels, mObjectRole, [types](cChannel* channel) {
        return channel->isVisible() && types.contains(channel->GetChannelStripType());
    }, parent);
}

cSimpleFilterModel* cChannelManager::GetChannelsAsModel(QList<sChannelStripKey> keys) const
{
    return MakeSimpleFilterModel<cChannel>(mAllChannels, mObjectRole, [keys](cChannel* channel) {
        return keys.contains(channel->GetChannelStripKey());
    }, nullptr);
}

cSimpleFilterModel* cChannelManager::GetChannelsAsModel(QVector<eChannelStripType> types) const
{
    return MakeSimpleFilterModel<cChannel>(mAllChannels, mObjectRole, [types](cChannel* channel) {
        return types.contains(channel->GetChannelStripType());
    }, nullptr);
}

cSimpleFilterModel* cChannelManager::GetChannelsAsModel(eChannelStripType type) const
{
    return MakeSimpleFilterModel<cChannel>(mAllChannels, mObjectRole, OfType(type), nullptr);
}

ListModelHelper<cChannel> cChannelManager::GetChannels(QList<sChannelStripKey> keys) const
{
    return ListModelHelper<cChannel>(GetChannelsAsModel(keys), mObjectRole, true);
}

ListModelHelper<cChannel> cChannelManager::GetChannels(QVector<eChannelStripType> types) const
{
    return ListModelHelper<cChannel>(GetChannelsAsModel(types), mObjectRole, true);
}

ListModelHelper<cChannel> cChannelManager::GetChannels(eChannelStripType type) const
{
    return ListModelHelper<cChannel>(GetChannelsAsModel(type), mObjectRole, true);
}

// ---- Lookups -------------------------------------------------------------------------------------

cChannel* cChannelManager::GetChannel(sChannelStripKey key) const
{
    for (cChannel* channel : *mAllChannels)
    {
        if (channel->GetChannelStripKey() == key)
            return channel->GetChannelStripType() == UNUSED_CHANNEL ? nullptr : channel;
    }
    return nullptr;
}

cChannel* cChannelManager::GetChannel(eChannelStripType type, UBYTE number) const
{
    return GetChannel(sChannelStripKey(type, number));
}

cChannel* cChannelManager::GetChannel(sChannelStripKey key, const sMixerConfigurationSettings& mixer) const
{
    if (!nChannelTypeTexts::IsMix(key.mChannelStripType))
        return GetChannel(key);
    if (!mixer.DoesMixChannelExist(key))
        return nullptr;
    const int row = static_cast<UBYTE>(mixer.GetNumberOfMixChannel(key));
    if (row >= mMixOutputChannels->rowCount())
        return nullptr;
    return qobject_cast<cChannel*>(mMixOutputChannels->index(row, 0).data(mObjectRole).value<QObject*>());
}

cChannel* cChannelManager::GetChannel(eChannelStripType type, UBYTE number, const sMixerConfigurationSettings& mixer) const
{
    return GetChannel(sChannelStripKey(type, number), mixer);
}

cChannel* cChannelManager::GetPreviousChannel(cChannel* channel)
{
    if (!channel)
        return nullptr;
    ListModelHelper<cChannel> list(GetVisibleChannelsAsModel(channel->GetChannelStripType()), mObjectRole, true);
    const int position = list.IndexOf(channel);
    if (position <= 0)
    {
        if (channel->GetChannelStripType() == STEREO_IEM_CHANNEL)
            return GetChannel(MONO_WEDGE_CHANNEL, 0);
        return channel;
    }
    return qobject_cast<cChannel*>(list.Model()->index(position - 1, 0).data(mObjectRole).value<QObject*>());
}

cChannel* cChannelManager::GetNextChannel(cChannel* channel)
{
    if (!channel)
        return nullptr;
    ListModelHelper<cChannel> list(GetVisibleChannelsAsModel(channel->GetChannelStripType()), mObjectRole, true);
    const int position = list.IndexOf(channel);
    if (position + 1 >= list.Count())
    {
        if (channel->GetChannelStripType() == MONO_WEDGE_CHANNEL)
            return GetChannel(STEREO_IEM_CHANNEL, 0);
        return channel;
    }
    return qobject_cast<cChannel*>(list.Model()->index(position + 1, 0).data(mObjectRole).value<QObject*>());
}

// ---- Configuration changes -----------------------------------------------------------------------

bool cChannelManager::RequeuedToGuiThread(const std::function<void()>& call)
{
    if (QThread::currentThread() == thread())
        return false;
    QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
    return true;
}

void cChannelManager::NewMixerConfiguration(const sMixerConfigurationSettings& mixer,
                                            const sInputConfigurationSettings& inputs, bool showRestore)
{
    if (RequeuedToGuiThread([this, mixer, inputs, showRestore] { NewMixerConfiguration(mixer, inputs, showRestore); }))
        return;
    mMixer = mixer;
    mInputs = inputs;
    QList<cChannel*> mixes;
    for (cChannel* channel : GetAllMixOutputChannels())
        mixes << channel;
    for (cChannel* channel : mixes)
        channel->ReleaseAllParentage();
    for (cChannel* channel : mixes)
        channel->SyncState(mixer, inputs, false);
    if (mPoints)
    {
        for (cChannel* channel : mixes)
            mPoints->PerformInitialReceivePointValidation(channel);
    }
}

void cChannelManager::NewInputConfiguration()
{
    if (RequeuedToGuiThread([this] { NewInputConfiguration(); }))
        return;
    QList<cChannel*> inputs;
    for (cChannel* channel : GetAllInputChannels())
        inputs << channel;
    for (cChannel* channel : inputs)
        channel->ReleaseAllParentage();
    if (const cProjectConfigurationSource* source = cProjectUIUtility::GetConfigurationSource())
    {
        mMixer = source->GetMixerConfiguration();
        mInputs = source->GetInputConfiguration();
    }
    for (cChannel* channel : inputs)
        channel->SyncState(mMixer, mInputs, false);
}

void cChannelManager::DestroyDrivers()
{
    for (cChannel* channel : *mAllChannels)
        channel->DestroyDrivers();
}
