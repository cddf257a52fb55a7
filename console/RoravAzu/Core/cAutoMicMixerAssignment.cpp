// The automatic mic mixer's input assignment: the channel table and the number of AMMs,
// assigning and removing inputs, the active, solo and chair states, and the inputs that
// become part of a stereo pair. The handlers work on a working record and commit it.
#include "cAutoMicMixer.h"

#include "DebugTrace.h"
#include "InputConfigurationSettings.h"
#include "VQConvert.h"

#include <algorithm>

using namespace nAutoMicMixer;

bool cAutoMicMixer::IsPairStereo(UBYTE input) const
{
    return input < INPUTS && mInputConfiguration.mInputPairIsStereo[input / 2] != 0;
}

bool cAutoMicMixer::ChannelIsSoloedOnSyscall(UBYTE input, const sCrossThreadMembers& record)
{
    for (int a = 0; a < AMMS; ++a)
        if (record.mSoloChannel[a] == input)
            return true;
    return false;
}

void cAutoMicMixer::SendAMMChannelsMessageOnSyscall()
{
    const sCrossThreadMembers& live = mExchange.Live();
    cVQNetMessage& message = PrepareAnnouncement(P_CHANNEL_TABLE, 2 * SLOTS);
    for (int s = 0; s < SLOTS; ++s)
        message.SetDataBufferUWORD(live.mAMMChannels[s], 2 * s);
    Announce();
}

void cAutoMicMixer::SetActiveIPsOnSyscall(cVQNetMessage& message, UBYTE input)
{
    const bool active = message.GetDataBufferUBYTE(0) != 0;
    if (active && (IsPairStereo(input) || mExchange.Live().mInputAMMNumber[input] == AMM_NUMBER_NONE))
    {
        InformBool(P_INPUT_ACTIVE + input, false);
        return;
    }
    std::unique_ptr<sCrossThreadMembers> working = mExchange.MakeWorkingRecord();
    UpdateActiveInputStateOnSyscall(active, input, *working);
    mExchange.Commit(*working);
    InformOtherObjects(message);
}

void cAutoMicMixer::UpdateActiveInputStateOnSyscall(bool active, UBYTE input, sCrossThreadMembers& r)
{
    if (input >= INPUTS || r.IsActive(input) == active)
        return;
    SetChanged();
    const eAMMNumber amm = r.mInputAMMNumber[input];
    if (active && amm >= AMM_NUMBER_NONE)
    {
        DEBUG_ERR("Cannot set unassigned input to active.");
        return;
    }
    r.mInputActive[input] = active ? 1 : 0;
    r.mInputActiveDirty = true;
    r.CheckAreAnyAMMActive();
    // An input without an AMM (only a status block can make one active) counts nowhere.
    const bool counted = amm < AMM_NUMBER_NONE;
    if (active)
    {
        ++r.mNumberOfActiveInputs[amm];
        r.mNumberOfActiveInputsDirty = true;
        const bool bypassed = r.IsBypassed(amm);
        r.SetSendGain(input, bypassed ? 0 : GAIN_OFF);
        r.SetPrevSendGain(input, bypassed ? GAIN_OFF : 0);
        CalculateAMMInputGainFromLocal(input, r);
        return;
    }
    if (counted && r.mNumberOfActiveInputs[amm] > 0)
    {
        --r.mNumberOfActiveInputs[amm];
        r.mNumberOfActiveInputsDirty = true;
    }
    r.SetSendGain(input, 0);
    r.SetPrevSendGain(input, GAIN_OFF);
    if (r.IsChair(input))
    {
        r.mChairChannel[input] = 0;
        r.mChairChannelDirty = true;
        InformBool(P_CHAIR + input, false);
    }
    if (counted && r.mSoloChannel[amm] == input)
    {
        r.mSoloChannel[amm] = -1;
        r.mSoloChannelDirty = true;
        InformBool(P_SOLO + input, false);
    }
}

void cAutoMicMixer::SetNumberOfAMMsOnSyscall(cVQNetMessage& message)
{
    const UBYTE n = message.GetDataBufferUBYTE(0);
    if (!IsValidNumberOfAMMs(n))
    {
        DEBUG_ERR("Invalid number of AMMs: %d", n);
        return;
    }
    if (n == *mExchange.Live().mNumberOfAMMs)
        return;
    SetChanged();
    std::unique_ptr<sCrossThreadMembers> working = mExchange.MakeWorkingRecord();
    sCrossThreadMembers& r = *working;
    const int old = *r.mNumberOfAMMs;
    const int perAMM = r.mChannelsPerAMM;
    const auto unassignSlots = [&](int first, int last) {
        for (int s = first; s <= last && s < SLOTS; ++s)
            if (r.mAMMChannels[s] < INPUTS)
                UnassignInputFromAMMOnSyscall(static_cast<UBYTE>(r.mAMMChannels[s]), r);
    };
    // The inputs of 16 slots move as a block; their AMM stays the same.
    const auto moveSlots = [&](int from, int to) {
        for (int k = 0; k < 16; ++k)
        {
            const UWORD input = r.mAMMChannels[from + k];
            r.mAMMChannels[to + k] = input;
            r.mAMMChannels[from + k] = EMPTY_SLOT;
            if (input < INPUTS)
                r.mInputChannelIndex[input] = static_cast<UBYTE>(to + k);
        }
        r.mAMMChannelsDirty = true;
    };
    const auto setAMMs = [&](int first, int last, bool used) {
        for (int a = first; a <= last; ++a)
        {
            r.mGlobalBypass[a] = used ? 0 : 1;
            r.mGlobalBypassDirty = true;
            r.mSendGainGroupDirty = true;
            InformBool(P_GLOBAL_BYPASS + a, !used);
            r.mBestMicOn[a] = used ? 1 : 0;
            r.mBestMicOnDirty = true;
            InformBool(P_BEST_MIC_ON + a, used);
        }
    };
    if (n > old)
    {
        const int newPerAMM = SLOTS / n;
        for (int a = 0; a < old; ++a)
            unassignSlots(a * perAMM + newPerAMM, a * perAMM + perAMM - 1);
        if (n == 4 && old == 2)
            moveSlots(32, 16);
        setAMMs(old, n - 1, true);
    }
    else
    {
        unassignSlots(perAMM * n, SLOTS - 1);
        if (n == 2 && old == 4)
            moveSlots(16, 32);
        setAMMs(n, old - 1, false);
    }
    r.CheckAreAnyAMMActive();
    *r.mNumberOfAMMs = n;
    r.mChannelsPerAMM = static_cast<UBYTE>(SLOTS / n);
    r.UpdateInputsToProcess();
    mExchange.Commit(r);
    working.reset();
    InformOtherObjects(message);
    SendAMMChannelsMessageOnSyscall();
}

void cAutoMicMixer::SetAMMChannelsOnSyscall(cVQNetMessage& message)
{
    UWORD table[SLOTS];
    for (int k = 0; k < SLOTS; ++k)
    {
        table[k] = message.GetDataBufferUWORD(2 * k);
        if (table[k] != EMPTY_SLOT && table[k] >= INPUTS)
        {
            // A table with a word that names no input is refused whole; the sender is told
            // the table as it stays.
            DEBUG_ERR("Invalid input number: %d", table[k]);
            SendAMMChannelsMessageOnSyscall();
            return;
        }
    }
    std::unique_ptr<sCrossThreadMembers> working = mExchange.MakeWorkingRecord();
    sCrossThreadMembers& r = *working;
    bool removed = false;
    for (int k = 0; k < SLOTS; ++k)
        if (r.mAMMChannels[k] < INPUTS && r.mAMMChannels[k] != table[k])
            removed = UnassignInputFromAMMOnSyscall(static_cast<UBYTE>(r.mAMMChannels[k]), r) || removed;
    if (removed)
        r.UpdateInputsToProcess();
    bool anyAssigned = false;
    bool allAssigned = true;
    const int perAMM = std::max<int>(r.mChannelsPerAMM, 1);
    for (int k = 0; k < SLOTS; ++k)
    {
        if (r.mAMMChannels[k] == table[k])
            continue;
        const bool assigned = AssignInputToAMMOnSyscall(static_cast<UBYTE>(std::min<UWORD>(table[k], 0xFF)),
                                                        static_cast<eAMMNumber>(k / perAMM),
                                                        static_cast<UBYTE>(k % perAMM), r);
        anyAssigned = anyAssigned || assigned;
        allAssigned = allAssigned && assigned;
    }
    if (anyAssigned)
        r.UpdateInputsToProcess();
    mExchange.Commit(r);
    working.reset();
    if (allAssigned)
        InformOtherObjects(message);
    else
        SendAMMChannelsMessageOnSyscall();
}

bool cAutoMicMixer::AssignInputToAMMOnSyscall(UBYTE input, eAMMNumber amm, UBYTE position, sCrossThreadMembers& r)
{
    if (input >= INPUTS || amm >= AMM_NUMBER_NONE || amm < AMM_NUMBER_1)
    {
        DEBUG_ERR("Invalid Input or AMM - Input: %d AMM: %d", input, static_cast<int>(amm));
        return false;
    }
    const int perAMM = r.mChannelsPerAMM;
    const int slot = perAMM * amm + position;
    if (slot >= SLOTS || position >= perAMM || r.mInputChannelIndex[input] != NO_SLOT || amm >= *r.mNumberOfAMMs
        || r.mNumberOfInputsToProcess[amm] >= perAMM || r.mAMMChannels[slot] != EMPTY_SLOT || IsPairStereo(input))
        return false;
    SetChanged();
    r.SetAMMChannel(static_cast<UBYTE>(slot), input);
    UpdateActiveInputStateOnSyscall(true, input, r);
    InformBool(P_INPUT_ACTIVE + input, true);
    return true;
}

bool cAutoMicMixer::UnassignInputFromAMMOnSyscall(UBYTE input, sCrossThreadMembers& r)
{
    if (input >= INPUTS || r.mInputChannelIndex[input] == NO_SLOT)
        return false;
    SetChanged();
    r.mWriteRequest[input] = true;
    r.mSendGainsChanged = true;
    const eAMMNumber amm = r.mInputAMMNumber[input];
    if (amm < AMM_NUMBER_NONE && r.mSoloChannel[amm] == input)
    {
        r.mSoloChannel[amm] = -1;
        r.mSoloChannelDirty = true;
    }
    InformBool(P_SOLO + input, false);
    if (r.IsChair(input))
    {
        r.mChairChannel[input] = 0;
        r.mChairChannelDirty = true;
        InformBool(P_CHAIR + input, false);
    }
    if (r.IsActive(input))
    {
        UpdateActiveInputStateOnSyscall(false, input, r);
        InformBool(P_INPUT_ACTIVE + input, false);
    }
    r.mPriorityLevel[input] = 0;
    r.mPriorityLevelDirty = true;
    InformGain(P_PRIORITY + input, 0);
    r.UnSetAMMChannel(r.mInputChannelIndex[input], input);
    r.CheckAreAnyAMMActive();
    return true;
}

void cAutoMicMixer::SetChannelSoloFromMessage(cVQNetMessage& message, UBYTE input)
{
    std::unique_ptr<sCrossThreadMembers> working = mExchange.MakeWorkingRecord();
    if (SetChannelSoloOnSyscall(message.GetDataBufferUBYTE(0) != 0, input, *working))
        InformOtherObjects(message);
    mExchange.Commit(*working);
}

bool cAutoMicMixer::SetChannelSoloOnSyscall(bool on, UBYTE input, sCrossThreadMembers& r)
{
    if (input >= INPUTS || on == ChannelIsSoloedOnSyscall(input, r))
        return false;
    const eAMMNumber amm = r.mInputAMMNumber[input];
    if (amm >= AMM_NUMBER_NONE)
    {
        DEBUG_ERR("Invalid AMMNumber: %d", static_cast<int>(amm));
        InformBool(P_SOLO + input, false);
        return false;
    }
    if (on)
    {
        if (!r.IsActive(input))
        {
            InformBool(P_SOLO + input, false);
            return false;
        }
        const SWORD previous = r.mSoloChannel[amm];
        if (previous >= 0 && previous < INPUTS && previous != input)
            InformBool(static_cast<UWORD>(P_SOLO + previous), false);
        r.mSoloChannel[amm] = input;
    }
    else if (r.mSoloChannel[amm] == input)
    {
        r.mSoloChannel[amm] = -1;
    }
    r.mSoloChannelDirty = true;
    SetChanged();
    return true;
}

void cAutoMicMixer::SetChairChannelFromMessage(cVQNetMessage& message, UBYTE input)
{
    std::unique_ptr<sCrossThreadMembers> working = mExchange.MakeWorkingRecord();
    if (SetChairChannelOnSyscall(message.GetDataBufferUBYTE(0) != 0, input, *working))
        InformOtherObjects(message);
    else
        InformBool(P_CHAIR + input, false);
    mExchange.Commit(*working);
}

bool cAutoMicMixer::SetChairChannelOnSyscall(bool on, UBYTE input, sCrossThreadMembers& r)
{
    if (input >= INPUTS)
        return false;
    if (on && !r.IsActive(input))
        return false;
    if (r.IsChair(input) != on)
    {
        r.mChairChannel[input] = on ? 1 : 0;
        r.mChairChannelDirty = true;
        SetChanged();
    }
    return true;
}

void cAutoMicMixer::ValidateInputStereoStatusOnSyscall(sCrossThreadMembers& r)
{
    for (int i = 0; i < INPUTS; ++i)
    {
        const UBYTE input = static_cast<UBYTE>(i);
        if (r.mInputChannelIndex[i] == NO_SLOT || !IsPairStereo(input))
            continue;
        const eAMMNumber amm = r.mInputAMMNumber[i];
        if (amm < AMM_NUMBER_NONE && r.mSoloChannel[amm] == i)
        {
            r.mSoloChannel[amm] = -1;
            r.mSoloChannelDirty = true;
        }
        r.mInputActive[i] = 0;
        r.mInputActiveDirty = true;
        r.mChairChannel[i] = 0;
        r.mChairChannelDirty = true;
        r.mPriorityLevel[i] = 0;
        r.mPriorityLevelDirty = true;
        r.UnSetAMMChannel(r.mInputChannelIndex[i], input);
    }
    r.CheckAreAnyAMMActive();
}

void cAutoMicMixer::ResetIntermediatesOnSyscall(sCrossThreadMembers& r)
{
    const int index = IsValidChairThreshold(*r.mChairThreshold) ? *r.mChairThreshold : DEFAULT_CHAIR_THRESHOLD;
    r.mChairThresholdLevel = ChairThresholdLookUp[index - 1];
    std::fill(r.mNumberOfActiveInputs, r.mNumberOfActiveInputs + AMMS, 0);
    r.mResetIntermediates = true;
    r.UpdateInputsToProcess();
    UpdateAndCalculateSCCoeffsOnSyscall();
}

void cAutoMicMixer::InitialiseSendGains(sCrossThreadMembers& r)
{
    std::fill(r.mNumberOfActiveInputs, r.mNumberOfActiveInputs + AMMS, 0);
    for (int i = 0; i < INPUTS; ++i)
    {
        const UBYTE input = static_cast<UBYTE>(i);
        const eAMMNumber amm = r.mInputAMMNumber[i];
        if (r.IsActive(input) && amm < AMM_NUMBER_NONE)
        {
            ++r.mNumberOfActiveInputs[amm];
            r.SetSendGain(input, GAIN_OFF);
            r.SetPrevSendGain(input, 0);
        }
        else
        {
            r.SetSendGain(input, 0);
            r.SetPrevSendGain(input, GAIN_OFF);
        }
    }
    r.mNumberOfActiveInputsDirty = true;
    r.mSendGainsChanged = true;
}

void cAutoMicMixer::ResetActiveInputStateOnSyscall(sCrossThreadMembers& r)
{
    InitialiseSendGains(r);
    CalculateAllAMMInputGains(r);
}

void cAutoMicMixer::NewInputStereoConfiguration()
{
    std::unique_ptr<sCrossThreadMembers> working = mExchange.MakeWorkingRecord();
    bool removed = false;
    for (int i = 0; i < INPUTS; ++i)
    {
        const UBYTE input = static_cast<UBYTE>(i);
        if (working->mInputChannelIndex[i] != NO_SLOT && IsPairStereo(input))
            removed = UnassignInputFromAMMOnSyscall(input, *working) || removed;
    }
    if (removed)
        working->UpdateInputsToProcess();
    mExchange.Commit(*working);
    working.reset();
    if (removed)
        SendAMMChannelsMessageOnSyscall();
}
