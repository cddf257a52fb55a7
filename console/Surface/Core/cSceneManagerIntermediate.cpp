#include "cSceneManagerIntermediate.h"

#include "DebugTrace.h"
#include "MessageTextField.h"
#include "NetObjectSend.h"
#include "SoftControlLinks.h"
#include "UserPermissions.h"
#include "cNonVolatileStorageManager.h"
#include "cRegistryRouter.h"
#include "cRoravAzuScene.h"
#include "cSceneArchiverRestorerCallbacks.h"
#include "cSurfacePermissionSource.h"
#include "cSurfaceRoleManager.h"
#include "cSurfaceScene.h"
#include "sRoleProfile.h"

#include <cstring>

using namespace nSceneNumbers;
using namespace nSceneDataTarget;

namespace
{
struct sLink
{
    const char* mSource;
    UWORD mSourceParameter;
    const char* mDestination;
    UWORD mDestinationParameter;
    UBYTE mSync;
    bool mBidirectional;
};
const char* const HUB = cSceneManagerIntermediate::OBJECT_NAME;
const char* const SELECT = cSceneManagerIntermediate::SCENE_SELECT;
const char* const PREFERENCES = cSceneManagerIntermediate::PREFERENCES_MANAGER;
const sLink LINKS[] = {
    {PREFERENCES, 4106, HUB, cSceneManagerIntermediate::P_AUTO_UPDATE, 1, false},
    {PREFERENCES, 4107, HUB, cSceneManagerIntermediate::P_AUTO_INCREMENT, 1, false},
    {PREFERENCES, 4108, HUB, cSceneManagerIntermediate::P_MOVE_CURRENT_WITH_EMBEDDED, 1, false},
    {SELECT, 4096, HUB, cSceneManagerIntermediate::P_GO_KEY, 0, false},
    {SELECT, 4097, HUB, cSceneManagerIntermediate::P_GO_AND_STEP_KEY, 0, false},
    {SELECT, 4098, HUB, cSceneManagerIntermediate::P_GO_WITHOUT_STEP_KEY, 0, false},
    {SELECT, 4099, HUB, cSceneManagerIntermediate::P_NEXT_KEY, 0, false},
    {SELECT, 4100, HUB, cSceneManagerIntermediate::P_PREVIOUS_KEY, 0, false},
    {SELECT, 4101, HUB, cSceneManagerIntermediate::P_RESET_HELD, 0, true},
    {SELECT, 4102, HUB, cSceneManagerIntermediate::P_STORE_ALL_KEY, 0, false},
    {SELECT, 4106, HUB, cSceneManagerIntermediate::P_NEW_KEY, 0, false},
    {SELECT, 4104, HUB, cSceneManagerIntermediate::P_UPDATE_LEFT, 0, false},
    {SELECT, 4105, HUB, cSceneManagerIntermediate::P_UPDATE_RIGHT, 0, false},
    {HUB, cSceneManagerIntermediate::P_AUTO_UPDATE_STATE, SELECT, 4103, 1, false},
};

const char* TargetName(nSceneDataTarget::eSceneDataTarget target)
{
    return target == nSceneDataTarget::SDT_RORAVAZU ? "rack" : "surface";
}
} // namespace

cSceneManagerIntermediate::cSceneManagerIntermediate(cNonVolatileStorageManager& storage, cSceneHubSurface* surface,
                                                     const char* rackPrefix)
    : cSeekObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, 0)
    , mSurface(surface)
    , mFallback()
    , mRoravAzuArchiver(nullptr)
    , mSurfaceArchiver(nullptr)
    , mCurrentSceneIndex(0)
    , mGoSceneIndex(0)
    , mUndoCurrentSceneIndex(0)
    , mUndoGoSceneIndex(0)
    , mCuelistSelected(false)
    , mGoPending(false)
    , mGoOverrideIncrement(false)
    , mGoIncrement(false)
    , mConfirmOverrideIncrement(false)
    , mConfirmIncrement(false)
    , mConfirmationPending(false)
    , mUndoInProgress(false)
    , mRoravAzuRecallPending(false)
    , mSurfaceRecallPending(false)
    , mRoravAzuStorePending(false)
    , mSurfaceStorePending(false)
    , mStoreFailed(false)
    , mLoadAfterPull(false)
    , mRoravAzuAddingCount(0)
    , mSurfaceAddingCount(0)
    , mAddingObjectsBusy(false)
    , mResetSwitchHeld(false)
    , mAutoUpdate(false)
    , mAutoIncrement(false)
    , mMoveCurrentWithEmbedded(false)
    , mAutoSceneUpdateActive(false)
    , mRemoteHandle(INVALID_HANDLE)
    , mRemoteConnectionID(INVALID_CONNECTION_ID)
    , mSyncInProgress(false)
    , mSeekingRemote(false)
    , mRemoteFound(false)
    , mPushOnPairing(false)
{
    AllocateImage(storage);
    for (UWORD i = 0; i < NUMBER_OF_CUES; ++i)
    {
        mCuelist[i] = NO_SCENE_NUMBER;
        mAllowedCuelist[i] = NO_SCENE_NUMBER;
    }
    mRoravAzuData = std::make_unique<cRoravAzuSceneManagerIntermediateData>(this, RACK_CACHE_NAME, rackPrefix,
                                                                             RACK_SCENE_MANAGER);
    mSurfaceData = std::make_unique<cSurfaceSceneManagerIntermediateData>(this, SURFACE_CACHE_NAME, "",
                                                                           SURFACE_SCENE_MANAGER);
    ReadCuelistFile(CURRENT_CUELIST, mCuelist);
    BuildCueFileList();
    CreateAssignments();
}

cSceneManagerIntermediate::~cSceneManagerIntermediate()
{
    Unregister();
    mSurfaceData.reset();
    mRoravAzuData.reset();
}

void cSceneManagerIntermediate::AllocateImage(cNonVolatileStorageManager& storage)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mLastLoadedCuelistName = reinterpret_cast<char*>(storage.AllocateBBSRAM(NAME_FIELD));
    mLastLoadedCuelistDirty = storage.AllocateBBSRAM(sizeof(UBYTE));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!mStartSentinel || !mLastLoadedCuelistName || !mLastLoadedCuelistDirty || !mEndSentinel)
    {
        DEBUG_ERR("No memory image for \"%s\"", GetName());
        mStartSentinel = reinterpret_cast<UWORD*>(mFallback);
        mLastLoadedCuelistName = reinterpret_cast<char*>(mFallback + 2);
        mLastLoadedCuelistDirty = mFallback + 2 + NAME_FIELD;
        mEndSentinel = reinterpret_cast<UWORD*>(mFallback + 2 + NAME_FIELD + 3);
    }
    if (!storage.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
    {
        std::memset(mLastLoadedCuelistName, 0, NAME_FIELD);
        *mLastLoadedCuelistDirty = 0;
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
    // A kept name is always read as a terminated text.
    mLastLoadedCuelistName[NAME_FIELD - 1] = '\0';
}

void cSceneManagerIntermediate::CreateAssignments()
{
    // Only objects that exist are linked: the builder would wait for any other for ever.
    // The preferences manager is built before this hub when the surface has one at all.
    const bool preferences = gRegistryRouter && gRegistryRouter->FindObjectByName(PREFERENCES_MANAGER);
    for (const sLink& link : LINKS)
    {
        if (link.mSource == PREFERENCES && !preferences)
            continue;
        QueueSoftControlLink(GetName(), link.mSource, link.mSourceParameter, link.mDestination,
                             link.mDestinationParameter, link.mSync, link.mBidirectional);
    }
}

// ---------------------------------------------------------------------------------------
// Messages

void cSceneManagerIntermediate::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
    {
        if (mSyncInProgress && IsFromRemote(message))
        {
            SyncRemoteCueFileLists(&message);
            return;
        }
        cSeekObject::EntrypointMessage(message);
        return;
    }
    if (message.mMethod >= UNDO_RECALL && message.mMethod <= UPLOAD_CUE_FILE)
    {
        HandleCommand(message);
        return;
    }
    if (message.mMethod >= P_SCENE_RECALLED && message.mMethod <= P_MOVE_CURRENT_WITH_EMBEDDED)
    {
        HandleParameter(message);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cSceneManagerIntermediate::HandleCommand(cVQNetMessage& message)
{
    std::string name;
    switch (message.mMethod)
    {
    case UNDO_RECALL: UndoRecall(); return;
    case COPY_SCENE:
        if (HasPayloadLength(message, 2))
            Copy(sSceneNumber(message.GetDataBufferUWORD(0)));
        return;
    case PASTE_SCENE:
        if (HasPayloadLength(message, 2))
            Paste(sSceneNumber(message.GetDataBufferUWORD(0)));
        return;
    case DELETE_SCENE:
        if (HasPayloadLength(message, 2))
            DeleteScene(sSceneNumber(message.GetDataBufferUWORD(0)));
        return;
    case GO:
        PerformGo(false, false);
        return;
    case STORE_ALL:
    {
        if (!HasPayloadLength(message, 2))
            return;
        SceneStoreAll(sSceneNumber(message.GetDataBufferUWORD(0)));
        return;
    }
    case RECALL_CURRENT_SETTINGS: RecallCurrentSettings(); return;
    case SET_CURRENT_INDEX:
        if (HasPayloadLength(message, 2))
            SetCurrentSceneIndex(message.GetDataBufferUWORD(0), false);
        return;
    case SET_GO_INDEX:
        if (HasPayloadLength(message, 2))
            SetGoSceneIndex(message.GetDataBufferUWORD(0), false);
        return;
    case SET_CURRENT_AND_GO_INDEX:
        if (HasPayloadLength(message, 4))
            SetCurrentAndGoSceneIndex(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2), false);
        return;
    case SET_CUELIST:
        if (HasPayloadLength(message, CUELIST_BYTES))
            SetCuelist(message);
        return;
    case SEND_CUE_FILE_LIST: SyncCueFileList(message.mConnectionId, message.mSource); return;
    case LOAD_CUE_FILE:
        if (!TakeName(message, 0, message.GetLength(), false, name))
            return;
        // A missing file loads nothing but is still reported; a failed load reports nothing.
        if (LoadCuelistFile(name))
            CueListFileStatusChanged(CUE_FILE_LOADED, name);
        return;
    case SAVE_CUE_FILE:
        if (TakeName(message, 0, message.GetLength(), false, name))
            SaveCuelistFile(name);
        return;
    case DELETE_CUE_FILE:
        if (TakeName(message, 0, message.GetLength(), false, name) && DeleteCuelistFile(name))
            CueListFileStatusChanged(CUE_FILE_DELETED, name);
        return;
    case DOWNLOAD_CUE_FILE: DownloadCueListFile(message); return;
    case UPLOAD_CUE_FILE: UploadCueListFile(message); return;
    default: cSeekObject::EntrypointMessage(message); return;
    }
}

void cSceneManagerIntermediate::HandleParameter(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_CUELIST_SELECTED:
        if (HasPayloadLength(message, 1))
            SetCueListSelected(message);
        return;
    case P_CUE_FILE_ADDED: RemoteAddCueFileToList(message); return;
    case P_CUE_FILE_STATUS: RemoteCueListFileStatusChanged(message); return;
    case P_UPDATE_LEFT:
    case P_UPDATE_RIGHT:
        if (KeyGate(message, false))
            UpdateSwitchPressed(message.mMethod);
        return;
    case P_GO_KEY:
        if (KeyGate(message, true))
            GoSwitchPressed(mResetSwitchHeld, false, false);
        return;
    case P_GO_AND_STEP_KEY:
        if (KeyGate(message, true))
            GoSwitchPressed(mResetSwitchHeld, true, true);
        return;
    case P_GO_WITHOUT_STEP_KEY:
        if (KeyGate(message, true))
            GoSwitchPressed(mResetSwitchHeld, true, false);
        return;
    case P_NEXT_KEY:
        if (KeyGate(message, false) && !SurfaceControlsDisabled())
            IncrementGoSceneIndex();
        return;
    case P_PREVIOUS_KEY:
        if (KeyGate(message, false) && !SurfaceControlsDisabled())
            DecrementGoSceneIndex();
        return;
    case P_RESET_HELD:
        if (HasPayloadLength(message, 1))
            mResetSwitchHeld = message.GetDataBufferUBYTE(0) != 0;
        return;
    case P_STORE_ALL_KEY:
        if (KeyGate(message, false))
            StoreAllSwitchPressed();
        return;
    case P_NEW_KEY:
        if (KeyGate(message, false))
            NewSwitchPressed();
        return;
    case P_CONFIRM_RECALL_REPLY: SceneRecallConfirmationReply(message); return;
    case P_CONFIRM_UNDO_REPLY: SceneUndoRecallConfirmationReply(message); return;
    case P_CONFIRM_STORE_REPLY: SceneStoreAllConfirmationReply(message); return;
    case P_CONFIRMATION_OPEN:
        if (HasPayloadLength(message, 1))
            mConfirmationPending = message.GetDataBufferUBYTE(0) != 0;
        return;
    case P_AUTO_UPDATE:
        if (HasPayloadLength(message, 1))
            SetAutoUpdate(message.GetDataBufferUBYTE(0) != 0);
        return;
    case P_AUTO_INCREMENT:
        if (HasPayloadLength(message, 1))
            mAutoIncrement = message.GetDataBufferUBYTE(0) != 0;
        return;
    case P_MOVE_CURRENT_WITH_EMBEDDED:
        if (HasPayloadLength(message, 1))
            mMoveCurrentWithEmbedded = message.GetDataBufferUBYTE(0) != 0;
        return;
    default: cSeekObject::EntrypointMessage(message); return;
    }
}

void cSceneManagerIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    cVQNetMessage answer;
    switch (sourceMethod)
    {
    case P_INDEXES:
        answer.SetLength(8);
        answer.SetDataBufferUWORD(mCurrentSceneIndex, 0);
        answer.SetDataBufferUWORD(SceneIndexToNumber(mCurrentSceneIndex), 2);
        answer.SetDataBufferUWORD(mGoSceneIndex, 4);
        answer.SetDataBufferUWORD(SceneIndexToNumber(mGoSceneIndex), 6);
        break;
    case P_CUELIST_SELECTED:
        answer.SetLength(1);
        answer.SetDataBufferUBYTE(mCuelistSelected ? 1 : 0, 0);
        break;
    case P_ALLOWED_CUELIST:
        answer.SetLength(CUELIST_BYTES);
        PutWords(answer, mAllowedCuelist, 0);
        break;
    case P_LAST_LOADED_NAME:
        answer.SetLength(NAME_FIELD);
        std::memcpy(answer.GetDataBuffer(), mLastLoadedCuelistName, NAME_FIELD);
        break;
    case P_LAST_LOADED_DIRTY:
        answer.SetLength(1);
        answer.SetDataBufferUBYTE(*mLastLoadedCuelistDirty ? 1 : 0, 0);
        break;
    case P_AUTO_UPDATE_STATE:
        answer.SetLength(1);
        answer.SetDataBufferUBYTE(mAutoUpdate ? 1 : 0, 0);
        break;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
}

// ---------------------------------------------------------------------------------------
// Sending

void cSceneManagerIntermediate::Inform(UWORD method, const UBYTE* payload, UWORD length)
{
    cVQNetMessage inform(length);
    inform.mMethod = method;
    if (length)
        std::memcpy(inform.GetDataBuffer(), payload, length);
    InformAllSubscribers(*this, inform);
}

void cSceneManagerIntermediate::InformByte(UWORD method, UBYTE value) { Inform(method, &value, 1); }

void cSceneManagerIntermediate::InformWord(UWORD method, UWORD value)
{
    const UBYTE payload[2] = {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF)};
    Inform(method, payload, 2);
}

void cSceneManagerIntermediate::InformName(UWORD method, const std::string& name)
{
    cVQNetMessage inform(NAME_FIELD);
    PutMessageTextField(inform, 0, QString::fromStdString(name), NAME_FIELD);
    Inform(method, inform.GetDataBuffer(), NAME_FIELD);
}

void cSceneManagerIntermediate::SendTo(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload,
                                       UWORD length)
{
    cVQNetMessage message(length);
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = method;
    if (length)
        std::memcpy(message.GetDataBuffer(), payload, length);
    SendMessage(message);
}

void cSceneManagerIntermediate::ReplyTo(const cVQNetMessage& request, UWORD method, const UBYTE* payload,
                                        UWORD length)
{
    SendTo(request.mConnectionId, request.mSource, method, payload, length);
}

// ---------------------------------------------------------------------------------------
// Users, roles and preferences

bool cSceneManagerIntermediate::HasPermission(int permission) const
{
    cSurfacePermissionSource* permissions = mSurface ? mSurface->GetScenePermissions() : nullptr;
    return !permissions
           || permissions->GetCurrentUserPermission(static_cast<nPermissions::eUserPermissions>(permission));
}

void cSceneManagerIntermediate::NotifyPermissionBlocked()
{
    if (cSurfacePermissionSource* permissions = mSurface ? mSurface->GetScenePermissions() : nullptr)
        permissions->NotifyPermissionBlocked();
}

void cSceneManagerIntermediate::ControlBlocked()
{
    if (mSurface)
        mSurface->SceneControlBlocked();
    else
        DEBUG_DIAG("\"%s\": scene control blocked", GetName());
}

bool cSceneManagerIntermediate::GetPreference(cSceneHubSurface::eScenePreference preference) const
{
    return mSurface && mSurface->GetScenePreference(preference);
}

sRoleProfile cSceneManagerIntermediate::CurrentRoleProfile() const
{
    const cSurfaceRoleManager* roles = mSurface ? mSurface->GetSceneRoleManager() : nullptr;
    return roles ? roles->GetCurrentRoleProfile() : sRoleProfile();
}

bool cSceneManagerIntermediate::IsSceneAllowed(UWORD scene) const
{
    const cSurfaceRoleManager* roles = mSurface ? mSurface->GetSceneRoleManager() : nullptr;
    return roles ? roles->IsSceneAllowed(scene) : IsUserScene(scene);
}

void cSceneManagerIntermediate::RoleChanged(UBYTE role)
{
    mRoravAzuData->mRoleID = role;
    mSurfaceData->mRoleID = role;
}

void cSceneManagerIntermediate::RoleProfileChanged()
{
    CueListChanged();
    ValidateSceneIndexValues();
}

void cSceneManagerIntermediate::ValidateSceneIndexValues()
{
    if (mCuelistSelected)
        return;
    const sRoleProfile profile = CurrentRoleProfile();
    const UWORD current = IsSceneAllowed(SceneIndexToNumber(mCurrentSceneIndex)) ? mCurrentSceneIndex
                                                                                  : profile.mStartScene;
    const UWORD go = IsSceneAllowed(SceneIndexToNumber(mGoSceneIndex)) ? mGoSceneIndex : profile.mStartScene;
    SetCurrentAndGoSceneIndex(current, go, true);
}

// ---------------------------------------------------------------------------------------
// Scene list indexes

UWORD cSceneManagerIntermediate::SceneIndexToNumber(UWORD index) const
{
    if (index >= NUMBER_OF_CUES)
        return NO_SCENE_NUMBER;
    return mCuelistSelected ? mAllowedCuelist[index] : index;
}

void cSceneManagerIntermediate::InformIndexes()
{
    UBYTE payload[8];
    const UWORD values[4] = {mCurrentSceneIndex, SceneIndexToNumber(mCurrentSceneIndex), mGoSceneIndex,
                             SceneIndexToNumber(mGoSceneIndex)};
    for (int i = 0; i < 4; ++i)
    {
        payload[2 * i] = static_cast<UBYTE>(values[i] >> 8);
        payload[2 * i + 1] = static_cast<UBYTE>(values[i] & 0xFF);
    }
    Inform(P_INDEXES, payload, sizeof(payload));
}

void cSceneManagerIntermediate::SetCurrentSceneIndex(UWORD index, bool force)
{
    if (index == mCurrentSceneIndex && !force)
        return;
    mCurrentSceneIndex = index;
    mRoravAzuData->UpdateCrossfadeTime(sSceneNumber(SceneIndexToNumber(index)));
    InformIndexes();
}

void cSceneManagerIntermediate::SetGoSceneIndex(UWORD index, bool force)
{
    if (index == mGoSceneIndex && !force)
        return;
    mGoSceneIndex = index;
    InformIndexes();
}

void cSceneManagerIntermediate::SetCurrentAndGoSceneIndex(UWORD current, UWORD go, bool force)
{
    bool changed = false;
    if (current != mCurrentSceneIndex || force)
    {
        mCurrentSceneIndex = current;
        mRoravAzuData->UpdateCrossfadeTime(sSceneNumber(SceneIndexToNumber(current)));
        changed = true;
    }
    if (go != mGoSceneIndex || force)
    {
        mGoSceneIndex = go;
        changed = true;
    }
    if (changed)
        InformIndexes();
}

// ---------------------------------------------------------------------------------------
// Store, recall, undo, copy, paste, delete

bool cSceneManagerIntermediate::SceneStoreAll(sSceneNumber scene) { return StoreAll(scene) == STORE_SENT; }

cSceneManagerIntermediate::eStoreResult cSceneManagerIntermediate::StoreAll(sSceneNumber scene)
{
    // Only the stored scenes and the current settings have a place to be stored in.
    if (!IsUserScene(scene.mNumber) && scene.mNumber != CURRENT_SETTINGS_SCENE_NUMBER)
    {
        DEBUG_ERR("\"%s\": store of scene number %d refused", GetName(), scene.mNumber);
        return STORE_REFUSED;
    }
    if (!HasPermission(nPermissions::SCENE_STORE))
        return STORE_NO_PERMISSION;
    if (mRoravAzuRecallPending || mSurfaceRecallPending)
    {
        DEBUG_DIAG("\"%s\": store of scene %d dropped while a recall is open", GetName(), scene.mNumber + 1);
        return STORE_REFUSED;
    }
    if (mRoravAzuData->GetSceneLocked(scene)
        || mRoravAzuData->GetState() != cSceneManagerIntermediateData::STATE_IDLE
        || mSurfaceData->GetState() != cSceneManagerIntermediateData::STATE_IDLE)
        return STORE_REFUSED;
    if (IsUserScene(scene.mNumber))
    {
        const sRoleProfile profile = CurrentRoleProfile();
        if (scene.mNumber < profile.mStartScene || scene.mNumber > profile.mEndScene)
        {
            ControlBlocked();
            return STORE_REFUSED;
        }
    }
    mStoreFailed = false;
    mRoravAzuStorePending = true;
    mSurfaceStorePending = true;
    const bool rackSent = mRoravAzuData->SceneStoreAll(scene);
    if (!rackSent)
        UnitStoreFailed(SDT_RORAVAZU);
    const bool surfaceSent = mSurfaceData->SceneStoreAll(scene);
    if (!surfaceSent)
        UnitStoreFailed(SDT_SURFACE);
    return rackSent && surfaceSent ? STORE_SENT : STORE_REFUSED;
}

void cSceneManagerIntermediate::UnitStoreFailed(eSceneDataTarget target)
{
    DEBUG_ERR("\"%s\": the %s did not store the scene", GetName(), TargetName(target));
    if (target == SDT_RORAVAZU)
        mRoravAzuStorePending = false;
    else
        mSurfaceStorePending = false;
    mStoreFailed = true;
    DropPendingGo("its store failed");
    // The other unit has already answered: the store-all ends here.
    if (!mRoravAzuStorePending && !mSurfaceStorePending)
        mStoreFailed = false;
}

void cSceneManagerIntermediate::SceneStoreFailed(eSceneDataTarget target, sSceneNumber)
{
    if (target != SDT_RORAVAZU && target != SDT_SURFACE)
    {
        DEBUG_ERR("Unhandled eSceneDataTarget: %d", static_cast<int>(target));
        return;
    }
    UnitStoreFailed(target);
}

void cSceneManagerIntermediate::SceneStored(eSceneDataTarget target, sSceneNumber scene)
{
    switch (target)
    {
    case SDT_SURFACE:
        mSurfaceStorePending = false;
        if (mRoravAzuStorePending)
            return;
        break;
    case SDT_RORAVAZU:
        mRoravAzuStorePending = false;
        if (mSurfaceStorePending)
            return;
        break;
    default: DEBUG_ERR("Unhandled eSceneDataTarget: %d", static_cast<int>(target)); return;
    }
    if (mStoreFailed)
    {
        mStoreFailed = false;
        return;
    }
    PerformGoInternal();
    InformWord(P_SCENE_STORED, scene.mNumber);
}

bool cSceneManagerIntermediate::AnyUnitHasData(UWORD scene) const
{
    return mRoravAzuData->GetSceneExistsWithData(sSceneNumber(scene))
           || mSurfaceData->GetSceneExistsWithData(sSceneNumber(scene));
}

bool cSceneManagerIntermediate::GetSceneExistsWithData(sSceneNumber scene) const { return AnyUnitHasData(scene.mNumber); }

bool cSceneManagerIntermediate::GetSceneLocked(sSceneNumber scene) const
{
    return mRoravAzuData->GetSceneLocked(scene) || mSurfaceData->GetSceneLocked(scene);
}

void cSceneManagerIntermediate::Recall(sSceneNumber scene)
{
    if (!AnyUnitHasData(scene.mNumber))
        return;
    mUndoCurrentSceneIndex = mCurrentSceneIndex;
    mUndoGoSceneIndex = mGoSceneIndex;
    mRoravAzuRecallPending = true;
    mSurfaceRecallPending = true;
    // The surface's scene manager passes the recall on to the rack's through their links.
    mSurfaceData->Recall(scene);
}

void cSceneManagerIntermediate::SceneRecalled(eSceneDataTarget target, sSceneNumber scene)
{
    switch (target)
    {
    case SDT_SURFACE:
        mSurfaceRecallPending = false;
        if (mRoravAzuRecallPending)
            return;
        break;
    case SDT_RORAVAZU:
        mRoravAzuRecallPending = false;
        if (mSurfaceRecallPending)
            return;
        break;
    default: DEBUG_ERR("Unhandled eSceneDataTarget: %d", static_cast<int>(target)); return;
    }
    SceneRecalled(scene);
}

void cSceneManagerIntermediate::SceneRecalled(sSceneNumber scene)
{
    if (mUndoInProgress)
    {
        mUndoInProgress = false;
        return;
    }
    cVQNetMessage inform(2 + NAME_FIELD);
    inform.SetDataBufferUWORD(scene.mNumber, 0);
    PutMessageTextField(inform, 2, mRoravAzuData->GetSceneName(scene), NAME_FIELD);
    Inform(P_SCENE_RECALLED, inform.GetDataBuffer(), inform.GetLength());
}

void cSceneManagerIntermediate::UndoRecall()
{
    if (!HasPermission(nPermissions::SCENE_RECALL))
    {
        NotifyPermissionBlocked();
        return;
    }
    mUndoInProgress = true;
    mRoravAzuData->UndoRecall();
    mSurfaceData->UndoRecall();
    SetCurrentAndGoSceneIndex(mUndoCurrentSceneIndex, mUndoGoSceneIndex, false);
    Inform(P_RECALL_UNDONE, nullptr, 0);
}

void cSceneManagerIntermediate::Copy(sSceneNumber scene)
{
    mRoravAzuData->Copy(scene);
    mSurfaceData->Copy(scene);
    InformWord(P_SCENE_COPIED, scene.mNumber);
}

void cSceneManagerIntermediate::Paste(sSceneNumber scene)
{
    if (mRoravAzuData->GetSceneLocked(scene))
        return;
    mRoravAzuData->Paste(scene);
    mSurfaceData->Paste(scene);
    InformWord(P_SCENE_PASTED, scene.mNumber);
}

void cSceneManagerIntermediate::DeleteScene(sSceneNumber scene)
{
    if (mRoravAzuData->GetSceneLocked(scene))
        return;
    mRoravAzuData->DeleteScene(scene);
    mSurfaceData->DeleteScene(scene);
}

void cSceneManagerIntermediate::RecallCurrentSettings()
{
    const sSceneNumber current(CURRENT_SETTINGS_SCENE_NUMBER);
    mSurfaceData->Recall(current);
    mRoravAzuData->Recall(current);
}

void cSceneManagerIntermediate::ShowRecalled()
{
    mRoravAzuData->ResetLastSceneRecalled();
    mSurfaceData->ResetLastSceneRecalled();
    mRoravAzuData->ResetUndoSceneNumber();
    mSurfaceData->ResetUndoSceneNumber();
}

void cSceneManagerIntermediate::ImportScene(UWORD scene, cRoravAzuScene& rackScene, cSurfaceScene& surfaceScene)
{
    if (GetSceneLocked(sSceneNumber(scene)))
        return;
    mRoravAzuData->SetRoravAzuScene(sSceneNumber(scene), rackScene);
    mSurfaceData->SetSurfaceScene(sSceneNumber(scene), surfaceScene);
}

// ---------------------------------------------------------------------------------------
// Cache reports

cSceneArchiverRestorerCallbacks* cSceneManagerIntermediate::ArchiverOf(eSceneDataTarget target)
{
    switch (target)
    {
    case SDT_RORAVAZU: return mRoravAzuArchiver;
    case SDT_SURFACE: return mSurfaceArchiver;
    default: DEBUG_ERR("Unhandled eSceneDataTarget: %d", static_cast<int>(target)); return nullptr;
    }
}

void cSceneManagerIntermediate::SetSceneArchiverRestorer(eSceneDataTarget target,
                                                         cSceneArchiverRestorerCallbacks* archiver)
{
    switch (target)
    {
    case SDT_RORAVAZU: mRoravAzuArchiver = archiver; return;
    case SDT_SURFACE: mSurfaceArchiver = archiver; return;
    default: DEBUG_ERR("Unhandled Unit Type"); return;
    }
}

void cSceneManagerIntermediate::SceneReceived(eSceneDataTarget target)
{
    cSceneArchiverRestorerCallbacks* archiver = ArchiverOf(target);
    if (!archiver)
        return;
    if (target == SDT_RORAVAZU)
        archiver->GetSceneSuccessful(mRoravAzuData->mDownloadedScene);
    else
        archiver->GetSceneSuccessful(mSurfaceData->mDownloadedScene);
}

void cSceneManagerIntermediate::GetSceneFailed(eSceneDataTarget target)
{
    if (cSceneArchiverRestorerCallbacks* archiver = ArchiverOf(target))
        archiver->GetScenesFailed();
}

void cSceneManagerIntermediate::SceneSet(eSceneDataTarget target)
{
    if (cSceneArchiverRestorerCallbacks* archiver = ArchiverOf(target))
        archiver->SetSceneSuccessful();
}

void cSceneManagerIntermediate::SetSceneFailed(eSceneDataTarget target)
{
    if (cSceneArchiverRestorerCallbacks* archiver = ArchiverOf(target))
        archiver->SetScenesFailed();
}

void cSceneManagerIntermediate::AddingObjectBusyStatusChanged(eSceneDataTarget target, unsigned int count)
{
    switch (target)
    {
    case SDT_RORAVAZU: mRoravAzuAddingCount = count; break;
    case SDT_SURFACE: mSurfaceAddingCount = count; break;
    default: DEBUG_ERR("Unhandled eSceneDataTarget: %d", static_cast<int>(target)); return;
    }
    mAddingObjectsBusy = mRoravAzuAddingCount != 0 || mSurfaceAddingCount != 0;
}

void cSceneManagerIntermediate::SceneUpdateStatusChanged(eSceneDataTarget target, nSceneUpdate::eScope scope)
{
    if (target == SDT_RORAVAZU)
        mAutoSceneUpdateActive = scope == nSceneUpdate::AUTO;
}

void cSceneManagerIntermediate::LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, sSceneNumber scene)
{
    switch (target)
    {
    case SDT_SURFACE: MoveCurrentWithEmbedded(scene); return;
    case SDT_RORAVAZU: return;
    default: DEBUG_ERR("Unhandled eSceneDataTarget: %d", static_cast<int>(target)); return;
    }
}

void cSceneManagerIntermediate::GotAllHeaders(eSceneDataTarget target)
{
    if (target > SDT_SURFACE)
        DEBUG_ERR("Unhandled eSceneDataTarget: %d", static_cast<int>(target));
}
