#include "cSurfaceUserIdentification.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "SoftControlLinks.h"
#include "cNonVolatileStorageManager.h"
#include "cSurfaceEngineInterface.h"

cSurfaceUserIdentification::cSurfaceUserIdentification(cSurfaceEngineInterface* surface,
                                                       cNonVolatileStorageManager* storage,
                                                       const char* userProfileManagerName)
    : cUserIdentification(OBJECT_NAME, userProfileManagerName, NUMBER_OF_PARAMETERS)
    , mSurface(surface)
    , mStartSentinel(nullptr)
    , mSavedUserIdImage(nullptr)
    , mEndSentinel(nullptr)
    , mFallback()
{
    if (mSurface)
        mSurface->SetSurfaceLock(true);
    if (storage)
    {
        mStartSentinel = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        mSavedUserIdImage = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        mEndSentinel = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
    }
    if (!mStartSentinel || !mSavedUserIdImage || !mEndSentinel)
    {
        DEBUG_ERR("No memory image for \"%s\"", GetName());
        mStartSentinel = &mFallback[0];
        mSavedUserIdImage = &mFallback[1];
        mEndSentinel = &mFallback[2];
    }
    if (!storage || !storage->AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
    {
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
    *mSavedUserIdImage = 0;
    QueueSoftControlLink(GetName(), SCENE_MANAGER, SCENE_MANAGER_RECALL, GetName(), P_LOGIN_SCENE_RECALL, 0, true);
}

cSurfaceUserIdentification::~cSurfaceUserIdentification()
{
    Unregister();
}

void cSurfaceUserIdentification::SendSceneRecallMessage(UWORD scene)
{
    cVQNetMessage message(3);
    message.mMethod = P_LOGIN_SCENE_RECALL;
    message.SetDataBufferUWORD(scene, 0);
    message.SetDataBufferUBYTE(0, 2);
    InformAllSubscribers(*this, message);
}

void cSurfaceUserIdentification::UserIDChanged(UWORD id, bool sameUser)
{
    const cUserProfile& profile = GetUserProfile(id);
    if (!sameUser && profile.GetSceneRecallNumber() != cUserProfile::NO_SCENE)
        SendSceneRecallMessage(profile.GetSceneRecallNumber());
    DEBUG_HISTORY("%s logged in", profile.GetUserName());
    if (mSurface)
        mSurface->UserChanged();
}

void cSurfaceUserIdentification::UserValidityChanged(bool valid)
{
    if (mSurface)
        mSurface->SetSurfaceLock(!valid);
}
