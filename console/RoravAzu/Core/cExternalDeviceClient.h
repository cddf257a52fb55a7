#pragma once
// What the external-device worker needs of a wireless client, and the one place a client
// implementation is installed. Until one is installed, starting the client creates
// nothing and the worker carries out the requests that need no device itself.
//
// Thread rules: a client is made, used and destroyed on the worker thread, except
// WakeLibStartedWait, which the controller calls from its own thread while shutting down.
#include "AudioSource.h"
#include "VQTypes.h"

#include <QString>

#include <functional>
#include <memory>

class cExternalDeviceManager;

class cExternalDeviceClient
{
public:
    using tFactory = std::function<std::unique_ptr<cExternalDeviceClient>(cExternalDeviceManager&)>;

    virtual ~cExternalDeviceClient() = default;

    // Blocks until the client's stack has started; WakeLibStartedWait releases a waiter.
    virtual void WaitForLibStarted() = 0;
    virtual void WakeLibStartedWait() = 0;
    // Node names arrive as at most 8 bytes of local 8-bit text.
    virtual void SetLocate(const char* nodeName, bool locate) = 0;
    virtual void SetGain(const char* nodeName, UBYTE channel, SBYTE gain) = 0;
    virtual void SetMute(const char* nodeName, UBYTE channel, UBYTE mute) = 0;
    virtual void DeviceSetAudioSourceRequested(const QString& nodeName, UBYTE channel, const sAudioSource& source) = 0;
    virtual void DeviceSetAllAudioSourceRequested(const QString& nodeName, UBYTE category, UBYTE channelCount,
                                                  UBYTE quadversityMode, const sAudioSource& source0,
                                                  const sAudioSource& source1, const sAudioSource& source2,
                                                  const sAudioSource& source3) = 0;
    virtual void ClearAllUnconnectedAndMutedDevices() = 0;
    virtual void UnassignAllUnconnectedChannels() = 0;
    virtual void UnassignAllChannels() = 0;
    virtual void RequestingFullStatusUpdate(const char* nodeName) = 0;

    // Install before the rack engine is built; an empty factory uninstalls.
    static void InstallFactory(tFactory factory);
    // Null when none is installed.
    static std::unique_ptr<cExternalDeviceClient> Create(cExternalDeviceManager& manager);
};
