// The action queue of cSceneManager: stores, single adds, removals and update batches.
#include "cSceneManager.h"

#include "DebugTrace.h"
#include "VQStrlcpy.h"
#include "cScene.h"

#include <cstring>

using namespace nSceneNumbers;

void cSceneManager::StoreScene(cVQNetMessage& message)
{
    if (!CheckLength(message, 2, true))
        return;
    if (!IsIdle())
    {
        DEBUG_ERR("%s - cannot store scene %d while busy, mState: %d", GetName(), message.GetDataBufferUWORD(0) + 1,
                  mState);
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    StoreAllObjects(message.GetDataBufferUWORD(0), message.mConnectionId, message.mSource);
}

void cSceneManager::StoreAllObjects(UWORD scene, UWORD replyConnectionId, UWORD replyHandle)
{
    mBatchRequesterConnectionId = replyConnectionId;
    mBatchRequesterHandle = replyHandle;
    UpdatemScene(scene);
    if (mWorkingHeader.mLocked)
    {
        SendReply(M_REPLY_FAIL, replyConnectionId, replyHandle);
        mBatchRequesterConnectionId = INVALID_CONNECTION_ID;
        mBatchRequesterHandle = INVALID_HANDLE;
        return;
    }
    mStoring = true;
    mEntryDropped = false;
    RemoveAllButPreserveEmbeddedSceneRecalls(mWorkingData);
    mSceneChanged = true;
    sSceneObjectInfo action;
    action.mReplyConnectionId = replyConnectionId;
    action.mReplyHandle = replyHandle;
    action.mSceneNumber = scene;
    action.mAction = ADD_OBJECT_TO_SCENE_ACTION;
    AddAllObjectsToSceneQueue(action);
    ProcessEvent(CONTINUE_EVENT);
}

void cSceneManager::AddObjectToScene(sSceneObjectInfo& action) { mActionQueue.push_back(action); }

void cSceneManager::UpdateObjectInScene(sSceneObjectInfo& action, bool relative, bool absolute)
{
    sSceneObjectInfo copy = action;
    copy.mRelativeUpdate = relative;
    copy.mAbsoluteUpdate = absolute;
    mActionQueue.push_back(copy);
}

void cSceneManager::QueueAddObject(cVQNetMessage* message)
{
    if (!message || message->GetLength() < 3 || !message->IsStringTerminated(2))
        return;
    sSceneObjectInfo action;
    action.mReplyConnectionId = message->mConnectionId;
    action.mReplyHandle = message->mSource;
    action.mSceneNumber = message->GetDataBufferUWORD(0);
    action.SetName(message->GetDataBufferString(2));
    action.mAction = ADD_OBJECT_TO_SCENE_ACTION;
    mActionQueue.push_back(action);
}

void cSceneManager::CheckActionQueue()
{
    if (mActionQueue.empty())
    {
        EndBatch();
        return;
    }
    const sSceneObjectInfo& head = mActionQueue.front();
    if (head.mSceneNumber != NO_SCENE_NUMBER)
        UpdatemScene(head.mSceneNumber);
    mState = SEEKING_OBJECT;
    GetObjectHandle(head.mObjectName);
}

void cSceneManager::PopHeadAndContinue()
{
    if (!mActionQueue.empty())
        mActionQueue.pop_front();
    mState = IDLE;
    CheckActionQueue();
}

void cSceneManager::EndBatch()
{
    if (mUpdating)
    {
        mUpdateMode = nSceneUpdate::NO_MODE;
        mUpdateScope = nSceneUpdate::NO_SCOPE;
        InformOtherObjectsOfSceneUpdateStatusChanged();
    }
    const bool wasBatch = mStoring || mUpdating;
    mStoring = false;
    mUpdating = false;
    const UWORD scene = mSceneSceneNumber;
    bool saved = true;
    if (wasBatch && mEntryDropped && !IsWorkingScene(scene))
    {
        // The scene would be missing an object: the stored scene stays as it was.
        DEBUG_ERR("%s - scene %d not saved: a status was dropped for size", GetName(), scene + 1);
        ForgetWorkingScene();
        saved = false;
    }
    else if (mSceneChanged)
    {
        switch (scene)
        {
        case UPDATE_BASE_SCENE_NUMBER:
            CopymSceneToUpdateScene();
            break;
        case UNDO_SCENE_NUMBER:
            CopymSceneToUndoScene();
            break;
        case PREVIEW_SCENE_NUMBER:
            CopymSceneToPreviewScene();
            break;
        case CURRENT_SETTINGS_SCENE_NUMBER:
            SendCurrentSettings();
            mSceneChanged = false;
            break;
        default:
            saved = SavemScene();
            if (saved)
                mSceneChanged = false;
            else
                ForgetWorkingScene(); // the file keeps what it held
            break;
        }
    }
    if (wasBatch && !IsWorkingScene(scene))
    {
        SendReply(saved ? M_REPLY_OK : M_REPLY_FAIL, mBatchRequesterConnectionId, mBatchRequesterHandle);
        if (saved)
            InformOthersSceneHeaderChanged(scene);
    }
    mEntryDropped = false;
    if (wasBatch)
    {
        mBatchRequesterConnectionId = INVALID_CONNECTION_ID;
        mBatchRequesterHandle = INVALID_HANDLE;
    }
    mState = IDLE;
    CheckRecallQueue();
    if (IsIdle() && !mSyncQueue.empty() && mRemoteLinked)
        ProcessEvent(SYNCHRONISE_EVENT);
}

bool cSceneManager::IsBatchAction(const sSceneObjectInfo& action) const
{
    return (mStoring || mUpdating) && action.mReplyConnectionId == mBatchRequesterConnectionId
           && action.mReplyHandle == mBatchRequesterHandle;
}

bool cSceneManager::TakeStatus(UWORD scene, const char* name, std::vector<UBYTE>& status)
{
    UpdatemScene(scene);
    const ULONG offset = mWorkingData.FindEntry(name);
    cSceneData::sEntry entry;
    if (offset == cSceneData::NOT_FOUND || !mWorkingData.GetEntry(offset, entry))
        return false;
    status.insert(status.end(), entry.mStatus, entry.mStatus + entry.mStatusLength);
    return true;
}

void cSceneManager::SendHeadActionToObject()
{
    const sSceneObjectInfo head = mActionQueue.front();
    switch (head.mAction)
    {
    case ADD_OBJECT_TO_SCENE_ACTION:
        SendMessageTo(mFoundConnectionId, mFoundHandle, M_ALL_GET_CURRENT_STORE, nullptr, 0);
        return;
    case AUTO_SCENE_UPDATE_START_ACTION:
    case AUTO_SCENE_UPDATE_STOP_ACTION:
    {
        const UBYTE tracking = head.mAction == AUTO_SCENE_UPDATE_START_ACTION ? 1 : 0;
        SendMessageTo(mFoundConnectionId, mFoundHandle, M_CURRENT_STORE_TRACKING_CHANGES, &tracking, 1);
        PopHeadAndContinue();
        return;
    }
    case MANUAL_SCENE_UPDATE_ACTION:
    case AUTO_SCENE_UPDATE_ACTION:
    {
        std::vector<UBYTE> payload;
        UWORD method = M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE;
        bool complete = true;
        if (mUpdateMode == nSceneUpdate::RELATIVE_MODE && head.mRelativeUpdate)
        {
            method = M_ALL_RELATIVE_UPDATE_CURRENT_STORE;
            complete = TakeStatus(UPDATE_BASE_SCENE_NUMBER, head.mObjectName, payload)
                       && TakeStatus(head.mSceneNumber, head.mObjectName, payload);
        }
        else if (mUpdateMode == nSceneUpdate::RELATIVE_MODE || mUpdateMode == nSceneUpdate::ABSOLUTE_MODE)
        {
            if (head.mAbsoluteUpdate)
                complete = TakeStatus(head.mSceneNumber, head.mObjectName, payload);
        }
        else
        {
            // Nothing can be sent without a mode; the action is dropped so later ones still run.
            DEBUG_ERR("Incorrect eSceneUpdateMode in Auto Scope Update Stop");
            PopHeadAndContinue();
            return;
        }
        if (!complete || payload.size() > 0xFFFF)
        {
            PopHeadAndContinue();
            return;
        }
        SendMessageTo(mFoundConnectionId, mFoundHandle, method, payload.data(), static_cast<UWORD>(payload.size()));
        return;
    }
    default:
        DEBUG_ERR("Unhandled SceneObjectAction %d", static_cast<int>(head.mAction));
        PopHeadAndContinue();
        return;
    }
}

void cSceneManager::HeadActionAcknowledged(cVQNetMessage* message)
{
    if (mActionQueue.empty())
        return;
    const sSceneObjectInfo head = mActionQueue.front();
    switch (head.mAction)
    {
    case ADD_OBJECT_TO_SCENE_ACTION:
    case MANUAL_SCENE_UPDATE_ACTION:
    case AUTO_SCENE_UPDATE_ACTION:
        if (head.mSceneNumber != NO_SCENE_NUMBER)
            UpdatemScene(head.mSceneNumber);
        if (message && message->GetLength() > 0)
            AddStatusToWorkingScene(head, message->GetDataBuffer(), message->GetLength());
        else
            DEBUG_ERR("%s - empty status from %s", GetName(), head.mObjectName);
        PopHeadAndContinue();
        return;
    case AUTO_SCENE_UPDATE_START_ACTION:
    case AUTO_SCENE_UPDATE_STOP_ACTION:
        DEBUG_ERR("Auto Start / Stop reply received");
        return;
    default:
        DEBUG_ERR("Unhandled Scene Object Action %d", static_cast<int>(head.mAction));
        return;
    }
}

void cSceneManager::HeadActionRefused()
{
    if (mActionQueue.empty())
        return;
    const sSceneObjectInfo head = mActionQueue.front();
    const bool inBatch = IsBatchAction(head);
    switch (head.mAction)
    {
    case ADD_OBJECT_TO_SCENE_ACTION:
        // Dropped rather than retried: asking the same object again would hold up every
        // later store for good.
        DEBUG_ERR("M_REPLY_FAIL in ADD_OBJECT_TO_SCENE_ACTION for %s", head.mObjectName);
        break;
    case MANUAL_SCENE_UPDATE_ACTION:
        DEBUG_ERR("Manual Scene Update M_REPLY_FAIL for %s", head.mObjectName);
        break;
    case AUTO_SCENE_UPDATE_ACTION:
        break;
    case AUTO_SCENE_UPDATE_START_ACTION:
    case AUTO_SCENE_UPDATE_STOP_ACTION:
        DEBUG_ERR("Auto Start / Stop reply received");
        return;
    default:
        DEBUG_ERR("Unhandled Scene Object Action %d", static_cast<int>(head.mAction));
        return;
    }
    if (!inBatch && head.mAction == ADD_OBJECT_TO_SCENE_ACTION)
        SendReply(M_REPLY_FAIL, head.mReplyConnectionId, head.mReplyHandle);
    PopHeadAndContinue();
}

void cSceneManager::HeadActionNotFound()
{
    if (mActionQueue.empty())
        return;
    const sSceneObjectInfo& head = mActionQueue.front();
    if (mStoring || IsBatchAction(head))
        DEBUG_ERR("Object could not be found - %s", head.mObjectName);
    else
        SendReply(M_REPLY_FAIL, head.mReplyConnectionId, head.mReplyHandle);
    PopHeadAndContinue();
}

void cSceneManager::AddStatusToWorkingScene(const sSceneObjectInfo& action, const UBYTE* status, ULONG length)
{
    const char* name = action.mObjectName;
    const bool embedded = strcmp(name, cScene::EMBEDDED_SCENE_RECALL_NAME) == 0;
    const bool batchRunning = mStoring || mUpdating;
    const bool inBatch = IsBatchAction(action);
    const ULONG existing = (!mStoring && !embedded) ? mWorkingData.FindEntry(name) : cSceneData::NOT_FOUND;
    bool stored;
    if (existing != cSceneData::NOT_FOUND)
    {
        stored = mWorkingData.ReplaceEntryStatus(existing, status, length);
        mSceneChanged = true;
    }
    else
    {
        stored = mWorkingData.AppendEntry(name, status, length);
        if (stored)
            mSceneChanged = true;
    }
    if (!stored)
    {
        DEBUG_ERR("Scene exceeds maximum size, mSceneSceneNumber = %d, Size: %u", mSceneSceneNumber,
                  mWorkingData.GetLength() + 3 + static_cast<ULONG>(strlen(name)) + length);
        mEntryDropped = true;
        if (!inBatch)
            SendReply(M_REPLY_FAIL, action.mReplyConnectionId, action.mReplyHandle);
        return;
    }
    const bool headerChanged = !mWorkingHeader.mExistsWithData || mWorkingHeader.GetName().empty()
                               || (embedded && !mWorkingHeader.mHasEmbeddedRecalls);
    mWorkingHeader.mExistsWithData = true;
    if (mWorkingHeader.GetName().empty())
        mWorkingHeader.SetName("Scene " + std::to_string(mSceneSceneNumber + 1));
    if (embedded)
        mWorkingHeader.mHasEmbeddedRecalls = true;
    if (inBatch)
        return;
    if (!batchRunning && IsStoredScene(mSceneSceneNumber))
    {
        // A single add is answered only once the scene is on disk.
        if (!SavemScene())
        {
            ForgetWorkingScene();
            SendReply(M_REPLY_FAIL, action.mReplyConnectionId, action.mReplyHandle);
            return;
        }
        mSceneChanged = false;
    }
    if (headerChanged)
        InformOthersSceneHeaderChanged(mSceneSceneNumber);
    SendReply(M_REPLY_OK, action.mReplyConnectionId, action.mReplyHandle);
}

void cSceneManager::RemoveObjects(cVQNetMessage* message)
{
    if (!message)
        return;
    int offset = 0;
    const int length = message->GetLength();
    while (offset < length)
    {
        if (length - offset < 3 || !message->IsStringTerminated(offset + 2))
        {
            DEBUG_ERR("%s - malformed object removal at offset %d", GetName(), offset);
            SendReply(*message, M_REPLY_FAIL);
            return;
        }
        const UWORD scene = message->GetDataBufferUWORD(offset);
        const char* name = message->GetDataBufferString(offset + 2);
        offset += 2 + static_cast<int>(strlen(name)) + 1;
        UpdatemScene(scene);
        if (mWorkingData.RemoveEntriesNamed(name) == 0)
            continue;
        if (mWorkingData.GetLength() > 0)
        {
            mSceneChanged = true;
            if (IsStoredScene(mSceneSceneNumber) && SavemScene())
                mSceneChanged = false;
            continue;
        }
        LogSceneDelete(scene);
        ResetmScene();
        mSceneChanged = false;
        mStorage->DeleteScene(scene);
        InformOthersSceneHeaderChanged(scene);
    }
    SendReply(*message, M_REPLY_OK);
}
