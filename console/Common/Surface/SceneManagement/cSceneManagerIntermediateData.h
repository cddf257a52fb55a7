#pragma once
// The surface side's cache of one unit's scenes. It finds that unit's scene manager, links
// itself to the manager's informing parameters, keeps a copy of all 500 scene headers, and
// turns its owner's requests into the manager's commands, one at a time through a small
// state machine; every result goes back to the owner through
// cSceneManagerIntermediateDataParent. The unit's variant parses downloads of whole scenes
// and recall filters and sends uploads.
//
// Nothing is sent before the manager has been found. A download or upload refused here
// (manager not found, another request running) is reported as failed by a message the
// cache sends itself, so the report arrives after the call returns, as a reply would.
// Texts are cut to the header's field sizes without splitting a UTF-8 character.
//
// Thread rules: message thread only (construction and deletion under the poll lock); the
// header readers and mRoleID are used by the owner under the poll lock. No lock of its own.
#include "SceneNumbers.h"
#include "SceneUpdateTypes.h"
#include "cSceneHeader.h"
#include "cSceneManagerIntermediateDataParent.h"
#include "cSeekObject.h"

#include <QList>
#include <QString>

#include <string>
#include <vector>

class cScene;
class cSceneData;

class cSceneManagerIntermediateData : public cSeekObject
{
public:
    using eSceneDataTarget = nSceneDataTarget::eSceneDataTarget;
    static constexpr eSceneDataTarget SDT_RORAVAZU = nSceneDataTarget::SDT_RORAVAZU;
    static constexpr eSceneDataTarget SDT_SURFACE = nSceneDataTarget::SDT_SURFACE;

    enum eState
    {
        STATE_IDLE = 0,
        STATE_GETTING_SCENE = 1,
        STATE_GETTING_SCENE_HEADER = 2,
        STATE_GETTING_SCENE_RECALL_FILTER = 3,
        STATE_STORING_SCENE = 4,
        STATE_SETTING_SCENE_AND_DATA = 5,
        STATE_UPDATING_SCENES = 6,
    };

    static constexpr UWORD NUMBER_OF_PARAMETERS = 8;
    // Own parameters (the scene manager's informs arrive here through the links).
    enum eParameter : UWORD
    {
        P_SCENE_HEADER_CHANGED = 4096,
        P_SCENE_RECALLED = 4097,
        P_CROSSFADE_TIME = 4098,
        P_LAST_SCENE_RECALLED = 4099,
        P_LAST_EMBEDDED_SCENE_RECALLED = 4100,
        P_ADDING_OBJECTS = 4101,
        P_PREVIEW_MODE = 4102,
        P_UPDATE_STATUS = 4103,
    };
    // Sent by the cache to itself to report a refused download or upload.
    static constexpr UWORD M_REPORT_REFUSED = 300;

    cSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, eSceneDataTarget target,
                                  const char* objectName, const char* prefix, const char* sceneManagerName);
    ~cSceneManagerIntermediateData() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override {}
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    // The unit's side.
    virtual void GotSceneRecallFilter(cVQNetMessage& message) = 0;
    virtual void SceneGotInfo(cVQNetMessage& message) = 0;
    virtual void ExtractSceneHeader(cVQNetMessage& message) = 0;
    virtual void ExtractSceneFilter(cVQNetMessage& message) = 0;
    virtual void ExtractSceneDataLength(cVQNetMessage& message) = 0;
    virtual void ExtractSceneData(cVQNetMessage& message) = 0;
    virtual void UpdateCrossfadeTime(sSceneNumber scene);
    virtual void QueueCurrentSceneCrossfadeTime(cVQNetMessage& message);

    // Requests to the scene manager.
    void GetSceneHeader(sSceneNumber scene);
    void PostGetScene(sSceneNumber scene);
    // True when the store was sent; false (nothing sent) while another request runs or
    // before the scene manager is found.
    bool SceneStoreAll(sSceneNumber scene);
    void Recall(sSceneNumber scene);
    void DeleteScene(sSceneNumber scene);
    void SetSceneName(sSceneNumber scene, const QString& name);
    void SetSceneDescription(sSceneNumber scene, const QString& description);
    void ToggleLock(sSceneNumber scene);
    void Copy(sSceneNumber scene);
    void Paste(sSceneNumber scene);
    void UndoRecall();
    void ResetUndoSceneNumber();
    void PostGetRecallFilter(sSceneNumber scene);
    void SetSceneUpdateMode(nSceneUpdate::eMode mode);
    void SetSceneUpdateScope(nSceneUpdate::eScope scope);
    void CopySceneRecallFilters(sSceneNumber from, const QList<sSceneNumber>& to);

    // Informs of the cache's own parameters (through the links they reach the manager).
    void SetPreviewMode(bool on, bool secondFlag);
    void ResetLastSceneRecalled();
    void DestroyDrivers();

    // The cached headers; a number above 499 gives an empty string, false or 0.
    QString GetSceneName(sSceneNumber scene) const;
    QString GetSceneDescription(sSceneNumber scene) const;
    bool GetSceneExistsWithData(sSceneNumber scene) const;
    bool GetSceneLocked(sSceneNumber scene) const;
    bool GetSceneHasFilters(sSceneNumber scene) const;
    bool GetSceneHasEmbeddedRecalls(sSceneNumber scene) const;
    UWORD GetCrossFadeTime(sSceneNumber scene) const;

    static const char* StateToString(int state);

    eState GetState() const { return mRequestState; }
    eSceneDataTarget GetTarget() const { return mTarget; }
    bool IsSceneManagerFound() const { return mSceneManagerFound; }
    bool IsHeaderPending(UWORD scene) const { return scene < nSceneNumbers::NUMBER_OF_SCENES && mHeaderPending[scene]; }
    sSceneNumber GetLastRecalledSceneNumber() const { return mLastRecalledSceneNumber; }

    // Written by the owner at start and when its user's role changes.
    UBYTE mRoleID;

protected:
    // Logs "Expected state %s, actual state %s, - %s" when the state is not `expected`.
    bool CheckState(eState expected);
    void SetState(eState state) { mRequestState = state; }
    // Sends a request to the found scene manager; false (nothing sent) when it is not found.
    bool SendToSceneManager(UWORD method, const UBYTE* payload, UWORD length, bool ownHandle = true);
    bool SendPreparedToSceneManager(cVQNetMessage& message);
    void InformOwn(UWORD method, const UBYTE* payload, UWORD length);

    // Uploads: the shared guards (idle, found; a refusal is reported as SetSceneFailed),
    // the header record kept for the scene list, and the parts of the base.
    bool BeginSceneUpload(sSceneNumber scene, const cScene& content);
    void SendSceneHeader(const cSceneHeader& header);
    void SendSceneData(const cSceneData& data);
    // Downloads: the data length and pieces into `data` (bounded by its capacity), the end
    // of a download, and its failure.
    void TakeSceneDataLength(cVQNetMessage& message, cSceneData& data);
    void TakeSceneData(cVQNetMessage& message, cSceneData& data);
    void FailSceneDownload(const char* reason);
    void FinishSceneDownload();
    // Scene updates: idle and found, else reported as updated. The 278 message starts with
    // the count and the scene numbers; false (logged, nothing sent) when `extra` more bytes
    // would not fit one message.
    bool BeginSceneUpdate();
    bool SceneListPayload(const QList<sSceneNumber>& scenes, UWORD extra, std::vector<UBYTE>& payload);
    void SendSceneUpdate(const std::vector<UBYTE>& payload);
    // The variants' check of a reply's state: logs "Expected state %s, actual state %s".
    bool CheckReplyState(eState expected);

    // Reports a refusal to the owner through the queue (GetSceneFailed, SetSceneFailed or
    // ScenesUpdated).
    enum eRefusal : UBYTE
    {
        REFUSED_DOWNLOAD = 0,
        REFUSED_UPLOAD = 1,
        REFUSED_UPDATE = 2,
    };
    void ReportRefused(eRefusal refusal);

    cSceneManagerIntermediateDataParent* mParent;
    eSceneDataTarget mTarget;
    UBYTE mReplyCount;
    ULONG mSceneDataReceived;
    sSceneNumber mRecallFilterSceneNumber;
    cSceneHeader mSceneHeaders[nSceneNumbers::NUMBER_OF_SCENES];
    bool mHeaderPending[nSceneNumbers::NUMBER_OF_SCENES];

private:
    void FindSceneManager();
    void CreateAssignments();
    void GetSceneHeaders();
    void GotSceneHeader(cVQNetMessage& message);
    void SceneHeaderDoesNotExist();
    void SceneHeaderChanged(cVQNetMessage& message);
    void UpdateLastSceneRecalled(cVQNetMessage& message);
    void UpdateLastEmbeddedSceneRecalled(cVQNetMessage& message);
    // True when a last-recalled inform is for this cache's role and a new number.
    bool TakeLastRecalled(cVQNetMessage& message);
    void HandleReplyOK(cVQNetMessage& message);
    void HandleReplyFail(cVQNetMessage& message);
    // Guards of the simple requests: idle (logged), found, and a scene 0 to 499.
    bool MaySend(sSceneNumber scene, bool checkRange);
    void SendSceneNumber(UWORD method, sSceneNumber scene);
    void SendSceneAndByte(UWORD method, sSceneNumber scene, UBYTE value);
    void SendSceneText(UWORD method, sSceneNumber scene, const QString& text, size_t maxBytes);
    static bool IsUserScene(sSceneNumber scene) { return scene.mNumber < nSceneNumbers::NUMBER_OF_SCENES; }

    eState mRequestState;
    UWORD mSceneManagerConnectionID;
    UWORD mSceneManagerHandle;
    bool mSceneManagerFound;
    sSceneNumber mRequestedHeaderNumber;
    sSceneNumber mStoringSceneNumber;
    sSceneNumber mLastRecalledSceneNumber;
    sSceneNumber mUploadSceneNumber;
    std::string mNamePrefix;
    std::string mSceneManagerName;
    cVQNetMessage mSendMessage;
};
