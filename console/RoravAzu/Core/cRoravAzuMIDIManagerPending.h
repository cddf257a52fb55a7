#pragma once
// The rack MIDI manager's tables of changes that wait for its next tick: for each entry a
// value (a 7-bit level, or 0 and 1 for a switch) and a changed flag.
#include "MixerConfigurationSettings.h"
#include "cRoravAzuMIDIManager.h"

struct cRoravAzuMIDIManager::sPendingTables
{
    static const size_t INPUTS = NUMBER_OF_INPUTS;
    static const size_t MIXES = NUMBER_OF_MIXES;
    static const size_t DCAS = NUMBER_OF_DCA_SLOTS;
    static const size_t FX = NUMBER_OF_FX;

    sPending<INPUTS> mInputMute;
    sPending<INPUTS> mInputGain;
    sPending<INPUTS * DCAS> mInputDCAAssign;
    sPending<INPUTS> mInputMainOn;
    sPending<INPUTS * MIXES> mInputSendGain;
    sPending<MIXES> mMixMute;
    sPending<MIXES> mMixGain;
    sPending<MIXES * DCAS> mMixDCAAssign;
    sPending<MIXES> mMixMainOn;
    sPending<MIXES * MIXES> mMixSendGain;
    sPending<DCAS> mDCAMute;
    sPending<NUMBER_OF_DCAS> mDCAGain;
    sPending<FX> mFXSendMute;
    sPending<FX> mFXSendGain;
    sPending<FX * DCAS> mFXSendDCAAssign;
    sPending<FX> mFXReturnMute;
    sPending<FX> mFXReturnGain;
    sPending<FX * DCAS> mFXReturnDCAAssign;
    sPending<FX> mFXReturnMainOn;
    sPending<FX * MIXES> mFXReturnSendGain;
};

template <size_t N>
void cRoravAzuMIDIManager::SetPending(sPending<N>& table, size_t index, UBYTE value)
{
    if (index >= N)
        return;
    table.mValue[index] = value;
    table.mChanged[index] = true;
    mMIDIChangesPending = true;
}

template <size_t N>
void cRoravAzuMIDIManager::SetPendingMix(sPending<N>& table, const sChannelStripKey& key, size_t stride,
                                         size_t offset, UBYTE value)
{
    SetPending(table, MixNumber(key) * stride + offset, value);
    if (key.mChannelStripType != MAIN_CHANNEL)
        return;
    const sChannelStripKey partner = GetPairedMainChannel(key);
    if (partner.mChannelStripType == MAIN_CHANNEL && mMixerConfiguration->DoesMixChannelExist(partner))
        SetPending(table, MixNumber(partner) * stride + offset, value);
}
