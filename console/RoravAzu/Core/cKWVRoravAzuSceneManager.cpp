#include "cKWVRoravAzuSceneManager.h"

#include "DebugTrace.h"
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "cKZBox.h"
#include "cKZIdentification.h"
#include "cSystemBuilder.h"

using namespace nSceneNumbers;

namespace
{
const char* const GANGING_OBJECT = "Channel Ganging";
} // namespace

cKWVRoravAzuSceneManager::cKWVRoravAzuSceneManager(const char* name, cKZBox* root, cSceneStorageManagerBase* storage)
    : cSceneManager(name, storage, mScene.mHeader, mScene.mData, mUploadScene.mHeader, mUploadScene.mData,
                    NUMBER_OF_OBJECT_CACHE_ENTRIES)
    , mUndoScene(nullptr)
    , mKZBox(root)
    , mFilterEditScene(std::make_unique<cRoravAzuScene>())
    , mFilterEditSceneNumber(NO_SCENE_NUMBER)
    , mFilterEditBlockIndex(0)
    , mNumberOfSystemObjectRows(NUMBER_OF_SYSTEM_OBJECT_ROWS)
    , mLastRecallRole(0)
    , mLastEmbeddedRole(0)
    , mPreviewSavedLastScene(NO_SCENE_NUMBER)
    , mWorkingSceneUnreadable(false)
    , mWaitingForBuilder(false)
    , mPreRecallTicks(0)
{
    for (UBYTE role = 0; role < NUMBER_OF_ROLES; ++role)
    {
        mPreviousScene[role] = NO_SCENE_NUMBER;
        mLastScene[role] = NO_SCENE_NUMBER;
        mLastEmbeddedScene[role] = NO_SCENE_NUMBER;
    }
}

cKWVRoravAzuSceneManager::~cKWVRoravAzuSceneManager() = default;

// ---------------------------------------------------------------------------------------
// Messages, tick and seeks

void cKWVRoravAzuSceneManager::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == CONTINUE_PRE_RECALL)
    {
        // Only this object may continue its own recall.
        if (message.mConnectionId != LOCAL_CONNECTION_ID || message.mSource != GetHandle())
        {
            DEBUG_ERR("%s - pre-recall continuation from another object ignored", GetName());
            return;
        }
        if (mState != PRE_RECALL || !mPreRecallPending)
            return;
        if (gSystemBuilder && gSystemBuilder->IsBusy() && mPreRecallTicks < PRE_RECALL_TICK_LIMIT)
        {
            // Asked again at the next tick rather than at once, so the wait does not spin
            // the message thread.
            mWaitingForBuilder = true;
            return;
        }
        if (mPreRecallTicks >= PRE_RECALL_TICK_LIMIT)
            DEBUG_ERR("%s - the system builder is still busy after the ganging status; the recall goes on",
                      GetName());
        ContinueAfterPreRecall();
        return;
    }
    cSceneManager::EntrypointMessage(message);
}

void cKWVRoravAzuSceneManager::ActionTick()
{
    cSceneManager::ActionTick();
    if (!mWaitingForBuilder)
        return;
    mWaitingForBuilder = false;
    ++mPreRecallTicks;
    SendMessageTo(LOCAL_CONNECTION_ID, GetHandle(), CONTINUE_PRE_RECALL, nullptr, 0);
}

void cKWVRoravAzuSceneManager::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    const bool found = connectionId != INVALID_CONNECTION_ID && handle != INVALID_HANDLE;
    if (mState == PRE_RECALL && mPreRecallPending && !mSeekingRemote && !found)
    {
        // Without the ganging object the recall simply walks the whole scene.
        mSeekingLocal = false;
        DEBUG_ERR("Object could not be found - %s", GANGING_OBJECT);
        ContinueAfterPreRecall();
        return;
    }
    cSceneManager::FoundObject(name, connectionId, handle);
}

bool cKWVRoravAzuSceneManager::DoPreRecallWork()
{
    const ULONG offset = mWorkingData.FindEntry(GANGING_OBJECT);
    if (offset == cSceneData::NOT_FOUND)
        return false;
    mRecallCursor = offset;
    mPreRecallTicks = 0;
    mWaitingForBuilder = false;
    GetObjectHandle(GANGING_OBJECT);
    return true;
}

void cKWVRoravAzuSceneManager::ContinuePreRecallWork()
{
    SendMessageTo(LOCAL_CONNECTION_ID, GetHandle(), CONTINUE_PRE_RECALL, nullptr, 0);
}

void cKWVRoravAzuSceneManager::ContinueAfterPreRecall()
{
    // The walk starts again from the first entry; the ganging status is sent again there.
    mWaitingForBuilder = false;
    mRecallCursor = 0;
    mPreRecallPending = false;
    ProcessEvent(CONTINUE_EVENT);
}

// ---------------------------------------------------------------------------------------
// Roles, last scenes and undo

UWORD cKWVRoravAzuSceneManager::GetLastSceneNumberRecalled(UBYTE role)
{
    return role < NUMBER_OF_ROLES ? mLastScene[role] : NO_SCENE_NUMBER;
}

UWORD cKWVRoravAzuSceneManager::GetPreviousSceneNumberRecalled(UBYTE role) const
{
    return role < NUMBER_OF_ROLES ? mPreviousScene[role] : NO_SCENE_NUMBER;
}

UWORD cKWVRoravAzuSceneManager::GetLastEmbeddedSceneNumberRecalled(UBYTE role)
{
    return role < NUMBER_OF_ROLES ? mLastEmbeddedScene[role] : NO_SCENE_NUMBER;
}

void cKWVRoravAzuSceneManager::SetLastSceneNumberRecalled(UBYTE role, UWORD scene)
{
    if (role >= NUMBER_OF_ROLES)
        return;
    mPreviousScene[role] = mLastScene[role];
    mLastScene[role] = scene;
    mLastRecallRole = role;
    InformOthersSceneNumberAndRoleID(LAST_SCENE_RECALLED, scene, role);
}

void cKWVRoravAzuSceneManager::SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene)
{
    if (role >= NUMBER_OF_ROLES)
        return;
    mLastEmbeddedScene[role] = scene;
    mLastEmbeddedRole = role;
}

void cKWVRoravAzuSceneManager::StoreLastSceneNumberRecalled(cVQNetMessage& message)
{
    const UBYTE role = message.GetLength() >= 3 ? message.GetDataBufferUBYTE(2) : 0;
    if (role < NUMBER_OF_ROLES)
        mLastScene[role] = message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cKWVRoravAzuSceneManager::SetUndoScene(UBYTE role)
{
    if (role < NUMBER_OF_ROLES)
        mUndoScene = &mUndoScenes[role];
}

void cKWVRoravAzuSceneManager::UndoSceneRecall(cVQNetMessage& message)
{
    const UBYTE role = message.GetDataBufferUBYTE(0);
    if (role >= NUMBER_OF_ROLES)
    {
        DEBUG_ERR("Invalid Role %d", role);
        return;
    }
    SetUndoScene(role);
    // The working copy may be another role's undo scene.
    ForgetWorkingSceneIf(UNDO_SCENE_NUMBER);
    SceneRecall(UNDO_SCENE_NUMBER, role);
    mLastScene[role] = mPreviousScene[role];
    InformOthersSceneNumberAndRoleID(LAST_SCENE_RECALLED, mLastScene[role], role);
}

void cKWVRoravAzuSceneManager::ResetUndoSceneNumber(cVQNetMessage& message)
{
    const UBYTE role = message.GetDataBufferUBYTE(0);
    if (role >= NUMBER_OF_ROLES)
    {
        DEBUG_ERR("Invalid Role %d", role);
        return;
    }
    mPreviousScene[role] = NO_SCENE_NUMBER;
}

// ---------------------------------------------------------------------------------------
// Logs

void cKWVRoravAzuSceneManager::LogRecallScene(UWORD scene)
{
    if (scene == UNDO_SCENE_NUMBER)
        DEBUG_HISTORY("Undo Scene Recall");
    else if (scene < PREVIEW_SCENE_NUMBER && scene != LOOPBACK_TEST_SCENE_NUMBER)
        DEBUG_HISTORY("Tarnell Scene Recall: %d", scene + 1);
    else
        DEBUG_DIAG("Tarnell Scene Recall: %d", scene + 1);
}

void cKWVRoravAzuSceneManager::LogSceneDelete(UWORD scene) { DEBUG_HISTORY("Tarnell Scene Deleted: %d", scene + 1); }

// ---------------------------------------------------------------------------------------
// Working scenes

void cKWVRoravAzuSceneManager::UpdatemScene(UWORD scene)
{
    if (scene == mSceneSceneNumber)
        return;
    if (mSceneChanged && mSceneSceneNumber != CURRENT_SETTINGS_SCENE_NUMBER && IsStoredScene(mSceneSceneNumber))
        SavemScene();
    mWorkingSceneUnreadable = false;
    switch (scene)
    {
    case PREVIEW_SCENE_NUMBER:
        mScene = mPreviewScene;
        break;
    case UPDATE_BASE_SCENE_NUMBER:
        mScene = mUpdateScene;
        break;
    case UNDO_SCENE_NUMBER:
        if (mUndoScene)
            mScene = *mUndoScene;
        else
            mScene.Reset();
        break;
    case CURRENT_SETTINGS_SCENE_NUMBER:
        mScene.Reset();
        break;
    default:
        mWorkingSceneUnreadable = LoadStoredWorkingScene(scene, mScene);
        break;
    }
    mSceneSceneNumber = scene;
    mSceneChanged = false;
}

bool cKWVRoravAzuSceneManager::SavemScene() { return SaveWorkingScene(mScene, mWorkingSceneUnreadable); }

void cKWVRoravAzuSceneManager::ResetmScene() { mScene.Reset(); }

void cKWVRoravAzuSceneManager::CopymSceneToUndoScene()
{
    if (mUndoScene)
        *mUndoScene = mScene;
}

void cKWVRoravAzuSceneManager::CopymSceneToUpdateScene() { mUpdateScene = mScene; }

void cKWVRoravAzuSceneManager::CopymSceneToPreviewScene() { mPreviewScene = mScene; }

bool cKWVRoravAzuSceneManager::SavemUploadScene(UWORD scene) { return mStorage->SaveScene(scene, mUploadScene); }

std::string cKWVRoravAzuSceneManager::GetSceneName(UWORD scene) const
{
    if (scene == mSceneSceneNumber)
        return mScene.mHeader.GetName();
    cSceneHeader header;
    if (!mStorage->LoadSceneHeader(scene, header))
        return std::string();
    return header.GetName();
}

// ---------------------------------------------------------------------------------------
// Preview mode

void cKWVRoravAzuSceneManager::SetPreviewModeStatus(cVQNetMessage* message)
{
    if (!IsIdle())
    {
        InformOtherObjectsOfScenePreviewModeStatusChanged();
        return;
    }
    const bool wanted = message && message->GetLength() >= 1 && message->GetDataBufferUBYTE(0) != 0;
    if (message && wanted == mPreviewMode)
        return;
    if (!message && !mPreviewMode)
        return;
    if (wanted)
    {
        mPreviewConnectionId = message->mConnectionId;
        mPreviewSavedLastScene = mLastScene[0];
        mPreviewScene.Reset();
        ForgetWorkingSceneIf(PREVIEW_SCENE_NUMBER);
        mPreviewMode = true;
        StoreAllObjects(PREVIEW_SCENE_NUMBER, INVALID_CONNECTION_ID, INVALID_HANDLE);
        InformOtherObjects(*message);
        if (mKZBox)
            mKZBox->SetScenePreviewMode(true);
        return;
    }
    if (mKZBox)
        mKZBox->SetScenePreviewMode(false);
    CancelSceneUpdate(nullptr);
    mPreviewConnectionId = INVALID_CONNECTION_ID;
    mPreviewMode = false;
    mLastScene[0] = mPreviewSavedLastScene;
    InformOthersSceneNumber(LAST_SCENE_RECALLED, mLastScene[0]);
    if (message)
    {
        // A second byte keeps what was set during preview.
        if (message->GetLength() >= 2 && message->GetDataBufferUBYTE(1) != 0)
            StoreAllObjects(PREVIEW_SCENE_NUMBER, INVALID_CONNECTION_ID, INVALID_HANDLE);
        SceneRecall(PREVIEW_SCENE_NUMBER, 0);
        InformOtherObjects(*message);
        return;
    }
    SceneRecall(PREVIEW_SCENE_NUMBER, 0);
    InformOtherObjectsOfScenePreviewModeStatusChanged();
}

// ---------------------------------------------------------------------------------------
// Filters and configurations

const sMixerConfigurationSettings& cKWVRoravAzuSceneManager::CurrentMixerConfiguration()
{
    static const sMixerConfigurationSettings fallback = DefaultMixerConfiguration();
    return gKZIdentification ? gKZIdentification->GetMixerConfiguration() : fallback;
}

sInputConfigurationSettings cKWVRoravAzuSceneManager::CurrentInputConfiguration()
{
    if (gKZIdentification)
        return sInputConfigurationSettings(gKZIdentification->GetInputStereoConfiguration());
    return sInputConfigurationSettings();
}

void cKWVRoravAzuSceneManager::SetRecallFilters(UBYTE role)
{
    mScene.mRecallFilter.FitFilterToMixerConfig(CurrentMixerConfiguration());
    if (mKZBox)
        mKZBox->SetRecallFiltersAndRoleID(mScene.mRecallFilter, role);
}

void cKWVRoravAzuSceneManager::RecomputeHasFilters(cRoravAzuScene& scene) const
{
    scene.mHeader.mHasFilters =
        scene.mRecallFilter.AreAnyFiltersSet(CurrentMixerConfiguration(), CurrentInputConfiguration());
}

void cKWVRoravAzuSceneManager::NewMixerConfiguration(bool skipSceneRescan)
{
    ClearObjectCache(INVALID_CONNECTION_ID);
    if (!skipSceneRescan)
        UpdateSceneHasFilters();
}

void cKWVRoravAzuSceneManager::NewInputStereoConfiguration() { UpdateSceneHasFilters(); }

void cKWVRoravAzuSceneManager::UpdateSceneHasFilters()
{
    auto content = std::make_unique<cRoravAzuScene>();
    for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
    {
        // Absent scenes have nothing to flag; unreadable ones are left as they are.
        if (mStorage->LoadSceneWithResult(scene, *content) != cSceneStorageManagerBase::LOADED)
            continue;
        const bool hadFilters = content->mHeader.mHasFilters;
        RecomputeHasFilters(*content);
        if (content->mHeader.mHasFilters == hadFilters)
            continue;
        if (!mStorage->SaveScene(scene, *content))
        {
            DEBUG_ERR("%s - the has-filters flag of scene %d could not be saved", GetName(), scene + 1);
            continue;
        }
        if (scene == mSceneSceneNumber)
            mScene.mHeader.mHasFilters = content->mHeader.mHasFilters;
        InformOthersSceneHeaderChanged(scene);
    }
}
