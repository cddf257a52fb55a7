#include "cMixDelayDriver.h"

#include "cFPGADelayUnit.h"

cMixDelayDriver::cMixDelayDriver(const char* name, UBYTE mix, cNonVolatileStorageManager& store,
                                 cFPGADelayUnit* unit, bool forceDefaults)
    : cDelayDriver(name, mix, store, forceDefaults), mUnit(unit)
{
}

cMixDelayDriver::~cMixDelayDriver()
{
    DestroyAudioObject();
}

void cMixDelayDriver::SetDelay(UWORD samples)
{
    if (mUnit)
        mUnit->WriteDelayAmount(Line(), samples);
}

UWORD cMixDelayDriver::GetMaximumDelay() const
{
    return static_cast<UWORD>(cFPGADelayUnit::GetDelayLimit(Line()));
}
