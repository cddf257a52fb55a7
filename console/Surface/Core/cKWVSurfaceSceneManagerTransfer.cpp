// The objects of a surface scene and the subset a manual update selects; whole surface
// scenes and their recall filters in and out of the surface scene manager.
#include "cKWVSurfaceSceneManager.h"

#include "DebugTrace.h"
#include "cSurface.h"

#include <cstdio>
#include <cstring>
#include <memory>

using namespace nSceneNumbers;

// The names are matched letter for letter by the objects that register them.
const cKWVSurfaceSceneManager::sSystemObject cKWVSurfaceSceneManager::mSystemObjects[NUMBER_OF_SYSTEM_OBJECT_ROWS] = {
    {1, "Channel Left Bank Switcher", false, false},
    {1, "Channel Right Bank Switcher", false, false},
    {1, "LED Brightness", false, false},
    {1, "MIDI Strip Name Colour Manager", false, true},
    {32, "Surface Strip, MIDI %02d", false, false},
    {1, "Surface Soft Controls", false, true},
    {1, "Soft Rotaries Control Manager", false, true},
    {16, "Surface KP6 Manager %02d", false, false},
    {16, "Surface KP8 Manager %02d", false, false},
    {16, "Surface KP1 Manager %02d", false, false},
    {8, "Surface IP GPIO Manager %02d", false, true},
};

namespace
{
const char* const LEFT_BANK = "Channel Left Bank Switcher";
const char* const RIGHT_BANK = "Channel Right Bank Switcher";
const char* const LED_BRIGHTNESS = "LED Brightness";
const char* const NAME_COLOUR_MANAGER = "MIDI Strip Name Colour Manager";
const char* const MIDI_STRIP_FORMAT = "Surface Strip, MIDI %02d";
const char* const SOFT_CONTROLS = "Surface Soft Controls";
const char* const SOFT_ROTARIES = "Soft Rotaries Control Manager";
const char* const REMOTE_CONTROLLER_FORMATS[3] = {"Surface KP6 Manager %02d", "Surface KP8 Manager %02d",
                                                  "Surface KP1 Manager %02d"};
const char* const GPIO_FORMAT = "Surface IP GPIO Manager %02d";

std::string Numbered(const char* format, int number)
{
    char name[64];
    snprintf(name, sizeof(name), format, number);
    return name;
}
} // namespace

// ---------------------------------------------------------------------------------------
// Store

void cKWVSurfaceSceneManager::AddAllObjectsToSceneQueue(sSceneObjectInfo& action) { AddAllSystemObjects(action); }

void cKWVSurfaceSceneManager::AddAllSystemObjects(sSceneObjectInfo& action)
{
    // A whole store replaces the working scene, even one whose file could not be read.
    if (mStoring && action.mAction == ADD_OBJECT_TO_SCENE_ACTION && action.mSceneNumber == mSceneSceneNumber)
        mWorkingSceneUnreadable = false;
    for (UWORD row = 0; row < mNumberOfSystemObjectRows; ++row)
    {
        const sSystemObject& object = mSystemObjects[row];
        const bool numbered = strstr(object.mName, "%02d") != nullptr;
        for (UWORD n = 1; n <= object.mCount; ++n)
        {
            sSceneObjectInfo copy = action;
            copy.SetName(numbered ? Numbered(object.mName, n).c_str() : object.mName);
            copy.mRelativeUpdate = object.mRelativeUpdate;
            copy.mAbsoluteUpdate = object.mAbsoluteUpdate;
            AddObjectToScene(copy);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Whole scenes

void cKWVSurfaceSceneManager::SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method,
                                                const cSurfaceScene& scene)
{
    cVQNetMessage block(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH);
    int offset = 0;
    scene.mRecallFilter.AddSceneSafesOrRecallFilterToVQNetMessage(block, offset);
    SendMessageTo(connectionId, handle, method, block.GetDataBuffer(), block.GetLength());
}

void cKWVSurfaceSceneManager::SendWholeScene(const cSurfaceScene& scene, UWORD connectionId, UWORD handle,
                                             UWORD method)
{
    SendSceneHeader(connectionId, handle, method, scene.mHeader);
    SendRecallFilters(connectionId, handle, method, scene);
    SendSceneData(connectionId, handle, method, scene.mData);
}

void cKWVSurfaceSceneManager::SceneDownload(cVQNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (IsUserScene(scene))
    {
        auto content = std::make_unique<cSurfaceScene>();
        // An unreadable file is refused rather than sent as an empty scene a peer would keep.
        if (!LoadSceneForEdit(scene, *content))
        {
            SendReply(message, M_REPLY_FAIL);
            return;
        }
        SendWholeScene(*content, message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    }
    DownloadCurrentSettings(message, scene);
}

void cKWVSurfaceSceneManager::SendCurrentSettings()
{
    SendWholeScene(mScene, mBatchRequesterConnectionId, mBatchRequesterHandle, M_REPLY_OK);
}

void cKWVSurfaceSceneManager::SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle)
{
    auto content = std::make_unique<cSurfaceScene>();
    if (LoadSceneForRemote(scene, *content, connectionId, handle))
        SendWholeScene(*content, connectionId, handle, UPLOAD_SCENE_PART);
}

void cKWVSurfaceSceneManager::SceneUpload(cVQNetMessage& message)
{
    bool goOn = false;
    switch (mUploadBlockIndex)
    {
    case 0:
        goOn = ExtractSceneHeader(message);
        break;
    case 1:
        // The current settings carry no filter: the part is counted, not read.
        if (mUploadSceneNumber != CURRENT_SETTINGS_SCENE_NUMBER)
        {
            int offset = 0;
            if (!mUploadScene.mRecallFilter.GetSceneSafesOrRecallFilterFromVQNetMessage(message, offset))
            {
                FailUpload(message, "a filter part of the wrong length");
                return;
            }
        }
        goOn = true;
        break;
    case 2:
        goOn = ExtractSceneDataLength(message);
        break;
    default:
        goOn = ExtractSceneData(message);
        break;
    }
    if (goOn)
        ++mUploadBlockIndex;
}

void cKWVSurfaceSceneManager::ExtractSceneRecallFilters(cVQNetMessage& message)
{
    int offset = 0;
    if (!mUploadScene.mRecallFilter.GetSceneSafesOrRecallFilterFromVQNetMessage(message, offset))
        DEBUG_ERR("%s - recall filter refused", GetName());
}

void cKWVSurfaceSceneManager::CopyScene(cVQNetMessage& message)
{
    auto buffer = std::make_unique<cSurfaceScene>();
    CopySceneToClipboard(message.GetDataBufferUWORD(0), *buffer);
}

void cKWVSurfaceSceneManager::PasteScene(cVQNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    auto clipboard = std::make_unique<cSurfaceScene>();
    if (!LoadSceneForEdit(CLIPBOARD_SCENE_NUMBER, *clipboard))
        return;
    if (!mStorage->SaveScene(scene, *clipboard))
    {
        DEBUG_ERR("%s - the clipboard could not be pasted into scene %d", GetName(), scene + 1);
        return;
    }
    if (scene == mSceneSceneNumber)
    {
        mWorkingSceneUnreadable =
            mStorage->LoadSceneWithResult(scene, mScene) == cSceneStorageManagerBase::FAILED;
        mSceneChanged = false;
    }
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

// ---------------------------------------------------------------------------------------
// Recall filters of stored scenes

void cKWVSurfaceSceneManager::SceneGetRecallFilters(cVQNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    auto content = std::make_unique<cSurfaceScene>();
    if (!LoadSceneForEdit(scene, *content))
    {
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    SendRecallFilters(message.mConnectionId, message.mSource, M_REPLY_OK, *content);
}

void cKWVSurfaceSceneManager::SceneSetRecallFilters(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2 + cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH))
    {
        DEBUG_ERR("%s - recall filter edit of %d bytes refused", GetName(), message.GetLength());
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    auto content = std::make_unique<cSurfaceScene>();
    if (!LoadSceneForEdit(scene, *content))
        return;
    int offset = 2;
    if (!content->mRecallFilter.GetSceneSafesOrRecallFilterFromVQNetMessage(message, offset))
        return;
    content->mHeader.mHasFilters = content->mRecallFilter.AreAnyFiltersSet();
    if (!mStorage->SaveScene(scene, *content))
    {
        DEBUG_ERR("%s - the recall filter of scene %d could not be saved", GetName(), scene + 1);
        return;
    }
    if (scene == mSceneSceneNumber)
    {
        mScene.mRecallFilter = content->mRecallFilter;
        mScene.mHeader.mHasFilters = content->mHeader.mHasFilters;
    }
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

void cKWVSurfaceSceneManager::CopyRecallFilters(UWORD source, std::vector<UWORD> targets)
{
    auto from = std::make_unique<cSurfaceScene>();
    if (!LoadSceneForEdit(source, *from))
        return;
    auto content = std::make_unique<cSurfaceScene>();
    for (UWORD target : targets)
    {
        if (!LoadSceneForEdit(target, *content))
            continue;
        content->mRecallFilter = from->mRecallFilter;
        content->mHeader.mHasFilters = content->mRecallFilter.AreAnyFiltersSet();
        if (!mStorage->SaveScene(target, *content))
        {
            DEBUG_ERR("%s - the recall filter of scene %d could not be saved", GetName(), target + 1);
            continue;
        }
        ForgetWorkingSceneIf(target);
        InformOthersSceneHeaderChanged(target);
    }
}

// ---------------------------------------------------------------------------------------
// Scene updates

void cKWVSurfaceSceneManager::StoreUpdateSceneBase(UBYTE)
{
    mUpdateScene.Reset();
    ForgetWorkingSceneIf(UPDATE_BASE_SCENE_NUMBER);
    switch (mUpdateScope)
    {
    case nSceneUpdate::MANUAL:
        if (IsStoredScene(mLastSceneRecalled) && !LoadSceneForEdit(mLastSceneRecalled, mUpdateScene))
            mUpdateScene.Reset();
        return;
    case nSceneUpdate::AUTO:
        StoreAllObjects(UPDATE_BASE_SCENE_NUMBER, INVALID_CONNECTION_ID, INVALID_HANDLE);
        return;
    default:
        return;
    }
}

void cKWVSurfaceSceneManager::ApplyManualScopeSceneUpdate(cVQNetMessage& message, int& position)
{
    if (!mUpdateFilter.GetSceneSafesOrRecallFilterFromVQNetMessage(message, position))
    {
        AbandonManualUpdate(message, "no update filter");
        return;
    }
    ManualScopeSceneUpdate();
}

void cKWVSurfaceSceneManager::QueueUpdate(sSceneObjectInfo& action, const char* name, bool absolute)
{
    action.SetName(name);
    UpdateObjectInScene(action, false, absolute);
}

void cKWVSurfaceSceneManager::UpdateScenesBankSwitchers(sSceneObjectInfo& action)
{
    const bool* flags = mUpdateFilter.mOther.mFlags;
    if (flags[sSurfaceOtherSceneSafeRecallFilters::LEFT_STRIP_ASSIGNMENTS])
        QueueUpdate(action, LEFT_BANK, false);
    if (flags[sSurfaceOtherSceneSafeRecallFilters::RIGHT_STRIP_ASSIGNMENTS])
        QueueUpdate(action, RIGHT_BANK, false);
}

void cKWVSurfaceSceneManager::UpdateSoftRotaryControls(sSceneObjectInfo& action)
{
    if (mUpdateFilter.mSoftRotaries.AreAnyFiltersSet())
        QueueUpdate(action, SOFT_ROTARIES, true);
}

void cKWVSurfaceSceneManager::UpdateScenesSoftkeys(sSceneObjectInfo& action)
{
    // The soft controls read the soft-key flags of the update filter themselves.
    QueueUpdate(action, SOFT_CONTROLS, true);
}

void cKWVSurfaceSceneManager::UpdateScenesOthers(sSceneObjectInfo& action)
{
    if (mUpdateFilter.mOther.mFlags[sSurfaceOtherSceneSafeRecallFilters::SURFACE_ILLUMINATION])
        QueueUpdate(action, LED_BRIGHTNESS, false);
}

void cKWVSurfaceSceneManager::UpdateScenesMIDIStrips(sSceneObjectInfo& action)
{
    for (size_t strip = 0; strip < cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_MIDI_STRIPS; ++strip)
        if (mUpdateFilter.mMIDIStrips[strip].mFlags[sMIDIStripSceneSafeRecallFilters::MIDI_SETTINGS])
            QueueUpdate(action, Numbered(MIDI_STRIP_FORMAT, static_cast<int>(strip + 1)).c_str(), false);
}

void cKWVSurfaceSceneManager::UpdateScenesNameColours(sSceneObjectInfo& action)
{
    // The manager takes the per-strip flags through the surface's update filters.
    QueueUpdate(action, NAME_COLOUR_MANAGER, true);
}

void cKWVSurfaceSceneManager::UpdateIPControllers(sSceneObjectInfo& action)
{
    for (int type = 0; type < 3; ++type)
        for (size_t n = 0; n < sIPControllersSceneSafeRecallFilter::PER_TYPE; ++n)
            if (mUpdateFilter.mIPControllers.mFlags[type * sIPControllersSceneSafeRecallFilter::PER_TYPE + n])
                QueueUpdate(action, Numbered(REMOTE_CONTROLLER_FORMATS[type], static_cast<int>(n + 1)).c_str(), false);
}

void cKWVSurfaceSceneManager::UpdateGPIOUnitManagers(sSceneObjectInfo& action)
{
    for (size_t unit = 0; unit < cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_GPIO_UNITS; ++unit)
        if (mUpdateFilter.mGPIOUnits[unit].AreAnyFiltersSet())
            QueueUpdate(action, Numbered(GPIO_FORMAT, static_cast<int>(unit + 1)).c_str(), true);
}

void cKWVSurfaceSceneManager::ManualScopeSceneUpdate()
{
    const size_t queuedBefore = mActionQueue.size();
    sSceneObjectInfo action;
    action.mAction = MANUAL_SCENE_UPDATE_ACTION;
    while (!mUpdateList.empty())
    {
        const UWORD scene = mUpdateList.front();
        mUpdateList.pop_front();
        cSceneHeader header;
        ReadSceneHeader(scene, header);
        if (!header.mExistsWithData)
            continue;
        action.mSceneNumber = scene;
        UpdateScenesBankSwitchers(action);
        UpdateSoftRotaryControls(action);
        UpdateScenesSoftkeys(action);
        UpdateScenesOthers(action);
        UpdateScenesMIDIStrips(action);
        UpdateScenesNameColours(action);
        UpdateIPControllers(action);
        UpdateGPIOUnitManagers(action);
    }
    if (mSurface)
        mSurface->SetUpdateFilters(mUpdateFilter);
    if (mActionQueue.size() == queuedBefore)
    {
        EndManualUpdateWithNothingQueued();
        return;
    }
    ProcessEvent(CONTINUE_EVENT);
}
