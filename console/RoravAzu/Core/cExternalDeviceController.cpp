#include "cExternalDeviceController.h"

#include "cExternalDeviceManager.h"
#include "cExternalDeviceWorker.h"

cExternalDeviceController::cExternalDeviceController(cExternalDeviceManager& manager)
    : cThreadController(QThread::LowPriority),
      mWorker(new cExternalDeviceWorker(manager, manager.IsShureSystemActive()))
{
    Connect(manager, *mWorker, Qt::QueuedConnection);
    SetThreadWorkerAndStartThread(mWorker);
}

cExternalDeviceController::~cExternalDeviceController()
{
    mWorker->WakeLibStartedWait();
}

void cExternalDeviceController::Connect(cExternalDeviceManager& manager, cExternalDeviceWorker& worker,
                                        Qt::ConnectionType type)
{
    using M = cExternalDeviceManager;
    using W = cExternalDeviceWorker;
    connect(&manager, &M::DeviceLocateRequested, &worker, &W::DeviceLocateRequested, type);
    connect(&manager, &M::DeviceSetGainRequested, &worker, &W::DeviceSetGainRequested, type);
    connect(&manager, &M::DeviceSetMuteRequested, &worker, &W::DeviceSetMuteRequested, type);
    connect(&manager, &M::DeviceSetAudioSourceRequested, &worker, &W::DeviceSetAudioSourceRequested, type);
    connect(&manager, &M::DeviceSetAllAudioSourceRequested, &worker, &W::DeviceSetAllAudioSourceRequested, type);
    connect(&manager, &M::ClearAllUnconnectedAndMutedDevices, &worker, &W::ClearAllUnconnectedAndMutedDevices,
            type);
    connect(&manager, &M::UnassignAllUnconnectedChannels, &worker, &W::UnassignAllUnconnectedChannels, type);
    connect(&manager, &M::UnassignAllChannels, &worker, &W::UnassignAllChannels, type);
    connect(&manager, &M::RequestingFullStatusUpdate, &worker, &W::RequestingFullStatusUpdate, type);
    connect(&manager, &M::SetShureSystemActive, &worker, &W::SetShureSystemActive, type);
}
