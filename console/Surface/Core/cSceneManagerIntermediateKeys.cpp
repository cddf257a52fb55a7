// The scene hub's keys: GO (with auto update and stepping), NEXT, PREVIOUS, STORE ALL,
// NEW, the update keys, Reset-held undo, the touch screens' confirmations and the three
// scene preferences the hub follows. A GO is performed at most once: one whose store
// cannot be sent is dropped, never left for a later store to run.
#include "cSceneManagerIntermediate.h"

#include "DebugTrace.h"
#include "UserPermissions.h"
#include "sRoleProfile.h"

using namespace nSceneNumbers;

bool cSceneManagerIntermediate::KeyGate(const cVQNetMessage& message, bool goKey)
{
    if (!HasPayloadLength(message, 1) || message.GetDataBufferUBYTE(0) == 0)
        return false;
    if (mAddingObjectsBusy || mConfirmationPending)
        return false;
    return !(goKey && mAutoSceneUpdateActive);
}

bool cSceneManagerIntermediate::SurfaceControlsDisabled()
{
    if (!GetPreference(cSceneHubSurface::SCENE_DISABLE_SURFACE_CONTROLS))
        return false;
    ControlBlocked();
    return true;
}

void cSceneManagerIntermediate::GoSwitchPressed(bool resetHeld, bool overrideIncrement, bool increment)
{
    if (!HasPermission(nPermissions::SCENE_RECALL))
    {
        NotifyPermissionBlocked();
        return;
    }
    if (SurfaceControlsDisabled())
        return;
    if (!IsSceneAllowed(SceneIndexToNumber(mGoSceneIndex)))
    {
        ControlBlocked();
        return;
    }
    const bool confirm = GetPreference(cSceneHubSurface::SCENE_RECALL_CONFIRMATION);
    if (resetHeld)
    {
        // The held Reset key is used up by this GO.
        mResetSwitchHeld = false;
        InformByte(P_RESET_HELD, 0);
        if (!confirm)
        {
            UndoRecall();
            return;
        }
        mConfirmationPending = true;
        const UBYTE none[2] = {0, 0};
        Inform(P_CONFIRM_UNDO, none, sizeof(none));
        return;
    }
    if (confirm)
    {
        mConfirmationPending = true;
        mConfirmOverrideIncrement = overrideIncrement;
        mConfirmIncrement = increment;
        InformWord(P_CONFIRM_RECALL, mGoSceneIndex);
        return;
    }
    PerformGo(overrideIncrement, increment);
}

void cSceneManagerIntermediate::PerformGo(bool overrideIncrement, bool increment)
{
    mGoPending = true;
    mGoOverrideIncrement = overrideIncrement;
    mGoIncrement = increment;
    StartPendingGo();
}

void cSceneManagerIntermediate::StartPendingGo()
{
    if (mAutoUpdate)
    {
        const UWORD surfaceLast = mSurfaceData->GetLastRecalledSceneNumber().mNumber;
        const UWORD rackLast = mRoravAzuData->GetLastRecalledSceneNumber().mNumber;
        if (IsUserScene(surfaceLast) && IsUserScene(rackLast) && !mRoravAzuData->GetSceneLocked(sSceneNumber(surfaceLast)))
        {
            const eStoreResult result = StoreAll(sSceneNumber(surfaceLast));
            if (result == STORE_SENT)
                return; // the store's end performs the GO
            if (result == STORE_NO_PERMISSION)
                NotifyPermissionBlocked();
            DropPendingGo("its auto-update store could not be sent");
            return;
        }
    }
    PerformGoInternal();
}

void cSceneManagerIntermediate::DropPendingGo(const char* reason)
{
    if (!mGoPending)
        return;
    mGoPending = false;
    DEBUG_ERR("\"%s\": GO dropped: %s", GetName(), reason);
}

void cSceneManagerIntermediate::PerformGoInternal()
{
    if (!IsSceneAllowed(SceneIndexToNumber(mGoSceneIndex)))
    {
        ControlBlocked();
        DropPendingGo("the go scene is outside the role's range");
        return;
    }
    if (!mGoPending)
        return;
    mGoPending = false;
    if (mGoSceneIndex == NO_INDEX)
        return;
    const sSceneNumber go(SceneIndexToNumber(mGoSceneIndex));
    Recall(go);
    SetCurrentSceneIndex(mGoSceneIndex, false);
    if (mGoOverrideIncrement ? mGoIncrement : mAutoIncrement)
        IncrementGoSceneIndex();
    Inform(P_GO_PERFORMED, nullptr, 0);
}

void cSceneManagerIntermediate::IncrementGoSceneIndex() { StepGoSceneIndex(1); }

void cSceneManagerIntermediate::DecrementGoSceneIndex() { StepGoSceneIndex(-1); }

void cSceneManagerIntermediate::StepGoSceneIndex(int step)
{
    if (mGoSceneIndex >= NUMBER_OF_CUES)
    {
        mGoSceneIndex = 0;
        return;
    }
    const sRoleProfile profile = CurrentRoleProfile();
    bool blocked = false;
    for (int index = mGoSceneIndex + step; index >= 0 && index < NUMBER_OF_CUES; index += step)
    {
        const UWORD scene = SceneIndexToNumber(static_cast<UWORD>(index));
        if (!AnyUnitHasData(scene))
            continue;
        const bool inRange = step > 0 ? scene <= profile.mEndScene : scene >= profile.mStartScene;
        if (inRange)
        {
            SetGoSceneIndex(static_cast<UWORD>(index), false);
            return;
        }
        blocked = true;
        if (!mCuelistSelected)
            break;
    }
    if (blocked)
        ControlBlocked();
}

void cSceneManagerIntermediate::StoreAllSwitchPressed()
{
    if (!HasPermission(nPermissions::SCENE_STORE))
    {
        NotifyPermissionBlocked();
        return;
    }
    if (SurfaceControlsDisabled())
        return;
    const sSceneNumber current(SceneIndexToNumber(mCurrentSceneIndex));
    if (mRoravAzuData->GetSceneLocked(current))
        return;
    if (GetPreference(cSceneHubSurface::SCENE_STORE_CONFIRMATION) && AnyUnitHasData(current.mNumber))
    {
        mConfirmationPending = true;
        InformWord(P_CONFIRM_STORE, current.mNumber);
        return;
    }
    SceneStoreAll(current);
}

void cSceneManagerIntermediate::NewSwitchPressed()
{
    if (!HasPermission(nPermissions::SCENE_STORE))
    {
        NotifyPermissionBlocked();
        return;
    }
    if (SurfaceControlsDisabled())
        return;
    const sRoleProfile profile = CurrentRoleProfile();
    const UWORD current = SceneIndexToNumber(mCurrentSceneIndex);
    UWORD found = NO_SCENE_NUMBER;
    if (IsUserScene(current))
        for (UWORD scene = current; scene <= profile.mEndScene && IsUserScene(scene); ++scene)
            if (!AnyUnitHasData(scene))
            {
                found = scene;
                break;
            }
    if (found == NO_SCENE_NUMBER)
        for (UWORD scene = profile.mStartScene; scene < current && scene <= profile.mEndScene && IsUserScene(scene);
             ++scene)
            if (!AnyUnitHasData(scene))
            {
                found = scene;
                break;
            }
    if (found == NO_SCENE_NUMBER)
    {
        Inform(P_NO_FREE_SCENE, nullptr, 0);
        return;
    }
    SceneStoreAll(sSceneNumber(found));
    if (!mCuelistSelected)
        SetCurrentAndGoSceneIndex(found, found, true);
}

void cSceneManagerIntermediate::UpdateSwitchPressed(UWORD method)
{
    if (!SurfaceControlsDisabled())
        InformByte(method, 1);
}

// ---------------------------------------------------------------------------------------
// Confirmations

void cSceneManagerIntermediate::SceneRecallConfirmationReply(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    mConfirmationPending = false;
    if (message.GetDataBufferUBYTE(0) != 0)
        PerformGo(mConfirmOverrideIncrement, mConfirmIncrement);
    Inform(P_CONFIRMATION_ANSWERED, nullptr, 0);
}

void cSceneManagerIntermediate::SceneUndoRecallConfirmationReply(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    mConfirmationPending = false;
    if (message.GetDataBufferUBYTE(0) != 0)
        UndoRecall();
    Inform(P_CONFIRMATION_ANSWERED, nullptr, 0);
}

void cSceneManagerIntermediate::SceneStoreAllConfirmationReply(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 3))
        return;
    mConfirmationPending = false;
    if (message.GetDataBufferUBYTE(0) != 0)
        SceneStoreAll(sSceneNumber(message.GetDataBufferUWORD(1)));
    Inform(P_CONFIRMATION_ANSWERED, nullptr, 0);
}

// ---------------------------------------------------------------------------------------
// Preferences

void cSceneManagerIntermediate::SetAutoUpdate(bool on)
{
    if (on == mAutoUpdate)
        return;
    mAutoUpdate = on;
    InformByte(P_AUTO_UPDATE_STATE, on ? 1 : 0);
}

void cSceneManagerIntermediate::MoveCurrentWithEmbedded(sSceneNumber scene)
{
    if (!mMoveCurrentWithEmbedded)
        return;
    UWORD index = NO_INDEX;
    if (mCuelistSelected)
    {
        for (UWORD i = 0; i < NUMBER_OF_CUES && mAllowedCuelist[i] != NO_SCENE_NUMBER; ++i)
            if (mAllowedCuelist[i] == scene.mNumber)
            {
                index = i;
                break;
            }
    }
    else if (scene.mNumber <= NUMBER_OF_CUES)
        index = scene.mNumber;
    SetCurrentSceneIndex(index, false);
}
