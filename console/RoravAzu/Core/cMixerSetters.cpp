// The plain setters: store (with the stereo partner and the right leg of a stereo mix),
// mark the change-tracking flag, recompute the sends. The message handlers build on them.
#include "cMixer.h"

#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cMixerDriver.h"
#include "MixerAnnouncements.h"
#include "VQConvert.h"

bool cMixer::CheckInput(UBYTE input) const
{
    if (IsValidInput(input))
        return true;
    DEBUG_ERR("%s - input %d out of range", GetName(), input);
    return false;
}

bool cMixer::CheckInputAndBus(UBYTE input, UBYTE bus) const
{
    if (IsValidInput(input) && IsValidBus(bus))
        return true;
    DEBUG_ERR("%s - input %d or mix %d out of range", GetName(), input, bus);
    return false;
}

int cMixer::GetPartnerCount(UBYTE input) const
{
    return HasPartner(GetRecord(0), input) ? 2 : 1;
}

bool cMixer::IsStereoLeftLeg(UBYTE bus, bool matrix) const
{
    const UBYTE type = GetMixType(bus);
    if (matrix)
        return type == MT_STEREO_MATRIX_LEFT;
    return type == MT_STEREO_AUX_LEFT || type == MT_STEREO_GROUP_LEFT;
}

bool* cMixer::BusSwitchArray(sInputAttributes& record, eBusSwitch which)
{
    switch (which)
    {
    case BS_GROUP_ON: return record.mGroupOn;
    case BS_AUX_ON: return record.mAuxOn;
    case BS_AUX_PRE: return record.mAuxPre;
    case BS_MATRIX_ON: return record.mMatrixOn;
    default: return record.mMatrixPre;
    }
}

void cMixer::StoreBusSwitch(UBYTE input, UBYTE bus, eBusSwitch which, bool value)
{
    const bool matrix = which == BS_MATRIX_ON || which == BS_MATRIX_PRE;
    const bool rightLeg = IsStereoLeftLeg(bus, matrix) && IsValidBus(bus + 1u);
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        bool* switches = BusSwitchArray(*GetRecordForChange(input + k), which);
        switches[bus] = value;
        if (rightLeg)
            switches[bus + 1] = value;
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
        {
            switch (which)
            {
            case BS_GROUP_ON: flags->mGroupOn[bus] = true; break;
            case BS_AUX_ON: flags->mSendOn[bus] = true; break;
            case BS_AUX_PRE: flags->mSendLevel[bus] = true; break;
            case BS_MATRIX_ON: flags->mMatrixOn[bus] = true; break;
            case BS_MATRIX_PRE: flags->mMatrixLevel[bus] = true; break;
            }
        }
    }
}

void cMixer::RecalculateBus(UBYTE input, UBYTE bus, bool matrix)
{
    CalculateAndSetGains(input, bus, HasPartner(GetRecord(0), input), IsStereoLeftLeg(bus, matrix));
}

void cMixer::SetBusSwitch(UBYTE input, UBYTE bus, eBusSwitch which, bool value)
{
    if (!CheckInputAndBus(input, bus))
        return;
    StoreBusSwitch(input, bus, which, value);
    RecalculateBus(input, bus, which == BS_MATRIX_ON || which == BS_MATRIX_PRE);
}

void cMixer::SetSendGain(UBYTE input, UBYTE bus, SWORD gain, bool matrix)
{
    if (!CheckInputAndBus(input, bus))
        return;
    const bool rightLeg = IsStereoLeftLeg(bus, matrix) && IsValidBus(bus + 1u);
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        sInputAttributes& r = *GetRecordForChange(input + k);
        sGainXFade* levels = matrix ? r.mMatrixGain : r.mAuxGain;
        levels[bus] = {gain, gain, 0};
        if (rightLeg)
            levels[bus + 1] = {gain, gain, 0};
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            (matrix ? flags->mMatrixLevel : flags->mSendLevel)[bus] = true;
    }
    RecalculateBus(input, bus, matrix);
}

void cMixer::SetMainGain(UBYTE input, SWORD gain)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        GetRecordForChange(input + k)->mMainGain = {gain, gain, 0};
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            flags->mLevel = true;
    }
    SetThisInputsGains(input);
}

void cMixer::SetMainMute(UBYTE input, bool mute)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        GetRecordForChange(input + k)->mMute = mute;
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            flags->mMute = true;
    }
    SetThisInputsGains(input);
}

void cMixer::SetMainOnSwitch(UBYTE input, bool on)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        GetRecordForChange(input + k)->mMainOn = on;
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            flags->mMain = true;
    }
    SetThisInputsGains(input);
}

void cMixer::SetMainMonoOnSwitch(UBYTE input, bool on)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        GetRecordForChange(input + k)->mMainMonoOn = on;
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            flags->mMain = true;
    }
    SetThisInputsGains(input);
}

void cMixer::SetMainLFESend(UBYTE input, SWORD gain)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        GetRecordForChange(input + k)->mMainLFESend = gain;
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            flags->mLevel = true;
    }
    SetThisInputsGains(input);
}

void cMixer::SetMainNonLFELevel(UBYTE input, SWORD gain)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        GetRecordForChange(input + k)->mNonLFELevel = gain;
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            flags->mLevel = true;
    }
    // The level only shapes the 5.1 main gains; in any other mode the main gains belong to
    // the L/R and LCR laws and must not be overwritten by the surround law.
    if (GetMixerConfiguration().mMainMixMode == nMixerConfig::SURR_5P1)
        Calculate5P1Surround(GetRecords(), input);
    SetThisInputsGains(input);
}

void cMixer::SetGroupSwitch(UBYTE input, UBYTE bus, bool on) { SetBusSwitch(input, bus, BS_GROUP_ON, on); }
void cMixer::SetAuxOnSwitch(UBYTE input, UBYTE bus, bool on) { SetBusSwitch(input, bus, BS_AUX_ON, on); }
void cMixer::SetAuxPreSwitch(UBYTE input, UBYTE bus, bool pre) { SetBusSwitch(input, bus, BS_AUX_PRE, pre); }
void cMixer::SetMatrixOnSwitch(UBYTE input, UBYTE bus, bool on) { SetBusSwitch(input, bus, BS_MATRIX_ON, on); }
void cMixer::SetMatrixPreSwitch(UBYTE input, UBYTE bus, bool pre)
{
    SetBusSwitch(input, bus, BS_MATRIX_PRE, pre);
}
void cMixer::SetAuxGain(UBYTE input, UBYTE bus, SWORD gain) { SetSendGain(input, bus, gain, false); }
void cMixer::SetMatrixGain(UBYTE input, UBYTE bus, SWORD gain) { SetSendGain(input, bus, gain, true); }

void cMixer::SetWedgeOnSwitch(UBYTE input, bool on)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        GetRecordForChange(input + k)->mWedgeOn = on;
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            flags->mEngineerOns = true;
    }
}

void cMixer::SetIEMOnSwitch(UBYTE input, bool on)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        GetRecordForChange(input + k)->mIEMOn = on;
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            flags->mEngineerOns = true;
    }
}

void cMixer::SetDCAGroupAssign(UBYTE dca, UBYTE input, bool on)
{
    if (!CheckInput(input) || dca >= NUMBER_OF_DCAS)
    {
        DEBUG_ERR("%s - DCA %d out of range", GetName(), dca);
        return;
    }
    const int count = GetPartnerCount(input);
    for (int k = 0; k < count; ++k)
    {
        GetRecordForChange(input + k)->mDCAAssign[dca] = on;
        sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k);
        // The filter records carry flags for the first 16 DCAs only.
        if (flags && dca < sInputSceneSafeRecallFilterBase::NUMBER_OF_DCA_FLAGS)
            flags->mDCA[dca] = true;
    }
    SetThisInputsGains(input);
    if (cDCALevelsAndMutesInterface* object = GetDCA())
        for (UBYTE bus = 0; bus < GetNumberOfPAFLPairs(); ++bus)
            object->SetPAFLActiveLEDS(bus);
    for (int k = 0; k < count; ++k)
        MutedByDCAChanged(input + k, IsChannelMutedByDCAOrSIP(input + k));
}

void cMixer::SetImageControl(sPanXFade sInputAttributes::*field, UBYTE input, UWORD value, UWORD frames)
{
    if (!CheckInput(input))
        return;
    const sInputAttributes& r = *GetRecord(input);
    if (r.mStereo && !r.mLeft)
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        sPanXFade& pan = GetRecordForChange(input + k)->*field;
        pan.mTarget = value;
        if (frames)
            pan.CalculateFrameDelta(frames);
        else
            pan.mCurrent = value;
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            flags->mImageControls = true;
    }
    if (frames)
        SetRampsActive();
    else
        SetImageControlGains(GetRecords(), input, r.mStereo);
}

void cMixer::SetImageControl1(UBYTE input, UWORD value, UWORD frames)
{
    SetImageControl(&sInputAttributes::mImageControl1, input, value, frames);
}

void cMixer::SetImageControl2(UBYTE input, UWORD value, UWORD frames)
{
    SetImageControl(&sInputAttributes::mImageControl2, input, value, frames);
}

void cMixer::SetLCRMode(UBYTE input, eLCRMode mode)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        GetRecordForChange(input + k)->mLCRMode = mode;
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            flags->mImageControls = true;
    }
    SetImageControlGains(GetRecords(), input, GetRecord(input)->mStereo);
}

void cMixer::SetMainDivergence(UBYTE input, UWORD value)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
    {
        GetRecordForChange(input + k)->mDivergence = value;
        if (sInputSceneSafeRecallFilterBase* flags = GetTrackingFilterForChange(input + k))
            flags->mImageControls = true;
    }
    SetImageControlGains(GetRecords(), input, GetRecord(input)->mStereo);
}

void cMixer::ReceivePAFL(cVQNetMessage& message, UBYTE input, UBYTE bus, bool secondView, UWORD secondViewBase)
{
    if (!HasPayloadLength(message, 1))
        return;
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (bus < GetNumberOfPAFLPairs() && on != GetRecord(input)->mPAFLOn[bus])
        SetPAFLState(input, bus, on);
    // The views are told what the select is now, which may differ from the request (a bus
    // that does not exist, a solo-in-place refusal).
    const UBYTE result = BoolToUBYTE(GetRecord(input)->mPAFLOn[bus]);
    message.SetLength(1);
    message.SetDataBufferUBYTE(result, 0);
    InformOtherObjects(message);
    const UWORD other = secondView ? GetPAFLStateMessageBase() : secondViewBase;
    nMixerAnnouncements::AnnounceByte(*this, mOutMessage, static_cast<UWORD>(other + 2 * input + bus), result);
}

void cMixer::ReceiveSetAll(cVQNetMessage& message, UBYTE bus, eBusSwitch which, UWORD inputBase)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE received = message.GetDataBufferUBYTE(0);
    const bool value = UBYTEToBool(received);
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        if (BusSwitchArray(*GetRecordForChange(input), which)[bus] == value)
            continue;
        StoreBusSwitch(input, bus, which, value);
        RecalculateBus(input, bus, false);
        nMixerAnnouncements::AnnounceByte(*this, mOutMessage,
                                          static_cast<UWORD>(inputBase + NUMBER_OF_MIXES * input + bus), received);
    }
    InformOtherObjects(message);
}

void cMixer::ReceiveSendGain(cVQNetMessage& message, UBYTE input, UBYTE bus)
{
    if (!HasPayloadLength(message, 2))
        return;
    if (!IsValidInput(input) || !IsValidBus(bus))
    {
        DEBUG_ERR("%s - input %d or bus %d out of range", GetName(), input, bus);
        return;
    }
    const SWORD gain = UWORDToGain(message.GetDataBufferUWORD(0));
    if (gain != RawGain(input, bus))
    {
        RawGain(input, bus) = gain;
        if (mDriver)
            mDriver->SetMatrixGain(input, bus, gain, 0);
    }
    InformOtherObjects(message);
}
