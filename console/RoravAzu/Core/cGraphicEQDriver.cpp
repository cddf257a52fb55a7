#include "cGraphicEQDriver.h"

#include "GraphicEQBands.h"
#include "cFPGAMixProc.h"
#include "cGraphicEQUnit.h"

cGraphicEQDriver::cGraphicEQDriver(const char* name, cFPGAMixProc* frontEnd, UWORD coefficientBase,
                                   UWORD dryBypassAddress, UWORD wetBypassAddress,
                                   cNonVolatileStorageManager& store, bool forceDefaults)
    : mFrontEnd(frontEnd), mCoefficientBase(coefficientBase), mDryBypassAddress(dryBypassAddress),
      mWetBypassAddress(wetBypassAddress)
{
    mAudioObject = new cGraphicEQUnit(name, this, store, forceDefaults);
}

cGraphicEQDriver::~cGraphicEQDriver()
{
    DestroyAudioObject();
}

cGraphicEQUnit* cGraphicEQDriver::GetUnit() const
{
    return static_cast<cGraphicEQUnit*>(mAudioObject);
}

void cGraphicEQDriver::Reset()
{
    if (GetUnit())
        GetUnit()->LoadDefaultsAndType();
}

void cGraphicEQDriver::SetRecallFilter(bool filtered)
{
    if (GetUnit())
        GetUnit()->SetRecallFilter(filtered);
}

void cGraphicEQDriver::UpdateCoeff(UBYTE band, ULONG b0, ULONG b1, ULONG b2, ULONG na1, ULONG na2)
{
    if (!mFrontEnd || band >= nGEQ::NUMBER_OF_BANDS)
        return;
    mFrontEnd->WriteOneBiquad(static_cast<UWORD>(mCoefficientBase + nGEQ::WORDS_PER_BAND * band), b2, b1, b0, na2,
                              na1);
}

void cGraphicEQDriver::SetBypass(bool bypassed)
{
    if (!mFrontEnd)
        return;
    mFrontEnd->WriteCoefficientMemory(mDryBypassAddress, bypassed ? UNITY_WORD : 0);
    mFrontEnd->WriteCoefficientMemory(mWetBypassAddress, bypassed ? 0 : UNITY_WORD);
}

void cGraphicEQDriver::SetTempBypass(bool bypassed)
{
    if (mFrontEnd)
        mFrontEnd->WriteCoefficientMemory(mWetBypassAddress, bypassed ? 0 : UNITY_WORD);
}
