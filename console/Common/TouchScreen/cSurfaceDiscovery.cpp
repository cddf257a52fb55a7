#include "cSurfaceDiscovery.h"

#include "Syscall.h"

cSurfaceDiscovery* cSurfaceDiscovery::sInstance = nullptr;
QMutex cSurfaceDiscovery::sMutex;

cSurfaceDiscovery* cSurfaceDiscovery::Instance()
{
    if (!sInstance)
    {
        QMutexLocker lock(&sMutex);
        if (!sInstance)
            sInstance = new cSurfaceDiscovery();
    }
    return sInstance;
}

void cSurfaceDiscovery::DeleteInstance()
{
    cSurfaceDiscovery* instance = nullptr;
    {
        QMutexLocker lock(&sMutex);
        instance = sInstance;
        sInstance = nullptr;
    }
    // Outside the mutex: the destructor takes the poll lock, and Instance must not wait on it.
    delete instance;
}

void cSurfaceDiscovery::Connect(const char* hostName, cApplicationSurfaceInterface* application,
                                eEnableLocalObjects localObjects)
{
    cSyscallPollLocker lock;
    delete mDiscoveryObject;
    mDiscoveryObject = new cSurfaceDiscoveryObject("Surface Discovery Object", hostName ? hostName : "", localObjects,
                                                   application, MOST_SEEK_ATTEMPTS, true);
}

cSurfaceDiscovery::~cSurfaceDiscovery()
{
    cSyscallPollLocker lock;
    delete mDiscoveryObject;
    mDiscoveryObject = nullptr;
}
