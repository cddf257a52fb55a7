#include "cTestSceneManager.h"

cTestSceneManager::cTestSceneManager(const char* name, cSceneStorageManagerBase* storage,
                                     std::vector<std::string> objects)
    : cSceneManager(name, storage, mScene.mHeader, mScene.mData, mUploadScene.mHeader, mUploadScene.mData, 40)
    , mObjects(std::move(objects))
{
}

void cTestSceneManager::SceneUpload(cVQNetMessage& message)
{
    bool goOn = false;
    switch (mUploadBlockIndex)
    {
    case 0:
        goOn = ExtractSceneHeader(message);
        break;
    case 1:
        if (mUploadSceneNumber != nSceneNumbers::CURRENT_SETTINGS_SCENE_NUMBER)
        {
            int offset = 0;
            if (!mUploadScene.mRecallFilter.GetSceneSafesOrRecallFilterFromVQNetMessage(message, offset))
            {
                FailUpload(message, "filter too short");
                return;
            }
        }
        goOn = true;
        break;
    case 2:
        goOn = ExtractSceneDataLength(message);
        break;
    default:
        goOn = ExtractSceneData(message);
        break;
    }
    if (goOn)
        ++mUploadBlockIndex;
}

void cTestSceneManager::SetPreviewModeStatus(cVQNetMessage* message)
{
    mPreviewMode = message && message->GetLength() > 0 && message->GetDataBufferUBYTE(0) != 0;
    InformOtherObjectsOfScenePreviewModeStatusChanged();
}

void cTestSceneManager::StoreLastSceneNumberRecalled(cVQNetMessage& message)
{
    mLastRecalled = message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cTestSceneManager::SetLastSceneNumberRecalled(UBYTE role, UWORD scene)
{
    mLastRecalled = scene;
    mLastRole = role;
    InformOthersSceneNumberAndRoleID(LAST_SCENE_RECALLED, scene, role);
}

void cTestSceneManager::UndoSceneRecall(cVQNetMessage& message)
{
    SceneRecall(nSceneNumbers::UNDO_SCENE_NUMBER, message.GetDataBufferUBYTE(0));
}

void cTestSceneManager::AddAllObjectsToSceneQueue(sSceneObjectInfo& action)
{
    for (const std::string& name : mObjects)
    {
        sSceneObjectInfo copy = action;
        copy.SetName(name.c_str());
        AddObjectToScene(copy);
    }
}

void cTestSceneManager::UpdatemScene(UWORD scene)
{
    using namespace nSceneNumbers;
    if (scene == mSceneSceneNumber)
        return;
    if (mSceneChanged && mSceneSceneNumber != CURRENT_SETTINGS_SCENE_NUMBER && IsStoredScene(mSceneSceneNumber))
        mStorage->SaveScene(mSceneSceneNumber, mScene);
    mSceneSceneNumber = scene;
    switch (scene)
    {
    case PREVIEW_SCENE_NUMBER:
        mScene = mPreviewScene;
        break;
    case UPDATE_BASE_SCENE_NUMBER:
        mScene = mUpdateScene;
        break;
    case UNDO_SCENE_NUMBER:
        mScene = mUndoScene;
        break;
    case CURRENT_SETTINGS_SCENE_NUMBER:
        mScene.Reset();
        break;
    default:
        mStorage->LoadScene(scene, mScene);
        break;
    }
    mSceneChanged = false;
}

void cTestSceneManager::SendWholeScene(cSurfaceScene& scene, UWORD connectionId, UWORD handle, UWORD method)
{
    SendSceneHeader(connectionId, handle, method, scene.mHeader);
    cVQNetMessage filter(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH);
    int offset = 0;
    scene.mRecallFilter.AddSceneSafesOrRecallFilterToVQNetMessage(filter, offset);
    SendMessageTo(connectionId, handle, method, filter.GetDataBuffer(), filter.GetLength());
    SendSceneData(connectionId, handle, method, scene.mData);
}

void cTestSceneManager::SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle)
{
    cSurfaceScene content;
    mStorage->LoadScene(scene, content);
    SendWholeScene(content, connectionId, handle, UPLOAD_SCENE_PART);
}

void cTestSceneManager::SceneDownload(cVQNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (nSceneNumbers::IsUserScene(scene))
    {
        cSurfaceScene content;
        mStorage->LoadScene(scene, content);
        SendWholeScene(content, message.mConnectionId, message.mSource, M_REPLY_OK);
    }
    else if (scene == nSceneNumbers::CURRENT_SETTINGS_SCENE_NUMBER)
    {
        if (!IsIdle())
            SendReply(message, M_REPLY_FAIL);
        else
            StoreAllObjects(scene, message.mConnectionId, message.mSource);
    }
}

void cTestSceneManager::SendCurrentSettings()
{
    SendWholeScene(mScene, mBatchRequesterConnectionId, mBatchRequesterHandle, M_REPLY_OK);
}

template <typename tChange> bool cTestSceneManager::EditHeader(UWORD scene, tChange change)
{
    cSurfaceScene content;
    if (!LoadSceneForEdit(scene, content))
        return false;
    change(content.mHeader);
    if (!mStorage->SaveScene(scene, content))
        return false;
    if (scene == mSceneSceneNumber)
        change(mScene.mHeader);
    return true;
}

bool cTestSceneManager::SceneSetName(UWORD scene, std::string& name)
{
    return EditHeader(scene, [&name](cSceneHeader& header) { header.SetName(name); });
}

bool cTestSceneManager::SceneSetDescription(UWORD scene, std::string& description)
{
    return EditHeader(scene, [&description](cSceneHeader& header) { header.SetDescription(description); });
}

bool cTestSceneManager::SceneSetLocked(UWORD scene, bool locked)
{
    return EditHeader(scene, [locked](cSceneHeader& header) { header.mLocked = locked; });
}

bool cTestSceneManager::SceneSetCrossFadeTime(UWORD scene, UWORD time)
{
    return EditHeader(scene, [time](cSceneHeader& header) { header.mCrossFadeTime = time; });
}

void cTestSceneManager::CopyScene(cVQNetMessage& message)
{
    cSurfaceScene content;
    mStorage->LoadScene(message.GetDataBufferUWORD(0), content);
    mStorage->SaveScene(nSceneNumbers::CLIPBOARD_SCENE_NUMBER, content);
}

void cTestSceneManager::PasteScene(cVQNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    cSurfaceScene content;
    mStorage->LoadScene(nSceneNumbers::CLIPBOARD_SCENE_NUMBER, content);
    RemoveEmbeddedSceneRecalls(content);
    mStorage->SaveScene(scene, content);
    if (scene == mSceneSceneNumber)
        ForgetWorkingScene();
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

void cTestSceneManager::ExtractSceneRecallFilters(cVQNetMessage& message)
{
    int offset = 0;
    mUploadScene.mRecallFilter.GetSceneSafesOrRecallFilterFromVQNetMessage(message, offset);
}

void cTestSceneManager::ApplyManualScopeSceneUpdate(cVQNetMessage&, int&)
{
    sSceneObjectInfo action;
    action.mAction = MANUAL_SCENE_UPDATE_ACTION;
    while (!mUpdateList.empty())
    {
        action.mSceneNumber = mUpdateList.front();
        mUpdateList.pop_front();
        for (const std::string& name : mObjects)
        {
            action.SetName(name.c_str());
            UpdateObjectInScene(action, false, true);
        }
    }
    ProcessEvent(CONTINUE_EVENT);
}

void cTestSceneManager::StoreUpdateSceneBase(UBYTE)
{
    mUpdateScene.Reset();
    if (mUpdateScope == nSceneUpdate::MANUAL && mLastRecalled != 0xFFFF)
        mStorage->LoadScene(mLastRecalled, mUpdateScene);
    else if (mUpdateScope == nSceneUpdate::AUTO)
        StoreAllObjects(nSceneNumbers::UPDATE_BASE_SCENE_NUMBER, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cTestSceneManager::SceneGetRecallFilters(cVQNetMessage& message)
{
    cSurfaceScene content;
    mStorage->LoadScene(message.GetDataBufferUWORD(0), content);
    cVQNetMessage filter(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH);
    int offset = 0;
    content.mRecallFilter.AddSceneSafesOrRecallFilterToVQNetMessage(filter, offset);
    SendMessageTo(message.mConnectionId, message.mSource, M_REPLY_OK, filter.GetDataBuffer(), filter.GetLength());
}

void cTestSceneManager::SceneSetRecallFilters(cVQNetMessage& message)
{
    if (message.GetLength() < 2 + cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH)
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    cSurfaceScene content;
    if (!LoadSceneForEdit(scene, content))
        return;
    int offset = 2;
    content.mRecallFilter.GetSceneSafesOrRecallFilterFromVQNetMessage(message, offset);
    content.mHeader.mHasFilters = content.mRecallFilter.AreAnyFiltersSet();
    if (scene == mSceneSceneNumber)
    {
        mScene.mRecallFilter = content.mRecallFilter;
        mScene.mHeader.mHasFilters = content.mHeader.mHasFilters;
    }
    InformOthersSceneHeaderChanged(scene);
    mStorage->SaveScene(scene, content);
}

void cTestSceneManager::CopyRecallFilters(UWORD source, std::vector<UWORD> targets)
{
    cSurfaceScene from;
    mStorage->LoadScene(source, from);
    for (UWORD target : targets)
    {
        cSurfaceScene content;
        if (!LoadSceneForEdit(target, content))
            continue;
        content.mRecallFilter = from.mRecallFilter;
        content.mHeader.mHasFilters = content.mRecallFilter.AreAnyFiltersSet();
        InformOthersSceneHeaderChanged(target);
        mStorage->SaveScene(target, content);
        if (target == mSceneSceneNumber)
            ForgetWorkingScene();
    }
}
