#include "cParametricEQDriver.h"

#include "cCoefficientWriter.h"
#include "cParametricEQUnit.h"

cParametricEQDriver::cParametricEQDriver(const char* name, UBYTE bands, cNonVolatileStorageManager& store,
                                         const sSetup& setup)
    : mWriter(setup.mWriter), mProcessor(setup.mProcessor), mCoefficientBase(setup.mCoefficientBase),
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
    if (!mWriter || band < 0)
        return;
    mWriter->WriteOneBiquad(mProcessor, static_cast<UWORD>(mCoefficientBase + WORDS_PER_BAND * band), b2, b1, b0,
                            na2, na1);
}

void cParametricEQDriver::SetLPFBypassState(bool bypassed)
{
    if (!mWriter || !mFlagList)
        return;
    mWriter->SetFlagMemory(mProcessor, static_cast<UBYTE>(mChannel), mFlagList->mLPFBypass, bypassed);
}
