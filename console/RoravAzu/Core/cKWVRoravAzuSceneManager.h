#pragma once
// The rack's scene manager, "RoravAzu Scene Manager": the scene manager base with the
// rack's own objects (the mixes of the current mixer configuration, the option cards and a
// fixed table of rack objects, "Channel Ganging" among them and "AutoMicMixer" last), rack
// scenes with their recall filters, one undo scene per role, preview mode, the last scenes
// recalled per role, manual scene updates chosen by an update filter, and the recall
// filter sent and received as its eight section messages. It keeps the has-filters flag of
// every stored scene true to the current mixer and input configuration.
//
// Nine whole rack scenes live in the object (working, five undo, upload, update base,
// preview), so undo, preview and updates never read a file. A stored scene whose file
// exists but cannot be read is never saved back over by an edit; only a whole store
// replaces it.
//
// Thread rules: message thread only (construction and deletion under the poll lock, by
// the rack engine root); it has no lock of its own.
#include "cRoravAzuScene.h"
#include "cSceneManager.h"

#include <memory>
#include <string>
#include <vector>

class cKZBox;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

// The scenes a rack scene manager holds; a base so that they exist before the manager's
// base class is given references into them.
struct sRoravAzuSceneSet
{
    cRoravAzuScene mScene;
    cRoravAzuScene mUndoScenes[cSceneManager::NUMBER_OF_ROLES];
    cRoravAzuScene mUploadScene;
    cRoravAzuScene mUpdateScene;
    cRoravAzuScene mPreviewScene;
};

class cKWVRoravAzuSceneManager : private sRoravAzuSceneSet, public cSceneManager
{
public:
    static constexpr const char* OBJECT_NAME = "RoravAzu Scene Manager";
    static constexpr UWORD NUMBER_OF_OBJECT_CACHE_ENTRIES = 4251;
    static constexpr UWORD NUMBER_OF_SYSTEM_OBJECT_ROWS = 55;
    // Sent by the manager to itself until the system builder has made the ganging links.
    static constexpr UWORD CONTINUE_PRE_RECALL = 275;
    // How long a recall waits for the system builder after the ganging status (10 s of
    // 20 ms ticks) before it goes on without it.
    static constexpr int PRE_RECALL_TICK_LIMIT = 500;
    // The number of filter sections of a rack filter set as messages.
    static constexpr UBYTE NUMBER_OF_FILTER_PARTS = 8;

    struct sSystemObject
    {
        UWORD mCount;
        char mName[64]; // "%02d" is filled with 1 to count
        bool mRelativeUpdate;
        bool mAbsoluteUpdate;
    };
    static const sSystemObject mSystemObjects[NUMBER_OF_SYSTEM_OBJECT_ROWS];

    // `root` may be null (tests): filters then reach no engine and there are no option cards.
    cKWVRoravAzuSceneManager(const char* name, cKZBox* root, cSceneStorageManagerBase* storage);
    ~cKWVRoravAzuSceneManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    void SceneUpload(cVQNetMessage& message) override;
    void SetPreviewModeStatus(cVQNetMessage* message) override;
    void LogRecallScene(UWORD scene) override;
    void LogSceneDelete(UWORD scene) override;
    void StoreLastSceneNumberRecalled(cVQNetMessage& message) override;
    void SetLastSceneNumberRecalled(UBYTE role, UWORD scene) override;
    UWORD GetLastSceneNumberRecalled(UBYTE role) override;
    UWORD GetLastSceneNumberRecalled() override { return GetLastSceneNumberRecalled(mLastRecallRole); }
    UBYTE GetLastRecallRoleID() override { return mLastRecallRole; }
    void SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene) override;
    UWORD GetLastEmbeddedSceneNumberRecalled(UBYTE role) override;
    UWORD GetLastEmbeddedSceneNumberRecalled() override { return GetLastEmbeddedSceneNumberRecalled(mLastEmbeddedRole); }
    UBYTE GetLastEmbeddedRecallRoleID() override { return mLastEmbeddedRole; }
    void ResetUndoSceneNumber(cVQNetMessage& message) override;
    void UndoSceneRecall(cVQNetMessage& message) override;
    void SetUndoScene(UBYTE role) override;
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& action) override;
    void SetRecallFilters(UBYTE role) override;
    void UpdatemScene(UWORD scene) override;
    bool SavemScene() override;
    void ResetmScene() override;
    void CopymSceneToUndoScene() override;
    void CopymSceneToUpdateScene() override;
    void CopymSceneToPreviewScene() override;
    bool SavemUploadScene(UWORD scene) override;
    bool DoPreRecallWork() override;
    void ContinuePreRecallWork() override;
    void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) override;
    void RemoveEmbeddedSceneRecall(cVQNetMessage& message) override;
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

    // The working header's name for the working scene, else the stored one (empty: no file).
    std::string GetSceneName(UWORD scene) const;
    // Object names depend on the configuration: the seek cache is emptied; with `false`
    // the has-filters flags of all scenes are checked again.
    void NewMixerConfiguration(bool skipSceneRescan);
    void NewInputStereoConfiguration();
    // The scene's recall filter as eight messages (input, mix, FX, FX send, FX return, DCA,
    // other, mixer configuration) with `method`.
    void SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, const cRoravAzuScene& scene);
    // Sets the has-filters flag of every stored scene from its filter and the current
    // configurations; only scenes whose flag changes are written.
    void UpdateSceneHasFilters();

    // Read access for tests.
    const cRoravAzuScene& GetWorkingScene() const { return mScene; }
    const cRoravAzuScene& GetUndoScene(UBYTE role) const { return mUndoScenes[role % NUMBER_OF_ROLES]; }
    const cRoravAzuSceneSafesOrRecallFilter& GetUpdateFilter() const { return mUpdateFilter; }
    cRoravAzuSceneSafesOrRecallFilter& GetUpdateFilterForChange() { return mUpdateFilter; }
    UWORD GetPreviousSceneNumberRecalled(UBYTE role) const;

    // The current configurations of the rack (the identity object's; the default layout
    // and no pairs without one).
    static const sMixerConfigurationSettings& CurrentMixerConfiguration();
    static sInputConfigurationSettings CurrentInputConfiguration();

private:
    // Names of one rack scene's objects in store order, each with its update flags.
    struct sObjectName
    {
        std::string mName;
        bool mRelative;
        bool mAbsolute;
    };
    void CollectDynamicObjects(std::vector<sObjectName>& names) const;
    void CollectOptionCardObjects(std::vector<sObjectName>& names) const;
    void CollectSystemObjects(std::vector<sObjectName>& names) const;
    // Only the per-unit accessors of the set are not const.
    void CollectManualUpdateObjects(cRoravAzuSceneSafesOrRecallFilter& filter, std::vector<sObjectName>& names) const;
    const char* GetOptionCardObjectName(UBYTE slot) const;

    // Reads filter section `part` (1 to 8) from the whole payload; false (logged) when the
    // message is not exactly that section.
    static bool ReadFilterPart(UBYTE part, const cVQNetMessage& message, cRoravAzuSceneSafesOrRecallFilter& filter);
    void SendWholeScene(const cRoravAzuScene& scene, UWORD connectionId, UWORD handle, UWORD method);
    // Loads a stored scene for a change; false (logged) when its file could not be read.
    bool LoadForEdit(UWORD scene, cRoravAzuScene& content);
    template <typename tChange> bool EditHeader(UWORD scene, tChange change);
    void RecomputeHasFilters(cRoravAzuScene& scene) const;
    void ContinueAfterPreRecall();

    cRoravAzuScene* mUndoScene;
    cKZBox* mKZBox;
    cRoravAzuSceneSafesOrRecallFilter mUpdateFilter;
    // The recall-filter edit (272) is assembled here and committed only after its last part.
    std::unique_ptr<cRoravAzuScene> mFilterEditScene;
    UWORD mFilterEditSceneNumber;
    UBYTE mFilterEditBlockIndex;
    UWORD mNumberOfSystemObjectRows;
    UWORD mPreviousScene[NUMBER_OF_ROLES];
    UWORD mLastScene[NUMBER_OF_ROLES];
    UWORD mLastEmbeddedScene[NUMBER_OF_ROLES];
    UBYTE mLastRecallRole;
    UBYTE mLastEmbeddedRole;
    UWORD mPreviewSavedLastScene;
    // The working scene's file exists but could not be read: only a whole store may replace it.
    bool mWorkingSceneUnreadable;
    bool mWaitingForBuilder;
    int mPreRecallTicks;
};
