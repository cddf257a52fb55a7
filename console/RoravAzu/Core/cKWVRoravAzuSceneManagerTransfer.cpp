// Whole rack scenes and their recall filters in and out of the rack scene manager:
// downloads, uploads, header fields, copy and paste, embedded-recall removal and the
// recall-filter edits (271, 272, 281).
#include "cKWVRoravAzuSceneManager.h"

#include "DebugTrace.h"

using namespace nSceneNumbers;

// ---------------------------------------------------------------------------------------
// Filter sections

bool cKWVRoravAzuSceneManager::ReadFilterPart(UBYTE part, const cVQNetMessage& message,
                                              cRoravAzuSceneSafesOrRecallFilter& filter)
{
    // Each reader refuses (logged, set unchanged) a message that is not exactly its section.
    return filter.GetSectionFromVQNetMessage(part, message);
}

void cKWVRoravAzuSceneManager::SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method,
                                                 const cRoravAzuScene& scene)
{
    cVQNetMessage part;
    for (UBYTE section = 1; section <= cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_SECTIONS; ++section)
    {
        scene.mRecallFilter.AddSectionToVQNetMessage(section, part);
        SendMessageTo(connectionId, handle, method, part.GetDataBuffer(), part.GetLength());
    }
}

void cKWVRoravAzuSceneManager::SendWholeScene(const cRoravAzuScene& scene, UWORD connectionId, UWORD handle,
                                              UWORD method)
{
    SendSceneHeader(connectionId, handle, method, scene.mHeader);
    SendRecallFilters(connectionId, handle, method, scene);
    SendSceneData(connectionId, handle, method, scene.mData);
}

bool cKWVRoravAzuSceneManager::LoadForEdit(UWORD scene, cRoravAzuScene& content)
{
    return LoadSceneForEdit(scene, content);
}

// ---------------------------------------------------------------------------------------
// Download and upload

void cKWVRoravAzuSceneManager::SceneDownload(cVQNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (IsUserScene(scene))
    {
        auto content = std::make_unique<cRoravAzuScene>();
        // An unreadable file is refused rather than sent as an empty scene a peer would keep.
        if (!LoadForEdit(scene, *content))
        {
            SendReply(message, M_REPLY_FAIL);
            return;
        }
        SendWholeScene(*content, message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    }
    DownloadCurrentSettings(message, scene);
}

void cKWVRoravAzuSceneManager::SendCurrentSettings()
{
    SendWholeScene(mScene, mBatchRequesterConnectionId, mBatchRequesterHandle, M_REPLY_OK);
}

void cKWVRoravAzuSceneManager::SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle)
{
    auto content = std::make_unique<cRoravAzuScene>();
    if (LoadSceneForRemote(scene, *content, connectionId, handle))
        SendWholeScene(*content, connectionId, handle, UPLOAD_SCENE_PART);
}

void cKWVRoravAzuSceneManager::SceneUpload(cVQNetMessage& message)
{
    bool goOn = false;
    if (mUploadBlockIndex == 0)
        goOn = ExtractSceneHeader(message);
    else if (mUploadBlockIndex <= NUMBER_OF_FILTER_PARTS)
    {
        // The current settings carry no filter: its parts are counted, not read.
        if (mUploadSceneNumber != CURRENT_SETTINGS_SCENE_NUMBER
            && !ReadFilterPart(mUploadBlockIndex, message, mUploadScene.mRecallFilter))
        {
            FailUpload(message, "a filter part of the wrong length");
            return;
        }
        goOn = true;
    }
    else if (mUploadBlockIndex == NUMBER_OF_FILTER_PARTS + 1)
        goOn = ExtractSceneDataLength(message);
    else
        goOn = ExtractSceneData(message);
    if (goOn)
        ++mUploadBlockIndex;
}

// ---------------------------------------------------------------------------------------
// Header fields, copy, paste, embedded recalls

template <typename tChange> bool cKWVRoravAzuSceneManager::EditHeader(UWORD scene, tChange change)
{
    auto content = std::make_unique<cRoravAzuScene>();
    if (!LoadForEdit(scene, *content))
        return false;
    change(content->mHeader);
    if (!mStorage->SaveScene(scene, *content))
        return false;
    if (scene == mSceneSceneNumber)
        change(mScene.mHeader);
    return true;
}

bool cKWVRoravAzuSceneManager::SceneSetName(UWORD scene, std::string& name)
{
    return EditHeader(scene, [&name](cSceneHeader& header) { header.SetName(name); });
}

bool cKWVRoravAzuSceneManager::SceneSetDescription(UWORD scene, std::string& description)
{
    return EditHeader(scene, [&description](cSceneHeader& header) { header.SetDescription(description); });
}

bool cKWVRoravAzuSceneManager::SceneSetLocked(UWORD scene, bool locked)
{
    return EditHeader(scene, [locked](cSceneHeader& header) { header.mLocked = locked; });
}

bool cKWVRoravAzuSceneManager::SceneSetCrossFadeTime(UWORD scene, UWORD time)
{
    return EditHeader(scene, [time](cSceneHeader& header) { header.mCrossFadeTime = time; });
}

void cKWVRoravAzuSceneManager::CopyScene(cVQNetMessage& message)
{
    auto buffer = std::make_unique<cRoravAzuScene>();
    CopySceneToClipboard(message.GetDataBufferUWORD(0), *buffer);
}

void cKWVRoravAzuSceneManager::PasteScene(cVQNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    auto target = std::make_unique<cRoravAzuScene>();
    auto clipboard = std::make_unique<cRoravAzuScene>();
    if (!LoadForEdit(scene, *target) || !LoadForEdit(CLIPBOARD_SCENE_NUMBER, *clipboard))
        return;
    clipboard->mHeader.SetName(target->mHeader.GetName().empty() ? "Scene " + std::to_string(scene + 1)
                                                                 : target->mHeader.GetName());
    clipboard->mHeader.SetDescription(target->mHeader.GetDescription());
    RemoveEmbeddedSceneRecalls(*clipboard);
    if (!mStorage->SaveScene(scene, *clipboard))
    {
        DEBUG_ERR("%s - the clipboard could not be pasted into scene %d", GetName(), scene + 1);
        return;
    }
    if (scene == mSceneSceneNumber)
    {
        mScene = *clipboard;
        mSceneChanged = false;
        mWorkingSceneUnreadable = false;
    }
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

void cKWVRoravAzuSceneManager::RemoveEmbeddedSceneRecall(cVQNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UWORD index = message.GetDataBufferUWORD(2);
    if (scene >= NUMBER_OF_SCENES)
        return;
    auto content = std::make_unique<cRoravAzuScene>();
    if (scene == mSceneSceneNumber)
    {
        if (mWorkingSceneUnreadable)
            return;
        *content = mScene;
    }
    else if (!LoadForEdit(scene, *content))
        return;
    cSceneManager::RemoveEmbeddedSceneRecall(index, content->mData);
    bool headerChanged = false;
    if (content->mData.CountEntries(cScene::EMBEDDED_SCENE_RECALL_NAME) == 0 && content->mHeader.mHasEmbeddedRecalls)
    {
        content->mHeader.mHasEmbeddedRecalls = false;
        headerChanged = true;
    }
    if (!mStorage->SaveScene(scene, *content))
    {
        DEBUG_ERR("%s - scene %d could not be saved after removing an embedded recall", GetName(), scene + 1);
        return;
    }
    ForgetWorkingSceneIf(scene);
    if (headerChanged)
        InformOthersSceneHeaderChanged(scene);
}

// ---------------------------------------------------------------------------------------
// Recall filters of stored scenes

void cKWVRoravAzuSceneManager::ExtractSceneRecallFilters(cVQNetMessage& message)
{
    if (!ReadFilterPart(mUploadBlockIndex, message, mUploadScene.mRecallFilter))
        DEBUG_ERR("%s - recall filter part %d refused", GetName(), mUploadBlockIndex);
}

void cKWVRoravAzuSceneManager::SceneGetRecallFilters(cVQNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    auto content = std::make_unique<cRoravAzuScene>();
    if (!LoadForEdit(scene, *content))
    {
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    content->mRecallFilter.FitFilterToMixerConfig(CurrentMixerConfiguration());
    SendRecallFilters(message.mConnectionId, message.mSource, M_REPLY_OK, *content);
}

void cKWVRoravAzuSceneManager::SceneSetRecallFilters(cVQNetMessage& message)
{
    // The scene number (two bytes, shorter than any section) always starts a new edit, so
    // an edit broken off part way never mixes with the next one.
    if (message.GetLength() == 2)
    {
        mFilterEditBlockIndex = 0;
        mFilterEditSceneNumber = message.GetDataBufferUWORD(0);
        if (!LoadForEdit(mFilterEditSceneNumber, *mFilterEditScene))
        {
            mFilterEditSceneNumber = NO_SCENE_NUMBER;
            return;
        }
        mFilterEditBlockIndex = 1;
        return;
    }
    if (mFilterEditBlockIndex == 0)
    {
        DEBUG_ERR("%s - recall filter part without a scene (length %d)", GetName(), message.GetLength());
        return;
    }
    if (mFilterEditBlockIndex > NUMBER_OF_FILTER_PARTS)
    {
        DEBUG_ERR("Unhandled Recall Filter Index %d", mFilterEditBlockIndex);
        mFilterEditBlockIndex = 0;
        return;
    }
    if (!ReadFilterPart(mFilterEditBlockIndex, message, mFilterEditScene->mRecallFilter))
    {
        // Nothing of the broken edit is kept.
        DEBUG_ERR("%s - recall filter edit of scene %d abandoned at part %d", GetName(), mFilterEditSceneNumber + 1,
                  mFilterEditBlockIndex);
        mFilterEditBlockIndex = 0;
        return;
    }
    if (mFilterEditBlockIndex++ < NUMBER_OF_FILTER_PARTS)
        return;
    mFilterEditBlockIndex = 0;
    const UWORD scene = mFilterEditSceneNumber;
    cRoravAzuScene& edit = *mFilterEditScene;
    // The flags sit at the sender's bus layout: they are moved to the rack's.
    edit.mRecallFilter.FitFilterToMixerConfig(CurrentMixerConfiguration());
    RecomputeHasFilters(edit);
    if (!mStorage->SaveScene(scene, edit))
    {
        DEBUG_ERR("%s - the recall filter of scene %d could not be saved", GetName(), scene + 1);
        return;
    }
    if (scene == mSceneSceneNumber)
    {
        mScene.mRecallFilter = edit.mRecallFilter;
        mScene.mHeader.mHasFilters = edit.mHeader.mHasFilters;
    }
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

void cKWVRoravAzuSceneManager::CopyRecallFilters(UWORD source, std::vector<UWORD> targets)
{
    auto from = std::make_unique<cRoravAzuScene>();
    if (!LoadForEdit(source, *from))
        return;
    from->mRecallFilter.FitFilterToMixerConfig(CurrentMixerConfiguration());
    auto content = std::make_unique<cRoravAzuScene>();
    for (UWORD target : targets)
    {
        if (!LoadForEdit(target, *content))
            continue;
        content->mRecallFilter = from->mRecallFilter;
        RecomputeHasFilters(*content);
        if (!mStorage->SaveScene(target, *content))
        {
            DEBUG_ERR("%s - the recall filter of scene %d could not be saved", GetName(), target + 1);
            continue;
        }
        ForgetWorkingSceneIf(target);
        InformOthersSceneHeaderChanged(target);
    }
}
