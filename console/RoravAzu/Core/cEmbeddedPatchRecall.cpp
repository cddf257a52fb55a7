#include "cEmbeddedPatchRecall.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cKZIdentification.h"
#include "cMultiUnitFinder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

cEmbeddedPatchRecall::cEmbeddedPatchRecall(bool offline)
    : cNetObject(OBJECT_NAME, 1, true), mOffline(offline), mTargetScene(0), mDelay(0), mRecallKind(0), mUnitName()
{
}

cEmbeddedPatchRecall::~cEmbeddedPatchRecall()
{
    InformBusy(false);
    Unregister();
    mWorkers.clear();
}

void cEmbeddedPatchRecall::InformBusy(bool busy)
{
    mOutgoing.SetLength(1);
    mOutgoing.SetDataBufferUBYTE(BoolToUBYTE(busy), 0);
    mOutgoing.mConnectionId = INVALID_CONNECTION_ID;
    mOutgoing.mDestination = INVALID_HANDLE;
    mOutgoing.mSource = INVALID_HANDLE;
    mOutgoing.mMethod = P_BUSY;
    InformOtherObjects(mOutgoing);
}

void cEmbeddedPatchRecall::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: SetStatus(message); return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    case M_SET_SETTINGS: SetSettings(message); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

const char* cEmbeddedPatchRecall::ReadName(const cVQNetMessage& message, int offset) const
{
    const int end = std::min<int>(message.GetLength(), offset + UNIT_NAME_SIZE);
    const UBYTE* data = message.GetDataBuffer();
    for (int i = offset; i < end; ++i)
        if (data[i] == 0)
            return reinterpret_cast<const char*>(data + offset);
    DEBUG_ERR("%s - message %d: no unit name of at most %d characters", OBJECT_NAME, message.mMethod,
              UNIT_NAME_SIZE - 1);
    return nullptr;
}

void cEmbeddedPatchRecall::SetSettings(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 5))
        return;
    const char* name = ReadName(message, 4);
    if (!name)
        return;
    mTargetScene = message.GetDataBufferUWORD(0);
    mDelay = message.GetDataBufferUWORD(2);
    snprintf(mUnitName, sizeof(mUnitName), "%s", name);
}

void cEmbeddedPatchRecall::GetStatus(const cVQNetMessage& request)
{
    const size_t nameLength = strlen(mUnitName);
    mReplyMessage.SetLength(static_cast<UWORD>(nameLength + 6));
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUWORD(mTargetScene, 1);
    mReplyMessage.SetDataBufferUWORD(mDelay, 3);
    for (size_t i = 0; i <= nameLength; ++i)
        mReplyMessage.SetDataBufferUBYTE(static_cast<UBYTE>(mUnitName[i]), static_cast<int>(5 + i));
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mSource = GetHandle();
    mReplyMessage.mMethod = M_REPLY_OK;
    SendMessage(mReplyMessage);
}

void cEmbeddedPatchRecall::SetStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 6))
        return;
    if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        DEBUG_ERR("Mismatched version numbers");
        return;
    }
    const char* name = ReadName(message, 5);
    if (!name)
        return;
    const UWORD scene = message.GetDataBufferUWORD(1);
    const UWORD delay = message.GetDataBufferUWORD(3);
    // The console itself is reached only as "Local Unit".
    if (gKZIdentification && strcmp(name, gKZIdentification->GetUnitName()) == 0)
        return;
    if (mOffline && strcmp(name, LOCAL_UNIT) != 0)
    {
        DEBUG_ERR("%s - offline: the recall of scene %d on \"%s\" is not carried out", OBJECT_NAME, scene + 1, name);
        return;
    }
    QHostAddress address;
    const eBoxType type = ConvertNameAddrToHostAddr(name, address);
    if (type == BOX_TYPE_UNKNOWN)
        return;
    if (mWorkers.empty())
        InformBusy(true);
    char workerName[64];
    snprintf(workerName, sizeof(workerName), cEmbeddedPatchRecallWorker::NAME_FORMAT,
             static_cast<int>(mWorkers.size() + 1));
    mWorkers.push_back(
        std::make_unique<cEmbeddedPatchRecallWorker>(workerName, address, type, scene, mRecallKind, delay));
}

eBoxType cEmbeddedPatchRecall::ConvertNameAddrToHostAddr(const char* name, QHostAddress& address)
{
    if (strcmp(name, LOCAL_UNIT) == 0)
    {
        address = QHostAddress(QHostAddress::LocalHost);
        return BOX_TYPE_LOCAL;
    }
    if (!gMultiUnitFinder)
        return BOX_TYPE_UNKNOWN;
    const QString wanted = QString::fromLatin1(name);
    for (const sUnit& unit : gMultiUnitFinder->GetFoundUnits())
    {
        if (unit.mName != wanted)
            continue;
        address = unit.mAddress;
        if (unit.mFindString == QLatin1String("KWV Find"))
            return BOX_TYPE_KWV;
        if (unit.mFindString == QLatin1String("Zorvel Find"))
            return BOX_TYPE_ZORVEL;
        if (unit.mFindString == QLatin1String("Morbelin Find"))
            return BOX_TYPE_MORBELIN;
    }
    return BOX_TYPE_UNKNOWN;
}

void cEmbeddedPatchRecall::ActionTick()
{
    bool deleted = false;
    for (auto& worker : mWorkers)
        if (worker && worker->IsDone())
        {
            worker.reset();
            deleted = true;
        }
    if (!deleted)
        return;
    while (!mWorkers.empty() && !mWorkers.back())
        mWorkers.pop_back();
    if (mWorkers.empty())
        InformBusy(false);
}

void cEmbeddedPatchRecall::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod != P_BUSY)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(IsBusy()), 0);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = GetHandle();
    mReplyMessage.mMethod = destinationMethod;
    SendMessage(mReplyMessage);
}
