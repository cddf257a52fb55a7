// Transfer of whole scenes, the loopback test, scene updates and the synchronisation with
// another unit's scene manager.
#include "cSceneManager.h"

#include "DebugTrace.h"
#include "VQStrlcpy.h"
#include "cSystemBuilder.h"

using namespace nSceneNumbers;

// ---------------------------------------------------------------------------------------
// Upload

void cSceneManager::SceneUploadStart(UWORD scene)
{
    mUploadSceneNumber = scene;
    mUploadBlockIndex = 0;
    mUploadByteCount = 0;
    mUploading = true;
    mUploadHeader.Reset();
    mUploadData.Reset();
    if (scene == CURRENT_SETTINGS_SCENE_NUMBER)
        UpdatemScene(scene);
}

bool cSceneManager::ExtractSceneHeader(cVQNetMessage& message)
{
    if (message.GetLength() < cSceneHeader::MESSAGE_LENGTH)
    {
        FailUpload(message, "header too short");
        return false;
    }
    if (mUploadSceneNumber == CURRENT_SETTINGS_SCENE_NUMBER)
        mWorkingHeader.UnpackVQNetMessage(message);
    else
    {
        mUploadHeader.UnpackVQNetMessage(message);
        if (mUploadSceneNumber == mSceneSceneNumber)
            mWorkingHeader = mUploadHeader;
    }
    mUploadByteCount = 0;
    return true;
}

bool cSceneManager::ExtractSceneDataLength(cVQNetMessage& message)
{
    if (message.GetLength() < 4)
    {
        FailUpload(message, "data length too short");
        return false;
    }
    cSceneData& target = mUploadSceneNumber == CURRENT_SETTINGS_SCENE_NUMBER ? mWorkingData : mUploadData;
    const ULONG length = message.GetDataBufferULONG(0);
    if (!target.SetLength(length))
    {
        DEBUG_ERR("Scene data length %u exceeds maximum %u", length, cSceneData::MAX_DATA_LENGTH);
        FailUpload(message, "data too long");
        return false;
    }
    mUploadByteCount = 0;
    if (length == 0)
    {
        EndUpload(message);
        return false;
    }
    return true;
}

bool cSceneManager::ExtractSceneData(cVQNetMessage& message)
{
    cSceneData& target = mUploadSceneNumber == CURRENT_SETTINGS_SCENE_NUMBER ? mWorkingData : mUploadData;
    if (!target.UnpackVQNetMessage(message, mUploadByteCount))
    {
        FailUpload(message, "data past the announced length");
        return false;
    }
    if (mUploadByteCount < target.GetLength())
        return true;
    if (!target.AreEntriesValid())
    {
        FailUpload(message, "entries do not fill the data");
        return false;
    }
    EndUpload(message);
    return false;
}

void cSceneManager::EndUpload(const cVQNetMessage& message)
{
    const UWORD scene = mUploadSceneNumber;
    bool saved = true;
    if (scene != CURRENT_SETTINGS_SCENE_NUMBER)
    {
        saved = SavemUploadScene(scene);
        // The working copy of this scene is out of date either way.
        if (scene == mSceneSceneNumber)
            ForgetWorkingScene();
    }
    if (saved)
        InformOthersSceneHeaderChanged(scene);
    else
        DEBUG_ERR("%s - uploaded scene %d could not be saved", GetName(), scene + 1);
    const bool wasFetching = mFetchingFromRemote;
    // The loopback test is its own sender: a reply would come back as a stray reply.
    if (!wasFetching && !mLoopback)
        SendReply(message, saved ? M_REPLY_OK : M_REPLY_FAIL);
    ClearUpload();
    if (wasFetching)
    {
        if (!mSyncQueue.empty())
            mSyncQueue.pop_front();
        ProcessEvent(SUCCESS_EVENT);
    }
    else if (mRemoteLinked && IsIdle() && !mSyncQueue.empty())
        ProcessEvent(SYNCHRONISE_EVENT);
}

void cSceneManager::FailUpload(const cVQNetMessage& message, const char* reason)
{
    const UWORD scene = mUploadSceneNumber;
    DEBUG_ERR("%s - upload of scene %d refused: %s", GetName(), scene + 1, reason);
    if (scene == CURRENT_SETTINGS_SCENE_NUMBER)
    {
        mWorkingHeader.Reset();
        mWorkingData.Reset();
    }
    else
    {
        mUploadHeader.Reset();
        mUploadData.Reset();
        if (scene == mSceneSceneNumber)
            ForgetWorkingScene();
    }
    const bool wasFetching = mFetchingFromRemote;
    if (!wasFetching && !mLoopback)
        SendReply(message, M_REPLY_FAIL);
    ClearUpload();
    if (wasFetching)
    {
        if (!mSyncQueue.empty())
            mSyncQueue.pop_front();
        ProcessEvent(SUCCESS_EVENT);
    }
}

void cSceneManager::ClearUpload()
{
    mLoopback = false;
    mUploading = false;
    mFetchingFromRemote = false;
    mUploadBlockIndex = 0;
    mUploadByteCount = 0;
}

void cSceneManager::SceneUploadDownloadLoopbackTest()
{
    mLoopback = true;
    UBYTE scene[2] = {LOOPBACK_TEST_SCENE_NUMBER >> 8, LOOPBACK_TEST_SCENE_NUMBER & 0xFF};
    SendMessageTo(LOCAL_CONNECTION_ID, GetHandle(), UPLOAD_SCENE_START, scene, 2);
    scene[0] = 0;
    scene[1] = 0;
    SendMessageTo(LOCAL_CONNECTION_ID, GetHandle(), DOWNLOAD_SCENE, scene, 2);
}

// ---------------------------------------------------------------------------------------
// Scene update

void cSceneManager::QueueForAllObjects(sSceneObjectInfo action, eSceneObjectAction kind)
{
    action.mAction = kind;
    AddAllObjectsToSceneQueue(action);
}

void cSceneManager::SetSceneUpdateScope(nSceneUpdate::eScope scope, sSceneObjectInfo& action)
{
    mUpdateScope = scope;
    QueueForAllObjects(action, scope == nSceneUpdate::AUTO ? AUTO_SCENE_UPDATE_START_ACTION
                                                           : AUTO_SCENE_UPDATE_STOP_ACTION);
    InformOtherObjectsOfSceneUpdateStatusChanged();
    ProcessEvent(CONTINUE_EVENT);
}

void cSceneManager::SetUpdateScopeMessage(cVQNetMessage& message)
{
    if (!CheckLength(message, 2, true))
        return;
    if (!IsIdle())
    {
        DEBUG_ERR("SetAutoSceneUpdateScope in Non Idle State");
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    const UBYTE scope = message.GetDataBufferUBYTE(0);
    const UBYTE role = message.GetDataBufferUBYTE(1);
    if (scope > nSceneUpdate::NO_SCOPE)
    {
        DEBUG_ERR("%s - invalid scene update scope %d", GetName(), scope);
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    mUpdateScope = static_cast<nSceneUpdate::eScope>(scope);
    mUpdateScopeConnectionId = message.mConnectionId;
    mUploadBlockIndex = 0;
    if (mUpdateScope == nSceneUpdate::AUTO)
    {
        sSceneObjectInfo action;
        action.mReplyConnectionId = message.mConnectionId;
        action.mReplyHandle = message.mSource;
        QueueForAllObjects(action, AUTO_SCENE_UPDATE_START_ACTION);
        InformOtherObjectsOfSceneUpdateStatusChanged();
        ProcessEvent(CONTINUE_EVENT);
        StoreUpdateSceneBase(role);
        return;
    }
    StoreUpdateSceneBase(role);
    InformOtherObjectsOfSceneUpdateStatusChanged();
}

void cSceneManager::ApplySceneUpdate(cVQNetMessage& message)
{
    if (!IsIdle())
    {
        DEBUG_ERR("ApplySceneUpdate when not Idle");
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    int position = 0;
    if (mUploadBlockIndex == 0)
    {
        if (!CheckLength(message, 2, true))
            return;
        const UWORD count = message.GetDataBufferUWORD(0);
        if (2UL + 2UL * count > message.GetLength())
        {
            CheckLength(message, 0xFFFF, true);
            return;
        }
        for (UWORD i = 0; i < count; ++i)
        {
            const UWORD scene = message.GetDataBufferUWORD(2 + 2 * i);
            cSceneHeader header;
            ReadSceneHeader(scene, header);
            if (!header.mLocked && header.mExistsWithData)
                mUpdateList.push_back(scene);
        }
        position = 2 + 2 * count;
        mUpdating = true;
        mBatchRequesterConnectionId = message.mConnectionId;
        mBatchRequesterHandle = message.mSource;
    }
    switch (mUpdateScope)
    {
    case nSceneUpdate::MANUAL:
        ApplyManualScopeSceneUpdate(message, position);
        return;
    case nSceneUpdate::AUTO:
        ApplyAutoSceneUpdate(message);
        return;
    default:
        DEBUG_ERR("ApplySceneUpdate with no Scope");
        mUpdating = false;
        mUpdateList.clear();
        SendReply(message, M_REPLY_FAIL);
        return;
    }
}

void cSceneManager::ApplyAutoSceneUpdate(cVQNetMessage& message)
{
    sSceneObjectInfo action;
    action.mReplyConnectionId = message.mConnectionId;
    action.mReplyHandle = message.mSource;
    const bool any = !mUpdateList.empty();
    while (!mUpdateList.empty())
    {
        action.mSceneNumber = mUpdateList.front();
        mUpdateList.pop_front();
        QueueForAllObjects(action, AUTO_SCENE_UPDATE_ACTION);
    }
    if (!any)
    {
        mUpdating = false;
        mUpdateMode = nSceneUpdate::NO_MODE;
        mUpdateScope = nSceneUpdate::NO_SCOPE;
        InformOtherObjectsOfSceneUpdateStatusChanged();
        SendReply(M_REPLY_OK, mBatchRequesterConnectionId, mBatchRequesterHandle);
    }
    mUpdateScope = nSceneUpdate::NO_SCOPE;
    action.mSceneNumber = NO_SCENE_NUMBER;
    QueueForAllObjects(action, AUTO_SCENE_UPDATE_STOP_ACTION);
    InformOtherObjectsOfSceneUpdateStatusChanged();
    ProcessEvent(CONTINUE_EVENT);
}

void cSceneManager::CancelSceneUpdate(cVQNetMessage* message)
{
    if (mUpdateScope == nSceneUpdate::AUTO)
    {
        if (IsIdle())
        {
            sSceneObjectInfo action;
            if (message)
            {
                action.mReplyConnectionId = message->mConnectionId;
                action.mReplyHandle = message->mSource;
            }
            QueueForAllObjects(action, AUTO_SCENE_UPDATE_STOP_ACTION);
            mUpdateScope = nSceneUpdate::NO_SCOPE;
            InformOtherObjectsOfSceneUpdateStatusChanged();
            ProcessEvent(CONTINUE_EVENT);
        }
        else if (message)
            SendReply(*message, M_REPLY_FAIL);
    }
    mUpdateMode = nSceneUpdate::NO_MODE;
    mUpdateScope = nSceneUpdate::NO_SCOPE;
    mUpdateScopeConnectionId = INVALID_CONNECTION_ID;
    InformOtherObjectsOfSceneUpdateStatusChanged();
}

bool cSceneManager::GetSceneUpdateIsAnyBusy() const
{
    return mUpdateScope != nSceneUpdate::NO_SCOPE || GetAnyConnectionUpdateStatus() != nSceneUpdate::NO_SCOPE;
}

nSceneUpdate::eScope cSceneManager::GetAnyConnectionUpdateStatus() const
{
    for (nSceneUpdate::eScope status : mConnectionUpdateStatus)
        if (status != nSceneUpdate::NO_SCOPE)
            return status;
    return nSceneUpdate::NO_SCOPE;
}

void cSceneManager::ConnectionUpdateStatus(cVQNetMessage& message)
{
    const UBYTE status = message.GetDataBufferUBYTE(0);
    if (message.mConnectionId > MAX_CONNECTION_ID || status > nSceneUpdate::NO_SCOPE)
    {
        DEBUG_ERR("%s - update status %d from connection %d refused", GetName(), status, message.mConnectionId);
        return;
    }
    mConnectionUpdateStatus[message.mConnectionId] = static_cast<nSceneUpdate::eScope>(status);
    InformOtherObjects(message);
    cVQNetMessage any(message);
    any.mMethod = ANY_UPDATE_STATUS;
    InformOtherObjects(any);
}

// ---------------------------------------------------------------------------------------
// Remote synchronisation

void cSceneManager::SetRemoteSceneManager(const char* name, bool sendScenes)
{
    const bool hasName = name && name[0];
    if (hasName && (mState == IDLE || mState == IDLE_NO_REMOTE) && !IsSeekInProgress())
    {
        strlcpy(mRemoteSceneManagerName, name, sizeof(mRemoteSceneManagerName));
        for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
            mSyncQueue.emplace_back(scene, sendScenes ? SEND_TO_REMOTE : FETCH_FROM_REMOTE);
        mSeekingRemote = true;
        SeekObject(mRemoteSceneManagerName);
        return;
    }
    if (!hasName && (mState == IDLE || mState == SYNCHRONISING || mState == IDLE_NO_REMOTE))
    {
        mState = IDLE_NO_REMOTE;
        mRemoteSceneManagerName[0] = '\0';
        mRemoteConnectionId = INVALID_CONNECTION_ID;
        mRemoteHandle = INVALID_HANDLE;
        mSyncQueue.clear();
        mRemoteLinked = false;
        mSendingToRemote = false;
        return;
    }
    DEBUG_ERR("%s - Not Idle %d", GetName(), mState);
}

void cSceneManager::RemoteFound(UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
    {
        DEBUG_ERR("Seek Remote Scene Manager Failed");
        mSyncQueue.clear();
        return;
    }
    mRemoteLinked = true;
    mRemoteConnectionId = connectionId;
    mRemoteHandle = handle;
    if (gSystemBuilder)
    {
        sParameterLinkingCommand link;
        link.SetSourcePath(mRemoteSceneManagerName);
        link.mSourceParam = SCENE_HEADER_CHANGED;
        link.SetDestinationPath(GetName());
        link.mDestParam = SCENE_HEADER_CHANGED;
        gSystemBuilder->AddLinkCommandToList(link, false);
    }
    ProcessEvent(SYNCHRONISE_EVENT);
}

void cSceneManager::AddSceneToSyncQueue(UWORD scene, eSyncDirection direction)
{
    mSyncQueue.emplace_back(scene, direction);
}

void cSceneManager::RemoteSceneHeaderChanged(const cVQNetMessage& message)
{
    if (!mRemoteLinked)
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (!(mState == SYNCHRONISING && !mSyncQueue.empty() && mSyncQueue.front().first == scene))
        AddSceneToSyncQueue(scene, FETCH_FROM_REMOTE);
    if (mState != SYNCHRONISING)
        CheckSyncQ();
}

void cSceneManager::CheckSyncQ()
{
    if (mSyncQueue.empty() || !mRemoteLinked)
        return;
    if (!IsIdle())
    {
        DEBUG_ERR("Checking Sync Q from non idle state");
        return;
    }
    ProcessEvent(SYNCHRONISE_EVENT);
}

void cSceneManager::RequestSceneFromRemoteSceneManager(UWORD scene)
{
    SceneUploadStart(scene);
    mFetchingFromRemote = true;
    const UBYTE payload[2] = {static_cast<UBYTE>(scene >> 8), static_cast<UBYTE>(scene & 0xFF)};
    SendMessageTo(mRemoteConnectionId, mRemoteHandle, DOWNLOAD_SCENE, payload, 2);
}

void cSceneManager::SynchroniseStep()
{
    if (mSyncQueue.empty() || !mRemoteLinked)
    {
        ProcessEvent(CONTINUE_EVENT);
        return;
    }
    const std::pair<UWORD, eSyncDirection> head = mSyncQueue.front();
    if (head.second == SEND_TO_REMOTE)
    {
        const UBYTE payload[2] = {static_cast<UBYTE>(head.first >> 8), static_cast<UBYTE>(head.first & 0xFF)};
        SendMessageTo(mRemoteConnectionId, mRemoteHandle, UPLOAD_SCENE_START, payload, 2);
        mSendingToRemote = true;
        SendSceneToRemoteSceneManager(head.first, mRemoteConnectionId, mRemoteHandle);
        return;
    }
    RequestSceneFromRemoteSceneManager(head.first);
}
