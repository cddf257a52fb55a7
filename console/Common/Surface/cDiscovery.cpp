#include "cDiscovery.h"

#include "Syscall.h"

cDiscovery* cDiscovery::sInstance = nullptr;
QMutex cDiscovery::sMutex;

cDiscovery* cDiscovery::Instance()
{
    if (!sInstance)
    {
        QMutexLocker lock(&sMutex);
        if (!sInstance)
            sInstance = new cDiscovery();
    }
    return sInstance;
}

void cDiscovery::DeleteInstance()
{
    cDiscovery* instance = nullptr;
    {
        QMutexLocker lock(&sMutex);
        instance = sInstance;
        sInstance = nullptr;
    }
    delete instance;
}

void cDiscovery::Connect(eForceLocalConnection forceLocal, const char* hostName,
                         cApplicationRoravazuInterface* application, bool createChannelSelector,
                         eEnableLocalObjects localObjects)
{
    cSyscallPollLocker lock;
    delete mDiscoveryObject;
    mDiscoveryObject = new cRoravAzuDiscoveryObject(localObjects, forceLocal, "RoravAzu Discovery Object", hostName,
                                                    application, createChannelSelector, MOST_SEEK_ATTEMPTS, true);
}

cDiscovery::~cDiscovery()
{
    cSyscallPollLocker lock;
    delete mDiscoveryObject;
    mDiscoveryObject = nullptr;
}
