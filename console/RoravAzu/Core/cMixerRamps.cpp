// Ramps on the tick and the informs that announce changed settings.
#include "cMixer.h"

#include "DebugTrace.h"
#include "RampTick.h"
#include "VQConvert.h"

void cMixer::ActionTick()
{
    if (!nRampTick::IsStepDue(mCrossFadeActive, mRampTickDivider))
        return;
    bool anyMoved = false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        if (mRecords[input].mStereo && !mRecords[input].mLeft)
            continue;
        if (RampInput(input))
            anyMoved = true;
    }
    mCrossFadeActive = anyMoved;
}

bool cMixer::RampInput(UBYTE input)
{
    sInputAttributes& record = mRecords[input];
    const bool partner = HasPartner(mRecords, input);
    const bool stereo = record.mStereo;
    bool moved = false;
    if (record.mMainGain.mCurrent != record.mMainGain.mTarget)
    {
        record.mMainGain.RampGain();
        if (partner)
            mRecords[input + 1].mMainGain.mCurrent = record.mMainGain.mCurrent;
        moved = true;
    }
    auto rampImage = [&](sPanXFade sInputAttributes::*field, UWORD base) {
        sPanXFade& pan = record.*field;
        if (pan.mCurrent == pan.mTarget)
            return;
        pan.RampPan();
        if (partner)
            (mRecords[input + 1].*field).mCurrent = pan.mCurrent;
        SetImageControlGains(mRecords, input, stereo);
        InformWord(base, input, pan.GetPosition());
        moved = true;
    };
    rampImage(&sInputAttributes::mImageControl1, GetImageControl1MessageBase());
    rampImage(&sInputAttributes::mImageControl2, GetImageControl2MessageBase());
    for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
    {
        switch (mMixType[bus])
        {
        case MT_MONO_AUX:
            moved = RampSendGain(input, bus, false, false) || moved;
            break;
        case MT_MONO_MATRIX:
            moved = RampSendGain(input, bus, false, true) || moved;
            break;
        case MT_STEREO_AUX_LEFT:
        {
            moved = RampSendGain(input, bus, true, false) || moved;
            sPanXFade& pan = record.mAuxPan[bus];
            if (pan.mCurrent != pan.mTarget && IsValidBus(bus + 1u))
            {
                pan.RampPan();
                SetAuxPanGains(mRecords, input, bus, stereo, false);
                CalculateAndSetGains(input, bus, stereo, true);
                InformWord(GetAuxPanMessageBase(), NUMBER_OF_MIXES * input + bus, pan.GetPosition());
                moved = true;
            }
            break;
        }
        case MT_STEREO_MATRIX_LEFT:
        {
            moved = RampSendGain(input, bus, true, true) || moved;
            sPanXFade& pan = record.mMatrixPan[bus];
            if (pan.mCurrent != pan.mTarget && IsValidBus(bus + 1u))
            {
                pan.RampPan();
                SetMatrixPanGains(mRecords, input, bus, stereo, false);
                CalculateAndSetGains(input, bus, stereo, true);
                InformObjectsOfNewMatrixPanSetting(input, bus, pan, 0);
                moved = true;
            }
            break;
        }
        default:
            break;
        }
    }
    if (moved)
        SetThisInputsGains(input);
    return moved;
}

bool cMixer::RampSendGain(UBYTE input, UBYTE bus, bool stereoBus, bool matrix)
{
    sGainXFade* gains = matrix ? mRecords[input].mMatrixGain : mRecords[input].mAuxGain;
    if (gains[bus].mCurrent == gains[bus].mTarget)
        return false;
    gains[bus].RampGain();
    const SWORD current = gains[bus].mCurrent;
    const bool rightLeg = stereoBus && IsValidBus(bus + 1u);
    if (rightLeg)
        gains[bus + 1].mCurrent = current;
    if (HasPartner(mRecords, input))
    {
        sGainXFade* partner = matrix ? mRecords[input + 1].mMatrixGain : mRecords[input + 1].mAuxGain;
        partner[bus].mCurrent = current;
        if (rightLeg)
            partner[bus + 1].mCurrent = current;
    }
    return true;
}

void cMixer::InformParameter(UWORD base, ULONG index)
{
    // Base 0: that setting is announced by another object.
    if (base == 0)
        return;
    const ULONG method = static_cast<ULONG>(base) + index;
    if (method > 0xFFFF)
    {
        DEBUG_ERR("%s - parameter %u out of range", GetName(), static_cast<unsigned>(method));
        return;
    }
    // No sender to skip: every subscriber hears a mixer's own announcement.
    mOutMessage.mConnectionId = INVALID_CONNECTION_ID;
    mOutMessage.mSource = INVALID_HANDLE;
    mOutMessage.mMethod = static_cast<UWORD>(method);
    InformOtherObjects(mOutMessage);
}

void cMixer::InformByte(UWORD base, ULONG index, UBYTE value)
{
    mOutMessage.SetLength(1);
    mOutMessage.SetDataBufferUBYTE(value, 0);
    InformParameter(base, index);
}

void cMixer::InformWord(UWORD base, ULONG index, UWORD value)
{
    mOutMessage.SetLength(2);
    mOutMessage.SetDataBufferUWORD(value, 0);
    InformParameter(base, index);
}

void cMixer::InformPan(UWORD base, ULONG index, const sPanXFade& pan, UWORD frames)
{
    if (frames == 0)
    {
        InformWord(base, index, pan.GetPosition());
        return;
    }
    mOutMessage.SetLength(6);
    mOutMessage.SetDataBufferUWORD(pan.GetPosition(), 0);
    mOutMessage.SetDataBufferUWORD(static_cast<UWORD>(pan.mTarget >> 8), 2);
    mOutMessage.SetDataBufferUWORD(frames, 4);
    InformParameter(base, index);
}

void cMixer::InformObjectsOfNewTotalGain(UBYTE) {}

void cMixer::InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames)
{
    InformPan(GetMatrixPanMessageBase(), NUMBER_OF_MIXES * input + bus, pan, frames);
}

void cMixer::InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on)
{
    InformByte(GetMatrixOnMessageBase(), NUMBER_OF_MIXES * input + bus, BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool pre)
{
    InformByte(GetMatrixPreMessageBase(), NUMBER_OF_MIXES * input + bus, BoolToUBYTE(pre));
}

void cMixer::InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, SWORD gain)
{
    InformWord(GetMatrixGainMessageBase(), NUMBER_OF_MIXES * input + bus, GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewGroupOnSetting(UBYTE input, UBYTE bus, bool on)
{
    InformByte(GetGroupOnMessageBase(), NUMBER_OF_MIXES * input + bus, BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewAuxOnSetting(UBYTE input, UBYTE bus, bool on)
{
    InformByte(GetAuxOnMessageBase(), NUMBER_OF_MIXES * input + bus, BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewAuxPreSetting(UBYTE input, UBYTE bus, bool pre)
{
    InformByte(GetAuxPreMessageBase(), NUMBER_OF_MIXES * input + bus, BoolToUBYTE(pre));
}

void cMixer::InformObjectsOfNewAuxGainSetting(UBYTE input, UBYTE bus, SWORD gain)
{
    InformWord(GetAuxGainMessageBase(), NUMBER_OF_MIXES * input + bus, GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewAuxPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames)
{
    InformPan(GetAuxPanMessageBase(), NUMBER_OF_MIXES * input + bus, pan, frames);
}

void cMixer::InformObjectsOfNewMainOnSetting(UBYTE input, bool on)
{
    InformByte(GetMainOnMessageBase(), input, BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewMainMonoOnSetting(UBYTE input, bool on)
{
    InformByte(GetMainMonoOnMessageBase(), input, BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewMuteSetting(UBYTE input, bool mute)
{
    InformByte(GetMuteMessageBase(), input, BoolToUBYTE(mute));
}

void cMixer::InformObjectsOfNewMainGainSetting(UBYTE input, SWORD gain)
{
    InformWord(GetMainGainMessageBase(), input, GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewImageControl1Setting(UBYTE input, const sPanXFade& pan, UWORD frames)
{
    InformPan(GetImageControl1MessageBase(), input, pan, frames);
}

void cMixer::InformObjectsOfNewImageControl2Setting(UBYTE input, const sPanXFade& pan, UWORD frames)
{
    InformPan(GetImageControl2MessageBase(), input, pan, frames);
}

void cMixer::InformObjectsOfNewLCRModeSetting(UBYTE input, eLCRMode mode)
{
    InformByte(GetLCRModeMessageBase(), input, static_cast<UBYTE>(mode));
}

void cMixer::InformObjectsOfNewDivergenceSetting(UBYTE input, UWORD divergence)
{
    // The wire form is the position, the high byte of the stored value.
    InformWord(GetDivergenceMessageBase(), input, static_cast<UWORD>(divergence >> 8));
}

void cMixer::InformObjectsOfNewLFESendSetting(UBYTE input, SWORD gain)
{
    InformWord(GetLFESendMessageBase(), input, GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewNonLFELevelSetting(UBYTE input, SWORD gain)
{
    InformWord(GetNonLFELevelMessageBase(), input, GainToUWORD(gain));
}

void cMixer::InformObjectsOfNewWedgeSetting(UBYTE input, bool on)
{
    InformByte(GetWedgeMessageBase(), input, BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewIEMSetting(UBYTE input, bool on)
{
    InformByte(GetIEMMessageBase(), input, BoolToUBYTE(on));
}

void cMixer::InformObjectsOfNewInDCAGroupSetting(UBYTE input, UBYTE dca, bool in)
{
    InformByte(GetDCAAssignMessageBase(), static_cast<ULONG>(NUMBER_OF_DCAS) * input + dca, BoolToUBYTE(in));
}

void cMixer::InformObjectsOfNewPAFLSetting(UBYTE input, UBYTE bus, bool on)
{
    InformByte(GetPAFLStateMessageBase(), 2u * input + bus, BoolToUBYTE(on));
}
