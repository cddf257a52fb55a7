#pragma once
// Who is logged in on this surface. It keeps copies of the ten user profiles, linked with
// synchronisation to the profile store's parameters, holds the current, previous and
// saved user ids and answers the engines' permission questions. A login arrives as a user
// id on parameter 4096; it is accepted only for a valid id whose profile is active.
//
// Nobody is logged in until the first accepted login, and until then (and until every
// profile has arrived) no permission is granted.
//
// Parameters: 4096 current user id, 4097 previous user id, 4098 + n the profile of user
// id n, 4108 the scene to recall at login, 4109 permission blocked.
//
// Thread: the message thread owns it; the permission queries are made by engine objects
// on that thread. Other threads hold the registry's poll lock.
#include "cNetObject.h"
#include "cUserProfile.h"

#include <string>

class cUserIdentification : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface User Identification";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;
    static constexpr UWORD P_CURRENT_USER_ID = PARAMETER_BASE;
    static constexpr UWORD P_PREVIOUS_USER_ID = PARAMETER_BASE + 1;
    static constexpr UWORD P_FIRST_USER_PROFILE = PARAMETER_BASE + 2;
    static constexpr UWORD P_LOGIN_SCENE_RECALL = PARAMETER_BASE + 12;
    static constexpr UWORD P_PERMISSION_BLOCKED = PARAMETER_BASE + 13;
    // The profile store's parameter of user id 0.
    static constexpr UWORD STORE_FIRST_USER_PROFILE = PARAMETER_BASE;

    // `userProfileManagerName`: the store's name, with the rack's host prefix when it
    // lives in another unit.
    cUserIdentification(const char* objectName, const char* userProfileManagerName,
                        UWORD numberOfParameters = NUMBER_OF_PARAMETERS);
    ~cUserIdentification() override;

    // Loads the saved user id and queues the ten profile links. Call once after
    // construction.
    void Init();
    void CreateAssignments();

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool GetCurrentUserPermission(nPermissions::eUserPermissions permission) const;
    // Null when nobody is logged in or not every profile has arrived.
    const cUserProfile* GetCurrentUserProfile() const;
    void PermissionBlocked();
    // True when the login was accepted.
    bool UpdateCurrentUserID(UWORD id);
    // False, and nothing stored, when the message cannot be read or the id is invalid.
    bool NewUserProfileMessage(const cVQNetMessage& message, UWORD id);

    UWORD GetCurrentUserID() const { return mCurrentUserId; }
    UWORD GetPreviousUserID() const { return mPreviousUserId; }
    UWORD GetSavedUserID() const { return mSavedUserId; }
    bool IsInitialInquiryComplete() const { return mInitialInquiryComplete; }

protected:
    // The profile of a valid user id (the administrator's for any other).
    const cUserProfile& GetUserProfile(UWORD id) const
    {
        return mProfiles[id < cUserProfile::NUMBER_OF_USERS ? id : cUserProfile::ADMIN_USER_ID];
    }
    virtual UWORD LoadSavedUserID() { return 0; }
    virtual void SaveUserID(UWORD) {}
    // `sameUserAtFirstLogin`: this is the first login since start and the user is the
    // saved (or previous) one.
    virtual void UserIDChanged(UWORD, bool /*sameUserAtFirstLogin*/) {}
    virtual void UserValidityChanged(bool) {}
    virtual void UserProfileUpdated(UWORD) {}
    virtual void InitialInquiryComplete() {}

private:
    void SendUserId(UWORD id, UWORD connectionId, UWORD handle, UWORD destinationMethod);

    UWORD mSavedUserId;
    UWORD mCurrentUserId;
    UWORD mPreviousUserId;
    bool mProfileReceived[cUserProfile::NUMBER_OF_USERS];
    bool mInitialInquiryComplete;
    bool mFirstLoginPending;
    std::string mUserProfileManagerName;
    cUserProfile mProfiles[cUserProfile::NUMBER_OF_USERS];
    cVQNetMessage mUserIdMessage;
    cVQNetMessage mBlockedMessage;
};
