#include "sMixAttributes.h"

#include "ImageRecordValues.h"
#include "MainMixMode.h"

#include <algorithm>

void sMixAttributes::Reset(UBYTE mainMixMode)
{
    mStereo = false;
    mLeft = false;
    for (int d = 0; d < NUMBER_OF_MIXES; ++d)
    {
        mAuxOn[d] = true;
        mAuxPre[d] = false;
        mAuxGain[d] = {OFF, OFF, 0};
        mAuxPanGainL[d] = CENTRE_PAN_GAIN;
        mAuxPanGainR[d] = CENTRE_PAN_GAIN;
        mAuxPan[d] = {sPanXFade::CENTRE, sPanXFade::CENTRE, 0};
        mMatrixOn[d] = true;
        mMatrixPre[d] = false;
        mMatrixGain[d] = {OFF, OFF, 0};
        mMatrixPanGainL[d] = CENTRE_PAN_GAIN;
        mMatrixPanGainR[d] = CENTRE_PAN_GAIN;
        mMatrixPan[d] = {sPanXFade::CENTRE, sPanXFade::CENTRE, 0};
    }
    mMainOn = false;
    mMainMonoOn = false;
    mMute = false;
    mMixGain = {OFF, OFF, 0};
    const bool lcr = mainMixMode == nMixerConfig::LCR;
    mMainPanGain[MAIN_GAIN_LEFT] = lcr ? OFF : CENTRE_PAN_GAIN;
    mMainPanGain[MAIN_GAIN_RIGHT] = lcr ? OFF : CENTRE_PAN_GAIN;
    mMainPanGain[MAIN_GAIN_CENTRE] = lcr ? 0 : OFF;
    mMainPanGain[MAIN_GAIN_LEFT_SURROUND] = OFF;
    mMainPanGain[MAIN_GAIN_RIGHT_SURROUND] = OFF;
    mImageControl1 = {sPanXFade::CENTRE, sPanXFade::CENTRE, 0};
    mImageControl2 = {0, 0, 0};
    mLCRMode = LCR_MODE_L_C_R;
    mDivergence = DEFAULT_DIVERGENCE;
    mMainLFESend = OFF;
    mNonLFELevel = 0;
    mPAFLOn[0] = mPAFLOn[1] = false;
    mWedgeOn = false;
    mIEMOn = false;
    mPAFLPanGainL = 0;
    mPAFLPanGainR = 0;
    std::fill(std::begin(mDCAAssign), std::end(mDCAAssign), false);
    mBalanceGainL = 0;
    mBalanceGainR = 0;
    mBalance = CENTRE_BALANCE;
    mSIPSafe = false;
}

void sMixAttributes::ApplyLayoutPanDefaults()
{
    if (mStereo)
    {
        mLCRMode = LCR_MODE_L_R;
        mMainPanGain[MAIN_GAIN_LEFT] = 0;
        mMainPanGain[MAIN_GAIN_RIGHT] = 0;
        mMainPanGain[MAIN_GAIN_CENTRE] = OFF;
        std::fill(std::begin(mAuxPanGainL), std::end(mAuxPanGainL), SWORD(0));
        std::fill(std::begin(mAuxPanGainR), std::end(mAuxPanGainR), SWORD(0));
        std::fill(std::begin(mMatrixPanGainL), std::end(mMatrixPanGainL), SWORD(0));
        std::fill(std::begin(mMatrixPanGainR), std::end(mMatrixPanGainR), SWORD(0));
    }
    if (mMixType == MT_MONO_GROUP)
    {
        mPAFLPanGainL = CENTRE_PAN_GAIN;
        mPAFLPanGainR = CENTRE_PAN_GAIN;
    }
}

int sMixAttributes::NormaliseKeptValues()
{
    using namespace nImageRecordValues;
    int changed = NormaliseEnum(mMixType, MT_MONO_GROUP, MT_UNUSED, MT_UNUSED);
    changed += NormaliseFlag(mStereo) + NormaliseFlag(mLeft) + NormaliseFlags(mAuxOn) + NormaliseFlags(mAuxPre) +
               NormaliseFlags(mMatrixOn) + NormaliseFlags(mMatrixPre) + NormaliseFlag(mMainOn) +
               NormaliseFlag(mMainMonoOn) + NormaliseFlag(mMute) + NormaliseFlags(mPAFLOn) + NormaliseFlag(mWedgeOn) +
               NormaliseFlag(mIEMOn) + NormaliseFlags(mDCAAssign) + NormaliseFlag(mSIPSafe);
    changed += NormaliseEnum(mLCRMode, LCR_MODE_L_R, LCR_MODE_L_C_R_PLUS, LCR_MODE_L_C_R);
    return changed;
}
