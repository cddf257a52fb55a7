#include "cUserIdentification.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cSystemBuilder.h"

cUserIdentification::cUserIdentification(const char* objectName, const char* userProfileManagerName,
                                         UWORD numberOfParameters)
    : cNetObject(objectName, numberOfParameters)
    , mSavedUserId(cUserProfile::NO_USER_ID)
    , mCurrentUserId(cUserProfile::NO_USER_ID)
    , mPreviousUserId(cUserProfile::NO_USER_ID)
    , mProfileReceived{}
    , mInitialInquiryComplete(false)
    , mFirstLoginPending(true)
    , mUserProfileManagerName(userProfileManagerName ? userProfileManagerName : "")
{
}

cUserIdentification::~cUserIdentification()
{
    Unregister();
}

void cUserIdentification::Init()
{
    mSavedUserId = LoadSavedUserID();
    mPreviousUserId = mSavedUserId;
    CreateAssignments();
}

void cUserIdentification::CreateAssignments()
{
    if (!gSystemBuilder)
    {
        DEBUG_ERR("%s : no system builder to link %s", GetName(), mUserProfileManagerName.c_str());
        return;
    }
    for (UWORD id = 0; id < cUserProfile::NUMBER_OF_USERS; ++id)
    {
        sParameterLinkingCommand command;
        command.SetSourcePath(mUserProfileManagerName.c_str());
        command.SetDestinationPath(GetName());
        command.mSourceParam = static_cast<UWORD>(STORE_FIRST_USER_PROFILE + id);
        command.mDestParam = static_cast<UWORD>(P_FIRST_USER_PROFILE + id);
        command.mSync = 1;
        command.mDataGram = 0;
        command.mRemove = 0;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

bool cUserIdentification::GetCurrentUserPermission(nPermissions::eUserPermissions permission) const
{
    const cUserProfile* profile = GetCurrentUserProfile();
    return profile && profile->HasPermission(permission);
}

const cUserProfile* cUserIdentification::GetCurrentUserProfile() const
{
    if (mCurrentUserId >= cUserProfile::NUMBER_OF_USERS || !mInitialInquiryComplete)
        return nullptr;
    return &mProfiles[mCurrentUserId];
}

void cUserIdentification::PermissionBlocked()
{
    mBlockedMessage.SetLength(0);
    mBlockedMessage.mMethod = P_PERMISSION_BLOCKED;
    InformAllSubscribers(*this, mBlockedMessage);
}

bool cUserIdentification::UpdateCurrentUserID(UWORD id)
{
    if (id >= cUserProfile::NUMBER_OF_USERS)
    {
        DEBUG_ERR("User ID %d is not valid", id);
        return false;
    }
    if (!mProfiles[id].IsActive())
    {
        DEBUG_ERR("User ID %d Profile is not active", id);
        return false;
    }
    const UWORD old = mCurrentUserId;
    const bool changed = old == cUserProfile::NO_USER_ID
                             ? mPreviousUserId != cUserProfile::NO_USER_ID && mPreviousUserId != id
                             : old != id;
    mPreviousUserId = old;
    mCurrentUserId = id;
    mSavedUserId = id;
    SaveUserID(id);
    if (changed)
    {
        mFirstLoginPending = false;
        UserIDChanged(id, false);
    }
    else if (mFirstLoginPending)
    {
        mFirstLoginPending = false;
        UserIDChanged(id, true);
    }
    if (old == cUserProfile::NO_USER_ID)
        UserValidityChanged(true);
    return true;
}

bool cUserIdentification::NewUserProfileMessage(const cVQNetMessage& message, UWORD id)
{
    if (id >= cUserProfile::NUMBER_OF_USERS)
    {
        DEBUG_ERR("User ID %d is not valid", id);
        return false;
    }
    cUserProfile profile;
    if (!cUserProfile::UnpackVQNetMessage(message, profile))
    {
        DEBUG_ERR("%s : profile of User ID %d dropped", GetName(), id);
        return false;
    }
    mProfiles[id] = id == cUserProfile::ADMIN_USER_ID ? cUserProfile::AdministratorFrom(profile) : profile;
    mProfileReceived[id] = true;
    if (mInitialInquiryComplete)
    {
        UserProfileUpdated(id);
        return true;
    }
    for (bool received : mProfileReceived)
        if (!received)
            return true;
    mInitialInquiryComplete = true;
    InitialInquiryComplete();
    return true;
}

void cUserIdentification::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == P_LOGIN_SCENE_RECALL)
        return;
    if (method == P_CURRENT_USER_ID)
    {
        if (message.GetLength() < 2)
        {
            DEBUG_ERR("%s : login message too short, Length: %d", GetName(), message.GetLength());
            return;
        }
        // Only an accepted login goes on: a refused id must not look current to the others.
        if (UpdateCurrentUserID(message.GetDataBufferUWORD(0)))
            InformOtherObjects(message);
        return;
    }
    if (method >= P_FIRST_USER_PROFILE && method < P_FIRST_USER_PROFILE + cUserProfile::NUMBER_OF_USERS)
    {
        NewUserProfileMessage(message, static_cast<UWORD>(method - P_FIRST_USER_PROFILE));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUserIdentification::SendUserId(UWORD id, UWORD connectionId, UWORD handle, UWORD destinationMethod)
{
    mUserIdMessage.SetLength(2);
    mUserIdMessage.SetDataBufferUWORD(id, 0);
    SendToSubscriber(*this, mUserIdMessage, connectionId, handle, destinationMethod);
}

void cUserIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod == P_CURRENT_USER_ID)
        SendUserId(mCurrentUserId, connectionId, handle, destinationMethod);
    else if (sourceMethod == P_PREVIOUS_USER_ID)
        SendUserId(mPreviousUserId, connectionId, handle, destinationMethod);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
