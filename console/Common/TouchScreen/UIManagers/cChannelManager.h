#pragma once
// The touch screen's single owner of the channel model: one cChannel for every strip the
// console can ever show (189), made once and never rebuilt. A configuration change makes
// the affected channels re-synchronise themselves; the typed lists are live filters over
// the pool and follow by themselves. QML reaches it as UI.channelManager.
//
// Thread rules: GUI thread. A configuration change called from another thread requeues
// itself onto the GUI thread with copies of its arguments, since QML reads the model there.
#include "ChannelStripTypes.h"
#include "InputConfigurationSettings.h"
#include "ListModelHelper.h"
#include "MixerConfigurationSettings.h"
#include "QQmlObjectListModel.h"
#include "cChannel.h"
#include "cSimpleFilterModel.h"

#include <QList>
#include <QObject>
#include <QVector>

#include <functional>

class cAudioSendReceivePointManager;

class cChannelManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase* allChannels READ GetAllChannelsBase CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* inputChannels MEMBER mInputChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* monoInputChannels MEMBER mMonoInputChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* mixOutputChannels MEMBER mMixOutputChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* monoGroupChannels MEMBER mMonoGroupChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* stereoGroupChannels MEMBER mStereoGroupChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* monoAuxChannels MEMBER mMonoAuxChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* stereoAuxChannels MEMBER mStereoAuxChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* monoFXSendChannels MEMBER mMonoFXSendChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* stereoFXSendChannels MEMBER mStereoFXSendChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* monoMatrixChannels MEMBER mMonoMatrixChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* stereoMatrixChannels MEMBER mStereoMatrixChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* mainChannels MEMBER mMainChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* allMainChannels MEMBER mAllMainChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* fxReturnChannels MEMBER mFXReturnChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* dcaChannels MEMBER mDCAChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* muteGroupChannels MEMBER mMuteGroupChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* monitorChannels MEMBER mMonitorChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* monitorAudioChannels MEMBER mMonitorAudioChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* midiStrips MEMBER mMIDIStrips CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleInputChannels MEMBER mVisibleInputChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleMixOutputChannels MEMBER mVisibleMixOutputChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleMixOutputChannelsWithoutFXSends MEMBER mVisibleMixOutputChannelsWithoutFXSends CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleMixOutputChannelsWithMonitorsButNotFXSends MEMBER mVisibleMixOutputChannelsWithMonitorsButNotFXSends CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleFXReturnChannels MEMBER mVisibleFXReturnChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleDCAChannels MEMBER mVisibleDCAChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleMuteGroupChannels MEMBER mVisibleMuteGroupChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleMonitorChannels MEMBER mVisibleMonitorChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleMonitorAudioChannels MEMBER mVisibleMonitorAudioChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleMIDIStrips MEMBER mVisibleMIDIStrips CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleFXSendChannels MEMBER mVisibleFXSendChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* visibleFXChannels MEMBER mVisibleFXChannels CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* stereoIEMChannel MEMBER mStereoIEMChannel CONSTANT)
    Q_PROPERTY(cSimpleFilterModel* monoWedgeChannel MEMBER mMonoWedgeChannel CONSTANT)

public:
    static constexpr int NUMBER_OF_INPUTS = 64;
    static constexpr int NUMBER_OF_MIXES = 42;
    static constexpr int NUMBER_OF_FX_RETURNS = 24;
    static constexpr int NUMBER_OF_DCAS = 16;
    static constexpr int NUMBER_OF_MUTE_GROUPS = 8;
    static constexpr int NUMBER_OF_MONITORS = 3;
    static constexpr int NUMBER_OF_MIDI_STRIPS = 32;
    static constexpr int NUMBER_OF_CHANNELS = 189;
    static constexpr int NUMBER_OF_LISTS = 40;

    cChannelManager(cAudioSendReceivePointManager* points, const sMixerConfigurationSettings& mixer,
                    const sInputConfigurationSettings& inputs, QObject* parent);

    // The role of the all-channels list that holds the channel itself.
    static int ObjectRole() { return mObjectRole; }

    QQmlObjectListModel<cChannel>* GetAllChannelsModel() const { return mAllChannels; }
    QQmlObjectListModelBase* GetAllChannelsBase() const { return mAllChannels; }

    Q_INVOKABLE cSimpleFilterModel* GetVisibleChannelsAsModel(eChannelStripType ChannelStripType);

    cChannel* GetChannel(sChannelStripKey key) const;
    cChannel* GetChannel(eChannelStripType type, UBYTE number) const;
    cChannel* GetChannel(sChannelStripKey key, const sMixerConfigurationSettings& mixer) const;
    cChannel* GetChannel(eChannelStripType type, UBYTE number, const sMixerConfigurationSettings& mixer) const;
    cChannel* GetPreviousChannel(cChannel* channel);
    cChannel* GetNextChannel(cChannel* channel);

    cSimpleFilterModelObject* GetVisibleChannelsAsModel(QVector<eChannelStripType> types, QObject* parent) const;
    cSimpleFilterModel* GetChannelsAsModel(QList<sChannelStripKey> keys) const;
    cSimpleFilterModel* GetChannelsAsModel(QVector<eChannelStripType> types) const;
    cSimpleFilterModel* GetChannelsAsModel(eChannelStripType type) const;
    ListModelHelper<cChannel> GetChannels(QList<sChannelStripKey> keys) const;
    ListModelHelper<cChannel> GetChannels(QVector<eChannelStripType> types) const;
    ListModelHelper<cChannel> GetChannels(eChannelStripType type) const;

    ListModelHelper<cChannel> GetAllChannels() const { return View(mAllChannels); }
    ListModelHelper<cChannel> GetAllInputChannels() const { return View(mInputChannels); }
    ListModelHelper<cChannel> GetVisibleInputChannels() const { return View(mVisibleInputChannels); }
    ListModelHelper<cChannel> GetAllMixOutputChannels() const { return View(mMixOutputChannels); }
    ListModelHelper<cChannel> GetVisibleMixOutputChannels() const { return View(mVisibleMixOutputChannels); }
    ListModelHelper<cChannel> GetMixOutputChannelsWithoutFXSends() const { return View(mMixOutputsWithoutFXSends); }
    ListModelHelper<cChannel> GetVisibleMixOutputChannelsWithoutFXSends() const { return View(mVisibleMixOutputChannelsWithoutFXSends); }
    ListModelHelper<cChannel> GetMonoGroupChannels() const { return View(mMonoGroupChannels); }
    ListModelHelper<cChannel> GetAllStereoGroupChannels() const { return View(mAllStereoGroups); }
    ListModelHelper<cChannel> GetMonoAuxChannel() const { return View(mMonoAuxChannels); }
    ListModelHelper<cChannel> GetAllStereoAuxChannels() const { return View(mAllStereoAuxes); }
    ListModelHelper<cChannel> GetMonoMatrixChannels() const { return View(mMonoMatrixChannels); }
    ListModelHelper<cChannel> GetAllStereoMatrixChannels() const { return View(mAllStereoMatrices); }
    ListModelHelper<cChannel> GetAllMainChannels() const { return View(mAllMainChannels); }
    ListModelHelper<cChannel> GetAllFXChannels() const { return View(mAllFX); }
    ListModelHelper<cChannel> GetVisibleFXChannels() const { return View(mVisibleFXChannels); }
    ListModelHelper<cChannel> GetAllFXSendChannels() const { return View(mAllFXSends); }
    ListModelHelper<cChannel> GetVisibleFXSendChannels() const { return View(mVisibleFXSendChannels); }
    ListModelHelper<cChannel> GetAllFXReturnChannels() const { return View(mFXReturnChannels); }
    ListModelHelper<cChannel> GetVisibleFXReturnChannels() const { return View(mVisibleFXReturnChannels); }
    ListModelHelper<cChannel> GetDCAChannels() const { return View(mDCAChannels); }
    ListModelHelper<cChannel> GetMuteGroupChannels() const { return View(mMuteGroupChannels); }
    ListModelHelper<cChannel> GetMonitorChannels() const { return View(mMonitorAudioChannels); }
    ListModelHelper<cChannel> GetVisibleMonitorChannels() const { return View(mVisibleMonitorChannels); }
    ListModelHelper<cChannel> GetMIDIStripChannels() const { return View(mMIDIStrips); }
    // The visible channels of every type (the source of channelsAsModel).
    ListModelHelper<cChannel> GetVisibleChannels() const { return View(mVisibleChannels); }
    // The 40 fixed lists in creation order (for tests and diagnostics).
    QList<cSimpleFilterModel*> GetFixedLists() const { return mFixedLists; }

    void NewMixerConfiguration(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs,
                               bool showRestore);
    void NewInputConfiguration();
    void DestroyDrivers();

public slots:
    cSimpleFilterModel* channelsAsModel(eChannelStripType ChannelStripType);
    cChannel* getChannel(sChannelStripKey ChannelStripKey) { return GetChannel(ChannelStripKey); }
    sChannelStripKey constructChannelStripKey(eChannelStripType Type, int Number)
    {
        return sChannelStripKey(Type, static_cast<UBYTE>(Number));
    }

private:
    template <class Predicate>
    cSimpleFilterModel* AddList(QAbstractItemModel* source, Predicate predicate);
    void CreateCategory(cChannel::eChannelType category, int count, int firstIndex, bool paired);
    void PairChannels(const QList<cChannel*>& channels);
    void CreateLists();
    ListModelHelper<cChannel> View(QAbstractItemModel* model) const
    {
        return ListModelHelper<cChannel>(model, mObjectRole, false);
    }
    bool RequeuedToGuiThread(const std::function<void()>& call);

    static int mObjectRole;

    QQmlObjectListModel<cChannel>* mAllChannels;
    cSimpleFilterModel* mInputChannels = nullptr;
    cSimpleFilterModel* mMixOutputChannels = nullptr;
    cSimpleFilterModel* mMonoGroupChannels = nullptr;
    cSimpleFilterModel* mStereoGroupChannels = nullptr;
    cSimpleFilterModel* mMonoAuxChannels = nullptr;
    cSimpleFilterModel* mStereoAuxChannels = nullptr;
    cSimpleFilterModel* mMonoFXSendChannels = nullptr;
    cSimpleFilterModel* mStereoFXSendChannels = nullptr;
    cSimpleFilterModel* mMonoMatrixChannels = nullptr;
    cSimpleFilterModel* mStereoMatrixChannels = nullptr;
    cSimpleFilterModel* mMainChannels = nullptr;
    cSimpleFilterModel* mFXReturnChannels = nullptr;
    cSimpleFilterModel* mDCAChannels = nullptr;
    cSimpleFilterModel* mMuteGroupChannels = nullptr;
    cSimpleFilterModel* mMonitorChannels = nullptr;
    cSimpleFilterModel* mMonitorAudioChannels = nullptr;
    cSimpleFilterModel* mMIDIStrips = nullptr;
    cSimpleFilterModel* mAllFXSends = nullptr;
    cSimpleFilterModel* mAllFX = nullptr;
    cSimpleFilterModel* mAllStereoGroups = nullptr;
    cSimpleFilterModel* mAllStereoAuxes = nullptr;
    cSimpleFilterModel* mAllStereoMatrices = nullptr;
    cSimpleFilterModel* mAllMainChannels = nullptr;
    cSimpleFilterModel* mVisibleChannels = nullptr;
    cSimpleFilterModel* mVisibleInputChannels = nullptr;
    cSimpleFilterModel* mMonoInputChannels = nullptr;
    cSimpleFilterModel* mVisibleMixOutputChannels = nullptr;
    cSimpleFilterModel* mMixOutputsWithoutFXSends = nullptr;
    cSimpleFilterModel* mVisibleMixOutputChannelsWithoutFXSends = nullptr;
    cSimpleFilterModel* mVisibleMixOutputChannelsWithMonitorsButNotFXSends = nullptr;
    cSimpleFilterModel* mVisibleFXReturnChannels = nullptr;
    cSimpleFilterModel* mVisibleDCAChannels = nullptr;
    cSimpleFilterModel* mVisibleMuteGroupChannels = nullptr;
    cSimpleFilterModel* mVisibleMonitorChannels = nullptr;
    cSimpleFilterModel* mStereoIEMChannel = nullptr;
    cSimpleFilterModel* mMonoWedgeChannel = nullptr;
    cSimpleFilterModel* mVisibleMonitorAudioChannels = nullptr;
    cSimpleFilterModel* mVisibleMIDIStrips = nullptr;
    cSimpleFilterModel* mVisibleFXSendChannels = nullptr;
    cSimpleFilterModel* mVisibleFXChannels = nullptr;
    QList<cSimpleFilterModel*> mFixedLists;
    cAudioSendReceivePointManager* mPoints;
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
};
