#include "cDirectOutputDriver.h"

#include "cCoeffLookup.h"
#include "cDirectOutput.h"
#include "cFPGAInputProc.h"

cDirectOutputDriver::cDirectOutputDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& store,
                                         cFPGAInputProc* frontEnd, UWORD trimAddress)
    : mFrontEnd(frontEnd), mTrimAddress(trimAddress)
{
    mAudioObject = new cDirectOutput(name, this, store, channel);
}

cDirectOutputDriver::~cDirectOutputDriver()
{
    DestroyAudioObject();
}

cDirectOutput* cDirectOutputDriver::GetDirectOutput() const
{
    return static_cast<cDirectOutput*>(mAudioObject);
}

ULONG cDirectOutputDriver::TrimWord(SWORD gain)
{
    if (gain >= -DEAD_BAND && gain <= DEAD_BAND)
        gain = 0;
    return COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0);
}

void cDirectOutputDriver::SetTrim(SWORD gain)
{
    if (mFrontEnd)
        mFrontEnd->WriteCoefficientMemory(mTrimAddress, TrimWord(gain));
}

void cDirectOutputDriver::SetSource(UBYTE point)
{
    if (mFrontEnd)
        mFrontEnd->SetDirectOutSourcePoint(point);
}

void cDirectOutputDriver::Reset()
{
    if (GetDirectOutput())
        GetDirectOutput()->LoadDefaults();
}

void cDirectOutputDriver::SetRecallFilter(bool filtered)
{
    if (GetDirectOutput())
        GetDirectOutput()->SetRecallFilter(filtered);
}

void cDirectOutputDriver::NewInputStereoConfiguration()
{
    if (GetDirectOutput())
        GetDirectOutput()->NewInputStereoConfiguration();
}
