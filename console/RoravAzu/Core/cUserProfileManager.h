#pragma once
// The rack's store of the ten user profiles ("User Profile Manager"). It keeps each
// profile in memory and in a file of its own under the user-profiles folder, and
// publishes profile n as parameter 4096 + n: a new subscriber gets the profile at once,
// and a profile received on a parameter is stored, written to its file and passed on to
// every other subscriber.
//
// User id 0 is the administrator: whatever is stored for it keeps the name "Admin",
// stays active and keeps every permission; only its password value, comment and scene
// recall number are taken. Each start resets the administrator's profile file, so its
// password, comment and scene recall number are back at their defaults.
//
// Thread: the message thread owns it. It is constructed before the message thread
// delivers anything to it (or under the registry's poll lock).
#include "cNetObject.h"
#include "cUserProfile.h"

#include <QString>

class cUserProfileManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "User Profile Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = cUserProfile::NUMBER_OF_USERS;

    // `userProfilesDirectory` ends with a separator (the file locations' user-profiles
    // folder).
    explicit cUserProfileManager(const QString& userProfilesDirectory);
    ~cUserProfileManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Invalid ids (10 and above) log "Invalid User ID %d". GetUserProfile then gives a
    // profile that is inactive and grants nothing, never the administrator's.
    cUserProfile GetUserProfile(UWORD id) const;
    void SetUserProfile(const cUserProfile& profile, UWORD id);
    static cUserProfile GetDefaultUserProfile(UWORD id);
    void SetDefaultUserProfile(UWORD id);
    void WriteDefaultUserProfile(UWORD id);
    QString GetUserProfileFilePath(UWORD id) const;
    void WriteUserProfile(UWORD id);
    static bool WriteUserProfile(const QString& path, const cUserProfile& profile);
    static bool ReadUserProfile(const QString& path, cUserProfile& profile);
    void ReadAndStoreUserProfile(UWORD id);
    void ReadAndStoreAllUserProfiles();
    void CreateMissingUserProfiles();
    void RemoveAdminUserProfileFile();
    void RemoveAllUserProfilesFiles();
    // Sends the stored profile with the header already in the object's profile message.
    void SendUserProfileMessage(UWORD id);
    // Stores a received profile (administrator rule) and writes its file. False when the
    // message cannot be read (wrong version, too short) or the id is invalid: nothing
    // is stored then.
    bool NewUserProfileMessage(const cVQNetMessage& message, UWORD id);

private:
    static bool IsValidUserId(UWORD id);

    QString mDirectory;
    cUserProfile mProfiles[cUserProfile::NUMBER_OF_USERS];
    cVQNetMessage mProfileMessage;
};
