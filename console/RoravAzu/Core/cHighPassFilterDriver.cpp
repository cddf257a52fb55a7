#include "cHighPassFilterDriver.h"

#include "cFPGAAudioProc.h"
#include "cHighPassFilter.h"

cHighPassFilterDriver::cHighPassFilterDriver(const char* name, cNonVolatileStorageManager& store,
                                             cFPGAAudioProc* frontEnd, UWORD coefficientBase,
                                             const sInputFlagAddressList* flags, UBYTE channel)
    : mFrontEnd(frontEnd), mCoefficientBase(coefficientBase), mFlags(flags), mChannel(channel)
{
    mAudioObject = new cHighPassFilter(name, this, store);
}

cHighPassFilterDriver::~cHighPassFilterDriver()
{
    DestroyAudioObject();
}

cHighPassFilter* cHighPassFilterDriver::GetFilter() const
{
    return static_cast<cHighPassFilter*>(mAudioObject);
}

void cHighPassFilterDriver::Reset()
{
    if (GetFilter())
        GetFilter()->LoadDefaultSettings();
}

void cHighPassFilterDriver::SetRecallFilter(bool filtered)
{
    if (GetFilter())
        GetFilter()->SetRecallFilter(filtered);
}

void cHighPassFilterDriver::SetBypassState(bool bypassed)
{
    if (mFrontEnd && mFlags)
        mFrontEnd->SetFlagMemory(mChannel, mFlags->mHPFBypass, bypassed);
}

void cHighPassFilterDriver::UpdateCoefficients(int section, ULONG b0, ULONG b1, ULONG b2, ULONG na1, ULONG na2)
{
    if (!mFrontEnd)
        return;
    mFrontEnd->WriteOneBiquad(static_cast<UWORD>(mCoefficientBase + 5 * section), b2, b1, b0,
                            na2, na1);
}
