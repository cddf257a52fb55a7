#include "cSurfaceSceneSafeManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "VQConvert.h"
#include "cNonVolatileStorageManager.h"

#include <cstring>

cSurfaceSceneSafeManager::cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false), mAllSafe(), mFallback()
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mRecordBytes = storage.AllocateBBSRAM(RECORD_LENGTH);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!mStartSentinel || !mRecordBytes || !mEndSentinel)
    {
        DEBUG_ERR("No memory image for \"%s\"", GetName());
        mStartSentinel = reinterpret_cast<UWORD*>(mFallback);
        mRecordBytes = mFallback + 8;
        mEndSentinel = reinterpret_cast<UWORD*>(mFallback + 8 + RECORD_LENGTH + 1);
    }
    if (!storage.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
    {
        mRecord.Reset();
        StoreRecord();
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
    else
    {
        cVQNetMessage kept(RECORD_LENGTH);
        std::memcpy(kept.GetDataBuffer(), mRecordBytes, RECORD_LENGTH);
        int offset = 0;
        mRecord.GetSceneSafesOrRecallFilterFromVQNetMessage(kept, offset);
    }
    UpdateAllChannelSafes();
}

cSurfaceSceneSafeManager::~cSurfaceSceneSafeManager()
{
    Unregister();
}

void cSurfaceSceneSafeManager::StoreRecord()
{
    cVQNetMessage message(RECORD_LENGTH);
    int offset = 0;
    mRecord.AddSceneSafesOrRecallFilterToVQNetMessage(message, offset);
    std::memcpy(mRecordBytes, message.GetDataBuffer(), RECORD_LENGTH);
}

void cSurfaceSceneSafeManager::UpdateAllChannelSafes()
{
    for (UWORD n = 0; n < NUMBER_OF_MIDI_STRIPS; ++n)
    {
        const UBYTE allSafe = mRecord.mMIDIStrips[n].AreAllFiltersSet() ? 1 : 0;
        if (allSafe == mAllSafe[n])
            continue;
        mAllSafe[n] = allSafe;
        InformOtherObjectsOfSceneSafeChange(static_cast<UWORD>(PARAMETER_BASE + n), allSafe != 0);
    }
}

void cSurfaceSceneSafeManager::SetMIDIStripAllSafe(UBYTE strip, bool safe)
{
    if (strip >= NUMBER_OF_MIDI_STRIPS)
        return;
    mRecord.mMIDIStrips[strip].mFlags[0] = safe;
    mRecord.mMIDIStrips[strip].mFlags[1] = safe;
    StoreRecord();
    InformOtherObjectsOfAllSettingsChanged();
    UpdateAllChannelSafes();
}

bool cSurfaceSceneSafeManager::SetAllSettings(const cVQNetMessage& message)
{
    cSurfaceSceneSafesOrRecallFilter record;
    int offset = 0;
    if (!record.GetSceneSafesOrRecallFilterFromVQNetMessage(message, offset))
        return false;
    mRecord = record;
    StoreRecord();
    UpdateAllChannelSafes();
    return true;
}

void cSurfaceSceneSafeManager::InformOtherObjectsOfAllSettingsChanged()
{
    cVQNetMessage message(RECORD_LENGTH);
    message.mMethod = P_RECORD;
    int offset = 0;
    mRecord.AddSceneSafesOrRecallFilterToVQNetMessage(message, offset);
    InformAllSubscribers(*this, message);
}

void cSurfaceSceneSafeManager::InformOtherObjectsOfSceneSafeChange(UWORD method, bool value)
{
    cVQNetMessage message(1);
    message.mMethod = method;
    message.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
    InformAllSubscribers(*this, message);
}

void cSurfaceSceneSafeManager::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE)
    {
        if (!HasPayloadLength(message, 1 + RECORD_LENGTH))
            return;
        if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
        {
            DEBUG_ERR("Version mismatch");
            return;
        }
        cVQNetMessage record(RECORD_LENGTH);
        std::memcpy(record.GetDataBuffer(), message.GetDataBuffer() + 1, RECORD_LENGTH);
        if (SetAllSettings(record))
            InformOtherObjectsOfAllSettingsChanged();
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE)
    {
        cVQNetMessage reply(1 + RECORD_LENGTH);
        reply.mMethod = M_REPLY_OK;
        reply.SetDataBufferUBYTE(STATUS_VERSION, 0);
        int offset = 1;
        mRecord.AddSceneSafesOrRecallFilterToVQNetMessage(reply, offset);
        SendToSubscriber(*this, reply, message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    }
    if (method == P_RECORD)
    {
        if (!HasPayloadLength(message, RECORD_LENGTH) || !SetAllSettings(message))
            return;
        InformOtherObjects(message);
        return;
    }
    if (method >= PARAMETER_BASE && method < P_RECORD)
    {
        if (!HasPayloadLength(message, 1))
            return;
        SetMIDIStripAllSafe(static_cast<UBYTE>(method - PARAMETER_BASE), UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSurfaceSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    cVQNetMessage message;
    message.mMethod = sourceMethod;
    if (sourceMethod == P_RECORD)
    {
        message.SetLength(RECORD_LENGTH);
        int offset = 0;
        mRecord.AddSceneSafesOrRecallFilterToVQNetMessage(message, offset);
    }
    else if (sourceMethod >= PARAMETER_BASE && sourceMethod < P_RECORD)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(mAllSafe[sourceMethod - PARAMETER_BASE], 0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}
