#include "cSceneSafeManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "VQConvert.h"
#include "cKZIdentification.h"
#include "cNonVolatileStorageManager.h"

#include <cstring>
#include <new>
#include <vector>

namespace
{
using tSet = cRoravAzuSceneSafesOrRecallFilter;

const sMixerConfigurationSettings& NoMixes()
{
    static const sMixerConfigurationSettings none;
    return none;
}
} // namespace

cSceneSafeManager::cSceneSafeManager(const char* name, cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false), mStartSentinel(nullptr), mSet(nullptr),
      mEndSentinel(nullptr), mAllSafe(), mSetStatusPosition(0)
{
    TakeStorage(storage);
    UpdateAllChannelSafes();
}

cSceneSafeManager::~cSceneSafeManager()
{
    Unregister();
}

void cSceneSafeManager::TakeStorage(cNonVolatileStorageManager& storage)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    UBYTE* block = storage.AllocateBBSRAM(sizeof(tSet));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    bool kept = false;
    if (!mStartSentinel || !block || !mEndSentinel)
    {
        DEBUG_ERR("%s : no room in the memory image, the safes are not kept", GetName());
        const size_t words = 2 * sizeof(UWORD);
        mFallback.reset(new UBYTE[words + sizeof(tSet)]());
        mStartSentinel = reinterpret_cast<UWORD*>(mFallback.get());
        mEndSentinel = reinterpret_cast<UWORD*>(mFallback.get() + sizeof(UWORD));
        block = mFallback.get() + words;
    }
    else
    {
        kept = storage.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName());
    }
    // The kept bytes are taken as they are, then every flag is made 0 or 1 again.
    std::vector<UBYTE> keptBytes(block, block + sizeof(tSet));
    mSet = new (block) tSet();
    if (kept)
    {
        memcpy(static_cast<void*>(mSet), keptBytes.data(), sizeof(tSet));
        tSet clean = *mSet;
        clean.Reset();
        clean.Or(*mSet);
        *mSet = clean;
        // A damaged image with good sentinels must not reach the 56-entry arrays.
        if (!mSet->GetMixerConfiguration().IsValid())
        {
            DEBUG_ERR("%s : kept safes carry an invalid mixer configuration, reset", GetName());
            kept = false;
        }
    }
    if (!kept)
        ResetToDefaults();
    *mStartSentinel = START_SENTINEL;
    *mEndSentinel = END_SENTINEL;
}

void cSceneSafeManager::ResetToDefaults()
{
    *mSet = tSet();
    mSet->GetOtherFilter().mVirtualSoundCheck = true;
    // With every flag clear, fitting only takes the layout in.
    mSet->FitFilterToMixerConfig(CurrentMixer());
}

const sMixerConfigurationSettings& cSceneSafeManager::CurrentMixer()
{
    return gKZIdentification ? gKZIdentification->GetMixerConfiguration() : NoMixes();
}

sInputConfigurationSettings cSceneSafeManager::CurrentInputs()
{
    return gKZIdentification ? sInputConfigurationSettings(gKZIdentification->GetInputStereoConfiguration())
                             : sInputConfigurationSettings();
}

int cSceneSafeManager::InputPartner(UBYTE input)
{
    if (input % 2 != 0 || input + 1 >= tSet::NUMBER_OF_INPUTS)
        return -1;
    return CurrentInputs().mInputPairIsStereo[input / 2] != 0 ? input + 1 : -1;
}

int cSceneSafeManager::MixPartner(UBYTE mix)
{
    if (mix + 1 >= tSet::NUMBER_OF_MIXES)
        return -1;
    return CurrentMixer().IsMixChannelStereoLHS(mix) ? mix + 1 : -1;
}

int cSceneSafeManager::FXReturnPartner(UBYTE fxReturn)
{
    return fxReturn % 2 == 0 && fxReturn + 1 < tSet::NUMBER_OF_FX_RETURNS ? fxReturn + 1 : -1;
}

void cSceneSafeManager::NewMixerConfiguration()
{
    mSet->FitFilterToMixerConfig(CurrentMixer());
}

bool cSceneSafeManager::IsInputAllSafe(UBYTE input) const
{
    return input < tSet::NUMBER_OF_INPUTS && mAllSafe[ALL_SAFE_INPUTS + input] != 0;
}

bool cSceneSafeManager::IsMixAllSafe(UBYTE mix) const
{
    return mix < tSet::NUMBER_OF_MIXES && mAllSafe[ALL_SAFE_MIXES + mix] != 0;
}

bool cSceneSafeManager::IsFXSendAllSafe(UBYTE fxSend) const
{
    return fxSend < tSet::NUMBER_OF_FX_SENDS && mAllSafe[ALL_SAFE_FX_SENDS + fxSend] != 0;
}

bool cSceneSafeManager::IsFXReturnAllSafe(UBYTE fxReturn) const
{
    return fxReturn < tSet::NUMBER_OF_FX_RETURNS && mAllSafe[ALL_SAFE_FX_RETURNS + fxReturn] != 0;
}

bool cSceneSafeManager::IsDCAAllSafe(UBYTE dca) const
{
    return dca < tSet::NUMBER_OF_DCAS && mAllSafe[ALL_SAFE_DCAS + dca] != 0;
}

void cSceneSafeManager::UpdateAllChannelSafes()
{
    const sMixerConfigurationSettings& mixer = CurrentMixer();
    const sInputConfigurationSettings inputs = CurrentInputs();
    const auto update = [this](int entry, UWORD parameter, bool allSafe) {
        const UBYTE value = allSafe ? 1 : 0;
        if (mAllSafe[entry] == value)
            return;
        mAllSafe[entry] = value;
        InformOtherObjectsOfSceneSafeChange(parameter, allSafe);
    };
    for (UBYTE i = 0; i < tSet::NUMBER_OF_INPUTS; ++i)
        update(ALL_SAFE_INPUTS + i, static_cast<UWORD>(P_INPUT_ALL_SAFE + i),
               mSet->GetInputSceneSafeAreAllFiltersSet(i, mixer, inputs));
    for (UBYTE n = 0; n < tSet::NUMBER_OF_MIXES; ++n)
        update(ALL_SAFE_MIXES + n, static_cast<UWORD>(P_MIX_ALL_SAFE + n),
               mSet->GetMixSceneSafeAreAllFiltersSet(n, mixer, inputs));
    for (UBYTE f = 0; f < tSet::NUMBER_OF_FX_SENDS; ++f)
        update(ALL_SAFE_FX_SENDS + f, static_cast<UWORD>(P_FX_SEND_ALL_SAFE + f),
               mSet->GetFXSendSceneSafeAreAllFiltersSet(f, mixer, inputs));
    for (UBYTE r = 0; r < tSet::NUMBER_OF_FX_RETURNS; r += 2)
        update(ALL_SAFE_FX_RETURNS + r, static_cast<UWORD>(P_FX_RETURN_ALL_SAFE + r),
               mSet->GetFXReturnSceneSafeAreAllFiltersSet(r, mixer));
    for (UBYTE d = 0; d < tSet::NUMBER_OF_DCAS; ++d)
        update(ALL_SAFE_DCAS + d, static_cast<UWORD>(P_DCA_ALL_SAFE + d),
               mSet->GetDCASceneSafeAreAllFiltersSet(d, mixer, inputs));
}

void cSceneSafeManager::InformOtherObjectsOfSceneSafeChange(UWORD parameter, bool value)
{
    mMessage.SetLength(1);
    mMessage.mMethod = parameter;
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
    InformAllSubscribers(*this, mMessage);
}

void cSceneSafeManager::PackSection(UWORD parameter)
{
    switch (parameter)
    {
    case P_INPUT_SECTION: mSet->AddInputSceneSafesOrRecallFilterToVQNetMessage(mMessage); break;
    case P_MIX_SECTION: mSet->AddMixSceneSafesOrRecallFilterToVQNetMessage(mMessage); break;
    case P_FX_SECTION: mSet->AddFXSceneSafesOrRecallFilterToVQNetMessage(mMessage); break;
    case P_FX_SEND_SECTION: mSet->AddFXSendSceneSafesOrRecallFilterToVQNetMessage(mMessage); break;
    case P_FX_RETURN_SECTION: mSet->AddFXReturnSceneSafesOrRecallFilterToVQNetMessage(mMessage); break;
    case P_DCA_SECTION: mSet->AddDCASceneSafesOrRecallFilterToVQNetMessage(mMessage); break;
    default: mSet->AddOtherSceneSafesOrRecallFilterToVQNetMessage(mMessage); break;
    }
    mMessage.mMethod = parameter;
}

void cSceneSafeManager::SendSections(std::initializer_list<UWORD> parameters)
{
    for (UWORD parameter : parameters)
    {
        PackSection(parameter);
        InformAllSubscribers(*this, mMessage);
    }
}

bool cSceneSafeManager::ReadSection(UWORD parameter, const cVQNetMessage& message)
{
    switch (parameter)
    {
    case P_INPUT_SECTION: return SetInputSceneSafes(message);
    case P_MIX_SECTION: return SetMixSceneSafes(message);
    case P_FX_SECTION: return SetFXSceneSafes(message);
    case P_FX_SEND_SECTION: return SetFXSendSceneSafes(message);
    case P_FX_RETURN_SECTION: return SetFXReturnSceneSafes(message);
    case P_DCA_SECTION: return SetDCASceneSafes(message);
    default: return SetOtherSceneSafes(message);
    }
}

bool cSceneSafeManager::SetInputSceneSafes(const cVQNetMessage& message)
{
    return mSet->GetInputSceneSafesOrRecallFilterFromVQNetMessage(message, 0);
}

bool cSceneSafeManager::SetMixSceneSafes(const cVQNetMessage& message)
{
    return mSet->GetMixSceneSafesOrRecallFilterFromVQNetMessage(message, 0);
}

bool cSceneSafeManager::SetFXSceneSafes(const cVQNetMessage& message)
{
    return mSet->GetFXSceneSafesOrRecallFilterFromVQNetMessage(message, 0);
}

bool cSceneSafeManager::SetFXSendSceneSafes(const cVQNetMessage& message)
{
    return mSet->GetFXSendSceneSafesOrRecallFilterFromVQNetMessage(message, 0);
}

bool cSceneSafeManager::SetFXReturnSceneSafes(const cVQNetMessage& message)
{
    return mSet->GetFXReturnSceneSafesOrRecallFilterFromVQNetMessage(message, 0);
}

bool cSceneSafeManager::SetDCASceneSafes(const cVQNetMessage& message)
{
    return mSet->GetDCASceneSafesOrRecallFilterFromVQNetMessage(message, 0);
}

bool cSceneSafeManager::SetOtherSceneSafes(const cVQNetMessage& message)
{
    bool before[NUMBER_OF_SOCKET_FLAGS];
    for (int s = 0; s < NUMBER_OF_SOCKET_FLAGS; ++s)
        before[s] = *SocketFlag(static_cast<UWORD>(P_LOCAL_SOCKET + s));
    if (!mSet->GetOtherSceneSafesOrRecallFilterFromVQNetMessage(message, 0))
        return false;
    for (int s = 0; s < NUMBER_OF_SOCKET_FLAGS; ++s)
    {
        const UWORD parameter = static_cast<UWORD>(P_LOCAL_SOCKET + s);
        const bool now = *SocketFlag(parameter);
        if (now != before[s])
            InformOtherObjectsOfSceneSafeChange(parameter, now);
    }
    return true;
}

bool* cSceneSafeManager::SocketFlag(UWORD parameter)
{
    if (parameter >= P_IO_PORT_2_SOCKET && parameter < P_END)
        return mSet->GetIOPort2SocketFilters() + (parameter - P_IO_PORT_2_SOCKET);
    if (parameter >= P_IO_PORT_1_SOCKET && parameter < P_IO_PORT_2_SOCKET)
        return mSet->GetIOPort1SocketFilters() + (parameter - P_IO_PORT_1_SOCKET);
    if (parameter >= P_NPATH_SOCKET && parameter < P_IO_PORT_1_SOCKET)
        return mSet->GetNPathSocketFilters() + (parameter - P_NPATH_SOCKET);
    if (parameter >= P_LOCAL_SOCKET && parameter < P_NPATH_SOCKET)
        return mSet->GetLocalSocketFilters() + (parameter - P_LOCAL_SOCKET);
    return nullptr;
}

void cSceneSafeManager::StoreSocketFlag(UWORD parameter, bool protect)
{
    bool* flag = SocketFlag(parameter);
    if (!flag)
    {
        DEBUG_ERR("%s : no socket safe for parameter %d", GetName(), parameter);
        return;
    }
    *flag = protect;
    SendSections({P_OTHER_SECTION});
}

void cSceneSafeManager::StoreSocketFlag(UWORD base, int count, UBYTE socket, bool protect)
{
    if (socket >= count)
    {
        DEBUG_ERR("%s : socket %d out of range", GetName(), socket);
        return;
    }
    StoreSocketFlag(static_cast<UWORD>(base + socket), protect);
}

void cSceneSafeManager::SetPreampSafe(UBYTE socket, bool protect)
{
    StoreSocketFlag(P_LOCAL_SOCKET, tSet::NUMBER_OF_LOCAL_SOCKETS, socket, protect);
}

void cSceneSafeManager::SetVorlixPreampSafe(UBYTE socket, bool protect)
{
    StoreSocketFlag(P_NPATH_SOCKET, tSet::NUMBER_OF_PORT_SOCKETS, socket, protect);
}

void cSceneSafeManager::SetPortBPlusVorlixPreampSafe(UBYTE socket, bool protect)
{
    StoreSocketFlag(P_IO_PORT_1_SOCKET, 2 * tSet::NUMBER_OF_PORT_SOCKETS, socket, protect);
}

void cSceneSafeManager::GetStatus(cVQNetMessage& request)
{
    const UWORD connection = request.mConnectionId;
    const UWORD asker = request.mSource;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    AnswerNewSubscriber(mMessage, connection, asker, M_REPLY_OK);
    for (UWORD parameter = P_INPUT_SECTION; parameter <= P_OTHER_SECTION; ++parameter)
    {
        PackSection(parameter);
        AnswerNewSubscriber(mMessage, connection, asker, M_REPLY_OK);
    }
    mSet->AddSceneSafesOrRecallFilterMixerConfigurationSettingsToVQNetMessage(mMessage);
    AnswerNewSubscriber(mMessage, connection, asker, M_REPLY_OK);
}

void cSceneSafeManager::DropSetStatus(const char* why)
{
    DEBUG_ERR("%s : set status dropped at part %d: %s", GetName(), mSetStatusPosition, why);
    mSetStatusPosition = 0;
    mIncoming.reset();
}

void cSceneSafeManager::SetStatus(cVQNetMessage& message)
{
    // The version message is the only one-byte part, so it always starts a sequence again:
    // a sequence broken off part way cannot swallow the next one's parts.
    if (message.GetLength() == 1)
    {
        mIncoming.reset();
        if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
        {
            DEBUG_ERR("Version mismatch");
            mSetStatusPosition = 0;
            return;
        }
        mIncoming = std::make_unique<tSet>(*mSet);
        mSetStatusPosition = 1;
        return;
    }
    if (mSetStatusPosition == 0 || !mIncoming)
    {
        DEBUG_ERR("%s : set status part of %d bytes without a version message", GetName(), message.GetLength());
        mSetStatusPosition = 0;
        return;
    }
    bool read = false;
    switch (mSetStatusPosition)
    {
    case 1: read = mIncoming->GetInputSceneSafesOrRecallFilterFromVQNetMessage(message, 0); break;
    case 2: read = mIncoming->GetMixSceneSafesOrRecallFilterFromVQNetMessage(message, 0); break;
    case 3: read = mIncoming->GetFXSceneSafesOrRecallFilterFromVQNetMessage(message, 0); break;
    case 4: read = mIncoming->GetFXSendSceneSafesOrRecallFilterFromVQNetMessage(message, 0); break;
    case 5: read = mIncoming->GetFXReturnSceneSafesOrRecallFilterFromVQNetMessage(message, 0); break;
    case 6: read = mIncoming->GetDCASceneSafesOrRecallFilterFromVQNetMessage(message, 0); break;
    case 7: read = mIncoming->GetOtherSceneSafesOrRecallFilterFromVQNetMessage(message, 0); break;
    default: read = mIncoming->GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromVQNetMessage(message, 0); break;
    }
    if (!read)
    {
        DropSetStatus("a part of the wrong length or layout");
        return;
    }
    if (mSetStatusPosition < NUMBER_OF_STATUS_MESSAGES - 1)
    {
        ++mSetStatusPosition;
        return;
    }
    // The flags sit at the bus indexes of the layout that came with them: moved to the
    // rack's layout before they count.
    mIncoming->FitFilterToMixerConfig(CurrentMixer());
    *mSet = *mIncoming;
    mIncoming.reset();
    mSetStatusPosition = 0;
    UpdateAllChannelSafes();
    SendSections({P_INPUT_SECTION, P_MIX_SECTION, P_FX_SECTION, P_FX_SEND_SECTION, P_FX_RETURN_SECTION, P_DCA_SECTION,
                  P_OTHER_SECTION});
}

void cSceneSafeManager::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE)
    {
        SetStatus(message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE)
    {
        GetStatus(message);
        return;
    }
    if (method < PARAMETER_BASE || method >= P_END)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method == P_UNUSED)
        return;
    if (method <= P_OTHER_SECTION)
    {
        if (!ReadSection(method, message))
            return;
        InformOtherObjects(message);
        UpdateAllChannelSafes();
        return;
    }
    if (!HasPayloadLength(message, 1))
        return;
    const bool protect = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (method >= P_LOCAL_SOCKET)
        StoreSocketFlag(method, protect);
    else if (method >= P_DCA_ALL_SAFE)
        SetDCAChannelAllSafe(static_cast<UBYTE>(method - P_DCA_ALL_SAFE), protect);
    else if (method >= P_FX_RETURN_ALL_SAFE)
        SetFXReturnChannelAllSafe(static_cast<UBYTE>(method - P_FX_RETURN_ALL_SAFE), protect);
    else if (method >= P_FX_SEND_ALL_SAFE)
        SetFXSendChannelAllSafe(static_cast<UBYTE>(method - P_FX_SEND_ALL_SAFE), protect);
    else if (method >= P_MIX_ALL_SAFE)
        SetMixChannelAllSafe(static_cast<UBYTE>(method - P_MIX_ALL_SAFE), protect);
    else
        SetInputChannelAllSceneSafe(static_cast<UBYTE>(method - P_INPUT_ALL_SAFE), protect);
    InformOtherObjects(message);
}

void cSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod >= P_INPUT_SECTION && sourceMethod <= P_OTHER_SECTION)
    {
        PackSection(sourceMethod);
    }
    else if (sourceMethod >= P_INPUT_ALL_SAFE && sourceMethod < P_LOCAL_SOCKET)
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mAllSafe[sourceMethod - P_INPUT_ALL_SAFE], 0);
    }
    else if (const bool* flag = SocketFlag(sourceMethod))
    {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(*flag), 0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(mMessage, connectionId, handle, destinationMethod);
}
