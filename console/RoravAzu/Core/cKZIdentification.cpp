#include "cKZIdentification.h"

#include "DebugTrace.h"
#include "DiskUtilities.h"
#include "SubnetMasks.h"
#include "VQStrlcpy.h"
#include "cAudioCoreDM.h"
#include "cKWVRoravAzuSceneManager.h"
#include "cKZBox.h"
#include "cNonVolatileStorageManager.h"

#include <QString>

#include <cstddef>
#include <cstring>
#include <new>

cKZIdentification* gKZIdentification = nullptr;

namespace
{
const char* const BOX_TYPE_NAME = "Zorvel";
const char* const UNKNOWN_BOX_TYPE_NAME = "ZorvelUnknown";
const char* const DEFAULT_IP_ADDRESS = "192.168.1.80";
const char* const DEFAULT_SUBNET_MASK = "255.255.255.0";
const char* const DEFAULT_GATEWAY = "192.168.1.254";

// Starts the lifetime of a record on image bytes without losing what the image held.
template <typename T> T* PlaceRecord(UBYTE* block)
{
    UBYTE kept[sizeof(T)];
    memcpy(kept, block, sizeof(T));
    T* record = new (block) T();
    memcpy(static_cast<void*>(record), kept, sizeof(T));
    return record;
}

// A record kept in the image is used only when its bytes make a layout the engine can
// hold: a damaged image with good sentinels must not reach the engine's arrays, and the
// stereo flag's byte must be a real bool before it is read as one.
bool IsUsableMixerConfigurationRecord(const UBYTE* record)
{
    UBYTE mainStereo = 0;
    memcpy(&mainStereo, record + offsetof(sMixerConfigurationSettings, mMainStereo), 1);
    if (mainStereo > 1)
        return false;
    sMixerConfigurationSettings copy;
    memcpy(static_cast<void*>(&copy), record, sizeof(copy));
    return copy.IsValid();
}

} // namespace

cKZIdentification::cKZIdentification(cKZBox* root, cNonVolatileStorageManager& store)
    : cKZBoxIdentificationBase(OBJECT_NAME, NUMBER_OF_PARAMETERS), mRoot(root), mAudioCore(nullptr),
      mUnitType(UNIT_TYPE_ZORVEL), mDSPVersion{}, mDHCP(false), mIPAddress{}, mSubnetMask{}, mGateway{},
      mMixerConfiguration(&mFallbackMixerConfiguration), mInputStereoConfiguration(&mFallbackInputStereoConfiguration)
{
    LoadMixerConfiguration(store);
    InitialiseToDefaultNetworkSettings();
}

cKZIdentification::~cKZIdentification()
{
    if (gKZIdentification == this)
        gKZIdentification = nullptr;
}

void cKZIdentification::LoadMixerConfiguration(cNonVolatileStorageManager& store)
{
    // Allocation order is the image layout: start sentinel, mixer configuration, input
    // stereo configuration, end sentinel.
    UBYTE* start = store.AllocateBBSRAM(sizeof(UWORD));
    UBYTE* mixer = store.AllocateBBSRAM(sizeof(sMixerConfigurationSettings));
    UBYTE* input = store.AllocateBBSRAM(sizeof(sIPStereoConfigurationData));
    UBYTE* end = store.AllocateBBSRAM(sizeof(UWORD));
    bool fresh = true;
    if (start && mixer && input && end)
    {
        mMixerConfiguration = PlaceRecord<sMixerConfigurationSettings>(mixer);
        mInputStereoConfiguration = PlaceRecord<sIPStereoConfigurationData>(input);
        fresh = !store.AreSentinelsCorrect(reinterpret_cast<UWORD*>(start), START_SENTINEL,
                                           reinterpret_cast<UWORD*>(end), END_SENTINEL, OBJECT_NAME);
        if (!fresh && !IsUsableMixerConfigurationRecord(mixer))
        {
            DEBUG_ERR("Damaged mixer configuration in the memory image; the defaults are used");
            fresh = true;
        }
    }
    else
    {
        DEBUG_ERR("No memory image room for the configurations; they are not kept");
    }
    if (fresh)
    {
        *mMixerConfiguration = DefaultMixerConfiguration();
        *mInputStereoConfiguration = sIPStereoConfigurationData();
        if (start && end)
        {
            *reinterpret_cast<UWORD*>(start) = START_SENTINEL;
            *reinterpret_cast<UWORD*>(end) = END_SENTINEL;
        }
    }
    // The cache is derived data; rebuild it whatever the image held.
    mMixerConfiguration->UpdateCache();
}

void cKZIdentification::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case R_GET_DSP_VERSION: GetDSPVersion(message); break;
    case R_SET_MIXER_CONFIGURATION: SetMixerConfiguration(message, false); break;
    case R_SET_INPUT_STEREO_CONFIGURATION: SetInputStereoConfiguration(message, false); break;
    case R_SYNC_FS: SyncFS(); break;
    case R_LOAD_OFFLINE_VORLIX_DEVICE: LoadOfflineVorlixDevice(message); break;
    case R_GET_JUMPER_SETTINGS: GetJumperSettings(message); break;
    case R_GET_INPUT_AUDIO_BOARD_ID: GetInputAudioBoardID(message); break;
    case P_MIXER_CONFIGURATION: SetMixerConfiguration(message, true); break;
    case P_INPUT_STEREO_CONFIGURATION: SetInputStereoConfiguration(message, true); break;
    default: cKZBoxIdentificationBase::EntrypointMessage(message); break;
    }
}

void cKZIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    cVQNetMessage message;
    switch (sourceMethod)
    {
    case P_MIXER_CONFIGURATION:
        message.SetLength(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        message.SetDataBufferUBYTE(NO_SCENE_RESCAN, mMixerConfiguration->PackVQNetMessage(message, 0));
        break;
    case P_INPUT_STEREO_CONFIGURATION:
    {
        message.SetLength(sInputConfigurationSettings::MESSAGE_LENGTH + 1);
        const sInputConfigurationSettings settings(*mInputStereoConfiguration);
        message.SetDataBufferUBYTE(NO_SCENE_RESCAN, settings.PackVQNetMessage(message, 0));
        break;
    }
    case P_AUDIO_CORE_PRESENT:
        message.SetLength(1);
        message.SetDataBufferUBYTE(mAudioCore ? 1 : 0, 0);
        break;
    default:
        cKZBoxIdentificationBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = destinationMethod;
    SendMessage(message);
}

void cKZIdentification::GetBoxType(const cVQNetMessage& request)
{
    const char* name = BOX_TYPE_NAME;
    if (mUnitType != UNIT_TYPE_ZORVEL)
    {
        DEBUG_ERR("Unknown UnitType: %d", static_cast<int>(mUnitType));
        name = UNKNOWN_BOX_TYPE_NAME;
    }
    const QByteArray text = QByteArray(name) + ' ' + VERSION_TEXT;
    cVQNetMessage& reply = BeginReply(request, static_cast<UWORD>(text.size() + 1));
    reply.SetDataBufferString(text.constData(), 0);
    SendBuiltReply();
}

UBYTE cKZIdentification::GetBootStatus()
{
    return mRoot ? static_cast<UBYTE>(mRoot->GetBootStatus()) : 0;
}

cKZIdentification::eStoreResult
cKZIdentification::CheckAndStoreMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    if (configuration == *mMixerConfiguration)
        return STORE_UNCHANGED;
    if (!configuration.IsValid())
    {
        DEBUG_ERR("Not a valid mixer configuration");
        return STORE_REFUSED;
    }
    LogMixerConfiguration("Old Mixer Configuration: ", *mMixerConfiguration);
    memcpy(static_cast<void*>(mMixerConfiguration), &configuration, sizeof(sMixerConfigurationSettings));
    mMixerConfiguration->UpdateCache();
    LogMixerConfiguration("New Mixer Configuration: ", *mMixerConfiguration);
    return STORE_CHANGED;
}

bool cKZIdentification::SetMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    return CheckAndStoreMixerConfiguration(configuration) == STORE_CHANGED;
}

void cKZIdentification::LogMixerConfiguration(const char* prefix, const sMixerConfigurationSettings& c)
{
    DEBUG_DIAG("%sMG = %d, SG = %d, MFx = %d, SFx = %d, MA = %d, SA = %d, MC = %d, MSt = %s, P = %d, MM = %d, SM = %d",
               prefix, c.mMonoGroups, c.mStereoGroups, c.mMonoFXSends, c.mStereoFXSends, c.mMonoAuxes, c.mStereoAuxes,
               c.mMainMixMode, c.mMainStereo ? "true" : "false", c.mStereoPAFLs, c.mMonoMatrices, c.mStereoMatrices);
}

void cKZIdentification::SetMixerConfiguration(cVQNetMessage& message, bool parameterForm)
{
    const UWORD needed = sMixerConfigurationSettings::MESSAGE_LENGTH + 1;
    if (message.GetLength() < needed)
    {
        DEBUG_ERR("Mixer configuration message too short: Length %d, expected %d", message.GetLength(), needed);
        return;
    }
    sMixerConfigurationSettings configuration;
    const UBYTE flag = message.GetDataBufferUBYTE(configuration.UnpackVQNetMessage(message, 0));
    const sMixerConfigurationSettings old = *mMixerConfiguration;
    const eStoreResult result = CheckAndStoreMixerConfiguration(configuration);
    if (result == STORE_REFUSED)
    {
        // Every subscriber, the sender included, is told what is really kept.
        InformMixerConfiguration(INVALID_CONNECTION_ID, INVALID_HANDLE, NO_SCENE_RESCAN);
        return;
    }
    if (parameterForm)
        InformMixerConfiguration(message.mConnectionId, message.mSource, flag);
    else
        InformMixerConfiguration(INVALID_CONNECTION_ID, INVALID_HANDLE, flag);
    // Only a stored change goes further.
    if (result != STORE_CHANGED)
        return;
    if (mAudioCore)
        mAudioCore->NewMixerConfiguration(&old);
    if (cKWVRoravAzuSceneManager* scenes = mRoot ? mRoot->GetSceneManager() : nullptr)
        scenes->NewMixerConfiguration(flag != 0);
}

void cKZIdentification::SetInputStereoConfiguration(cVQNetMessage& message, bool parameterForm)
{
    const UWORD needed = sInputConfigurationSettings::MESSAGE_LENGTH + 1;
    if (message.GetLength() < needed)
    {
        DEBUG_ERR("Input stereo configuration message too short: Length %d, expected %d", message.GetLength(), needed);
        return;
    }
    sInputConfigurationSettings configuration;
    const UBYTE flag = message.GetDataBufferUBYTE(configuration.UnpackVQNetMessage(message, 0));
    const sIPStereoConfigurationData old = *mInputStereoConfiguration;
    *mInputStereoConfiguration = configuration;
    if (parameterForm)
        InformInputStereoConfiguration(message.mConnectionId, message.mSource, flag);
    else
        InformInputStereoConfiguration(INVALID_CONNECTION_ID, INVALID_HANDLE, flag);
    // Unlike the mixer configuration, an equal record is passed on too.
    if (mAudioCore)
        mAudioCore->NewInputStereoConfiguration(&old);
    cKWVRoravAzuSceneManager* scenes = mRoot ? mRoot->GetSceneManager() : nullptr;
    if (scenes && flag == 0)
        scenes->NewInputStereoConfiguration();
}

void cKZIdentification::InformMixerConfiguration(UWORD connectionId, UWORD source, UBYTE flag)
{
    cVQNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    message.mConnectionId = connectionId;
    message.mDestination = INVALID_HANDLE;
    message.mSource = source;
    message.mMethod = P_MIXER_CONFIGURATION;
    message.SetDataBufferUBYTE(flag, mMixerConfiguration->PackVQNetMessage(message, 0));
    InformOtherObjects(message);
}

void cKZIdentification::InformInputStereoConfiguration(UWORD connectionId, UWORD source, UBYTE flag)
{
    cVQNetMessage message(sInputConfigurationSettings::MESSAGE_LENGTH + 1);
    message.mConnectionId = connectionId;
    message.mDestination = INVALID_HANDLE;
    message.mSource = source;
    message.mMethod = P_INPUT_STEREO_CONFIGURATION;
    const sInputConfigurationSettings settings(*mInputStereoConfiguration);
    message.SetDataBufferUBYTE(flag, settings.PackVQNetMessage(message, 0));
    InformOtherObjects(message);
}

void cKZIdentification::SetACDM(cAudioCoreDM* audioCore)
{
    mAudioCore = audioCore;
    cVQNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = INVALID_HANDLE;
    message.mMethod = P_AUDIO_CORE_PRESENT;
    message.SetDataBufferUBYTE(audioCore ? 1 : 0, 0);
    InformOtherObjects(message);
}

void cKZIdentification::SetDSPVersion(const char* version)
{
    strlcpy(mDSPVersion, version ? version : "", sizeof(mDSPVersion));
}

void cKZIdentification::GetDSPVersion(const cVQNetMessage& request)
{
    memcpy(BeginReply(request, DSP_VERSION_LENGTH + 1).GetDataBuffer(), mDSPVersion, DSP_VERSION_LENGTH + 1);
    SendBuiltReply();
}

void cKZIdentification::GetJumperSettings(const cVQNetMessage& request)
{
    BeginReply(request, NUMBER_OF_JUMPERS); // all jumpers off
    SendBuiltReply();
}

void cKZIdentification::GetInputAudioBoardID(const cVQNetMessage& request)
{
    UBYTE id = cKZBox::NO_INPUT_AUDIO_BOARD;
    if (mRoot)
        id = mRoot->GetInputAudioBoardID();
    else
        DEBUG_ERR("GetInputAudioBoardID, mAudioCoreDM is NULL");
    BeginReply(request, 1).SetDataBufferUBYTE(id, 0);
    SendBuiltReply();
}

void cKZIdentification::LoadOfflineVorlixDevice(const cVQNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Load offline expander message too short");
        return;
    }
    const UBYTE position = message.GetDataBufferUBYTE(0);
    if (!mAudioCore)
    {
        DEBUG_ERR("Load offline expander %d: no audio core", position);
        return;
    }
    mAudioCore->LoadOfflineVorlixDevice(position);
}

void cKZIdentification::InitialiseToDefaultNetworkSettings()
{
    mDHCP = false;
    ClearNetworkStrings();
    strlcpy(mIPAddress, DEFAULT_IP_ADDRESS, sizeof(mIPAddress));
    strlcpy(mSubnetMask, DEFAULT_SUBNET_MASK, sizeof(mSubnetMask));
    strlcpy(mGateway, DEFAULT_GATEWAY, sizeof(mGateway));
}

void cKZIdentification::ClearNetworkStrings()
{
    memset(mIPAddress, 0, sizeof(mIPAddress));
    memset(mSubnetMask, 0, sizeof(mSubnetMask));
    memset(mGateway, 0, sizeof(mGateway));
}

void cKZIdentification::GetNetworkSettings(cVQNetMessage& request)
{
    cVQNetMessage& reply = BeginReply(request, NETWORK_SETTINGS_LENGTH);
    reply.SetDataBufferUBYTE(mDHCP ? 1 : 0, 0);
    memcpy(reply.GetDataBuffer() + 1, mIPAddress, ADDRESS_SLOT_SIZE);
    memcpy(reply.GetDataBuffer() + 1 + ADDRESS_SLOT_SIZE, mSubnetMask, ADDRESS_SLOT_SIZE);
    memcpy(reply.GetDataBuffer() + 1 + 2 * ADDRESS_SLOT_SIZE, mGateway, ADDRESS_SLOT_SIZE);
    SendBuiltReply();
}

void cKZIdentification::ReadAddressSlot(const cVQNetMessage& message, int offset, char* field)
{
    memcpy(field, message.GetDataBuffer() + offset, ADDRESS_LENGTH);
    field[ADDRESS_LENGTH] = '\0';
    for (int i = ADDRESS_LENGTH - 1; i >= 0 && (field[i] == ' ' || field[i] == '\0'); --i)
        field[i] = '\0';
}

void cKZIdentification::SetNetworkSettingsFromMessage(cVQNetMessage& request)
{
    if (request.GetLength() < 1)
    {
        DEBUG_ERR("Network settings message too short: Length %d", request.GetLength());
        return;
    }
    if (request.GetDataBufferUBYTE(0) != 0)
    {
        mDHCP = true;
        return;
    }
    if (request.GetLength() < NETWORK_SETTINGS_LENGTH)
    {
        DEBUG_ERR("Network settings message too short: Length %d, expected %d", request.GetLength(),
                  NETWORK_SETTINGS_LENGTH);
        return;
    }
    mDHCP = false;
    ReadAddressSlot(request, 1, mIPAddress);
    ReadAddressSlot(request, 1 + ADDRESS_SLOT_SIZE, mSubnetMask);
    ReadAddressSlot(request, 1 + 2 * ADDRESS_SLOT_SIZE, mGateway);
}

int cKZIdentification::NetworkBitsFromSubnetMask(const char* mask)
{
    if (!mask)
        return -1;
    for (int bits = NUMBER_OF_SUBNET_MASKS - 1; bits >= 0; --bits)
        if (strcmp(mask, SUBNET_MASKS_TO_NETWORK_BITS_ARRAY[bits]) == 0)
            return bits;
    return -1;
}

const char* cKZIdentification::SubnetMaskFromNetworkBitString(const QString& bits)
{
    bool ok = false;
    const int value = bits.toInt(&ok, 10);
    if (!ok || value < 0 || value >= NUMBER_OF_SUBNET_MASKS)
        return nullptr;
    return SUBNET_MASKS_TO_NETWORK_BITS_ARRAY[value];
}
