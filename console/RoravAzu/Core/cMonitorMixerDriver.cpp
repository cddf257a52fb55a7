#include "cMonitorMixerDriver.h"

#include "cCoeffLookup.h"
#include "cFPGAMonitorProc.h"
#include "cMonitorMixer.h"

cMonitorMixerDriver::cMonitorMixerDriver(cFPGAMonitorProc* frontEnd, cDCALevelsAndMutesInterface* dca,
                                         cNonVolatileStorageManager& store)
    : mFrontEnd(frontEnd)
{
    mMixer = std::make_unique<cMonitorMixer>(this, dca, store);
}

cMonitorMixerDriver::~cMonitorMixerDriver() = default;

void cMonitorMixerDriver::WriteWedge(ULONG coefficient)
{
    if (mFrontEnd)
        mFrontEnd->SetMonitorPFLUtilityCoef(0, WEDGE_INDEX, coefficient);
}

void cMonitorMixerDriver::WriteIEM(ULONG coefficient)
{
    if (mFrontEnd)
        mFrontEnd->SetMonitorPFLUtilityCoef(0, IEM_INDEX, coefficient);
}

void cMonitorMixerDriver::SetPFLTrimAtten(UBYTE pafl, SWORD gain)
{
    if (mFrontEnd)
        mFrontEnd->SetMonitorPFLUtilityCoef(pafl, PFL_TRIM_INDEX, COEFF_LOOKUP.GetCoeffS1d23(gain, 0, 0));
}
