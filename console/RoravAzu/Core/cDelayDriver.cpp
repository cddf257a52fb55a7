#include "cDelayDriver.h"

#include "cDelay.h"

cDelayDriver::cDelayDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& store, bool reset)
    : mChannel(channel)
{
    mAudioObject = new cDelay(name, this, store, reset);
}

cDelayDriver::~cDelayDriver()
{
    DestroyAudioObject();
}

cDelay* cDelayDriver::GetDelay() const
{
    return static_cast<cDelay*>(mAudioObject);
}

void cDelayDriver::Reset()
{
    if (GetDelay())
        GetDelay()->LoadDefaults();
}

void cDelayDriver::SetRecallFilter(bool filtered)
{
    if (GetDelay())
        GetDelay()->SetRecallFilter(filtered);
}
