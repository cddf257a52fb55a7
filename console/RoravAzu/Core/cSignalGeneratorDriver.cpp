#include "cSignalGeneratorDriver.h"

#include "cFPGAAudioProc.h"
#include "cSignalGeneratorManager.h"

cSignalGeneratorDriver::sParameterList cSignalGeneratorDriver::GetSigGenParameterList(UBYTE instance)
{
    const UWORD base = static_cast<UWORD>(256 * instance);
    return {static_cast<UWORD>(base + 0x50), static_cast<UWORD>(base + 0x51), static_cast<UWORD>(base + 0x53),
            static_cast<UWORD>(base + 0x55), static_cast<UWORD>(base + 0x5A), static_cast<UWORD>(base + 0x54)};
}

cSignalGeneratorDriver::cSignalGeneratorDriver(cFPGAAudioProc& frontEnd, cNonVolatileStorageManager& store)
    : mFrontEnd(frontEnd)
{
    for (int i = 0; i < NUMBER_OF_INSTANCES; ++i)
        mLists[i] = GetSigGenParameterList(static_cast<UBYTE>(i));
    mManager = std::make_unique<cSignalGeneratorManager>(*this, store);
}

cSignalGeneratorDriver::~cSignalGeneratorDriver()
{
    mManager.reset();
}

void cSignalGeneratorDriver::NewGainCoeffs(ULONG sineGain, ULONG noiseGain)
{
    for (const sParameterList& list : mLists)
    {
        mFrontEnd.WriteCoefficientMemory(list.mSineGain, sineGain);
        mFrontEnd.WriteCoefficientMemory(list.mNoiseGain, noiseGain);
    }
}

void cSignalGeneratorDriver::NewOscCoeffs(ULONG coefficient, ULONG tap)
{
    for (const sParameterList& list : mLists)
    {
        mFrontEnd.WriteCoefficientMemory(list.mOscillatorTap, tap);
        mFrontEnd.WriteCoefficientMemory(list.mOscillatorCoefficient, coefficient);
    }
}

void cSignalGeneratorDriver::NewFilterCoeffs(const std::array<ULONG, WORDS_PER_FILTER>& w)
{
    for (const sParameterList& list : mLists)
    {
        mFrontEnd.WriteOneBiquad(list.mFirstBiquad, w[0], w[1], w[2], w[3], w[4]);
        mFrontEnd.WriteOneBiquad(list.mSecondBiquad, w[5], w[6], w[7], w[8], w[9]);
    }
}
