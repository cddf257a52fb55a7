#include "cPreampModelDriver.h"

#include "FPGAProcessors.h"
#include "cFPGAAudioProc.h"
#include "cPreampModel.h"

namespace
{
const UWORD CHANNEL_STRIDE = 128;
// Offsets from the channel base of the list's entries 0 to 15.
const UWORD OFFSETS[cPreampModelDriver::NUMBER_OF_ENTRIES] = {4, 8, 5, 6, 7, 9, 10, 11, 17, 12, 13, 14, 16, 15, 18, 19};
} // namespace

cPreampModelDriver::tAddressList cPreampModelDriver::InputAddressList(UBYTE channel)
{
    tAddressList list{};
    for (UBYTE i = 0; i < NUMBER_OF_ENTRIES; ++i)
        list[i] = static_cast<UWORD>(channel * CHANNEL_STRIDE + OFFSETS[i]);
    return list;
}

cPreampModelDriver::cPreampModelDriver(const char* name, cFPGAAudioProc* frontEnd, const tAddressList& addresses,
                                       cNonVolatileStorageManager& store)
    : mFrontEnd(frontEnd), mAddresses(addresses)
{
    mAudioObject = new cPreampModel(name, this, store);
}

cPreampModelDriver::~cPreampModelDriver()
{
    DestroyAudioObject();
}

cPreampModel* cPreampModelDriver::GetModel() const
{
    return static_cast<cPreampModel*>(mAudioObject);
}

void cPreampModelDriver::Reset()
{
    if (GetModel())
        GetModel()->Reset();
}

void cPreampModelDriver::SetRecallFilter(bool filtered)
{
    if (GetModel())
        GetModel()->SetRecallFilter(filtered);
}

void cPreampModelDriver::Write(UBYTE entry, ULONG word)
{
    if (mFrontEnd)
        mFrontEnd->WriteCoefficientMemory(mAddresses[entry], word);
}

void cPreampModelDriver::ChangeHarmonicGainCoeff(ULONG word)
{
    Write(PE_HARMONIC_GAIN, word);
}

void cPreampModelDriver::WritePolynomial(UBYTE first, ULONG w1, ULONG w2, ULONG w3, ULONG w4)
{
    Write(first, w1);
    Write(static_cast<UBYTE>(first + 1), w2);
    Write(static_cast<UBYTE>(first + 2), w3);
    Write(static_cast<UBYTE>(first + 3), w4);
}

void cPreampModelDriver::ChangeStg1PolyCoeff(ULONG w1, ULONG w2, ULONG w3, ULONG w4)
{
    WritePolynomial(PE_STAGE_1_POLY, w1, w2, w3, w4);
}

void cPreampModelDriver::ChangeHiGainStg1Coeff(ULONG word)
{
    Write(PE_STAGE_1_HIGH_GAIN, word);
}

void cPreampModelDriver::ChangeStg1Clip(ULONG upper, ULONG lower)
{
    Write(PE_CLIP_UPPER, upper);
    Write(PE_CLIP_LOWER, lower);
}

void cPreampModelDriver::ChangeStg2PolyCoeff(ULONG w1, ULONG w2, ULONG w3, ULONG w4)
{
    WritePolynomial(PE_STAGE_2_POLY, w1, w2, w3, w4);
}

void cPreampModelDriver::ChangeHiGainStg2Coeff(ULONG word)
{
    Write(PE_STAGE_2_HIGH_GAIN, word);
}

void cPreampModelDriver::ChangeHFTrimCoeff(ULONG word)
{
    Write(PE_HF_TRIM, word);
}

void cPreampModelDriver::ChangeInTrimCoeff(ULONG word)
{
    Write(PE_IN_TRIM, word);
}

void cPreampModelDriver::ChangeOutTrimCoeff(ULONG word)
{
    Write(PE_OUT_TRIM, word);
}
