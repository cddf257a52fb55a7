#include "cSceneManager.h"

#include "DebugTrace.h"
#include "SceneCrossFade.h"
#include "SceneText.h"
#include "VQStrlcpy.h"
#include "cScene.h"

#include <cstring>

using namespace nSceneNumbers;

// Next state and action for each state (rows) and event (columns).
const cSceneManager::sTransition cSceneManager::FSM[7][7] = {
    {{0, 1}, {0, 1}, {0, 3}, {0, 5}, {3, 7}, {0, 12}, {5, 13}},
    {{0, 10}, {2, 2}, {1, 3}, {1, 1}, {1, 1}, {1, 0}, {1, 1}},
    {{0, 14}, {0, 15}, {2, 3}, {2, 1}, {2, 1}, {2, 0}, {1, 1}},
    {{3, 1}, {3, 9}, {3, 1}, {3, 1}, {3, 1}, {4, 8}, {1, 1}},
    {{4, 11}, {4, 9}, {4, 1}, {4, 1}, {4, 1}, {0, 6}, {1, 1}},
    {{0, 1}, {5, 13}, {5, 3}, {5, 5}, {5, 1}, {0, 12}, {5, 13}},
    {{0, 1}, {6, 0}, {0, 3}, {0, 5}, {3, 7}, {0, 12}, {5, 13}},
};

cSceneManager::sSceneObjectInfo::sSceneObjectInfo()
    : mReplyHandle(INVALID_HANDLE)
    , mReplyConnectionId(INVALID_CONNECTION_ID)
    , mSceneNumber(NO_SCENE_NUMBER)
    , mAbsoluteUpdate(false)
    , mRelativeUpdate(false)
    , mAction(ADD_OBJECT_TO_SCENE_ACTION)
{
    mObjectName[0] = '\0';
}

void cSceneManager::sSceneObjectInfo::SetName(const char* name) { strlcpy(mObjectName, name, sizeof(mObjectName)); }

cSceneManager::cSceneManager(const char* name, cSceneStorageManagerBase* storage, cSceneHeader& workingHeader,
                             cSceneData& workingData, cSceneHeader& uploadHeader, cSceneData& uploadData,
                             UWORD cacheSize)
    : cSeekObject(name, NUMBER_OF_PARAMETERS, true, cacheSize)
    , mStorage(storage)
    , mWorkingHeader(workingHeader)
    , mWorkingData(workingData)
    , mUploadHeader(uploadHeader)
    , mUploadData(uploadData)
    , mState(IDLE)
    , mBatchRequesterConnectionId(INVALID_CONNECTION_ID)
    , mBatchRequesterHandle(INVALID_HANDLE)
    , mStoring(false)
    , mUpdating(false)
    , mEntryDropped(false)
    , mRecallCursor(0)
    , mSceneSceneNumber(NO_SCENE_NUMBER)
    , mSceneChanged(false)
    , mPreRecallPending(false)
    , mRemoteLinked(false)
    , mRemoteConnectionId(INVALID_CONNECTION_ID)
    , mRemoteHandle(INVALID_HANDLE)
    , mUploadBlockIndex(0)
    , mUploadSceneNumber(NO_SCENE_NUMBER)
    , mUploading(false)
    , mUploadByteCount(0)
    , mPreviewMode(false)
    , mPreviewConnectionId(INVALID_CONNECTION_ID)
    , mUpdateMode(nSceneUpdate::NO_MODE)
    , mUpdateScope(nSceneUpdate::NO_SCOPE)
    , mUpdateScopeConnectionId(INVALID_CONNECTION_ID)
    , mSeekingLocal(false)
    , mSeekingRemote(false)
    , mFoundHandle(INVALID_HANDLE)
    , mFoundConnectionId(INVALID_CONNECTION_ID)
    , mSendRecallComplete(false)
    , mLoopback(false)
    , mLastInformedQueueCount(0)
    , mTickCounter(0)
    , mSendingToRemote(false)
    , mFetchingFromRemote(false)
{
    mCurrentObjectName[0] = '\0';
    mRemoteSceneManagerName[0] = '\0';
    for (auto& status : mConnectionUpdateStatus)
        status = nSceneUpdate::NO_SCOPE;
    gCrossFadeTimeInFrames = 0;
}

cSceneManager::~cSceneManager() { Unregister(); }

// ---------------------------------------------------------------------------------------
// Dispatch

void cSceneManager::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
        HandleReply(message);
    else if (message.mMethod >= ADD_OBJECT && message.mMethod <= COPY_RECALL_FILTERS)
        HandleCommand(message);
    else if (message.mMethod >= RECALL_SCENE && message.mMethod <= RECALL_STARTED)
        HandleParameter(message);
    else
        cSeekObject::EntrypointMessage(message);
}

bool cSceneManager::CheckLength(cVQNetMessage& message, UWORD length, bool replyOnFailure)
{
    if (HasPayloadLength(message, length))
        return true;
    if (replyOnFailure)
        SendReply(message, M_REPLY_FAIL);
    return false;
}

void cSceneManager::HandleReply(cVQNetMessage& message)
{
    if (IsSeekInProgress())
    {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    const bool fromRemote = mRemoteLinked && message.mConnectionId == mRemoteConnectionId
                            && message.mSource == mRemoteHandle;
    if (mLoopback && mUploading && message.mMethod == M_REPLY_OK && message.mSource == GetHandle())
    {
        SceneUpload(message);
        return;
    }
    if (mFetchingFromRemote && fromRemote)
    {
        if (message.mMethod == M_REPLY_OK)
            SceneUpload(message);
        else
            FailUpload(message, "the remote scene manager refused the download");
        return;
    }
    if (mSendingToRemote && fromRemote)
    {
        if (message.mMethod == M_REPLY_FAIL)
            DEBUG_ERR("%s - remote scene manager refused scene %d", GetName(),
                      mSyncQueue.empty() ? 0 : mSyncQueue.front().first + 1);
        mSendingToRemote = false;
        if (!mSyncQueue.empty())
            mSyncQueue.pop_front();
        ProcessEvent(SUCCESS_EVENT);
        return;
    }
    ProcessEvent(message.mMethod == M_REPLY_OK ? SUCCESS_EVENT : FAILURE_EVENT, &message);
}

void cSceneManager::HandleCommand(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case ADD_OBJECT:
    {
        if (!CheckLength(message, 3, true))
            return;
        if (!message.IsStringTerminated(2))
        {
            DEBUG_ERR("%s - object name not terminated", GetName());
            SendReply(message, M_REPLY_FAIL);
            return;
        }
        if (RefuseIfLocked(message, message.GetDataBufferUWORD(0)))
            return;
        ProcessEvent(ADD_OBJECT_EVENT, &message);
        if (IsIdle())
            ProcessEvent(CONTINUE_EVENT);
        return;
    }
    case REMOVE_OBJECTS:
        ProcessEvent(REMOVE_OBJECTS_EVENT, &message);
        return;
    case STORE_SCENE:
        StoreScene(message);
        return;
    case DELETE_SCENE:
    {
        if (!CheckLength(message, 2, true))
            return;
        const UWORD scene = message.GetDataBufferUWORD(0);
        if (RefuseIfLocked(message, scene))
            return;
        SendReply(message, M_REPLY_OK);
        SceneDelete(scene);
        CheckSyncQ();
        return;
    }
    case GET_SCENE_HEADER:
    {
        if (!CheckLength(message, 2, true))
            return;
        cSceneHeader header;
        ReadSceneHeader(message.GetDataBufferUWORD(0), header);
        SendSceneHeader(message.mConnectionId, message.mSource, M_REPLY_OK, header);
        return;
    }
    case DOWNLOAD_SCENE:
        if (CheckLength(message, 2, true))
            SceneDownload(message);
        return;
    case UPLOAD_SCENE_START:
        if (CheckLength(message, 2, true))
            SceneUploadStart(message.GetDataBufferUWORD(0));
        return;
    case UPLOAD_SCENE_PART:
        if (!mUploading)
        {
            DEBUG_ERR("%s - upload part without an upload", GetName());
            SendReply(message, M_REPLY_FAIL);
            return;
        }
        SceneUpload(message);
        return;
    case COPY_SCENE:
        if (CheckLength(message, 2, true))
            CopyScene(message);
        return;
    case PASTE_SCENE:
        if (CheckLength(message, 2, true))
            PasteScene(message);
        return;
    case REMOVE_EMBEDDED_RECALL:
        if (CheckLength(message, 4, true))
            RemoveEmbeddedSceneRecall(message);
        return;
    case SET_SCENE_NAME:
    case SET_SCENE_DESCRIPTION:
        SetHeaderField(message);
        return;
    case SET_SCENE_LOCKED:
    {
        if (!CheckLength(message, 3, false))
            return;
        const UWORD scene = message.GetDataBufferUWORD(0);
        if (SceneSetLocked(scene, message.GetDataBufferUBYTE(2) != 0))
            InformOthersSceneHeaderChanged(scene);
        CheckSyncQ();
        return;
    }
    case SET_SCENE_CROSSFADE:
    {
        if (!CheckLength(message, 4, false))
            return;
        const UWORD scene = message.GetDataBufferUWORD(0);
        if (SceneSetCrossFadeTime(scene, message.GetDataBufferUWORD(2)))
            InformOthersSceneHeaderChanged(scene);
        CheckSyncQ();
        return;
    }
    case GET_RECALL_FILTERS:
        if (CheckLength(message, 2, true))
            SceneGetRecallFilters(message);
        return;
    case SET_RECALL_FILTERS:
        SceneSetRecallFilters(message);
        return;
    case UNDO_RECALL:
        if (CheckLength(message, 1, false))
            UndoSceneRecall(message);
        return;
    case LOOPBACK_TEST:
        SceneUploadDownloadLoopbackTest();
        return;
    case SET_UPDATE_MODE:
        if (!CheckLength(message, 1, false))
            return;
        if (message.GetDataBufferUBYTE(0) > nSceneUpdate::NO_MODE)
        {
            DEBUG_ERR("%s - invalid scene update mode %d", GetName(), message.GetDataBufferUBYTE(0));
            return;
        }
        SetSceneUpdateMode(static_cast<nSceneUpdate::eMode>(message.GetDataBufferUBYTE(0)));
        return;
    case SET_UPDATE_SCOPE:
        SetUpdateScopeMessage(message);
        return;
    case APPLY_UPDATE:
        ApplySceneUpdate(message);
        return;
    case CANCEL_UPDATE:
        CancelSceneUpdate(&message);
        return;
    case RESET_UNDO:
        if (CheckLength(message, 1, false))
            ResetUndoSceneNumber(message);
        return;
    case COPY_RECALL_FILTERS:
    {
        if (!CheckLength(message, 4, false))
            return;
        const UWORD count = message.GetDataBufferUWORD(2);
        if (!CheckLength(message, static_cast<UWORD>(std::min<ULONG>(0xFFFF, 4 + 2UL * count)), false)
            || 4 + 2UL * count > 0xFFFF)
            return;
        std::vector<UWORD> targets;
        for (UWORD i = 0; i < count; ++i)
            targets.push_back(message.GetDataBufferUWORD(4 + 2 * i));
        CopyRecallFilters(message.GetDataBufferUWORD(0), targets);
        CheckSyncQ();
        return;
    }
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cSceneManager::HandleParameter(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= RECALL_SCENE && method < RECALL_SCENE + NUMBER_OF_ROLES)
    {
        if (CheckLength(message, 2, false))
            RecallSceneMessage(message, static_cast<UBYTE>(method - RECALL_SCENE));
        return;
    }
    if (method >= EMBEDDED_RECALL_SCENE && method < EMBEDDED_RECALL_SCENE + NUMBER_OF_ROLES)
    {
        if (CheckLength(message, 2, false))
            EmbeddedRecallMessage(message, static_cast<UBYTE>(method - EMBEDDED_RECALL_SCENE));
        return;
    }
    switch (method)
    {
    case RECALL_COMPLETE:
        InformOtherObjects(message);
        return;
    case SCENE_HEADER_CHANGED:
        if (CheckLength(message, 2, false))
            RemoteSceneHeaderChanged(message);
        return;
    case LAST_SCENE_RECALLED:
        if (CheckLength(message, 2, false))
            StoreLastSceneNumberRecalled(message);
        return;
    case CONNECTION_UPDATE_STATUS:
        if (CheckLength(message, 1, false))
            ConnectionUpdateStatus(message);
        return;
    case PREVIEW_MODE:
        if (CheckLength(message, 1, false))
            SetPreviewModeStatus(&message);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

// ---------------------------------------------------------------------------------------
// State machine

void cSceneManager::ProcessEvent(eEvent event, cVQNetMessage* message)
{
    if (event < FAILURE_EVENT || event > SYNCHRONISE_EVENT || mState < IDLE || mState > IDLE_NO_REMOTE)
    {
        DEBUG_ERR("Unknown Scene Manager Event");
        return;
    }
    const int oldState = mState;
    const sTransition transition = FSM[oldState][event];
    mState = transition.mNextState;
    RunAction(transition.mAction, event, oldState, message);
}

void cSceneManager::RunAction(UBYTE action, eEvent event, int oldState, cVQNetMessage* message)
{
    switch (action)
    {
    case 0:
        return;
    case 1:
        RefuseOperation(event, oldState);
        return;
    case 2:
        SendHeadActionToObject();
        return;
    case 3:
        QueueAddObject(message);
        return;
    case 5:
        RemoveObjects(message);
        return;
    case 6:
        RecallFinished();
        return;
    case 7:
        mPreRecallPending = DoPreRecallWork();
        if (!mPreRecallPending)
            ProcessEvent(CONTINUE_EVENT);
        return;
    case 8:
        StartRecallWalk();
        return;
    case 9:
        SendRecallObjectStatus();
        return;
    case 10:
        HeadActionNotFound();
        return;
    case 11:
        SkipRecallObject();
        return;
    case 12:
        CheckActionQueue();
        return;
    case 13:
        SynchroniseStep();
        return;
    case 14:
        HeadActionRefused();
        return;
    case 15:
        HeadActionAcknowledged(message);
        return;
    default:
        DEBUG_ERR("Unknown Scene Manager Action");
        return;
    }
}

void cSceneManager::RefuseOperation(eEvent event, int oldState)
{
    DEBUG_ERR("cSceneManager Error - Cannot do this operation, mState: %d, Event:  %d, OldmState: %d", mState, event,
              oldState);
    SendReply(M_REPLY_FAIL, mBatchRequesterConnectionId, mBatchRequesterHandle);
}

void cSceneManager::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mSeekingLocal = false;
    if (mSeekingRemote)
    {
        mSeekingRemote = false;
        RemoteFound(connectionId, handle);
        return;
    }
    if (connectionId != INVALID_CONNECTION_ID && handle != INVALID_HANDLE)
    {
        mFoundConnectionId = connectionId;
        mFoundHandle = handle;
        ProcessEvent(SUCCESS_EVENT);
    }
    else
        ProcessEvent(FAILURE_EVENT);
}

void cSceneManager::GetObjectHandle(const char* name)
{
    strlcpy(mCurrentObjectName, name, sizeof(mCurrentObjectName));
    mSeekingLocal = true;
    SeekObject(mCurrentObjectName);
}

// ---------------------------------------------------------------------------------------
// Tick and connections

void cSceneManager::ActionTick()
{
    const ULONG count = static_cast<ULONG>(mActionQueue.size());
    if (mLastInformedQueueCount == 0)
    {
        if (count != 0)
            InformObjectsOfNumberOfObjectsInAddObjectQueue(count);
        mTickCounter = 0;
        return;
    }
    if (++mTickCounter < 10)
        return;
    mTickCounter = 0;
    if (count != mLastInformedQueueCount)
        InformObjectsOfNumberOfObjectsInAddObjectQueue(count);
}

void cSceneManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    if (mPreviewMode && connectionId == mPreviewConnectionId)
    {
        SetPreviewModeStatus(nullptr);
        mPreviewConnectionId = INVALID_CONNECTION_ID;
    }
    if ((mUpdateMode != nSceneUpdate::NO_MODE || mUpdateScope != nSceneUpdate::NO_SCOPE)
        && connectionId == mUpdateScopeConnectionId)
    {
        CancelSceneUpdate(nullptr);
        mUpdateScopeConnectionId = INVALID_CONNECTION_ID;
    }
    cSeekObject::ConnectionTerminated(connectionId, lost);
    if (connectionId <= MAX_CONNECTION_ID && mConnectionUpdateStatus[connectionId] != nSceneUpdate::NO_SCOPE)
    {
        mConnectionUpdateStatus[connectionId] = nSceneUpdate::NO_SCOPE;
        const UBYTE status = nSceneUpdate::NO_SCOPE;
        InformOthers(CONNECTION_UPDATE_STATUS, &status, 1);
        InformOthers(ANY_UPDATE_STATUS, &status, 1);
    }
}

void cSceneManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    UBYTE payload[3];
    UWORD length = 0;
    auto putScene = [&payload](UWORD scene) {
        payload[0] = static_cast<UBYTE>(scene >> 8);
        payload[1] = static_cast<UBYTE>(scene & 0xFF);
    };
    if (sourceMethod >= RECALL_SCENE && sourceMethod < RECALL_SCENE + NUMBER_OF_ROLES)
    {
        putScene(GetLastSceneNumberRecalled(static_cast<UBYTE>(sourceMethod - RECALL_SCENE)));
        length = 2;
    }
    else
    {
        switch (sourceMethod)
        {
        case LAST_SCENE_RECALLED:
            putScene(GetLastSceneNumberRecalled());
            payload[2] = GetLastRecallRoleID();
            length = 3;
            break;
        case LAST_EMBEDDED_SCENE_RECALLED:
            putScene(GetLastEmbeddedSceneNumberRecalled());
            payload[2] = GetLastEmbeddedRecallRoleID();
            length = 3;
            break;
        case UPDATE_SCOPE:
        case CONNECTION_UPDATE_STATUS:
            payload[0] = mUpdateScope;
            length = 1;
            break;
        case ANY_UPDATE_STATUS:
            payload[0] = GetAnyConnectionUpdateStatus();
            length = 1;
            break;
        case PREVIEW_MODE:
            payload[0] = mPreviewMode ? 1 : 0;
            length = 1;
            break;
        default:
            // The other parameters only report events: a new subscriber has nothing to catch up on.
            return;
        }
    }
    SendMessageTo(connectionId, handle, destinationMethod, payload, length);
}

// ---------------------------------------------------------------------------------------
// Informs and sends

void cSceneManager::SendMessageTo(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload, UWORD length)
{
    mSendMessage.SetLength(length);
    if (length)
        memcpy(mSendMessage.GetDataBuffer(), payload, length);
    SendPrepared(connectionId, handle, method);
}

void cSceneManager::SendPrepared(UWORD connectionId, UWORD handle, UWORD method)
{
    mSendMessage.mConnectionId = connectionId;
    mSendMessage.mDestination = handle;
    mSendMessage.mSource = GetHandle();
    mSendMessage.mMethod = method;
    SendMessage(mSendMessage);
}

void cSceneManager::SendReply(UWORD method, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
        return;
    SendMessageTo(connectionId, handle, method, nullptr, 0);
}

void cSceneManager::InformOthers(UWORD method, const UBYTE* payload, UWORD length)
{
    // No origin: every subscriber hears it.
    cVQNetMessage inform(length);
    inform.mConnectionId = INVALID_CONNECTION_ID;
    inform.mSource = INVALID_HANDLE;
    inform.mMethod = method;
    if (length)
        memcpy(inform.GetDataBuffer(), payload, length);
    InformOtherObjects(inform);
}

void cSceneManager::InformOthersSceneNumber(UWORD method, UWORD scene)
{
    const UBYTE payload[2] = {static_cast<UBYTE>(scene >> 8), static_cast<UBYTE>(scene & 0xFF)};
    InformOthers(method, payload, 2);
}

void cSceneManager::InformOthersSceneNumberAndRoleID(UWORD method, UWORD scene, UBYTE role)
{
    const UBYTE payload[3] = {static_cast<UBYTE>(scene >> 8), static_cast<UBYTE>(scene & 0xFF), role};
    InformOthers(method, payload, 3);
}

void cSceneManager::InformOthersSceneHeaderChanged(UWORD scene)
{
    if (scene == UPDATE_BASE_SCENE_NUMBER || scene == UNDO_SCENE_NUMBER || scene == CURRENT_SETTINGS_SCENE_NUMBER)
        return;
    InformOthersSceneNumber(SCENE_HEADER_CHANGED, scene);
    if (mRemoteLinked && !mFetchingFromRemote)
        AddSceneToSyncQueue(scene, SEND_TO_REMOTE);
}

void cSceneManager::SendSceneRecallComplete() { InformOthersSceneNumber(RECALL_COMPLETE, mSceneSceneNumber); }

void cSceneManager::InformObjectsOfNumberOfObjectsInAddObjectQueue(ULONG count)
{
    const UBYTE payload[4] = {static_cast<UBYTE>(count >> 24), static_cast<UBYTE>(count >> 16),
                              static_cast<UBYTE>(count >> 8), static_cast<UBYTE>(count)};
    InformOthers(ACTIONS_QUEUED, payload, 4);
    mLastInformedQueueCount = count;
}

void cSceneManager::InformOtherObjectsOfSceneUpdateStatusChanged()
{
    const UBYTE scope = mUpdateScope;
    InformOthers(UPDATE_SCOPE, &scope, 1);
    InformOthers(CONNECTION_UPDATE_STATUS, &scope, 1);
}

void cSceneManager::InformOtherObjectsOfScenePreviewModeStatusChanged()
{
    const UBYTE preview = mPreviewMode ? 1 : 0;
    InformOthers(PREVIEW_MODE, &preview, 1);
}

void cSceneManager::SendSceneHeader(UWORD connectionId, UWORD handle, UWORD method, const cSceneHeader& header)
{
    header.CreateVQNetMessage(mSendMessage);
    SendPrepared(connectionId, handle, method);
}

void cSceneManager::SendSceneData(UWORD connectionId, UWORD handle, UWORD method, const cSceneData& data)
{
    UBYTE length[4];
    const ULONG total = data.GetLength();
    length[0] = static_cast<UBYTE>(total >> 24);
    length[1] = static_cast<UBYTE>(total >> 16);
    length[2] = static_cast<UBYTE>(total >> 8);
    length[3] = static_cast<UBYTE>(total);
    SendMessageTo(connectionId, handle, method, length, 4);
    ULONG position = 0;
    while (position < total)
    {
        data.CreateVQNetMessage(mSendMessage, position);
        SendPrepared(connectionId, handle, method);
    }
}

// ---------------------------------------------------------------------------------------
// Defaults of the unit's side

void cSceneManager::LogRecallScene(UWORD scene)
{
    char text[30];
    snprintf(text, sizeof(text), "Scene Recall: %d", scene + 1);
    DEBUG_HISTORY("%s", text);
}

void cSceneManager::LogSceneDelete(UWORD scene) { DEBUG_HISTORY("Scene Deleted: %d", scene + 1); }

void cSceneManager::SetUndoScene(UBYTE) {}

bool cSceneManager::DoPreRecallWork() { return false; }

void cSceneManager::ContinuePreRecallWork() {}

void cSceneManager::RemoveEmbeddedSceneRecall(cVQNetMessage&) {}

bool cSceneManager::RoleCanRecallScene(UBYTE) { return true; }

// ---------------------------------------------------------------------------------------
// Scene helpers

void cSceneManager::ReadSceneHeader(UWORD scene, cSceneHeader& header)
{
    if (scene == mSceneSceneNumber)
        header = mWorkingHeader;
    else
        mStorage->LoadSceneHeader(scene, header);
}

bool cSceneManager::RefuseIfLocked(cVQNetMessage& message, UWORD scene)
{
    cSceneHeader header;
    ReadSceneHeader(scene, header);
    if (!header.mLocked)
        return false;
    SendReply(message, M_REPLY_FAIL);
    return true;
}

bool cSceneManager::LoadSceneForEdit(UWORD scene, cScene& content)
{
    if (mStorage->LoadSceneWithResult(scene, content) == cSceneStorageManagerBase::FAILED)
    {
        DEBUG_ERR("%s - scene %d could not be read and is left unchanged", GetName(), scene + 1);
        return false;
    }
    return true;
}

void cSceneManager::ForgetWorkingScene()
{
    mSceneChanged = false;
    mSceneSceneNumber = NO_SCENE_NUMBER;
}

void cSceneManager::ForgetWorkingSceneIf(UWORD scene)
{
    if (mSceneSceneNumber == scene)
        ForgetWorkingScene();
}

bool cSceneManager::LoadStoredWorkingScene(UWORD scene, cScene& working)
{
    const bool unreadable = mStorage->LoadSceneWithResult(scene, working) == cSceneStorageManagerBase::FAILED;
    if (unreadable)
        DEBUG_ERR("%s - scene %d could not be read; it is kept as it is until stored again", GetName(), scene + 1);
    return unreadable;
}

bool cSceneManager::SaveWorkingScene(cScene& working, bool unreadable)
{
    if (unreadable)
    {
        DEBUG_ERR("%s - scene %d was not read and is not saved over", GetName(), mSceneSceneNumber + 1);
        return false;
    }
    return mStorage->SaveScene(mSceneSceneNumber, working);
}

void cSceneManager::DownloadCurrentSettings(cVQNetMessage& message, UWORD scene)
{
    if (scene != CURRENT_SETTINGS_SCENE_NUMBER)
        return;
    if (!IsIdle())
    {
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    StoreAllObjects(scene, message.mConnectionId, message.mSource);
}

bool cSceneManager::LoadSceneForRemote(UWORD scene, cScene& content, UWORD connectionId, UWORD handle)
{
    if (LoadSceneForEdit(scene, content))
        return true;
    SendMessageTo(connectionId, handle, UPLOAD_SCENE_PART, nullptr, 0);
    return false;
}

void cSceneManager::CopySceneToClipboard(UWORD scene, cScene& buffer)
{
    if (!LoadSceneForEdit(scene, buffer))
        return;
    if (!mStorage->SaveScene(CLIPBOARD_SCENE_NUMBER, buffer))
        DEBUG_ERR("%s - scene %d could not be copied", GetName(), scene + 1);
}

void cSceneManager::EndManualUpdateWithNothingQueued()
{
    mUpdating = false;
    mUpdateMode = nSceneUpdate::NO_MODE;
    mUpdateScope = nSceneUpdate::NO_SCOPE;
    InformOtherObjectsOfSceneUpdateStatusChanged();
    SendReply(M_REPLY_OK, mBatchRequesterConnectionId, mBatchRequesterHandle);
    mBatchRequesterConnectionId = INVALID_CONNECTION_ID;
    mBatchRequesterHandle = INVALID_HANDLE;
}

void cSceneManager::AbandonManualUpdate(cVQNetMessage& message, const char* reason)
{
    DEBUG_ERR("%s - manual scene update refused: %s", GetName(), reason);
    mUploadBlockIndex = 0;
    mUpdateList.clear();
    mUpdating = false;
    mBatchRequesterConnectionId = INVALID_CONNECTION_ID;
    mBatchRequesterHandle = INVALID_HANDLE;
    SendReply(message, M_REPLY_FAIL);
}

void cSceneManager::RemoveAllButPreserveEmbeddedSceneRecalls(cSceneData& data)
{
    data.RemoveAllEntriesExcept(cScene::EMBEDDED_SCENE_RECALL_NAME);
}

void cSceneManager::RemoveEmbeddedSceneRecalls(cScene& scene)
{
    scene.mData.RemoveEntriesNamed(cScene::EMBEDDED_SCENE_RECALL_NAME);
    scene.mHeader.mHasEmbeddedRecalls = false;
}

bool cSceneManager::RemoveEmbeddedSceneRecall(UWORD index, cSceneData& data)
{
    const int count = data.CountEntries(cScene::EMBEDDED_SCENE_RECALL_NAME);
    if (index >= count)
    {
        DEBUG_ERR("Ask to remove embedded recall that doesn't exist - EmbeddedRecallNumber = %d", index - count);
        return false;
    }
    ULONG offset = data.FindEntry(cScene::EMBEDDED_SCENE_RECALL_NAME);
    for (UWORD i = 0; i < index; ++i)
        offset = data.FindEntry(cScene::EMBEDDED_SCENE_RECALL_NAME, offset + 1);
    data.RemoveEntryAt(offset);
    return count > 1;
}

void cSceneManager::SetHeaderField(cVQNetMessage& message)
{
    if (!CheckLength(message, 2, true))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (RefuseIfLocked(message, scene))
        return;
    const char* text = message.GetDataBufferString(2);
    const size_t available = message.GetLength() - 2u;
    std::string value = TextFromField(text, available, message.mMethod == SET_SCENE_NAME
                                                           ? cSceneHeader::MAX_NAME_BYTES
                                                           : cSceneHeader::MAX_DESCRIPTION_BYTES);
    const bool stored =
        message.mMethod == SET_SCENE_NAME ? SceneSetName(scene, value) : SceneSetDescription(scene, value);
    SendReply(message, stored ? M_REPLY_OK : M_REPLY_FAIL);
    if (stored)
        InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

void cSceneManager::SceneDelete(UWORD scene)
{
    LogSceneDelete(scene);
    if (scene == mSceneSceneNumber)
    {
        ResetmScene();
        mSceneChanged = false;
    }
    mStorage->DeleteScene(scene);
    InformOthersSceneHeaderChanged(scene);
}
