#include "CompressorSettings.h"

#include "cCompressor.h"

using namespace nCompressor;

namespace
{
struct sModelDefaults
{
    SWORD mThreshold;
    UWORD mAttack;
    UWORD mRelease;
    UWORD mRatio;
    bool mSoftKnee;
};

sModelDefaults ModelDefaults(ULONG model)
{
    switch (model)
    {
    case COMP_MANUAL_PEAK: return {-1536, 17471, 31374, 20, false};
    case COMP_OPTO: return {-3584, 21823, 33954, 30, false};
    case COMP_27K: return {-3456, sCompressorSettings::ATTACK_27K, sCompressorSettings::RELEASE_27K, 20, true};
    case COMP_27_VU: return {-4416, sCompressorSettings::ATTACK_27VU, sCompressorSettings::RELEASE_27VU, 24, false};
    case COMP_DUCKER: return {-1792, 26674, 29399, 0, false};
    case COMP_AMPLIFIER_76: return {-1536, 17471, 31374, 20, false};
    case COMP_DYNA_COMP: return {0, 12634, 33954, 20, false};
    case COMP_LEVEL_AMP: return {-3584, 21823, 33954, 30, false};
    case COMP_MANUAL_RMS:
    default: return {-1536, 21823, 31374, 20, false};
    }
}

const UWORD LAST_R37 = 31;
const UWORD LAST_LEVEL_AMP_INDEX = 100;
const UWORD LAST_RATIO = 40;
} // namespace

sCompressorSettings sCompressorSettings::Defaults(ULONG model)
{
    sCompressorSettings s;
    s.mModel = model;
    const sModelDefaults d = ModelDefaults(model);
    s.mThreshold = d.mThreshold;
    s.mAttack = d.mAttack;
    s.mRelease = d.mRelease;
    s.mRatio = d.mRatio;
    s.mSoftKnee = d.mSoftKnee;
    switch (model)
    {
    case COMP_OPTO:
        s.mOptoRecovery = 1;
        s.mOptoTransient = 1;
        break;
    case COMP_DUCKER:
        s.mDuckDepth = 5120;
        s.mDuckHold = 31367;
        break;
    case COMP_AMPLIFIER_76:
        s.mA76Ratio = A76R_4_TO_1;
        s.mA76Attack = 48238;
        s.mA76Release = 33375;
        s.mA76AB = 1;
        break;
    case COMP_DYNA_COMP:
        s.mHeftyIn = -2560;
        s.mHeftyRelease = 32160;
        break;
    case COMP_LEVEL_AMP:
        s.mR37 = 31;
        s.mPeak = 50;
        s.mGain = 30;
        break;
    default:
        break;
    }
    return s;
}

void sCompressorSettings::Normalise()
{
    const sCompressorSettings neutral; // the model fields' fixed values
    const ULONG model = mModel;
    if (model != COMP_OPTO)
    {
        mOptoAttack = neutral.mOptoAttack;
        mOptoRecovery = neutral.mOptoRecovery;
        mOptoBurn = neutral.mOptoBurn;
        mOptoTransient = neutral.mOptoTransient;
    }
    if (model != COMP_DUCKER)
    {
        mDuckDepth = neutral.mDuckDepth;
        mDuckHold = neutral.mDuckHold;
    }
    if (model != COMP_AMPLIFIER_76)
    {
        mA76Ratio = neutral.mA76Ratio;
        mA76Attack = neutral.mA76Attack;
        mA76Release = neutral.mA76Release;
        mA76AB = neutral.mA76AB;
        mA76In = neutral.mA76In;
        mA76Out = neutral.mA76Out;
    }
    if (model != COMP_DYNA_COMP)
    {
        mHeftyDetector = neutral.mHeftyDetector;
        mHeftyIn = neutral.mHeftyIn;
        mHeftyRelease = neutral.mHeftyRelease;
    }
    if (model != COMP_LEVEL_AMP)
    {
        mR37 = neutral.mR37;
        mLimit = neutral.mLimit;
        mPeak = neutral.mPeak;
        mGain = neutral.mGain;
    }
    switch (model)
    {
    case COMP_OPTO:
        mAttack = 21823;
        mRelease = 33954;
        break;
    case COMP_27K:
        mAttack = ATTACK_27K;
        mRelease = RELEASE_27K;
        break;
    case COMP_27_VU:
        mAttack = ATTACK_27VU;
        mRelease = RELEASE_27VU;
        mSoftKnee = false;
        break;
    case COMP_DUCKER:
        mMakeup = 0;
        mSoftKnee = false;
        break;
    case COMP_AMPLIFIER_76:
        mThreshold = -1536;
        mRatio = 20;
        mAttack = 17471;
        mRelease = 31374;
        mMakeup = 0;
        mSoftKnee = false;
        break;
    case COMP_DYNA_COMP:
        mSoftKnee = false;
        break;
    case COMP_LEVEL_AMP:
        mRatio = 30;
        mAttack = 21823;
        mRelease = 33954;
        mSoftKnee = false;
        break;
    default:
        break;
    }
}

bool sCompressorSettings::ReplaceIndexesBeyondTables()
{
    const sCompressorSettings defaults = Defaults(mModel);
    bool replaced = false;
    auto check = [&replaced](UWORD& index, UWORD last, UWORD fallback) {
        if (index > last)
        {
            index = fallback;
            replaced = true;
        }
    };
    check(mRatio, LAST_RATIO, defaults.mRatio);
    check(mR37, LAST_R37, defaults.mR37);
    check(mPeak, LAST_LEVEL_AMP_INDEX, defaults.mPeak);
    check(mGain, LAST_LEVEL_AMP_INDEX, defaults.mGain);
    return replaced;
}

int sCompressorSettings::Get(UWORD parameter) const
{
    switch (parameter)
    {
    case cCompressor::P_THRESHOLD: return mThreshold;
    case cCompressor::P_SOFT_KNEE: return mSoftKnee;
    case cCompressor::P_RATIO: return mRatio;
    case cCompressor::P_ATTACK: return mAttack;
    case cCompressor::P_RELEASE: return mRelease;
    case cCompressor::P_MAKEUP: return mMakeup;
    case cCompressor::P_IN: return mIn;
    case cCompressor::P_MODEL: return static_cast<int>(mModel);
    case cCompressor::P_OPTO_ATTACK: return mOptoAttack;
    case cCompressor::P_OPTO_RECOVERY: return mOptoRecovery;
    case cCompressor::P_OPTO_BURN: return mOptoBurn;
    case cCompressor::P_OPTO_TRANSIENT: return mOptoTransient;
    case cCompressor::P_DUCK_DEPTH: return mDuckDepth;
    case cCompressor::P_DUCK_HOLD: return mDuckHold;
    case cCompressor::P_A76_RATIO: return mA76Ratio;
    case cCompressor::P_A76_ATTACK: return mA76Attack;
    case cCompressor::P_A76_RELEASE: return mA76Release;
    case cCompressor::P_A76_AB: return mA76AB;
    case cCompressor::P_A76_IN: return mA76In;
    case cCompressor::P_A76_OUT: return mA76Out;
    case cCompressor::P_HEFTY_DETECTOR: return mHeftyDetector;
    case cCompressor::P_HEFTY_IN: return mHeftyIn;
    case cCompressor::P_HEFTY_RELEASE: return mHeftyRelease;
    case cCompressor::P_R37: return mR37;
    case cCompressor::P_LIMIT: return mLimit;
    case cCompressor::P_PEAK: return mPeak;
    case cCompressor::P_GAIN: return mGain;
    case cCompressor::P_WET: return mWet;
    case cCompressor::P_DRY: return mDry;
    case cCompressor::P_PARALLEL: return mParallel;
    default: return 0;
    }
}

void sCompressorSettings::Set(UWORD parameter, int value)
{
    const SWORD level = static_cast<SWORD>(value);
    const UWORD word = static_cast<UWORD>(value);
    const UBYTE byte = static_cast<UBYTE>(value);
    const bool flag = value != 0;
    switch (parameter)
    {
    case cCompressor::P_THRESHOLD: mThreshold = level; break;
    case cCompressor::P_SOFT_KNEE: mSoftKnee = flag; break;
    case cCompressor::P_RATIO: mRatio = word; break;
    case cCompressor::P_ATTACK: mAttack = word; break;
    case cCompressor::P_RELEASE: mRelease = word; break;
    case cCompressor::P_MAKEUP: mMakeup = level; break;
    case cCompressor::P_IN: mIn = flag; break;
    case cCompressor::P_MODEL: mModel = static_cast<ULONG>(value); break;
    case cCompressor::P_OPTO_ATTACK: mOptoAttack = byte; break;
    case cCompressor::P_OPTO_RECOVERY: mOptoRecovery = byte; break;
    case cCompressor::P_OPTO_BURN: mOptoBurn = byte; break;
    case cCompressor::P_OPTO_TRANSIENT: mOptoTransient = byte; break;
    case cCompressor::P_DUCK_DEPTH: mDuckDepth = level; break;
    case cCompressor::P_DUCK_HOLD: mDuckHold = word; break;
    case cCompressor::P_A76_RATIO: mA76Ratio = byte; break;
    case cCompressor::P_A76_ATTACK: mA76Attack = word; break;
    case cCompressor::P_A76_RELEASE: mA76Release = word; break;
    case cCompressor::P_A76_AB: mA76AB = byte; break;
    case cCompressor::P_A76_IN: mA76In = level; break;
    case cCompressor::P_A76_OUT: mA76Out = level; break;
    case cCompressor::P_HEFTY_DETECTOR: mHeftyDetector = flag; break;
    case cCompressor::P_HEFTY_IN: mHeftyIn = level; break;
    case cCompressor::P_HEFTY_RELEASE: mHeftyRelease = word; break;
    case cCompressor::P_R37: mR37 = word; break;
    case cCompressor::P_LIMIT: mLimit = flag; break;
    case cCompressor::P_PEAK: mPeak = word; break;
    case cCompressor::P_GAIN: mGain = word; break;
    case cCompressor::P_WET: mWet = level; break;
    case cCompressor::P_DRY: mDry = level; break;
    case cCompressor::P_PARALLEL: mParallel = flag; break;
    default: break;
    }
}
