#pragma once
// The scene engine of one unit. It owns no settings of its own: it stores a scene by asking
// every object of the unit, one at a time, for its status (get status 11) and keeping the
// replies, and recalls one by finding each stored object again and sending its status back
// (set status 14, or 10 for the current-settings and preview scenes). Stores, downloads of
// the current settings and scene updates run as batches through the action queue; recalls
// are serialised by the recall queue; everything else is answered at once. The unit's
// subclass supplies its objects, its working scenes and its recall-filter handling.
//
// A batch whose scene cannot be saved, or that had to drop a status for size, answers 3 and
// leaves the stored scene as it was; a status refused by one object is logged and the batch
// goes on without it.
//
// Thread rules: every operation runs on the message thread (or under the poll lock); the
// manager has no lock of its own.
#include "SceneNumbers.h"
#include "SceneUpdateTypes.h"
#include "cSceneData.h"
#include "cSceneHeader.h"
#include "cSceneStorageManagerBase.h"
#include "cSeekObject.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

class cScene;

class cSceneManager : public cSeekObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 21;
    static constexpr UBYTE NUMBER_OF_ROLES = 5;

    // Commands.
    enum eMethod : UWORD
    {
        ADD_OBJECT = 256,
        REMOVE_OBJECTS = 257,
        STORE_SCENE = 258,
        DELETE_SCENE = 259,
        GET_SCENE_HEADER = 260,
        DOWNLOAD_SCENE = 261,
        UPLOAD_SCENE_START = 262,
        UPLOAD_SCENE_PART = 263,
        COPY_SCENE = 264,
        PASTE_SCENE = 265,
        REMOVE_EMBEDDED_RECALL = 266,
        SET_SCENE_NAME = 267,
        SET_SCENE_DESCRIPTION = 268,
        SET_SCENE_LOCKED = 269,
        SET_SCENE_CROSSFADE = 270,
        GET_RECALL_FILTERS = 271,
        SET_RECALL_FILTERS = 272,
        UNDO_RECALL = 273,
        LOOPBACK_TEST = 274,
        SET_UPDATE_MODE = 276,
        SET_UPDATE_SCOPE = 277,
        APPLY_UPDATE = 278,
        CANCEL_UPDATE = 279,
        RESET_UNDO = 280,
        COPY_RECALL_FILTERS = 281,
    };
    // Parameters.
    enum eParameter : UWORD
    {
        RECALL_SCENE = 4096,          // + role
        EMBEDDED_RECALL_SCENE = 4102, // + role
        RECALL_COMPLETE = 4107,
        SCENE_HEADER_CHANGED = 4108,
        LAST_SCENE_RECALLED = 4109,
        LAST_EMBEDDED_SCENE_RECALLED = 4110,
        ACTIONS_QUEUED = 4111,
        UPDATE_SCOPE = 4112,
        CONNECTION_UPDATE_STATUS = 4113,
        ANY_UPDATE_STATUS = 4114,
        PREVIEW_MODE = 4115,
        RECALL_STARTED = 4116,
    };

    enum eSceneObjectAction : ULONG
    {
        ADD_OBJECT_TO_SCENE_ACTION = 0,
        MANUAL_SCENE_UPDATE_ACTION = 1,
        AUTO_SCENE_UPDATE_START_ACTION = 2,
        AUTO_SCENE_UPDATE_ACTION = 3,
        AUTO_SCENE_UPDATE_STOP_ACTION = 4,
    };
    struct sSceneObjectInfo
    {
        sSceneObjectInfo();
        void SetName(const char* name);

        UWORD mReplyHandle;
        UWORD mReplyConnectionId;
        UWORD mSceneNumber;
        char mObjectName[64];
        bool mAbsoluteUpdate;
        bool mRelativeUpdate;
        eSceneObjectAction mAction;
    };
    enum eSyncDirection
    {
        SEND_TO_REMOTE = 0,
        FETCH_FROM_REMOTE = 1,
    };
    enum eEvent
    {
        FAILURE_EVENT = 0,
        SUCCESS_EVENT = 1,
        ADD_OBJECT_EVENT = 2,
        REMOVE_OBJECTS_EVENT = 3,
        RECALL_SCENE_EVENT = 4,
        CONTINUE_EVENT = 5,
        SYNCHRONISE_EVENT = 6,
    };
    enum eState
    {
        IDLE = 0,
        SEEKING_OBJECT = 1,
        WAITING_FOR_REPLY = 2,
        PRE_RECALL = 3,
        RECALLING = 4,
        SYNCHRONISING = 5,
        IDLE_NO_REMOTE = 6,
    };
    struct sTransition
    {
        UBYTE mNextState;
        UBYTE mAction;
    };
    static const sTransition FSM[7][7];

    cSceneManager(const char* name, cSceneStorageManagerBase* storage, cSceneHeader& workingHeader,
                  cSceneData& workingData, cSceneHeader& uploadHeader, cSceneData& uploadData, UWORD cacheSize);
    ~cSceneManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    // The unit's side.
    virtual void SceneUpload(cVQNetMessage& message) = 0;
    virtual void SetPreviewModeStatus(cVQNetMessage* message) = 0;
    virtual void LogRecallScene(UWORD scene);
    virtual void LogSceneDelete(UWORD scene);
    virtual void StoreLastSceneNumberRecalled(cVQNetMessage& message) = 0;
    virtual void SetLastSceneNumberRecalled(UBYTE role, UWORD scene) = 0;
    virtual UWORD GetLastSceneNumberRecalled(UBYTE role) = 0;
    virtual UWORD GetLastSceneNumberRecalled() = 0;
    virtual UBYTE GetLastRecallRoleID() = 0;
    virtual void SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene) = 0;
    virtual UWORD GetLastEmbeddedSceneNumberRecalled(UBYTE role) = 0;
    virtual UWORD GetLastEmbeddedSceneNumberRecalled() = 0;
    virtual UBYTE GetLastEmbeddedRecallRoleID() = 0;
    virtual void ResetUndoSceneNumber(cVQNetMessage& message) = 0;
    virtual void UndoSceneRecall(cVQNetMessage& message) = 0;
    virtual void SetUndoScene(UBYTE role);
    virtual void AddAllObjectsToSceneQueue(sSceneObjectInfo& action) = 0;
    virtual void SetRecallFilters(UBYTE role) = 0;
    virtual void UpdatemScene(UWORD scene) = 0;
    // False when the working scene could not be saved (the stored file is unchanged).
    virtual bool SavemScene() = 0;
    virtual void ResetmScene() = 0;
    virtual void CopymSceneToUndoScene() = 0;
    virtual void CopymSceneToUpdateScene() = 0;
    virtual void CopymSceneToPreviewScene() = 0;
    virtual bool SavemUploadScene(UWORD scene) = 0;
    virtual bool DoPreRecallWork();
    virtual void ContinuePreRecallWork();
    virtual void SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle) = 0;
    virtual void RemoveEmbeddedSceneRecall(cVQNetMessage& message);
    virtual void SceneDownload(cVQNetMessage& message) = 0;
    virtual void SendCurrentSettings() = 0;
    // The header setters say whether the change is stored: a scene that could not be read
    // or saved is answered with 3 and not reported as changed.
    virtual bool SceneSetName(UWORD scene, std::string& name) = 0;
    virtual bool SceneSetDescription(UWORD scene, std::string& description) = 0;
    virtual bool SceneSetLocked(UWORD scene, bool locked) = 0;
    virtual bool SceneSetCrossFadeTime(UWORD scene, UWORD time) = 0;
    virtual void CopyScene(cVQNetMessage& message) = 0;
    virtual void PasteScene(cVQNetMessage& message) = 0;
    virtual void ExtractSceneRecallFilters(cVQNetMessage& message) = 0;
    virtual void ApplyManualScopeSceneUpdate(cVQNetMessage& message, int& position) = 0;
    virtual void StoreUpdateSceneBase(UBYTE role) = 0;
    virtual void SceneGetRecallFilters(cVQNetMessage& message) = 0;
    virtual void SceneSetRecallFilters(cVQNetMessage& message) = 0;
    virtual void CopyRecallFilters(UWORD source, std::vector<UWORD> targets) = 0;
    virtual bool RoleCanRecallScene(UBYTE role);

    // Synchronisation with another unit's scene manager: true sends this unit's scenes to
    // it, false fetches its scenes; no name ends the link.
    void SetRemoteSceneManager(const char* name, bool sendScenes);
    void AddSceneToSyncQueue(UWORD scene, eSyncDirection direction);
    void CheckSyncQ();
    void AddObjectToScene(sSceneObjectInfo& action);
    void UpdateObjectInScene(sSceneObjectInfo& action, bool relative, bool absolute);
    void SceneRecall(UWORD scene, UBYTE role);
    void SceneDelete(UWORD scene);
    void SceneUploadStart(UWORD scene);
    void SceneUploadDownloadLoopbackTest();
    void CancelSceneUpdate(cVQNetMessage* message);
    bool GetSceneUpdateIsAnyBusy() const;
    void SetSceneUpdateMode(nSceneUpdate::eMode mode) { mUpdateMode = mode; }
    void SetSceneUpdateScope(nSceneUpdate::eScope scope, sSceneObjectInfo& action);

    static void RemoveEmbeddedSceneRecalls(cScene& scene);
    // Removes the index-th embedded recall; true when any is left.
    static bool RemoveEmbeddedSceneRecall(UWORD index, cSceneData& data);

    // Read access for tests and the unit's subclass.
    eState GetState() const { return static_cast<eState>(mState); }
    UWORD GetSceneSceneNumber() const { return mSceneSceneNumber; }
    size_t GetActionQueueSize() const { return mActionQueue.size(); }
    size_t GetRecallQueueSize() const { return mRecallQueue.size(); }
    size_t GetSyncQueueSize() const { return mSyncQueue.size(); }
    bool IsRemoteLinked() const { return mRemoteLinked; }
    bool IsIdle() const { return mState == IDLE || mState == IDLE_NO_REMOTE; }
    nSceneUpdate::eScope GetUpdateScope() const { return mUpdateScope; }
    nSceneUpdate::eMode GetUpdateMode() const { return mUpdateMode; }
    bool IsPreviewMode() const { return mPreviewMode; }

protected:
    // Base steps of an upload part; false when the upload has ended or failed with this part.
    bool ExtractSceneHeader(cVQNetMessage& message);
    bool ExtractSceneDataLength(cVQNetMessage& message);
    bool ExtractSceneData(cVQNetMessage& message);
    void FailUpload(const cVQNetMessage& message, const char* reason);

    // Stores all objects of the unit into `scene` as a batch answered to the requester.
    void StoreAllObjects(UWORD scene, UWORD replyConnectionId, UWORD replyHandle);
    void ProcessEvent(eEvent event, cVQNetMessage* message = nullptr);

    void InformOthersSceneHeaderChanged(UWORD scene);
    void InformOthersSceneNumber(UWORD method, UWORD scene);
    void InformOthersSceneNumberAndRoleID(UWORD method, UWORD scene, UBYTE role);
    void InformOtherObjectsOfSceneUpdateStatusChanged();
    void InformOtherObjectsOfScenePreviewModeStatusChanged();
    void InformObjectsOfNumberOfObjectsInAddObjectQueue(ULONG count);
    void SendSceneRecallComplete();
    void SendSceneHeader(UWORD connectionId, UWORD handle, UWORD method, const cSceneHeader& header);
    void SendSceneData(UWORD connectionId, UWORD handle, UWORD method, const cSceneData& data);
    void SendMessageTo(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload, UWORD length);
    // Addresses and sends mSendMessage as it has been filled.
    void SendPrepared(UWORD connectionId, UWORD handle, UWORD method);
    // Informs the subscribers of `method`, with no origin.
    void InformOthers(UWORD method, const UBYTE* payload, UWORD length);
    // Nothing when either is 0xFFFF.
    void SendReply(UWORD method, UWORD connectionId, UWORD handle);
    using cNetObject::SendReply;
    void RemoveAllButPreserveEmbeddedSceneRecalls(cSceneData& data);
    void RequestSceneFromRemoteSceneManager(UWORD scene);
    void GetObjectHandle(const char* name);
    // The header of a scene: the working one when it is the working scene, else from storage.
    void ReadSceneHeader(UWORD scene, cSceneHeader& header);
    // Loads a scene to change one of its parts; false (logged) when its file exists but
    // could not be read, so that the change is not saved over it.
    bool LoadSceneForEdit(UWORD scene, cScene& content);
    // The working scene is no longer what storage holds: it is loaded again when next used.
    void ForgetWorkingScene();
    void ForgetWorkingSceneIf(UWORD scene);
    // Loads a stored scene as the working scene; true (logged) when its file exists but
    // could not be read: the scene is then empty and must not be saved back over by
    // anything but a whole store.
    bool LoadStoredWorkingScene(UWORD scene, cScene& working);
    // Saves the working scene, unless it was not read (logged).
    bool SaveWorkingScene(cScene& working, bool unreadable);
    // Shared steps of the units' overrides. A download of a number other than a stored
    // scene: the current settings are stored and sent as a batch (reply 3 while busy); any
    // other number gets no answer.
    void DownloadCurrentSettings(cVQNetMessage& message, UWORD scene);
    // Loads a scene to send it to the remote scene manager; when it cannot be read, an empty
    // part makes the remote refuse the upload (reply 3, which moves the synchronisation on)
    // and keep its own copy, rather than take an empty scene.
    bool LoadSceneForRemote(UWORD scene, cScene& content, UWORD connectionId, UWORD handle);
    // Copies a stored scene to the clipboard through `buffer`; the clipboard keeps what it
    // held when the source cannot be read.
    void CopySceneToClipboard(UWORD scene, cScene& buffer);
    // A manual update that queued nothing ends at once with reply 2.
    void EndManualUpdateWithNothingQueued();
    // A manual update whose message cannot be read ends with reply 3.
    void AbandonManualUpdate(cVQNetMessage& message, const char* reason);

    cSceneStorageManagerBase* mStorage;
    cSceneHeader& mWorkingHeader;
    cSceneData& mWorkingData;
    cSceneHeader& mUploadHeader;
    cSceneData& mUploadData;

    int mState;
    std::deque<sSceneObjectInfo> mActionQueue;
    UWORD mBatchRequesterConnectionId;
    UWORD mBatchRequesterHandle;
    bool mStoring;
    bool mUpdating;
    bool mEntryDropped;
    ULONG mRecallCursor;
    char mCurrentObjectName[64];
    UWORD mSceneSceneNumber;
    bool mSceneChanged;
    bool mPreRecallPending;
    bool mRemoteLinked;
    char mRemoteSceneManagerName[SEEK_NAME_SIZE];
    UWORD mRemoteConnectionId;
    UWORD mRemoteHandle;
    std::deque<std::pair<UWORD, UBYTE>> mRecallQueue;
    UBYTE mUploadBlockIndex;
    UWORD mUploadSceneNumber;
    bool mUploading;
    ULONG mUploadByteCount;
    bool mPreviewMode;
    UWORD mPreviewConnectionId;
    nSceneUpdate::eMode mUpdateMode;
    nSceneUpdate::eScope mUpdateScope;
    UWORD mUpdateScopeConnectionId;
    std::deque<UWORD> mUpdateList;
    bool mSeekingLocal;
    bool mSeekingRemote;
    UWORD mFoundHandle;
    UWORD mFoundConnectionId;
    bool mSendRecallComplete;
    bool mLoopback;
    ULONG mLastInformedQueueCount;
    UBYTE mTickCounter;
    std::deque<std::pair<UWORD, eSyncDirection>> mSyncQueue;
    bool mSendingToRemote;
    bool mFetchingFromRemote;
    // Update status per connection: 0 is this process (clients of an offline editor), 1 to
    // 70 the unit links.
    nSceneUpdate::eScope mConnectionUpdateStatus[MAX_CONNECTION_ID + 1];

private:
    void HandleCommand(cVQNetMessage& message);
    void HandleParameter(cVQNetMessage& message);
    void HandleReply(cVQNetMessage& message);
    void RunAction(UBYTE action, eEvent event, int oldState, cVQNetMessage* message);

    void RefuseOperation(eEvent event, int oldState);
    void SendHeadActionToObject();
    void CheckActionQueue();
    void EndBatch();
    void HeadActionNotFound();
    void HeadActionRefused();
    void HeadActionAcknowledged(cVQNetMessage* message);
    void QueueAddObject(cVQNetMessage* message);
    void RemoveObjects(cVQNetMessage* message);
    void AddStatusToWorkingScene(const sSceneObjectInfo& action, const UBYTE* status, ULONG length);
    void PopHeadAndContinue();

    void StartRecallWalk();
    void SeekNextRecallObject();
    void SendRecallObjectStatus();
    void SkipRecallObject();
    void RecallFinished();
    void CheckRecallQueue();

    void SynchroniseStep();
    void RemoteFound(UWORD connectionId, UWORD handle);
    void RemoteSceneHeaderChanged(const cVQNetMessage& message);
    void EndUpload(const cVQNetMessage& message);
    void ClearUpload();

    void StoreScene(cVQNetMessage& message);
    void RecallSceneMessage(cVQNetMessage& message, UBYTE role);
    void EmbeddedRecallMessage(cVQNetMessage& message, UBYTE role);
    void SetHeaderField(cVQNetMessage& message);
    void SetUpdateScopeMessage(cVQNetMessage& message);
    void ApplySceneUpdate(cVQNetMessage& message);
    void ApplyAutoSceneUpdate(cVQNetMessage& message);
    void ConnectionUpdateStatus(cVQNetMessage& message);
    nSceneUpdate::eScope GetAnyConnectionUpdateStatus() const;
    void QueueForAllObjects(sSceneObjectInfo action, eSceneObjectAction kind);

    // True (logged, reply 3 when `replyOnFailure`) when the message holds at least `length` bytes.
    bool CheckLength(cVQNetMessage& message, UWORD length, bool replyOnFailure);
    // True (reply 3 sent) when the scene is locked.
    bool RefuseIfLocked(cVQNetMessage& message, UWORD scene);
    // True when the action was asked for by whoever started the running batch.
    bool IsBatchAction(const sSceneObjectInfo& action) const;
    bool TakeStatus(UWORD scene, const char* name, std::vector<UBYTE>& status);

    cVQNetMessage mSendMessage;
};
