#pragma once
// One user profile: the grant flag of each user permission, the user's name, the
// scrambled password value, whether the profile may log in, a comment and the scene to
// recall at login. A plain value type, copied whole wherever a profile travels.
//
// Names and comments go in only through the setters and the message reader, which cut
// them to their field and clean line breaks and other control bytes out of them.
//
// Thread rules: a value type; each copy is used by one thread at a time.
#include "UserPermissions.h"
#include "VQTypes.h"
#include "cEncryption.h"
#include "cVQNetMessage.h"

#include <QString>

class cUserProfile
{
public:
    static constexpr int USER_NAME_LENGTH = 16;
    static constexpr int COMMENT_LENGTH = 154;
    static constexpr UBYTE MESSAGE_VERSION = 1;
    // Bytes of the profile message besides the name and the comment.
    static constexpr int MESSAGE_FIXED_LENGTH = 59;
    static constexpr UWORD NO_SCENE = 0xFFFF;

    // The ten users; id 0 is the administrator, 0xFFFF nobody.
    static constexpr UWORD NUMBER_OF_USERS = 10;
    static constexpr UWORD ADMIN_USER_ID = 0;
    static constexpr UWORD NO_USER_ID = 0xFFFF;
    static constexpr const char* ADMIN_USER_NAME = "Admin";

    // Every permission granted, no name, no password, inactive, no comment, no scene.
    cUserProfile();
    void Reset();
    // The built-in administrator: the defaults, named "Admin" and active.
    void CreateAdminProfile();
    // The administrator rule: the administrator profile carrying only the password value,
    // comment and scene recall number of `source`. User id 0 is always stored this way.
    static cUserProfile AdministratorFrom(const cUserProfile& source);
    // The same profile that nobody can use: inactive and granting nothing. Given where a
    // profile is asked for an id that does not exist.
    static cUserProfile NoAccessProfile();

    // A value outside 0 to 48 logs "Unknown permission %d" (and gives false).
    bool HasPermission(nPermissions::eUserPermissions permission) const;
    void SetPermission(bool granted, nPermissions::eUserPermissions permission);
    void CopyPermissions(const cUserProfile& other);

    const char* GetUserName() const { return mUserName; }
    void SetUserName(const QString& name);
    void SetUserName(const char* name);
    const char* GetComment() const { return mComment; }
    void SetComment(const QString& comment);
    void SetComment(const char* comment);
    ULONG GetPassword() const { return mPassword; }
    void SetPassword(ULONG value) { mPassword = value; }
    bool HasPassword() const { return mPassword != BLANK_PASSWORD_VALUE; }
    bool IsActive() const { return mActive; }
    void SetActive(bool active) { mActive = active; }
    UWORD GetSceneRecallNumber() const { return mSceneRecallNumber; }
    void SetSceneRecallNumber(UWORD scene) { mSceneRecallNumber = scene; }

    bool operator==(const cUserProfile& other) const;
    bool operator!=(const cUserProfile& other) const;

    // The profile message: version 1, name and NUL, password value, active byte, comment
    // and NUL, scene recall number, 49 permission bytes; big-endian; name length plus
    // comment length plus 59 bytes.
    static void PackVQNetMessage(const cUserProfile& profile, cVQNetMessage& message);
    // Reads a received profile message. False, with `profile` reset, for a wrong version
    // ("Version mismatch %d") or a payload too short for the fields it announces.
    static bool UnpackVQNetMessage(const cVQNetMessage& message, cUserProfile& profile);
    // The same, giving the default profile when the message cannot be read.
    static cUserProfile UnpackVQNetMessage(const cVQNetMessage& message);

private:
    bool mPermissions[nPermissions::NUMBER_OF_PERMISSIONS];
    char mUserName[USER_NAME_LENGTH + 1];
    ULONG mPassword;
    bool mActive;
    char mComment[COMMENT_LENGTH + 1];
    UWORD mSceneRecallNumber;
};
