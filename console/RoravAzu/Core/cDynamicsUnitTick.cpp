// cDynamicsUnit: pushing changed points to the processor, and the deferred writes of the
// tick.
#include "cDynamicsUnit.h"

#include "DebugTrace.h"
#include "VQConvert.h"

using namespace nDynamicsCoefficients;

void cDynamicsUnit::PushAllUnitSettings()
{
    cDynamicsUnit* slave = (mMaster && mPartner) ? mPartner : nullptr;
    if (mTypeChanged)
    {
        if (slave && *slave->mType != *mType)
        {
            *slave->mType = *mType;
            slave->mTypeChanged = true;
            slave->AnnounceByte(P_TYPE, static_cast<UBYTE>(*mType));
        }
        mTypeChanged = false;
    }
    if (slave)
    {
        for (int p = 0; p < NUMBER_OF_POINTS; ++p)
        {
            if (!mDirty[p])
                continue;
            const bool differs = slave->mValues[p] != mValues[p];
            slave->StoreValue(p, mValues[p]);
            if (differs)
                slave->InformOtherObjectsOfNewParameterSetting(p);
        }
    }
    for (int p = 0; p < NUMBER_OF_POINTS; ++p)
    {
        if (!mDirty[p])
            continue;
        if (slave)
            slave->FlushParamToDriver(p);
        FlushParamToDriver(p);
    }
}

void cDynamicsUnit::FlushParamToDriver(int point)
{
    if (point == ZPP_TRIM)
    {
        SetZerazuTrim();
        mDirty[point] = false;
    }
    else if (point >= ZPP_MBC_THRESHOLD && point < ZPP_MBC_BAND_IN)
    {
        MultiBCompSetThreshold(point);
        mDirty[point] = false;
    }
    else if (point >= ZPP_MBC_BAND_IN && point < ZPP_MBC_RATIO)
    {
        MultiBCompSetGainAndBandIn();
        for (int p = ZPP_MBC_BAND_IN; p < ZPP_MBC_RATIO; ++p)
            mDirty[p] = false;
    }
    else if (point >= ZPP_MBC_RATIO && point < ZPP_FREQ_1)
    {
        MultiBCompSetRatio(point);
        mDirty[point] = false;
    }
    else if (point >= ZPP_FREQ_1 && point <= ZPP_SLOPE)
    {
        MultiBCompSetFrequencyAndSlope();
    }
    else if (point == ZPP_TYPE || (point >= ZPP_MBC_ATTACK && point < ZPP_DYNEQ_WIDTH))
    {
        for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        {
            MultiBCompSetAttackReleaseType(b);
            mDirty[ZPP_MBC_ATTACK + b] = false;
            mDirty[ZPP_MBC_RELEASE + b] = false;
        }
        mDirty[ZPP_TYPE] = false;
    }
    else if (point == ZPP_SOFT_KNEE)
    {
        MultiBCompSetSoftKnee();
        mDirty[point] = false;
    }
    else if ((point >= ZPP_DYNEQ_WIDTH && point < ZPP_DYNEQ_THRESHOLD)
             || (point >= ZPP_DYNEQ_ABOVE_BELOW && point < ZPP_DYNEQ_BAND_IN))
    {
        const int band = (point - ZPP_DYNEQ_WIDTH) % NUMBER_OF_BANDS;
        DynEQSetCutBoostAndEQ(band);
        for (int first : {ZPP_DYNEQ_WIDTH, ZPP_DYNEQ_FREQUENCY, ZPP_DYNEQ_CUT_BOOST, ZPP_DYNEQ_ABOVE_BELOW,
                          ZPP_DYNEQ_RELEASE})
            mDirty[first + band] = false;
    }
    else if (point >= ZPP_DYNEQ_THRESHOLD && point < ZPP_DYNEQ_ABOVE_BELOW)
    {
        DynEQSetThreshold(point);
        mDirty[point] = false;
    }
    else if (point >= ZPP_DYNEQ_BAND_IN && point < ZPP_BYPASS)
    {
        DynEQSetEQIn();
        for (int p = ZPP_DYNEQ_BAND_IN; p < ZPP_BYPASS; ++p)
            mDirty[p] = false;
    }
    else if (point == ZPP_BYPASS)
    {
        SendBypassCoeffs();
        mDirty[point] = false;
    }
    else
    {
        DEBUG_ERR("Unhandled Param: %d, for: %s", point, GetName());
        if (point >= 0 && point < NUMBER_OF_POINTS)
            mDirty[point] = false;
    }
}

void cDynamicsUnit::MultiBCompSetFrequencyAndSlope()
{
    if (mDirty[ZPP_SLOPE])
    {
        if (mSkipCrossoverMute)
            mSkipCrossoverMute = false;
        else if (UWORDToFreq(mValues[ZPP_FREQ_1]) < 200.0 && !mAllBandsOut)
            SetTempMBCompBand1And2Bypass(true);
    }
    for (int p = ZPP_FREQ_1; p <= ZPP_SLOPE; ++p)
        mDirty[p] = false;
    if (!mBiquadPending)
        WriteBiquadCoeffs();
}

void cDynamicsUnit::SetTempMBCompBand1And2Bypass(bool on)
{
    mBandMute = on;
    mBandMuteCounter = 0;
    mBiquadCounter = 0;
    if (!on)
    {
        MultiBCompSetGainAndBandIn();
        return;
    }
    mBiquadPending = true;
    for (int b = 0; b < 2; ++b)
    {
        WriteWord(SLOT_MBC_GAIN + b, 0);
        WriteWord(SLOT_MBC_BAND_OUT + b, 0);
    }
}

void cDynamicsUnit::SetTempBypass(bool on)
{
    mTempBypass = on;
    if (on)
    {
        mBiquadPending = true;
        mBiquadCounter = 0;
    }
    mTempBypassCounter = 0;
    SendBypassCoeffs();
}

void cDynamicsUnit::ActionTick()
{
    if (mBiquadPending)
    {
        if (mBiquadCounter == BIQUAD_WRITE_TICK)
        {
            mBiquadPending = false;
            WriteBiquadCoeffs();
        }
        else
        {
            ++mBiquadCounter;
        }
    }
    if (mTempBypass)
    {
        if (mTempBypassCounter == RESTORE_TICK)
        {
            mTempBypass = false;
            mTempBypassCounter = 0;
            SendBypassCoeffs();
        }
        else
        {
            ++mTempBypassCounter;
        }
    }
    if (mBandMute)
    {
        if (mBandMuteCounter == RESTORE_TICK)
        {
            mBandMute = false;
            mBandMuteCounter = 0;
            mBiquadCounter = 0;
            MultiBCompSetGainAndBandIn();
        }
        else
        {
            ++mBandMuteCounter;
        }
    }
    PushAllUnitSettings();
}
