#include "cRoravAzuMIDIManager.h"

#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "Syscall.h"
#include "cGlobalTapTempoInterface.h"
#include "cInputDriverBase.h"
#include "cInputMixer.h"
#include "cAudioCoreDM.h"
#include "cMixMixer.h"
#include "cMixMixerDriver.h"
#include "cDCALevelsAndMutes.h"
#include "cFXSendMixer.h"
#include "cFXSendMixerDriver.h"
#include "cFXMixer.h"
#include "cFXMixerDriver.h"
#include "cKZIdentification.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cRegistryRouter.h"
#include "cRoravAzuMIDIManagerPending.h"
#include "cSystemBuilder.h"
#include "sParameterLinkingCommand.h"

#include <chrono>
#include <cmath>
#include <cstring>

namespace
{
const UBYTE CONTROLLER_BANK_SELECT = 0;
const UBYTE CONTROLLER_DATA_ENTRY = 6;
const UBYTE CONTROLLER_DATA_ENTRY_FINE = 38;
const UBYTE CONTROLLER_NRPN_LSB = 98;
const UBYTE CONTROLLER_NRPN_MSB = 99;
const UBYTE TIMING_CLOCK = 0xF8;
const double ONE_MIN_IN_MS = 60000.0;
const UWORD LEVEL_OFFSET = 0x4A00;
const UWORD LEVEL_STEP = 129;
const float MIC_PRE_RANGE = 14080.0f;
const float MIC_PRE_MINIMUM = 1280.0f;

qint64 SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const sMixerConfigurationSettings& FallbackConfiguration()
{
    static const sMixerConfigurationSettings configuration;
    return configuration;
}

} // namespace

cRoravAzuMIDIManager::cRoravAzuMIDIManager(const char* name, cInputMixer* inputMixer, cAudioCoreDM* audioCore,
                                           cNonVolatileStorageManager& store)
    : cMIDIManager(name, nullptr, NUMBER_OF_PARAMETERS), mInputMixer(inputMixer), mAudioCoreDM(audioCore),
      mMixerConfiguration(gKZIdentification ? &gKZIdentification->GetMixerConfiguration() : &FallbackConfiguration()),
      mLocalInputDriver(nullptr), mExpanderInputDriver(nullptr), mTapTempo(nullptr), mClock(SteadyMilliseconds),
      mStartSentinel(nullptr), mStoredChannel(nullptr), mEndSentinel(nullptr), mFallbackBlock{}, mNRPNParameter(0),
      mNRPNChannelNumber(0), mOffNodeNRPNParameter(0), mOffNodeNRPNChannelNumber(0), mProgramChangeBank(0),
      mMIDIClockTimes{}, mMIDIClockCount(0), mMIDIClockBPM(0), mMIDIChangesPending(false),
      mPending(new sPendingTables())
{
    std::memset(mPending, 0, sizeof(sPendingTables));
    SetAsMainMIDIManager();
    CreateAssignments(SCENE_MANAGER_NAME);

    mStartSentinel = reinterpret_cast<UWORD*>(store.AllocateBBSRAM(sizeof(UWORD)));
    mStoredChannel = store.AllocateBBSRAM(sizeof(UBYTE));
    mEndSentinel = reinterpret_cast<UWORD*>(store.AllocateBBSRAM(sizeof(UWORD)));
    bool kept = false;
    if (!mStartSentinel || !mStoredChannel || !mEndSentinel)
    {
        DEBUG_ERR("%s : no room in the memory image, the MIDI channel is not kept", GetName());
        mStartSentinel = reinterpret_cast<UWORD*>(mFallbackBlock);
        mStoredChannel = mFallbackBlock + 2;
        mEndSentinel = reinterpret_cast<UWORD*>(mFallbackBlock + 4);
    }
    else
    {
        kept = store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName());
    }
    if (kept && *mStoredChannel < NUMBER_OF_BASE_CHANNELS)
    {
        SetBaseChannel(*mStoredChannel);
    }
    else
    {
        *mStoredChannel = DEFAULT_BASE_CHANNEL;
        // The image may hand out odd addresses: the sentinels are written bytewise.
        const UWORD beginning = SENTINEL_BEGINNING;
        const UWORD end = SENTINEL_END;
        std::memcpy(mStartSentinel, &beginning, sizeof(beginning));
        std::memcpy(mEndSentinel, &end, sizeof(end));
        SetBaseChannel(DEFAULT_BASE_CHANNEL);
    }
}

cRoravAzuMIDIManager::~cRoravAzuMIDIManager()
{
    Unregister();
    if (mInputMixer)
        mInputMixer->SetMIDIManager(nullptr);
    if (mMixMixer)
        mMixMixer->SetMIDIManager(nullptr);
    if (mDCA)
        mDCA->SetMIDIManager(nullptr);
    if (mFXSendMixer)
        mFXSendMixer->SetMIDIManager(nullptr);
    if (mFXMixer)
        mFXMixer->SetMIDIManager(nullptr);
    delete mPending;
}

void cRoravAzuMIDIManager::SetAsMainMIDIManager()
{
    if (mInputMixer)
        mInputMixer->SetMIDIManager(this);
    cMixMixerDriver* mixDriver = mAudioCoreDM ? mAudioCoreDM->GetMixMixerDriver() : nullptr;
    mMixMixer = mixDriver ? mixDriver->GetMixMixer() : nullptr;
    if (mMixMixer)
        mMixMixer->SetMIDIManager(this);
    mDCA = mAudioCoreDM ? mAudioCoreDM->GetDCALevelsAndMutes() : nullptr;
    if (mDCA)
        mDCA->SetMIDIManager(this);
    cFXSendMixerDriver* fxSendDriver = mAudioCoreDM ? mAudioCoreDM->GetFXSendMixerDriver() : nullptr;
    mFXSendMixer = fxSendDriver ? fxSendDriver->GetFXSendMixer() : nullptr;
    if (mFXSendMixer)
        mFXSendMixer->SetMIDIManager(this);
    cFXMixerDriver* fxDriver = mAudioCoreDM ? mAudioCoreDM->GetFXMixerDriver() : nullptr;
    mFXMixer = fxDriver ? fxDriver->GetFXMixer() : nullptr;
    if (mFXMixer)
        mFXMixer->SetMIDIManager(this);
}

void cRoravAzuMIDIManager::CreateAssignments(const char* sceneManagerName)
{
    // A link to an object that is never built would hold up every link queued after it;
    // the root builds the scene manager before this object.
    if (!gSystemBuilder || !cProcessingObjectCatalog::IsBuilt(sceneManagerName) || !gRegistryRouter ||
        !gRegistryRouter->FindObjectByName(sceneManagerName))
        return;
    sParameterLinkingCommand command;
    command.SetSourcePath(sceneManagerName);
    command.SetDestinationPath(GetName());
    command.mSourceParam = PARAMETER_BASE;
    command.mDestParam = P_SCENE;
    command.mSync = 1;
    command.mDataGram = 0;
    command.mRemove = 0;
    gSystemBuilder->AddLinkCommandToList(command, true);
}

void cRoravAzuMIDIManager::SetInputDrivers(cInputDriverBase* local, cInputDriverBase* expander)
{
    mLocalInputDriver = local;
    mExpanderInputDriver = expander;
}

// ---- Channel plan -------------------------------------------------------------------

sChannelStripKey cRoravAzuMIDIManager::GetChannelStripKey(UBYTE midiChannel, UBYTE number) const
{
    const UBYTE base = GetBaseChannel();
    if (midiChannel < base || midiChannel >= base + CHANNELS_IN_BLOCK)
        return sChannelStripKey();
    const UBYTE offset = static_cast<UBYTE>(midiChannel - base);
    if (offset == 0)
        return number < NUMBER_OF_INPUTS ? sChannelStripKey(INPUT_CHANNEL, number) : sChannelStripKey();
    if (offset <= 3)
    {
        static const eChannelStripType MONO[] = {MONO_GROUP_CHANNEL, MONO_AUX_CHANNEL, MONO_MATRIX_CHANNEL};
        static const eChannelStripType STEREO[] = {STEREO_GROUP_CHANNEL, STEREO_AUX_CHANNEL, STEREO_MATRIX_CHANNEL};
        if (number < NUMBER_OF_MIXES)
            return sChannelStripKey(MONO[offset - 1], number);
        if (number >= 64 && number < 92)
            return sChannelStripKey(STEREO[offset - 1], static_cast<UBYTE>(number - 64));
        return sChannelStripKey();
    }
    if (number < 16)
        return sChannelStripKey(MONO_FX_SEND_CHANNEL, number);
    if (number < 32)
        return sChannelStripKey(STEREO_FX_SEND_CHANNEL, static_cast<UBYTE>(number - 16));
    if (number < 48)
        return sChannelStripKey(FX_RETURN_CHANNEL, static_cast<UBYTE>(number - 32));
    if (number < 54)
        return sChannelStripKey(MAIN_CHANNEL, static_cast<UBYTE>(number - 48));
    if (number < 78)
        return sChannelStripKey(DCA_CHANNEL, static_cast<UBYTE>(number - 54));
    return sChannelStripKey();
}

bool cRoravAzuMIDIManager::IsExistingMix(const sChannelStripKey& key) const
{
    const eChannelStripType type = key.mChannelStripType;
    if (!IsGroup(type) && !IsAux(type) && !IsMatrix(type) && !IsFXSend(type) && type != MAIN_CHANNEL)
        return false;
    return mMixerConfiguration->DoesMixChannelExist(key);
}

UBYTE cRoravAzuMIDIManager::MixNumber(const sChannelStripKey& key) const
{
    return mMixerConfiguration->GetBusNumberForMix(key);
}

bool cRoravAzuMIDIManager::ChannelIsValid(const sChannelStripKey& key) const
{
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        return key.mChannelStripTypeNumber < NUMBER_OF_INPUTS;
    case FX_RETURN_CHANNEL:
    case DCA_CHANNEL:
        return key.mChannelStripTypeNumber < NUMBER_OF_DCA_SLOTS;
    default:
        return IsExistingMix(key);
    }
}

sChannelStripKey cRoravAzuMIDIManager::GetPairedMainChannel(const sChannelStripKey& key) const
{
    if (key.mChannelStripType != MAIN_CHANNEL)
    {
        DEBUG_ERR("Asking for paired main for a channel that isn't a main");
        return sChannelStripKey();
    }
    if (!mMixerConfiguration->mMainStereo)
        return sChannelStripKey();
    switch (key.mChannelStripTypeNumber)
    {
    case 0:
    case 4:
        return sChannelStripKey(MAIN_CHANNEL, static_cast<UBYTE>(key.mChannelStripTypeNumber + 1));
    case 1:
    case 5:
        return sChannelStripKey(MAIN_CHANNEL, static_cast<UBYTE>(key.mChannelStripTypeNumber - 1));
    default:
        return sChannelStripKey();
    }
}

UBYTE cRoravAzuMIDIManager::GetMIDIChannelForChannelType(eChannelStripType type) const
{
    const UBYTE base = GetBaseChannel();
    switch (type)
    {
    case INPUT_CHANNEL:
        return base;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return static_cast<UBYTE>(base + 1);
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
        return static_cast<UBYTE>(base + 2);
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return static_cast<UBYTE>(base + 3);
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MAIN_CHANNEL:
    case FX_RETURN_CHANNEL:
    case DCA_CHANNEL:
        return static_cast<UBYTE>(base + 4);
    default:
        DEBUG_ERR("Trying to get MIDI channel for an invalid MIDI Channel");
        return 0;
    }
}

UBYTE cRoravAzuMIDIManager::GetNoteNumberForChannel(const sChannelStripKey& key)
{
    const UBYTE number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return static_cast<UBYTE>(number + 64);
    case STEREO_FX_SEND_CHANNEL:
        return static_cast<UBYTE>(number + 16);
    case MAIN_CHANNEL:
        return static_cast<UBYTE>(number + 48);
    case FX_RETURN_CHANNEL:
        return static_cast<UBYTE>(number + 32);
    case DCA_CHANNEL:
        return static_cast<UBYTE>(number + 54);
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
        return number;
    default:
        DEBUG_ERR("Trying to get note number for an invalid MIDI Channel");
        return 0;
    }
}

UWORD cRoravAzuMIDIManager::LevelToGain(UBYTE level)
{
    if (level == 0)
        return 0;
    return static_cast<UWORD>((level & 0x7F) * LEVEL_STEP + LEVEL_OFFSET);
}

UBYTE cRoravAzuMIDIManager::GainToLevel(UWORD gain)
{
    if (gain == 0)
        return 0;
    if (gain <= LEVEL_OFFSET)
        return 1;
    const int level = (gain - LEVEL_OFFSET) / LEVEL_STEP;
    if (level < 1)
        return 1;
    return static_cast<UBYTE>(level > 127 ? 127 : level);
}

bool cRoravAzuMIDIManager::MIDIChannelIsValid(UBYTE status)
{
    const UBYTE channel = GetMIDIChannel(status);
    return channel >= GetBaseChannel() && channel < GetBaseChannel() + CHANNELS_IN_BLOCK;
}

// ---- Pending changes ----------------------------------------------------------------

void cRoravAzuMIDIManager::ActionTick()
{
    cMIDIManager::ActionTick();
    UpdateSettingsFromMIDI();
}

void cRoravAzuMIDIManager::UpdateSettingsFromMIDI()
{
    if (!mMIDIChangesPending)
        return;
    mMIDIChangesPending = false;
    ApplyInputs();
    ApplyMixes();
    ApplyDCAs();
    ApplyFXSends();
    ApplyFXReturns();
}

void cRoravAzuMIDIManager::ApplyInputs()
{
    sPendingTables& p = *mPending;
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        if (p.mInputMute.mChanged[input])
        {
            p.mInputMute.mChanged[input] = false;
            if (mInputMixer)
                mInputMixer->MIDISetMainMute(input, p.mInputMute.mValue[input] != 0);
        }
        if (p.mInputGain.mChanged[input])
        {
            p.mInputGain.mChanged[input] = false;
            if (mInputMixer)
                mInputMixer->MIDISetMainGain(input, LevelToGain(p.mInputGain.mValue[input]));
        }
        for (UBYTE dca = 0; dca < NUMBER_OF_DCA_SLOTS; ++dca)
        {
            const size_t index = input * NUMBER_OF_DCA_SLOTS + dca;
            if (!p.mInputDCAAssign.mChanged[index])
                continue;
            p.mInputDCAAssign.mChanged[index] = false;
            if (mInputMixer)
                mInputMixer->MIDISetDCAGroupAssign(dca, input, p.mInputDCAAssign.mValue[index] != 0);
        }
        if (p.mInputMainOn.mChanged[input])
        {
            p.mInputMainOn.mChanged[input] = false;
            if (mInputMixer)
                mInputMixer->MIDISetMainOnSwitch(input, p.mInputMainOn.mValue[input] != 0);
        }
        for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        {
            const size_t index = input * NUMBER_OF_MIXES + mix;
            if (!p.mInputSendGain.mChanged[index])
                continue;
            p.mInputSendGain.mChanged[index] = false;
            if (mInputMixer)
                mInputMixer->MIDISetAuxGain(input, mix, LevelToGain(p.mInputSendGain.mValue[index]));
        }
    }
}

void cRoravAzuMIDIManager::ApplyMixes()
{
    // Without a mix mixer what MIDI asked is cleared, so that it cannot apply later by
    // surprise.
    sPendingTables& p = *mPending;
    const auto take = [](auto& table, size_t index) {
        const bool changed = table.mChanged[index];
        table.mChanged[index] = false;
        return changed;
    };
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (take(p.mMixMute, mix) && mMixMixer)
            mMixMixer->MIDISetMixMute(mix, p.mMixMute.mValue[mix] != 0);
        if (take(p.mMixGain, mix) && mMixMixer)
            mMixMixer->MIDISetMixGain(mix, LevelToGain(p.mMixGain.mValue[mix]));
        for (UBYTE dca = 0; dca < NUMBER_OF_DCA_SLOTS; ++dca)
        {
            const size_t index = mix * NUMBER_OF_DCA_SLOTS + dca;
            if (take(p.mMixDCAAssign, index) && mMixMixer)
                mMixMixer->MIDISetDCAGroupAssign(dca, mix, p.mMixDCAAssign.mValue[index] != 0);
        }
        if (take(p.mMixMainOn, mix) && mMixMixer)
            mMixMixer->MIDISetMainOnSwitch(mix, p.mMixMainOn.mValue[mix] != 0);
        for (UBYTE destination = 0; destination < NUMBER_OF_MIXES; ++destination)
        {
            const size_t index = mix * NUMBER_OF_MIXES + destination;
            if (!take(p.mMixSendGain, index) || !mMixMixer)
                continue;
            const UWORD level = LevelToGain(p.mMixSendGain.mValue[index]);
            const eMixType type = mMixMixer->GetMixType(destination);
            if (type == MT_MONO_MATRIX || type == MT_STEREO_MATRIX_LEFT || type == MT_STEREO_MATRIX_RIGHT)
                mMixMixer->MIDISetMatrixGain(mix, destination, level);
            else
                mMixMixer->MIDISetAuxGain(mix, destination, level);
        }
    }
}

void cRoravAzuMIDIManager::ApplyDCAs()
{
    // Without a DCA object what MIDI asked is cleared, so that it cannot apply later.
    sPendingTables& p = *mPending;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCA_SLOTS; ++dca)
    {
        if (p.mDCAMute.mChanged[dca] && mDCA)
            mDCA->MIDISetDCAGroupMute(dca, p.mDCAMute.mValue[dca] != 0);
        p.mDCAMute.mChanged[dca] = false;
    }
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        if (p.mDCAGain.mChanged[dca] && mDCA)
            mDCA->MIDISetDCAGroupGain(dca, LevelToGain(p.mDCAGain.mValue[dca]));
        p.mDCAGain.mChanged[dca] = false;
    }
}

void cRoravAzuMIDIManager::ApplyFXSends()
{
    // Without an FX send mixer what MIDI asked is cleared, so that it cannot apply later.
    sPendingTables& p = *mPending;
    for (UBYTE send = 0; send < NUMBER_OF_FX; ++send)
    {
        if (p.mFXSendMute.mChanged[send] && mFXSendMixer)
            mFXSendMixer->MIDISetMainMute(send, p.mFXSendMute.mValue[send] != 0);
        p.mFXSendMute.mChanged[send] = false;
        if (p.mFXSendGain.mChanged[send] && mFXSendMixer)
            mFXSendMixer->MIDISetMainGain(send, LevelToGain(p.mFXSendGain.mValue[send]));
        p.mFXSendGain.mChanged[send] = false;
        for (UBYTE dca = 0; dca < NUMBER_OF_DCA_SLOTS; ++dca)
        {
            const size_t index = send * NUMBER_OF_DCA_SLOTS + dca;
            if (p.mFXSendDCAAssign.mChanged[index] && mFXSendMixer)
                mFXSendMixer->MIDISetDCAGroupAssign(dca, send, p.mFXSendDCAAssign.mValue[index] != 0);
            p.mFXSendDCAAssign.mChanged[index] = false;
        }
    }
}

void cRoravAzuMIDIManager::ApplyFXReturns()
{
    // An FX return's entries go to the left channel of its pair. Without an FX return mixer
    // what MIDI asked is cleared, so that it cannot apply later by surprise.
    sPendingTables& p = *mPending;
    const auto take = [](auto& table, size_t index) {
        const bool changed = table.mChanged[index];
        table.mChanged[index] = false;
        return changed;
    };
    for (UBYTE fxReturn = 0; fxReturn < NUMBER_OF_FX; ++fxReturn)
    {
        const UBYTE channel = static_cast<UBYTE>(2 * fxReturn);
        if (take(p.mFXReturnMute, fxReturn) && mFXMixer)
            mFXMixer->MIDISetMainMute(channel, p.mFXReturnMute.mValue[fxReturn] != 0);
        if (take(p.mFXReturnGain, fxReturn) && mFXMixer)
            mFXMixer->MIDISetMainGain(channel, LevelToGain(p.mFXReturnGain.mValue[fxReturn]));
        for (UBYTE dca = 0; dca < NUMBER_OF_DCA_SLOTS; ++dca)
        {
            const size_t index = fxReturn * NUMBER_OF_DCA_SLOTS + dca;
            if (take(p.mFXReturnDCAAssign, index) && mFXMixer)
                mFXMixer->MIDISetDCAGroupAssign(dca, channel, p.mFXReturnDCAAssign.mValue[index] != 0);
        }
        if (take(p.mFXReturnMainOn, fxReturn) && mFXMixer)
            mFXMixer->MIDISetMainOnSwitch(channel, p.mFXReturnMainOn.mValue[fxReturn] != 0);
        for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        {
            const size_t index = fxReturn * NUMBER_OF_MIXES + mix;
            if (take(p.mFXReturnSendGain, index) && mFXMixer)
                mFXMixer->MIDISetAuxGain(channel, mix, LevelToGain(p.mFXReturnSendGain.mValue[index]));
        }
    }
}

// ---- Hooks --------------------------------------------------------------------------

bool cRoravAzuMIDIManager::ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity)
{
    const sChannelStripKey key = GetChannelStripKey(channel, note);
    const eChannelStripType type = key.mChannelStripType;
    const UBYTE number = key.mChannelStripTypeNumber;
    sPendingTables& p = *mPending;
    const bool input = type == INPUT_CHANNEL && number < NUMBER_OF_INPUTS;
    const bool fxReturn = type == FX_RETURN_CHANNEL && number < NUMBER_OF_FX;
    const bool dca = type == DCA_CHANNEL && number < NUMBER_OF_DCA_SLOTS;
    const bool mix = IsExistingMix(key);
    if (!input && !fxReturn && !dca && !mix)
        return cMIDIManager::ProcessNoteOn(channel, note, velocity);
    // A note off written as a note on with velocity 0 is ours but changes nothing.
    if (velocity == 0)
        return true;
    const UBYTE mute = velocity > 63 ? 1 : 0;
    if (input)
        SetPending(p.mInputMute, number, mute);
    else if (fxReturn)
        SetPending(p.mFXReturnMute, number, mute);
    else if (dca)
        SetPending(p.mDCAMute, number, mute);
    else if (IsFXSend(type))
        SetPending(p.mFXSendMute, mMixerConfiguration->GetFXNumberFromChannelStripKey(key), mute);
    else
        SetPendingMix(p.mMixMute, key, 1, 0, mute);
    return true;
}

bool cRoravAzuMIDIManager::ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool fromOffNode)
{
    UBYTE& parameter = fromOffNode ? mOffNodeNRPNParameter : mNRPNParameter;
    UBYTE& number = fromOffNode ? mOffNodeNRPNChannelNumber : mNRPNChannelNumber;
    switch (controller)
    {
    case CONTROLLER_BANK_SELECT:
        if (value >= MAX_NUMBER_BANK_SELECTS)
            return false;
        mProgramChangeBank = value;
        return true;
    case CONTROLLER_NRPN_LSB:
        parameter = value;
        return true;
    case CONTROLLER_NRPN_MSB:
        number = value;
        return true;
    case CONTROLLER_DATA_ENTRY:
        return NewParameterValueMSB(value, parameter, channel, number);
    case CONTROLLER_DATA_ENTRY_FINE:
        return NewParameterValueLSB(parameter, channel, number);
    default:
        return false;
    }
}

bool cRoravAzuMIDIManager::NewParameterValueMSB(UBYTE value, UBYTE parameter, UBYTE midiChannel, UBYTE number)
{
    switch (parameter)
    {
    case NRPN_LEVEL:
        return MainGainMSB(value, midiChannel, number);
    case NRPN_MAIN_ASSIGN:
        return MainAssignMSB(value, midiChannel, number);
    case NRPN_MIC_PRE:
        ForwardMicPreMessage(midiChannel, number, value);
        return false;
    case NRPN_DCA_ASSIGN:
        return DCAAssignMSB(value, midiChannel, number);
    default:
        return false;
    }
}

bool cRoravAzuMIDIManager::NewParameterValueLSB(UBYTE parameter, UBYTE midiChannel, UBYTE number)
{
    if (parameter != NRPN_LEVEL && parameter != NRPN_MAIN_ASSIGN && parameter != NRPN_MIC_PRE &&
        parameter != NRPN_DCA_ASSIGN)
        return false;
    return ChannelIsValid(GetChannelStripKey(midiChannel, number));
}

bool cRoravAzuMIDIManager::MainGainMSB(UBYTE value, UBYTE midiChannel, UBYTE number)
{
    const sChannelStripKey key = GetChannelStripKey(midiChannel, number);
    const eChannelStripType type = key.mChannelStripType;
    const UBYTE n = key.mChannelStripTypeNumber;
    sPendingTables& p = *mPending;
    if (type == INPUT_CHANNEL && n < NUMBER_OF_INPUTS)
        SetPending(p.mInputGain, n, value);
    else if (type == FX_RETURN_CHANNEL && n < NUMBER_OF_FX)
        SetPending(p.mFXReturnGain, n, value);
    else if (type == DCA_CHANNEL && n < NUMBER_OF_DCAS)
        SetPending(p.mDCAGain, n, value);
    else if (IsExistingMix(key) && IsFXSend(type))
        SetPending(p.mFXSendGain, mMixerConfiguration->GetFXNumberFromChannelStripKey(key), value);
    else if (IsExistingMix(key))
        SetPendingMix(p.mMixGain, key, 1, 0, value);
    else
        return false;
    return true;
}

bool cRoravAzuMIDIManager::MainAssignMSB(UBYTE value, UBYTE midiChannel, UBYTE number)
{
    const sChannelStripKey key = GetChannelStripKey(midiChannel, number);
    const eChannelStripType type = key.mChannelStripType;
    const UBYTE n = key.mChannelStripTypeNumber;
    const UBYTE on = value >= 64 ? 1 : 0;
    sPendingTables& p = *mPending;
    if (type == INPUT_CHANNEL && n < NUMBER_OF_INPUTS)
        SetPending(p.mInputMainOn, n, on);
    else if (type == FX_RETURN_CHANNEL && n < NUMBER_OF_FX)
        SetPending(p.mFXReturnMainOn, n, on);
    else if (IsGroup(type) && IsExistingMix(key))
        SetPendingMix(p.mMixMainOn, key, 1, 0, on);
    else
        return false;
    return true;
}

bool cRoravAzuMIDIManager::DCAAssignMSB(UBYTE value, UBYTE midiChannel, UBYTE number)
{
    const UBYTE dca = value & 0x3F;
    const UBYTE on = value >= 64 ? 1 : 0;
    // The value can name 64 DCAs; only 24 exist.
    if (dca >= NUMBER_OF_DCA_SLOTS)
        return false;
    const sChannelStripKey key = GetChannelStripKey(midiChannel, number);
    const eChannelStripType type = key.mChannelStripType;
    const UBYTE n = key.mChannelStripTypeNumber;
    sPendingTables& p = *mPending;
    if (type == INPUT_CHANNEL && n < NUMBER_OF_INPUTS)
        SetPending(p.mInputDCAAssign, n * NUMBER_OF_DCA_SLOTS + dca, on);
    else if (type == FX_RETURN_CHANNEL && n < NUMBER_OF_FX)
        SetPending(p.mFXReturnDCAAssign, n * NUMBER_OF_DCA_SLOTS + dca, on);
    else if (IsExistingMix(key) && IsFXSend(type))
        SetPending(p.mFXSendDCAAssign,
                   mMixerConfiguration->GetFXNumberFromChannelStripKey(key) * NUMBER_OF_DCA_SLOTS + dca, on);
    else if (IsExistingMix(key))
        SetPendingMix(p.mMixDCAAssign, key, NUMBER_OF_DCA_SLOTS, dca, on);
    else
        return false;
    return true;
}

void cRoravAzuMIDIManager::ForwardMicPreMessage(UBYTE midiChannel, UBYTE number, UBYTE value)
{
    const UBYTE bytes[] = {static_cast<UBYTE>(0xB0 + (midiChannel & 0x0F)), CONTROLLER_NRPN_MSB, number,
                           CONTROLLER_NRPN_LSB, NRPN_MIC_PRE, CONTROLLER_DATA_ENTRY, value};
    SendBoth(bytes, sizeof(bytes));
}

bool cRoravAzuMIDIManager::ProcessProgramChange(UBYTE program)
{
    const UWORD scene = static_cast<UWORD>(mProgramChangeBank * MAX_SCENES_PER_BANK + program);
    if (scene >= NUMBER_OF_SCENES)
        return true;
    cVQNetMessage message = InformMessage(P_SCENE, 3);
    message.SetDataBufferUWORD(scene, 0);
    message.SetDataBufferUBYTE(0, 2);
    InformOtherObjects(message);
    return true;
}

cInputDriverBase* cRoravAzuMIDIManager::DriverForSocket(UBYTE socket, UWORD& index) const
{
    if (socket < NUMBER_OF_RACK_SOCKETS)
    {
        index = socket;
        return mLocalInputDriver;
    }
    if (socket >= FIRST_EXPANDER_SOCKET && socket < 128)
    {
        index = static_cast<UWORD>(socket - FIRST_EXPANDER_SOCKET);
        return mExpanderInputDriver;
    }
    return nullptr;
}

bool cRoravAzuMIDIManager::ProcessPitchChange(UBYTE channel, UBYTE lsb, UBYTE msb)
{
    if (channel != GetBaseChannel())
        return cMIDIManager::ProcessPitchChange(channel, lsb, msb);
    if (lsb >= NUMBER_OF_RACK_SOCKETS && lsb < FIRST_EXPANDER_SOCKET)
        return cMIDIManager::ProcessPitchChange(channel, lsb, msb);
    UWORD index = 0;
    cInputDriverBase* driver = DriverForSocket(lsb, index);
    const SWORD gain = static_cast<SWORD>(static_cast<float>(msb) / 127.0f * MIC_PRE_RANGE + MIC_PRE_MINIMUM);
    if (driver)
        driver->MIDISetGain(index, gain);
    return true;
}

bool cRoravAzuMIDIManager::SystemRealtime(UBYTE status)
{
    if (status == TIMING_CLOCK)
        MidiTimingClock();
    return cMIDIManager::SystemRealtime(status);
}

void cRoravAzuMIDIManager::MidiTimingClock()
{
    const qint64 now = mClock();
    const UBYTE firstReading = CLOCKS_PER_BEAT - 1;
    if (mMIDIClockCount < firstReading)
    {
        mMIDIClockTimes[mMIDIClockCount++] = now;
        return;
    }
    const qint64 span = now - mMIDIClockTimes[0];
    const int intervals = mMIDIClockCount == firstReading ? firstReading : CLOCKS_PER_BEAT;
    if (mMIDIClockCount == firstReading)
    {
        mMIDIClockTimes[mMIDIClockCount++] = now;
    }
    else
    {
        std::memmove(mMIDIClockTimes, mMIDIClockTimes + 1, sizeof(qint64) * (CLOCKS_PER_BEAT - 1));
        mMIDIClockTimes[CLOCKS_PER_BEAT - 1] = now;
    }
    // A clock that stands still or runs backwards gives no tempo.
    if (span <= 0)
        return;
    // The span of one beat: the first reading covers one interval fewer.
    const double beat = static_cast<double>(span) * CLOCKS_PER_BEAT / intervals;
    const double bpm = std::floor(ONE_MIN_IN_MS / beat + 0.5);
    if (bpm < 1.0 || bpm > 65535.0)
        return;
    mMIDIClockBPM = static_cast<UWORD>(bpm);
    if (mTapTempo)
        mTapTempo->SetGlobalBPMFromMIDI(mMIDIClockBPM);
    InformTempo();
}

void cRoravAzuMIDIManager::InformTempo()
{
    cVQNetMessage message = InformMessage(P_TEMPO, 2);
    message.SetDataBufferUWORD(mMIDIClockBPM, 0);
    InformOtherObjects(message);
}

// ---- Messages -----------------------------------------------------------------------

void cRoravAzuMIDIManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_BASE_CHANNEL:
        if (message.GetLength() < 1)
        {
            DEBUG_ERR("%s : MIDI channel message without data", GetName());
            return;
        }
        SetMIDIChannelNumber(message);
        // A refused channel is passed on as the channel in use.
        message.SetDataBufferUBYTE(GetBaseChannel(), 0);
        InformOtherObjects(message);
        break;
    case P_SCENE:
        CurrentSceneNumber(message);
        break;
    default:
        cMIDIManager::EntrypointMessage(message);
        break;
    }
}

void cRoravAzuMIDIManager::SetMIDIChannelNumber(const cVQNetMessage& message)
{
    UBYTE channel = message.GetDataBufferUBYTE(0);
    if (channel >= NUMBER_OF_BASE_CHANNELS)
    {
        DEBUG_ERR("%s : MIDI Channel out of range: %d", "SetMIDIChannelNumber", channel);
        channel = 0;
    }
    StoreBaseChannel(channel);
}

void cRoravAzuMIDIManager::StoreBaseChannel(UBYTE channel)
{
    SetBaseChannel(channel);
    *mStoredChannel = channel;
}

void cRoravAzuMIDIManager::CurrentSceneNumber(const cVQNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        DEBUG_ERR("%s : scene message too short, Length: %d", GetName(), message.GetLength());
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene > NUMBER_OF_SCENES)
        return;
    mProgramChangeBank = static_cast<UBYTE>(scene / MAX_SCENES_PER_BANK);
    const UBYTE base = GetBaseChannel();
    const UBYTE bank[] = {static_cast<UBYTE>(0xB0 + base), CONTROLLER_BANK_SELECT, mProgramChangeBank};
    const UBYTE program[] = {static_cast<UBYTE>(0xC0 + base), static_cast<UBYTE>(scene % MAX_SCENES_PER_BANK)};
    SendBoth(bank, sizeof(bank));
    SendBoth(program, sizeof(program));
}

void cRoravAzuMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod != P_TEMPO)
    {
        cMIDIManager::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage message = NewSubscriberMessage(connectionId, handle, destinationMethod, 2);
    message.SetDataBufferUWORD(mMIDIClockBPM, 0);
    SyscallSendMessage(message);
}
