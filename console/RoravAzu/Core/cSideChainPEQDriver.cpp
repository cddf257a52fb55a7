#include "cSideChainPEQDriver.h"

#include "FPGAProcessors.h"
#include "cFPGAAudioProc.h"
#include "cSideChainPEQNetObject.h"

cSideChainPEQDriver::cSideChainPEQDriver(const char* name, cNonVolatileStorageManager& store, const sSetup& setup)
    : mFrontEnd(setup.mFrontEnd), mBaseAddress(setup.mBaseAddress)
{
    mAudioObject = new cSideChainPEQNetObject(name, setup.mBands, this, store, setup.mDivisor, setup.mSamplePeriod,
                                              setup.mSampleRate, setup.mFullScale, setup.mForceDefaults);
}

cSideChainPEQDriver::~cSideChainPEQDriver()
{
    DestroyAudioObject();
}

cSideChainPEQNetObject* cSideChainPEQDriver::GetFilter() const
{
    return static_cast<cSideChainPEQNetObject*>(mAudioObject);
}

void cSideChainPEQDriver::Reset()
{
    if (GetFilter())
        GetFilter()->Reset();
}

void cSideChainPEQDriver::SetRecallFilter(bool filtered)
{
    if (GetFilter())
        GetFilter()->SetRecallFilter(filtered);
}

void cSideChainPEQDriver::UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4)
{
    if (!mFrontEnd)
        return;
    mFrontEnd->WriteOneBiquad(static_cast<UWORD>(mBaseAddress + 5 * band), c2, c1, c0, c4, c3);
}
