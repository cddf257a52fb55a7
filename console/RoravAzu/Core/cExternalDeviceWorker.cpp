#include "cExternalDeviceWorker.h"

#include "DebugTrace.h"
#include "ExternalDeviceTypes.h"
#include "RealTimeScheduling.h"
#include "cExternalDeviceManager.h"

#include <atomic>

namespace
{
std::atomic<bool> gPriorityRefusalLogged(false);

QByteArray ClientNodeName(const QString& name)
{
    return name.toLocal8Bit().left(nExternalDevices::NODE_NAME_LENGTH);
}
} // namespace

cExternalDeviceWorker::cExternalDeviceWorker(cExternalDeviceManager& manager, bool startActive)
    : mManager(manager), mStartActive(startActive), mClientView(nullptr)
{
}

cExternalDeviceWorker::~cExternalDeviceWorker()
{
    mClientView = nullptr;
    mClient.reset();
}

void cExternalDeviceWorker::InitOnThread()
{
    // Refused without the right to real-time scheduling; the low Qt priority then has to do.
    if (!SetCallingThreadRealTimeRoundRobin(REAL_TIME_PRIORITY) && !gPriorityRefusalLogged.exchange(true))
        DEBUG_DIAG("Unable to set ExternalDevice priority");
    if (mStartActive)
        StartShure();
}

void cExternalDeviceWorker::StartShure()
{
    if (mClient)
        return;
    mClient = cExternalDeviceClient::Create(mManager);
    if (!mClient)
        return;
    mClientView = mClient.get();
    mClient->WaitForLibStarted();
}

void cExternalDeviceWorker::WakeLibStartedWait()
{
    if (cExternalDeviceClient* client = mClientView.load())
        client->WakeLibStartedWait();
}

bool cExternalDeviceWorker::IsChannel(UBYTE channel)
{
    if (channel < nExternalDevices::NUMBER_OF_CHANNELS)
        return true;
    DEBUG_ERR("External device request refused: channel %d does not exist", channel);
    return false;
}

void cExternalDeviceWorker::DeviceLocateRequested(QString NodeName, bool Locate)
{
    if (mClient)
        mClient->SetLocate(ClientNodeName(NodeName).constData(), Locate);
}

void cExternalDeviceWorker::DeviceSetGainRequested(QString NodeName, UBYTE ChannelIndex, SBYTE Gain)
{
    if (mClient && IsChannel(ChannelIndex))
        mClient->SetGain(ClientNodeName(NodeName).constData(), ChannelIndex, Gain);
}

void cExternalDeviceWorker::DeviceSetMuteRequested(QString NodeName, UBYTE ChannelIndex, UBYTE Mute)
{
    if (mClient && IsChannel(ChannelIndex))
        mClient->SetMute(ClientNodeName(NodeName).constData(), ChannelIndex, Mute);
}

void cExternalDeviceWorker::DeviceSetAudioSourceRequested(QString NodeName, UBYTE ChannelIndex,
                                                          sAudioSource AudioSource)
{
    if (!IsChannel(ChannelIndex))
        return;
    if (mClient)
        mClient->DeviceSetAudioSourceRequested(NodeName, ChannelIndex, AudioSource);
    else
        mManager.DeviceAudioSourceSet(NodeName, AudioSource, ChannelIndex);
}

void cExternalDeviceWorker::DeviceSetAllAudioSourceRequested(QString NodeName, UBYTE DeviceCategory,
                                                             UBYTE ChannelCount, UBYTE QuadversityMode,
                                                             sAudioSource AudioSource0, sAudioSource AudioSource1,
                                                             sAudioSource AudioSource2, sAudioSource AudioSource3)
{
    if (mClient)
        mClient->DeviceSetAllAudioSourceRequested(NodeName, DeviceCategory, ChannelCount, QuadversityMode,
                                                  AudioSource0, AudioSource1, AudioSource2, AudioSource3);
    else
        mManager.DeviceAllAudioSourceSet(NodeName, DeviceCategory, ChannelCount, QuadversityMode, AudioSource0,
                                         AudioSource1, AudioSource2, AudioSource3);
}

void cExternalDeviceWorker::ClearAllUnconnectedAndMutedDevices()
{
    if (mClient)
        mClient->ClearAllUnconnectedAndMutedDevices();
    else
        mManager.ClearingAllUnconnectedAndMutedDevices();
}

void cExternalDeviceWorker::UnassignAllUnconnectedChannels()
{
    if (mClient)
        mClient->UnassignAllUnconnectedChannels();
    else
        mManager.UnassigningAllUnconnectedChannels();
}

void cExternalDeviceWorker::UnassignAllChannels()
{
    if (mClient)
        mClient->UnassignAllChannels();
    else
        mManager.UnassigningAllChannels();
}

void cExternalDeviceWorker::RequestingFullStatusUpdate(QString NodeName)
{
    if (mClient)
        mClient->RequestingFullStatusUpdate(ClientNodeName(NodeName).constData());
}

void cExternalDeviceWorker::SetShureSystemActive(bool Active)
{
    if (Active)
        StartShure();
}
