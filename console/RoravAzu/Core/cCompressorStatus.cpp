// The compressor's status block: built from the stored settings, and applied after it is
// normalised to its model, informing what changed in a fixed order.
#include "cCompressor.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cCompressorDriver.h"

using namespace nCompressor;

namespace
{
struct sVersionLayout
{
    UWORD mLength;
    int mBand0;
    int mBand1;
    int mTail;
    bool mHasTypeByte;
};

// Versions 1-5; a field a version lacks keeps its neutral value.
const sVersionLayout LAYOUTS[5] = {
    {82, 23, 52, 81, false},
    {96, 37, 66, 95, false},
    {101, 42, 71, 100, false},
    {101, 42, 71, 100, true},
    {111, 49, 78, 107, true},
};

const int BAND_GAIN = 20;
const int BAND_FREQUENCY = 22;
const int BAND_WIDTH = 24;
const int BAND_TYPE = 26;
const int BAND_Q_TYPE = 27;
const int BAND_BYPASS = 28;

bool Flag(const cVQNetMessage& message, int offset)
{
    return UBYTEToBool(message.GetDataBufferUBYTE(offset));
}
} // namespace

UWORD cCompressor::StatusLengthOfVersion(UBYTE version)
{
    return (version >= 1 && version <= CURRENT_COMPRESSOR_VERSION) ? LAYOUTS[version - 1].mLength : 0;
}

void cCompressor::FillStatus(cVQNetMessage& message) const
{
    const sCompressorSettings s = GetSettings();
    message.SetDataBufferUBYTE(CURRENT_COMPRESSOR_VERSION, 0);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(s.mModel), 1);
    message.SetDataBufferUBYTE(BoolToUBYTE(s.mIn), 2);
    message.SetDataBufferSWORD(s.mWet, 3);
    message.SetDataBufferSWORD(s.mDry, 5);
    message.SetDataBufferUBYTE(BoolToUBYTE(s.mParallel), 7);
    message.SetDataBufferSWORD(s.mThreshold, 8);
    message.SetDataBufferUWORD(s.mAttack, 10);
    message.SetDataBufferUWORD(s.mRelease, 12);
    message.SetDataBufferUWORD(s.mRatio, 14);
    message.SetDataBufferSWORD(s.mMakeup, 16);
    message.SetDataBufferUBYTE(BoolToUBYTE(s.mSoftKnee), 18);
    message.SetDataBufferUBYTE(s.mOptoAttack, 19);
    message.SetDataBufferUBYTE(s.mOptoRecovery, 20);
    message.SetDataBufferUBYTE(s.mOptoBurn, 21);
    message.SetDataBufferUBYTE(s.mOptoTransient, 22);
    message.SetDataBufferSWORD(s.mDuckDepth, 23);
    message.SetDataBufferUWORD(s.mDuckHold, 25);
    message.SetDataBufferUBYTE(s.mA76Ratio, 27);
    message.SetDataBufferUWORD(s.mA76Attack, 28);
    message.SetDataBufferUWORD(s.mA76Release, 30);
    message.SetDataBufferUBYTE(s.mA76AB, 32);
    message.SetDataBufferSWORD(s.mA76In, 33);
    message.SetDataBufferSWORD(s.mA76Out, 35);
    message.SetDataBufferUBYTE(BoolToUBYTE(s.mHeftyDetector), 37);
    message.SetDataBufferSWORD(s.mHeftyIn, 38);
    message.SetDataBufferUWORD(s.mHeftyRelease, 40);
    message.SetDataBufferUWORD(s.mR37, 42);
    message.SetDataBufferUBYTE(BoolToUBYTE(s.mLimit), 44);
    message.SetDataBufferUWORD(s.mPeak, 45);
    message.SetDataBufferUWORD(s.mGain, 47);
    const sVersionLayout& layout = LAYOUTS[CURRENT_COMPRESSOR_VERSION - 1];
    for (UBYTE b = 0; b < SIDE_CHAIN_BANDS; ++b)
    {
        const int at = b == 0 ? layout.mBand0 : layout.mBand1;
        const cSideChainPEQUnit::sBand band = mSideChain->GetBand(b);
        for (int w = 0; w < cSideChainPEQUnit::WORDS_PER_BAND; ++w)
            message.SetDataBufferULONG(band.mWords[w], at + 4 * w);
        message.SetDataBufferSWORD(band.mGain, at + BAND_GAIN);
        message.SetDataBufferUWORD(band.mFrequency, at + BAND_FREQUENCY);
        message.SetDataBufferUWORD(band.mWidthIndex, at + BAND_WIDTH);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(band.mType), at + BAND_TYPE);
        message.SetDataBufferUBYTE(band.mQType, at + BAND_Q_TYPE);
        message.SetDataBufferUBYTE(BoolToUBYTE(band.mBypass), at + BAND_BYPASS);
    }
    message.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->GetBypassed()), layout.mTail);
    message.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->GetBandPass()), layout.mTail + 1);
    message.SetDataBufferUWORD(mSideChain->GetBandPassFreq(), layout.mTail + 2);
}

bool cCompressor::ReadStatus(const cVQNetMessage& message, sCompressorSettings& s, cSideChainPEQUnit::sBand* bands,
                             bool& bypassed, bool& bandPass, UWORD& bandPassFrequency) const
{
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("%s - empty status block", GetName());
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version == 0 || version > CURRENT_COMPRESSOR_VERSION)
    {
        DEBUG_ERR("Mismatched version numbers: %d", version);
        return false;
    }
    const sVersionLayout& layout = LAYOUTS[version - 1];
    if (!HasPayloadLength(message, layout.mLength))
        return false;
    const UBYTE model = message.GetDataBufferUBYTE(1);
    if (model > LAST_COMPRESS_TYPE)
    {
        DEBUG_ERR("Unhandled Comp Type! %d", model);
        DEBUG_ERR("Cant change to CompressType: %d", model);
        return false;
    }

    s = sCompressorSettings();
    s.mModel = model;
    s.mIn = Flag(message, 2);
    s.mWet = message.GetDataBufferSWORD(3);
    s.mDry = message.GetDataBufferSWORD(5);
    s.mParallel = Flag(message, 7);
    s.mThreshold = message.GetDataBufferSWORD(8);
    s.mAttack = message.GetDataBufferUWORD(10);
    s.mRelease = message.GetDataBufferUWORD(12);
    s.mRatio = message.GetDataBufferUWORD(14);
    s.mMakeup = message.GetDataBufferSWORD(16);
    s.mSoftKnee = Flag(message, 18);
    s.mOptoAttack = message.GetDataBufferUBYTE(19);
    s.mOptoRecovery = message.GetDataBufferUBYTE(20);
    s.mOptoBurn = message.GetDataBufferUBYTE(21);
    s.mOptoTransient = message.GetDataBufferUBYTE(22);
    if (version >= 2)
    {
        s.mDuckDepth = message.GetDataBufferSWORD(23);
        s.mDuckHold = message.GetDataBufferUWORD(25);
        s.mA76Ratio = message.GetDataBufferUBYTE(27);
        s.mA76Attack = message.GetDataBufferUWORD(28);
        s.mA76Release = message.GetDataBufferUWORD(30);
        s.mA76AB = message.GetDataBufferUBYTE(32);
        s.mA76In = message.GetDataBufferSWORD(33);
        s.mA76Out = message.GetDataBufferSWORD(35);
    }
    if (version >= 3)
    {
        s.mHeftyDetector = Flag(message, 37);
        s.mHeftyIn = message.GetDataBufferSWORD(38);
        s.mHeftyRelease = message.GetDataBufferUWORD(40);
    }
    if (version >= 5)
    {
        s.mR37 = message.GetDataBufferUWORD(42);
        s.mLimit = Flag(message, 44);
        s.mPeak = message.GetDataBufferUWORD(45);
        s.mGain = message.GetDataBufferUWORD(47);
    }
    for (UBYTE b = 0; b < SIDE_CHAIN_BANDS; ++b)
    {
        const int at = b == 0 ? layout.mBand0 : layout.mBand1;
        cSideChainPEQUnit::sBand& band = bands[b];
        for (int w = 0; w < cSideChainPEQUnit::WORDS_PER_BAND; ++w)
            band.mWords[w] = message.GetDataBufferULONG(at + 4 * w);
        band.mGain = message.GetDataBufferSWORD(at + BAND_GAIN);
        band.mFrequency = message.GetDataBufferUWORD(at + BAND_FREQUENCY);
        band.mWidthIndex = message.GetDataBufferUWORD(at + BAND_WIDTH);
        if (layout.mHasTypeByte)
            band.mType = message.GetDataBufferUBYTE(at + BAND_TYPE);
        else
            band.mType = b == 0 ? nPEQ::HPASS : nPEQ::LPASS;
        band.mQType = message.GetDataBufferUBYTE(at + BAND_Q_TYPE);
        band.mBypass = Flag(message, at + BAND_BYPASS);
    }
    bypassed = Flag(message, layout.mTail);
    bandPass = version >= 5 ? Flag(message, layout.mTail + 1) : false;
    bandPassFrequency =
        version >= 5 ? message.GetDataBufferUWORD(layout.mTail + 2) : cSideChainPEQUnit::DEFAULT_BAND_PASS_FREQUENCY;

    if (s.ReplaceIndexesBeyondTables())
        DEBUG_ERR("%s - status block position beyond its table, model default used", GetName());
    s.Normalise();
    return true;
}

void cCompressor::ApplyStatus(const cVQNetMessage& message)
{
    sCompressorSettings block;
    cSideChainPEQUnit::sBand bands[SIDE_CHAIN_BANDS] = {};
    bool bypassed = false;
    bool bandPass = false;
    UWORD bandPassFrequency = 0;
    if (!ReadStatus(message, block, bands, bypassed, bandPass, bandPassFrequency))
        return;

    sCompressorSettings stored = GetSettings();
    auto applyAndInform = [this, &stored, &block](UWORD parameter, bool always) {
        if (!always && stored.Get(parameter) == block.Get(parameter))
            return;
        stored.Set(parameter, block.Get(parameter));
        StoreSettings(stored);
        AnnounceParameter(parameter);
    };

    if (stored.mIn != block.mIn || stored.mWet != block.mWet || stored.mDry != block.mDry
        || stored.mParallel != block.mParallel)
    {
        for (UWORD parameter : {P_IN, P_WET, P_DRY, P_PARALLEL})
            stored.Set(parameter, block.Get(parameter));
        StoreSettings(stored);
        for (UWORD parameter : {P_IN, P_WET, P_DRY, P_PARALLEL})
            AnnounceParameter(parameter);
    }

    const bool modelChanged = stored.mModel != block.mModel;
    if (modelChanged)
    {
        SetModel(block.mModel);
        stored.mModel = block.mModel;
        AnnounceParameter(P_MODEL);
    }

    for (UWORD parameter :
         {P_RATIO, P_ATTACK, P_RELEASE, P_OPTO_ATTACK, P_OPTO_RECOVERY, P_OPTO_BURN, P_OPTO_TRANSIENT})
        applyAndInform(parameter, modelChanged);
    AnnounceParameter(P_MAKEUP_RANGE);
    block.mMakeup = BoundsCheckMakeupGain(block.mMakeup, block.mModel);
    applyAndInform(P_MAKEUP, modelChanged);
    for (UWORD parameter : {P_DUCK_DEPTH, P_DUCK_HOLD, P_A76_RATIO, P_A76_ATTACK, P_A76_RELEASE, P_A76_AB, P_A76_IN,
                            P_A76_OUT, P_HEFTY_DETECTOR, P_HEFTY_IN, P_HEFTY_RELEASE, P_R37, P_LIMIT, P_PEAK, P_GAIN,
                            P_THRESHOLD, P_SOFT_KNEE})
        applyAndInform(parameter, modelChanged);

    UpdateCompressorDriver();

    if (!mSideChainLock)
    {
        bool changed = false;
        for (UBYTE b = 0; b < SIDE_CHAIN_BANDS; ++b)
        {
            const cSideChainPEQUnit::sBand& band = bands[b];
            changed = mSideChain->UpdateBandFullData(b, band.mGain, band.mFrequency, band.mWidthIndex,
                                                     static_cast<nPEQ::eParametricEQType>(band.mType), band.mQType,
                                                     band.mBypass, band.mWords[0], band.mWords[1], band.mWords[2],
                                                     band.mWords[3], band.mWords[4])
                      || changed;
        }
        const bool forcedBypass = block.mModel == COMP_AMPLIFIER_76 ? true : bypassed;
        changed = mSideChain->PartialSetParametricData(forcedBypass, bandPass, bandPassFrequency) || changed;
        if (changed)
        {
            mSideChain->SendAllCoefsToDriver();
            InformObjectsOfNewSideChainSettings();
        }
    }
    SetChanged();
}
