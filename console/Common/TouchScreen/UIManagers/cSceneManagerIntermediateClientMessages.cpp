// The scene client's message-thread side: the hub's and the rack's informs, the caches'
// callbacks and the seek. Each handler changes the message-thread state and hands what QML
// sees to the GUI thread through PostToGui.
#include "cSceneManagerIntermediateClient.h"

#include "DebugTrace.h"
#include "MessageTextField.h"
#include "cRoravAzuSceneManagerIntermediateData.h"
#include "cSurfaceSceneManagerIntermediateData.h"

#include <QCoreApplication>


namespace
{
const UWORD NO_SCENE = nSceneNumbers::NO_SCENE_NUMBER;
// Scene numbers above this are working scenes that no notification names.
const UWORD LAST_NOTIFIED_SCENE = 0xFFF9;
const UWORD INDEXES_LENGTH = 8;
const UWORD CUE_LIST_BYTES = cSceneManagerIntermediateClient::CUE_LIST_LENGTH * 2;

QString Tr(const char* text)
{
    return QCoreApplication::translate("cSceneManagerIntermediateClient", text, "%1:Scene Number");
}
} // namespace

QString cSceneManagerIntermediateClient::ReadText(const cVQNetMessage& message, UWORD offset)
{
    // The text ends at its NUL or at the payload's end, whichever comes first.
    if (offset >= message.GetLength())
        return QString();
    return GetMessageTextField(message, offset, message.GetLength() - offset);
}

void cSceneManagerIntermediateClient::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
    {
        // Stays unfound: the tick seeks again.
        DEBUG_DIAG("%s - %s not found", OBJECT_NAME, name ? name : HUB_NAME);
        mSeekTicks = 0;
        return;
    }
    mHubConnectionID = connectionId;
    mHubHandle = handle;
    mHubFound = true;
    SendToHub(C_GET_CUE_LIST_NAMES, nullptr, 0);
}

void cSceneManagerIntermediateClient::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_SCENE_RECALLED:
    {
        if (!HasPayloadLength(message, 2))
            return;
        const sSceneNumber scene(message.GetDataBufferUWORD(0));
        const QString name = ReadText(message, 2);
        PostToGui([this, scene, name] {
            emit SceneRecalledSignal(name, scene);
            if (scene.mNumber <= LAST_NOTIFIED_SCENE)
                ShowNotification(Tr("Scene %1 recalled").arg(scene.mNumber + 1));
        });
        return;
    }
    case P_INDEXES:
        if (HasPayloadLength(message, INDEXES_LENGTH))
            CurrentAndGoSceneSet(message);
        return;
    case P_CUE_LIST_SELECTED:
    {
        if (!HasPayloadLength(message, 1))
            return;
        const bool selected = message.GetDataBufferUBYTE(0) != 0;
        mCueListSelected = selected;
        PostToGui([this, selected] {
            mGuiCueListSelected = selected;
            emit cueListSelectedChanged(selected);
        });
        return;
    }
    case P_CUE_LIST:
        if (HasPayloadLength(message, CUE_LIST_BYTES))
            CueListReceived(message);
        return;
    case P_CUE_LIST_CHANGED:
        PostToGui([this] { emit CuelistChanged(); });
        return;
    case P_GO_PERFORMED:
        PostToGui([this] { emit GoPerformedSignal(); });
        return;
    case P_SCENE_STORING:
    case P_SCENE_COPYING:
    case P_SCENE_PASTING:
    {
        if (!HasPayloadLength(message, 2))
            return;
        const sSceneNumber scene(message.GetDataBufferUWORD(0));
        const UWORD method = message.mMethod;
        PostToGui([this, scene, method] {
            if (method == P_SCENE_STORING)
                emit SceneStoring(scene);
            else if (method == P_SCENE_COPYING)
                emit SceneCopying(scene);
            else
                emit ScenePasteing(scene);
        });
        return;
    }
    case P_SCENE_LIST_FULL:
        PostToGui([this] { emit SceneListFull(); });
        return;
    case P_SCENE_UNDO:
        // The undo ends the recall on both sides of the client.
        mRecallActive = false;
        mSceneBeingRecalled = sSceneNumber(NO_SCENE);
        PostToGui([this] { emit SceneUndo(); });
        return;
    case P_CLEAR_CUE_FILES:
        PostToGui([this] { emit ClearCueFileList(); });
        return;
    case P_ADD_CUE_FILE:
    case P_DELETE_CUE_FILE:
    case P_CUE_FILE_LOADING:
    {
        const QString name = ReadText(message, 0);
        const UWORD method = message.mMethod;
        PostToGui([this, name, method] {
            if (method == P_ADD_CUE_FILE)
                emit AddCueFileName(name);
            else if (method == P_DELETE_CUE_FILE)
                emit DeleteCueFileName(name);
            else
                emit CueFileNameLoading(name);
        });
        return;
    }
    case P_CUE_FILE_DIRTY:
    {
        if (!HasPayloadLength(message, 1))
            return;
        const bool dirty = message.GetDataBufferUBYTE(0) != 0;
        PostToGui([this, dirty] { emit CueFileNowDirty(dirty); });
        return;
    }
    case P_LEFT_UPDATE_SWITCH:
    case P_RIGHT_UPDATE_SWITCH:
    {
        if (!HasPayloadLength(message, 1) || message.GetDataBufferUBYTE(0) == 0)
            return;
        const nTouchScreen::ePosition position = message.mMethod == P_LEFT_UPDATE_SWITCH ? nTouchScreen::Left
                                                                                          : nTouchScreen::Right;
        PostToGui([this, position] { emit SurfaceUpdateSwitchIsPressed(position); });
        return;
    }
    case P_RECALL_CONFIRMATION_REQUEST:
    case P_STORE_CONFIRMATION_REQUEST:
    {
        if (!HasPayloadLength(message, 2))
            return;
        const UWORD value = message.GetDataBufferUWORD(0);
        const bool recall = message.mMethod == P_RECALL_CONFIRMATION_REQUEST;
        PostToGui([this, value, recall] {
            if (recall)
                emit surfaceSceneRecallConfirmationRequest(value);
            else
                emit surfaceSceneStoreAllConfirmationRequest(value);
        });
        return;
    }
    case P_UNDO_CONFIRMATION_REQUEST:
        PostToGui([this] { emit surfaceUndoSceneRecallConfirmationRequest(); });
        return;
    case P_CLOSE_POPUPS:
        PostToGui([this] { emit requestClosePopups(); });
        return;
    case P_EMBEDDED_RECALL:
        if (HasPayloadLength(message, 1))
            EmbeddedRecallChanged(message.GetDataBufferUBYTE(0) != 0);
        return;
    case P_RECALL_STARTED:
        if (HasPayloadLength(message, 2))
            RecallStarted(sSceneNumber(message.GetDataBufferUWORD(0)));
        return;
    case P_REMOTE_UPDATE_SCOPE:
    {
        if (!HasPayloadLength(message, 1))
            return;
        const UBYTE scope = message.GetDataBufferUBYTE(0);
        if (scope > nSceneUpdate::NO_SCOPE)
        {
            DEBUG_ERR("%s - invalid scene update scope %d", OBJECT_NAME, scope);
            return;
        }
        RemoteUpdateScopeChanged(static_cast<nSceneUpdate::eScope>(scope));
        return;
    }
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cSceneManagerIntermediateClient::CurrentAndGoSceneSet(const cVQNetMessage& message)
{
    const UWORD current = message.GetDataBufferUWORD(0);
    const sSceneNumber currentScene(message.GetDataBufferUWORD(2));
    const UWORD go = message.GetDataBufferUWORD(4);
    const sSceneNumber goScene(message.GetDataBufferUWORD(6));
    mCurrentSceneIndex = current;
    mGoSceneIndex = go;
    PostToGui([this, current, currentScene, go, goScene] {
        mGuiCurrentSceneIndex = current;
        if (go != mGuiGoSceneIndex)
        {
            if (goScene.mNumber == NO_SCENE)
                ShowNotification(QStringLiteral("No Next Scene"));
            else
                ShowNotification(Tr("Next Scene %1").arg(goScene.mNumber + 1));
            mGuiGoSceneIndex = go;
        }
        emit SceneIndexesChanged(current, currentScene, go, goScene);
        emit currentSceneIndexChanged(current);
        emit goSceneIndexChanged(go);
    });
}

void cSceneManagerIntermediateClient::CueListReceived(const cVQNetMessage& message)
{
    QVector<UWORD> cueList(CUE_LIST_LENGTH, NO_SCENE);
    for (int i = 0; i < CUE_LIST_LENGTH; ++i)
    {
        const UWORD scene = message.GetDataBufferUWORD(static_cast<UWORD>(2 * i));
        if (scene >= nSceneNumbers::NUMBER_OF_SCENES && scene != NO_SCENE)
        {
            DEBUG_ERR("%s - cue entry %d names scene %d; skipped", OBJECT_NAME, i, scene);
            continue;
        }
        cueList[i] = scene;
    }
    std::copy(cueList.constBegin(), cueList.constEnd(), mCueList);
    PostToGui([this, cueList] {
        mGuiCueList = cueList;
        emit CuelistChanged();
    });
}

void cSceneManagerIntermediateClient::RemoteUpdateScopeChanged(nSceneUpdate::eScope scope)
{
    mRemoteUpdateScope = scope;
    PostToGui([this, scope] {
        mGuiRemoteUpdateScope = scope;
        emit AutoUpdateStatusChangedSignal(autoSceneUpdateActiveStatus());
        emit RemoteSceneUpdateStatusChangedSignal();
    });
}

// ---- Cache callbacks ------------------------------------------------------------------------

void cSceneManagerIntermediateClient::SceneHeaderChanged(eSceneDataTarget target, sSceneNumber scene)
{
    if (!IsKnownTarget(target))
        return;
    PostToGui([this, scene] { emit SceneHeaderChangedSignal(scene); });
}

void cSceneManagerIntermediateClient::SceneRecalled(eSceneDataTarget target, sSceneNumber scene)
{
    if (scene.mNumber != nSceneNumbers::CURRENT_SETTINGS_SCENE_NUMBER)
        return;
    if (target == nSceneDataTarget::SDT_RORAVAZU)
        mRoravAzuCurrentSettingsRecalled = true;
    else if (target == nSceneDataTarget::SDT_SURFACE)
        mSurfaceCurrentSettingsRecalled = true;
    else
        IsKnownTarget(target);
    if (!mRoravAzuCurrentSettingsRecalled || !mSurfaceCurrentSettingsRecalled)
        return;
    mRoravAzuCurrentSettingsRecalled = false;
    mSurfaceCurrentSettingsRecalled = false;
    PostToGui([this] { emit SceneCurrentSettingsRecalled(); });
}

void cSceneManagerIntermediateClient::SceneRecallFilterReceived(eSceneDataTarget target, sSceneNumber scene)
{
    if (target == nSceneDataTarget::SDT_RORAVAZU)
        PostToGui([this, scene] { emit RoravAzuSceneRecallFilterReceived(scene); });
    else if (target == nSceneDataTarget::SDT_SURFACE)
        PostToGui([this, scene] { emit SurfaceSceneRecallFilterReceived(scene); });
    else
        IsKnownTarget(target);
}

void cSceneManagerIntermediateClient::ScenesUpdated(eSceneDataTarget target)
{
    if (!IsKnownTarget(target))
        return;
    bool& own = target == nSceneDataTarget::SDT_RORAVAZU ? mRoravAzuUpdatePending : mSurfaceUpdatePending;
    const bool other = target == nSceneDataTarget::SDT_RORAVAZU ? mSurfaceUpdatePending : mRoravAzuUpdatePending;
    own = false;
    if (!other)
        PostToGui([this] { emit ScenesUpdateCompleteSignal(); });
}

void cSceneManagerIntermediateClient::LastRecalledSceneNumberChanged(eSceneDataTarget target, sSceneNumber scene)
{
    if (!IsKnownTarget(target))
        return;
    if (target == nSceneDataTarget::SDT_RORAVAZU)
        mRoravAzuLastRecalledSceneNumber = scene;
    else
        mSurfaceLastRecalledSceneNumber = scene;
    const sSceneNumber surface = mSurfaceLastRecalledSceneNumber;
    const bool agreed = mSurfaceLastRecalledSceneNumber == mRoravAzuLastRecalledSceneNumber;
    PostToGui([this, surface, agreed, scene] {
        mGuiSurfaceLastRecalled = surface;
        if (agreed)
            emit LastRecalledSceneNumberChangedSignal(scene);
    });
}

void cSceneManagerIntermediateClient::GotAllHeaders(eSceneDataTarget)
{
    for (UWORD scene = 0; scene < nSceneNumbers::NUMBER_OF_SCENES; ++scene)
        RecomputeCrossFadeTicks(scene);
}

void cSceneManagerIntermediateClient::RecomputeCrossFadeTicks(UWORD scene)
{
    if (scene >= nSceneNumbers::NUMBER_OF_SCENES)
        return;
    // 1/256 s to 20 ms ticks, truncated; a crossfade of any length lasts at least a tick.
    const ULONG time = mRoravAzuData->GetCrossFadeTime(sSceneNumber(scene));
    const ULONG ticks = time * 50 / 256;
    mCrossFadeTicks[scene] = time == 0 ? 0 : static_cast<UWORD>(ticks == 0 ? 1 : ticks);
}

void cSceneManagerIntermediateClient::AddingObjectBusyStatusChanged(eSceneDataTarget target, unsigned int count)
{
    if (!IsKnownTarget(target))
        return;
    const ULONG before = mRoravAzuAddingObjects + mSurfaceAddingObjects;
    if (target == nSceneDataTarget::SDT_RORAVAZU)
        mRoravAzuAddingObjects = count;
    else
        mSurfaceAddingObjects = count;
    const ULONG after = mRoravAzuAddingObjects + mSurfaceAddingObjects;
    PostToGui([this, before, after] {
        if (before == 0 && after != 0)
            emit DisplaySceneAddingObjectsBusyStatus();
        else if (before != 0 && after == 0)
            emit RemoveSceneAddingObjectsBusyStatus();
        emit SceneAddingObjectsBusyStatusChanged(static_cast<int>(after));
    });
}

void cSceneManagerIntermediateClient::PreviewModeStatusChanged(eSceneDataTarget target, bool on)
{
    if (target != nSceneDataTarget::SDT_RORAVAZU)
        return;
    PostToGui([this, on] { emit PreviewModeStatusChangedSignal(on); });
}

void cSceneManagerIntermediateClient::SceneUpdateStatusChanged(eSceneDataTarget target, nSceneUpdate::eScope scope)
{
    if (target != nSceneDataTarget::SDT_RORAVAZU)
        return;
    mLocalUpdateScope = scope;
    PostToGui([this, scope] {
        mGuiLocalUpdateScope = scope;
        emit LocalSceneUpdateStatusChangedSignal();
        emit AutoUpdateStatusChangedSignal(autoSceneUpdateActiveStatus());
    });
}

sSceneNumber cSceneManagerIntermediateClient::GetCurrentSceneNumber()
{
    if (mCurrentSceneIndex >= nSceneNumbers::NUMBER_OF_SCENES)
        return sSceneNumber(NO_SCENE);
    return sSceneNumber(mCueListSelected ? mCueList[mCurrentSceneIndex] : mCurrentSceneIndex);
}
