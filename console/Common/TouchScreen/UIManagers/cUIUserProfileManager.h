#pragma once
// The user interface's copy of the ten user profiles and of the current user
// ("UI User Profile Manager"): it mirrors the rack's profile store and the surface's user
// identification, logs an operator in, sends back what changes here and answers the
// screens' permission questions. While nobody is logged in every permission is granted.
//
// Parameters: 4096 current user id (both ways), 4097 previous user id (received), 4098 + n
// the profile of user id n (both ways), 4108 the surface blocked an action.
//
// Thread rules: messages and ticks run on the message thread; QML, the profile setters and
// the log-in run on the GUI thread. Lock order: the profile mutex (current user id and the
// rows during an update), then the message mutex (the send requests). The tick never waits
// for the message mutex. Signals of a received message are emitted on the message thread
// and reach GUI objects queued.
#include "QQmlObjectListModel.h"
#include "UserPermissions.h"
#include "cNetObject.h"
#include "cUserProfileInfo.h"

#include <QMutex>
#include <QObject>

#include <string>

class cSimpleFilterModelObject;

class cUIUserProfileManager : public QObject, public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* users READ GetUsersObject CONSTANT)
    Q_PROPERTY(QObject* activeUsers READ GetActiveUsersObject CONSTANT)
    Q_PROPERTY(cUserProfileInfo* currentUser READ GetCurrentUserProfile NOTIFY currentUserChanged)
    Q_PROPERTY(bool initialEnquiryComplete READ IsInitialEnquiryComplete NOTIFY UserProfileInquiryComplete)
    Q_PROPERTY(bool initialLoginComplete READ IsInitialLoginComplete NOTIFY InitialLogin)

public:
    static constexpr const char* OBJECT_NAME = "UI User Profile Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 13;
    static constexpr UWORD P_CURRENT_USER_ID = PARAMETER_BASE;
    static constexpr UWORD P_PREVIOUS_USER_ID = PARAMETER_BASE + 1;
    static constexpr UWORD P_FIRST_USER_PROFILE = PARAMETER_BASE + 2;
    static constexpr UWORD P_PERMISSION_BLOCKED = PARAMETER_BASE + 12;

    // Links to the surface's user identification (its object-name prefix, empty when it is
    // in this process) and to the rack's profile store (the rack's host prefix).
    cUIUserProfileManager(QObject* parent, const std::string& surfacePrefix, const std::string& rackPrefix);
    ~cUIUserProfileManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;

    QQmlObjectListModel<cUserProfileInfo>* GetUsers() { return &mUsers; }
    QObject* GetUsersObject() { return &mUsers; }
    QObject* GetActiveUsersObject() const;
    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }
    bool IsInitialLoginComplete() const { return mInitialLoginComplete; }
    UWORD GetCurrentUserID() const { return mCurrentUserId; }
    UWORD GetPreviousUserID() const { return mPreviousUserId; }

    bool GetCurrentUserPermission(nPermissions::eUserPermissions permission) const;
    cUserProfileInfo* GetCurrentUserProfile() const { return GetUserProfile(mCurrentUserId); }
    cUserProfileInfo* GetUserProfile(UWORD userId) const;
    bool CurrentUserNeedsLogin() const { return mCurrentUserId == cUserProfile::NO_USER_ID; }
    bool LoginWillCauseSceneRecall(UWORD userId) const;
    bool LoginUser(UWORD userId, ULONG password);

    void SendUserIDMessage(UWORD userId);
    void SendUserProfileMessage(UWORD userId);
    void SignalCurrentUserIDChangesToNetwork(UWORD userId);
    void SignalUserProfileChangesToNetwork(UWORD userId);
    void EmitChangedPermissions(const cUserProfile* oldProfile, const cUserProfile* newProfile);
    void UpdateInquiryComplete();
    void DestroyDrivers();

    Q_INVOKABLE bool loginAdminNoPassword();
    Q_INVOKABLE bool adminHasNoPasswordAndNoOtherUsers() const;

public slots:
    bool loginUser(cUserProfileInfo* User, const QString& Password = QString());
    void SetUserProfile(UWORD UserID, cUserProfileInfo* UserProfile);
    void SurfacePermissionBlocked();

signals:
    void UserProfileChanged(UWORD UserID);
    void NumberOfActiveUsersChanged();
    void UserLogin(UWORD UserID);
    void CurrentUserChanged(UWORD UserID);
    void PermissionChanged(bool permitted, nPermissions::eUserPermissions permission);
    void InitialLogin();
    void SurfacePermissionBlockedSignal();
    void UserProfileInquiryComplete();
    void currentUserChanged(cUserProfileInfo* currentUser);
    void UpdateUserPermissionsFrontEnd();

private:
    void CreateStaticAssignments(const std::string& surfacePrefix, const std::string& rackPrefix);
    void LogIn(UWORD userId);
    void ChangedCurrentUserID(UWORD previous);
    void ReceivedCurrentUser(const cVQNetMessage& message);
    void ReceivedProfile(const cVQNetMessage& message, UWORD userId);
    void SendCurrentUserId();
    void SendProfile(UWORD userId);
    static bool IsUser(UWORD userId) { return userId < cUserProfile::NUMBER_OF_USERS; }

    QQmlObjectListModel<cUserProfileInfo> mUsers;
    cUserProfileInfo* mNoUser;
    cSimpleFilterModelObject* mActiveUsers;
    UWORD mCurrentUserId;
    UWORD mPreviousUserId;
    QMutex mProfileMutex;
    QMutex mMessageMutex;
    bool mAnythingToSend;
    bool mSendUserId;
    bool mSendProfile[cUserProfile::NUMBER_OF_USERS];
    bool mUserIdReceived;
    bool mProfileReceived[cUserProfile::NUMBER_OF_USERS];
    bool mInitialEnquiryComplete;
    bool mInitialLoginComplete;
    cVQNetMessage mMessage;
};
