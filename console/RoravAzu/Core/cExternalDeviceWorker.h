#pragma once
// Carries the external device manager's requests out on a thread of its own. It owns the
// wireless client (made by the installed factory when the wireless system is on) and
// hands each request to it; while there is none, it carries out the requests that need no
// device (assigning, unassigning, clearing) on the manager's worker side itself.
//
// Thread rules: lives on the controller's thread; its slots run there in the order the
// manager emitted the signals. The client pointer is also read by the controller while it
// shuts down (atomically, to release a wait for the client's start).
#include "AudioSource.h"
#include "cExternalDeviceClient.h"
#include "cThreadController.h"

#include <atomic>
#include <memory>

class cExternalDeviceManager;

class cExternalDeviceWorker : public cThreadWorker
{
    Q_OBJECT
public:
    static constexpr int REAL_TIME_PRIORITY = 30;

    // `startActive`: the wireless system's stored state when the thread was made.
    cExternalDeviceWorker(cExternalDeviceManager& manager, bool startActive);
    ~cExternalDeviceWorker() override;

    void StartShure();
    void WakeLibStartedWait();
    bool HasClient() const { return mClientView.load() != nullptr; }

public slots:
    void InitOnThread() override;
    void DeviceLocateRequested(QString NodeName, bool Locate);
    void DeviceSetGainRequested(QString NodeName, UBYTE ChannelIndex, SBYTE Gain);
    void DeviceSetMuteRequested(QString NodeName, UBYTE ChannelIndex, UBYTE Mute);
    void DeviceSetAudioSourceRequested(QString NodeName, UBYTE ChannelIndex, sAudioSource AudioSource);
    void DeviceSetAllAudioSourceRequested(QString NodeName, UBYTE DeviceCategory, UBYTE ChannelCount,
                                          UBYTE QuadversityMode, sAudioSource AudioSource0,
                                          sAudioSource AudioSource1, sAudioSource AudioSource2,
                                          sAudioSource AudioSource3);
    void ClearAllUnconnectedAndMutedDevices();
    void UnassignAllUnconnectedChannels();
    void UnassignAllChannels();
    void RequestingFullStatusUpdate(QString NodeName);
    void SetShureSystemActive(bool Active);

private:
    // False (logged) for a channel beyond the device's four.
    static bool IsChannel(UBYTE channel);

    cExternalDeviceManager& mManager;
    bool mStartActive;
    std::unique_ptr<cExternalDeviceClient> mClient;
    std::atomic<cExternalDeviceClient*> mClientView;
};
