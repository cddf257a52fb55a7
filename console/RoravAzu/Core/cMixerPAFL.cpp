// PAFL and solo in place on the mixer side. The global state (which bus solo in place
// uses, its state, add modes, PAFL-active indications) belongs to the DCA object.
#include "cMixer.h"

#include "DebugTrace.h"
#include "cDCALevelsAndMutesInterface.h"

void cMixer::SetPAFLOn(UBYTE input, UBYTE bus, bool on)
{
    mRecords[input].mPAFLOn[bus] = on;
    if (HasPartner(mRecords, input))
        mRecords[input + 1].mPAFLOn[bus] = on;
}

void cMixer::RefreshPAFLSends(UBYTE input, UBYTE bus)
{
    const unsigned left = mFirstPAFL + 2u * bus;
    if (!IsValidBus(left + 1))
        return;
    const SWORD total = CalculateTotalMainGain(input);
    WriteSend(input, static_cast<UBYTE>(left), total);
    WriteSend(input, static_cast<UBYTE>(left + 1), total);
    if (HasPartner(mRecords, input))
    {
        WriteSend(input + 1, static_cast<UBYTE>(left), total);
        WriteSend(input + 1, static_cast<UBYTE>(left + 1), total);
    }
}

bool cMixer::SetPAFLState(UBYTE input, UBYTE bus, bool on)
{
    if (!IsValidInput(input))
    {
        DEBUG_ERR("%s - input %d out of range", GetName(), input);
        return false;
    }
    if (bus >= GetNumberOfPAFLPairs())
    {
        // The sender's control must fall back to what is stored.
        if (bus < NUMBER_OF_PAFL_BUSES)
            InformObjectsOfNewPAFLSetting(input, bus, mRecords[input].mPAFLOn[bus]);
        return false;
    }
    if (mRecords[input].mPAFLOn[bus] == on)
        return false;
    if (mDCA && mDCA->GetSoloInPlaceState() != SIP_STATE_OFF && mDCA->GetSoloInPlacePAFLNumber() == bus)
        ControlSIPState(input, bus, on);
    else
        ControlPAFLState(input, bus, on);
    return true;
}

void cMixer::ControlPAFLState(UBYTE input, UBYTE bus, bool on)
{
    if (!IsValidInput(input) || bus >= NUMBER_OF_PAFL_BUSES)
        return;
    if (on && mDCA)
    {
        mDCA->CancelPAFLs(true, bus);
        if (bus == 0)
            mDCA->ControlMonitorChannels(mRecords[input].mWedgeOn, mRecords[input].mIEMOn);
    }
    SetPAFLOn(input, bus, on);
    if (mDCA)
        mDCA->SetPAFLActiveLEDS(bus);
    RefreshPAFLSends(input, bus);
}

void cMixer::ControlSIPState(UBYTE input, UBYTE bus, bool on)
{
    if (!IsValidInput(input) || bus >= NUMBER_OF_PAFL_BUSES || !mDCA)
        return;
    const UWORD base = GetPAFLStateMessageBase();
    if (on && mDCA->GetSoloInPlaceState() == SIP_STATE_ENABLED)
    {
        mDCA->SetSoloInPlaceState(SIP_STATE_ACTIVE, this);
        for (UBYTE i = 0; i < mNumberOfInputs; ++i)
        {
            sInputAttributes& record = mRecords[i];
            if (record.mPAFLOn[bus] != record.mSIPSafe)
            {
                record.mPAFLOn[bus] = record.mSIPSafe;
                InformByte(base, 2u * i + bus, record.mSIPSafe ? 1 : 0);
            }
            if (i != input)
            {
                SetThisInputsGains(i);
                MutedByDCAChanged(i, IsChannelMutedByDCAOrSIP(i));
            }
        }
    }
    SetPAFLOn(input, bus, on);
    mDCA->SetPAFLActiveLEDS(bus);
    if (mDCA->GetSoloInPlaceState() != SIP_STATE_ACTIVE)
        return;
    const bool soloLeft = mRecords[input].mSIPSafe ? mDCA->GetGlobalPAFLActive(bus) : mDCA->GetGlobalSIPActive();
    if (!on && !soloLeft)
    {
        mDCA->SetSoloInPlaceState(SIP_STATE_ENABLED, this);
        for (UBYTE i = 0; i < mNumberOfInputs; ++i)
        {
            if (mRecords[i].mPAFLOn[bus])
            {
                mRecords[i].mPAFLOn[bus] = false;
                InformByte(base, 2u * i + bus, 0);
            }
            SetThisInputsGains(i);
            MutedByDCAChanged(i, IsChannelMutedByDCAOrSIP(i));
        }
    }
    MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
    SetThisInputsGains(input);
}

void cMixer::SoloInPlaceStateChanged()
{
    if (!mDCA)
        return;
    const UBYTE bus = mDCA->GetSoloInPlacePAFLNumber();
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        DEBUG_ERR("%s - solo-in-place bus %d out of range", GetName(), bus);
        return;
    }
    const bool active = mDCA->GetSoloInPlaceState() == SIP_STATE_ACTIVE;
    for (UBYTE i = 0; i < mNumberOfInputs; ++i)
    {
        mRecords[i].mPAFLOn[bus] = active ? mRecords[i].mSIPSafe : false;
        InformObjectsOfNewPAFLSetting(i, bus, mRecords[i].mPAFLOn[bus]);
        SetThisInputsGains(i);
        MutedByDCAChanged(i, IsChannelMutedByDCAOrSIP(i));
    }
}

void cMixer::CancelPAFLs(UBYTE bus, bool force, bool refresh)
{
    if (bus >= GetNumberOfPAFLPairs())
        return;
    for (auto& pafl : mDCAPAFL)
        pafl[0] = pafl[1] = false;
    const unsigned left = mFirstPAFL + 2u * bus;
    for (UBYTE i = 0; i < mNumberOfInputs; ++i)
    {
        if (mRecords[i].mPAFLOn[bus] || force)
        {
            mRecords[i].mPAFLOn[bus] = false;
            InformObjectsOfNewPAFLSetting(i, bus, false);
        }
        if (refresh)
        {
            MutedByDCAChanged(i, IsChannelMutedByDCAOrSIP(i));
            SetThisInputsGains(i);
        }
        else if (IsValidBus(left + 1))
        {
            ForceSendOff(i, static_cast<UBYTE>(left), force);
            ForceSendOff(i, static_cast<UBYTE>(left + 1), force);
        }
    }
}

void cMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on)
{
    if (bus >= GetNumberOfPAFLPairs() || dca >= NUMBER_OF_DCAS)
        return;
    mDCAPAFL[dca][bus] = on;
    for (UBYTE i = 0; i < mNumberOfInputs; ++i)
        if (mRecords[i].mDCAAssign[dca])
            RefreshPAFLSends(i, bus);
}

void cMixer::MutePAFLBuss(bool mute, UBYTE bus)
{
    if (bus >= GetNumberOfPAFLPairs())
        return;
    mPAFLBusMute[bus] = mute;
    const unsigned left = mFirstPAFL + 2u * bus;
    for (UBYTE i = 0; i < mNumberOfInputs; ++i)
    {
        if (!mute)
            RefreshPAFLSends(i, bus);
        else if (IsValidBus(left + 1))
        {
            ForceSendOff(i, static_cast<UBYTE>(left), false);
            ForceSendOff(i, static_cast<UBYTE>(left + 1), false);
        }
    }
}

void cMixer::SetAFLMode(bool afl, UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    mAFLMode[bus] = afl;
    if (bus >= GetNumberOfPAFLPairs())
        return;
    for (UBYTE i = 0; i < mNumberOfInputs; ++i)
        RefreshPAFLSends(i, bus);
}

void cMixer::SetAFLTrim(SWORD trim, UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    mAFLTrim[bus] = trim;
    if (!mAFLMode[bus] || bus >= GetNumberOfPAFLPairs())
        return;
    for (UBYTE i = 0; i < mNumberOfInputs; ++i)
        RefreshPAFLSends(i, bus);
}

bool cMixer::IsPAFLActive(UBYTE input, UBYTE bus) const
{
    if (!IsValidInput(input) || bus >= NUMBER_OF_PAFL_BUSES)
        return false;
    if (mRecords[input].mPAFLOn[bus])
        return true;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        if (mDCAPAFL[dca][bus] && mRecords[input].mDCAAssign[dca])
            return true;
    return false;
}

bool cMixer::GetGlobalPAFLActive(UBYTE bus) const
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return false;
    for (UBYTE i = 0; i < mNumberOfInputs; ++i)
        if (mRecords[i].mPAFLOn[bus])
            return true;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        if (mDCAPAFL[dca][bus] && AreAnyInputsInDCAGroup(dca))
            return true;
    return false;
}

bool cMixer::GetGlobalSIPActive() const
{
    if (!mDCA)
        return false;
    const UBYTE bus = mDCA->GetSoloInPlacePAFLNumber();
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return false;
    for (UBYTE i = 0; i < mNumberOfInputs; ++i)
        if (!mRecords[i].mSIPSafe && mRecords[i].mPAFLOn[bus])
            return true;
    return false;
}
