#include "cSideChainPEQUnit.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cBiquadFunctions.h"
#include "cSideChainDriverInterface.h"

namespace
{
const UWORD DEFAULT_WIDTH_INDEX = 3328;
const UWORD LOW_BAND_FREQUENCY = 16791;  // 50 Hz
const UWORD HIGH_BAND_FREQUENCY = 56622; // 20 kHz
} // namespace

cSideChainPEQUnit::cSideChainPEQUnit(UBYTE bands, cSideChainDriverInterface* driver,
                                     cNonVolatileStorageManager& store, double divisor, double samplePeriod,
                                     double sampleRate, ULONG fullScale, bool forceDefaults)
    : mBands(bands), mDriver(driver), mDivisor(divisor), mSamplePeriod(samplePeriod), mSampleRate(sampleRate),
      mFullScale(fullScale), mTransition(false), mTransitionFrames(0), mChanged(false)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mBypassed = AllocateImageField<UBYTE>(store);
    mBandPass = AllocateImageField<UBYTE>(store);
    mBandPassFrequency = AllocateImageField<UWORD>(store);
    mGains = AllocateImageField<SWORD>(store, bands);
    mFrequencies = AllocateImageField<UWORD>(store, bands);
    mWidthIndices = AllocateImageField<UWORD>(store, bands);
    mTypes = AllocateImageField<ULONG>(store, bands);
    mQTypes = AllocateImageField<UBYTE>(store, bands);
    mBandBypasses = AllocateImageField<UBYTE>(store, bands);
    mWords = AllocateImageField<ULONG>(store, static_cast<size_t>(WORDS_PER_BAND) * bands);
    mDirectQFlags = AllocateImageField<UBYTE>(store, bands);
    mDirectQ = AllocateImageField<double>(store, bands);
    mEndSentinel = AllocateImageField<UWORD>(store);

    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, "SideChainPEQ")
        || forceDefaults)
    {
        LoadDefaults();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    else
    {
        // The kept words go back to the processor as stored.
        mTransition = false;
        mTransitionFrames = 0;
        for (UBYTE b = 0; b < mBands; ++b)
            SendBandCoeffsToDriver(b);
    }
    mChanged = false;
}

bool cSideChainPEQUnit::IsBand(UBYTE band) const
{
    if (band < mBands)
        return true;
    DEBUG_ERR("Side-chain filter has no band %d", band);
    return false;
}

bool cSideChainPEQUnit::IsKnownType(ULONG type) const
{
    if (type <= nPEQ::LAST_TYPE)
        return true;
    DEBUG_ERR("Side-chain filter type %u is not a filter type", static_cast<unsigned>(type));
    return false;
}

cSideChainPEQUnit::sBand cSideChainPEQUnit::GetBand(UBYTE band) const
{
    sBand values{};
    if (band >= mBands)
        return values;
    values.mGain = mGains[band];
    values.mFrequency = mFrequencies[band];
    values.mWidthIndex = mWidthIndices[band];
    values.mType = mTypes[band];
    values.mQType = mQTypes[band];
    values.mBypass = mBandBypasses[band] != 0;
    for (UBYTE w = 0; w < WORDS_PER_BAND; ++w)
        values.mWords[w] = mWords[WORDS_PER_BAND * band + w];
    values.mDirectQ = mDirectQFlags[band] != 0;
    values.mQ = mDirectQ[band];
    return values;
}

// ---- computation ----

void cSideChainPEQUnit::CalculateCoeffs(ULONG type, UBYTE qType, double gainDB, double frequency, double q,
                                        double out[5]) const
{
    const nPEQ::sSectionSetup setup{mDivisor, mSamplePeriod, mSampleRate};
    // The shelves have no side-chain shape; like any unknown type they go flat rather than
    // keep the words of an earlier setting.
    if (type != nPEQ::LFSHELF && type != nPEQ::HFSHELF
        && nPEQ::ComputeBandSection(type, qType, gainDB, frequency, q, setup, out))
        return;
    DEBUG_ERR("Unknown filter type: %u", static_cast<unsigned>(type));
    nPEQ::ComputeFlatSection(frequency, nPEQ::DEFAULT_WIDTH, setup, out);
}

void cSideChainPEQUnit::CalculateFlatResponseCoeffs(ULONG type, double frequency, double, double out[5]) const
{
    switch (type)
    {
    case nPEQ::BELL:
    case nPEQ::LPASS:
    case nPEQ::HPASS:
    case nPEQ::LOW_CONTOUR:
    case nPEQ::HIGH_CONTOUR:
        break;
    default:
        DEBUG_ERR("Unknown filter type: %u", static_cast<unsigned>(type));
        break;
    }
    // Every band goes flat the same way, a bypassed bell and an unknown type included.
    nPEQ::ComputeFlatSection(frequency, nPEQ::DEFAULT_WIDTH, {mDivisor, mSamplePeriod, mSampleRate}, out);
}

void cSideChainPEQUnit::RefreshBand(UBYTE band, bool defaults)
{
    if (!IsBand(band))
        return;
    const double gainDB = mGains[band] / 256.0;
    double q;
    if (mDirectQFlags[band] != 0)
        q = mDirectQ[band];
    else if (defaults)
        q = nPEQ::DEFAULT_WIDTH;
    else
        q = WidthIndexToQ(mWidthIndices[band]);

    double section[WORDS_PER_BAND] = {};
    if (*mBandPass != 0)
    {
        if (mTransition)
            cBiquadFunctions::BandPass1_3_Octave(BAND_PASS_Q, UWORDToFreq(TRANSITION_BAND_PASS_FREQUENCY),
                                                 mSamplePeriod, section[0], section[1], section[2], section[3],
                                                 section[4]);
        else if (*mBypassed != 0)
            nPEQ::ComputeFlatSection(UWORDToFreq(*mBandPassFrequency), nPEQ::DEFAULT_WIDTH,
                                     {mDivisor, mSamplePeriod, mSampleRate}, section);
        else
            cBiquadFunctions::BandPass1_3_Octave(BAND_PASS_Q, UWORDToFreq(*mBandPassFrequency), mSamplePeriod,
                                                 section[0], section[1], section[2], section[3], section[4]);
    }
    else if (*mBypassed != 0 || mBandBypasses[band] != 0)
    {
        CalculateFlatResponseCoeffs(mTypes[band], UWORDToFreq(mFrequencies[band]), q, section);
    }
    else
    {
        CalculateCoeffs(mTypes[band], mQTypes[band], gainDB, UWORDToFreq(mFrequencies[band]), q, section);
    }
    for (UBYTE w = 0; w < WORDS_PER_BAND; ++w)
        mWords[WORDS_PER_BAND * band + w] =
            cBiquadFunctions::ToCoefficientWord(section[w], static_cast<double>(mFullScale));
}

void cSideChainPEQUnit::SendBandCoeffsToDriver(UBYTE band)
{
    if (!IsBand(band) || !mDriver)
        return;
    const ULONG* words = &mWords[WORDS_PER_BAND * band];
    mDriver->UpdateCoefficients(band, words[0], words[1], words[2], words[3], words[4]);
}

void cSideChainPEQUnit::SendAllCoefsToDriver()
{
    if (mTransition)
        return;
    for (UBYTE b = 0; b < mBands; ++b)
        SendBandCoeffsToDriver(b);
}

void cSideChainPEQUnit::RefreshAndSendAll()
{
    for (UBYTE b = 0; b < mBands; ++b)
    {
        RefreshBand(b, false);
        SendBandCoeffsToDriver(b);
    }
}

// ---- defaults ----

void cSideChainPEQUnit::LoadDefaults()
{
    mChanged = true;
    *mBypassed = BoolToUBYTE(mBands < 3);
    *mBandPass = 0;
    *mBandPassFrequency = DEFAULT_BAND_PASS_FREQUENCY;
    mTransition = false;
    mTransitionFrames = 0;
    for (UBYTE b = 0; b < mBands; ++b)
    {
        mGains[b] = 0;
        mWidthIndices[b] = DEFAULT_WIDTH_INDEX;
        mQTypes[b] = 0;
        mBandBypasses[b] = 0;
        ClearDirectQ(b);
        if (mBands == 2)
        {
            mTypes[b] = b == 0 ? nPEQ::HPASS : nPEQ::LPASS;
            mFrequencies[b] = b == 0 ? LOW_BAND_FREQUENCY : HIGH_BAND_FREQUENCY;
        }
        else
        {
            DEBUG_ERR("Unknown number of bands");
        }
        RefreshBand(b, true);
    }
    for (UBYTE b = 0; b < mBands; ++b)
        SendBandCoeffsToDriver(b);
}

void cSideChainPEQUnit::ClearDirectQ(UBYTE band)
{
    mDirectQFlags[band] = 0;
    mDirectQ[band] = 0.0;
}
