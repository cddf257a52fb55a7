// Pan gains of stereo sends and the image gains of the mains (pan, balance, LCR, 5.1).
#include "cMixer.h"

#include "DebugTrace.h"
#include "MainMixMode.h"
#include "MixerConfigurationSettings.h"

namespace
{
struct sLCRGains
{
    SWORD mLeft;
    SWORD mRight;
    SWORD mCentre;
};
} // namespace

void cMixer::SetStereoPanGains(sInputAttributes* records, UBYTE input, UBYTE bus, bool balance, bool recalculate,
                               const sStereoPanFields& fields)
{
    if (!IsValidInput(input) || !IsValidBus(bus))
    {
        DEBUG_ERR("%s - input %d or bus %d out of range for a stereo pan", GetName(), input, bus);
        return;
    }
    // Only the left leg of a stereo send has a right leg to write: any other mix number
    // (the last one included) keeps its pan and left gain, and nothing is written past it.
    const bool leftLeg = mMixType[bus] == fields.mLeftType && IsValidBus(bus + 1u);
    sInputAttributes& record = records[input];
    // A position beyond the law leaves the gains as they are.
    SWORD left = (record.*fields.mGainsL)[bus];
    SWORD right = leftLeg ? (record.*fields.mGainsR)[bus + 1] : OFF;
    const UBYTE position = (record.*fields.mPans)[bus].GetPosition();
    if (balance)
        mPanLookup.GetBalanceGains(left, right, position);
    else
        mPanLookup.GetPanGains(left, right, position);
    const int count = balance && IsValidInput(input + 1) ? 2 : 1;
    for (int k = 0; k < count; ++k)
    {
        (records[input + k].*fields.mGainsL)[bus] = left;
        if (leftLeg)
            (records[input + k].*fields.mGainsR)[bus + 1] = right;
    }
    if (recalculate && records == mRecords)
        CalculateAndSetGains(input, bus, balance, leftLeg);
}

const cMixer::sStereoPanFields cMixer::AUX_PAN_FIELDS = {
    &sInputAttributes::mAuxPan, &sInputAttributes::mAuxPanGainL, &sInputAttributes::mAuxPanGainR, MT_STEREO_AUX_LEFT,
    &sInputSceneSafeRecallFilterBase::mSendPan, &cMixer::InformObjectsOfNewAuxPanSetting, false};

const cMixer::sStereoPanFields cMixer::MATRIX_PAN_FIELDS = {
    &sInputAttributes::mMatrixPan, &sInputAttributes::mMatrixPanGainL, &sInputAttributes::mMatrixPanGainR,
    MT_STEREO_MATRIX_LEFT, &sInputSceneSafeRecallFilterBase::mMatrixPan, &cMixer::InformObjectsOfNewMatrixPanSetting,
    true};

void cMixer::SetAuxPanGains(sInputAttributes* records, UBYTE input, UBYTE bus, bool balance, bool recalculate)
{
    SetStereoPanGains(records, input, bus, balance, recalculate, AUX_PAN_FIELDS);
}

void cMixer::SetMatrixPanGains(sInputAttributes* records, UBYTE input, UBYTE bus, bool balance, bool recalculate)
{
    SetStereoPanGains(records, input, bus, balance, recalculate, MATRIX_PAN_FIELDS);
}

bool cMixer::SetStereoPan(sInputAttributes* records, UBYTE input, UBYTE bus, UWORD value, UWORD frames,
                          bool noRecompute, const sStereoPanFields& fields)
{
    if (!IsValidInput(input))
    {
        DEBUG_ERR("%s - input %d out of range", GetName(), input);
        return false;
    }
    if (!IsValidBus(bus))
    {
        DEBUG_ERR("%s - mix %d out of range", GetName(), bus);
        return false;
    }
    if (fields.mWarnOddBus && bus % 2 != 0)
        DEBUG_ERR("Warning - this fn requires the mix number to be even");
    sPanXFade& pan = (records[input].*fields.mPans)[bus];
    pan.mTarget = value;
    if (records == mRecords)
        (mChangedSettings[input].*fields.mChanged)[bus] = true;
    if (frames != 0)
    {
        pan.CalculateFrameDelta(frames);
        SetRampsActive();
        return true;
    }
    pan.mCurrent = value;
    SetStereoPanGains(records, input, bus, HasPartner(records, input), !noRecompute, fields);
    return true;
}

bool cMixer::SetAuxPan(sInputAttributes* records, UBYTE input, UBYTE bus, UWORD value, UWORD frames,
                       bool noRecompute)
{
    return SetStereoPan(records, input, bus, value, frames, noRecompute, AUX_PAN_FIELDS);
}

bool cMixer::SetMatrixPan(sInputAttributes* records, UBYTE input, UBYTE bus, UWORD value, UWORD frames,
                          bool noRecompute)
{
    return SetStereoPan(records, input, bus, value, frames, noRecompute, MATRIX_PAN_FIELDS);
}

namespace
{
void PlainGains(const cPanLookup& law, const cMixer::sInputAttributes& record, bool balance, SWORD& left,
                SWORD& right)
{
    if (balance)
        law.GetBalanceGains(left, right, record.mImageControl1.GetPosition());
    else
        law.GetPanGains(left, right, record.mImageControl1.GetPosition());
}

void SetSideGains(cMixer::sInputAttributes& record, SWORD left, SWORD right)
{
    record.mPAFLPanGainL = left;
    record.mPAFLPanGainR = right;
    record.mGroupPanGainL = left;
    record.mGroupPanGainR = right;
}

// L, R and C of an input by its LCR mode: "L R" plain, "L C R" panned across three,
// "L C R +" the divergence's share added to the plain pair.
sLCRGains LCRGains(const cPanLookup& law, const cMixer::sInputAttributes& record, bool balance)
{
    sLCRGains gains{cMixer::OFF, cMixer::OFF, cMixer::OFF};
    PlainGains(law, record, balance, gains.mLeft, gains.mRight);
    if (record.mLCRMode == LCR_MODE_L_C_R)
    {
        const UWORD value = record.mImageControl1.mCurrent;
        gains = {cMixer::OFF, cMixer::OFF, cMixer::OFF};
        if (value > 0x24FF)
            law.GetPanGains(gains.mCentre, gains.mRight, static_cast<UBYTE>((value >> 7) - 74));
        else
            law.GetPanGains(gains.mLeft, gains.mCentre, static_cast<UBYTE>(value >> 7));
    }
    else if (record.mLCRMode == LCR_MODE_L_C_R_PLUS)
    {
        SWORD share = cMixer::OFF;
        law.GetPanGains(gains.mCentre, share, static_cast<UBYTE>(record.mDivergence >> 8));
        gains.mLeft = cMixer::AddGains(gains.mLeft, share);
        gains.mRight = cMixer::AddGains(gains.mRight, share);
    }
    return gains;
}

void CopyImageGains(const cMixer::sInputAttributes& from, cMixer::sInputAttributes& to)
{
    for (int i = 0; i < cMixer::NUMBER_OF_MAIN_GAINS; ++i)
        to.mMainPanGain[i] = from.mMainPanGain[i];
    SetSideGains(to, from.mPAFLPanGainL, from.mPAFLPanGainR);
}
} // namespace

void cMixer::Calculate5P1Surround(sInputAttributes* records, UBYTE input)
{
    if (!IsValidInput(input))
        return;
    sInputAttributes& record = records[input];
    if (record.mStereo && !record.mLeft)
        return;
    const bool balance = record.mStereo;
    const sLCRGains lcr = LCRGains(mPanLookup, record, balance);
    SWORD front = OFF;
    SWORD back = OFF;
    mPanLookup.GetPanGains(front, back, record.mImageControl2.GetPosition());
    SWORD left = OFF;
    SWORD right = OFF;
    PlainGains(mPanLookup, record, balance, left, right);
    const SWORD level = record.mNonLFELevel;
    record.mMainPanGain[MAIN_GAIN_LEFT] = AddGains(AddGains(lcr.mLeft, front), level);
    record.mMainPanGain[MAIN_GAIN_RIGHT] = AddGains(AddGains(lcr.mRight, front), level);
    record.mMainPanGain[MAIN_GAIN_CENTRE] = AddGains(AddGains(lcr.mCentre, front), level);
    record.mMainPanGain[MAIN_GAIN_LEFT_SURROUND] = AddGains(AddGains(left, back), level);
    record.mMainPanGain[MAIN_GAIN_RIGHT_SURROUND] = AddGains(AddGains(right, back), level);
    SetSideGains(record, left, right);
    if (HasPartner(records, input))
        CopyImageGains(record, records[input + 1]);
}

void cMixer::CalculateLCRPlus(sInputAttributes* records, UBYTE input)
{
    if (!IsValidInput(input))
        return;
    sInputAttributes& record = records[input];
    if (record.mStereo && !record.mLeft)
        return;
    const bool balance = record.mStereo;
    const sLCRGains lcr = LCRGains(mPanLookup, record, balance);
    record.mMainPanGain[MAIN_GAIN_LEFT] = lcr.mLeft;
    record.mMainPanGain[MAIN_GAIN_RIGHT] = lcr.mRight;
    record.mMainPanGain[MAIN_GAIN_CENTRE] = lcr.mCentre;
    SWORD left = OFF;
    SWORD right = OFF;
    PlainGains(mPanLookup, record, balance, left, right);
    SetSideGains(record, left, right);
    if (HasPartner(records, input))
        CopyImageGains(record, records[input + 1]);
}

void cMixer::SetImageControlGains(sInputAttributes* records, UBYTE input, bool balance)
{
    if (!IsValidInput(input))
        return;
    sInputAttributes& record = records[input];
    sInputAttributes* partner = (balance && IsValidInput(input + 1)) ? &records[input + 1] : nullptr;
    auto balanceBoth = [&](bool mains) {
        SWORD left = OFF;
        SWORD right = OFF;
        PlainGains(mPanLookup, record, true, left, right);
        if (mains)
        {
            record.mMainPanGain[MAIN_GAIN_LEFT] = left;
            record.mMainPanGain[MAIN_GAIN_RIGHT] = right;
        }
        SetSideGains(record, left, right);
        if (!partner)
            return;
        PlainGains(mPanLookup, *partner, true, left, right);
        partner->mMainPanGain[MAIN_GAIN_LEFT] = left;
        partner->mMainPanGain[MAIN_GAIN_RIGHT] = right;
        SetSideGains(*partner, left, right);
    };
    switch (mMixerConfiguration.mMainMixMode)
    {
    case nMixerConfig::NONE:
    case nMixerConfig::LR:
    case nMixerConfig::LRM_SUM:
    case nMixerConfig::LRM:
        if (balance)
            balanceBoth(true);
        else
        {
            SWORD left = OFF;
            SWORD right = OFF;
            PlainGains(mPanLookup, record, false, left, right);
            record.mMainPanGain[MAIN_GAIN_LEFT] = left;
            record.mMainPanGain[MAIN_GAIN_RIGHT] = right;
            SetSideGains(record, left, right);
        }
        break;
    case nMixerConfig::LCR:
        if (balance)
            balanceBoth(true);
        else
        {
            sLCRGains gains = LCRGains(mPanLookup, record, false);
            if (record.mLCRMode == LCR_MODE_L_C_R_PLUS)
            {
                // Outside the LCR+ main mode the divergence takes no part: three-way pan.
                sInputAttributes threeWay = record;
                threeWay.mLCRMode = LCR_MODE_L_C_R;
                gains = LCRGains(mPanLookup, threeWay, false);
            }
            record.mMainPanGain[MAIN_GAIN_LEFT] = gains.mLeft;
            record.mMainPanGain[MAIN_GAIN_RIGHT] = gains.mRight;
            record.mMainPanGain[MAIN_GAIN_CENTRE] = gains.mCentre;
            SWORD left = OFF;
            SWORD right = OFF;
            PlainGains(mPanLookup, record, false, left, right);
            SetSideGains(record, left, right);
        }
        break;
    case nMixerConfig::SURR_5P1:
        Calculate5P1Surround(records, input);
        break;
    case nMixerConfig::LCR_PLUS:
        CalculateLCRPlus(records, input);
        break;
    default:
        DEBUG_ERR("Unknown Main Mix Mode");
        break;
    }
}
