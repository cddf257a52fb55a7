#include "cRoleManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "Syscall.h"
#include "cNonVolatileStorageManager.h"
#include "cSceneSafeManager.h"

#include <cstdio>
#include <cstring>

cRoleManager::cRoleManager(cNonVolatileStorageManager& storage)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mRoles = storage.AllocateBBSRAM(ROLE_BLOCK_SIZE);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    bool kept = false;
    if (!mStartSentinel || !mRoles || !mEndSentinel)
    {
        DEBUG_ERR("%s : no room in the memory image, roles are not kept", GetName());
        memset(mFallback, 0, sizeof(mFallback));
        mStartSentinel = reinterpret_cast<UWORD*>(mFallback);
        mRoles = mFallback + 2;
        mEndSentinel = reinterpret_cast<UWORD*>(mFallback + 2 + ROLE_BLOCK_SIZE);
    }
    else
    {
        kept = storage.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName());
    }
    for (UBYTE role = 0; role < NUMBER_OF_ROLES; ++role)
        if (role == 0 || !kept)
            StoreRole(role, sRoleProfile());
    *mStartSentinel = START_SENTINEL;
    *mEndSentinel = END_SENTINEL;
    for (UBYTE role = 0; role < NUMBER_OF_ROLES; ++role)
    {
        char name[64];
        std::snprintf(name, sizeof(name), cSceneSafeManager::ROLE_NAME_FORMAT, role + 1);
        mSceneSafeManagers[role] = std::make_unique<cSceneSafeManager>(name, storage);
    }
}

cRoleManager::~cRoleManager()
{
    Unregister();
}

cSceneSafeManager* cRoleManager::GetRoleSceneSafeManager(UBYTE role) const
{
    return role < NUMBER_OF_ROLES ? mSceneSafeManagers[role].get() : nullptr;
}

void cRoleManager::NewMixerConfiguration()
{
    for (auto& manager : mSceneSafeManagers)
        manager->NewMixerConfiguration();
}

sRoleProfile cRoleManager::GetRoleProfile(UBYTE role) const
{
    sRoleProfile profile;
    if (role >= NUMBER_OF_ROLES)
        return profile;
    const UBYTE* record = mRoles + role * ROLE_RECORD_SIZE;
    memcpy(&profile.mStartScene, record, sizeof(UWORD));
    memcpy(&profile.mEndScene, record + 2, sizeof(UWORD));
    profile.SetRoleName(reinterpret_cast<const char*>(record + 4), sRoleProfile::ROLE_NAME_LENGTH);
    return profile;
}

void cRoleManager::StoreRole(UBYTE role, const sRoleProfile& profile)
{
    UBYTE* record = mRoles + role * ROLE_RECORD_SIZE;
    memset(record, 0, ROLE_RECORD_SIZE);
    memcpy(record, &profile.mStartScene, sizeof(UWORD));
    memcpy(record + 2, &profile.mEndScene, sizeof(UWORD));
    memcpy(record + 4, profile.mRoleName, sRoleProfile::ROLE_NAME_LENGTH + 1);
}

void cRoleManager::PackRoleMessage(const sRoleProfile& role, cVQNetMessage& message)
{
    message.SetLength(static_cast<UWORD>(strlen(role.mRoleName) + 5));
    message.SetDataBufferUWORD(role.mStartScene, 0);
    message.SetDataBufferUWORD(role.mEndScene, 2);
    message.SetDataBufferString(role.mRoleName, 4);
}

bool cRoleManager::ReadRole(const cVQNetMessage& message, int& offset, sRoleProfile& role)
{
    if (message.GetLength() < offset + 5 || !message.IsStringTerminated(offset + 4))
        return false;
    role.mStartScene = message.GetDataBufferUWORD(offset);
    role.mEndScene = message.GetDataBufferUWORD(offset + 2);
    const char* name = message.GetDataBufferString(offset + 4);
    role.SetRoleName(name, sRoleProfile::ROLE_NAME_LENGTH);
    offset += 4 + static_cast<int>(strlen(name)) + 1;
    return true;
}

void cRoleManager::SetRoleProfile(UBYTE role, cVQNetMessage& message)
{
    if (role >= NUMBER_OF_ROLES)
    {
        DEBUG_ERR("Invalid RoleID = %d", role);
        return;
    }
    if (role == 0)
        return;
    sRoleProfile received;
    int offset = 0;
    if (!ReadRole(message, offset, received))
    {
        DEBUG_ERR("Role profile message too short, Length: %d", message.GetLength());
        return;
    }
    if (received == GetRoleProfile(role))
        return;
    StoreRole(role, received);
    // The stored form (name cut and cleaned) goes on, so every copy matches the store.
    cVQNetMessage stored = message;
    PackRoleMessage(GetRoleProfile(role), stored);
    InformOtherObjects(stored);
}

void cRoleManager::SetStatus(cVQNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Role status message too short, Length: %d", message.GetLength());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        DEBUG_ERR("Bad version number in cRoleManager message, Version = %d", version);
        return;
    }
    // The whole block is read before anything is stored: a short block changes nothing.
    sRoleProfile roles[NUMBER_OF_ROLES];
    int offset = 1;
    for (sRoleProfile& role : roles)
    {
        if (!ReadRole(message, offset, role))
        {
            DEBUG_ERR("Role status message too short, Length: %d", message.GetLength());
            return;
        }
    }
    for (UBYTE role = 1; role < NUMBER_OF_ROLES; ++role)
        StoreRole(role, roles[role]);
    for (UBYTE role = 0; role < NUMBER_OF_ROLES; ++role)
        SendRoleToAllSubscribers(role);
}

void cRoleManager::SendRoleToAllSubscribers(UBYTE role)
{
    PackRoleMessage(GetRoleProfile(role), mRoleMessage);
    mRoleMessage.mMethod = static_cast<UWORD>(PARAMETER_BASE + role);
    InformAllSubscribers(*this, mRoleMessage);
}

void cRoleManager::GetStatus(cVQNetMessage& message)
{
    mStatusMessage.SetLength(STATUS_LENGTH);
    memset(mStatusMessage.GetDataBuffer(), 0, STATUS_LENGTH);
    mStatusMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    int offset = 1;
    for (UBYTE role = 0; role < NUMBER_OF_ROLES; ++role)
    {
        const sRoleProfile profile = GetRoleProfile(role);
        mStatusMessage.SetDataBufferUWORD(profile.mStartScene, offset);
        mStatusMessage.SetDataBufferUWORD(profile.mEndScene, offset + 2);
        mStatusMessage.SetDataBufferString(profile.mRoleName, offset + 4);
        offset += 4 + static_cast<int>(strlen(profile.mRoleName)) + 1;
    }
    SendToSubscriber(*this, mStatusMessage, message.mConnectionId, message.mSource, M_REPLY_OK);
}

void cRoleManager::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == M_ALL_SET_CURRENT_STORE)
        SetStatus(message);
    else if (message.mMethod == M_ALL_GET_CURRENT_STORE)
        GetStatus(message);
    else if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + NUMBER_OF_PARAMETERS)
        SetRoleProfile(static_cast<UBYTE>(message.mMethod & 0xFF), message);
    else
        cNetObject::EntrypointMessage(message);
}

void cRoleManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    PackRoleMessage(GetRoleProfile(static_cast<UBYTE>(sourceMethod - PARAMETER_BASE)), mRoleMessage);
    SendToSubscriber(*this, mRoleMessage, connectionId, handle, destinationMethod);
}
