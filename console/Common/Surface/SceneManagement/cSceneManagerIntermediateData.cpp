#include "cSceneManagerIntermediateData.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "SceneText.h"
#include "cProcessingObjectCatalog.h"
#include "cScene.h"
#include "cSceneManager.h"
#include "cSystemBuilder.h"
#include "sParameterLinkingCommand.h"

#include <cstring>
#include <vector>

using namespace nSceneNumbers;

namespace
{
// The scene manager's informing parameters and the cache's parameters they reach.
struct sLink
{
    UWORD mSource;
    UWORD mDestination;
    bool mSync;
    bool mBidirectional;
};
const sLink LINKS[] = {
    {cSceneManager::SCENE_HEADER_CHANGED, cSceneManagerIntermediateData::P_SCENE_HEADER_CHANGED, false, false},
    {cSceneManager::RECALL_COMPLETE, cSceneManagerIntermediateData::P_SCENE_RECALLED, false, false},
    {cSceneManager::ACTIONS_QUEUED, cSceneManagerIntermediateData::P_ADDING_OBJECTS, false, false},
    {cSceneManager::PREVIEW_MODE, cSceneManagerIntermediateData::P_PREVIEW_MODE, true, true},
    {cSceneManager::UPDATE_SCOPE, cSceneManagerIntermediateData::P_UPDATE_STATUS, true, false},
    {cSceneManager::LAST_SCENE_RECALLED, cSceneManagerIntermediateData::P_LAST_SCENE_RECALLED, false, true},
    {cSceneManager::LAST_EMBEDDED_SCENE_RECALLED, cSceneManagerIntermediateData::P_LAST_EMBEDDED_SCENE_RECALLED, false, false},
};

const size_t DATA_LENGTH_MESSAGE = 4;

void PutWord(std::vector<UBYTE>& bytes, UWORD value)
{
    bytes.push_back(static_cast<UBYTE>(value >> 8));
    bytes.push_back(static_cast<UBYTE>(value & 0xFF));
}
} // namespace

cSceneManagerIntermediateData::cSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent,
                                                             eSceneDataTarget target, const char* objectName,
                                                             const char* prefix, const char* sceneManagerName)
    : cSeekObject(objectName, NUMBER_OF_PARAMETERS, true, 0)
    , mRoleID(0)
    , mParent(parent)
    , mTarget(target)
    , mReplyCount(0)
    , mSceneDataReceived(0)
    , mRequestState(STATE_IDLE)
    , mSceneManagerConnectionID(INVALID_CONNECTION_ID)
    , mSceneManagerHandle(INVALID_HANDLE)
    , mSceneManagerFound(false)
    , mNamePrefix(prefix ? prefix : "")
    , mSceneManagerName(sceneManagerName ? sceneManagerName : "")
{
    for (bool& pending : mHeaderPending)
        pending = true;
    FindSceneManager();
    CreateAssignments();
}

cSceneManagerIntermediateData::~cSceneManagerIntermediateData() { Unregister(); }

void cSceneManagerIntermediateData::DestroyDrivers() { Unregister(); }

const char* cSceneManagerIntermediateData::StateToString(int state)
{
    switch (state)
    {
    case STATE_IDLE: return "STATE_IDLE";
    case STATE_GETTING_SCENE: return "STATE_GETTING_SCENE";
    case STATE_GETTING_SCENE_HEADER: return "STATE_GETTING_SCENE_HEADER";
    case STATE_GETTING_SCENE_RECALL_FILTER: return "STATE_GETTING_SCENE_RECALL_FILTER";
    case STATE_STORING_SCENE: return "STATE_STORING_SCENE";
    case STATE_SETTING_SCENE_AND_DATA: return "STATE_SETTING_SCENE_AND_DATA";
    case STATE_UPDATING_SCENES: return "STATE_UPDATING_SCENES";
    default:
        DEBUG_ERR("Unknown enum value");
        return "Unknown";
    }
}

bool cSceneManagerIntermediateData::CheckState(eState expected)
{
    if (mRequestState == expected)
        return true;
    DEBUG_ERR("Expected state %s, actual state %s, - %s", StateToString(expected), StateToString(mRequestState),
              mSceneManagerName.c_str());
    return false;
}

// ---------------------------------------------------------------------------------------
// Finding and linking the scene manager

void cSceneManagerIntermediateData::FindSceneManager()
{
    if (mRequestState != STATE_IDLE)
        return;
    SeekObject((mNamePrefix + mSceneManagerName).c_str());
}

void cSceneManagerIntermediateData::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (!CheckState(STATE_IDLE))
        return;
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
        return; // stays unfound: every request is dropped
    mSceneManagerConnectionID = connectionId;
    mSceneManagerHandle = handle;
    mSceneManagerFound = true;
    GetSceneHeaders();
}

void cSceneManagerIntermediateData::CreateAssignments()
{
    if (!gSystemBuilder)
        return;
    const std::string manager = mNamePrefix + mSceneManagerName;
    // A manager of this process that nothing builds would hold the system builder for ever.
    if (manager.find('/') == std::string::npos && !cProcessingObjectCatalog::IsBuilt(manager))
    {
        DEBUG_DIAG("%s - %s is not built here; not linked", GetName(), manager.c_str());
        return;
    }
    for (const sLink& link : LINKS)
    {
        sParameterLinkingCommand command;
        command.SetSourcePath(manager.c_str());
        command.SetDestinationPath(GetName());
        command.mSourceParam = link.mSource;
        command.mDestParam = link.mDestination;
        command.mSync = link.mSync ? 1 : 0;
        gSystemBuilder->AddLinkCommandToList(command, link.mBidirectional);
    }
}

// ---------------------------------------------------------------------------------------
// Messages

void cSceneManagerIntermediateData::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPORT_REFUSED:
        // Only this object may report its own refusals.
        if (message.mConnectionId != LOCAL_CONNECTION_ID || message.mSource != GetHandle()
            || !HasPayloadLength(message, 1))
            return;
        switch (message.GetDataBufferUBYTE(0))
        {
        case REFUSED_DOWNLOAD: mParent->GetSceneFailed(mTarget); return;
        case REFUSED_UPLOAD: mParent->SetSceneFailed(mTarget); return;
        case REFUSED_UPDATE: mParent->ScenesUpdated(mTarget); return;
        default: return;
        }
    case M_REPLY_OK:
        HandleReplyOK(message);
        return;
    case M_REPLY_FAIL:
        HandleReplyFail(message);
        return;
    case P_SCENE_HEADER_CHANGED:
        if (HasPayloadLength(message, 2))
            SceneHeaderChanged(message);
        return;
    case P_SCENE_RECALLED:
        if (HasPayloadLength(message, 2))
            mParent->SceneRecalled(mTarget, sSceneNumber(message.GetDataBufferUWORD(0)));
        return;
    case P_CROSSFADE_TIME:
        QueueCurrentSceneCrossfadeTime(message);
        return;
    case P_LAST_SCENE_RECALLED:
        UpdateLastSceneRecalled(message);
        return;
    case P_LAST_EMBEDDED_SCENE_RECALLED:
        UpdateLastEmbeddedSceneRecalled(message);
        return;
    case P_ADDING_OBJECTS:
        if (HasPayloadLength(message, 4))
            mParent->AddingObjectBusyStatusChanged(mTarget, message.GetDataBufferULONG(0));
        return;
    case P_PREVIEW_MODE:
        if (HasPayloadLength(message, 1))
            mParent->PreviewModeStatusChanged(mTarget, message.GetDataBufferUBYTE(0) != 0);
        return;
    case P_UPDATE_STATUS:
    {
        if (!HasPayloadLength(message, 1))
            return;
        const UBYTE scope = message.GetDataBufferUBYTE(0);
        if (scope > nSceneUpdate::NO_SCOPE)
        {
            DEBUG_ERR("%s - invalid scene update scope %d", GetName(), scope);
            return;
        }
        mParent->SceneUpdateStatusChanged(mTarget, static_cast<nSceneUpdate::eScope>(scope));
        return;
    }
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cSceneManagerIntermediateData::HandleReplyOK(cVQNetMessage& message)
{
    switch (mRequestState)
    {
    case STATE_GETTING_SCENE:
        SceneGotInfo(message);
        return;
    case STATE_GETTING_SCENE_HEADER:
        GotSceneHeader(message);
        return;
    case STATE_GETTING_SCENE_RECALL_FILTER:
        GotSceneRecallFilter(message);
        return;
    case STATE_STORING_SCENE:
        mRequestState = STATE_IDLE;
        mParent->SceneStored(mTarget, mStoringSceneNumber);
        return;
    case STATE_SETTING_SCENE_AND_DATA:
        mRequestState = STATE_IDLE;
        mParent->SceneSet(mTarget);
        return;
    case STATE_UPDATING_SCENES:
        mRequestState = STATE_IDLE;
        mParent->ScenesUpdated(mTarget);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cSceneManagerIntermediateData::HandleReplyFail(cVQNetMessage& message)
{
    switch (mRequestState)
    {
    case STATE_GETTING_SCENE:
        mRequestState = STATE_IDLE;
        mParent->GetSceneFailed(mTarget);
        return;
    case STATE_GETTING_SCENE_HEADER:
        SceneHeaderDoesNotExist();
        return;
    case STATE_GETTING_SCENE_RECALL_FILTER:
        DEBUG_ERR("Failed to get scene recall filter");
        mRequestState = STATE_IDLE;
        mParent->SceneRecallFilterFailed(mTarget, mRecallFilterSceneNumber);
        return;
    case STATE_STORING_SCENE:
        DEBUG_HISTORY("Failed to store scene: %d", mStoringSceneNumber.mNumber);
        mRequestState = STATE_IDLE;
        mParent->SceneStoreFailed(mTarget, mStoringSceneNumber);
        return;
    case STATE_SETTING_SCENE_AND_DATA:
    {
        DEBUG_ERR("Failed to set scene data");
        mRequestState = STATE_IDLE;
        // The header record was taken from the upload: the manager's own is fetched again.
        const bool refetch = IsUserScene(mUploadSceneNumber);
        if (refetch)
            mHeaderPending[mUploadSceneNumber.mNumber] = true;
        mParent->SetSceneFailed(mTarget);
        if (refetch && mRequestState == STATE_IDLE)
            GetSceneHeaders();
        return;
    }
    case STATE_UPDATING_SCENES:
        mRequestState = STATE_IDLE;
        DEBUG_ERR("Failed to Update Scenes");
        mParent->ScenesUpdated(mTarget);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cSceneManagerIntermediateData::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    if (sourceMethod != P_CROSSFADE_TIME)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const sSceneNumber current = mParent->GetCurrentSceneNumber();
    if (!IsUserScene(current))
        return;
    cVQNetMessage answer(2);
    answer.SetDataBufferUWORD(mSceneHeaders[current.mNumber].mCrossFadeTime, 0);
    AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
}

// ---------------------------------------------------------------------------------------
// Headers

void cSceneManagerIntermediateData::GetSceneHeaders()
{
    for (UWORD scene = 0; scene < NUMBER_OF_SCENES; ++scene)
        if (mHeaderPending[scene])
        {
            GetSceneHeader(sSceneNumber(scene));
            return;
        }
    mRequestState = STATE_IDLE;
    mParent->GotAllHeaders(mTarget);
}

void cSceneManagerIntermediateData::GetSceneHeader(sSceneNumber scene)
{
    if (!CheckState(STATE_IDLE) || !mSceneManagerFound || !IsUserScene(scene))
        return;
    mRequestState = STATE_GETTING_SCENE_HEADER;
    mRequestedHeaderNumber = scene;
    mHeaderPending[scene.mNumber] = false;
    SendSceneNumber(cSceneManager::GET_SCENE_HEADER, scene);
}

void cSceneManagerIntermediateData::GotSceneHeader(cVQNetMessage& message)
{
    if (!CheckState(STATE_GETTING_SCENE_HEADER))
        return;
    const sSceneNumber scene = mRequestedHeaderNumber;
    cSceneHeader& header = mSceneHeaders[scene.mNumber];
    // A short header is logged by the reader; the scene is then shown as empty.
    if (!header.UnpackVQNetMessage(message))
        header.Reset();
    mRequestState = STATE_IDLE;
    mParent->SceneHeaderChanged(mTarget, scene);
    GetSceneHeaders();
    UpdateCrossfadeTime(scene);
}

void cSceneManagerIntermediateData::SceneHeaderDoesNotExist()
{
    mSceneHeaders[mRequestedHeaderNumber.mNumber].Reset();
    mHeaderPending[mRequestedHeaderNumber.mNumber] = false;
    mRequestState = STATE_IDLE;
    GetSceneHeaders();
}

void cSceneManagerIntermediateData::SceneHeaderChanged(cVQNetMessage& message)
{
    const sSceneNumber scene(message.GetDataBufferUWORD(0));
    if (!IsUserScene(scene))
    {
        DEBUG_ERR("Received invalid scene number %d", scene.mNumber);
        return;
    }
    if (mRequestState == STATE_SETTING_SCENE_AND_DATA)
    {
        // The upload has already put the new header into the cache.
        mParent->SceneHeaderChanged(mTarget, scene);
        return;
    }
    mHeaderPending[scene.mNumber] = true;
    if (mRequestState == STATE_IDLE)
        GetSceneHeaders();
    else if (mRequestState != STATE_GETTING_SCENE_HEADER)
        CheckState(STATE_IDLE);
}

void cSceneManagerIntermediateData::UpdateCrossfadeTime(sSceneNumber) {}

void cSceneManagerIntermediateData::QueueCurrentSceneCrossfadeTime(cVQNetMessage&) {}

// ---------------------------------------------------------------------------------------
// Last recalled scenes

bool cSceneManagerIntermediateData::TakeLastRecalled(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2))
        return false;
    const sSceneNumber scene(message.GetDataBufferUWORD(0));
    // The two-byte form carries no role and counts as role 0.
    const UBYTE role = message.GetLength() >= 3 ? message.GetDataBufferUBYTE(2) : 0;
    if ((role != 0 && role != mRoleID) || scene == mLastRecalledSceneNumber)
        return false;
    mLastRecalledSceneNumber = scene;
    return true;
}

void cSceneManagerIntermediateData::UpdateLastSceneRecalled(cVQNetMessage& message)
{
    if (TakeLastRecalled(message))
        mParent->LastRecalledSceneNumberChanged(mTarget, mLastRecalledSceneNumber);
}

void cSceneManagerIntermediateData::UpdateLastEmbeddedSceneRecalled(cVQNetMessage& message)
{
    if (!TakeLastRecalled(message))
        return;
    mParent->LastRecalledSceneNumberChanged(mTarget, mLastRecalledSceneNumber);
    mParent->LastRecalledEmbeddedSceneNumberChanged(mTarget, mLastRecalledSceneNumber);
}

void cSceneManagerIntermediateData::ResetLastSceneRecalled()
{
    mLastRecalledSceneNumber = sSceneNumber(NO_SCENE_NUMBER);
    mParent->LastRecalledSceneNumberChanged(mTarget, mLastRecalledSceneNumber);
    const UBYTE payload[3] = {0xFF, 0xFF, mRoleID};
    InformOwn(P_LAST_SCENE_RECALLED, payload, 3);
}

// ---------------------------------------------------------------------------------------
// Sending

bool cSceneManagerIntermediateData::SendPreparedToSceneManager(cVQNetMessage& message)
{
    if (!mSceneManagerFound)
        return false;
    message.mConnectionId = mSceneManagerConnectionID;
    message.mDestination = mSceneManagerHandle;
    SendMessage(message);
    return true;
}

bool cSceneManagerIntermediateData::SendToSceneManager(UWORD method, const UBYTE* payload, UWORD length,
                                                       bool ownHandle)
{
    mSendMessage.SetLength(length);
    if (length)
        memcpy(mSendMessage.GetDataBuffer(), payload, length);
    mSendMessage.mMethod = method;
    mSendMessage.mSource = ownHandle ? GetHandle() : 0;
    return SendPreparedToSceneManager(mSendMessage);
}

void cSceneManagerIntermediateData::InformOwn(UWORD method, const UBYTE* payload, UWORD length)
{
    cVQNetMessage inform(length);
    inform.mMethod = method;
    if (length)
        memcpy(inform.GetDataBuffer(), payload, length);
    InformAllSubscribers(*this, inform);
}

void cSceneManagerIntermediateData::ReportRefused(eRefusal refusal)
{
    cVQNetMessage report(1);
    report.mMethod = M_REPORT_REFUSED;
    report.SetDataBufferUBYTE(refusal, 0);
    PostToSelf(*this, report);
}

void cSceneManagerIntermediateData::SendSceneNumber(UWORD method, sSceneNumber scene)
{
    const UBYTE payload[2] = {static_cast<UBYTE>(scene.mNumber >> 8), static_cast<UBYTE>(scene.mNumber & 0xFF)};
    SendToSceneManager(method, payload, 2);
}

void cSceneManagerIntermediateData::SendSceneAndByte(UWORD method, sSceneNumber scene, UBYTE value)
{
    const UBYTE payload[3] = {static_cast<UBYTE>(scene.mNumber >> 8), static_cast<UBYTE>(scene.mNumber & 0xFF),
                              value};
    SendToSceneManager(method, payload, 3);
}

void cSceneManagerIntermediateData::SendSceneText(UWORD method, sSceneNumber scene, const QString& text,
                                                  size_t maxBytes)
{
    // Cut before packing: a longer text would not fit the manager's field.
    const QByteArray utf8 = text.toUtf8();
    const std::string cut = CutUtf8(std::string(utf8.constData(), static_cast<size_t>(utf8.size())), maxBytes);
    std::vector<UBYTE> payload;
    PutWord(payload, scene.mNumber);
    payload.insert(payload.end(), cut.begin(), cut.end());
    payload.push_back(0);
    SendToSceneManager(method, payload.data(), static_cast<UWORD>(payload.size()));
}

bool cSceneManagerIntermediateData::MaySend(sSceneNumber scene, bool checkRange)
{
    if (!CheckState(STATE_IDLE))
        return false;
    if (checkRange && !IsUserScene(scene))
        return false;
    return mSceneManagerFound;
}

// ---------------------------------------------------------------------------------------
// Requests

void cSceneManagerIntermediateData::PostGetScene(sSceneNumber scene)
{
    if (!CheckState(STATE_IDLE))
    {
        ReportRefused(REFUSED_DOWNLOAD);
        return;
    }
    if (!mSceneManagerFound || !(IsUserScene(scene) || scene.mNumber == CURRENT_SETTINGS_SCENE_NUMBER))
    {
        DEBUG_ERR("%s - download of scene %d refused: %s", GetName(), scene.mNumber + 1,
                  mSceneManagerFound ? "no such scene" : "the scene manager has not been found");
        ReportRefused(REFUSED_DOWNLOAD);
        return;
    }
    mRequestState = STATE_GETTING_SCENE;
    mReplyCount = 0;
    mSceneDataReceived = 0;
    SendSceneNumber(cSceneManager::DOWNLOAD_SCENE, scene);
}

bool cSceneManagerIntermediateData::SceneStoreAll(sSceneNumber scene)
{
    if (!MaySend(scene, false))
        return false;
    if (scene.mNumber != CURRENT_SETTINGS_SCENE_NUMBER)
    {
        // A stored scene counts as the last recalled one.
        mLastRecalledSceneNumber = scene;
        mParent->LastRecalledSceneNumberChanged(mTarget, scene);
    }
    mRequestState = STATE_STORING_SCENE;
    mStoringSceneNumber = scene;
    SendSceneNumber(cSceneManager::STORE_SCENE, scene);
    return true;
}

void cSceneManagerIntermediateData::Recall(sSceneNumber scene)
{
    if (!mSceneManagerFound)
        return;
    if (mRoleID >= cSceneManager::NUMBER_OF_ROLES)
    {
        DEBUG_ERR("%s - recall for role %d refused", GetName(), mRoleID);
        return;
    }
    SendSceneNumber(static_cast<UWORD>(cSceneManager::RECALL_SCENE + mRoleID), scene);
}

void cSceneManagerIntermediateData::DeleteScene(sSceneNumber scene)
{
    if (!MaySend(scene, true))
        return;
    if (scene == mLastRecalledSceneNumber)
        ResetLastSceneRecalled();
    SendSceneNumber(cSceneManager::DELETE_SCENE, scene);
}

void cSceneManagerIntermediateData::SetSceneName(sSceneNumber scene, const QString& name)
{
    if (MaySend(scene, true))
        SendSceneText(cSceneManager::SET_SCENE_NAME, scene, name, cSceneHeader::MAX_NAME_BYTES);
}

void cSceneManagerIntermediateData::SetSceneDescription(sSceneNumber scene, const QString& description)
{
    if (MaySend(scene, true))
        SendSceneText(cSceneManager::SET_SCENE_DESCRIPTION, scene, description, cSceneHeader::MAX_DESCRIPTION_BYTES);
}

void cSceneManagerIntermediateData::ToggleLock(sSceneNumber scene)
{
    if (MaySend(scene, true))
        SendSceneAndByte(cSceneManager::SET_SCENE_LOCKED, scene, GetSceneLocked(scene) ? 0 : 1);
}

void cSceneManagerIntermediateData::Copy(sSceneNumber scene)
{
    if (MaySend(scene, true))
        SendSceneAndByte(cSceneManager::COPY_SCENE, scene, GetSceneLocked(scene) ? 0 : 1);
}

void cSceneManagerIntermediateData::Paste(sSceneNumber scene)
{
    if (MaySend(scene, true))
        SendSceneAndByte(cSceneManager::PASTE_SCENE, scene, GetSceneLocked(scene) ? 0 : 1);
}

void cSceneManagerIntermediateData::UndoRecall()
{
    if (MaySend(sSceneNumber(), false))
        SendToSceneManager(cSceneManager::UNDO_RECALL, &mRoleID, 1);
}

void cSceneManagerIntermediateData::ResetUndoSceneNumber() { SendToSceneManager(cSceneManager::RESET_UNDO, &mRoleID, 1); }

void cSceneManagerIntermediateData::PostGetRecallFilter(sSceneNumber scene)
{
    if (!MaySend(scene, true))
        return;
    mRequestState = STATE_GETTING_SCENE_RECALL_FILTER;
    mRecallFilterSceneNumber = scene;
    mReplyCount = 0;
    SendSceneNumber(cSceneManager::GET_RECALL_FILTERS, scene);
}

void cSceneManagerIntermediateData::SetSceneUpdateMode(nSceneUpdate::eMode mode)
{
    const UBYTE payload = mode;
    SendToSceneManager(cSceneManager::SET_UPDATE_MODE, &payload, 1, false);
}

void cSceneManagerIntermediateData::SetSceneUpdateScope(nSceneUpdate::eScope scope)
{
    const UBYTE payload[2] = {static_cast<UBYTE>(scope), mRoleID};
    SendToSceneManager(cSceneManager::SET_UPDATE_SCOPE, payload, 2, false);
}

void cSceneManagerIntermediateData::CopySceneRecallFilters(sSceneNumber from, const QList<sSceneNumber>& to)
{
    if (4 + 2 * static_cast<ULONG>(to.size()) > 0xFFFF)
    {
        DEBUG_ERR("%s - %d recall filter targets refused", GetName(), to.size());
        return;
    }
    std::vector<UBYTE> payload;
    PutWord(payload, from.mNumber);
    PutWord(payload, static_cast<UWORD>(to.size()));
    for (const sSceneNumber& target : to)
        PutWord(payload, target.mNumber);
    SendToSceneManager(cSceneManager::COPY_RECALL_FILTERS, payload.data(), static_cast<UWORD>(payload.size()));
}

void cSceneManagerIntermediateData::SetPreviewMode(bool on, bool secondFlag)
{
    const UBYTE payload[2] = {static_cast<UBYTE>(on ? 1 : 0), static_cast<UBYTE>(secondFlag ? 1 : 0)};
    InformOwn(P_PREVIEW_MODE, payload, on ? 1 : 2);
}

// ---------------------------------------------------------------------------------------
// Uploads and downloads shared by the variants

bool cSceneManagerIntermediateData::BeginSceneUpload(sSceneNumber scene, const cScene& content)
{
    if (!CheckReplyState(STATE_IDLE))
    {
        ReportRefused(REFUSED_UPLOAD);
        return false;
    }
    if (!mSceneManagerFound || !(IsUserScene(scene) || scene.mNumber == CURRENT_SETTINGS_SCENE_NUMBER))
    {
        DEBUG_ERR("%s - upload of scene %d refused: %s", GetName(), scene.mNumber + 1,
                  mSceneManagerFound ? "no such scene" : "the scene manager has not been found");
        ReportRefused(REFUSED_UPLOAD);
        return false;
    }
    if (IsUserScene(scene))
    {
        // The scene list shows the new header at once.
        mSceneHeaders[scene.mNumber] = content.mHeader;
        mHeaderPending[scene.mNumber] = false;
    }
    mUploadSceneNumber = scene;
    mRequestState = STATE_SETTING_SCENE_AND_DATA;
    SendSceneNumber(cSceneManager::UPLOAD_SCENE_START, scene);
    SendSceneHeader(content.mHeader);
    return true;
}

void cSceneManagerIntermediateData::SendSceneHeader(const cSceneHeader& header)
{
    if (!CheckReplyState(STATE_SETTING_SCENE_AND_DATA))
        return;
    header.CreateVQNetMessage(mSendMessage);
    mSendMessage.mMethod = cSceneManager::UPLOAD_SCENE_PART;
    mSendMessage.mSource = GetHandle();
    SendPreparedToSceneManager(mSendMessage);
}

void cSceneManagerIntermediateData::SendSceneData(const cSceneData& data)
{
    if (!CheckReplyState(STATE_SETTING_SCENE_AND_DATA))
        return;
    const ULONG total = data.GetLength();
    const UBYTE length[DATA_LENGTH_MESSAGE] = {static_cast<UBYTE>(total >> 24), static_cast<UBYTE>(total >> 16),
                                               static_cast<UBYTE>(total >> 8), static_cast<UBYTE>(total)};
    SendToSceneManager(cSceneManager::UPLOAD_SCENE_PART, length, DATA_LENGTH_MESSAGE);
    ULONG position = 0;
    while (position < total)
    {
        data.CreateVQNetMessage(mSendMessage, position);
        mSendMessage.mMethod = cSceneManager::UPLOAD_SCENE_PART;
        mSendMessage.mSource = GetHandle();
        SendPreparedToSceneManager(mSendMessage);
    }
}

bool cSceneManagerIntermediateData::BeginSceneUpdate()
{
    if (mRequestState != STATE_IDLE || !mSceneManagerFound)
    {
        DEBUG_ERR("%s - scene update refused in %s%s", GetName(), StateToString(mRequestState),
                  mSceneManagerFound ? "" : " before the scene manager was found");
        ReportRefused(REFUSED_UPDATE);
        return false;
    }
    return true;
}

bool cSceneManagerIntermediateData::SceneListPayload(const QList<sSceneNumber>& scenes, UWORD extra,
                                                     std::vector<UBYTE>& payload)
{
    if (2 + 2 * static_cast<ULONG>(scenes.size()) + extra > 0xFFFF)
    {
        DEBUG_ERR("%s - an update of %d scenes refused", GetName(), scenes.size());
        ReportRefused(REFUSED_UPDATE);
        return false;
    }
    payload.clear();
    PutWord(payload, static_cast<UWORD>(scenes.size()));
    for (const sSceneNumber& scene : scenes)
        PutWord(payload, scene.mNumber);
    return true;
}

void cSceneManagerIntermediateData::SendSceneUpdate(const std::vector<UBYTE>& payload)
{
    mRequestState = STATE_UPDATING_SCENES;
    SendToSceneManager(cSceneManager::APPLY_UPDATE, payload.data(), static_cast<UWORD>(payload.size()));
}

bool cSceneManagerIntermediateData::CheckReplyState(eState expected)
{
    if (mRequestState == expected)
        return true;
    DEBUG_ERR("Expected state %s, actual state %s", StateToString(expected), StateToString(mRequestState));
    return false;
}

void cSceneManagerIntermediateData::TakeSceneDataLength(cVQNetMessage& message, cSceneData& data)
{
    if (message.GetLength() != DATA_LENGTH_MESSAGE)
    {
        FailSceneDownload("a data length message of the wrong length");
        return;
    }
    const ULONG length = message.GetDataBufferULONG(0);
    // The data's capacity is the hard limit; a longer scene is refused, never written.
    if (!data.SetLength(length))
    {
        DEBUG_ERR("%s - announced scene data length %u", GetName(), length);
        FailSceneDownload("data longer than a scene holds");
        return;
    }
    mSceneDataReceived = 0;
    if (length == 0)
        FinishSceneDownload();
}

void cSceneManagerIntermediateData::TakeSceneData(cVQNetMessage& message, cSceneData& data)
{
    if (!data.UnpackVQNetMessage(message, mSceneDataReceived))
    {
        FailSceneDownload("a piece past the announced length");
        return;
    }
    if (mSceneDataReceived < data.GetLength())
        return;
    if (!data.AreEntriesValid())
    {
        FailSceneDownload("entries that do not fill the data");
        return;
    }
    FinishSceneDownload();
}

void cSceneManagerIntermediateData::FailSceneDownload(const char* reason)
{
    DEBUG_ERR("%s - scene download ended: %s", GetName(), reason);
    mRequestState = STATE_IDLE;
    mParent->GetSceneFailed(mTarget);
}

void cSceneManagerIntermediateData::FinishSceneDownload()
{
    if (mRequestState == STATE_GETTING_SCENE)
        mRequestState = STATE_IDLE;
    mParent->SceneReceived(mTarget);
}

// ---------------------------------------------------------------------------------------
// Cached headers

QString cSceneManagerIntermediateData::GetSceneName(sSceneNumber scene) const
{
    return IsUserScene(scene) ? QString::fromStdString(mSceneHeaders[scene.mNumber].GetName()) : QString();
}

QString cSceneManagerIntermediateData::GetSceneDescription(sSceneNumber scene) const
{
    return IsUserScene(scene) ? QString::fromStdString(mSceneHeaders[scene.mNumber].GetDescription()) : QString();
}

bool cSceneManagerIntermediateData::GetSceneExistsWithData(sSceneNumber scene) const
{
    return IsUserScene(scene) && mSceneHeaders[scene.mNumber].mExistsWithData;
}

bool cSceneManagerIntermediateData::GetSceneLocked(sSceneNumber scene) const
{
    return IsUserScene(scene) && mSceneHeaders[scene.mNumber].mLocked;
}

bool cSceneManagerIntermediateData::GetSceneHasFilters(sSceneNumber scene) const
{
    return IsUserScene(scene) && mSceneHeaders[scene.mNumber].mHasFilters;
}

bool cSceneManagerIntermediateData::GetSceneHasEmbeddedRecalls(sSceneNumber scene) const
{
    return IsUserScene(scene) && mSceneHeaders[scene.mNumber].mHasEmbeddedRecalls;
}

UWORD cSceneManagerIntermediateData::GetCrossFadeTime(sSceneNumber scene) const
{
    return IsUserScene(scene) ? mSceneHeaders[scene.mNumber].mCrossFadeTime : 0;
}
