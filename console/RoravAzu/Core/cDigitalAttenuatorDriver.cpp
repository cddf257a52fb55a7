#include "cDigitalAttenuatorDriver.h"

#include "cCoeffLookup.h"
#include "cDigitalAttenuator.h"
#include "cFPGAAudioProc.h"

namespace
{
ULONG Negated(ULONG word)
{
    return ~word + 1;
}

// The 1.23 word of a level with the headroom taken off. A level so low that the headroom
// would carry it past the bottom of the 16-bit range must not wrap round to a loud one:
// off stays off, anything else stays at the bottom.
ULONG Word1d23(SWORD gain)
{
    if (gain == cDigitalAttenuatorDriver::GAIN_OFF)
        return 0;
    const int level = gain - cDigitalAttenuatorDriver::HEADROOM_1D23;
    return COEFF_LOOKUP.GetCoeffS1d23(static_cast<SWORD>(level < -32768 ? -32768 : level), 0, 0);
}
} // namespace

cDigitalAttenuatorDriver::cDigitalAttenuatorDriver(const char* name, cNonVolatileStorageManager& store,
                                                   cFPGAAudioProc* frontEnd, UWORD address, bool reset,
                                                   bool format1d23)
    : mFrontEnd(frontEnd), mAddress(address), mFormat1d23(format1d23)
{
    mAudioObject = new cDigitalAttenuator(name, this, store, reset);
}

cDigitalAttenuatorDriver::~cDigitalAttenuatorDriver()
{
    DestroyAudioObject();
}

cDigitalAttenuator* cDigitalAttenuatorDriver::GetAttenuator() const
{
    return static_cast<cDigitalAttenuator*>(mAudioObject);
}

void cDigitalAttenuatorDriver::Write(ULONG word)
{
    if (mFrontEnd)
        mFrontEnd->WriteCoefficientMemory(mAddress, word);
}

ULONG cDigitalAttenuatorDriver::TrimWord(SWORD gain, bool invert) const
{
    if (gain >= -DEAD_BAND && gain <= DEAD_BAND)
        gain = 0;
    ULONG word = 0;
    if (mFormat1d23)
        word = gain < LOWEST_1D23 ? 0 : Word1d23(gain);
    else
        word = COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0) >> 2;
    return invert ? Negated(word) : word;
}

ULONG cDigitalAttenuatorDriver::MuteWord(bool invert) const
{
    const ULONG word = mFormat1d23 ? 0 : COEFF_LOOKUP.GetCoeffS3d24(GAIN_OFF, 0, 0) >> 2;
    return invert ? Negated(word) : word;
}

ULONG cDigitalAttenuatorDriver::ZerodBWord() const
{
    return mFormat1d23 ? Word1d23(0) : COEFF_LOOKUP.GetCoeffS3d24(0, 0, 0) >> 2;
}

void cDigitalAttenuatorDriver::ChangeDatt(SWORD gain, bool invert)
{
    Write(TrimWord(gain, invert));
}

void cDigitalAttenuatorDriver::WriteMute(bool invert)
{
    Write(MuteWord(invert));
}

void cDigitalAttenuatorDriver::Mute(SWORD gain)
{
    Write(mFormat1d23 ? Word1d23(gain) : COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0) >> 2);
}

void cDigitalAttenuatorDriver::UnMute()
{
    if (GetAttenuator())
        GetAttenuator()->Refresh();
}

void cDigitalAttenuatorDriver::TemporarilySetToZerodB()
{
    Write(ZerodBWord());
}

void cDigitalAttenuatorDriver::Reset()
{
    if (!GetAttenuator())
        return;
    GetAttenuator()->SetGainTracking(false);
    GetAttenuator()->LoadDefaults();
}

void cDigitalAttenuatorDriver::SetRecallFilter(bool filtered)
{
    if (GetAttenuator())
        GetAttenuator()->SetRecallFilter(filtered);
}
