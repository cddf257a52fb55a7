// The DCA copies, the listens (PAFL keys, clearing a bus, the stash of output-side listens,
// solo in place) and the levels written through the driver.
#include "cFXSendMixer.h"

#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cFXSendMixerDriver.h"
#include "DCALevelSum.h"

bool cFXSendMixer::IsBusInUse(UBYTE bus) const
{
    return bus < NUMBER_OF_PAFL_BUSES && bus < mMixerConfiguration.mStereoPAFLs;
}

bool cFXSendMixer::IsSIPBusActive(UBYTE bus) const
{
    return mDCA && mDCA->GetSoloInPlaceState() == SIP_STATE_ACTIVE && bus == mDCA->GetSoloInPlacePAFLNumber();
}

// ---- Levels ------------------------------------------------------------------------------

SWORD cFXSendMixer::CalculateTotalMainGain(UBYTE n) const
{
    if (!IsValidSend(n))
        return OFF;
    return nDCALevelSum::Total(mRecords[n].mGain.mCurrent, mRecords[n].mDCAAssign, mDCAGain, mDCAMute,
                               NUMBER_OF_DCAS);
}

SWORD cFXSendMixer::TotalLevel(UBYTE n) const
{
    return mRecords[n].mMute ? OFF : CalculateTotalMainGain(n);
}

void cFXSendMixer::SetSendLevel(UBYTE n)
{
    if (CheckSend(n) && mDriver)
        mDriver->SetFXSendGain(n, TotalLevel(n), 0);
}

void cFXSendMixer::SetPAFLLevel(UBYTE n, UBYTE bus)
{
    if (!CheckSend(n) || !mDriver)
        return;
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        // The driver names the bad bus.
        mDriver->SetFXSendPAFL(n, bus, OFF, 0);
        return;
    }
    SWORD level = OFF;
    if (!mPAFLBusMute[bus] && IsPAFLActive(n, bus))
        level = mAFLMode[bus] ? TotalLevel(n) : 0;
    mDriver->SetFXSendPAFL(n, bus, level, 0);
}

void cFXSendMixer::RewriteLevels(UBYTE n)
{
    SetSendLevel(n);
    for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
        if (mAFLMode[bus])
            SetPAFLLevel(n, bus);
}

void cFXSendMixer::RewriteAllLevels(UBYTE n)
{
    SetSendLevel(n);
    for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
        SetPAFLLevel(n, bus);
}

// ---- Queries -----------------------------------------------------------------------------

bool cFXSendMixer::IsChannelMutedByDCA(UBYTE n) const
{
    if (!IsValidSend(n))
        return false;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        if (mRecords[n].mDCAAssign[dca] && mDCAMute[dca])
            return true;
    return false;
}

bool cFXSendMixer::AreAnyFXSendsInDCAGroup(UBYTE dca) const
{
    if (dca >= NUMBER_OF_DCAS)
        return false;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
        if (mRecords[n].mDCAAssign[dca])
            return true;
    return false;
}

bool cFXSendMixer::IsPAFLActive(UBYTE n, UBYTE bus) const
{
    if (!IsValidSend(n) || bus >= NUMBER_OF_PAFL_BUSES)
        return false;
    if (mRecords[n].mPAFLOn[bus])
        return true;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        if (mRecords[n].mDCAAssign[dca] && mDCAPAFL[dca][bus])
            return true;
    return false;
}

bool cFXSendMixer::GetGlobalPAFLActive(UBYTE bus) const
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return false;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
        if (mRecords[n].mPAFLOn[bus])
            return true;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        if (mDCAPAFL[dca][bus] && AreAnyFXSendsInDCAGroup(dca))
            return true;
    return false;
}

// ---- The DCA object's copies --------------------------------------------------------------

void cFXSendMixer::SetDCAGroupGain(UBYTE dca, SWORD level)
{
    if (dca >= NUMBER_OF_DCAS)
        return;
    mDCAGain[dca] = level;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
        if (mRecords[n].mDCAAssign[dca])
            RewriteLevels(n);
}

void cFXSendMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= NUMBER_OF_DCAS)
        return;
    mDCAMute[dca] = mute;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        if (!mRecords[n].mDCAAssign[dca])
            continue;
        RewriteLevels(n);
        MutedByDCAChanged(n, IsChannelMutedByDCA(n));
    }
}

void cFXSendMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on)
{
    if (dca >= NUMBER_OF_DCAS || !IsBusInUse(bus))
        return;
    mDCAPAFL[dca][bus] = on;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
        SetPAFLLevel(n, bus);
}

void cFXSendMixer::SetAFLMode(bool afl, UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    mAFLMode[bus] = afl;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
        SetPAFLLevel(n, bus);
}

void cFXSendMixer::MutePAFLBuss(bool mute, UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    mPAFLBusMute[bus] = mute;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
        SetPAFLLevel(n, bus);
}

void cFXSendMixer::RefreshDCALEDs()
{
    if (!mDCA)
        return;
    for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
        if (IsBusInUse(bus))
            mDCA->SetPAFLActiveLEDS(bus);
}

// ---- Listens ------------------------------------------------------------------------------

bool cFXSendMixer::SetFXSendPAFL(UBYTE n, UBYTE bus, bool on)
{
    if (!CheckSend(n))
        return true;
    if (bus < NUMBER_OF_PAFL_BUSES && IsSIPBusActive(bus))
        return false;
    if (!IsBusInUse(bus) || mRecords[n].mPAFLOn[bus] == on)
        return true;
    if (on && mDCA)
    {
        if (bus == 0)
            mDCA->ControlMonitorChannels(mRecords[n].mWedgeOn, mRecords[n].mIEMOn);
        // Unless the bus adds listens, every other listen on it goes, this mixer's included.
        mDCA->CancelPAFLs(false, bus);
        mDCA->CancelPAFLOverride(bus);
    }
    mRecords[n].mPAFLOn[bus] = on;
    if (mDCA)
        mDCA->SetPAFLActiveLEDS(bus);
    SetPAFLLevel(n, bus);
    return true;
}

void cFXSendMixer::ClearPAFL(UBYTE n, UBYTE bus)
{
    mRecords[n].mPAFLOn[bus] = false;
    // Both views show the listen gone.
    AnnounceByte(static_cast<UWORD>(P_PAFL + NUMBER_OF_PAFL_BUSES * n + bus), 0);
    AnnounceByte(static_cast<UWORD>(P_PAFL_TWIN + NUMBER_OF_PAFL_BUSES * n + bus), 0);
}

void cFXSendMixer::CancelPAFLs(UBYTE bus, bool force)
{
    if (!IsBusInUse(bus))
        return;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        mDCAPAFL[dca][bus] = false;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        if (mRecords[n].mPAFLOn[bus] || force)
            ClearPAFL(n, bus);
        SetPAFLLevel(n, bus);
    }
}

void cFXSendMixer::StashAndClearMixPAFLS(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        mStash[n][bus] = mRecords[n].mPAFLOn[bus];
        if (!mStash[n][bus])
            continue;
        ClearPAFL(n, bus);
        SetPAFLLevel(n, bus);
    }
}

void cFXSendMixer::RestoreMixPAFLS(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        if (!mStash[n][bus])
            continue;
        mStash[n][bus] = false;
        mRecords[n].mPAFLOn[bus] = true;
        if (bus == 0 && mDCA)
            mDCA->ControlMonitorChannels(mRecords[n].mWedgeOn, mRecords[n].mIEMOn);
        AnnounceByte(static_cast<UWORD>(P_PAFL + NUMBER_OF_PAFL_BUSES * n + bus), 1);
        AnnounceByte(static_cast<UWORD>(P_PAFL_TWIN + NUMBER_OF_PAFL_BUSES * n + bus), 1);
        SetPAFLLevel(n, bus);
    }
}

void cFXSendMixer::SoloInPlaceStateChanged()
{
    if (!mDCA)
        return;
    const UBYTE bus = mDCA->GetSoloInPlacePAFLNumber();
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        if (!mRecords[n].mPAFLOn[bus])
            continue;
        ClearPAFL(n, bus);
        SetPAFLLevel(n, bus);
    }
}
