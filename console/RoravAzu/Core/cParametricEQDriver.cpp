#include "cParametricEQDriver.h"

#include "cFPGAAudioProc.h"
#include "cParametricEQUnit.h"

cParametricEQDriver::cParametricEQDriver(const char* name, UBYTE bands, cNonVolatileStorageManager& store,
                                         const sSetup& setup)
    : mFrontEnd(setup.mFrontEnd), mCoefficientBase(setup.mCoefficientBase),
      mFlagList(setup.mFlagList), mChannel(setup.mChannel)
{
    mAudioObject = new cParametricEQUnit(name, bands, this, store, setup);
}

cParametricEQDriver::~cParametricEQDriver()
{
    DestroyAudioObject();
}

cParametricEQUnit* cParametricEQDriver::GetUnit() const
{
    return static_cast<cParametricEQUnit*>(mAudioObject);
}

void cParametricEQDriver::Reset()
{
    if (GetUnit())
        GetUnit()->LoadDefaults();
}

void cParametricEQDriver::SetRecallFilter(bool filtered)
{
    if (GetUnit())
        GetUnit()->SetRecallFilter(filtered);
}

void cParametricEQDriver::UpdateCoefficients(int band, ULONG b0, ULONG b1, ULONG b2, ULONG na1, ULONG na2)
{
    if (!mFrontEnd || band < 0)
        return;
    mFrontEnd->WriteOneBiquad(static_cast<UWORD>(mCoefficientBase + WORDS_PER_BAND * band), b2, b1, b0,
                            na2, na1);
}

void cParametricEQDriver::SetLPFBypassState(bool bypassed)
{
    if (!mFrontEnd || !mFlagList)
        return;
    mFrontEnd->SetFlagMemory(static_cast<UBYTE>(mChannel), mFlagList->mLPFBypass, bypassed);
}
