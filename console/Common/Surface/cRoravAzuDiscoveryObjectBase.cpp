#include "cRoravAzuDiscoveryObjectBase.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "VQConvert.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <cstring>
#include <string>

namespace
{
const char* const KZ_BOX_IDENTIFICATION = "KZ Box Identification";
const char* const CHANNEL_MAPPER = "Channel Mapper";
const char* const CHANNEL_SELECTOR_MANAGER = "Channel Selector Manager";
const char* const MIDI_MANAGER = "MIDI Manager";
const UWORD IDENTIFICATION_MIXER_CONFIGURATION = PARAMETER_BASE + 2;
const UWORD IDENTIFICATION_INPUT_CONFIGURATION = PARAMETER_BASE + 3;
const UWORD IDENTIFICATION_AUDIO_CORE_CREATED = PARAMETER_BASE + 4;
const UWORD MAPPER_TALKBACK_FIRST = 4223;
const UWORD MAPPER_SIG_GEN_FIRST = 4284;

enum eRackAction : UBYTE
{
    RACK_ACTION_STORE_NETWORK_ASK_DSP = 11,
    RACK_ACTION_STORE_DSP_ASK_JUMPERS = 13,
    RACK_ACTION_ASK_JUMPERS_AGAIN = 14,
    RACK_ACTION_STORE_JUMPERS_ASK_BOOT = 15,
    RACK_ACTION_STORE_BOOT = 17,
    RACK_ACTION_ASK_BOARD_AGAIN = 18,
    RACK_ACTION_STORE_BOARD = 19,
};
} // namespace

cRoravAzuDiscoveryObjectBase::cRoravAzuDiscoveryObjectBase(eEnableLocalObjects localObjects,
                                                           eForceLocalConnection forceLocal, const char* objectName,
                                                           const char* hostName, bool createChannelSelector,
                                                           ULONG mostSeekAttempts, bool seekNow)
    : cDiscoveryObjectBase(localObjects, forceLocal, objectName, hostName, KZ_BOX_IDENTIFICATION,
                           NUMBER_OF_PARAMETERS, true),
      mConnectionCancelled(false), mDSPVersion{}, mJumpers{}, mTalkBack{}, mSigGen{},
      mWaitingForFirstMixerConfiguration(true), mCreateChannelSelector(createChannelSelector),
      mChannelSelectorInstanceNumber(0), mInputAudioBoardID(0), mShowRecall(false)
{
    SetDefaultNetworkSettings();
    InitialiseRetry(RETRY_PERIOD_TICKS, mostSeekAttempts);
    if (seekNow)
        FindKZBoxIdentification();
}

void cRoravAzuDiscoveryObjectBase::ActionTick()
{
    RetryTick(mConnectionCancelled);
}

void cRoravAzuDiscoveryObjectBase::CheckFirmwareVersion()
{
    if (GetUnitType() != UNIT_TYPE_ZORVEL && GetUnitType() != UNIT_TYPE_ZORVEL_UNKNOWN)
    {
        RefuseUnitType();
        return;
    }
    if (!IsSupportedVersion())
    {
        RefuseVersion();
        return;
    }
    mVersionAccepted = true;
    FindVersionString();
}

bool cRoravAzuDiscoveryObjectBase::IsAnswerWellFormed(SLONG state, const cVQNetMessage& message) const
{
    switch (state)
    {
    case ES_OWN_QUESTION_2:
        return message.GetLength() >= NUMBER_OF_JUMPERS;
    case ES_OWN_QUESTION_3:
    case ES_OWN_QUESTION_4:
        return message.GetLength() >= 1;
    default:
        return cDiscoveryObjectBase::IsAnswerWellFormed(state, message);
    }
}

void cRoravAzuDiscoveryObjectBase::RunOwnAction(UBYTE action, const cVQNetMessage& message)
{
    switch (action)
    {
    case RACK_ACTION_STORE_NETWORK_ASK_DSP:
        StoreNetworkSettings(message);
        FindDSPVersion();
        break;
    case RACK_ACTION_STORE_DSP_ASK_JUMPERS:
        CopyBoundedText(mDSPVersion, sizeof(mDSPVersion), message);
        FindJumperSettings();
        break;
    case RACK_ACTION_ASK_JUMPERS_AGAIN:
        AskAgainLater(Q_JUMPERS);
        break;
    case RACK_ACTION_STORE_JUMPERS_ASK_BOOT:
        memcpy(mJumpers, message.GetDataBuffer(), NUMBER_OF_JUMPERS);
        FindBootStatus();
        break;
    case RACK_ACTION_STORE_BOOT:
        StoreBootStatus(message);
        if (GetBootStatus() != 0)
        {
            SetEnquiryState(ES_ENDED);
            SendInitialEnquiryCompleteMessage();
            break;
        }
        FindInputAudioBoardID();
        break;
    case RACK_ACTION_ASK_BOARD_AGAIN:
        AskAgainLater(Q_INPUT_AUDIO_BOARD);
        break;
    case RACK_ACTION_STORE_BOARD:
        mInputAudioBoardID = message.GetDataBufferUBYTE(0);
        BootComplete();
        break;
    default:
        // 6, 8, 10, 12 and 16: a refused question leaves the enquiry waiting.
        break;
    }
}

void cRoravAzuDiscoveryObjectBase::BootComplete()
{
    if (GetBootStatus() != 0)
        SendInitialEnquiryCompleteMessage();
    else
        CreateAssignmentsAfterStoreBootStatus();
}

void cRoravAzuDiscoveryObjectBase::QueueLink(const char* remoteName, UWORD remoteParameter, UWORD ownParameter,
                                             bool bidirect)
{
    if (!gSystemBuilder)
    {
        DEBUG_ERR("%s : no system builder to link %s", GetName(), remoteName);
        return;
    }
    sParameterLinkingCommand command;
    command.SetSourcePath((std::string(GetHostPrefix()) + remoteName).c_str());
    command.SetDestinationPath(GetName());
    command.mSourceParam = remoteParameter;
    command.mDestParam = ownParameter;
    command.mSync = 1;
    command.mDataGram = 0;
    command.mRemove = 0;
    gSystemBuilder->AddLinkCommandToList(command, bidirect);
}

void cRoravAzuDiscoveryObjectBase::QueueEngineObjectLink(const char* remoteName, UWORD remoteParameter,
                                                         UWORD ownParameter, bool bidirect)
{
    const bool local = GetHostPrefix()[0] == '\0';
    if (local && !cProcessingObjectCatalog::IsBuilt(remoteName))
    {
        DEBUG_NOTIF("%s : %s is not built here; not linked", GetName(), remoteName);
        return;
    }
    QueueLink(remoteName, remoteParameter, ownParameter, bidirect);
}

void cRoravAzuDiscoveryObjectBase::CreateAssignmentsAfterStoreBootStatus()
{
    QueueLink(KZ_BOX_IDENTIFICATION, IDENTIFICATION_AUDIO_CORE_CREATED, P_AUDIO_CORE_CREATED, false);
}

void cRoravAzuDiscoveryObjectBase::CreateAssignmentsAfterAudioCoreCreated()
{
    if (mCreateChannelSelector)
        QueueEngineObjectLink(CHANNEL_SELECTOR_MANAGER, PARAMETER_BASE, P_CHANNEL_SELECTOR, false);
    QueueLink(KZ_BOX_IDENTIFICATION, IDENTIFICATION_INPUT_CONFIGURATION, P_INPUT_CONFIGURATION, false);
    QueueLink(KZ_BOX_IDENTIFICATION, IDENTIFICATION_MIXER_CONFIGURATION, P_MIXER_CONFIGURATION, false);
    for (UWORD n = 0; n < NUMBER_OF_MIX_CHANNELS; ++n)
        QueueEngineObjectLink(CHANNEL_MAPPER, static_cast<UWORD>(MAPPER_TALKBACK_FIRST + n), static_cast<UWORD>(P_TALKBACK_FIRST + n),
                  true);
    for (UWORD n = 0; n < NUMBER_OF_MIX_CHANNELS; ++n)
        QueueEngineObjectLink(CHANNEL_MAPPER, static_cast<UWORD>(MAPPER_SIG_GEN_FIRST + n), static_cast<UWORD>(P_SIG_GEN_FIRST + n),
                  true);
    QueueLink(MIDI_MANAGER, PARAMETER_BASE, P_MIDI_CHANNEL, true);
}

bool cRoravAzuDiscoveryObjectBase::StoreMixerConfiguration(const cVQNetMessage& message)
{
    if (message.GetLength() < MIXER_CONFIGURATION_LENGTH)
    {
        DEBUG_ERR("%s : mixer configuration too short, Length: %d", GetName(), message.GetLength());
        return false;
    }
    sMixerConfigurationSettings configuration;
    configuration.UnpackVQNetMessage(message, 0);
    configuration.UpdateCache();
    mShowRecall = message.GetLength() > MIXER_CONFIGURATION_LENGTH &&
                  message.GetDataBufferUBYTE(MIXER_CONFIGURATION_LENGTH) != 0;
    // Everything that reads the mirror relies on a layout the engine can hold.
    if (!configuration.IsValid() || configuration == mMixerConfiguration)
        return false;
    mMixerConfiguration = configuration;
    return true;
}

void cRoravAzuDiscoveryObjectBase::StoreInputStereoConfiguration(const cVQNetMessage& message)
{
    if (message.GetLength() < INPUT_CONFIGURATION_LENGTH)
    {
        DEBUG_ERR("%s : input configuration too short, Length: %d", GetName(), message.GetLength());
        return;
    }
    mInputConfiguration.UnpackVQNetMessage(message, 0);
}

void cRoravAzuDiscoveryObjectBase::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_TALKBACK_FIRST && method <= P_CHANNEL_SELECTOR && message.GetLength() < 1)
    {
        DEBUG_ERR("%s : parameter %d without data", GetName(), method);
        return;
    }
    if (method == P_MIXER_CONFIGURATION)
    {
        const bool changed = StoreMixerConfiguration(message);
        if (mWaitingForFirstMixerConfiguration)
        {
            mWaitingForFirstMixerConfiguration = false;
            SendInitialEnquiryCompleteMessage();
        }
        else
        {
            SendNewMixerConfigurationMessage(changed);
        }
    }
    else if (method == P_INPUT_CONFIGURATION)
    {
        StoreInputStereoConfiguration(message);
        if (!mWaitingForFirstMixerConfiguration)
            SendNewInputConfigurationMessage();
    }
    else if (method == P_AUDIO_CORE_CREATED)
    {
        if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0)
            CreateAssignmentsAfterAudioCoreCreated();
    }
    else if (method >= P_TALKBACK_FIRST && method < P_SIG_GEN_FIRST)
        mTalkBack[method - P_TALKBACK_FIRST] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    else if (method >= P_SIG_GEN_FIRST && method < P_CHANNEL_SELECTOR)
        mSigGen[method - P_SIG_GEN_FIRST] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    else if (method == P_CHANNEL_SELECTOR)
        mChannelSelectorInstanceNumber = message.GetDataBufferUBYTE(0);
    else
        cDiscoveryObjectBase::EntrypointMessage(message);
}

void cRoravAzuDiscoveryObjectBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                   UWORD sourceMethod)
{
    // The far end of a two-way link asks for this side's current value.
    cVQNetMessage message(1);
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = destinationMethod;
    if (sourceMethod == P_MIDI_CHANNEL)
        message.SetDataBufferUBYTE(GetMIDIChannelNumber(), 0);
    else if (sourceMethod >= P_TALKBACK_FIRST && sourceMethod < P_SIG_GEN_FIRST)
        message.SetDataBufferUBYTE(mTalkBack[sourceMethod - P_TALKBACK_FIRST] ? 1 : 0, 0);
    else if (sourceMethod >= P_SIG_GEN_FIRST && sourceMethod < P_CHANNEL_SELECTOR)
        message.SetDataBufferUBYTE(mSigGen[sourceMethod - P_SIG_GEN_FIRST] ? 1 : 0, 0);
    else
        return;
    SendMessage(message);
}

void cRoravAzuDiscoveryObjectBase::InformFlag(UWORD parameter, bool value)
{
    cVQNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = INVALID_HANDLE;
    message.mMethod = parameter;
    message.SetDataBufferUBYTE(value ? 1 : 0, 0);
    InformOtherObjects(message);
}

void cRoravAzuDiscoveryObjectBase::SetTalkBackAssign(UBYTE channel, bool assigned)
{
    if (channel >= NUMBER_OF_MIX_CHANNELS)
        return;
    mTalkBack[channel] = assigned;
    InformFlag(static_cast<UWORD>(P_TALKBACK_FIRST + channel), assigned);
}

void cRoravAzuDiscoveryObjectBase::SetSigGenAssign(UBYTE channel, bool assigned)
{
    if (channel >= NUMBER_OF_MIX_CHANNELS)
        return;
    mSigGen[channel] = assigned;
    InformFlag(static_cast<UWORD>(P_SIG_GEN_FIRST + channel), assigned);
}

void cRoravAzuDiscoveryObjectBase::SendMixerConfigurationSetMessage(const sMixerConfigurationSettings& configuration,
                                                                    bool showRecall)
{
    cVQNetMessage message = MakeRequest(R_SET_MIXER_CONFIGURATION, MIXER_CONFIGURATION_LENGTH + 1);
    message.SetDataBufferUBYTE(showRecall ? 1 : 0, configuration.PackVQNetMessage(message, 0));
    SendMessage(message);
}

void cRoravAzuDiscoveryObjectBase::SendInputConfigurationSetMessage(const sInputConfigurationSettings& configuration,
                                                                    bool showRecall)
{
    cVQNetMessage message = MakeRequest(R_SET_INPUT_CONFIGURATION, INPUT_CONFIGURATION_LENGTH + 1);
    message.SetDataBufferUBYTE(showRecall ? 1 : 0, configuration.PackVQNetMessage(message, 0));
    SendMessage(message);
}

bool cRoravAzuDiscoveryObjectBase::GetJumperValue(int jumper) const
{
    if (jumper < 0 || jumper >= NUMBER_OF_JUMPERS)
    {
        DEBUG_ERR("Jumper: %d,  Out of range", jumper);
        return false;
    }
    return mJumpers[jumper] != 0;
}

UBYTE cRoravAzuDiscoveryObjectBase::GetChannelSelectorInstanceNumber() const
{
    if (!mCreateChannelSelector && GetLocalObjects() != ELO_ENABLE_LOCAL_OBJECTS)
        DEBUG_ERR("Getting instance nummber without asking for a channel selector to be created");
    return mChannelSelectorInstanceNumber;
}

void cRoravAzuDiscoveryObjectBase::SendSyncFSMessage()
{
    if (GetIdentificationConnectionId() == INVALID_CONNECTION_ID)
        return;
    cVQNetMessage message = MakeRequest(R_SYNC_FS, 0);
    SendMessage(message);
}

void cRoravAzuDiscoveryObjectBase::LoadVirtualVorlixDevice(UBYTE deviceKind)
{
    if (GetIdentificationConnectionId() == INVALID_CONNECTION_ID)
        return;
    cVQNetMessage message = MakeRequest(R_LOAD_VIRTUAL_VORLIX_DEVICE, 1);
    message.SetDataBufferUBYTE(deviceKind, 0);
    SendMessage(message);
}
