#include "cKWVSurfaceSceneManager.h"

#include "DebugTrace.h"
#include "cSurface.h"
#include "cSurfaceRoleManager.h"

#include <cstdio>

using namespace nSceneNumbers;

cKWVSurfaceSceneManager::cKWVSurfaceSceneManager(const char* name, cSurface* surface,
                                                 cSceneStorageManagerBase* storage)
    : cSceneManager(name, storage, mScene.mHeader, mScene.mData, mUploadScene.mHeader, mUploadScene.mData,
                    NUMBER_OF_OBJECT_CACHE_ENTRIES)
    , mSurface(surface)
    , mNumberOfSystemObjectRows(NUMBER_OF_SYSTEM_OBJECT_ROWS)
    , mUndoSceneNumber(NO_SCENE_NUMBER)
    , mLastSceneRecalled(NO_SCENE_NUMBER)
    , mLastEmbeddedSceneRecalled(NO_SCENE_NUMBER)
    , mPreviewSavedLastScene(NO_SCENE_NUMBER)
    , mWorkingSceneUnreadable(false)
{
}

cKWVSurfaceSceneManager::~cKWVSurfaceSceneManager() = default;

void cKWVSurfaceSceneManager::EntrypointMessage(cVQNetMessage& message) { cSceneManager::EntrypointMessage(message); }

// ---------------------------------------------------------------------------------------
// Roles, last scenes and undo

bool cKWVSurfaceSceneManager::RoleCanRecallScene(UBYTE role)
{
    if (role == 0)
        return true;
    const cSurfaceRoleManager* roles = mSurface ? mSurface->GetRoleManager() : nullptr;
    return roles && roles->GetCurrentRoleID() == role;
}

void cKWVSurfaceSceneManager::SetLastSceneNumberRecalled(UBYTE role, UWORD scene)
{
    if (!RoleCanRecallScene(role))
        return;
    mUndoSceneNumber = mLastSceneRecalled;
    mLastSceneRecalled = scene;
    InformOthersSceneNumberAndRoleID(LAST_SCENE_RECALLED, scene, role);
}

void cKWVSurfaceSceneManager::StoreLastSceneNumberRecalled(cVQNetMessage& message)
{
    mLastSceneRecalled = message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cKWVSurfaceSceneManager::SetLastEmbeddedSceneNumberRecalled(UBYTE, UWORD scene)
{
    mLastEmbeddedSceneRecalled = scene;
}

void cKWVSurfaceSceneManager::ResetUndoSceneNumber(cVQNetMessage&) { mUndoSceneNumber = NO_SCENE_NUMBER; }

void cKWVSurfaceSceneManager::UndoSceneRecall(cVQNetMessage& message)
{
    SceneRecall(UNDO_SCENE_NUMBER, 0);
    mLastSceneRecalled = mUndoSceneNumber;
    InformOthersSceneNumberAndRoleID(LAST_SCENE_RECALLED, mLastSceneRecalled, message.GetDataBufferUBYTE(0));
}

// ---------------------------------------------------------------------------------------
// Logs

void cKWVSurfaceSceneManager::LogRecallScene(UWORD scene)
{
    if (scene == UNDO_SCENE_NUMBER)
    {
        DEBUG_HISTORY("Undo Scene Recall");
        return;
    }
    char text[30];
    snprintf(text, sizeof(text), "Surface Scene Recall: %d", scene + 1);
    if (scene == LOOPBACK_TEST_SCENE_NUMBER || scene >= PREVIEW_SCENE_NUMBER)
        DEBUG_DIAG("%s", text);
    else
        DEBUG_HISTORY("%s", text);
}

void cKWVSurfaceSceneManager::LogSceneDelete(UWORD scene) { DEBUG_HISTORY("Surface Scene Deleted: %d", scene + 1); }

// ---------------------------------------------------------------------------------------
// Working scenes

void cKWVSurfaceSceneManager::UpdatemScene(UWORD scene)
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
        mScene = mUndoScene;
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

bool cKWVSurfaceSceneManager::SavemScene() { return SaveWorkingScene(mScene, mWorkingSceneUnreadable); }

void cKWVSurfaceSceneManager::ResetmScene() { mScene.Reset(); }

void cKWVSurfaceSceneManager::CopymSceneToUndoScene() { mUndoScene = mScene; }

void cKWVSurfaceSceneManager::CopymSceneToUpdateScene() { mUpdateScene = mScene; }

void cKWVSurfaceSceneManager::CopymSceneToPreviewScene() { mPreviewScene = mScene; }

bool cKWVSurfaceSceneManager::SavemUploadScene(UWORD scene) { return mStorage->SaveScene(scene, mUploadScene); }

void cKWVSurfaceSceneManager::SetRecallFilters(UBYTE role)
{
    if (mSurface)
        mSurface->SetRecallFiltersAndRoleID(mScene.mRecallFilter, role);
}

// ---------------------------------------------------------------------------------------
// Header fields: the surface keeps none of its own

bool cKWVSurfaceSceneManager::SceneSetName(UWORD, std::string&)
{
    DEBUG_ERR("Scene names are not set on surface");
    return true;
}

bool cKWVSurfaceSceneManager::SceneSetDescription(UWORD, std::string&)
{
    DEBUG_ERR("Scene descriptions are not set on surface");
    return true;
}

bool cKWVSurfaceSceneManager::SceneSetLocked(UWORD, bool)
{
    DEBUG_ERR("Scene locks are not set on surface");
    return true;
}

bool cKWVSurfaceSceneManager::SceneSetCrossFadeTime(UWORD, UWORD)
{
    DEBUG_ERR("Scene crossfades are not set on surface");
    return true;
}

// ---------------------------------------------------------------------------------------
// Preview mode

void cKWVSurfaceSceneManager::SetPreviewModeStatus(cVQNetMessage* message)
{
    if (!IsIdle())
    {
        InformOtherObjectsOfScenePreviewModeStatusChanged();
        return;
    }
    const bool wanted = message && message->GetLength() >= 1 && message->GetDataBufferUBYTE(0) != 0;
    if (wanted == mPreviewMode)
        return;
    mPreviewMode = wanted;
    if (wanted)
    {
        mPreviewConnectionId = message->mConnectionId;
        mPreviewSavedLastScene = mLastSceneRecalled;
        mPreviewScene.Reset();
        ForgetWorkingSceneIf(PREVIEW_SCENE_NUMBER);
        StoreAllObjects(PREVIEW_SCENE_NUMBER, INVALID_CONNECTION_ID, INVALID_HANDLE);
        InformOtherObjects(*message);
        if (mSurface)
            mSurface->SetScenePreviewMode(true);
        return;
    }
    if (mSurface)
        mSurface->SetScenePreviewMode(false);
    CancelSceneUpdate(nullptr);
    mPreviewConnectionId = INVALID_CONNECTION_ID;
    mLastSceneRecalled = mPreviewSavedLastScene;
    mPreviewSavedLastScene = NO_SCENE_NUMBER;
    InformOthersSceneNumber(LAST_SCENE_RECALLED, mLastSceneRecalled);
    if (message)
    {
        // Second byte 1 brings back the settings saved when preview began; otherwise the
        // present settings are stored first, so the recall keeps them.
        if (message->GetLength() < 2 || message->GetDataBufferUBYTE(1) == 0)
            StoreAllObjects(PREVIEW_SCENE_NUMBER, INVALID_CONNECTION_ID, INVALID_HANDLE);
        SceneRecall(PREVIEW_SCENE_NUMBER, 0);
        InformOtherObjects(*message);
        return;
    }
    StoreAllObjects(PREVIEW_SCENE_NUMBER, INVALID_CONNECTION_ID, INVALID_HANDLE);
    SceneRecall(PREVIEW_SCENE_NUMBER, 0);
    InformOtherObjectsOfScenePreviewModeStatusChanged();
}
