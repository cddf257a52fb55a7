#include "cInputDelayDriver.h"

#include "cFPGADelayUnit.h"

cInputDelayDriver::cInputDelayDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& store,
                                     cFPGADelayUnit* unit)
    : cDelayDriver(name, channel, store, false), mUnit(unit)
{
}

cInputDelayDriver::~cInputDelayDriver()
{
    DestroyAudioObject();
}

void cInputDelayDriver::SetDelay(UWORD samples)
{
    if (mUnit)
        mUnit->WriteDelayAmount(GetChannel(), samples);
}

UWORD cInputDelayDriver::GetMaximumDelay() const
{
    return static_cast<UWORD>(cFPGADelayUnit::GetDelayLimit(GetChannel()));
}
