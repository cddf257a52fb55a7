#pragma once
// A scene manager for tests and benchmarks: its unit is a list of object names, its scenes
// are surface scenes, and it keeps one last recalled scene for every role.
//
// Thread rules: those of cSceneManager.
#include "cSceneManager.h"
#include "cSurfaceScene.h"

#include <string>
#include <vector>

struct sTestScenes
{
    cSurfaceScene mScene;
    cSurfaceScene mUndoScene;
    cSurfaceScene mUploadScene;
    cSurfaceScene mUpdateScene;
    cSurfaceScene mPreviewScene;
};

class cTestSceneManager : private sTestScenes, public cSceneManager
{
public:
    cTestSceneManager(const char* name, cSceneStorageManagerBase* storage, std::vector<std::string> objects);

    void SceneUpload(cVQNetMessage& message) override;
    void SetPreviewModeStatus(cVQNetMessage* message) override;
    void StoreLastSceneNumberRecalled(cVQNetMessage& message) override;
    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene) override;
    UWORD GetLastSceneNumberRecalled(UBYTE) override { return mLastRecalled; }
    UWORD GetLastSceneNumberRecalled() override { return mLastRecalled; }
    UBYTE GetLastRecallRoleID() override { return mLastRole; }
    void SetLastEmbeddedSceneNumberRecalled(UBYTE, UWORD scene) override { mLastEmbedded = scene; }
    UWORD GetLastEmbeddedSceneNumberRecalled(UBYTE) override { return mLastEmbedded; }
    UWORD GetLastEmbeddedSceneNumberRecalled() override { return mLastEmbedded; }
    UBYTE GetLastEmbeddedRecallRoleID() override { return 0; }
    void ResetUndoSceneNumber(cVQNetMessage&) override {}
    void UndoSceneRecall(cVQNetMessage& message) override;
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& action) override;
    void SetRecallFilters(UBYTE role) override { mRecallFilterRoles.push_back(role); }
    void UpdatemScene(UWORD scene) override;
    bool SavemScene() override { return mStorage->SaveScene(mSceneSceneNumber, mScene); }
    void ResetmScene() override { mScene.Reset(); }
    void CopymSceneToUndoScene() override { mUndoScene = mScene; }
    void CopymSceneToUpdateScene() override { mUpdateScene = mScene; }
    void CopymSceneToPreviewScene() override { mPreviewScene = mScene; }
    bool SavemUploadScene(UWORD scene) override { return mStorage->SaveScene(scene, mUploadScene); }
    void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) override;
    void SceneDownload(cVQNetMessage& message) override;
    void SendCurrentSettings() override;
    bool SceneSetName(UWORD scene, std::string& name) override;
    bool SceneSetDescription(UWORD scene, std::string& description) override;
    bool SceneSetLocked(UWORD scene, bool locked) override;
    bool SceneSetCrossFadeTime(UWORD scene, UWORD time) override;
    void CopyScene(cVQNetMessage& message) override;
    void PasteScene(cVQNetMessage& message) override;
    void ExtractSceneRecallFilters(cVQNetMessage& message) override;
    void ApplyManualScopeSceneUpdate(cVQNetMessage& message, int& position) override;
    void StoreUpdateSceneBase(UBYTE role) override;
    void SceneGetRecallFilters(cVQNetMessage& message) override;
    void SceneSetRecallFilters(cVQNetMessage& message) override;
    void CopyRecallFilters(UWORD source, std::vector<UWORD> targets) override;

    const cSurfaceScene& WorkingScene() const { return mScene; }
    const cSurfaceScene& UndoScene() const { return mUndoScene; }

    std::vector<std::string> mObjects;
    std::vector<UBYTE> mRecallFilterRoles;
    UWORD mLastRecalled = 0xFFFF;
    UBYTE mLastRole = 0;
    UWORD mLastEmbedded = 0xFFFF;

private:
    void SendWholeScene(cSurfaceScene& scene, UWORD connectionId, UWORD handle, UWORD method);
    // Changes one header field of a stored scene through `change`; false when not stored.
    template <typename tChange> bool EditHeader(UWORD scene, tChange change);
};
