#include "cFXManagerNetObject.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "MonitorSourcePoints.h"
#include "VQConvert.h"
#include "cAudioDriver.h"
#include "cFXGlobalTapTempo.h"
#include "cFXProgramDefine.h"
#include "cMonitorManager.h"
#include "cProcessingObjectCatalog.h"

#include <algorithm>
#include <cstring>

namespace
{
const char* const TRACE_PATH = "RoravAzu/Core/FXManagerNetObject";
const UWORD EVERYONE = 0xFFFF;
const UBYTE LINK_SYNC = 0xFF;
const int TYPE_LOCK_GLOBAL = 117;
const int TYPE_BB_DELAY = 118;
const int TYPE_SBD_DELAY = 131;
const int BB_LEFT = 54;
const int SBD_LEFT = 56;

bool IsTapDelay(eVQFXProgramType program)
{
    return program == FX_PROGRAM_BUCKET_BRIGADE_DELAY || program == FX_PROGRAM_STEREO_BEAT_DELAY;
}

int DelayType(eVQFXProgramType program)
{
    return program == FX_PROGRAM_STEREO_BEAT_DELAY ? TYPE_SBD_DELAY : TYPE_BB_DELAY;
}

int LeftSubType(eVQFXProgramType program)
{
    return program == FX_PROGRAM_STEREO_BEAT_DELAY ? SBD_LEFT : BB_LEFT;
}

UBYTE Slot(eVQFXProgramType program, int type, int subType)
{
    return cFXProgramDefine::GetParameterIndex(program, static_cast<eVQFXParameterType>(type),
                                               static_cast<eVQFXParameterSubType>(subType));
}

UWORD Clamp(eVQFXProgramType program, UBYTE slot, UWORD value)
{
    const sVQFXParameterType range = cFXProgramDefine::GetParameterType(program, slot);
    return cFXProgramDefine::RangeLimitValue(value, range.mMin, range.mMax);
}
} // namespace

bool HasGlobalLockParameter(eVQFXProgramType program)
{
    return IsTapDelay(program);
}

bool HasGlobalMsLeftParameter(eVQFXProgramType program)
{
    return IsTapDelay(program);
}

bool HasGlobalMsRightParameter(eVQFXProgramType program)
{
    return IsTapDelay(program);
}

UBYTE GetGlobalMsLeftParameterIndex(eVQFXProgramType program)
{
    return IsTapDelay(program) ? Slot(program, DelayType(program), LeftSubType(program)) : 0;
}

UBYTE GetGlobalMsRightParameterIndex(eVQFXProgramType program)
{
    return IsTapDelay(program) ? Slot(program, DelayType(program), LeftSubType(program) + 1) : 0;
}

UWORD GetGlobalMsParameterMin(eVQFXProgramType program)
{
    return IsTapDelay(program)
               ? cFXProgramDefine::GetParameterType(static_cast<eVQFXParameterType>(DelayType(program))).mMin
               : 0;
}

UWORD GetGlobalMsParameterMax(eVQFXProgramType program)
{
    return IsTapDelay(program)
               ? cFXProgramDefine::GetParameterType(static_cast<eVQFXParameterType>(DelayType(program))).mMax
               : 0;
}

cFXManagerNetObject::cFXManagerNetObject(const char* name, cFXManagerDriverBase* driver, UBYTE fxNum, UBYTE rackNum,
                                         cFXGlobalTapTempo* globalTapTempo, cNonVolatileStorageManager& store,
                                         cMonitorManager* monitorManager, cZorvelFDSPFx* fdspFx)
    : cFXManager(driver, fxNum, fdspFx, rackNum), cNetObject(name, NUMBER_OF_PARAMETERS, true, false),
      mGlobalTapTempo(globalTapTempo), mMonitorManager(monitorManager), mGlobalMs(0), mMonitorSourcePoint{0, 0},
      mMonitorFXNum{0, 0}, mRecallFilter(false), mTrackingChanges(false), mChangedSinceTracking(false)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mStatusVersion = AllocateImageField<UBYTE>(store);
    mStoredProgramType = AllocateImageField<eVQFXProgramType>(store);
    mStoredName = AllocateImageField<char>(store, NAME_SIZE);
    mStoredWetGain = AllocateImageField<SWORD>(store);
    mStoredDryGain = AllocateImageField<SWORD>(store);
    mStoredParameters = AllocateImageField<UWORD>(store, NUMBER_OF_SLOTS);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_START, mEndSentinel, SENTINEL_END, name))
    {
        *mStatusVersion = STATUS_VERSION;
        ResetToInitialValues();
    }
    *mStartSentinel = SENTINEL_START;
    *mEndSentinel = SENTINEL_END;
    // A damaged block must not name a program that does not exist or a name without its end.
    if (*mStoredProgramType < FX_PROGRAM_EMPTY_RACK || *mStoredProgramType > FX_PROGRAM_SDRAM_TEST)
        *mStoredProgramType = FX_PROGRAM_EMPTY_RACK;
    mStoredName[NAME_SIZE - 1] = '\0';
    for (UBYTE i = 0; i < NUMBER_OF_SLOTS; ++i)
    {
        const UWORD limited = Clamp(*mStoredProgramType, i, mStoredParameters[i]);
        if (limited != mStoredParameters[i])
            mStoredParameters[i] = limited;
    }
    mGlobalMs = mGlobalTapTempo ? mGlobalTapTempo->GetStoredMs() : 0;
    CreateAssignments();
}

cFXManagerNetObject::~cFXManagerNetObject()
{
    Unregister();
}

// The monitors' listen sources arrive as 4245 and 4246, once "Monitor Manager" exists.
void cFXManagerNetObject::CreateAssignments()
{
    if (!cProcessingObjectCatalog::IsBuilt(cMonitorManager::OBJECT_NAME))
        return;
    cAudioDriver::AddLinkCommand(cMonitorManager::OBJECT_NAME, cMonitorManager::P_PAFL_1, GetName(), P_MONITOR_0, 0,
                                 LINK_SYNC, true);
    cAudioDriver::AddLinkCommand(cMonitorManager::OBJECT_NAME, cMonitorManager::P_PAFL_2, GetName(), P_MONITOR_1, 0,
                                 LINK_SYNC, true);
}

void cFXManagerNetObject::ActionTick()
{
    FXActionTick();
}

void cFXManagerNetObject::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, EVERYONE, EVERYONE);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message, EVERYONE, EVERYONE);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    case P_PROGRAM:
        RefuseNotApplied(message);
        return;
    case P_NAME:
        SetName(message);
        return;
    case P_WET:
        SetGain(message, *mStoredWetGain);
        return;
    case P_DRY:
        SetGain(message, *mStoredDryGain);
        return;
    case P_MONITOR_0:
    case P_MONITOR_1:
        ExtractMonitorSourceInfoFromMessage(message, static_cast<UBYTE>(method - P_MONITOR_0));
        return;
    case P_STATUS:
        SetStatus(message, message.mConnectionId, message.mSource);
        return;
    default:
        break;
    }
    if (method >= P_VALUE && method < P_RANGE)
        SetValue(message, static_cast<UBYTE>(method - P_VALUE));
    else if (method >= P_RANGE && method <= P_RANGE_END)
        RefuseNotApplied(message);
    else
        cNetObject::EntrypointMessage(message);
}

// The program and the ranges are not set by these methods: the sender and every other
// subscriber are told the stored one again, so no view keeps a value the slot never took.
void cFXManagerNetObject::RefuseNotApplied(const cVQNetMessage& message)
{
    DebugErrTrace(TRACE_PATH, 915, __func__, "FXManager control parameters setting - NYI");
    DebugErrTrace(TRACE_PATH, 916, __func__, "Method 0x%X, Length 0x%X", message.mMethod, message.GetLength());
    if (message.mMethod == P_PROGRAM || message.mMethod < P_RANGE_END)
        Announce(message.mMethod, EVERYONE, EVERYONE);
}

void cFXManagerNetObject::StoreName(const UBYTE* text, UWORD length)
{
    const UWORD count = std::min<UWORD>(length, NAME_SIZE - 1);
    UWORD k = 0;
    for (; k < count && text[k] != 0; ++k)
        mStoredName[k] = static_cast<char>(text[k]);
    std::fill(mStoredName + k, mStoredName + NAME_SIZE, '\0');
}

void cFXManagerNetObject::SetName(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    mChangedSinceTracking = true;
    StoreName(message.GetDataBuffer(), message.GetLength());
    // Passed on as stored, so no view shows more than the slot keeps.
    const UWORD connectionId = message.mConnectionId;
    const UWORD source = message.mSource;
    FillValue(P_NAME, message);
    message.mConnectionId = connectionId;
    message.mSource = source;
    message.mMethod = P_NAME;
    InformOtherObjects(message);
}

void cFXManagerNetObject::SetValue(cVQNetMessage& message, UBYTE index)
{
    if (!HasPayloadLength(message, 2))
        return;
    mChangedSinceTracking = true;
    const UWORD value = message.GetDataBufferUWORD(0);
    if (mStoredParameters[index] != value)
    {
        mStoredParameters[index] = value;
        mParameterChangeRequested[index] = true;
    }
    if (ForceParameterIntoRange(index))
    {
        message.SetDataBufferUWORD(mStoredParameters[index], 0);
        message.mConnectionId = EVERYONE;
    }
    InformOtherObjects(message);
}

void cFXManagerNetObject::SetGain(const cVQNetMessage& message, SWORD& stored)
{
    if (!HasPayloadLength(message, 2))
        return;
    mChangedSinceTracking = true;
    stored = UWORDToGain(message.GetDataBufferUWORD(0));
    RestoreWetDry();
    InformOtherObjects(message);
}

void cFXManagerNetObject::ExtractMonitorSourceInfoFromMessage(const cVQNetMessage& message, UBYTE monitor)
{
    // The monitor manager sends each source in its own form: one byte for off, the FX
    // number after an FX point.
    if (monitor >= NUMBER_OF_MONITORS || !HasPayloadLength(message, 1))
        return;
    const UBYTE point = message.GetDataBufferUBYTE(0);
    const bool fx = nMonitor::IsFXPoint(point);
    if (fx && !HasPayloadLength(message, 2))
        return;
    mMonitorSourcePoint[monitor] = point;
    mMonitorFXNum[monitor] = fx ? message.GetDataBufferUBYTE(1) : 0;
}

void cFXManagerNetObject::SetStatus(const cVQNetMessage& message, UWORD connectionId, UWORD sourceHandle)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version >= 1 && version <= 4)
    {
        DebugErrTrace(TRACE_PATH, 489, __func__, "SetStatus legacy version number: %d", version);
        return;
    }
    if (version != STATUS_VERSION)
    {
        DebugErrTrace(TRACE_PATH, 495, __func__, "SetStatus unhandled version number: %d", version);
        return;
    }
    if (!HasPayloadLength(message, 2))
        return;
    if (message.GetDataBufferUBYTE(1) != FX_DATA_VERSION)
    {
        DebugErrTrace(TRACE_PATH, 508, __func__, "SetStatus unhandled VQFX version number: %d",
                      message.GetDataBufferUBYTE(1));
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    *mStatusVersion = STATUS_VERSION;
    UWORD program = message.GetDataBufferUWORD(2);
    if (program > FX_PROGRAM_SDRAM_TEST)
        program = FX_PROGRAM_EMPTY_RACK;
    if (program != *mStoredProgramType)
    {
        mProgramChangeRequested = true;
        *mStoredProgramType = static_cast<eVQFXProgramType>(program);
    }
    StoreName(message.GetDataBuffer() + STATUS_NAME, NAME_SIZE);
    *mStoredWetGain = UWORDToGain(message.GetDataBufferUWORD(STATUS_WET));
    *mStoredDryGain = UWORDToGain(message.GetDataBufferUWORD(STATUS_DRY));
    for (UBYTE i = 0; i < NUMBER_OF_SLOTS; ++i)
    {
        const UWORD value = message.GetDataBufferUWORD(STATUS_VALUES + 2 * i);
        if (mProgramChangeRequested || mStoredParameters[i] != value)
        {
            mStoredParameters[i] = value;
            mParameterChangeRequested[i] = true;
        }
        const UWORD limited = Clamp(*mStoredProgramType, i, mStoredParameters[i]);
        if (limited != mStoredParameters[i])
        {
            mStoredParameters[i] = limited;
            mParameterChangeRequested[i] = true;
        }
    }
    RestoreWetDry();

    mReplyMessage = message;
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mSource = sourceHandle;
    mReplyMessage.mDestination = EVERYONE;
    mReplyMessage.mMethod = P_STATUS;
    InformOtherObjects(mReplyMessage);
    Announce(P_PROGRAM, connectionId, sourceHandle);
    Announce(P_NAME, connectionId, sourceHandle);
    for (UBYTE i = 0; i < NUMBER_OF_SLOTS; ++i)
    {
        Announce(static_cast<UWORD>(P_RANGE + i), connectionId, sourceHandle);
        Announce(static_cast<UWORD>(P_VALUE + i), connectionId, sourceHandle);
    }
    Announce(P_WET, connectionId, sourceHandle);
    Announce(P_DRY, connectionId, sourceHandle);
    mChangedSinceTracking = true;

    const eVQFXProgramType stored = *mStoredProgramType;
    if (IsTapDelay(stored) && IsLockGlobalOn(stored))
    {
        mParameterChangeRequested[Slot(stored, TYPE_LOCK_GLOBAL, 0)] = true;
        UpdateFXGlobalTapTempo(stored);
    }
}

void cFXManagerNetObject::CreateStatusMessage(cVQNetMessage& message) const
{
    message.SetLength(STATUS_LENGTH);
    message.SetDataBufferUBYTE(*mStatusVersion, 0);
    message.SetDataBufferUBYTE(FX_DATA_VERSION, 1);
    message.SetDataBufferUWORD(static_cast<UWORD>(*mStoredProgramType), 2);
    for (UBYTE k = 0; k < NAME_SIZE; ++k)
        message.SetDataBufferUBYTE(static_cast<UBYTE>(mStoredName[k]), STATUS_NAME + k);
    message.SetDataBufferUWORD(GainToUWORD(*mStoredWetGain), STATUS_WET);
    message.SetDataBufferUWORD(GainToUWORD(*mStoredDryGain), STATUS_DRY);
    for (UBYTE i = 0; i < NUMBER_OF_SLOTS; ++i)
        message.SetDataBufferUWORD(mStoredParameters[i], STATUS_VALUES + 2 * i);
}

void cFXManagerNetObject::GetStatus(const cVQNetMessage& request)
{
    CreateStatusMessage(mReplyMessage);
    AnswerNewSubscriber(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cFXManagerNetObject::SetTrackingChanges(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    mChangedSinceTracking = false;
}

void cFXManagerNetObject::UpdateCurrentStore(const cVQNetMessage& request)
{
    if (mTrackingChanges && !mChangedSinceTracking)
        SendReply(request, M_REPLY_FAIL);
    else
        GetStatus(request);
}

bool cFXManagerNetObject::FillValue(UWORD parameter, cVQNetMessage& message) const
{
    if (parameter == P_PROGRAM)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(static_cast<UWORD>(*mStoredProgramType), 0);
    }
    else if (parameter == P_NAME)
    {
        message.SetLength(NAME_SIZE);
        for (UBYTE k = 0; k < NAME_SIZE; ++k)
            message.SetDataBufferUBYTE(static_cast<UBYTE>(mStoredName[k]), k);
    }
    else if (parameter >= P_VALUE && parameter < P_RANGE)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(mStoredParameters[parameter - P_VALUE], 0);
    }
    else if (parameter >= P_RANGE && parameter < P_RANGE_END)
    {
        const sVQFXParameterType range =
            cFXProgramDefine::GetParameterType(*mStoredProgramType, static_cast<UBYTE>(parameter - P_RANGE));
        message.SetLength(RANGE_LENGTH);
        message.SetDataBufferUWORD(range.mMin, 0);
        message.SetDataBufferUWORD(range.mMax, 2);
        message.SetDataBufferUBYTE(0, 4);
    }
    else if (parameter == P_WET || parameter == P_DRY)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(parameter == P_WET ? *mStoredWetGain : *mStoredDryGain), 0);
    }
    else if (parameter == P_STATUS)
        CreateStatusMessage(message);
    else
        return false;
    return true;
}

void cFXManagerNetObject::Announce(UWORD parameter, UWORD connectionId, UWORD sourceHandle)
{
    if (!FillValue(parameter, mReplyMessage))
        return;
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mSource = sourceHandle;
    mReplyMessage.mDestination = EVERYONE;
    mReplyMessage.mMethod = parameter;
    InformOtherObjects(mReplyMessage);
}

void cFXManagerNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD parameter)
{
    if (!FillValue(parameter, mReplyMessage))
    {
        DebugErrTrace(TRACE_PATH, 749, __func__, "VQFX Method %X undefined at this level", parameter);
        return;
    }
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}

void cFXManagerNetObject::InformOtherObjectsOfNewFXParameterSetting(UBYTE index)
{
    if (index >= NUMBER_OF_SLOTS)
        return;
    Announce(static_cast<UWORD>(P_RANGE + index), EVERYONE, EVERYONE);
    Announce(static_cast<UWORD>(P_VALUE + index), EVERYONE, EVERYONE);
}

// The monitor's FX number names the slot in the rack, so it is matched against the rack
// number: on a four-DSP rack the number on the DSP would match four slots.
void cFXManagerNetObject::ClearFXMonitorListen()
{
    if (!mMonitorManager)
        return;
    for (UBYTE k = 0; k < NUMBER_OF_MONITORS; ++k)
        if (nMonitor::IsFXPoint(mMonitorSourcePoint[k]) && mMonitorFXNum[k] == mAbsoluteFXNum)
            mMonitorManager->ClearFXMonitorListen(mAbsoluteFXNum, mMonitorSourcePoint[k], k);
}

bool cFXManagerNetObject::IsLockGlobalOn(eVQFXProgramType program) const
{
    const UWORD word = mStoredParameters[Slot(program, TYPE_LOCK_GLOBAL, 0)];
    return (static_cast<int>(word) - 0x8000) / 16 != 0;
}

void cFXManagerNetObject::LockTime(eVQFXProgramType program, int subType, bool force)
{
    const int type = DelayType(program);
    const UBYTE slot = Slot(program, type, subType);
    const sVQFXParameterType range = cFXProgramDefine::GetParameterType(static_cast<eVQFXParameterType>(type));
    const UWORD value = cFXProgramDefine::RangeLimitValue(mGlobalMs, range.mMin, range.mMax);
    if (mStoredParameters[slot] == value)
        return;
    mStoredParameters[slot] = value;
    mParameterChangeRequested[slot] = true;
    if (force)
        ForceParameterIntoRange(slot);
    Announce(static_cast<UWORD>(P_VALUE + slot), EVERYONE, EVERYONE);
}

void cFXManagerNetObject::UpdateFXGlobalTapTempo(eVQFXProgramType program)
{
    const UWORD global = mGlobalTapTempo ? mGlobalTapTempo->GetStoredMs() : mGlobalMs;
    const bool changed = global != mGlobalMs;
    mGlobalMs = global;
    if (!IsTapDelay(program))
        return;
    const UBYTE lockSlot = Slot(program, TYPE_LOCK_GLOBAL, 0);
    if (!IsLockGlobalOn(program) || (!changed && !mParameterChangeRequested[lockSlot]))
        return;
    LockTime(program, LeftSubType(program), true);
    LockTime(program, LeftSubType(program) + 1, false);
}
