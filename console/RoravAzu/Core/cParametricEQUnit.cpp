#include "cParametricEQUnit.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cBiquadFunctions.h"
#include "cIntermediate.h"
#include "cPEQAttributesNetObject.h"

namespace
{
const UWORD DEFAULT_WIDTH_WORD = 3328;
const UWORD DEFAULT_FREQUENCY_4_BANDS[4] = {18327, 26007, 42798, 52014};
const UWORD HPASS_2_BAND_FREQUENCY = 16791;
const UWORD LPASS_2_BAND_FREQUENCY = 56622;
const UWORD LOW_PASS_MODE_FREQUENCY = 52014;
const UWORD ONE_BAND_HPASS_FREQUENCY = 21398;
} // namespace

cParametricEQUnit::cParametricEQUnit(const char* name, UBYTE bands, cParametricEQDriver* driver,
                                     cNonVolatileStorageManager& store, const cParametricEQDriver::sSetup& setup)
    : cAudioObject(name, static_cast<UWORD>(nPEQ::NUMBER_OF_BAND_GROUPS * bands + 3), false), mBands(bands),
      mNormalisingScale(setup.mNormalisingScale), mSamplePeriod(setup.mSamplePeriod), mSampleRate(setup.mSampleRate),
      mCoefficientScale(setup.mCoefficientScale), mLowPassMode(setup.mLowPassMode),
      mRecomputeOnOldStatus(setup.mRecomputeOnOldStatus), mDriver(driver), mAllowFullRange(false),
      mChangedByStatus(bands, false)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mBypass = AllocateImageField<UBYTE>(store);
    mGains = AllocateImageField<SWORD>(store, bands);
    mFrequencies = AllocateImageField<UWORD>(store, bands);
    mWidths = AllocateImageField<UWORD>(store, bands);
    mTypes = AllocateImageField<ULONG>(store, bands);
    mQTypes = AllocateImageField<UBYTE>(store, bands);
    mBandBypasses = AllocateImageField<UBYTE>(store, bands);
    mWords = AllocateImageField<ULONG>(store, static_cast<size_t>(cParametricEQDriver::WORDS_PER_BAND) * bands);
    mEndSentinel = AllocateImageField<UWORD>(store);

    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_START, mEndSentinel, SENTINEL_END, name)
        || setup.mForceDefaults)
    {
        LoadDefaults();
        *mStartSentinel = SENTINEL_START;
        *mEndSentinel = SENTINEL_END;
    }
    else
    {
        // A kept block goes back to the processor as stored, without recomputing.
        WriteLowPassBypass();
        for (UBYTE b = 0; b < mBands; ++b)
            WriteBand(b);
    }
    if (setup.mAttributesName)
        cAudioDriver::AddLinkCommand(setup.mAttributesName, cPEQAttributesNetObject::P_ALLOW_FULL_RANGE, GetName(),
                                     P_ALLOW_FULL_RANGE, 0, cIntermediate::LINK_SYNC, false);
    ClearFlags();
}

cParametricEQUnit::~cParametricEQUnit()
{
    Unregister();
}

cParametricEQUnit::sBand cParametricEQUnit::GetBand(UBYTE band) const
{
    sBand values{mGains[band], mFrequencies[band], mWidths[band], mTypes[band], mQTypes[band],
                 mBandBypasses[band] != 0, {}};
    for (UBYTE w = 0; w < cParametricEQDriver::WORDS_PER_BAND; ++w)
        values.mWords[w] = mWords[cParametricEQDriver::WORDS_PER_BAND * band + w];
    return values;
}

bool cParametricEQUnit::IsTypeInTable(ULONG type) const
{
    return type <= nPEQ::LAST_TYPE;
}

// ---- band computation ----

void cParametricEQUnit::ComputeSection(ULONG type, UBYTE qType, double gainDB, double frequency, double width,
                                       double out[5]) const
{
    const nPEQ::sSectionSetup setup{mNormalisingScale, mSamplePeriod, mSampleRate};
    if (nPEQ::ComputeBandSection(type, qType, gainDB, frequency, width, setup, out))
        return;
    // No computation for it: the band goes flat rather than keep the words of its previous
    // setting.
    if (type == nPEQ::NOTCH)
        DEBUG_ERR("NYI - Notch... Freq = %f, Q = %f", frequency, width);
    else
        DEBUG_ERR("Unknown filter type: %u", static_cast<unsigned>(type));
    nPEQ::ComputeFlatSection(frequency, nPEQ::DEFAULT_WIDTH, setup, out);
}

void cParametricEQUnit::ComputeFlatSection(ULONG type, double frequency, double width, double out[5]) const
{
    const nPEQ::sSectionSetup setup{mNormalisingScale, mSamplePeriod, mSampleRate};
    switch (type)
    {
    case nPEQ::BELL:
        nPEQ::ComputeFlatSection(frequency, width, setup, out);
        return;
    case nPEQ::LFSHELF:
    case nPEQ::HFSHELF:
        // A shelf at 0 dB.
        nPEQ::ComputeBandSection(type, 0, 0.0, frequency, width, setup, out);
        return;
    default:
        if (!IsTypeInTable(type))
            DEBUG_ERR("Unknown filter type: %u", static_cast<unsigned>(type));
        nPEQ::ComputeFlatSection(frequency, nPEQ::DEFAULT_WIDTH, setup, out);
        return;
    }
}

void cParametricEQUnit::RefreshBand(UBYTE band, bool defaultWidth)
{
    const double gainDB = mGains[band] / 256.0;
    const double frequency = UWORDToFreq(mFrequencies[band]);
    const double width = defaultWidth ? nPEQ::DEFAULT_WIDTH : nPEQ::WidthFromWord(mWidths[band]);
    double section[cParametricEQDriver::WORDS_PER_BAND] = {};
    // In low-pass mode the bypass is the flag bit: the words stay those of the filter.
    if ((*mBypass != 0 || mBandBypasses[band] != 0) && !mLowPassMode)
        ComputeFlatSection(mTypes[band], frequency, width, section);
    else
        ComputeSection(mTypes[band], mQTypes[band], gainDB, frequency, width, section);
    for (UBYTE w = 0; w < cParametricEQDriver::WORDS_PER_BAND; ++w)
        mWords[cParametricEQDriver::WORDS_PER_BAND * band + w] =
            cBiquadFunctions::ToCoefficientWord(section[w], static_cast<double>(mCoefficientScale));
}

void cParametricEQUnit::WriteBand(UBYTE band)
{
    const ULONG* words = &mWords[cParametricEQDriver::WORDS_PER_BAND * band];
    mDriver->UpdateCoefficients(band, words[0], words[1], words[2], words[3], words[4]);
}

void cParametricEQUnit::WriteLowPassBypass()
{
    if (mLowPassMode)
        mDriver->SetLPFBypassState(*mBypass != 0);
}

void cParametricEQUnit::RecalculateAndReport(UBYTE band)
{
    RefreshBand(band, false);
    WriteBand(band);
    AnnounceBandRecord(band);
}

// ---- defaults ----

void cParametricEQUnit::LoadDefaults()
{
    SetChanged();
    *mBypass = BoolToUBYTE(mBands < 3);
    for (UBYTE b = 0; b < mBands; ++b)
    {
        mGains[b] = 0;
        mWidths[b] = DEFAULT_WIDTH_WORD;
        mQTypes[b] = 0;
        mBandBypasses[b] = 0;
        if (mBands == 4)
        {
            mTypes[b] = nPEQ::BELL;
            mFrequencies[b] = DEFAULT_FREQUENCY_4_BANDS[b];
        }
        else if (mBands == 2)
        {
            mTypes[b] = b == 0 ? nPEQ::HPASS : nPEQ::LPASS;
            mFrequencies[b] = b == 0 ? HPASS_2_BAND_FREQUENCY : LPASS_2_BAND_FREQUENCY;
        }
        else if (mBands == 1)
        {
            mTypes[b] = mLowPassMode ? nPEQ::LPASS : nPEQ::HPASS;
            mFrequencies[b] = mLowPassMode ? LOW_PASS_MODE_FREQUENCY : ONE_BAND_HPASS_FREQUENCY;
        }
        else
        {
            DEBUG_ERR("Unknown number of bands");
        }
        RefreshBand(b, true);
    }
    WriteLowPassBypass();
    for (UBYTE b = 0; b < mBands; ++b)
        WriteBand(b);
    AnnounceWholeSettings();
}

// ---- ranges ----

cParametricEQUnit::sRange cParametricEQUnit::GetNormalRange(UBYTE bands, UBYTE band)
{
    switch (bands)
    {
    case 1:
        return {10699, 41314};
    case 2:
        return band == 0 ? sRange{10699, 47406} : sRange{22611, 56622};
    case 3:
    case 4:
    {
        static const sRange ranges[4] = {{10699, 26007}, {14420, 36707}, {32098, 54709}, {41314, 56622}};
        return band < 4 ? ranges[band] : sRange{0, 0};
    }
    case 6:
    case 8:
    {
        static const sRange ranges[4] = {{10699, 30615}, {19915, 39831}, {36707, 56622}, {36707, 56622}};
        return band < bands ? ranges[band / 2] : sRange{0, 0};
    }
    default:
        DEBUG_ERR("Unknown number of bands");
        return {0, 0};
    }
}

cParametricEQUnit::sRange cParametricEQUnit::GetRange(UBYTE band) const
{
    if (mAllowFullRange)
        return {FULL_RANGE_LOWER, FULL_RANGE_UPPER};
    return GetNormalRange(mBands, band);
}
