#include "cUIUserProfileManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "SimpleFilterModelImpl.h"
#include "cAudioDriver.h"
#include "cNotificationPopupProxy.h"
#include "cUIManagerHolder.h"

#include <QMutexLocker>

#include <string>

namespace
{
const char* const SURFACE_USER_IDENTIFICATION = "Surface User Identification";
const char* const USER_PROFILE_STORE = "User Profile Manager";
const UWORD IDENTIFICATION_PERMISSION_BLOCKED = PARAMETER_BASE + 13;
const UWORD STORE_FIRST_USER_PROFILE = PARAMETER_BASE;
const int PERMISSION_DENIED_MS = 2500;
const int PERMISSION_DENIED_POPUP = 1;
} // namespace

cUIUserProfileManager::cUIUserProfileManager(QObject* parent, const std::string& surfacePrefix,
                                             const std::string& rackPrefix)
    : QObject(parent)
    , cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true)
    , mUsers(this)
    , mNoUser(nullptr)
    , mActiveUsers(nullptr)
    , mCurrentUserId(cUserProfile::NO_USER_ID)
    , mPreviousUserId(cUserProfile::NO_USER_ID)
    , mAnythingToSend(false)
    , mSendUserId(false)
    , mSendProfile{}
    , mUserIdReceived(false)
    , mProfileReceived{}
    , mInitialEnquiryComplete(false)
    , mInitialLoginComplete(false)
{
    mNoUser = new cUserProfileInfo(cUserProfile::NO_USER_ID, cUserProfile(), this);
    for (UWORD id = 0; id < cUserProfile::NUMBER_OF_USERS; ++id)
    {
        cUserProfile profile;
        if (id == cUserProfile::ADMIN_USER_ID)
            profile.CreateAdminProfile();
        auto* row = new cUserProfileInfo(id, profile, this);
        mUsers.append(row);
        // Queued: a received profile updates its row on the message thread while holding the
        // profile mutex, which SetUserProfile takes too.
        connect(row, &cUserProfileInfo::UserProfileChangedSignal, this, &cUIUserProfileManager::SetUserProfile,
                Qt::QueuedConnection);
    }
    mActiveUsers = MakeSimpleFilterModelObject<cUserProfileInfo>(
        &mUsers, Qt::UserRole, [](cUserProfileInfo* user) { return user->IsActive(); }, this);
    mActiveUsers->setDynamicSortFilter(true);
    connect(this, &cUIUserProfileManager::SurfacePermissionBlockedSignal, this,
            &cUIUserProfileManager::SurfacePermissionBlocked, Qt::QueuedConnection);
    CreateStaticAssignments(surfacePrefix, rackPrefix);
}

cUIUserProfileManager::~cUIUserProfileManager()
{
    Unregister();
}

void cUIUserProfileManager::DestroyDrivers()
{
    Unregister();
}

QObject* cUIUserProfileManager::GetActiveUsersObject() const
{
    return mActiveUsers;
}

void cUIUserProfileManager::CreateStaticAssignments(const std::string& surfacePrefix, const std::string& rackPrefix)
{
    const std::string identification = surfacePrefix + SURFACE_USER_IDENTIFICATION;
    cAudioDriver::AddLinkCommand(identification.c_str(), P_CURRENT_USER_ID, GetName(), P_CURRENT_USER_ID, 0, 1, true);
    cAudioDriver::AddLinkCommand(identification.c_str(), P_PREVIOUS_USER_ID, GetName(), P_PREVIOUS_USER_ID, 0, 1,
                                 false);
    cAudioDriver::AddLinkCommand(identification.c_str(), IDENTIFICATION_PERMISSION_BLOCKED, GetName(),
                                 P_PERMISSION_BLOCKED, 0, 0, false);
    const std::string store = rackPrefix + USER_PROFILE_STORE;
    for (UWORD id = 0; id < cUserProfile::NUMBER_OF_USERS; ++id)
        cAudioDriver::AddLinkCommand(store.c_str(), static_cast<UWORD>(STORE_FIRST_USER_PROFILE + id), GetName(),
                                     static_cast<UWORD>(P_FIRST_USER_PROFILE + id), 0, 1, true);
}

// ---- Questions ------------------------------------------------------------------------------

bool cUIUserProfileManager::GetCurrentUserPermission(nPermissions::eUserPermissions permission) const
{
    if (permission < 0 || permission >= nPermissions::NUMBER_OF_PERMISSIONS)
    {
        DEBUG_ERR("Unknown permission %d", permission);
        return false;
    }
    return GetCurrentUserProfile()->GetProfile().HasPermission(permission);
}

cUserProfileInfo* cUIUserProfileManager::GetUserProfile(UWORD userId) const
{
    if (userId == cUserProfile::NO_USER_ID)
        return mNoUser;
    if (!IsUser(userId))
    {
        DEBUG_ERR("Unknown User ID %d", userId);
        userId = cUserProfile::ADMIN_USER_ID;
    }
    return mUsers.at(userId);
}

bool cUIUserProfileManager::LoginWillCauseSceneRecall(UWORD userId) const
{
    if (mCurrentUserId == cUserProfile::NO_USER_ID
        && (userId == mPreviousUserId || mPreviousUserId == cUserProfile::NO_USER_ID))
        return false;
    if (userId == mCurrentUserId || !IsUser(userId))
        return false;
    return mUsers.at(userId)->GetProfile().GetSceneRecallNumber() != cUserProfile::NO_SCENE;
}

bool cUIUserProfileManager::adminHasNoPasswordAndNoOtherUsers() const
{
    if (mUsers.at(cUserProfile::ADMIN_USER_ID)->HasPassword())
        return false;
    for (UWORD id = 1; id < cUserProfile::NUMBER_OF_USERS; ++id)
        if (mUsers.at(id)->IsActive())
            return false;
    return true;
}

// ---- Log-in ---------------------------------------------------------------------------------

bool cUIUserProfileManager::loginAdminNoPassword()
{
    return loginUser(mUsers.at(cUserProfile::ADMIN_USER_ID), QString());
}

bool cUIUserProfileManager::loginUser(cUserProfileInfo* User, const QString& Password)
{
    ULONG value = 0;
    if (!User || !cEncryption::EncryptPasswordText(Password, value))
        return false;
    return LoginUser(User->GetUserId(), value);
}

bool cUIUserProfileManager::LoginUser(UWORD userId, ULONG password)
{
    if (!IsUser(userId))
    {
        DEBUG_ERR("Unknown User ID %d", userId);
        return false;
    }
    const cUserProfile& profile = mUsers.at(userId)->GetProfile();
    DEBUG_HISTORY("Login from user %s", profile.GetUserName());
    if (!profile.IsActive() || profile.GetPassword() != password)
        return false;
    LogIn(userId);
    return true;
}

void cUIUserProfileManager::LogIn(UWORD userId)
{
    UWORD previous;
    bool changed = false;
    {
        QMutexLocker profiles(&mProfileMutex);
        previous = mCurrentUserId;
        if (userId != mCurrentUserId)
        {
            mCurrentUserId = userId;
            QMutexLocker messages(&mMessageMutex);
            mSendUserId = true;
            mAnythingToSend = true;
            changed = true;
        }
    }
    if (previous == cUserProfile::NO_USER_ID)
    {
        mInitialLoginComplete = true;
        emit InitialLogin();
    }
    emit UserLogin(mCurrentUserId);
    if (changed)
        ChangedCurrentUserID(previous);
}

void cUIUserProfileManager::ChangedCurrentUserID(UWORD previous)
{
    if (previous == mCurrentUserId)
        return;
    emit CurrentUserChanged(mCurrentUserId);
    emit currentUserChanged(GetCurrentUserProfile());
    const cUserProfile* before = IsUser(previous) ? &mUsers.at(previous)->GetProfile() : nullptr;
    EmitChangedPermissions(before, &GetCurrentUserProfile()->GetProfile());
}

void cUIUserProfileManager::EmitChangedPermissions(const cUserProfile* oldProfile, const cUserProfile* newProfile)
{
    if (!newProfile)
    {
        DEBUG_ERR("New user profile null");
        return;
    }
    for (int n = 0; n < nPermissions::NUMBER_OF_PERMISSIONS; ++n)
    {
        const auto permission = static_cast<nPermissions::eUserPermissions>(n);
        const bool now = newProfile->HasPermission(permission);
        if (!oldProfile || oldProfile->HasPermission(permission) != now)
            emit PermissionChanged(now, permission);
    }
    emit UpdateUserPermissionsFrontEnd();
}

// ---- Messages -------------------------------------------------------------------------------

void cUIUserProfileManager::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == P_CURRENT_USER_ID)
    {
        ReceivedCurrentUser(message);
        return;
    }
    if (method == P_PREVIOUS_USER_ID)
    {
        if (HasPayloadLength(message, 2))
            mPreviousUserId = message.GetDataBufferUWORD(0);
        return;
    }
    if (method >= P_FIRST_USER_PROFILE && method < P_FIRST_USER_PROFILE + cUserProfile::NUMBER_OF_USERS)
    {
        ReceivedProfile(message, static_cast<UWORD>(method - P_FIRST_USER_PROFILE));
        return;
    }
    if (method == P_PERMISSION_BLOCKED)
    {
        emit SurfacePermissionBlockedSignal();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUIUserProfileManager::ReceivedCurrentUser(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2))
        return;
    const UWORD userId = message.GetDataBufferUWORD(0);
    if (!IsUser(userId) && userId != cUserProfile::NO_USER_ID)
    {
        DEBUG_ERR("Unknown User ID %d", userId);
        mUserIdReceived = true;
        UpdateInquiryComplete();
        return;
    }
    UWORD previous;
    {
        QMutexLocker profiles(&mProfileMutex);
        previous = mCurrentUserId;
        mCurrentUserId = userId;
    }
    if (IsUser(userId))
    {
        emit UserLogin(userId);
        if (previous == cUserProfile::NO_USER_ID)
        {
            mInitialLoginComplete = true;
            emit InitialLogin();
        }
    }
    if (previous != userId)
        ChangedCurrentUserID(previous);
    InformOtherObjects(message);
    mUserIdReceived = true;
    UpdateInquiryComplete();
}

void cUIUserProfileManager::ReceivedProfile(const cVQNetMessage& message, UWORD userId)
{
    cUserProfile received;
    // A message that cannot be read gives the default profile, applied like any other.
    cUserProfile::UnpackVQNetMessage(message, received);
    cUserProfileInfo* row = mUsers.at(userId);
    bool activeChanged = false;
    cUserProfile before;
    {
        QMutexLocker profiles(&mProfileMutex);
        before = row->GetProfile();
        if (received != before)
        {
            row->setUserName(QString::fromLatin1(received.GetUserName()));
            row->setComment(QString::fromLatin1(received.GetComment()));
            cUserProfile& stored = row->EditProfile();
            if (stored.IsActive() != received.IsActive())
            {
                stored.SetActive(received.IsActive());
                activeChanged = true;
                row->EmitActiveChanged();
            }
            if (stored.GetSceneRecallNumber() != received.GetSceneRecallNumber())
            {
                stored.SetSceneRecallNumber(received.GetSceneRecallNumber());
                row->EmitSceneChanged();
            }
            stored.SetPassword(received.GetPassword());
            stored.CopyPermissions(received);
            emit UpdateUserPermissionsFrontEnd();
        }
    }
    if (received != before)
    {
        emit UserProfileChanged(userId);
        emit currentUserChanged(GetCurrentUserProfile());
        if (userId == mCurrentUserId)
            EmitChangedPermissions(&before, &row->GetProfile());
    }
    if (activeChanged)
        emit NumberOfActiveUsersChanged();
    InformOtherObjects(message);
    mProfileReceived[userId] = true;
    UpdateInquiryComplete();
}

void cUIUserProfileManager::UpdateInquiryComplete()
{
    if (mInitialEnquiryComplete || !mUserIdReceived)
        return;
    for (bool received : mProfileReceived)
        if (!received)
            return;
    mInitialEnquiryComplete = true;
    emit UserProfileInquiryComplete();
}

// ---- Sending --------------------------------------------------------------------------------

void cUIUserProfileManager::SetUserProfile(UWORD UserID, cUserProfileInfo* UserProfile)
{
    if (!IsUser(UserID))
    {
        DEBUG_ERR("Unknown User ID %d", UserID);
        return;
    }
    {
        QMutexLocker profiles(&mProfileMutex);
        QMutexLocker messages(&mMessageMutex);
        mSendProfile[UserID] = true;
        mAnythingToSend = true;
    }
    emit UserProfileChanged(UserID);
    emit currentUserChanged(GetCurrentUserProfile());
    cUserProfileInfo* row = mUsers.at(UserID);
    if (UserProfile && UserProfile != row && UserProfile->IsActive() != row->IsActive())
        emit NumberOfActiveUsersChanged();
}

void cUIUserProfileManager::SignalCurrentUserIDChangesToNetwork(UWORD userId)
{
    if (!IsUser(userId))
    {
        DEBUG_ERR("Unknown User ID %d", userId);
        return;
    }
    QMutexLocker messages(&mMessageMutex);
    mSendUserId = true;
    mAnythingToSend = true;
}

void cUIUserProfileManager::SignalUserProfileChangesToNetwork(UWORD userId)
{
    if (!IsUser(userId))
    {
        DEBUG_ERR("Unknown User ID %d", userId);
        return;
    }
    QMutexLocker messages(&mMessageMutex);
    mSendProfile[userId] = true;
    mAnythingToSend = true;
}

void cUIUserProfileManager::SendUserIDMessage(UWORD userId)
{
    if (!IsUser(userId))
    {
        DEBUG_ERR("Unknown User ID %d", userId);
        return;
    }
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(userId, 0);
    mMessage.mMethod = P_CURRENT_USER_ID;
    InformAllSubscribers(*this, mMessage);
}

void cUIUserProfileManager::SendUserProfileMessage(UWORD userId)
{
    if (!IsUser(userId))
    {
        DEBUG_ERR("Unknown User ID %d", userId);
        return;
    }
    SendProfile(userId);
}

void cUIUserProfileManager::SendCurrentUserId()
{
    if (!IsUser(mCurrentUserId))
    {
        DEBUG_ERR("Unknown User ID %d", mCurrentUserId);
        return;
    }
    SendUserIDMessage(mCurrentUserId);
}

void cUIUserProfileManager::SendProfile(UWORD userId)
{
    cUserProfile::PackVQNetMessage(mUsers.at(userId)->GetProfile(), mMessage);
    mMessage.mMethod = static_cast<UWORD>(P_FIRST_USER_PROFILE + userId);
    InformAllSubscribers(*this, mMessage);
}

void cUIUserProfileManager::ActionTick()
{
    // The GUI thread may hold the send requests: try again next tick rather than wait.
    if (!mMessageMutex.tryLock())
        return;
    if (mAnythingToSend)
    {
        if (mSendUserId)
        {
            SendCurrentUserId();
            mSendUserId = false;
        }
        for (UWORD id = 0; id < cUserProfile::NUMBER_OF_USERS; ++id)
        {
            if (!mSendProfile[id])
                continue;
            SendProfile(id);
            mSendProfile[id] = false;
        }
        mAnythingToSend = false;
    }
    mMessageMutex.unlock();
}

void cUIUserProfileManager::SurfacePermissionBlocked()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (!holder)
        return;
    emit holder->GetNotificationProxy()->newTimedPopup(tr("Permission denied!"), PERMISSION_DENIED_MS,
                                                       PERMISSION_DENIED_POPUP, cNotificationPopupProxy::Both);
}
