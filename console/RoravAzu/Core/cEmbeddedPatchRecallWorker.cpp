#include "cEmbeddedPatchRecallWorker.h"

#include "DebugTrace.h"
#include "Syscall.h"

#include <cstdio>

cEmbeddedPatchRecallWorker::cEmbeddedPatchRecallWorker(const char* name, const QHostAddress& address,
                                                       eBoxType boxType, UWORD scene, UBYTE recallKind, UWORD delay)
    : cSeekObject(name, 0, true, 0), mAddress(address), mBoxType(boxType), mScene(scene), mRecallKind(recallKind),
      mCountdown(static_cast<UWORD>(static_cast<ULONG>(delay) * 50 / 256)), mDone(false),
      mFoundConnectionId(INVALID_CONNECTION_ID), mFoundHandle(INVALID_HANDLE)
{
    FindPatchManager();
}

cEmbeddedPatchRecallWorker::~cEmbeddedPatchRecallWorker()
{
    Unregister();
}

void cEmbeddedPatchRecallWorker::FindPatchManager()
{
    char sought[SEEK_NAME_SIZE];
    const QByteArray host = mAddress.toString().toLatin1();
    switch (mBoxType)
    {
    case BOX_TYPE_LOCAL: snprintf(sought, sizeof(sought), "%s", RACK_SCENE_MANAGER); break;
    case BOX_TYPE_KWV:
    case BOX_TYPE_ZORVEL: snprintf(sought, sizeof(sought), "%s/%s", host.constData(), RACK_SCENE_MANAGER); break;
    case BOX_TYPE_MORBELIN: snprintf(sought, sizeof(sought), "%s/%s", host.constData(), UNIT_SCENE_MANAGER); break;
    default:
        DEBUG_ERR("Unknown Box Type");
        mDone = true;
        return;
    }
    SeekObject(sought);
}

void cEmbeddedPatchRecallWorker::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mFoundConnectionId = connectionId;
    mFoundHandle = handle;
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
        mDone = true;
}

void cEmbeddedPatchRecallWorker::ActionTick()
{
    if (mDone)
        return;
    if (mCountdown > 0)
    {
        --mCountdown;
        return;
    }
    if (mFoundConnectionId == INVALID_CONNECTION_ID)
        return;
    UWORD method = RECALL_METHOD;
    switch (mBoxType)
    {
    case BOX_TYPE_LOCAL:
    case BOX_TYPE_ZORVEL: method = static_cast<UWORD>(RECALL_METHOD + mRecallKind); break;
    case BOX_TYPE_KWV: method = RECALL_METHOD; break;
    case BOX_TYPE_MORBELIN: method = UNIT_RECALL_METHOD; break;
    default:
        DEBUG_ERR("Unknown Box Type");
        mDone = true;
        return;
    }
    mRecall.SetLength(2);
    mRecall.SetDataBufferUWORD(mScene, 0);
    mRecall.mConnectionId = mFoundConnectionId;
    mRecall.mDestination = mFoundHandle;
    mRecall.mSource = GetHandle();
    mRecall.mMethod = method;
    SendMessage(mRecall);
    mDone = true;
}
