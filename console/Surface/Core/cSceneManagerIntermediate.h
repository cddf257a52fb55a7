#pragma once
// "Scene Manager Intermediate": the surface engine's scene hub between the touch-screen
// scene clients and the two units' scene managers. A console scene is a pair (one rack
// scene, one surface scene); the hub drives both halves through its two scene-data caches
// and reports a store or recall once, when both units have answered. It keeps the scene
// list the users step through (current and go index, the plain order or the role's part
// of the cue list), the cue list and its files in the scenes folder, the scene keys, GO
// and the touch screens' confirmations, and the cue-list exchange with a paired peer hub.
//
// Cue-list names come from messages and become file names: every name is cut to 20 bytes
// on a UTF-8 boundary and refused (logged) when it could name anything but a plain file
// of the scenes folder. Files are written whole under a temporary name; a failed step
// leaves the files, the lists and the last loaded name as they were.
//
// Thread rules: a net object of the message thread; construction, deletion and the calls
// of the surface engine, the show archivers and the scene importer run on the message
// thread or under the registry's poll lock. No lock of its own.
#include "SceneNumbers.h"
#include "ShowManagement/cSceneArchiveHub.h"
#include "ShowManagement/cShowSceneHubInterface.h"
#include "cRoravAzuSceneManagerIntermediateData.h"
#include "cSceneHubSurface.h"
#include "cSceneManagerIntermediateDataParent.h"
#include "cSeekObject.h"
#include "cSurfaceSceneManagerIntermediateData.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <string>
#include <utility>

class cNonVolatileStorageManager;
class cRoravAzuScene;
class cSceneArchiverRestorerCallbacks;
class cSurfaceScene;
struct sRoleProfile;

class cSceneManagerIntermediate : public cSeekObject,
                                  public cSceneManagerIntermediateDataParent,
                                  public cSceneArchiveHub,
                                  public cShowSceneHubInterface
{
public:
    using eSceneDataTarget = nSceneDataTarget::eSceneDataTarget;

    static constexpr const char* OBJECT_NAME = "Scene Manager Intermediate";
    static constexpr const char* RACK_CACHE_NAME = "RoravAzu Scene Manager Intermediate Data";
    static constexpr const char* SURFACE_CACHE_NAME = "Surface Scene Manager Intermediate Data";
    static constexpr const char* RACK_SCENE_MANAGER = "RoravAzu Scene Manager";
    static constexpr const char* SURFACE_SCENE_MANAGER = "Surface Scene Manager";
    static constexpr const char* SCENE_SELECT = "Surface Scene Select";
    static constexpr const char* PREFERENCES_MANAGER = "Preferences Manager";
    static constexpr const char* CURRENT_CUELIST = "Cuelist.dat";
    static constexpr const char* CuelistExtension = ".cue";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 41;
    static constexpr UWORD NUMBER_OF_CUES = 500;
    static constexpr UWORD CUELIST_BYTES = 2 * NUMBER_OF_CUES;
    static constexpr int NAME_FIELD = 21;
    static constexpr int MAX_NAME_BYTES = 20;
    static constexpr UWORD NO_INDEX = 0xFFFF;
    static constexpr UWORD START_SENTINEL = 9890;
    static constexpr UWORD END_SENTINEL = 50456;

    enum eCommand : UWORD
    {
        UNDO_RECALL = 256,
        COPY_SCENE = 257,
        PASTE_SCENE = 258,
        DELETE_SCENE = 259,
        GO = 260,
        STORE_ALL = 261,
        RECALL_CURRENT_SETTINGS = 262,
        SET_CURRENT_INDEX = 263,
        SET_GO_INDEX = 264,
        SET_CURRENT_AND_GO_INDEX = 265,
        SET_CUELIST = 266,
        SEND_CUE_FILE_LIST = 267,
        LOAD_CUE_FILE = 268,
        SAVE_CUE_FILE = 269,
        DELETE_CUE_FILE = 270,
        DOWNLOAD_CUE_FILE = 271,
        UPLOAD_CUE_FILE = 272,
    };
    enum eParameter : UWORD
    {
        P_SCENE_RECALLED = 4096,
        P_INDEXES = 4097,
        P_CUELIST_SELECTED = 4098,
        P_ALLOWED_CUELIST = 4099,
        P_GO_PERFORMED = 4100,
        P_SCENE_STORED = 4101,
        P_SCENE_COPIED = 4102,
        P_SCENE_PASTED = 4103,
        P_NO_FREE_SCENE = 4104,
        P_RECALL_UNDONE = 4105,
        P_CUE_FILE_LIST_START = 4106,
        P_CUE_FILE_ADDED = 4107,
        P_CUE_FILE_DELETED = 4108,
        P_LAST_LOADED_NAME = 4109,
        P_LAST_LOADED_DIRTY = 4110,
        P_CUE_FILE_STATUS = 4111,
        P_UPDATE_LEFT = 4112,
        P_UPDATE_RIGHT = 4113,
        P_GO_KEY = 4114,
        P_NEXT_KEY = 4115,
        P_PREVIOUS_KEY = 4116,
        P_RESET_HELD = 4117,
        P_STORE_ALL_KEY = 4118,
        P_NEW_KEY = 4119,
        P_GO_AND_STEP_KEY = 4120,
        P_GO_WITHOUT_STEP_KEY = 4121,
        P_CONFIRM_RECALL = 4122,
        P_CONFIRM_RECALL_REPLY = 4123,
        P_CONFIRM_UNDO = 4124,
        P_CONFIRM_UNDO_REPLY = 4125,
        P_CONFIRM_STORE = 4126,
        P_CONFIRM_STORE_REPLY = 4127,
        P_CONFIRMATION_ANSWERED = 4128,
        P_CONFIRMATION_OPEN = 4129,
        P_AUTO_UPDATE_STATE = 4130,
        P_AUTO_UPDATE = 4131,
        P_AUTO_INCREMENT = 4132,
        P_MOVE_CURRENT_WITH_EMBEDDED = 4133,
    };
    enum eCueFileAction : UBYTE
    {
        CUE_FILE_ADDED = 0,
        CUE_FILE_CHANGED = 1,
        CUE_FILE_DELETED = 2,
        CUE_FILE_LOADED = 3,
    };
    enum eSyncDirection
    {
        SYNC_TO_REMOTE = 0,
        SYNC_FROM_REMOTE = 1,
    };

    // `rackPrefix`: the rack's object-name prefix ("host/" across the network, empty in
    // the process). `surface` may be null (no preferences, no role, every permission).
    cSceneManagerIntermediate(cNonVolatileStorageManager& storage, cSceneHubSurface* surface,
                              const char* rackPrefix = "");
    ~cSceneManagerIntermediate() override;
    cSceneManagerIntermediate(const cSceneManagerIntermediate&) = delete;
    cSceneManagerIntermediate& operator=(const cSceneManagerIntermediate&) = delete;

    // cSeekObject
    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;

    // cSceneManagerIntermediateDataParent
    void SceneRecalled(eSceneDataTarget target, sSceneNumber scene) override;
    void SceneHeaderChanged(eSceneDataTarget, sSceneNumber) override {}
    void SceneRecallFilterReceived(eSceneDataTarget, sSceneNumber) override {}
    void SceneStored(eSceneDataTarget target, sSceneNumber scene) override;
    void SceneReceived(eSceneDataTarget target) override;
    void GetSceneFailed(eSceneDataTarget target) override;
    void SceneSet(eSceneDataTarget target) override;
    void ScenesUpdated(eSceneDataTarget) override {}
    void SetSceneFailed(eSceneDataTarget target) override;
    void LastRecalledSceneNumberChanged(eSceneDataTarget, sSceneNumber) override {}
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, sSceneNumber scene) override;
    void GotAllHeaders(eSceneDataTarget target) override;
    sSceneNumber GetCurrentSceneNumber() override { return sSceneNumber(SceneIndexToNumber(mCurrentSceneIndex)); }
    void AddingObjectBusyStatusChanged(eSceneDataTarget target, unsigned int count) override;
    void PreviewModeStatusChanged(eSceneDataTarget, bool) override {}
    void SceneUpdateStatusChanged(eSceneDataTarget target, nSceneUpdate::eScope scope) override;
    void SceneStoreFailed(eSceneDataTarget target, sSceneNumber scene) override;

    // Operations of the surface engine, the show side and the scene importer.
    // True when both units were asked to store.
    bool SceneStoreAll(sSceneNumber scene);
    void Recall(sSceneNumber scene);
    bool GetSceneExistsWithData(sSceneNumber scene) const;
    bool GetSceneLocked(sSceneNumber scene) const;
    void DeleteScene(sSceneNumber scene);
    void Copy(sSceneNumber scene);
    void Paste(sSceneNumber scene);
    void UndoRecall();
    void StoreCurrentSettings() { SceneStoreAll(sSceneNumber(nSceneNumbers::CURRENT_SETTINGS_SCENE_NUMBER)); }
    void RecallCurrentSettings() override;
    void ShowRecalled() override;
    void ImportScene(UWORD scene, cRoravAzuScene& rackScene, cSurfaceScene& surfaceScene);
    void PostGetRoravAzuScene(sSceneNumber scene) override { mRoravAzuData->PostGetScene(scene); }
    void PostGetSurfaceScene(sSceneNumber scene) override { mSurfaceData->PostGetScene(scene); }
    void SetRoravAzuScene(sSceneNumber scene, cRoravAzuScene& content) override
    {
        mRoravAzuData->SetRoravAzuScene(scene, content);
    }
    void SetSurfaceScene(sSceneNumber scene, cSurfaceScene& content) override
    {
        mSurfaceData->SetSurfaceScene(scene, content);
    }
    void SetSceneArchiverRestorer(eSceneDataTarget target, cSceneArchiverRestorerCallbacks* archiver) override;
    void RoleChanged(UBYTE role);
    void RoleProfileChanged();
    void CuelistFilesRestored(const char* name, bool dirty);
    void SetRemoteSceneManagerIntermediate(const char* name, bool push);

    UWORD GetCurrentSceneIndex() const { return mCurrentSceneIndex; }
    UWORD GetGoSceneIndex() const { return mGoSceneIndex; }
    UWORD SceneIndexToNumber(UWORD index) const;
    QString GetLastLoadedCuelistName() const;
    bool GetLastLoadedCuelistDirty() const { return *mLastLoadedCuelistDirty != 0; }
    bool IsCuelistSelected() const { return mCuelistSelected; }
    const UWORD* GetCuelist() const { return mCuelist; }
    const UWORD* GetAllowedCuelist() const { return mAllowedCuelist; }
    const QStringList& GetCueFileNames() const { return mCueFileNames; }
    bool IsGoPending() const { return mGoPending; }
    bool IsPaired() const { return mRemoteFound; }
    bool IsSyncInProgress() const { return mSyncInProgress; }
    size_t GetSyncQueueLength() const { return mSyncQueue.size(); }
    cRoravAzuSceneManagerIntermediateData* GetRoravAzuData() const { return mRoravAzuData.get(); }
    cSurfaceSceneManagerIntermediateData* GetSurfaceData() const { return mSurfaceData.get(); }

    // The scenes folder's path of a cue list: "Cuelist.dat" or the name's ".cue" file.
    static QString CuelistFilePath(const QString& name);

private:
    enum eStoreResult
    {
        STORE_SENT,
        STORE_NO_PERMISSION,
        STORE_REFUSED,
    };

    // --- hub core
    void AllocateImage(cNonVolatileStorageManager& storage);
    void CreateAssignments();
    void HandleCommand(cVQNetMessage& message);
    void HandleParameter(cVQNetMessage& message);
    eStoreResult StoreAll(sSceneNumber scene);
    // A store of one unit that will not be reported: the other's report ends it, without
    // 4101 and without a GO.
    void UnitStoreFailed(eSceneDataTarget target);
    void StoreReported();
    void SceneRecalled(sSceneNumber scene);
    void SetCurrentSceneIndex(UWORD index, bool force);
    void SetGoSceneIndex(UWORD index, bool force);
    void SetCurrentAndGoSceneIndex(UWORD current, UWORD go, bool force);
    void InformIndexes();
    void ValidateSceneIndexValues();
    bool HasPermission(int permission) const;
    void NotifyPermissionBlocked();
    void ControlBlocked();
    bool GetPreference(cSceneHubSurface::eScenePreference preference) const;
    sRoleProfile CurrentRoleProfile() const;
    bool IsSceneAllowed(UWORD scene) const;
    cSceneArchiverRestorerCallbacks* ArchiverOf(eSceneDataTarget target);
    void Inform(UWORD method, const UBYTE* payload, UWORD length);
    void InformByte(UWORD method, UBYTE value);
    void InformWord(UWORD method, UWORD value);
    void InformName(UWORD method, const std::string& name);
    void SendTo(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload, UWORD length);
    void ReplyTo(const cVQNetMessage& request, UWORD method, const UBYTE* payload, UWORD length);

    // --- cue lists
    void ReadCuelistFile(const QString& name, UWORD* target);
    bool WriteCuelistFile(const QString& name, const UWORD* words);
    void CueListChanged();
    void SetCueListSelected(const cVQNetMessage& message);
    void SetCuelist(cVQNetMessage& message);
    void BuildCueFileList();
    void ReSyncCueFileList();
    // False (logged, nothing changed) when an existing file could not be read or copied;
    // a missing file loads nothing.
    bool LoadCuelistFile(const std::string& name);
    void SaveCuelistFile(const std::string& name);
    bool DeleteCuelistFile(const std::string& name);
    void SetLastLoadedName(const std::string& name);
    void LastCuelistFileNameChanged(bool dirty);
    void CueListFileStatusChanged(eCueFileAction action, const std::string& name);
    void InformOtherObjectsOfCueFileListStatusChanged(eCueFileAction action, const std::string& name);
    // The name of a command or peer message: bytes from `offset` up to a NUL, within the
    // payload and at most `fieldBytes`; false (logged) when it may not name a file.
    bool TakeName(const cVQNetMessage& message, int offset, int fieldBytes, bool allowCurrent,
                  std::string& name) const;
    static void PutWords(cVQNetMessage& message, const UWORD* words, int offset);
    static void GetWords(const cVQNetMessage& message, UWORD* words, int offset);

    // --- peer
    void AddCueListToSyncQueue(const std::string& name, eSyncDirection direction);
    void StartSync();
    void SyncRemoteCueFileLists(const cVQNetMessage* reply);
    void SyncCueFileList(UWORD connectionId, UWORD handle);
    void DownloadCueListFile(const cVQNetMessage& message);
    void UploadCueListFile(const cVQNetMessage& message);
    void RemoteAddCueFileToList(const cVQNetMessage& message);
    void RemoteCueListFileStatusChanged(const cVQNetMessage& message);
    bool IsFromRemote(const cVQNetMessage& message) const;
    void SendToRemote(UWORD method, const UBYTE* payload, UWORD length);
    void Unpair();

    // --- keys, GO and confirmations
    bool KeyGate(const cVQNetMessage& message, bool goKey);
    bool SurfaceControlsDisabled();
    void GoSwitchPressed(bool resetHeld, bool overrideIncrement, bool increment);
    void PerformGo(bool overrideIncrement, bool increment);
    void StartPendingGo();
    void PerformGoInternal();
    void DropPendingGo(const char* reason);
    void IncrementGoSceneIndex();
    void DecrementGoSceneIndex();
    void StepGoSceneIndex(int step);
    void StoreAllSwitchPressed();
    void NewSwitchPressed();
    void UpdateSwitchPressed(UWORD method);
    void SceneRecallConfirmationReply(const cVQNetMessage& message);
    void SceneUndoRecallConfirmationReply(const cVQNetMessage& message);
    void SceneStoreAllConfirmationReply(const cVQNetMessage& message);
    void SetAutoUpdate(bool on);
    void MoveCurrentWithEmbedded(sSceneNumber scene);
    bool AnyUnitHasData(UWORD scene) const;

    cSceneHubSurface* mSurface;
    // Memory image.
    UWORD* mStartSentinel;
    char* mLastLoadedCuelistName;
    UBYTE* mLastLoadedCuelistDirty;
    UWORD* mEndSentinel;
    UBYTE mFallback[32];

    std::unique_ptr<cRoravAzuSceneManagerIntermediateData> mRoravAzuData;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurfaceData;
    cSceneArchiverRestorerCallbacks* mRoravAzuArchiver;
    cSceneArchiverRestorerCallbacks* mSurfaceArchiver;

    UWORD mCuelist[NUMBER_OF_CUES];
    UWORD mAllowedCuelist[NUMBER_OF_CUES];
    QStringList mCueFileNames;
    UWORD mCurrentSceneIndex;
    UWORD mGoSceneIndex;
    UWORD mUndoCurrentSceneIndex;
    UWORD mUndoGoSceneIndex;
    bool mCuelistSelected;
    bool mGoPending;
    bool mGoOverrideIncrement;
    bool mGoIncrement;
    bool mConfirmOverrideIncrement;
    bool mConfirmIncrement;
    bool mConfirmationPending;
    bool mUndoInProgress;
    bool mRoravAzuRecallPending;
    bool mSurfaceRecallPending;
    bool mRoravAzuStorePending;
    bool mSurfaceStorePending;
    // A unit of the open store-all will not report it: no 4101 and no GO at its end.
    bool mStoreFailed;
    bool mLoadAfterPull;
    ULONG mRoravAzuAddingCount;
    ULONG mSurfaceAddingCount;
    bool mAddingObjectsBusy;
    bool mResetSwitchHeld;
    bool mAutoUpdate;
    bool mAutoIncrement;
    bool mMoveCurrentWithEmbedded;
    bool mAutoSceneUpdateActive;

    std::string mRemoteName;
    UWORD mRemoteHandle;
    UWORD mRemoteConnectionID;
    bool mSyncInProgress;
    bool mSeekingRemote;
    bool mRemoteFound;
    bool mPushOnPairing;
    std::deque<std::pair<std::string, eSyncDirection>> mSyncQueue;
};
