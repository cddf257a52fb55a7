// The crossfade ramps of the mix mixer, moved on the tick: master levels, image controls,
// send levels and the pans of sends to stereo destinations that a crossfaded recall or a
// pan message with frames started. Levels are not announced while they move (their
// subscribers were told the targets); pans are, position by position.
#include "cMixMixer.h"

#include "RampTick.h"

void cMixMixer::ActionTick()
{
    if (!nRampTick::IsStepDue(mCrossFadeActive, mCrossFadeTickCount))
        return;
    bool anyMoved = false;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (IsStoredRightHalf(mix))
            continue;
        anyMoved = RampMix(mix) || anyMoved;
    }
    mCrossFadeActive = anyMoved;
}

bool cMixMixer::RampSendLevel(UBYTE mix, UBYTE destination, bool matrix, bool partner)
{
    sGainXFade& level = (matrix ? mRecords[mix].mMatrixGain : mRecords[mix].mAuxGain)[destination];
    if (level.mCurrent == level.mTarget)
        return false;
    level.RampGain();
    if (partner)
        (matrix ? mRecords[mix + 1].mMatrixGain : mRecords[mix + 1].mAuxGain)[destination].mCurrent = level.mCurrent;
    return true;
}

bool cMixMixer::RampSendPan(UBYTE mix, UBYTE destination, bool matrix)
{
    sMixAttributes& record = mRecords[mix];
    sPanXFade& pan = (matrix ? record.mMatrixPan : record.mAuxPan)[destination];
    if (pan.mCurrent == pan.mTarget)
        return false;
    pan.RampPan();
    SWORD (sMixAttributes::*gainsL)[NUMBER_OF_MIXES] = matrix ? &sMixAttributes::mMatrixPanGainL : &sMixAttributes::mAuxPanGainL;
    SWORD (sMixAttributes::*gainsR)[NUMBER_OF_MIXES] = matrix ? &sMixAttributes::mMatrixPanGainR : &sMixAttributes::mAuxPanGainR;
    // A stereo source pans by the balance law, its right half taking the same gains.
    const bool stereo = matrix ? IsStereoMatrixSource(mix) : IsStoredStereoLeft(mix);
    const sPanGains gains = SendPanGains(pan.mCurrent, stereo, (record.*gainsL)[destination], (record.*gainsR)[destination]);
    StoreSendPanGains(record, gainsL, gainsR, destination, gains);
    if (stereo)
    {
        StoreSendPanGains(mRecords[mix + 1], gainsL, gainsR, destination, gains);
        if (matrix)
            mRecords[mix + 1].mMatrixPan[destination].mCurrent = pan.mCurrent;
    }
    AnnounceWord(SendParameter(matrix ? P_MATRIX_PAN : P_AUX_PAN, mix, destination), pan.GetPosition());
    return true;
}

bool cMixMixer::RampMix(UBYTE mix)
{
    sMixAttributes& record = mRecords[mix];
    const bool partner = IsStoredStereoLeft(mix);
    bool moved = false;
    if (record.mMixGain.mCurrent != record.mMixGain.mTarget)
    {
        record.mMixGain.RampGain();
        if (partner)
            mRecords[mix + 1].mMixGain.mCurrent = record.mMixGain.mCurrent;
        moved = true;
    }
    const auto image = [&](sPanXFade sMixAttributes::*field, UWORD parameter) {
        sPanXFade& pan = record.*field;
        if (pan.mCurrent == pan.mTarget)
            return;
        pan.RampPan();
        if (partner)
            (mRecords[mix + 1].*field).mCurrent = pan.mCurrent;
        SetImageControlGains(mRecords, mix, partner);
        AnnounceWord(static_cast<UWORD>(parameter + mix), pan.GetPosition());
        moved = true;
    };
    image(&sMixAttributes::mImageControl1, P_IMAGE_CONTROL_1);
    image(&sMixAttributes::mImageControl2, P_IMAGE_CONTROL_2);

    const eMixType type = StoredMixType(mix);
    if (type == MT_MONO_GROUP || type == MT_STEREO_GROUP_LEFT)
    {
        // Mono FX sends and mono auxes, then the stereo auxes and the stereo FX sends.
        for (UBYTE d = mFirstMonoFXSend; d < mFirstStereoFXSend && d < NUMBER_OF_MIXES; ++d)
            moved = RampSendLevel(mix, d, false, partner) || moved;
        const UBYTE runs[2][2] = {{mFirstStereoAux, mFirstMain}, {mFirstStereoFXSend, mFirstStereoAux}};
        for (const auto& run : runs)
            for (UBYTE d = run[0]; d < run[1] && d < NUMBER_OF_MIXES; ++d)
            {
                moved = RampSendLevel(mix, d, false, partner) || moved;
                const eMixType destination = StoredMixType(d);
                if (destination == MT_STEREO_AUX_LEFT || destination == MT_STEREO_FX_SEND_LEFT)
                    moved = RampSendPan(mix, d, false) || moved;
            }
    }
    for (UBYTE d = mFirstMonoMatrix; d < NUMBER_OF_MIXES; ++d)
    {
        const eMixType destination = StoredMixType(d);
        if (destination != MT_MONO_MATRIX && destination != MT_STEREO_MATRIX_LEFT &&
            destination != MT_STEREO_MATRIX_RIGHT)
            break;
        moved = RampSendLevel(mix, d, true, partner) || moved;
        if (destination == MT_STEREO_MATRIX_LEFT)
            moved = RampSendPan(mix, d, true) || moved;
    }
    if (!moved)
        return false;
    SetMixGain(mix);
    if (partner)
        SetMixGain(static_cast<UBYTE>(mix + 1));
    SetThisMixsGains(mix);
    return true;
}
