// Listen coordination across the mixers: DCA listens, clearing a bus, the stash of
// output-side listens while an input-side listen holds the bus, the listen-active state,
// the AFL modes and solo in place.
#include "cDCALevelsAndMutes.h"

#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cFXSendMixer.h"
#include "cMixMixer.h"
#include "cMixer.h"
#include "cMonitorMixer.h"

void cDCALevelsAndMutes::CancelPAFLs(bool stash, UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    if (stash && !mPAFLOverride[bus])
    {
        mPAFLOverride[bus] = true;
        if (mMixMixer)
            mMixMixer->StashAndClearMixPAFLS(bus);
        if (mFXSendMixer)
            mFXSendMixer->StashAndClearMixPAFLS(bus);
    }
    if (!mPAFLAddMode[bus])
        ClearPAFLs(bus);
}

void cDCALevelsAndMutes::CancelPAFLOverride(UBYTE bus)
{
    if (bus < NUMBER_OF_PAFL_BUSES)
        mPAFLOverride[bus] = false;
}

void cDCALevelsAndMutes::ClearDCAPAFLs(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        if (!mRecords[dca].mPAFL[bus])
            continue;
        mRecords[dca].mPAFL[bus] = 0;
        AnnounceByte(static_cast<UWORD>(P_PAFL + 2 * dca + bus), 0);
    }
}

void cDCALevelsAndMutes::ClearPAFLs(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    bool recompute = false;
    if (IsBusInUse(bus) && mSoloInPlaceState == SIP_STATE_ACTIVE && bus == *mSoloInPlacePAFLNumber)
    {
        mSoloInPlaceState = SIP_STATE_ENABLED;
        AnnounceByte(P_SIP_STATE, static_cast<UBYTE>(mSoloInPlaceState));
        recompute = true;
    }
    ClearDCAPAFLs(bus);
    for (cMixer* mixer : mInputSideMixers)
        if (mixer)
            mixer->CancelPAFLs(bus, false, recompute);
    if (mFXSendMixer)
        mFXSendMixer->CancelPAFLs(bus, false);
    if (mMixMixer)
        mMixMixer->CancelPAFLs(bus, false, recompute);
}

bool cDCALevelsAndMutes::GroupInputSideMembers(UBYTE dca) const
{
    return AnyInputSideMixer([&](cMixer& mixer) { return mixer.AreAnyInputsInDCAGroup(dca); }) ||
           (mMixMixer && mMixMixer->AreAnyGroupsInDCAGroup(dca));
}

bool cDCALevelsAndMutes::SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on)
{
    if (IsSIPBus(bus))
        return false;
    if (!IsBusInUse(bus) || (mRecords[dca].mPAFL[bus] != 0) == on)
        return true;
    if (on)
    {
        if (GroupInputSideMembers(dca) && !mPAFLOverride[bus])
        {
            mPAFLOverride[bus] = true;
            if (mMixMixer)
                mMixMixer->StashAndClearMixPAFLS(bus);
            if (mFXSendMixer)
                mFXSendMixer->StashAndClearMixPAFLS(bus);
        }
        if (!mPAFLAddMode[bus])
            ClearPAFLs(bus);
    }
    mRecords[dca].mPAFL[bus] = BoolToUBYTE(on);
    for (cMixer* mixer : mInputSideMixers)
        if (mixer)
            mixer->SetDCAGroupPAFLState(dca, bus, on);
    if (mFXSendMixer)
        mFXSendMixer->SetDCAGroupPAFLState(dca, bus, on);
    if (mMixMixer)
        mMixMixer->SetDCAGroupPAFLState(dca, bus, on);
    SetPAFLActiveLEDS(bus);
    return true;
}

void cDCALevelsAndMutes::ReceiveDCAPAFL(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const bool mirror = message.mMethod >= P_PAFL_MIRROR;
    const unsigned n = message.mMethod - (mirror ? P_PAFL_MIRROR : P_PAFL);
    const UBYTE dca = static_cast<UBYTE>(n / 2);
    const UBYTE bus = static_cast<UBYTE>(n % 2);
    if (!SetDCAGroupPAFLState(dca, bus, UBYTEToBool(message.GetDataBufferUBYTE(0))))
    {
        AnnounceByte(message.mMethod, 0);
        return;
    }
    // Both ranges show the state now stored.
    AnnounceByte(static_cast<UWORD>(P_PAFL + n), mRecords[dca].mPAFL[bus]);
    AnnounceByte(static_cast<UWORD>(P_PAFL_MIRROR + n), mRecords[dca].mPAFL[bus]);
}

void cDCALevelsAndMutes::SetPAFLActiveLEDS()
{
    for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
        if (IsBusInUse(bus))
            SetPAFLActiveLEDS(bus);
}

void cDCALevelsAndMutes::SetPAFLActiveLEDS(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    mInputPAFLActive[bus] = AnyInputSideMixer([&](cMixer& mixer) { return mixer.GetGlobalPAFLActive(bus); }) ||
                            (mMixMixer && mMixMixer->GetGroupPAFLActive(bus));
    if (!mInputPAFLActive[bus] && mPAFLOverride[bus])
    {
        if (mMixMixer)
            mMixMixer->RestoreMixPAFLS(bus);
        if (mFXSendMixer)
            mFXSendMixer->RestoreMixPAFLS(bus);
        mPAFLOverride[bus] = false;
    }
    mOutputPAFLActive[bus] = (mMixMixer && mMixMixer->GetGlobalPAFLActive(bus)) ||
                             (mFXSendMixer && mFXSendMixer->GetGlobalPAFLActive(bus));
    const bool sip = IsSIPBus(bus);
    AnnounceByte(static_cast<UWORD>(P_PAFL_ACTIVE + bus),
                 sip ? 0 : BoolToUBYTE(mInputPAFLActive[bus] || mOutputPAFLActive[bus]));
    bool anyDCA = false;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        anyDCA = anyDCA || mRecords[dca].mPAFL[bus];
    const bool defaultMain = sip || (!mInputPAFLActive[bus] && !mOutputPAFLActive[bus] && !anyDCA);
    if (mMixMixer)
        mMixMixer->SetDefaultMainPAFL(bus, defaultMain);
    if (mMonitorMixer)
        mMonitorMixer->SetPFLTrim(bus);
}

bool cDCALevelsAndMutes::IsPFLTrimActive(UBYTE bus) const
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return false;
    if (mInputPAFLActive[bus])
        return !mInputAFLMode[bus];
    return mOutputPAFLActive[bus] && !mOutputAFLMode[bus];
}

void cDCALevelsAndMutes::ControlMonitorChannels(bool wedge, bool iem)
{
    if (mMonitorMixer)
        mMonitorMixer->ControlMonitorChannels(wedge, iem);
}

bool cDCALevelsAndMutes::GetGlobalPAFLActive(UBYTE bus)
{
    return AnyInputSideMixer([&](cMixer& mixer) { return mixer.GetGlobalPAFLActive(bus); }) ||
           (mMixMixer && mMixMixer->GetGroupPAFLActive(bus));
}

bool cDCALevelsAndMutes::GetGlobalSIPActive()
{
    return AnyInputSideMixer([&](cMixer& mixer) { return mixer.GetGlobalSIPActive(); }) || (mMixMixer && mMixMixer->GetGlobalSIPActive());
}

void cDCALevelsAndMutes::TellMixersSoloInPlaceStateChanged(void* except)
{
    for (cMixer* mixer : mInputSideMixers)
        if (mixer && static_cast<void*>(mixer) != except)
            mixer->SoloInPlaceStateChanged();
    if (mMixMixer && static_cast<void*>(mMixMixer) != except)
        mMixMixer->SoloInPlaceStateChanged();
}

void cDCALevelsAndMutes::SetSoloInPlaceState(eSoloInPlaceState state, void* caller)
{
    if (state == mSoloInPlaceState)
        return;
    mSoloInPlaceState = state;
    AnnounceByte(P_SIP_STATE, static_cast<UBYTE>(state));
    const bool known = caller && ((caller == static_cast<void*>(mInputSideMixers[0]) || caller == static_cast<void*>(mInputSideMixers[1])) || caller == static_cast<void*>(mMixMixer));
    if (known)
        TellMixersSoloInPlaceStateChanged(caller);
}

void cDCALevelsAndMutes::InformOtherObjectsOfSoloInPlaceState()
{
    AnnounceByte(P_SIP_STATE, static_cast<UBYTE>(mSoloInPlaceState));
}

void cDCALevelsAndMutes::ReceiveSoloInPlaceState(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (value > SIP_STATE_ACTIVE)
    {
        DEBUG_ERR("%s - solo-in-place state %d refused", GetName(), value);
        return;
    }
    if (value != mSoloInPlaceState)
    {
        mSoloInPlaceState = static_cast<eSoloInPlaceState>(value);
        InformOtherObjects(message);
        TellMixersSoloInPlaceStateChanged(nullptr);
        if (mFXSendMixer)
            mFXSendMixer->SoloInPlaceStateChanged();
        ClearDCAPAFLs(*mSoloInPlacePAFLNumber);
    }
    SetPAFLActiveLEDS();
}

void cDCALevelsAndMutes::ReceiveSoloInPlaceBus(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2))
        return;
    const UBYTE bus = static_cast<UBYTE>(message.GetDataBufferUWORD(0) & 0xFF);
    if (!IsBusInUse(bus))
    {
        // A bus the configuration lacks would cut every channel with nothing to solo on.
        DEBUG_ERR("%s - solo-in-place bus %d refused: the configuration has %d PAFL buses", GetName(), bus,
                  mMixerConfiguration.mStereoPAFLs);
        AnnounceWord(P_SIP_BUS, *mSoloInPlacePAFLNumber);
        return;
    }
    if (mSoloInPlaceState == SIP_STATE_ACTIVE)
    {
        mSoloInPlaceState = SIP_STATE_OFF;
        AnnounceByte(P_SIP_STATE, static_cast<UBYTE>(mSoloInPlaceState));
        TellMixersSoloInPlaceStateChanged(nullptr);
    }
    *mSoloInPlacePAFLNumber = bus;
    if (mSoloInPlaceState == SIP_STATE_ENABLED)
        TellMixersSoloInPlaceStateChanged(nullptr);
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::ReceiveBusSetting(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_PAFL_ACTIVE && method < P_CLEAR_PAFLS)
        return; // announced only
    if (method >= P_CLEAR_PAFLS && method < P_INPUT_AFL_MODE)
    {
        const UBYTE bus = static_cast<UBYTE>(method - P_CLEAR_PAFLS);
        ClearPAFLs(bus);
        SetPAFLActiveLEDS(bus);
        InformOtherObjects(message);
        return;
    }
    if (!HasPayloadLength(message, 1))
        return;
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (method < P_PAFL_ACTIVE)
        mPAFLAddMode[method - P_ADD_MODE] = BoolToUBYTE(on);
    else if (method < P_OUTPUT_AFL_MODE)
    {
        const UBYTE bus = static_cast<UBYTE>(method - P_INPUT_AFL_MODE);
        mInputAFLMode[bus] = BoolToUBYTE(on);
        if (IsBusInUse(bus))
        {
            for (cMixer* mixer : mInputSideMixers)
                if (mixer)
                    mixer->SetAFLMode(on, bus);
            if (mMixMixer)
                mMixMixer->SetInputAFLMode(on, bus);
            if (mMonitorMixer)
                mMonitorMixer->SetPFLTrim(bus);
        }
    }
    else
    {
        const UBYTE bus = static_cast<UBYTE>(method - P_OUTPUT_AFL_MODE);
        mOutputAFLMode[bus] = BoolToUBYTE(on);
        if (IsBusInUse(bus))
        {
            if (mFXSendMixer)
                mFXSendMixer->SetAFLMode(on, bus);
            if (mMixMixer)
                mMixMixer->SetOutputAFLMode(on, bus);
            if (mMonitorMixer)
                mMonitorMixer->SetPFLTrim(bus);
        }
    }
    InformOtherObjects(message);
}
