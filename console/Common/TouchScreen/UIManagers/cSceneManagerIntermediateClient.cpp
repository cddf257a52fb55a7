#include "cSceneManagerIntermediateClient.h"

#include "DebugTrace.h"
#include "NoSceneInfo.h"
#include "SceneNotification.h"
#include "MessageTextField.h"
#include "SoftControlLinks.h"
#include "Syscall.h"
#include "cMeteringObjectNames.h"
#include "cRoravAzuSceneManagerIntermediateData.h"
#include "cSurfaceSceneManagerIntermediateData.h"

#include <QMetaObject>
#include <QThread>

#include <string>

namespace
{
const char* const RACK_CACHE_NAME = "Client RoravAzu Scene Manager Intermediate Data";
const char* const SURFACE_CACHE_NAME = "Client Surface Scene Manager Intermediate Data";
const char* const RACK_SCENE_MANAGER = "RoravAzu Scene Manager";
const char* const SURFACE_SCENE_MANAGER = "Surface Scene Manager";
const char* const EMBEDDED_SCENE_RECALL = "Embedded Scene Recall";
const UWORD NO_SCENE = nSceneNumbers::NO_SCENE_NUMBER;

struct sHubLink
{
    UWORD mParameter;
    bool mSync;
    bool mBidirectional;
};

// The hub's parameters that reach the client, in the order they are queued.
const sHubLink HUB_LINKS[] = {
    {4096, false, false}, {4100, false, false}, {4101, false, false}, {4102, false, false}, {4103, false, false},
    {4104, false, false}, {4105, false, false}, {4106, false, false}, {4107, false, false}, {4108, false, false},
    {4109, true, false},  {4110, true, false},  {4097, true, false},  {4098, true, true},   {4099, true, false},
    {4122, false, false}, {4124, false, false}, {4126, false, false}, {4112, false, false}, {4113, false, false},
    {4128, false, false},
};
} // namespace

cSceneManagerIntermediateClient::cSceneManagerIntermediateClient()
    : QObject(nullptr)
    , cSeekObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true, 0)
    , mHubHandle(INVALID_HANDLE)
    , mHubConnectionID(INVALID_CONNECTION_ID)
    , mHubFound(false)
    , mSeekTicks(0)
    , mSurfaceLastRecalledSceneNumber(NO_SCENE)
    , mRoravAzuLastRecalledSceneNumber(NO_SCENE)
    , mCurrentSceneIndex(0)
    , mGoSceneIndex(0)
    , mCueListSelected(false)
    , mLocalUpdateScope(nSceneUpdate::NO_SCOPE)
    , mRemoteUpdateScope(nSceneUpdate::NO_SCOPE)
    , mRoravAzuCurrentSettingsRecalled(false)
    , mSurfaceCurrentSettingsRecalled(false)
    , mRoravAzuAddingObjects(0)
    , mSurfaceAddingObjects(0)
    , mRoravAzuUpdatePending(false)
    , mSurfaceUpdatePending(false)
    , mCrossFadeActive(false)
    , mRecallActive(false)
    , mSceneBeingRecalled(NO_SCENE)
    , mEmbeddedRecallActive(false)
    , mGuiCurrentSceneIndex(0)
    , mGuiGoSceneIndex(0)
    , mGuiCueListSelected(false)
    , mGuiCueList(CUE_LIST_LENGTH, NO_SCENE)
    , mGuiRecallActive(false)
    , mGuiSceneBeingRecalled(NO_SCENE)
    , mGuiSurfaceLastRecalled(NO_SCENE)
    , mGuiLocalUpdateScope(nSceneUpdate::NO_SCOPE)
    , mGuiRemoteUpdateScope(nSceneUpdate::NO_SCOPE)
    , mUpdateMode(nSceneUpdate::NO_MODE)
    , mLastLoadedCueListIsDirty(false)
    , mCueListNames(nullptr)
    , mAllScenes(nullptr)
    , mCueListModel(nullptr)
    , mNoSceneInfo(nullptr)
    , mSceneSelection(nullptr)
{
    setObjectName(QString::fromLatin1(OBJECT_NAME));
    std::fill(mCueList, mCueList + CUE_LIST_LENGTH, NO_SCENE);
    std::fill(mCrossFadeTicks, mCrossFadeTicks + nSceneNumbers::NUMBER_OF_SCENES, 0);
    std::fill(mCrossFadeCountdown, mCrossFadeCountdown + nSceneNumbers::NUMBER_OF_SCENES, 0);
    mCueListNames = new QQmlVariantListModel(this);

    const std::string rackPrefix = cMeteringObjectNames::RackPrefix();
    const std::string surfacePrefix = cMeteringObjectNames::SurfacePrefix();
    mRoravAzuData = std::make_unique<cRoravAzuSceneManagerIntermediateData>(this, RACK_CACHE_NAME, rackPrefix.c_str(),
                                                                            RACK_SCENE_MANAGER);
    mSurfaceData = std::make_unique<cSurfaceSceneManagerIntermediateData>(this, SURFACE_CACHE_NAME,
                                                                          surfacePrefix.c_str(), SURFACE_SCENE_MANAGER);
    ConnectSignalSlots();
    // The role manager joins here once its class exists; until then the role is 0 and every
    // scene is allowed.
    SetRoleOnCaches();
    CreateAssignments();
    InitSceneList();
}

cSceneManagerIntermediateClient::~cSceneManagerIntermediateClient()
{
    cSyscallPollLocker lock;
    Unregister();
    mRoravAzuData.reset();
    mSurfaceData.reset();
}

void cSceneManagerIntermediateClient::DestroyDrivers()
{
    cSyscallPollLocker lock;
    Unregister();
    mRoravAzuData->DestroyDrivers();
    mSurfaceData->DestroyDrivers();
}

// ---- Construction ---------------------------------------------------------------------------

void cSceneManagerIntermediateClient::ConnectSignalSlots()
{
    // Every signal is emitted on the GUI thread, where this object lives: the pairs are
    // direct calls there.
    connect(this, &cSceneManagerIntermediateClient::SceneCopying, this, &cSceneManagerIntermediateClient::SceneCopied);
    connect(this, &cSceneManagerIntermediateClient::ScenePasteing, this, &cSceneManagerIntermediateClient::ScenePasted);
    connect(this, &cSceneManagerIntermediateClient::SceneStoring, this, &cSceneManagerIntermediateClient::SceneWasStored);
    connect(this, &cSceneManagerIntermediateClient::SceneListFull, this, &cSceneManagerIntermediateClient::SceneListWasFull);
    connect(this, &cSceneManagerIntermediateClient::SceneUndo, this, &cSceneManagerIntermediateClient::SceneUndoActioned);
    connect(this, &cSceneManagerIntermediateClient::SceneHeaderChangedSignal, this,
            &cSceneManagerIntermediateClient::UpdateSceneHeader);
    connect(this, &cSceneManagerIntermediateClient::ClearCueFileList, this,
            &cSceneManagerIntermediateClient::ClearingCueFileList);
    connect(this, &cSceneManagerIntermediateClient::AddCueFileName, this,
            &cSceneManagerIntermediateClient::AddingCueFileName);
    connect(this, &cSceneManagerIntermediateClient::DeleteCueFileName, this,
            &cSceneManagerIntermediateClient::DeletingCueFileName);
    connect(this, &cSceneManagerIntermediateClient::CueFileNameLoading, this,
            &cSceneManagerIntermediateClient::CueFileNameLoaded);
    connect(this, &cSceneManagerIntermediateClient::CueFileNowDirty, this,
            &cSceneManagerIntermediateClient::CueFileNowDirtyChanged);
    connect(this, &cSceneManagerIntermediateClient::CuelistChanged, this,
            &cSceneManagerIntermediateClient::UpdateCueListModel);
}

void cSceneManagerIntermediateClient::CreateAssignments()
{
    mHubName = cMeteringObjectNames::SurfacePrefix() + HUB_NAME;
    const std::string& hub = mHubName;
    const std::string rackPrefix = cMeteringObjectNames::RackPrefix();
    const std::string embedded = rackPrefix + EMBEDDED_SCENE_RECALL;
    const std::string rackManager = rackPrefix + RACK_SCENE_MANAGER;
    SeekObject(hub.c_str());
    for (const sHubLink& link : HUB_LINKS)
        QueueSoftControlLink(OBJECT_NAME, hub.c_str(), link.mParameter, OBJECT_NAME, link.mParameter, link.mSync ? 1 : 0,
                             link.mBidirectional);
    QueueSoftControlLink(OBJECT_NAME, OBJECT_NAME, P_WAITING_FOR_EDIT_CONFIRMATION, hub.c_str(),
                         P_WAITING_FOR_EDIT_CONFIRMATION, 0, false);
    QueueSoftControlLink(OBJECT_NAME, embedded.c_str(), 4096, OBJECT_NAME, P_EMBEDDED_RECALL, 1, false);
    QueueSoftControlLink(OBJECT_NAME, rackManager.c_str(), 4116, OBJECT_NAME, P_RECALL_STARTED, 0, false);
    QueueSoftControlLink(OBJECT_NAME, rackManager.c_str(), 4114, OBJECT_NAME, P_REMOTE_UPDATE_SCOPE, 1, false);
}

void cSceneManagerIntermediateClient::InitSceneList()
{
    mAllScenes = new QQmlObjectListModel<cSceneInfo>(this);
    mCueListModel = new QQmlObjectListModel<cSceneInfo>(this);
    QList<cSceneInfo*> scenes;
    scenes.reserve(nSceneNumbers::NUMBER_OF_SCENES);
    for (UWORD scene = 0; scene < nSceneNumbers::NUMBER_OF_SCENES; ++scene)
        scenes.append(new cSceneInfo(sSceneNumber(scene), this, this));
    mAllScenes->append(scenes);
    UpdateCueListModel();
    connect(mCueListModel, &QAbstractItemModel::rowsInserted, this, &cSceneManagerIntermediateClient::CueListRowsChanged);
    connect(mCueListModel, &QAbstractItemModel::rowsRemoved, this, &cSceneManagerIntermediateClient::CueListRowsChanged);
    connect(mCueListModel, &QAbstractItemModel::rowsMoved, this, &cSceneManagerIntermediateClient::CueListRowsChanged);
    mNoSceneInfo = new NoSceneInfo(this);
    mSceneSelection = new cOptionalListModel<cSceneInfoBase>(mNoSceneInfo, this);
    mSceneSelection->setSourceModel(mAllScenes);
}

// ---- Helpers --------------------------------------------------------------------------------

void cSceneManagerIntermediateClient::PostToGui(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void cSceneManagerIntermediateClient::SendToHub(UWORD method, const UBYTE* payload, UWORD length)
{
    if (!mHubFound)
    {
        DEBUG_ERR("%s - %s not found; command %d dropped", OBJECT_NAME, HUB_NAME, method);
        return;
    }
    cVQNetMessage message(length);
    message.mConnectionId = mHubConnectionID;
    message.mDestination = mHubHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    for (UWORD i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(payload[i], i);
    SyscallSendMessage(message);
}

void cSceneManagerIntermediateClient::SendSceneNumber(UWORD method, sSceneNumber scene)
{
    const UBYTE payload[2] = {static_cast<UBYTE>(scene.mNumber >> 8), static_cast<UBYTE>(scene.mNumber & 0xFF)};
    SendToHub(method, payload, 2);
}

void cSceneManagerIntermediateClient::InformOwn(UWORD method, const UBYTE* payload, UWORD length)
{
    cVQNetMessage message(length);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    for (UWORD i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(payload[i], i);
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

bool cSceneManagerIntermediateClient::IsKnownTarget(eSceneDataTarget target) const
{
    if (target == nSceneDataTarget::SDT_RORAVAZU || target == nSceneDataTarget::SDT_SURFACE)
        return true;
    DEBUG_ERR("Unhandled eSceneDataTarget: %d", static_cast<int>(target));
    return false;
}

void cSceneManagerIntermediateClient::ShowNotification(const QString& text) const { ShowSceneNotification(text); }

void cSceneManagerIntermediateClient::SetRoleOnCaches()
{
    cSyscallPollLocker lock;
    mRoravAzuData->mRoleID = 0;
    mSurfaceData->mRoleID = 0;
}

// ---- Commands -------------------------------------------------------------------------------

void cSceneManagerIntermediateClient::undoRecall() { SendToHub(C_UNDO_RECALL, nullptr, 0); }
void cSceneManagerIntermediateClient::Copy(sSceneNumber scene) { SendSceneNumber(C_COPY, scene); }
void cSceneManagerIntermediateClient::Paste(sSceneNumber scene) { SendSceneNumber(C_PASTE, scene); }
void cSceneManagerIntermediateClient::DeleteScene(sSceneNumber scene) { SendSceneNumber(C_DELETE, scene); }
void cSceneManagerIntermediateClient::performGo() { SendToHub(C_GO, nullptr, 0); }
void cSceneManagerIntermediateClient::SceneStoreAll(sSceneNumber scene) { SendSceneNumber(C_STORE, scene); }

void cSceneManagerIntermediateClient::StoreCurrentSettings()
{
    SendSceneNumber(C_STORE, sSceneNumber(nSceneNumbers::CURRENT_SETTINGS_SCENE_NUMBER));
}

void cSceneManagerIntermediateClient::RecallCurrentSettings() { SendToHub(C_RECALL_CURRENT_SETTINGS, nullptr, 0); }
void cSceneManagerIntermediateClient::SetCurrentSceneIndex(UWORD index) { SendSceneNumber(C_SET_CURRENT_INDEX, sSceneNumber(index)); }
void cSceneManagerIntermediateClient::SetGoSceneIndex(UWORD index) { SendSceneNumber(C_SET_GO_INDEX, sSceneNumber(index)); }

void cSceneManagerIntermediateClient::SetCurrentAndGoSceneIndex(UWORD current, UWORD go)
{
    const UBYTE payload[4] = {static_cast<UBYTE>(current >> 8), static_cast<UBYTE>(current & 0xFF),
                              static_cast<UBYTE>(go >> 8), static_cast<UBYTE>(go & 0xFF)};
    SendToHub(C_SET_CURRENT_AND_GO_INDEX, payload, 4);
}

void cSceneManagerIntermediateClient::SetCuelist(const UWORD* scenes)
{
    UBYTE payload[CUE_LIST_LENGTH * 2];
    for (int i = 0; i < CUE_LIST_LENGTH; ++i)
    {
        payload[2 * i] = static_cast<UBYTE>(scenes[i] >> 8);
        payload[2 * i + 1] = static_cast<UBYTE>(scenes[i] & 0xFF);
    }
    SendToHub(C_SET_CUE_LIST, payload, sizeof(payload));
}

void cSceneManagerIntermediateClient::SendCueListName(UWORD method, const QString& name)
{
    cVQNetMessage field(CUE_LIST_NAME_BYTES + 1);
    PutMessageTextField(field, 0, name, CUE_LIST_NAME_BYTES + 1);
    SendToHub(method, field.GetDataBuffer(), CUE_LIST_NAME_BYTES + 1);
}

void cSceneManagerIntermediateClient::openCueList(const QString& name) { SendCueListName(C_OPEN_CUE_LIST, name); }
void cSceneManagerIntermediateClient::saveCueList(const QString& name) { SendCueListName(C_SAVE_CUE_LIST, name); }
void cSceneManagerIntermediateClient::deleteCueList(const QString& name) { SendCueListName(C_DELETE_CUE_LIST, name); }

void cSceneManagerIntermediateClient::surfaceSceneRecallConfirmationReply(bool PositiveResponse)
{
    const UBYTE payload = PositiveResponse ? 1 : 0;
    SendToHub(C_RECALL_CONFIRMATION_REPLY, &payload, 1);
    emit requestClosePopups();
}

void cSceneManagerIntermediateClient::surfaceUndoSceneRecallConfirmationReply(bool PositiveResponse)
{
    const UBYTE payload = PositiveResponse ? 1 : 0;
    SendToHub(C_UNDO_CONFIRMATION_REPLY, &payload, 1);
    emit requestClosePopups();
}

void cSceneManagerIntermediateClient::surfaceSceneStoreConfirmationReply(bool PositiveResponse, UWORD SceneIndex)
{
    const UBYTE payload[3] = {static_cast<UBYTE>(PositiveResponse ? 1 : 0), static_cast<UBYTE>(SceneIndex >> 8),
                              static_cast<UBYTE>(SceneIndex & 0xFF)};
    SendToHub(C_STORE_CONFIRMATION_REPLY, payload, 3);
    emit requestClosePopups();
}

// ---- GUI-thread operations ------------------------------------------------------------------

sSceneNumber cSceneManagerIntermediateClient::SceneIndexToNumber(UWORD index) const
{
    if (index >= nSceneNumbers::NUMBER_OF_SCENES)
        return sSceneNumber(NO_SCENE);
    if (mGuiCueListSelected)
        return sSceneNumber(mGuiCueList.value(index, NO_SCENE));
    return sSceneNumber(index);
}

bool cSceneManagerIntermediateClient::GetSceneIsAllowed(sSceneNumber) const
{
    // Without a role manager the role is 0, which may use every scene.
    return true;
}

sSceneHeaderState cSceneManagerIntermediateClient::ReadSceneHeaderState(sSceneNumber scene) const
{
    sSceneHeaderState state;
    cSyscallPollLocker lock;
    const cSceneManagerIntermediateData& rack = *mRoravAzuData;
    const cSceneManagerIntermediateData& surface = *mSurfaceData;
    state.mName = rack.GetSceneName(scene);
    state.mDescription = rack.GetSceneDescription(scene);
    state.mExists = rack.GetSceneExistsWithData(scene) || surface.GetSceneExistsWithData(scene);
    state.mLocked = rack.GetSceneLocked(scene);
    state.mFilter = rack.GetSceneHasFilters(scene) || surface.GetSceneHasFilters(scene);
    state.mCrossFade = rack.GetCrossFadeTime(scene) != 0;
    state.mEmbeddedRecall = rack.GetSceneHasEmbeddedRecalls(scene) || surface.GetSceneHasEmbeddedRecalls(scene);
    return state;
}

UWORD cSceneManagerIntermediateClient::GetCrossFadeTime(sSceneNumber scene) const
{
    cSyscallPollLocker lock;
    return mRoravAzuData->GetCrossFadeTime(scene);
}

void cSceneManagerIntermediateClient::SetSceneUpdateMode(nSceneUpdate::eMode mode)
{
    mUpdateMode = mode;
    {
        cSyscallPollLocker lock;
        mRoravAzuData->SetSceneUpdateMode(mode);
        mSurfaceData->SetSceneUpdateMode(mode);
    }
    emit sceneUpdateModeChanged(mode);
}

void cSceneManagerIntermediateClient::SetSceneUpdateScope(nSceneUpdate::eScope scope)
{
    // The scope shown changes when the rack's cache reports it back.
    cSyscallPollLocker lock;
    mRoravAzuData->SetSceneUpdateScope(scope);
    mSurfaceData->SetSceneUpdateScope(scope);
}

void cSceneManagerIntermediateClient::SetPreviewMode(bool on, bool second)
{
    {
        cSyscallPollLocker lock;
        mRoravAzuData->SetPreviewMode(on, second);
        mSurfaceData->SetPreviewMode(on, second);
    }
    emit PreviewModeStatusChangedSignal(on);
}

void cSceneManagerIntermediateClient::ApplySceneUpdate(const QList<sSceneNumber>& scenes,
                                                       const cRoravAzuSceneSafesOrRecallFilter* rackFilter,
                                                       const cSurfaceSceneSafesOrRecallFilter* surfaceFilter)
{
    cSyscallPollLocker lock;
    mRoravAzuUpdatePending = true;
    mSurfaceUpdatePending = true;
    mRoravAzuData->UpdateScenes(scenes, rackFilter);
    mSurfaceData->UpdateScenes(scenes, surfaceFilter);
}

void cSceneManagerIntermediateClient::PostGetSceneRecallFilters(sSceneNumber scene)
{
    cSyscallPollLocker lock;
    mRoravAzuData->PostGetRecallFilter(scene);
    mSurfaceData->PostGetRecallFilter(scene);
}

void cSceneManagerIntermediateClient::CopySceneRecallFilters(sSceneNumber from, const QList<sSceneNumber>& to)
{
    cSyscallPollLocker lock;
    mRoravAzuData->CopySceneRecallFilters(from, to);
    mSurfaceData->CopySceneRecallFilters(from, to);
}

void cSceneManagerIntermediateClient::InformWaitingForSceneEditConfirmation(bool waiting)
{
    const UBYTE payload = waiting ? 1 : 0;
    InformOwn(P_WAITING_FOR_EDIT_CONFIRMATION, &payload, 1);
}

void cSceneManagerIntermediateClient::SetSceneCrossFadeMax(sSceneNumber scene)
{
    cSyscallPollLocker lock;
    RecomputeCrossFadeTicks(scene.mNumber);
}

void cSceneManagerIntermediateClient::StartSceneCrossFade(sSceneNumber scene)
{
    cSyscallPollLocker lock;
    RecallStarted(scene);
}

bool cSceneManagerIntermediateClient::autoSceneUpdateActiveStatus() const
{
    return mGuiLocalUpdateScope == nSceneUpdate::AUTO || mGuiRemoteUpdateScope == nSceneUpdate::AUTO;
}

void cSceneManagerIntermediateClient::setCueListSelected(bool selected)
{
    if (selected == mGuiCueListSelected)
        return;
    mGuiCueListSelected = selected;
    {
        cSyscallPollLocker lock;
        mCueListSelected = selected;
    }
    const UBYTE payload = selected ? 1 : 0;
    InformOwn(P_CUE_LIST_SELECTED, &payload, 1);
    emit cueListSelectedChanged(selected);
}

void cSceneManagerIntermediateClient::setCurrentSceneIndex(int index)
{
    SetCurrentAndGoSceneIndex(static_cast<UWORD>(index), static_cast<UWORD>(index));
}

void cSceneManagerIntermediateClient::setGoSceneIndex(int index)
{
    if (index == mGuiGoSceneIndex)
        return;
    SetGoSceneIndex(static_cast<UWORD>(index));
}

void cSceneManagerIntermediateClient::ShowRecalled(const QString&) {}

void cSceneManagerIntermediateClient::RoleProfileChanged() { SetRoleOnCaches(); }

void cSceneManagerIntermediateClient::UpdateSceneHeader(sSceneNumber scene)
{
    if (scene.mNumber >= nSceneNumbers::NUMBER_OF_SCENES)
    {
        DEBUG_ERR("%s - header of scene %d ignored", OBJECT_NAME, scene.mNumber);
        return;
    }
    if (cSceneInfo* info = mAllScenes->at(scene.mNumber))
        info->UpdateHeader();
}
