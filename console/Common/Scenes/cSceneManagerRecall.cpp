// Scene recall of cSceneManager: the recall queue, the pre-recall step and the walk that
// sends every stored status back to its object.
#include "cSceneManager.h"

#include "DebugTrace.h"
#include "SceneCrossFade.h"
#include "VQStrlcpy.h"

using namespace nSceneNumbers;

void cSceneManager::RecallSceneMessage(cVQNetMessage& message, UBYTE role)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    mSendRecallComplete = true;
    if (scene == CURRENT_SETTINGS_SCENE_NUMBER)
    {
        SceneRecall(scene, role);
        return;
    }
    if (IsIdle())
    {
        // The settings before the recall become the undo scene; the recall queues behind it.
        SetUndoScene(role);
        StoreAllObjects(UNDO_SCENE_NUMBER, INVALID_CONNECTION_ID, INVALID_HANDLE);
    }
    SetLastSceneNumberRecalled(role, scene);
    SceneRecall(scene, role);
    InformOtherObjects(message);
}

void cSceneManager::EmbeddedRecallMessage(cVQNetMessage& message, UBYTE role)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    SetLastEmbeddedSceneNumberRecalled(role, scene);
    InformOthersSceneNumberAndRoleID(LAST_EMBEDDED_SCENE_RECALLED, scene, role);
    SceneRecall(scene, role);
    InformOtherObjects(message);
}

void cSceneManager::SceneRecall(UWORD scene, UBYTE role)
{
    if (!RoleCanRecallScene(role))
        return;
    if (!IsIdle())
    {
        mRecallQueue.emplace_back(scene, role);
        return;
    }
    if (IsUserScene(scene))
    {
        InformOthersSceneNumber(RECALL_STARTED, scene);
        LogRecallScene(scene);
    }
    else if (scene != CURRENT_SETTINGS_SCENE_NUMBER)
        LogRecallScene(scene);
    UpdatemScene(scene);
    if (mWorkingData.GetLength() == 0)
    {
        mSendRecallComplete = false;
        SendSceneRecallComplete();
        return;
    }
    SetRecallFilters(role);
    mRecallCursor = 0;
    gCrossFadeTimeInFrames = static_cast<UWORD>(static_cast<ULONG>(mWorkingHeader.mCrossFadeTime) * 50 / 256);
    ProcessEvent(RECALL_SCENE_EVENT);
}

void cSceneManager::StartRecallWalk() { SeekNextRecallObject(); }

void cSceneManager::SeekNextRecallObject()
{
    cSceneData::sEntry entry;
    if (!mWorkingData.GetEntry(mRecallCursor, entry))
    {
        ProcessEvent(CONTINUE_EVENT);
        return;
    }
    GetObjectHandle(entry.mName);
}

void cSceneManager::SendRecallObjectStatus()
{
    cSceneData::sEntry entry;
    if (!mWorkingData.GetEntry(mRecallCursor, entry))
    {
        ProcessEvent(CONTINUE_EVENT);
        return;
    }
    const UWORD method = (mSceneSceneNumber == CURRENT_SETTINGS_SCENE_NUMBER || mSceneSceneNumber == PREVIEW_SCENE_NUMBER)
                             ? M_ALL_SET_CURRENT_STORE
                             : M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED;
    SendMessageTo(mFoundConnectionId, mFoundHandle, method, entry.mStatus, static_cast<UWORD>(entry.mStatusLength));
    if (mPreRecallPending)
    {
        ContinuePreRecallWork();
        return;
    }
    mRecallCursor = entry.mNextOffset;
    SeekNextRecallObject();
}

void cSceneManager::SkipRecallObject()
{
    cSceneData::sEntry entry;
    mRecallCursor = mWorkingData.GetEntry(mRecallCursor, entry) ? entry.mNextOffset : mWorkingData.GetLength();
    SeekNextRecallObject();
}

void cSceneManager::RecallFinished()
{
    if (!mRecallQueue.empty())
        CheckRecallQueue();
    else if (mSendRecallComplete)
    {
        mSendRecallComplete = false;
        SendSceneRecallComplete();
    }
    if (IsIdle() && !mSyncQueue.empty() && mRemoteLinked)
        ProcessEvent(SYNCHRONISE_EVENT);
}

void cSceneManager::CheckRecallQueue()
{
    while (IsIdle() && !mRecallQueue.empty())
    {
        const std::pair<UWORD, UBYTE> next = mRecallQueue.front();
        mRecallQueue.pop_front();
        SceneRecall(next.first, next.second);
    }
}
