#include "cSystemBusyStatusManager.h"

#include "DebugTrace.h"
#include "Syscall.h"

namespace
{
const UWORD ANNOUNCEMENT_HEADER_LENGTH = 2;
const UWORD ANNOUNCEMENT_RECORD_LENGTH = 3;
} // namespace

cSystemBusyStatusManager::cSystemBusyStatusManager()
    : cNetObject("System Busy Status Manager", 3, true, false)
    , mCombinedBusy(false)
    , mHold(0)
{
    for (sBusyEntry& entry : mEntries)
        entry = sBusyEntry{0, SYSTEM_BUSY_DEVICE_NONE};
}

cSystemBusyStatusManager::~cSystemBusyStatusManager() = default;

void cSystemBusyStatusManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case BUSY_REPORT:
        SystemBuilderBusyUpdated(message);
        break;
    case BUSY_ANNOUNCEMENT:
        InformOtherObjects(message);
        break;
    case BUSY_HOLD:
        HoldRequested(message);
        break;
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        // A short record is left to the base, which reports it; nothing is read past its end.
        if (message.GetLength() >= UNSUBSCRIPTION_LENGTH && message.GetDataBufferUWORD(6) == BUSY_REPORT)
            UnsetConnectionId(message.GetDataBufferUWORD(0));
        cNetObject::EntrypointMessage(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSystemBusyStatusManager::SystemBuilderBusyUpdated(cVQNetMessage& message)
{
    if (message.GetLength() < BUSY_REPORT_LENGTH)
    {
        DEBUG_ERR("Busy report too short, Length: %d, ConnId: %d", message.GetLength(), message.mConnectionId);
        return;
    }
    const UWORD connectionId = message.mConnectionId;
    if (connectionId >= NUMBER_OF_ENTRIES)
    {
        DEBUG_ERR("Busy report on invalid connection %d ignored", connectionId);
        return;
    }
    mEntries[connectionId].mBusy = message.GetDataBufferUBYTE(0);
    mEntries[connectionId].mDevice = static_cast<eSystemBusyDevice>(message.GetDataBufferUBYTE(1));
    UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::HoldRequested(cVQNetMessage& message)
{
    if (message.GetLength() < BUSY_HOLD_LENGTH)
    {
        DEBUG_ERR("Busy hold too short, Length: %d, ConnId: %d", message.GetLength(), message.mConnectionId);
        return;
    }
    const UWORD ticks = message.GetDataBufferUWORD(0);
    if (ticks > mHold)
    {
        mHold = ticks;
        UpdateBusyAndNotify();
    }
    InformOtherObjects(message);
}

void cSystemBusyStatusManager::ActionTick()
{
    if (mHold == 0)
        return;
    --mHold;
    if (mHold == 0)
        UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cNetObject::ConnectionTerminated(connectionId, lost);
    UnsetConnectionId(connectionId);
}

void cSystemBusyStatusManager::UnsetConnectionId(UWORD connectionId)
{
    if (connectionId >= NUMBER_OF_ENTRIES)
        return;
    sBusyEntry& entry = mEntries[connectionId];
    // An idle entry that goes is announced too: the announcement lists the units, and the
    // list must not go on naming one that has left.
    const bool changed = entry.mBusy != 0 || entry.mDevice != SYSTEM_BUSY_DEVICE_NONE;
    entry = sBusyEntry{0, SYSTEM_BUSY_DEVICE_NONE};
    if (changed)
        UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::FillAnnouncement(cVQNetMessage& message)
{
    bool busy = mHold != 0;
    UBYTE count = 0;
    for (const sBusyEntry& entry : mEntries)
    {
        if (entry.mDevice == SYSTEM_BUSY_DEVICE_NONE)
            continue;
        busy = busy || entry.mBusy != 0;
        ++count;
    }
    mCombinedBusy = busy;

    message.SetLength(static_cast<UWORD>(ANNOUNCEMENT_HEADER_LENGTH + count * ANNOUNCEMENT_RECORD_LENGTH));
    message.SetDataBufferUBYTE(count, 0);
    message.SetDataBufferUBYTE(busy ? 1 : 0, 1);
    int offset = ANNOUNCEMENT_HEADER_LENGTH;
    for (UWORD connectionId = 0; connectionId < NUMBER_OF_ENTRIES; ++connectionId)
    {
        const sBusyEntry& entry = mEntries[connectionId];
        if (entry.mDevice == SYSTEM_BUSY_DEVICE_NONE)
            continue;
        message.SetDataBufferUBYTE(static_cast<UBYTE>(connectionId), offset);
        message.SetDataBufferUBYTE(entry.mBusy, offset + 1);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(entry.mDevice), offset + 2);
        offset += ANNOUNCEMENT_RECORD_LENGTH;
    }
}

void cSystemBusyStatusManager::UpdateBusyAndNotify()
{
    FillAnnouncement(mAnnouncement);
    mAnnouncement.mConnectionId = INVALID_CONNECTION_ID;
    mAnnouncement.mDestination = INVALID_HANDLE;
    mAnnouncement.mSource = INVALID_HANDLE;
    mAnnouncement.mMethod = BUSY_ANNOUNCEMENT;
    InformOtherObjects(mAnnouncement);
}

void cSystemBusyStatusManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case BUSY_ANNOUNCEMENT:
        FillAnnouncement(mAnnouncement);
        break;
    case BUSY_HOLD:
        mAnnouncement.SetLength(BUSY_HOLD_LENGTH);
        mAnnouncement.SetDataBufferUWORD(mHold, 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mAnnouncement.mConnectionId = connectionId;
    mAnnouncement.mDestination = handle;
    mAnnouncement.mSource = GetHandle();
    mAnnouncement.mMethod = destinationMethod;
    SyscallSendMessage(mAnnouncement);
}

bool cSystemBusyStatusManager::IsAnyBusy() const
{
    if (mCombinedBusy)
        return true;
    return gSystemBusyStatusNode && gSystemBusyStatusNode->IsAnyBusy();
}
