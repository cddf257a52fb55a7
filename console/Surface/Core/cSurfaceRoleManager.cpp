#include "cSurfaceRoleManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cAudioDriver.h"
#include "cSystemBuilder.h"
#include "cNonVolatileStorageManager.h"
#include "cSurfaceEngineInterface.h"
#include "cSurfaceSceneSafeManager.h"

#include <cstdio>

cSurfaceRoleManager::cSurfaceRoleManager(cSurfaceEngineInterface* surface, cNonVolatileStorageManager& storage,
                                         const char* rackPrefix)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, false)
    , mSurface(surface)
    , mRackRoleManager(std::string(rackPrefix ? rackPrefix : "") + RACK_ROLE_MANAGER)
    , mFallback()
{
    mProfile.Reset();
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mRoleId = storage.AllocateBBSRAM(sizeof(UBYTE));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!mStartSentinel || !mRoleId || !mEndSentinel)
    {
        DEBUG_ERR("No memory image for \"%s\"", GetName());
        mStartSentinel = reinterpret_cast<UWORD*>(mFallback);
        mRoleId = mFallback + 4;
        mEndSentinel = reinterpret_cast<UWORD*>(mFallback + 8);
    }
    if (!storage.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
    {
        *mRoleId = 0;
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
    else if (*mRoleId >= NUMBER_OF_ROLES)
    {
        DEBUG_ERR("\"%s\": kept role id %d is not a role; starting with no role", GetName(), *mRoleId);
        *mRoleId = 0;
    }
    for (UBYTE i = 0; i < NUMBER_OF_ROLES; ++i)
    {
        char name[64];
        std::snprintf(name, sizeof(name), "Surface Role Scene Safe Manager %d", i + 1);
        mSceneSafeManagers[i].reset(new cSurfaceSceneSafeManager(name, storage));
    }
}

cSurfaceRoleManager::~cSurfaceRoleManager()
{
    Unregister();
    for (auto& manager : mSceneSafeManagers)
        manager.reset();
}

cSurfaceSceneSafeManager* cSurfaceRoleManager::GetRoleSceneSafeManager(UBYTE roleId) const
{
    return roleId < NUMBER_OF_ROLES ? mSceneSafeManagers[roleId].get() : nullptr;
}

void cSurfaceRoleManager::Init()
{
    CreateLink(*mRoleId);
}

void cSurfaceRoleManager::ChangeLink(UBYTE roleId, bool remove)
{
    // The rack's role manager is always built (in this process offline, on the rack online).
    if (!gSystemBuilder)
        return;
    cAudioDriver::AddLinkCommand(mRackRoleManager.c_str(), static_cast<UWORD>(PARAMETER_BASE + roleId), GetName(),
                                 P_ROLE_PROFILE, remove ? 1 : 0, 1, false);
}

bool cSurfaceRoleManager::IsSceneAllowed(UWORD sceneNumber) const
{
    if (sceneNumber >= MAX_SCENES)
        return false;
    return mProfile.mStartScene <= sceneNumber && sceneNumber <= mProfile.mEndScene;
}

void cSurfaceRoleManager::RoleChange(UBYTE roleId)
{
    if (roleId == *mRoleId)
        return;
    BreakLink(*mRoleId);
    *mRoleId = roleId;
    CreateLink(roleId);
    if (mSurface)
        mSurface->RoleChanged(roleId);
}

bool cSurfaceRoleManager::SetCurrentRoleID(UBYTE roleId)
{
    if (roleId >= NUMBER_OF_ROLES)
    {
        DEBUG_ERR("\"%s\": role id %d is not a role", GetName(), roleId);
        return false;
    }
    RoleChange(roleId);
    return true;
}

bool cSurfaceRoleManager::SetCurrentRoleID(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return false;
    return SetCurrentRoleID(message.GetDataBufferUBYTE(0));
}

void cSurfaceRoleManager::SendRoleIDMessage()
{
    cVQNetMessage message(1);
    message.mMethod = P_ROLE_ID;
    message.SetDataBufferUBYTE(*mRoleId, 0);
    InformAllSubscribers(*this, message);
}

void cSurfaceRoleManager::ForceNoRole()
{
    if (*mRoleId == 0)
        return;
    RoleChange(0);
    SendRoleIDMessage();
}

void cSurfaceRoleManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    {
        if (!HasPayloadLength(message, 2))
            return;
        const UBYTE version = message.GetDataBufferUBYTE(0);
        if (version != STATUS_VERSION)
        {
            DEBUG_ERR("Bad version number in cSurfaceRoleManager message, Version = %d", version);
            return;
        }
        const UBYTE before = *mRoleId;
        if (!SetCurrentRoleID(message.GetDataBufferUBYTE(1)))
        {
            // Everyone who shows the role goes back to the one in force.
            SendRoleIDMessage();
            return;
        }
        if (*mRoleId != before)
            SendRoleIDMessage();
        return;
    }
    case M_ALL_GET_CURRENT_STORE:
    {
        cVQNetMessage reply(2);
        reply.mMethod = M_REPLY_OK;
        reply.SetDataBufferUBYTE(STATUS_VERSION, 0);
        reply.SetDataBufferUBYTE(*mRoleId, 1);
        SendToSubscriber(*this, reply, message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    }
    case P_ROLE_ID:
        if (!HasPayloadLength(message, 1))
            return;
        if (!SetCurrentRoleID(message))
        {
            // The sender too is told the role that stays in force.
            SendRoleIDMessage();
            return;
        }
        InformOtherObjects(message);
        return;
    case P_ROLE_PROFILE:
    {
        if (!HasPayloadLength(message, 4))
            return;
        sRoleProfile profile;
        profile.mStartScene = message.GetDataBufferUWORD(0);
        profile.mEndScene = message.GetDataBufferUWORD(2);
        const int nameLength = message.GetLength() - 4;
        profile.SetRoleName(nameLength > 0 ? message.GetDataBufferString(4) : "",
                            nameLength < sRoleProfile::ROLE_NAME_LENGTH ? nameLength : sRoleProfile::ROLE_NAME_LENGTH);
        if (profile != mProfile)
        {
            mProfile = profile;
            if (mSurface)
                mSurface->CurrentRoleProfileChanged();
        }
        InformOtherObjects(message);
        return;
    }
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cSurfaceRoleManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod != P_ROLE_ID)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage message(1);
    message.mMethod = P_ROLE_ID;
    message.SetDataBufferUBYTE(*mRoleId, 0);
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}
