#include "cFXManagerDriver.h"

#include "cFXManagerNetObject.h"

#include <cstdio>

cFXManagerDriver::cFXManagerDriver(UBYTE fxNum, cFXGlobalTapTempo* globalTapTempo, cNonVolatileStorageManager& store,
                                   cMonitorManager* monitorManager, cZorvelFDSPFx* fdspFx, UBYTE fdspIndex,
                                   cFPGAFxChannelProc* fxChannelProc)
    : cFXManagerDriverBase(fxChannelProc)
{
    const UBYTE rackNum = static_cast<UBYTE>(fxNum + 4 * fdspIndex);
    char name[32];
    std::snprintf(name, sizeof(name), cFXManagerNetObject::NAME_FORMAT, rackNum + 1);
    mNetObject = new cFXManagerNetObject(name, this, fxNum, rackNum, globalTapTempo, store, monitorManager, fdspFx);
    mAudioObject = mNetObject;
    SetFXDriverData(mNetObject);
    BypassWetDry(true);
}

// The net object's tick calls back into this driver: it goes before the driver's parts.
cFXManagerDriver::~cFXManagerDriver()
{
    DestroyAudioObject();
    mNetObject = nullptr;
}

void cFXManagerDriver::SetRecallFilter(bool filter)
{
    if (mNetObject)
        mNetObject->SetRecallFilter(filter);
}
