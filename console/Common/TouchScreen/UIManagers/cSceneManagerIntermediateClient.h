#pragma once
// The touch screen's scene client ("Scene Manager Intermediate Client", QML
// `UI.sceneManager`): the one object through which the screens see and drive the console's
// scenes. Requests go to the surface's scene hub ("Scene Manager Intermediate") as
// commands; the hub's state comes back as informs of this object's parameters (4096 to
// 4136). Scene headers, recall filters and scene updates go through two scene-data caches
// of its own, one for the rack's and one for the surface's scene manager.
//
// It offers QML the 500 scenes, the cue list and a selection list with a "no scene" entry,
// the current and next scene, the cue list files, the scene-update scope and mode, the
// recall state and the scene keys' confirmation requests, and shows short notifications.
//
// Thread rules: net object callbacks (EntrypointMessage, ActionTick, FoundObject and the
// caches' callbacks) run on the message thread and touch only the message-thread state
// (the "m" members below without "Gui"). QML, the models, the scene items and the
// property writers run on the GUI thread and read only the GUI-thread copies; the message
// thread changes those copies only through queued calls, which also emit the notify
// signals, so every signal of this class is emitted on the GUI thread. GUI-thread code
// calls into the caches and informs its own parameters only under the registry's poll
// lock; commands to the hub are posted to the registry's queue from any thread. The hub's
// address is atomic.
#include "QQmlObjectListModel.h"
#include "QQmlVariantListModel.h"
#include "SceneNumbers.h"
#include "SceneUpdateTypes.h"
#include "TouchScreenPosition.h"
#include "cOptionalListModel.h"
#include "cSceneInfo.h"
#include "cSceneManagerIntermediateDataParent.h"
#include "cSeekObject.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cRoravAzuSceneManagerIntermediateData;
class cRoravAzuSceneSafesOrRecallFilter;
class cSurfaceSceneManagerIntermediateData;
class cSurfaceSceneSafesOrRecallFilter;
class NoSceneInfo;

class cSceneManagerIntermediateClient : public QObject, public cSeekObject, public cSceneManagerIntermediateDataParent
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cSceneInfo>* allScenes READ GetAllScenes CONSTANT)
    Q_PROPERTY(QQmlObjectListModel<cSceneInfo>* cueList READ GetCueListModel CONSTANT)
    Q_PROPERTY(bool cueListSelected READ GetCueListSelected WRITE setCueListSelected NOTIFY cueListSelectedChanged)
    Q_PROPERTY(int currentSceneIndex READ GetCurrentSceneIndex WRITE setCurrentSceneIndex NOTIFY currentSceneIndexChanged)
    Q_PROPERTY(int goSceneIndex READ GetGoSceneIndex WRITE setGoSceneIndex NOTIFY goSceneIndexChanged)
    Q_PROPERTY(bool roravAzuSceneRecallActive READ GetRecallActive NOTIFY sceneRecallActiveUpdated)
    Q_PROPERTY(sSceneNumber sceneBeingRecalled READ GetSceneBeingRecalled NOTIFY sceneRecallActiveUpdated)
    Q_PROPERTY(QQmlVariantListModel* cueListNames READ GetCueListNames CONSTANT)
    Q_PROPERTY(QString lastLoadedCueListName READ GetLastLoadedCueListName NOTIFY lastLoadedCueListNameChanged)
    Q_PROPERTY(bool lastLoadedCueListIsDirty READ GetLastLoadedCueListIsDirty NOTIFY lastLoadedCueListIsDirtyChanged)
    Q_PROPERTY(nSceneUpdate::eScope updateScope READ GetUpdateScope WRITE SetSceneUpdateScope NOTIFY LocalSceneUpdateStatusChangedSignal)
    Q_PROPERTY(nSceneUpdate::eMode updateMode READ GetUpdateMode WRITE SetSceneUpdateMode NOTIFY sceneUpdateModeChanged)
    Q_PROPERTY(bool trackingChanges READ autoSceneUpdateActiveStatus NOTIFY AutoUpdateStatusChangedSignal)
    Q_PROPERTY(cOptionalListModel<cSceneInfoBase>* sceneSelection READ GetSceneSelection CONSTANT)

public:
    static constexpr const char* OBJECT_NAME = "Scene Manager Intermediate Client";
    static constexpr const char* HUB_NAME = "Scene Manager Intermediate";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 41;
    static constexpr int CUE_LIST_LENGTH = nSceneNumbers::NUMBER_OF_SCENES;
    // A hub that was not found is sought again after this many ticks.
    static constexpr int SEEK_RETRY_TICKS = 50;
    static constexpr size_t CUE_LIST_NAME_BYTES = 20;
    static constexpr int NOTIFICATION_MS = 2000;
    // A recall's countdown settles this many ticks after its crossfade ends.
    static constexpr int SETTLING_TICKS = 99;

    // Commands to the hub.
    enum eHubCommand : UWORD
    {
        C_UNDO_RECALL = 256,
        C_COPY = 257,
        C_PASTE = 258,
        C_DELETE = 259,
        C_GO = 260,
        C_STORE = 261,
        C_RECALL_CURRENT_SETTINGS = 262,
        C_SET_CURRENT_INDEX = 263,
        C_SET_GO_INDEX = 264,
        C_SET_CURRENT_AND_GO_INDEX = 265,
        C_SET_CUE_LIST = 266,
        C_GET_CUE_LIST_NAMES = 267,
        C_OPEN_CUE_LIST = 268,
        C_SAVE_CUE_LIST = 269,
        C_DELETE_CUE_LIST = 270,
        C_RECALL_CONFIRMATION_REPLY = 4123,
        C_UNDO_CONFIRMATION_REPLY = 4125,
        C_STORE_CONFIRMATION_REPLY = 4127,
    };
    // The client's own parameters (informs of the hub and the rack arrive on them).
    enum eParameter : UWORD
    {
        P_SCENE_RECALLED = 4096,
        P_INDEXES = 4097,
        P_CUE_LIST_SELECTED = 4098,
        P_CUE_LIST = 4099,
        P_GO_PERFORMED = 4100,
        P_SCENE_STORING = 4101,
        P_SCENE_COPYING = 4102,
        P_SCENE_PASTING = 4103,
        P_SCENE_LIST_FULL = 4104,
        P_SCENE_UNDO = 4105,
        P_CLEAR_CUE_FILES = 4106,
        P_ADD_CUE_FILE = 4107,
        P_DELETE_CUE_FILE = 4108,
        P_CUE_FILE_LOADING = 4109,
        P_CUE_FILE_DIRTY = 4110,
        P_CUE_LIST_CHANGED = 4111,
        P_LEFT_UPDATE_SWITCH = 4112,
        P_RIGHT_UPDATE_SWITCH = 4113,
        P_RECALL_CONFIRMATION_REQUEST = 4122,
        P_UNDO_CONFIRMATION_REQUEST = 4124,
        P_STORE_CONFIRMATION_REQUEST = 4126,
        P_CLOSE_POPUPS = 4128,
        P_WAITING_FOR_EDIT_CONFIRMATION = 4129,
        P_EMBEDDED_RECALL = 4134,
        P_RECALL_STARTED = 4135,
        P_REMOTE_UPDATE_SCOPE = 4136,
    };

    // Construct under the registry's poll lock (it registers net objects).
    cSceneManagerIntermediateClient();
    ~cSceneManagerIntermediateClient() override;

    // ---- Net object (message thread)
    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    // ---- Cache callbacks (message thread)
    void SceneHeaderChanged(eSceneDataTarget target, sSceneNumber scene) override;
    void SceneRecalled(eSceneDataTarget target, sSceneNumber scene) override;
    void SceneRecallFilterReceived(eSceneDataTarget target, sSceneNumber scene) override;
    void SceneStored(eSceneDataTarget, sSceneNumber) override {}
    void SceneReceived(eSceneDataTarget) override {}
    void GetSceneFailed(eSceneDataTarget) override {}
    void SceneSet(eSceneDataTarget) override {}
    void SetSceneFailed(eSceneDataTarget) override {}
    void ScenesUpdated(eSceneDataTarget target) override;
    void LastRecalledSceneNumberChanged(eSceneDataTarget target, sSceneNumber scene) override;
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget, sSceneNumber) override {}
    void GotAllHeaders(eSceneDataTarget target) override;
    void AddingObjectBusyStatusChanged(eSceneDataTarget target, unsigned int count) override;
    void PreviewModeStatusChanged(eSceneDataTarget target, bool on) override;
    void SceneUpdateStatusChanged(eSceneDataTarget target, nSceneUpdate::eScope scope) override;
    sSceneNumber GetCurrentSceneNumber() override;

    // ---- Commands to the hub (any thread; dropped with a log until the hub is found)
    void Copy(sSceneNumber scene);
    void Paste(sSceneNumber scene);
    void DeleteScene(sSceneNumber scene);
    void SceneStoreAll(sSceneNumber scene);
    void StoreCurrentSettings();
    void RecallCurrentSettings();
    void SetCurrentSceneIndex(UWORD index);
    void SetGoSceneIndex(UWORD index);
    void SetCurrentAndGoSceneIndex(UWORD current, UWORD go);
    void SetCuelist(const UWORD* scenes);
    bool IsHubFound() const { return mHubFound; }

    // ---- GUI thread
    // The scene a list index stands for (the cue entry while the cue list is selected);
    // 0xFFFF above 499 or for an empty cue entry.
    sSceneNumber SceneIndexToNumber(UWORD index) const;
    sSceneNumber GetLastSceneRecalled() const { return mGuiSurfaceLastRecalled; }
    bool GetSceneIsAllowed(sSceneNumber scene) const;
    sSceneHeaderState ReadSceneHeaderState(sSceneNumber scene) const;
    UWORD GetCrossFadeTime(sSceneNumber scene) const;
    void SetSceneUpdateMode(nSceneUpdate::eMode mode);
    void SetSceneUpdateScope(nSceneUpdate::eScope scope);
    void SetPreviewMode(bool on, bool second);
    void ApplySceneUpdate(const QList<sSceneNumber>& scenes, const cRoravAzuSceneSafesOrRecallFilter* rackFilter,
                          const cSurfaceSceneSafesOrRecallFilter* surfaceFilter);
    void PostGetSceneRecallFilters(sSceneNumber scene);
    void CopySceneRecallFilters(sSceneNumber from, const QList<sSceneNumber>& to);
    void InformWaitingForSceneEditConfirmation(bool waiting);
    void SetSceneCrossFadeMax(sSceneNumber scene);
    void StartSceneCrossFade(sSceneNumber scene);
    void DestroyDrivers();

    cRoravAzuSceneManagerIntermediateData* GetRoravAzuData() const { return mRoravAzuData.get(); }
    cSurfaceSceneManagerIntermediateData* GetSurfaceData() const { return mSurfaceData.get(); }

    // Qt face readers (GUI-thread copies).
    QQmlObjectListModel<cSceneInfo>* GetAllScenes() const { return mAllScenes; }
    QQmlObjectListModel<cSceneInfo>* GetCueListModel() const { return mCueListModel; }
    cOptionalListModel<cSceneInfoBase>* GetSceneSelection() const { return mSceneSelection; }
    QQmlVariantListModel* GetCueListNames() const { return mCueListNames; }
    bool GetCueListSelected() const { return mGuiCueListSelected; }
    int GetCurrentSceneIndex() const { return mGuiCurrentSceneIndex; }
    int GetGoSceneIndex() const { return mGuiGoSceneIndex; }
    bool GetRecallActive() const { return mGuiRecallActive; }
    sSceneNumber GetSceneBeingRecalled() const { return mGuiSceneBeingRecalled; }
    QString GetLastLoadedCueListName() const { return mLastLoadedCueListName; }
    bool GetLastLoadedCueListIsDirty() const { return mLastLoadedCueListIsDirty; }
    nSceneUpdate::eScope GetUpdateScope() const { return mGuiLocalUpdateScope; }
    nSceneUpdate::eScope GetRemoteUpdateScope() const { return mGuiRemoteUpdateScope; }
    nSceneUpdate::eMode GetUpdateMode() const { return mUpdateMode; }
    const QVector<UWORD>& GetCueList() const { return mGuiCueList; }

    void setCueListSelected(bool selected);
    void setCurrentSceneIndex(int index);
    void setGoSceneIndex(int index);

public slots:
    bool cueListExists(const QString& name) const;
    void openCueList(const QString& name);
    void saveCueList(const QString& name);
    void deleteCueList(const QString& name);
    void performGo();
    void undoRecall();
    bool autoSceneUpdateActiveStatus() const;
    void surfaceSceneRecallConfirmationReply(bool PositiveResponse);
    void surfaceUndoSceneRecallConfirmationReply(bool PositiveResponse);
    void surfaceSceneStoreConfirmationReply(bool PositiveResponse, UWORD SceneIndex);
    void flushCueListModelToManager();
    void UpdateCueListModel();

    void SceneCopied(sSceneNumber scene);
    void ScenePasted(sSceneNumber scene);
    void SceneWasStored(sSceneNumber scene);
    void SceneListWasFull();
    void SceneUndoActioned();
    void ClearingCueFileList();
    void AddingCueFileName(const QString& name);
    void DeletingCueFileName(const QString& name);
    void CueFileNameLoaded(const QString& name);
    void CueFileNowDirtyChanged(bool dirty);
    void ShowRecalled(const QString& ShowName);
    void RoleProfileChanged();
    void UpdateSceneHeader(sSceneNumber scene);

signals:
    void SceneRecalledSignal(QString SceneName, sSceneNumber SceneNumber);
    void SceneHeaderChangedSignal(sSceneNumber scene);
    void sceneRecallCancelled();
    void SceneIndexesChanged(UWORD CurrentSceneIndex, sSceneNumber CurrentSceneNumber, UWORD GoSceneIndex,
                             sSceneNumber GoSceneNumber);
    void LastRecalledSceneNumberChangedSignal(sSceneNumber scene);
    void RoravAzuSceneRecallCrossFadeUpdated();
    void sceneRecallActiveUpdated(bool RecallActive);
    void cueListSelectedChanged(bool UseCueList);
    void GoPerformedSignal();
    void ScenesUpdateCompleteSignal();
    void RoravAzuSceneRecallFilterReceived(sSceneNumber scene);
    void SurfaceSceneRecallFilterReceived(sSceneNumber scene);
    void SceneCopying(sSceneNumber scene);
    void ScenePasteing(sSceneNumber scene);
    void SceneStoring(sSceneNumber scene);
    void SceneListFull();
    void SceneUndo();
    void CurrentSettingsStored();
    void SceneCurrentSettingsRecalled();
    void SurfaceUpdateSwitchIsPressed(nTouchScreen::ePosition position);
    void surfaceSceneRecallConfirmationRequest(UWORD sceneIndex);
    void surfaceUndoSceneRecallConfirmationRequest();
    void surfaceSceneStoreAllConfirmationRequest(UWORD sceneIndex);
    void CuelistChanged();
    void lastLoadedCueListNameChanged(QString Name);
    void lastLoadedCueListIsDirtyChanged(bool NowDirty);
    void DisplaySceneAddingObjectsBusyStatus();
    void RemoveSceneAddingObjectsBusyStatus();
    void SceneAddingObjectsBusyStatusChanged(int NumberOfAddObjects);
    void PreviewModeStatusChangedSignal(bool on);
    void AutoUpdateStatusChangedSignal(bool AutoUpdateActive);
    void LocalSceneUpdateStatusChangedSignal();
    void RemoteSceneUpdateStatusChangedSignal();
    void sceneUpdateModeChanged(nSceneUpdate::eMode mode);
    void ClearCueFileList();
    void AddCueFileName(QString name);
    void DeleteCueFileName(QString name);
    void CueFileNameLoading(QString name);
    void CueFileNowDirty(bool dirty);
    void currentSceneIndexChanged(int index);
    void goSceneIndexChanged(int index);
    void requestClosePopups();

private:
    void CreateAssignments();
    void InitSceneList();
    void ConnectSignalSlots();
    // Runs `call` later on the GUI thread (in posting order).
    void PostToGui(std::function<void()> call);
    void SendToHub(UWORD method, const UBYTE* payload, UWORD length);
    void SendSceneNumber(UWORD method, sSceneNumber scene);
    void SendCueListName(UWORD method, const QString& name);
    void InformOwn(UWORD method, const UBYTE* payload, UWORD length);
    static QString ReadText(const cVQNetMessage& message, UWORD offset);
    bool IsKnownTarget(eSceneDataTarget target) const;
    void ShowNotification(const QString& text) const;

    // Message-thread halves of the informs.
    void CurrentAndGoSceneSet(const cVQNetMessage& message);
    void CueListReceived(const cVQNetMessage& message);
    void EmbeddedRecallChanged(bool active);
    void RecallStarted(sSceneNumber scene);
    void RemoteUpdateScopeChanged(nSceneUpdate::eScope scope);
    void RecomputeCrossFadeTicks(UWORD scene);
    void TickSeek();
    void TickRecallState();
    // Publishes the recall state to the GUI copies and emits its signal there.
    void PublishRecallState(bool crossFadeUpdated);
    void PublishCrossFadeUpdated();
    void SetRoleOnCaches();
    void CueListRowsChanged();

    // Message thread.
    std::unique_ptr<cRoravAzuSceneManagerIntermediateData> mRoravAzuData;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurfaceData;
    std::atomic<UWORD> mHubHandle;
    std::atomic<UWORD> mHubConnectionID;
    std::atomic<bool> mHubFound;
    std::string mHubName;
    int mSeekTicks;
    sSceneNumber mSurfaceLastRecalledSceneNumber;
    sSceneNumber mRoravAzuLastRecalledSceneNumber;
    UWORD mCurrentSceneIndex;
    UWORD mGoSceneIndex;
    bool mCueListSelected;
    UWORD mCueList[CUE_LIST_LENGTH];
    nSceneUpdate::eScope mLocalUpdateScope;
    nSceneUpdate::eScope mRemoteUpdateScope;
    bool mRoravAzuCurrentSettingsRecalled;
    bool mSurfaceCurrentSettingsRecalled;
    ULONG mRoravAzuAddingObjects;
    ULONG mSurfaceAddingObjects;
    bool mRoravAzuUpdatePending;
    bool mSurfaceUpdatePending;
    bool mCrossFadeActive;
    bool mRecallActive;
    sSceneNumber mSceneBeingRecalled;
    bool mEmbeddedRecallActive;
    UWORD mCrossFadeTicks[nSceneNumbers::NUMBER_OF_SCENES];
    int mCrossFadeCountdown[nSceneNumbers::NUMBER_OF_SCENES];

    // GUI thread.
    int mGuiCurrentSceneIndex;
    int mGuiGoSceneIndex;
    bool mGuiCueListSelected;
    QVector<UWORD> mGuiCueList;
    bool mGuiRecallActive;
    sSceneNumber mGuiSceneBeingRecalled;
    sSceneNumber mGuiSurfaceLastRecalled;
    nSceneUpdate::eScope mGuiLocalUpdateScope;
    nSceneUpdate::eScope mGuiRemoteUpdateScope;
    nSceneUpdate::eMode mUpdateMode;
    QString mLastLoadedCueListName;
    bool mLastLoadedCueListIsDirty;
    QQmlVariantListModel* mCueListNames;
    QQmlObjectListModel<cSceneInfo>* mAllScenes;
    QQmlObjectListModel<cSceneInfo>* mCueListModel;
    NoSceneInfo* mNoSceneInfo;
    cOptionalListModel<cSceneInfoBase>* mSceneSelection;
};
