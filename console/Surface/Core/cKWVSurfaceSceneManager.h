#pragma once
// The surface's scene manager, "Surface Scene Manager": the scene manager base with the
// surface's own objects (the two bank switchers, the LED brightness, the MIDI strips and
// their names and colours, the soft keys and rotaries, the network remote controllers and
// GPIO units), surface scenes with their one-block recall filter, one undo scene, preview
// mode and manual scene updates chosen by an update filter.
//
// The surface keeps no names, descriptions, locks or crossfade times of its own (those
// requests are logged and change nothing) and one last recalled scene for every role; a
// role other than 0 recalls only while it is the surface's current role.
//
// A stored scene whose file exists but cannot be read is never saved back over by a filter
// edit; only a whole store replaces it.
//
// Thread rules: message thread only (construction and deletion under the poll lock, by the
// surface engine root); it has no lock of its own. The update filter set is read by the
// soft controls on the same thread.
#include "cSceneManager.h"
#include "cSurfaceManualUpdateScope.h"
#include "cSurfaceScene.h"

#include <string>
#include <vector>

class cSurface;

// The scenes a surface scene manager holds; a base so that they exist before the manager's
// base class is given references into them.
struct sSurfaceSceneSet
{
    cSurfaceScene mScene;
    cSurfaceScene mUndoScene;
    cSurfaceScene mUploadScene;
    cSurfaceScene mUpdateScene;
    cSurfaceScene mPreviewScene;
};

class cKWVSurfaceSceneManager : private sSurfaceSceneSet, public cSceneManager, public cSurfaceManualUpdateScope
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Scene Manager";
    static constexpr UWORD NUMBER_OF_OBJECT_CACHE_ENTRIES = 688;
    static constexpr UWORD NUMBER_OF_SYSTEM_OBJECT_ROWS = 11;

    struct sSystemObject
    {
        UWORD mCount;
        char mName[64]; // "%02d" is filled with 1 to count
        bool mRelativeUpdate;
        bool mAbsoluteUpdate;
    };
    static const sSystemObject mSystemObjects[NUMBER_OF_SYSTEM_OBJECT_ROWS];

    // `surface` may be null (tests): filters then reach no object and every role but 0 is
    // refused.
    cKWVSurfaceSceneManager(const char* name, cSurface* surface, cSceneStorageManagerBase* storage);
    ~cKWVSurfaceSceneManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;

    void SceneUpload(cVQNetMessage& message) override;
    void SetPreviewModeStatus(cVQNetMessage* message) override;
    void LogRecallScene(UWORD scene) override;
    void LogSceneDelete(UWORD scene) override;
    void StoreLastSceneNumberRecalled(cVQNetMessage& message) override;
    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene) override;
    UWORD GetLastSceneNumberRecalled(UBYTE) override { return mLastSceneRecalled; }
    UWORD GetLastSceneNumberRecalled() override { return mLastSceneRecalled; }
    UBYTE GetLastRecallRoleID() override { return 0; }
    void SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene) override;
    UWORD GetLastEmbeddedSceneNumberRecalled(UBYTE) override { return mLastEmbeddedSceneRecalled; }
    UWORD GetLastEmbeddedSceneNumberRecalled() override { return mLastEmbeddedSceneRecalled; }
    UBYTE GetLastEmbeddedRecallRoleID() override { return 0; }
    void ResetUndoSceneNumber(cVQNetMessage& message) override;
    void UndoSceneRecall(cVQNetMessage& message) override;
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& action) override;
    void SetRecallFilters(UBYTE role) override;
    void UpdatemScene(UWORD scene) override;
    bool SavemScene() override;
    void ResetmScene() override;
    void CopymSceneToUndoScene() override;
    void CopymSceneToUpdateScene() override;
    void CopymSceneToPreviewScene() override;
    bool SavemUploadScene(UWORD scene) override;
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
    bool RoleCanRecallScene(UBYTE role) override;

    // The filter of the running manual-scope update (read by the soft controls).
    const cSurfaceSceneSafesOrRecallFilter& GetManualUpdateScope() const override { return mUpdateFilter; }
    const cSurfaceSceneSafesOrRecallFilter& GetUpdateFilter() const { return mUpdateFilter; }

    // One 273-byte filter message with `method`.
    void SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, const cSurfaceScene& scene);

    // Read access for tests.
    const cSurfaceScene& GetWorkingScene() const { return mScene; }
    UWORD GetUndoSceneNumber() const { return mUndoSceneNumber; }

private:
    void AddAllSystemObjects(sSceneObjectInfo& action);
    // The per-area parts of a manual-scope update, in queue order.
    void ManualScopeSceneUpdate();
    void UpdateScenesBankSwitchers(sSceneObjectInfo& action);
    void UpdateSoftRotaryControls(sSceneObjectInfo& action);
    void UpdateScenesSoftkeys(sSceneObjectInfo& action);
    void UpdateScenesOthers(sSceneObjectInfo& action);
    void UpdateScenesMIDIStrips(sSceneObjectInfo& action);
    void UpdateScenesNameColours(sSceneObjectInfo& action);
    void UpdateIPControllers(sSceneObjectInfo& action);
    void UpdateGPIOUnitManagers(sSceneObjectInfo& action);
    void QueueUpdate(sSceneObjectInfo& action, const char* name, bool absolute);

    void SendWholeScene(const cSurfaceScene& scene, UWORD connectionId, UWORD handle, UWORD method);

    cSurface* mSurface;
    cSurfaceSceneSafesOrRecallFilter mUpdateFilter;
    UWORD mNumberOfSystemObjectRows;
    UWORD mUndoSceneNumber;
    UWORD mLastSceneRecalled;
    UWORD mLastEmbeddedSceneRecalled;
    UWORD mPreviewSavedLastScene;
    // The working scene's file exists but could not be read: only a whole store may replace it.
    bool mWorkingSceneUnreadable;
};
