// The nine models' words: each model's complete write of the compressor block, and the
// words one changed setting rewrites.
#include "cCompressor.h"

#include "CompressorModelTables.h"
#include "DebugTrace.h"
#include "LevelAmpTables.h"
#include "VQConvert.h"
#include "cCompressorDriver.h"

using namespace nCompressor;
using namespace nCompressorAddress;

namespace
{
const SWORD OFF = -32767;
const ULONG PEAK_HOLD_DECAY_WORD = 0x0FF779C0;
const ULONG HOLD_WORD = 0x900;
const ULONG ONE_SECOND_DUCK_HOLD = 1536000;
const ULONG RMS_DETECTOR_1 = 0x000A0000;
const ULONG RMS_DETECTOR_2 = 0x00090000;
const ULONG ATTACK_27K_WORD = 0x001C588D;
const ULONG ATTACK_27VU_WORD = 0x00547359;
const double RELEASE_27K = 0.13;
const double RELEASE_27VU = 0.08;
const ULONG HEFTY_ATTACK = 0x003CC78A;
const ULONG HEFTY_ATTACK_2 = 0x0C588818;
const ULONG HEFTY_RATIO = 0xF0333334; // 1/80 - 1
const ULONG HEFTY_DETECTOR_SET_1 = 0x02100000;
const ULONG HEFTY_DETECTOR_CLEAR_1 = 0x00038000;
const SWORD HEFTY_OFFSET_SET = 1664;
const SWORD HEFTY_OFFSET_CLEAR = 2688;
const ULONG LEVEL_AMP_DETECTOR = 0x00A728F5;
const ULONG LEVEL_AMP_RELEASE_BURN = 0x300;
const ULONG LEVEL_AMP_TRANSIENT = 0x00020000;
const ULONG LEVEL_AMP_EXPONENTIAL_RELEASE = 186;
const ULONG LEVEL_AMP_RELEASE_2 = 0xFFFA4FA6;
const double LEVEL_AMP_LIMIT_RATIO = 40.0;
const UWORD BAND_PASS_200_HZ = 26007;

struct sAmp76FeedbackSet
{
    double mFactor1;
    double mFactor2;
    SWORD mLevel;
    double mRatio;
    SWORD mThreshold;
};
// [A/B set][ratio state]
const sAmp76FeedbackSet AMP76_FEEDBACK[2][5] = {
    {{0.95, 0.123456, -5120, -0.2, -1536},
     {0.66, 0.123456, -5120, -2.0, -1920},
     {0.71, 0.123456, -5120, -1.0, -1536},
     {0.83, 0.123456, -5120, -0.8, -1152},
     {0.85, 0.123456, -5120, -0.5, -768}},
    {{0.9, 0.123456, -3328, -1.0, -1536},
     {0.62, 0.123456, -4352, -5.0, -1536},
     {0.71, 0.123456, -4352, -2.0, -1152},
     {0.81, 0.123456, -4352, -1.5, -768},
     {0.82, 0.123456, -4352, -1.0, -256}},
};

double Seconds(UWORD code)
{
    return UWORDToTime(code);
}

// An Amp76 time knob runs the other way round.
double InvertedSeconds(UWORD code)
{
    return UWORDToTime(static_cast<UWORD>(65535 - code));
}

UBYTE TableRow(UWORD index)
{
    return static_cast<UBYTE>(index > 255 ? 255 : index);
}
} // namespace

void cCompressor::SetWetDry()
{
    if (!mDriver)
        return;
    SWORD dry = 0;
    SWORD wet = OFF;
    if (*mIn != 0)
    {
        dry = *mParallel != 0 ? *mDry : OFF;
        wet = *mParallel != 0 ? *mWet : 0;
    }
    mDriver->ChangeWetDry(dry, wet);
}

void cCompressor::UpdateCompressorDriver()
{
    SetWetDry();
    SendAll();
}

void cCompressor::WriteCommonFixedWords()
{
    mDriver->ChangePKHoldDecay(PEAK_HOLD_DECAY_WORD);
    mDriver->ChangeHold(HOLD_WORD);
}

void cCompressor::WriteRatio()
{
    using namespace nCompressorTables;
    eRatioTable table = RT_MANUAL;
    switch (*mModel)
    {
    case COMP_MANUAL_PEAK: case COMP_MANUAL_RMS: table = RT_MANUAL; break;
    case COMP_OPTO: table = RT_OPTO; break;
    case COMP_27K: table = RT_27K; break;
    case COMP_27_VU: table = RT_27VU; break;
    default: return;
    }
    const ULONG limit = table == RT_OPTO ? GetOptoLimit(*mRatio) : cCompressorDriver::LIMIT_MINUS_90_DB;
    mDriver->ChangeRatioAndGRLimit(1.0 / GetRatio(table, *mRatio).mRatio - 1.0, limit);
}

void cCompressor::WriteManualRelease()
{
    if (*mModel == COMP_MANUAL_PEAK)
        mDriver->UseLinearRelease(Seconds(*mRelease));
    else
        mDriver->UseExponentialRelease(Seconds(*mRelease), 1.0, 0.0);
}

void cCompressor::WriteOptoAttack()
{
    double seconds = 0.0001;
    switch (*mOptoAttack)
    {
    case 0: mDriver->ChangeRMSPk(0, 0); seconds = 0.003; break;
    case 1: mDriver->ChangeRMSPk(0x00140000, 0x00140000); seconds = 0.005; break;
    case 2: mDriver->ChangeRMSPk(0x00050000, 0x00050000); seconds = 0.010; break;
    default: DEBUG_ERR("mAttackState out of range = %d", *mOptoAttack); break;
    }
    mDriver->ChangeExponentialAttack(seconds, 1.0, 0.0);
}

void cCompressor::WriteOptoRelease()
{
    static const ULONG TRANSIENT[3] = {0x00020000, 0x00020000, 0x00011000};
    static const ULONG BURN[3] = {0x00010000, 0x00001000, 0x000008B0};
    static const double SECONDS[3] = {0.03, 0.4, 1.0};
    double seconds = 0.1;
    const UBYTE state = *mOptoRecovery;
    if (state < 3)
    {
        mDriver->ChangeTransientRelease(*mOptoTransient != 0 ? TRANSIENT[state] : 0);
        mDriver->ChangeReleaseBurn(*mOptoBurn != 0 ? BURN[state] : 0);
        seconds = SECONDS[state];
    }
    else
    {
        DEBUG_ERR("mRecoveryState out of range = %d", state);
    }
    mDriver->UseExponentialRelease(seconds, 1.0, 0.0);
}

void cCompressor::WriteAmp76FeedbackSet()
{
    const UBYTE ratio = *mA76Ratio;
    if (ratio > A76R_20_TO_1)
    {
        DEBUG_ERR("Unhandled A76 Ratio: %d", ratio);
        return;
    }
    const sAmp76FeedbackSet& set = AMP76_FEEDBACK[*mA76AB != 0 ? 1 : 0][ratio];
    mDriver->ChangeFeedbackFactor(set.mFactor1, set.mFactor2, set.mLevel);
    mDriver->ChangeRatioAndGRLimit(1.0 / set.mRatio - 1.0, cCompressorDriver::LIMIT_MINUS_90_DB);
    mDriver->ChangeThreshold(set.mThreshold);
}

void cCompressor::WriteAmp76Attack()
{
    const bool all = *mA76Ratio == A76R_ALL;
    const double seconds = InvertedSeconds(*mA76Attack) * (all ? 10.0 : 1.0);
    if (*mA76AB != 0)
        mDriver->ChangeExponentialAttack(seconds, all ? 0.03 : 0.0005, all ? 6.0 : 4.0);
    else
        mDriver->ChangeExponentialAttack(seconds, 1.0, 0.0);
}

void cCompressor::WriteAmp76Release()
{
    double seconds = InvertedSeconds(*mA76Release);
    if (*mA76Ratio == A76R_ALL)
        seconds *= *mA76AB != 0 ? 0.2 : 0.1;
    mDriver->UseExponentialRelease(seconds, 1.0, 0.0);
}

void cCompressor::WriteHeftyThreshold()
{
    const int offset = *mHeftyDetector != 0 ? HEFTY_OFFSET_SET : HEFTY_OFFSET_CLEAR;
    mDriver->ChangeThreshold(static_cast<SWORD>(*mHeftyIn - offset));
}

void cCompressor::WriteHeftyInputGain()
{
    mDriver->ChangeInGain(static_cast<SWORD>(-(*mHeftyIn / 2)));
}

void cCompressor::WriteHeftyDetector()
{
    const nCompressorTables::sHeftyDetectorRow& row =
        nCompressorTables::GetHeftyDetectorRow(Seconds(*mHeftyRelease) * 1000.0);
    if (*mHeftyDetector != 0)
        mDriver->ChangeRMSPk(HEFTY_DETECTOR_SET_1, row.mDetectorSet);
    else
        mDriver->ChangeRMSPk(HEFTY_DETECTOR_CLEAR_1, row.mDetectorClear);
}

void cCompressor::WriteLevelAmpDynamics()
{
    const nLevelAmp::sPeakReductionRow& row = nLevelAmp::GetPeakReductionRow(TableRow(*mPeak));
    double ratio = row.mRatio;
    if (*mLimit != 0)
    {
        ratio = LEVEL_AMP_LIMIT_RATIO;
        mDriver->WriteWord(ATTACK, 0xD7A2);
        mDriver->WriteWord(ATTACK_2, 0xBFA09A);
    }
    else
    {
        mDriver->WriteWord(ATTACK, 0x56ED);
        mDriver->WriteWord(ATTACK_2, 0x4608DB);
    }
    mDriver->ChangeThreshold(row.mLevel);
    mDriver->ChangeRatioAndGRLimit(1.0 / ratio - 1.0, cCompressorDriver::LIMIT_MINUS_32_DB);
}

void cCompressor::WriteLevelAmpMakeup()
{
    const SWORD half = static_cast<SWORD>(nCompressorTables::GetLevelAmpGain(*mGain) / 2);
    mDriver->ChangeMakeupGain(half, half);
}

void cCompressor::WriteLevelAmpSideChain()
{
    const nLevelAmp::sR37Row& row = nLevelAmp::GetR37Row(TableRow(*mR37));
    for (UBYTE b = 0; b < SIDE_CHAIN_BANDS; ++b)
    {
        const nLevelAmp::sSideChainBand& band = row.mBands[b];
        mSideChain->SetBandDataWithQ(b, band.mGain, band.mFrequency, band.mQ,
                                     static_cast<nPEQ::eParametricEQType>(band.mType), band.mQType, band.mBypassed);
    }
    mSideChain->CompleteParametricData(false, false, BAND_PASS_200_HZ);
}

void cCompressor::SendAll()
{
    if (!mDriver)
        return;
    const ULONG model = *mModel;
    if (model > LAST_COMPRESS_TYPE)
    {
        DEBUG_ERR("mCompressType out of range = %d", static_cast<int>(model));
        return;
    }
    if (model == COMP_AMPLIFIER_76)
    {
        mDriver->ChangeCompUsesFeedback(true);
        WriteAmp76FeedbackSet();
        mDriver->ChangeRMSPk(0, 0);
        WriteCommonFixedWords();
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeTransientRelease(0);
        mDriver->WriteWord(DUCK_HOLD, ONE_SECOND_DUCK_HOLD);
        mDriver->WriteWord(DUCK_DEPTH, 0);
        WriteAmp76Attack();
        WriteAmp76Release();
        mDriver->ChangeMakeupGain(*mA76Out, 0);
        mDriver->ChangeInGain(static_cast<SWORD>(*mA76In / 2));
        mDriver->ChangeKnee(false);
        return;
    }

    mDriver->ChangeCompUsesFeedback(false);
    switch (model)
    {
    case COMP_OPTO:
        WriteOptoAttack();
        WriteCommonFixedWords();
        WriteOptoRelease();
        break;
    case COMP_LEVEL_AMP:
        WriteLevelAmpDynamics();
        mDriver->SetReleaseCoeffs(0, LEVEL_AMP_EXPONENTIAL_RELEASE, LEVEL_AMP_RELEASE_2);
        mDriver->ChangeRMSPk(LEVEL_AMP_DETECTOR, LEVEL_AMP_DETECTOR);
        mDriver->ChangeReleaseBurn(LEVEL_AMP_RELEASE_BURN);
        mDriver->ChangeTransientRelease(LEVEL_AMP_TRANSIENT);
        WriteCommonFixedWords();
        break;
    default:
        switch (model)
        {
        case COMP_MANUAL_RMS: mDriver->ChangeRMSPk(RMS_DETECTOR_1, RMS_DETECTOR_2); break;
        case COMP_27K: mDriver->ChangeRMSPk(0x00028000, 0x00020000); break;
        case COMP_27_VU: mDriver->ChangeRMSPk(0x00048000, 0x00038000); break;
        case COMP_DYNA_COMP: WriteHeftyDetector(); break;
        default: mDriver->ChangeRMSPk(0, 0); break;
        }
        WriteCommonFixedWords();
        mDriver->ChangeReleaseBurn(0);
        mDriver->ChangeTransientRelease(0);
        break;
    }

    if (model == COMP_DUCKER)
    {
        mDriver->ChangeDuckHold(Seconds(*mDuckHold));
        mDriver->ChangeDuckDepth(*mDuckDepth);
    }
    else
    {
        mDriver->WriteWord(DUCK_HOLD, ONE_SECOND_DUCK_HOLD);
        mDriver->WriteWord(DUCK_DEPTH, 0);
    }

    switch (model)
    {
    case COMP_MANUAL_PEAK:
    case COMP_MANUAL_RMS:
    case COMP_DUCKER:
        mDriver->ChangeExponentialAttack(Seconds(*mAttack), 1.0, 0.0);
        if (model == COMP_DUCKER)
            mDriver->UseExponentialRelease(Seconds(*mRelease), 1.0, 0.0);
        else
            WriteManualRelease();
        break;
    case COMP_27K:
    case COMP_27_VU:
        mDriver->WriteWord(ATTACK, model == COMP_27K ? ATTACK_27K_WORD : ATTACK_27VU_WORD);
        mDriver->WriteWord(ATTACK_2, 0);
        mDriver->UseLinearRelease(model == COMP_27K ? RELEASE_27K : RELEASE_27VU);
        break;
    case COMP_DYNA_COMP:
        mDriver->WriteWord(ATTACK, HEFTY_ATTACK);
        mDriver->WriteWord(ATTACK_2, HEFTY_ATTACK_2);
        mDriver->UseLinearRelease(Seconds(*mHeftyRelease));
        break;
    default:
        break;
    }

    switch (model)
    {
    case COMP_DYNA_COMP:
        WriteHeftyThreshold();
        mDriver->WriteWord(RATIO, HEFTY_RATIO);
        mDriver->WriteWord(LIMIT, cCompressorDriver::LIMIT_MINUS_90_DB);
        break;
    case COMP_DUCKER:
        mDriver->ChangeThreshold(*mThreshold);
        mDriver->ChangeRatioAndGRLimit(0.0, cCompressorDriver::LIMIT_MINUS_90_DB);
        break;
    case COMP_LEVEL_AMP:
        break;
    default:
        mDriver->ChangeThreshold(*mThreshold);
        WriteRatio();
        break;
    }

    if (model == COMP_DUCKER)
        mDriver->ChangeMakeupGain(0, 0);
    else if (model == COMP_LEVEL_AMP)
        WriteLevelAmpMakeup();
    else
        mDriver->ChangeMakeupGain(*mMakeup, 0);

    if (model == COMP_DYNA_COMP)
        WriteHeftyInputGain();
    else
        mDriver->ChangeInGain(0);

    const bool kneeControl = model == COMP_MANUAL_PEAK || model == COMP_MANUAL_RMS || model == COMP_27K;
    mDriver->ChangeKnee(kneeControl && *mSoftKnee != 0);

    if (model == COMP_LEVEL_AMP)
        WriteLevelAmpSideChain();
}

void cCompressor::WriteParameterWords(UWORD parameter)
{
    if (!mDriver)
        return;
    switch (parameter)
    {
    case P_THRESHOLD: mDriver->ChangeThreshold(*mThreshold); break;
    case P_SOFT_KNEE: mDriver->ChangeKnee(*mSoftKnee != 0); break;
    case P_RATIO: WriteRatio(); break;
    case P_ATTACK: mDriver->ChangeExponentialAttack(Seconds(*mAttack), 1.0, 0.0); break;
    case P_RELEASE: WriteManualRelease(); break;
    case P_MAKEUP: mDriver->ChangeMakeupGain(*mMakeup, 0); break;
    case P_IN: case P_WET: case P_DRY: case P_PARALLEL: SetWetDry(); break;
    case P_OPTO_ATTACK: WriteOptoAttack(); break;
    case P_OPTO_RECOVERY: case P_OPTO_BURN: case P_OPTO_TRANSIENT: WriteOptoRelease(); break;
    case P_DUCK_DEPTH: mDriver->ChangeDuckDepth(*mDuckDepth); break;
    case P_DUCK_HOLD: mDriver->ChangeDuckHold(Seconds(*mDuckHold)); break;
    case P_A76_RATIO:
    case P_A76_AB:
        WriteAmp76FeedbackSet();
        WriteAmp76Attack();
        WriteAmp76Release();
        break;
    case P_A76_ATTACK: WriteAmp76Attack(); break;
    case P_A76_RELEASE: WriteAmp76Release(); break;
    case P_A76_IN: mDriver->ChangeInGain(static_cast<SWORD>(*mA76In / 2)); break;
    case P_A76_OUT: mDriver->ChangeMakeupGain(*mA76Out, 0); break;
    case P_HEFTY_DETECTOR:
        WriteHeftyDetector();
        WriteHeftyThreshold();
        break;
    case P_HEFTY_IN:
        WriteHeftyThreshold();
        WriteHeftyInputGain();
        break;
    case P_HEFTY_RELEASE:
        mDriver->UseLinearRelease(Seconds(*mHeftyRelease));
        WriteHeftyDetector();
        break;
    case P_R37: WriteLevelAmpSideChain(); break;
    case P_LIMIT: case P_PEAK: WriteLevelAmpDynamics(); break;
    case P_GAIN: WriteLevelAmpMakeup(); break;
    default: break;
    }
}
